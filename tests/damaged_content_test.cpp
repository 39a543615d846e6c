// A damaged content folder (--content-dir): one file of the generated content is missing,
// empty or cut short. The game, run as a player runs it, names the file in its log and either
// plays on without it (art, sound, font) or refuses the level with a box that says so; it
// never crashes or hangs. Each case is its own process, as a player's start is.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
enum Damage { kMissing, kEmpty, kTruncated };
enum Outcome { kPlays, kRefused, kEither };

struct Damaged_Case {
    const char* name;
    const char* file; // below the content folder
    Damage damage;
    Outcome outcome; // kEither: a cut file may still hold enough to play
    bool named;      // a log line must name the file
};

// Level 1 of the Neutral pack: its board, a pearl colour it deals, a sound it plays, the font
// every text is drawn with, and its level and path files.
const Damaged_Case kCases[] = {
    {"pearl_image_missing", "images/pieces/00_blue.png", kMissing, kPlays, true},
    {"pearl_image_empty", "images/pieces/00_blue.png", kEmpty, kPlays, true},
    {"pearl_image_cut", "images/pieces/00_blue.png", kTruncated, kPlays, true},
    {"board_image_cut", "Images/Boards/Neutral/board_01/board_01_bg.jpg", kTruncated, kPlays, true},
    {"sound_missing", "sounds/bow_release.ogg", kMissing, kPlays, true},
    {"sound_cut", "sounds/bow_release.ogg", kTruncated, kPlays, true},
    {"font_missing", "fonts/vinque.ttf", kMissing, kPlays, true},
    {"font_cut", "fonts/vinque.ttf", kTruncated, kPlays, false},
    {"level_file_missing", "data/packs/Neutral/level_001.txt", kMissing, kRefused, true},
    {"level_file_empty", "data/packs/Neutral/level_001.txt", kEmpty, kRefused, true},
    {"level_file_cut", "data/packs/Neutral/level_001.txt", kTruncated, kEither, false},
    {"path_file_missing", "data/packs/Neutral/path_001.txt", kMissing, kRefused, true},
    {"path_file_empty", "data/packs/Neutral/path_001.txt", kEmpty, kRefused, true},
    {"path_file_cut", "data/packs/Neutral/path_001.txt", kTruncated, kEither, false},
};

std::vector<char> Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The generated content hard-linked into dir (a copy where linking fails): a case costs one
// file, and the originals are never written.
void Link_Content(const std::string& dir) {
    std::string from = ORBIVALE_CONTENT_DIR;
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p \"$(dirname '" + dir + "')\" && (cp -al '" + from +
                      "' '" + dir + "' 2>/dev/null || cp -a '" + from + "' '" + dir + "')";
    ASSERT_EQ(Shell(cmd), 0) << cmd;
}

// Replaces the link at file by the damaged version of original (missing: no file at all).
void Damage_File(const std::string& file, const std::vector<char>& original, Damage d) {
    unlink(file.c_str());
    if (d == kMissing) return;
    std::ofstream out(file, std::ios::binary);
    if (d == kTruncated) out.write(original.data(), static_cast<std::streamsize>(original.size() / 2));
}

bool Has(const std::string& log, const std::string& part) {
    return log.find(part) != std::string::npos;
}

void PrintTo(const Damaged_Case& c, std::ostream* os) {
    *os << c.name;
}

class DamagedContent : public ::testing::TestWithParam<Damaged_Case> {};
} // namespace

TEST_P(DamagedContent, GameNamesTheFileAndPlaysOnOrRefusesTheLevel) {
    const Damaged_Case& c = GetParam();
    std::string dir = ::testing::TempDir() + "orbivale_damaged_" + c.name;
    std::string content = dir + "/content", save = dir + "/save", log = dir + "/game.log";
    Link_Content(content);
    ASSERT_EQ(Shell("mkdir -p '" + save + "'"), 0);
    std::string file = content + "/" + c.file;
    std::vector<char> original = Slurp(file);
    ASSERT_FALSE(original.empty()) << "no such content file: " << file;
    Damage_File(file, original, c.damage);
    std::ofstream(dir + "/keys.txt") << "10 key 13\n"; // accepts the ready box of a level that plays
    // Level 1 for 200 frames; a hang is cut off by timeout (exit 124).
    int rc = Shell("timeout 240 " + std::string(ORBIVALE_GAME_EXE) + " --headless --content-dir '" + content +
                   "' --save-dir '" + save + "' --level 1 --frames 200 --script '" + dir + "/keys.txt' >'" +
                   log + "' 2>&1");
    std::vector<char> bytes = Slurp(log);
    std::string out(bytes.begin(), bytes.end());
    EXPECT_EQ(rc, 0) << "the game did not end normally; its log ends:\n"
                     << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    std::string base = std::string(c.file).substr(std::string(c.file).rfind('/') + 1);
    if (c.named) {
        EXPECT_TRUE(Has(out, base)) << "the file is not named in the log";
    }
    bool refused = Has(out, "Level 1 can't be played: ");
    if (c.outcome == kRefused) {
        EXPECT_TRUE(refused) << "the level was not refused";
    }
    if (c.outcome == kPlays) {
        EXPECT_FALSE(refused) << "the level was refused";
    }
    if (refused) {
        EXPECT_TRUE(Has(out, base + " is missing or damaged"));
    }
    Shell("rm -rf '" + dir + "'");
}

namespace {
std::string Case_Name(const ::testing::TestParamInfo<Damaged_Case>& p) {
    return p.param.name;
}
} // namespace
INSTANTIATE_TEST_SUITE_P(Cases, DamagedContent, ::testing::ValuesIn(kCases), Case_Name);
