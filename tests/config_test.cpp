#include <gtest/gtest.h>
#include "tests/log_capture.h"
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "shell/app_state.h"
#include "shell/config.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/players.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Spit(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (8 * i));
    return s;
}

// Each test starts with an empty save folder of its own and nothing of the settings in memory.
class SettingsTest : public ::testing::Test {
  protected:
    std::string dir;
    void SetUp() override {
        dir = Paths_SaveDir();
        Config_Reset();
        Players_Reset();
        FirstRun = 0;
        Log_Capture_Start();
    }
    void TearDown() override { Log_Capture_Stop(); }
    std::string Txt() const { return dir + "/config.txt"; }
    std::string Bin() const { return dir + "/config.bin"; }
};
} // namespace

TEST_F(SettingsTest, MissingConfigIsWrittenWithTheDefaultTextThenRead) {
    Config_Load();
    std::string text = Slurp(Txt());
    // Every line ends in CR LF but the last. Slots 7 to 9 are named New Player8 to New Player10
    // so that every slot has a name of its own, as names must differ.
    EXPECT_EQ(text, "PLAYER0=New Player1\r\n"
                    "PLAYER1=New Player2\r\n"
                    "PLAYER2=New Player3\r\n"
                    "PLAYER3=New Player4\r\n"
                    "PLAYER4=New Player5\r\n"
                    "PLAYER5=New Player6\r\n"
                    "PLAYER6=New Player7\r\n"
                    "PLAYER7=New Player8\r\n"
                    "PLAYER8=New Player9\r\n"
                    "PLAYER9=New Player10\r\n"
                    "PLAYER_CRT=0\r\n"
                    "PLAYERS_COUNT=10\r\n"
                    "FX_VOL=0.8\r\n"
                    "MUSIC_VOL=0.8\r\n"
                    "AMBIENT_VOL=0.5\r\n"
                    "WINDOWED_MODE=0\r\n"
                    "LEVELS_COUNT=150\r\n"
                    "SLOW_PC=0\r\n"
                    "BG_LIGHT=1.00000000");
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(PlayerNames[p], "New Player" + std::to_string(p + 1));
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_FLOAT_EQ(Players.fx_volume[0], 0.8f);
    EXPECT_FLOAT_EQ(Players.ambient_volume[0], 0.5f);
    EXPECT_EQ(LevelsCount, 150);
    EXPECT_EQ(WindowedMode, 0);
    // The last line has no line break; its value runs to the end of the text.
    EXPECT_EQ(Config_GetValue(text, "BG_LIGHT"), "1.00000000");
    EXPECT_FLOAT_EQ(BgLight, 1.0f);
}

TEST(ConfigValueTest, LooksUpTheFirstLineOfAKeyUpToItsLineBreak) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"A=1\r\nB=2\r\n", "B", "2"},
        {"A=1\r\nA=2\r\n", "A", "1"},                // first occurrence only
        {"A=1\r\n", "C", ""},                        // missing key
        {"A=1\r\nB=2", "B", "2"},                    // a last line without a line break
        {"A=1\nB=2\nC=3\n", "B", "2"},               // lines ended by "\n" alone
        {"A=1\rB=2\r", "B", "2"},                    // lines ended by "\r" alone
        {"A=1\nB=\r\n", "B", ""},                    // an empty value
        {"P=x=y\r\n", "P", "x=y"},                   // "=" inside the value
        {"P0=P1=fake\r\nP1=real\r\n", "P1", "real"}, // only line starts count
        {"AB=1\r\nB=2\r\n", "B", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Config_GetValue(c.text, c.key), c.value) << c.text;
}

TEST(ConfigValueTest, ConvertsNumbersLikeTheFileExpects) {
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {{"  12abc", 12},         {"-3", -3}, {"%101", 5}, {"$1F", 31}, {"abc", 0}, {"", 0},
                {"99999999999", INT_MAX}};
    for (const IntCase& c : ints)
        EXPECT_EQ(Config_Int(c.text), c.value) << c.text;
    EXPECT_FLOAT_EQ(Config_Real("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(Config_Real("-1.5e1x"), -15.0f);
    EXPECT_EQ(Config_Real("nan"), 0.0f);
    EXPECT_TRUE(std::isfinite(Config_Real("1e400")));
    EXPECT_EQ(Config_FormatVolume(0.5f), "0.500000000");
    EXPECT_EQ(Config_FormatVolume(0.8f), "0.800000012");
    EXPECT_EQ(Config_FormatVolume(1.0f), "1.00000000");
}

TEST_F(SettingsTest, SetValueReplacesOneValueAndAddsAMissingKey) {
    Config_Load();
    Config_SetValue("PLAYER1", "Ann=Bob");
    Config_SetValue("BG_LIGHT", "0.5"); // last line without a line break: replaced, still unended
    Config_SetValue("NO_SUCH_KEY", "1");
    std::string text = Slurp(Txt());
    std::string expect = Config_DefaultText();
    expect.replace(expect.find("New Player2"), 11, "Ann=Bob");
    expect.replace(expect.find("1.00000000"), 10, "0.5\r\nNO_SUCH_KEY=1\r\n");
    EXPECT_EQ(text, expect);
    EXPECT_EQ(Config_GetValue(text, "PLAYER1"), "Ann=Bob");
    EXPECT_EQ(Config_GetValue(text, "BG_LIGHT"), "0.5");
    Config_SetValue("PLAYER2", "two\r\nlines");
    EXPECT_EQ(Config_GetValue(Slurp(Txt()), "PLAYER2"), "two  lines");
}

// A file edited by hand: lines ended by "\r\n", "\n" or "\r", and a last line with or without
// a line break. Changing one value keeps every other byte, and every setting reads back.
TEST_F(SettingsTest, SetValueKeepsEveryLineWhateverTheLineEnds) {
    struct Case {
        const char* name;
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"crlf", "PLAYER0=Ann\r\nWINDOWED_MODE=0\r\nLEVELS_COUNT=150\r\nSLOW_PC=3\r\nBG_LIGHT=0.5\r\n",
         "WINDOWED_MODE", "1"},
        {"lf", "PLAYER0=Ann\nWINDOWED_MODE=0\nLEVELS_COUNT=150\nSLOW_PC=3\nBG_LIGHT=0.5\n", "WINDOWED_MODE",
         "1"},
        {"mixed", "PLAYER0=Ann\r\nWINDOWED_MODE=0\nLEVELS_COUNT=150\r\nSLOW_PC=3\nBG_LIGHT=0.5\r\n",
         "WINDOWED_MODE", "1"},
        {"cr", "PLAYER0=Ann\rWINDOWED_MODE=0\rLEVELS_COUNT=150\rSLOW_PC=3\rBG_LIGHT=0.5\r", "WINDOWED_MODE",
         "1"},
        {"lf_no_final_break", "PLAYER0=Ann\nWINDOWED_MODE=0\nLEVELS_COUNT=150\nSLOW_PC=3\nBG_LIGHT=0.5",
         "WINDOWED_MODE", "1"},
        {"changed_last_line_without_break",
         "PLAYER0=Ann\r\nWINDOWED_MODE=1\r\nLEVELS_COUNT=150\nSLOW_PC=3\nBG_LIGHT=0.25", "BG_LIGHT", "0.5"},
        {"changed_first_line_lf", "PLAYER0=Bob\nWINDOWED_MODE=1\nLEVELS_COUNT=150\nSLOW_PC=3\nBG_LIGHT=0.5",
         "PLAYER0", "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spit(Txt(), c.text);
        std::string old_value = Config_GetValue(c.text, c.key);
        Config_SetValue(c.key, c.value);
        std::string expect = c.text;
        size_t at = expect.find(std::string(c.key) + "=" + old_value) + std::strlen(c.key) + 1;
        expect.replace(at, old_value.size(), c.value);
        EXPECT_EQ(Slurp(Txt()), expect);
        Config_Load();
        EXPECT_EQ(PlayerNames[0], "Ann");
        EXPECT_EQ(WindowedMode, 1);
        EXPECT_EQ(LevelsCount, 150);
        EXPECT_EQ(SlowPc, 3);
        EXPECT_FLOAT_EQ(BgLight, 0.5f);
    }
}

TEST_F(SettingsTest, NameWrittenIntoAnEmptyConfigReadsBack) {
    // Found by fuzzing: a config.txt without the PLAYER3 line lost the new name.
    Spit(Txt(), "");
    Config_Load();
    Config_SetValue("PLAYER3", "Fuzz");
    Config_Load();
    EXPECT_EQ(PlayerNames[3], "Fuzz");
}

TEST_F(SettingsTest, DamagedConfigLoadsWithClampedValues) {
    std::string junk = "PLAYER3=" + std::string(10 * 1024 * 1024, 'n') + "\r\n";
    junk += std::string("\0\x01\xff\xfe garbage \n\n", 16);
    junk += "PLAYER_CRT=42\r\nFX_VOL=7\r\nMUSIC_VOL=-1\r\nWINDOWED_MODE=5\r\nPLAYER9=last";
    Spit(Txt(), junk);
    Config_Load();
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(PlayerNames[3].size(), static_cast<size_t>(kConfigNameMax));
    EXPECT_EQ(PlayerNames[0], "Anonymous");
    EXPECT_EQ(PlayerNames[9], "last"); // a last line without a line break still reads
    EXPECT_FLOAT_EQ(Players.fx_volume[0], 1.0f);
    EXPECT_FLOAT_EQ(Players.music_volume[0], 0.0f);
    EXPECT_FLOAT_EQ(Players.ambient_volume[0], 0.7f);
    EXPECT_EQ(WindowedMode, 1);
    EXPECT_FALSE(g_log.empty());
}

TEST_F(SettingsTest, MissingPlayersFileIsCreatedWithDefaults) {
    Players_Load();
    EXPECT_EQ(FirstRun, 1);
    std::string bytes = Slurp(Bin());
    ASSERT_EQ(bytes.size(), kPlayersFileSize);
    for (int p = 0; p < kPlayerSlots; ++p) {
        EXPECT_EQ(Players.level_state[p * kPlayerLevels], 3);
        EXPECT_EQ(Players.level_state[p * kPlayerLevels + 1], 0);
        EXPECT_EQ(Players.successor[p * kPlayerLevels + 7], -1);
        EXPECT_FLOAT_EQ(Players.music_volume[p], 0.9f);
        EXPECT_FLOAT_EQ(Players.ambient_volume[p], 1.0f);
    }
    EXPECT_EQ(bytes.substr(0, 4), Le32(3));
    EXPECT_EQ(bytes.substr(32000, 4), Le32(0xFFFFFFFFu));
    EXPECT_EQ(bytes.substr(40920, 4), Le32(0x3F800000u)); // ambience volume 1.0 of slot 0
    Players_Load();
    EXPECT_EQ(FirstRun, 0);
}

TEST_F(SettingsTest, ShortPlayersFileReadsOnlyTheSectionsPresent) {
    std::string bytes(40840, '\0'); // sections 0..5, cut before the volumes
    bytes.replace(8000 * 0 + 4 * 5, 4, Le32(7));
    bytes.replace(32000 + 4 * 200, 4, Le32(12)); // player 1, level index 0
    bytes.replace(40000 + 4 * 21, 4, Le32(1));   // player 1, hint 0
    Spit(Bin(), bytes);
    Players.fx_volume[0] = 0.25f; // as config.txt left it
    Players_Load();
    EXPECT_EQ(FirstRun, 0);
    EXPECT_EQ(Players.level_state[5], 7);
    EXPECT_EQ(Players.successor[200], 12);
    EXPECT_EQ(Players.hint_flags[21], 1);
    EXPECT_FLOAT_EQ(Players.fx_volume[0], 0.25f);
}

TEST_F(SettingsTest, SectionWriteBeyondTheEndExtendsTheFile) {
    std::string bytes(24000, '\0');
    bytes.replace(4, 4, Le32(3));
    Spit(Bin(), bytes);
    Players_Load();
    Players.last_level[2] = 17;
    ASSERT_TRUE(Players_SaveSection(10));
    std::string after = Slurp(Bin());
    ASSERT_EQ(after.size(), 41040u);
    EXPECT_EQ(after.substr(4, 4), Le32(3));
    EXPECT_EQ(after.substr(41000 + 8, 4), Le32(17));
    ASSERT_TRUE(Players_SaveSection(21));
    EXPECT_EQ(Slurp(Bin()).size(), kPlayersFileSize);
}

TEST_F(SettingsTest, GarbagePlayersFileIsClampedToSaneValues) {
    std::string bytes(kPlayersFileSize + 100, '\0');
    uint32_t x = 12345;
    for (char& c : bytes)
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    bytes.replace(40840, 4, Le32(0x7FC00000u)); // NaN FX volume of slot 0
    Spit(Bin(), bytes);
    Players_Load();
    for (int i = 0; i < kPlayerSlots * kPlayerLevels; ++i) {
        ASSERT_EQ(Players.level_state[i] & ~7, 0);
        ASSERT_TRUE(Players.successor[i] >= -1 && Players.successor[i] < kCatalogueLevels);
    }
    for (int p = 0; p < kPlayerSlots; ++p) {
        EXPECT_TRUE(Players.fx_volume[p] >= 0 && Players.fx_volume[p] <= 1);
        EXPECT_TRUE(Players.ambient_volume[p] >= 0 && Players.ambient_volume[p] <= 1);
        EXPECT_TRUE(Players.last_level[p] >= 0 && Players.last_level[p] < kPlayerLevels);
    }
    EXPECT_FLOAT_EQ(Players.fx_volume[0], 0.9f);
    EXPECT_FALSE(g_log.empty());
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldFileWhole) {
    Players_Load();
    std::string before = Slurp(Bin());
    // A crash after the temporary file was written but before the rename leaves a stray
    // temporary file; the real file is untouched and loads as before.
    Spit(Bin() + ".tmp", "half a file");
    Players_Load();
    EXPECT_EQ(Slurp(Bin()), before);
    // A write that can't happen (here the temporary name is taken by a folder) is logged
    // and changes nothing.
    fs::remove(Bin() + ".tmp");
    fs::create_directory(Bin() + ".tmp");
    Players.level_state[0] = 7;
    g_log.clear();
    EXPECT_FALSE(Players_SaveSection(0));
    EXPECT_EQ(Slurp(Bin()), before);
    EXPECT_FALSE(g_log.empty());
}
