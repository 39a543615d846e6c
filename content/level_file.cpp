// Level file reading: substring lookups over the whole text, the clamping of untrusted
// values, and the copy into the level globals.
#include "content/level_file.h"
#include <climits>
#include <cstring>
#include <string_view>
#include "content/level_catalogue.h"
#include "content/text_int.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/resource.h"

// Index k matches PcModTypes[k]. Each key includes '=', so the lookup finds only the key followed
// by its value.
const char* const LevelModKeys[PCMOD_KINDS] = {
    "PRECISION=", "REVERSE=", "BOMB=",    "PAUSE=",   "REV_CLEAR=",
    "FIREBALL=",  "CHAIN=",   "SCORE2X=", "SCORE3X=", "BOMB_ZONE="};

namespace {
// Log texts of the reader.
const char* const kFailedOpening = "Failed opening level file: ";
// Logged together with the resource entry's size (0 if there is none) when the file cannot be
// opened.
const char* const kIncbinLen = "IncbinLen=";
// Logged with the text position of an empty field.
const char* const kParseError = "error parsing val at index=";

struct Level_File_Module {
    std::string text; // the level text read last
};
// A function-local static created on first use. Level_File_Text returns a reference to its text,
// which the next successful load replaces.
Level_File_Module& M() {
    static Level_File_Module m;
    return m;
}

// A NUL counts as a line end just like CR and LF, so scans stop at it.
bool Is_Line_End(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

// A value out of its range at pos is clamped with a log line; label names it there.
int Clamped(Level_Reader& r, size_t pos, const std::string& label, int value, int lo, int hi) {
    // A value in range is returned as it is. Otherwise the nearer bound is used and a warning is
    // logged. Example: PACK=12 with bounds 0..4 gives 4 and "PACK=12 clamped to 4".
    if (value >= lo && value <= hi) return value;
    int fixed = value < lo ? lo : hi;
    r.Warn(pos, label + std::to_string(value) + " clamped to " + std::to_string(fixed));
    return fixed;
}

// The value of key clamped into [lo, hi]; 0 when the key is absent.
int Int_In(Level_Reader& r, const char* key, int lo, int hi) {
    int value = r.Level_Find_Int(key);
    // An absent key gives 0 with no warning. The key is searched again only to place the warning's
    // line.
    return r.key_not_found ? value : Clamped(r, r.Level_Find(key), key, value, lo, hi);
}

bool On_Screen(int x, int y) {
    // The bounds are inclusive: x equal to ScreenWidth is on screen.
    return x >= 0 && x <= ScreenWidth && y >= 0 && y <= ScreenHeight;
}

void Read_Gun(Level_Reader& r, LevelFile_Data& io) {
    // The current values are the defaults, so a missing or comma-less GUN_POS= leaves the gun
    // where it was.
    int x = io.gun_x, y = io.gun_y;
    r.Level_Find_Pair("GUN_POS=", x, y);
    if (r.key_not_found) return;
    size_t at = r.Level_Find("GUN_POS=");
    io.gun_x = Clamped(r, at, "GUN_POS= x ", x, 0, ScreenWidth);
    io.gun_y = Clamped(r, at, "GUN_POS= y ", y, 0, ScreenHeight);
}

void Read_Artefacts(Level_Reader& r, LevelFile_Data& io) {
    io.art_count = 0;
    // Keys are read as ARTEFACT_POS0=, ARTEFACT_POS1=, and so on. The list ends at the first
    // missing index. An off-screen position is skipped, but later indices are still read.
    for (int i = 0; i < ART_POS_MAX; ++i) {
        std::string key = "ARTEFACT_POS" + std::to_string(i) + "=";
        int x = 0, y = 0;
        r.Level_Find_Pair(key.c_str(), x, y);
        if (r.key_not_found) break;
        if (!On_Screen(x, y)) {
            r.Warn(r.Level_Find(key.c_str()),
                   key + std::to_string(x) + "," + std::to_string(y) + " is off screen, ignored");
            continue;
        }
        io.art[io.art_count++] = ArtPos{x, y};
    }
}

void Add_Color(Level_Reader& r, size_t pos, LevelFile_Data& io, int value) {
    // Colours 0..5 are kept, up to LEVEL_COLORS_MAX; each rejected value is warned about.
    if (value < 0 || value > 5) {
        r.Warn(pos, "colour " + std::to_string(value) + " ignored");
    } else if (io.colors_count >= LEVEL_COLORS_MAX) {
        r.Warn(pos, "more than 6 colours, " + std::to_string(value) + " ignored");
    } else {
        io.colors[io.colors_count++] = value;
    }
}

void Read_Colors(Level_Reader& r, LevelFile_Data& io) {
    io.colors_count = 0;
    const char* key = "COLORS=";
    size_t at = r.Level_Find(key);
    if (at == std::string_view::npos) return;
    size_t pos = at + std::strlen(key);
    int value = 0;
    bool have_value = false; // an empty field repeats the previous value, if there is one
    // An empty field repeats the previous value, and a leading empty field is dropped. Example:
    // "COLORS=2,,4" gives 2, 2, 4. The loop stops when the character before the next field is not
    // a comma, meaning the line has ended.
    while (pos <= r.size) {
        size_t next = r.Level_Parse_Int_At(pos, value);
        bool empty = next == pos + 1;
        if (!empty || have_value) Add_Color(r, pos, io, value);
        have_value = have_value || !empty;
        pos = next;
        if (r.At(pos - 1) != ',') break;
    }
}

// A pack number: PACK= when it names one of the packs, else -1.
int Read_Pack(Level_Reader& r) {
    // An absent key gives -1. A value out of range is clamped into 0..PACKS_COUNT-1 with a
    // warning.
    int pack = r.Level_Find_Int("PACK=");
    if (r.key_not_found) return -1;
    return Clamped(r, r.Level_Find("PACK="), "PACK=", pack, 0, PACKS_COUNT - 1);
}
} // namespace

Level_Reader::Level_Reader(const char* bytes, size_t n, std::string file_name)
    : text(bytes), size(bytes ? strnlen(bytes, n) : 0), name(std::move(file_name)) {}

size_t Level_Reader::Level_Find(const char* key) const {
    // The search covers the whole text and returns the first occurrence, wherever it stands on its
    // line.
    return std::string_view(text, size).find(key);
}

void Level_Reader::Warn(size_t pos, const std::string& what) {
    // The line number comes from Text_LineOf. The problem list is optional.
    int line = Text_LineOf(text, size, pos);
    Log_Line("Level file " + name + ": line " + std::to_string(line) + ": " + what);
    if (problems) problems->Add(line, what, false);
}

int Level_Reader::Level_Has_Word(const char* word) const {
    return Level_Find(word) != std::string_view::npos;
}

int Level_Reader::Level_Find_Int(const char* key) {
    // key_not_found is reset on every lookup, so callers must test it straight after the call it
    // belongs to.
    key_not_found = 0;
    size_t at = Level_Find(key);
    if (at == std::string_view::npos) {
        key_not_found = 1;
        return 0;
    }
    // The value runs from just after the key to the end of its line.
    size_t start = at + std::strlen(key), end = start;
    while (!Is_Line_End(At(end)))
        ++end;
    return Text_ToInt(text + start, end - start);
}

void Level_Reader::Level_Find_Pair(const char* key, int& a, int& b) {
    key_not_found = 0;
    size_t at = Level_Find(key);
    if (at == std::string_view::npos) {
        key_not_found = 1;
        return;
    }
    size_t start = at + std::strlen(key), comma = start;
    while (At(comma) != ',' && !Is_Line_End(At(comma)))
        ++comma;
    // A pair with no comma on its line is warned about and treated as absent. In that case a and b
    // are not written.
    if (At(comma) != ',') {
        Warn(at, std::string(key) + " has no comma on its line, ignored");
        key_not_found = 1;
        return;
    }
    size_t end = comma + 1;
    while (!Is_Line_End(At(end)))
        ++end;
    // a is taken from the text before the comma, b from after it up to the line end.
    a = Text_ToInt(text + start, comma - start);
    b = Text_ToInt(text + comma + 1, end - comma - 1);
}

size_t Level_Reader::Level_Parse_Int_At(size_t pos, int& value) {
    size_t end = pos;
    while (At(end) != ',' && !Is_Line_End(At(end)))
        ++end;
    // An empty field is logged, and pos + 1 is returned to step past its separator. value is left
    // unchanged, which Read_Colors relies on.
    if (end == pos) {
        Log_Line(kParseError + std::to_string(pos));
        return pos + 1;
    }
    value = Text_ToInt(text + pos, end - pos);
    return end + 1;
}

void Level_File_Parse(const char* text, size_t size, const std::string& name, LevelFile_Data& io,
                      Text_Problems* problems) {
    Level_Reader r(text, size, name);
    r.problems = problems;
    io.board = Int_In(r, "BOARD=", 0, INT_MAX);
    io.pack = Read_Pack(r);
    io.mirror =
        (r.Level_Has_Word("MIRRORED_X") ? MIRROR_X : 0) | (r.Level_Has_Word("MIRRORED_Y") ? MIRROR_Y : 0);
    Read_Gun(r, io);
    io.win_points = Int_In(r, "WIN_POINTS=", 0, INT_MAX);
    // The shadow offset is not clamped. When it is absent, the values from LevelFile_FromGlobals
    // stay.
    r.Level_Find_Pair("SHADOW_OFFSET=", io.shadow_x, io.shadow_y);
    for (int k = 0; k < PCMOD_KINDS; ++k)
        io.mod_percent[k] = Int_In(r, LevelModKeys[k], 0, LEVEL_PER_MILLE_MAX);
    io.joker_on_path = Int_In(r, "JOKER_ON_PATH=", 0, LEVEL_PERCENT_MAX);
    io.joker_on_gun = Int_In(r, "JOKER_ON_GUN=", 0, LEVEL_PERCENT_MAX);
    Read_Artefacts(r, io);
    io.no_coins = r.Level_Has_Word("NO_COINS");
    io.no_hammer = r.Level_Has_Word("NO_HAMMER");
    Read_Colors(r, io);
}

LevelFile_Data LevelFile_FromGlobals() {
    // Only the gun and shadow start from the globals, because their readers keep the previous
    // value when the key is missing. Every other field is always set by the parse.
    LevelFile_Data d;
    d.gun_x = GunX;
    d.gun_y = GunY;
    d.shadow_x = ShadowOffsetX;
    d.shadow_y = ShadowOffsetY;
    return d;
}

void Level_File_Apply(const LevelFile_Data& d) {
    BoardId = d.board;
    BoardMirror = d.mirror;
    GunX = d.gun_x;
    GunY = d.gun_y;
    // Sets both values, the same way Set_WinPoints does.
    WinPoints = WinPointsStart = d.win_points;
    ShadowOffsetX = d.shadow_x;
    ShadowOffsetY = d.shadow_y;
    for (int k = 0; k < PCMOD_KINDS; ++k)
        PcModTypes[k].percent = d.mod_percent[k];
    JokerOnPath = d.joker_on_path;
    JokerOnGun = d.joker_on_gun;
    for (int i = 0; i < ART_POS_MAX; ++i)
        ArtPositions[i] = i < d.art_count ? d.art[i] : ArtPos();
    ArtPosCount = d.art_count;
    NoCoins = d.no_coins;
    NoHammer = d.no_hammer;
    for (int i = 0; i < LEVEL_COLORS_MAX; ++i)
        LevelColors[i] = i < d.colors_count ? d.colors[i] : 0;
    LevelColorsCount = d.colors_count;
}

bool Level_File_Load(int level) {
    std::string name = Level_ContentName(level, "level_");
    // No file name exists for a level outside the catalogue.
    if (name.empty()) {
        Log_Line(kFailedOpening + std::string("no level ") + std::to_string(level));
        return false;
    }
    std::string path = Asset_Path(name);
    Resource_Stream s;
    if (!Stream_Open(path, s)) {
        const Resource_Entry* e = Resource_Find(name);
        Log_Line(kFailedOpening + path);
        Log_Line(kIncbinLen + std::to_string(e ? e->size : 0));
        return false;
    }
    // The text is copied into the module before parsing, so the parse and Level_File_Text both
    // read this copy.
    M().text.assign(reinterpret_cast<const char*>(s.data), s.size);
    LevelFile_Data d = LevelFile_FromGlobals();
    Level_File_Parse(M().text.data(), M().text.size(), name, d);
    // The globals change only after a successful open and a full parse.
    Level_File_Apply(d);
    return true;
}

const std::string& Level_File_Text() {
    return M().text;
}
