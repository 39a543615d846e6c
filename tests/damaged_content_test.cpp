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
#include "engine/image_decode.h"
#include "tests/screen_match.h"

namespace {
enum Damage { kMissing, kEmpty, kTruncated };
enum Outcome { kPlays, kRefused };

struct Damaged_Case {
    const char* name;
    const char* file; // below the content folder
    Damage damage;
    Outcome outcome; // either way a log line names the file
};

// Level 1 of the Neutral pack: its board, a pearl colour it deals, a sound it plays, the font
// every text is drawn with, and its level and path files.
const Damaged_Case kCases[] = {
    {"pearl_image_missing", "images/pieces/00_blue.png", kMissing, kPlays},
    {"pearl_image_empty", "images/pieces/00_blue.png", kEmpty, kPlays},
    {"pearl_image_cut", "images/pieces/00_blue.png", kTruncated, kPlays},
    {"board_image_cut", "Images/Boards/Neutral/board_01/board_01_bg.jpg", kTruncated, kPlays},
    {"sound_missing", "sounds/bow_release.ogg", kMissing, kPlays},
    {"sound_cut", "sounds/bow_release.ogg", kTruncated, kPlays},
    {"font_missing", "fonts/vinque.ttf", kMissing, kPlays},
    {"font_cut", "fonts/vinque.ttf", kTruncated, kPlays},
    {"level_file_missing", "data/packs/Neutral/level_001.txt", kMissing, kRefused},
    {"level_file_empty", "data/packs/Neutral/level_001.txt", kEmpty, kRefused},
    {"level_file_cut", "data/packs/Neutral/level_001.txt", kTruncated, kRefused},
    {"path_file_missing", "data/packs/Neutral/path_001.txt", kMissing, kRefused},
    {"path_file_empty", "data/packs/Neutral/path_001.txt", kEmpty, kRefused},
    {"path_file_cut", "data/packs/Neutral/path_001.txt", kTruncated, kRefused},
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

// The share of the refusal box's background that the PNG frame shows where the box stands,
// centred on the screen.
double Refusal_Box_Shown(const std::string& png) {
    std::vector<char> shot = Slurp(png),
                      bg = Slurp(std::string(ORBIVALE_CONTENT_DIR) + "/images/GUI/dlgs/dlg2_bg.png");
    Decoded_Image screen, box;
    if (!Image_Decode(reinterpret_cast<const uint8_t*>(shot.data()), shot.size(), png, screen) ||
        !Image_Decode(reinterpret_cast<const uint8_t*>(bg.data()), bg.size(), "dlg2_bg.png", box) ||
        screen.w != 800 || screen.h != 600)
        return 0;
    return Image_Shown(screen.pixels, box.pixels, box.w, box.h, 400 - box.w / 2, 300 - box.h / 2);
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
    // Level 1 for 200 frames, its fifth frame kept; a hang is cut off by timeout (exit 124).
    int rc = Shell("timeout 240 " + std::string(ORBIVALE_GAME_EXE) + " --headless --content-dir '" + content +
                   "' --save-dir '" + save + "' --level 1 --frames 200 --script '" + dir +
                   "/keys.txt' --screenshot '" + dir + "/frame.png@5' >'" + log + "' 2>&1");
    std::vector<char> bytes = Slurp(log);
    std::string out(bytes.begin(), bytes.end());
    EXPECT_EQ(rc, 0) << "the game did not end normally; its log ends:\n"
                     << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    std::string base = std::string(c.file).substr(std::string(c.file).rfind('/') + 1);
    EXPECT_TRUE(Has(out, base)) << "the file is not named in the log";
    bool refused = Has(out, "Level 1 can't be played: ");
    EXPECT_EQ(refused, c.outcome == kRefused);
    if (c.outcome == kRefused) {
        EXPECT_TRUE(Has(out, base + " is missing or damaged"));
        EXPECT_GT(Refusal_Box_Shown(dir + "/frame.png"), 0.5) << "no refusal box on the screen";
    }
    Shell("rm -rf '" + dir + "'");
}

namespace {
std::string Case_Name(const ::testing::TestParamInfo<Damaged_Case>& p) {
    return p.param.name;
}
} // namespace
INSTANTIATE_TEST_SUITE_P(Cases, DamagedContent, ::testing::ValuesIn(kCases), Case_Name);
