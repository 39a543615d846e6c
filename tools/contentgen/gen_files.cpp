// Fonts and level files of the generated content, and the check of what the levels name.
#include "tools/contentgen/gen_files.h"
#include <cstdlib>
#include "tools/contentgen/gen_levels.h"
#include "tools/contentgen/gen_write.h"

namespace {
// Splits name ".\data\packs\<Pack>\level_NNN.txt" into its pack folder, stem and number.
bool Level_Parts(const std::string& name, std::string& pack, std::string& stem, int& number) {
    // Splits a name such as ".\data\packs\A\level_012.txt" into pack "A", stem "level_" (the
    // underscore is kept) and number 12; atoi stops at the '.'.
    const std::string head = ".\\data\\packs\\";
    if (name.compare(0, head.size(), head) != 0) return false;
    size_t slash = name.find('\\', head.size());
    size_t under = name.rfind('_');
    // The last underscore must come after the pack folder's slash, so the file part itself has to
    // contain one.
    if (slash == std::string::npos || under == std::string::npos || under < slash) return false;
    pack = name.substr(head.size(), slash - head.size());
    stem = name.substr(slash + 1, under - slash); // "level_" or "path_"
    number = std::atoi(name.c_str() + under + 1);
    // A zero or missing number, as in "level_000" or "level_.txt", is rejected.
    return number > 0;
}

// Tokens as the path reader sees them: runs of characters between = : , space CR LF.
std::vector<std::string> Tokens(const std::string& text) {
    // Runs of separators yield no empty tokens, so "IMG_FILE = 3" and "IMG_FILE=3" both give
    // {"IMG_FILE", "3"}.
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '=' || c == ':' || c == ',' || c == ' ' || c == '\r' || c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Level and path files come from the level design; the whole design is checked once.
bool Level_File(const std::string& name, std::vector<uint8_t>& out, std::string& err) {
    // Function-local statics: the whole design is checked on the first call only, and every later
    // level file reuses the same result and message; design_err is declared first so it exists
    // before the check writes into it.
    static std::string design_err;
    static const bool design_ok = Gen_LevelsCheck(design_err);
    std::string pack, stem;
    int number = 0, p = 0;
    // The name is checked before the design result, so a name that is not a level reports that
    // even when the design failed.
    if (!Level_Parts(name, pack, stem, number)) {
        err = "not a level or path name";
        return false;
    }
    if (!design_ok) {
        err = "level design: " + design_err;
        return false;
    }
    // Linear search by pack folder name; p equal to kManifestPackCount means no pack matched.
    while (p < kManifestPackCount && pack != kManifestPacks[p].name)
        ++p;
    std::string text;
    if (p == kManifestPackCount || !Gen_LevelText(p, number, stem == "path_", text, err)) {
        // The "unknown pack" message is used only when nothing else has set err.
        if (err.empty()) err = "unknown pack " + pack;
        return false;
    }
    out.assign(text.begin(), text.end());
    return true;
}
} // namespace

std::string Gen_FontSource(const std::string& name) {
    if (name == ".\\fonts\\vinque.ttf") return "/usr/share/fonts/truetype/cardo/Cardob101.ttf";
    if (name == ".\\fonts\\UnZialish.ttf")
        return "/usr/share/fonts/truetype/klaudia-berenika/Klaudia-Bold.ttf";
    return "";
}

bool Gen_CopiedFile(const Manifest_Entry& e, const std::string& data_dir, std::vector<uint8_t>& out,
                    std::string& err) {
    (void)data_dir;
    // Every non-font entry is treated as a level or path file; any other name fails in
    // Level_Parts.
    if (e.kind != KIND_FONT) return Level_File(e.name, out, err);
    std::string file = Gen_FontSource(e.name);
    // An empty font file counts as a failure, the same as an unreadable one.
    if (file.empty() || !Gen_ReadFile(file, out) || out.empty()) {
        err = "can't read " + file;
        return false;
    }
    return true;
}

bool Gen_CheckLevelRefs(int pack, int number, const std::string& level_text, const std::string& path_text,
                        std::string& err) {
    std::string where = Manifest_LevelName(pack, number) + ": ";
    size_t at = level_text.find("BOARD=");
    // Only the first "BOARD=" is read, and a level without one uses board 0.
    int board = at == std::string::npos ? 0 : std::atoi(level_text.c_str() + at + 6);
    if (!Manifest_Find(Manifest_BoardBgName(pack, board))) {
        err = where + "no image " + Manifest_BoardBgName(pack, board);
        return false;
    }
    std::vector<std::string> t = Tokens(path_text);
    // Stopping one short of the end guarantees that each "IMG_FILE" has a value token after it; a
    // trailing "IMG_FILE" is ignored.
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != "IMG_FILE") continue;
        std::string elem = Manifest_BoardElemName(pack, board, std::atoi(t[i + 1].c_str()));
        if (!Manifest_Find(elem)) {
            err = where + "no image " + elem;
            return false;
        }
    }
    return true;
}
