// User level folders: names, saving, opening and the list.
#include "editor/editor_files.h"
#include <algorithm>
#include <cstring>
#include "editor/editor_check.h"
#include "editor/editor_texts.h"
#include "shell/paths.h"

namespace {
const char* const kLevelFile = "level.txt";
const char* const kPathFile = "path.txt";
constexpr size_t kFileLimit = 4 << 20; // bytes; a path file with every pool full is under 2 MiB

bool Kept_Char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The name of a file of a user level as the player is told it: relative to the save folder.
std::string Shown(const std::string& name, const char* file) {
    return "levels/" + name + "/" + file;
}

std::string Disk(const std::string& name, const char* file) {
    return Paths_UserLevelsDir() + "/" + name + "/" + file;
}

// One file of a level folder; shown is its name in the message.
bool Read(const std::string& file, const std::string& shown, std::string& out, std::string& message) {
    int err = 0;
    if (!Paths_ReadFile(file, out, kFileLimit + 1, &err)) {
        message = shown + " can't be read: " + std::strerror(err);
        return false;
    }
    if (out.size() > kFileLimit) {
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

bool Less_Ignoring_Case(const std::string& a, const std::string& b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]);
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}
} // namespace

std::string Editor_CleanName(const std::string& name) {
    std::string out;
    bool gap = false; // a space is owed before the next kept character
    for (unsigned char c : name) {
        if (!Kept_Char(c)) {
            gap = gap || c == ' ';
            continue;
        }
        size_t need = out.size() + (gap && !out.empty() ? 2 : 1);
        if (need > EDITOR_NAME_MAX) break;
        if (gap && !out.empty()) out += ' ';
        out += static_cast<char>(c);
        gap = false;
    }
    return out.empty() ? "level" : out;
}

bool Editor_Save(const Editor_Level& level, const std::string& name, std::string& message) {
    if (!Editor_Check(level, message)) return false;
    std::string clean = Editor_CleanName(name);
    if (!Paths_MakeDirs(Paths_UserLevelsDir() + "/" + clean)) {
        message = "levels/" + clean + " can't be made.";
        return false;
    }
    std::string level_text, path_text;
    Editor_Write_Texts(level, level_text, path_text);
    return Write(clean, kLevelFile, level_text, message) && Write(clean, kPathFile, path_text, message);
}

bool Editor_Read_Folder(const std::string& dir, const std::string& shown, Editor_Folder_Texts& out,
                        std::string& message) {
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
    if (Editor_CleanName(name) != name) {
        message = "\"" + name + "\" is not the name of a level.";
        return false;
    }
    return Editor_Open_Folder(Paths_UserLevelsDir() + "/" + name, "levels/" + name, out, message);
}

std::vector<std::string> Editor_List() {
    std::vector<std::string> names = Paths_ListFolders(Paths_UserLevelsDir());
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& n) { return Editor_CleanName(n) != n; }),
                names.end());
    std::sort(names.begin(), names.end(), Less_Ignoring_Case);
    return names;
}
