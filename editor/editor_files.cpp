// User level folders: names, saving, opening and the list.
#include "editor/editor_files.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "editor/editor_check.h"
#include "editor/editor_texts.h"
#include "engine/gfx.h"
#include "engine/image_decode.h"
#include "shell/log.h"
#include "shell/paths.h"

namespace {
const char* const kLevelFile = "level.txt";
const char* const kPathFile = "path.txt";
const char* const kBoardFile = "board.png";
// 4 << 20 is 4 MiB. Readers ask for one byte more than this, so a longer file shows up as
// oversized rather than passing cut short.
constexpr size_t kFileLimit = 4 << 20; // bytes; a path file with every pool full is under 2 MiB

// Only ASCII letters, digits, '-' and '_' are kept. Editor_CleanName treats a space separately, as
// a gap between words.
bool Kept_Char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The name of a file of a user level as the player is told it: relative to the save folder.
std::string Shown(const std::string& name, const char* file) {
    return "levels/" + name + "/" + file;
}

// This is the real path under the user levels folder, while Shown gives the text used in messages.
std::string Disk(const std::string& name, const char* file) {
    return Editor_Level_Dir(name) + "/" + file;
}

// One file of a level folder; shown is its name in the message.
bool Read(const std::string& file, const std::string& shown, std::string& out, std::string& message) {
    int err = 0;
    // Because up to kFileLimit + 1 bytes are read, the size check below can tell a file over the
    // limit from one exactly at it. err carries the system error code given to strerror.
    if (!Paths_ReadFile(file, out, kFileLimit + 1, &err)) {
        message = shown + " can't be read: " + std::strerror(err);
        return false;
    }
    if (out.size() > kFileLimit) {
        // kFileLimit >> 20 is 4, so the message reads "... is larger than 4 MiB".
        message = shown + " is larger than " + std::to_string(kFileLimit >> 20) + " MiB";
        return false;
    }
    return true;
}

bool Write(const std::string& name, const char* file, const std::string& text, std::string& message) {
    if (Paths_WriteAtomic(Disk(name, file), text.data(), text.size())) return true;
    message = Shown(name, file) + " can't be written.";
    return false;
}

// The text a board.png keeps to say which tracks it was carved from.
std::string Key_Text(uint64_t key) {
    char buf[40];
    // %016llx prints the key as 16 zero-padded hex digits, so 0x1f gives "carved from tracks
    // 000000000000001f". That is 35 characters plus the terminator, which fits the 40-byte buffer.
    std::snprintf(buf, sizeof buf, "carved from tracks %016llx", static_cast<unsigned long long>(key));
    return buf;
}

// The board picture as PNG bytes; carved from the level when the editor had none at hand.
bool Board_Png(const Editor_Level& level, const Carve_Picture* board, std::vector<uint8_t>& out) {
    // The input is built even when a board is given, because its Carve_Key is always stored as the
    // PNG's comment. Editor_Read_Board compares that comment later.
    Carve_Input in;
    in.pack = level.settings.pack;
    in.board = level.settings.board;
    in.paths = &level.paths;
    Carve_Picture carved;
    if (!board) {
        Carve_Board(in, carved);
        // carved is local, so board points at it only until the encoding below finishes.
        board = &carved;
    }
    return Gfx_EncodePng(board->argb.data(), board->w, board->h, out, Key_Text(Carve_Key(in)));
}

bool Less_Ignoring_Case(const std::string& a, const std::string& b) {
    // Only ASCII A to Z are lowered; other bytes compare as they are.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]);
    // When one name is a prefix of the other, the shorter comes first. Names that are equal apart
    // from case fall back to the plain comparison, so "Abc" comes before "abc" and the order stays
    // strict.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}
} // namespace

std::string Editor_CleanName(const std::string& name) {
    std::string out;
    bool gap = false; // a space is owed before the next kept character
    for (unsigned char c : name) {
        if (!Kept_Char(c)) {
            // Only a real space opens a gap, so other dropped characters join their neighbours:
            // "a.b" gives "ab" and "a b" gives "a b". Leading spaces give nothing, because a space
            // is added only after a kept character.
            gap = gap || c == ' ';
            continue;
        }
        // need counts the owed space too, so the name never ends in a space. With 39 characters
        // kept and a gap owed, need is 41 > 40 and the loop stops there.
        size_t need = out.size() + (gap && !out.empty() ? 2 : 1);
        if (need > EDITOR_NAME_MAX) break;
        if (gap && !out.empty()) out += ' ';
        out += static_cast<char>(c);
        gap = false;
    }
    // An empty result, as from "" or "...", becomes "level", so every input names a folder.
    return out.empty() ? "level" : out;
}

std::string Editor_Level_Dir(const std::string& name) {
    return Paths_UserLevelsDir() + "/" + name;
}

bool Editor_Save(const Editor_Level& level, const std::string& name, std::string& message,
                 const Carve_Picture* board) {
    // The check comes before anything touches the disk, so a refused level creates no folder.
    if (!Editor_Check(level, message)) return false;
    std::string clean = Editor_CleanName(name);
    if (!Paths_MakeDirs(Paths_UserLevelsDir() + "/" + clean)) {
        message = "levels/" + clean + " can't be made.";
        return false;
    }
    std::string level_text, path_text;
    Editor_Write_Texts(level, level_text, path_text);
    std::vector<uint8_t> png;
    // The PNG is encoded before any file of the folder is written, so a failed encoding leaves the
    // folder's files as they were.
    if (!Board_Png(level, board, png)) {
        message = Shown(clean, kBoardFile) + " can't be made.";
        return false;
    }
    // && stops at the first failing write, and that write's message is left in message.
    return Write(clean, kLevelFile, level_text, message) && Write(clean, kPathFile, path_text, message) &&
           Write(clean, kBoardFile, std::string(png.begin(), png.end()), message);
}

bool Editor_Read_Board(const std::string& dir, const std::string& shown, uint64_t key, Carve_Picture& out) {
    std::string file = shown + "/" + kBoardFile, why;
    std::vector<uint8_t> bytes;
    Decoded_Image img;
    int err = 0;
    // The checks run in order and the first failure sets why. A file that is missing, oversized,
    // undecodable, of the wrong size or carrying another key comment is refused.
    if (!Paths_ReadFile(dir + "/" + kBoardFile, bytes, kFileLimit + 1, &err))
        why = std::strerror(err);
    else if (bytes.size() > kFileLimit)
        why = "larger than " + std::to_string(kFileLimit >> 20) + " MiB";
    else if (!Image_Decode(bytes.data(), bytes.size(), file, img))
        why = "damaged";
    else if (img.w != CARVE_BOARD_W || img.h != CARVE_BOARD_H)
        why = std::to_string(img.w) + " x " + std::to_string(img.h) + " pixels";
    else if (img.comment != Key_Text(key))
        why = "carved from other tracks";
    if (!why.empty()) {
        // Refusal is only logged, with no message for the player, and the return is false.
        Log_Line(file + " can't be used (" + why + "): the board is carved from the tracks");
        return false;
    }
    out.w = img.w, out.h = img.h;
    out.argb = std::move(img.pixels);
    return true;
}

bool Editor_Read_Folder(const std::string& dir, const std::string& shown, Editor_Folder_Texts& out,
                        std::string& message) {
    // level.txt is read first. If it fails, path.txt is not read and message names level.txt.
    return Read(dir + "/" + kLevelFile, shown + "/" + kLevelFile, out.level, message) &&
           Read(dir + "/" + kPathFile, shown + "/" + kPathFile, out.path, message);
}

bool Editor_Open_Folder(const std::string& dir, const std::string& shown, Editor_Level& out,
                        std::string& message) {
    Editor_Folder_Texts texts;
    if (!Editor_Read_Folder(dir, shown, texts, message)) return false;
    return Editor_Read_Texts(texts.level, texts.path, shown + "/" + kLevelFile, shown + "/" + kPathFile, out,
                             message);
}

bool Editor_Open(const std::string& name, Editor_Level& out, std::string& message) {
    // Only a name that cleans to itself is accepted. This refuses names such as "../x" or "a.b",
    // so the folder opened is always one that Editor_CleanName could produce.
    if (Editor_CleanName(name) != name) {
        message = "\"" + name + "\" is not the name of a level.";
        return false;
    }
    return Editor_Open_Folder(Paths_UserLevelsDir() + "/" + name, "levels/" + name, out, message);
}

std::vector<std::string> Editor_List() {
    std::vector<std::string> names = Paths_ListFolders(Paths_UserLevelsDir());
    // Folders whose names Editor_CleanName would change, such as "my.level", are left out of the
    // list, matching what Editor_Open accepts.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& n) { return Editor_CleanName(n) != n; }),
                names.end());
    std::sort(names.begin(), names.end(), Less_Ignoring_Case);
    return names;
}
