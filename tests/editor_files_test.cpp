// The player's own level folders: a level built through the editor's operations is saved and
// opened back to the same files; a shipped level copied is the game's level; damaged or
// hand-edited files are refused or repaired with a message naming the file and the line;
// names are cleaned and listed.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "content/embedded.h"
#include "content/level_catalogue.h"
#include "chain/level_values.h"
#include "chain/path.h"
#include "editor/editor_files.h"
#include "editor/editor_texts.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/resource.h"
#include "tests/editor_test_support.h"
#include "tests/harness.h"

namespace {
// Reads at most 16 MiB of the file; the read's result is not checked, so a file that can't be read
// shows up as a failed comparison of its text.
std::string Slurp(const std::string& file) {
    std::string bytes;
    Paths_ReadFile(file, bytes, 1 << 24);
    return bytes;
}

// Folder("") ends in a slash, which is how a loose file is put directly into the levels directory
// further down.
std::string Folder(const std::string& name) {
    return Paths_UserLevelsDir() + "/" + name;
}

// Writes a user level's files by hand; a null text leaves that file out.
void Put(const std::string& name, const char* level_text, const std::string* path_text) {
    // The folder is made first because an ofstream opens no missing directories; binary mode keeps
    // the CRLF line ends exactly as given.
    std::filesystem::create_directories(Folder(name));
    if (level_text) std::ofstream(Folder(name) + "/level.txt", std::ios::binary) << level_text;
    if (path_text) std::ofstream(Folder(name) + "/path.txt", std::ios::binary) << *path_text;
}

// Fetches a shipped level's file by level number and stem ("level_" or "path_"); a level with no
// such resource gives an empty string, so the comparison against it fails.
std::string Embedded(int level, const char* stem) {
    const Resource_Entry* e = Resource_Find(Level_ContentName(level, stem));
    return e ? std::string(reinterpret_cast<const char*>(e->bytes), e->size) : std::string();
}

// Logging is silenced for each test and turned back on afterwards, so refused files don't fill the
// test output.
struct EditorFilesTest : ::testing::Test {
    void SetUp() override { Log_SetQuiet(true); }
    void TearDown() override { Log_SetQuiet(false); }
};
} // namespace

TEST_F(EditorFilesTest, ALevelBuiltBySavedAndOpenedWritesTheSameFilesByteForByte) {
    auto s = Editor_Test_TwoTracks();
    std::string message;
    ASSERT_TRUE(Editor_Save(s->level, "Two Tracks", message)) << message;
    std::string level_text = Slurp(Folder("Two Tracks") + "/level.txt");
    std::string path_text = Slurp(Folder("Two Tracks") + "/path.txt");
    // The whole level file is compared, key order and CRLF line ends included.
    EXPECT_EQ(level_text, "BOARD=3\r\nPACK=1\r\nMIRRORED_X\r\nGUN_POS=400,300\r\nWIN_POINTS=2500\r\n"
                          "SHADOW_OFFSET=5,5\r\nPRECISION=40\r\nBOMB_ZONE=25\r\nJOKER_ON_PATH=5\r\n"
                          "JOKER_ON_GUN=3\r\nARTEFACT_POS0=712,527\r\nARTEFACT_POS1=92,527\r\nNO_COINS\r\n"
                          "COLORS=0,2,4,5\r\n");
    // Only parts of the path file are checked here: one point line with its handles, speed and end
    // zone, and the first wave running straight into the second.
    EXPECT_NE(path_text.find("PT: COORD=700,250,8 BZ1=667,200 BZ2=690,300 SPD=40 END_ZONE ENDPT\r\n"),
              std::string::npos);
    EXPECT_NE(path_text.find("BURST: BALLS=24 DELAY=4000 MIN_PIECES=6 ENDBURST\r\nBURST: BALLS=30"),
              std::string::npos);
    auto opened = std::make_unique<Editor_Level>();
    ASSERT_TRUE(Editor_Open("Two Tracks", *opened, message)) << message;
    EXPECT_EQ(message, "");
    // The reopened level must equal the built one field for field, and the open must have produced
    // no message at all.
    EXPECT_TRUE(*opened == s->level);
    std::string level_again, path_again;
    // Writing the reopened level again must give the saved bytes, so saving, opening and saving
    // again changes nothing.
    Editor_Write_Texts(*opened, level_again, path_again);
    EXPECT_EQ(level_again, level_text);
    EXPECT_EQ(path_again, path_text);
}

TEST_F(EditorFilesTest, EveryShippedLevelCopiedWritesItsOwnFilesBack) {
    // The embedded resources and the catalogue must exist before Resource_Find and Level_Info can
    // answer for a level number.
    Content_RegisterEmbedded();
    Catalogue_Build();
    // One level is reused for every shipped level; each Editor_From_Shipped call fills it again.
    auto copy = std::make_unique<Editor_Level>();
    for (int n = 1; n <= LevelsCount; ++n) {
        std::string message;
        ASSERT_TRUE(Editor_From_Shipped(n, *copy, message)) << n << " " << message;
        EXPECT_EQ(message, "") << n;
        EXPECT_EQ(copy->settings.pack, Level_Info(n)->pack_id);
        // A copy keeps the catalogue's pack but none of the level's mirroring, so both are set
        // back below before the texts are compared.
        EXPECT_EQ(copy->settings.mirror, 0) << n;
        // With the level's own mirroring and no pack line, the copy is the shipped level.
        copy->settings.mirror =
            (Embedded(n, "level_").find("MIRRORED_X") != std::string::npos ? MIRROR_X : 0) |
            (Embedded(n, "level_").find("MIRRORED_Y") != std::string::npos ? MIRROR_Y : 0);
        copy->settings.pack = -1;
        std::string level_text, path_text;
        Editor_Write_Texts(*copy, level_text, path_text);
        // ASSERT stops at the first level whose text differs, naming its number.
        ASSERT_EQ(level_text, Embedded(n, "level_")) << n;
        ASSERT_EQ(path_text, Embedded(n, "path_")) << n;
    }
}

TEST_F(EditorFilesTest, AShippedLevelCopiedSavedAndReopenedHasTheTracksTheGameLoads) {
    Harness h;
    ASSERT_TRUE(h.booted);
    for (int n : {15, 17, 23, 44}) { // two tracks; mirrored top-bottom; mirrored with two tracks; an element
        SCOPED_TRACE(n);
        auto copy = std::make_unique<Editor_Level>();
        std::string message;
        ASSERT_TRUE(Editor_From_Shipped(n, *copy, message)) << message;
        // Saving and reopening into the same object means the comparison is against what the files
        // hold, not against the copy in memory.
        ASSERT_TRUE(Editor_Save(*copy, "copy", message)) << message;
        ASSERT_TRUE(Editor_Open("copy", *copy, message)) << message;
        h.StartLevel(n);
        // The game's points are mirrored for the board while the editor keeps them unmirrored, so
        // each editor value goes through Editor_Mirror_X or Editor_Mirror_Y before comparing.
        int m = BoardMirror;
        ASSERT_EQ(copy->paths.count, Paths.count);
        EXPECT_EQ(GunX, Editor_Mirror_X(copy->settings.gun_x, m));
        EXPECT_EQ(GunY, Editor_Mirror_Y(copy->settings.gun_y, m));
        for (int i = 0; i < Paths.count; ++i) {
            const Path& game = Paths.pool[i];
            const PathFile_Track& t = copy->paths.tracks[i];
            ASSERT_EQ(t.pts_count, game.pts_count);
            for (int k = 0; k < t.pts_count; ++k) {
                const PathFile_Point& q = t.pts[k];
                const PPoint& p = game.pts[k];
                EXPECT_EQ(p.x, Editor_Mirror_X(q.x, m));
                EXPECT_EQ(p.y, Editor_Mirror_Y(q.y, m));
                EXPECT_EQ(p.bz1_x, Editor_Mirror_X(q.bz1_x, m));
                EXPECT_EQ(p.bz2_y, Editor_Mirror_Y(q.bz2_y, m));
                EXPECT_EQ(p.z, q.z);
                EXPECT_EQ(p.speed, q.speed);
            }
            // The end zone and alarm point are kept on the editor's track and derived by the
            // PathFile helpers, to match the game's stored indices.
            EXPECT_EQ(game.pt_end_zone, PathFile_End_Zone(t));
            EXPECT_EQ(game.alarm_pt, PathFile_Alarm(t));
            ASSERT_EQ(game.bursts_count, t.bursts_count);
            for (int k = 0; k < t.bursts_count; ++k)
                EXPECT_TRUE(game.bursts[k] == t.bursts[k]);
            ASSERT_EQ(game.GElems_Count, t.elems_count);
            for (int k = 0; k < t.elems_count; ++k)
                EXPECT_EQ(game.GElems[k].img_id_file, t.elems[k].img);
        }
    }
}

TEST_F(EditorFilesTest, DamagedOrHandEditedFilesAreRefusedOrRepairedNamingFileAndLine) {
    auto good = Editor_Test_TwoTracks();
    std::string level_text, path_text;
    Editor_Write_Texts(good->level, level_text, path_text);
    // cut ends a third of the way through the path text, inside the first track, so that track
    // never reaches ENDPATH.
    std::string seventeen, cut = path_text.substr(0, path_text.size() / 3), many_points = "PATH\r\n";
    for (int i = 0; i < 17; ++i)
        seventeen += path_text.substr(0, path_text.find("ENDPATH") + 11);
    // One point more than PATH_POINTS_MAX, which the expected message gives as 1024.
    for (int i = 0; i < PATH_POINTS_MAX + 1; ++i)
        many_points += "PT: COORD=" + std::to_string(i) + ",5,8 ENDPT\r\n";
    many_points += "BURST: BALLS=3 ENDBURST\r\nENDPATH\r\n\r\n";
    std::string huge = path_text;
    // "COORD=200,100" is 13 characters; its x becomes an 11-digit number, which the open clamps to
    // 100000 and reports while still opening the level.
    huge.replace(huge.find("COORD=200,100"), 13, "COORD=99999999999,100");
    // 5 MiB of spaces, over the 4 MiB a path file may hold.
    std::string large(5 << 20, ' ');
    struct Case {
        const char* name;
        const char* level_text; // null: no level file
        const std::string* path_text;
        bool opens;
        const char* says;
    } cases[] = {
        {"no level file", nullptr, &path_text, false, "levels/x/level.txt can't be read: No such file"},
        {"no path file", level_text.c_str(), nullptr, false, "levels/x/path.txt can't be read: No such file"},
        {"a path file cut short", level_text.c_str(), &cut, false,
         "levels/x/path.txt line 8: track 0 rejected, no ENDPATH"},
        {"seventeen tracks", level_text.c_str(), &seventeen, false,
         "levels/x/path.txt line 226: more than 16 tracks"},
        {"more points than a track holds", level_text.c_str(), &many_points, false,
         "levels/x/path.txt line 1026: track 0 has more than 1024 points"},
        {"a huge number", level_text.c_str(), &huge, true,
         "levels/x/path.txt line 3: 99999999999 is out of range, clamped to 100000"},
        {"a gun off the screen", "BOARD=3\r\nGUN_POS=-40,20\r\nCOLORS=1\r\n", &path_text, true,
         "levels/x/level.txt line 2: GUN_POS= x -40 clamped to 0"},
        {"a file too large", level_text.c_str(), &large, false, "levels/x/path.txt is larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied before each case so no file from the case before is read.
        std::filesystem::remove_all(Folder("x"));
        Put("x", c.level_text, c.path_text);
        auto opened = std::make_unique<Editor_Level>();
        std::string message;
        EXPECT_EQ(Editor_Open("x", *opened, message), c.opens);
        // The message need only begin with the expected text; what follows, such as the system's
        // wording of the error, is not compared.
        EXPECT_EQ(message.find(c.says), 0u) << message;
    }
    std::string message;
    auto opened = std::make_unique<Editor_Level>();
    // A name that climbs out of the levels folder is refused before any file is read.
    EXPECT_FALSE(Editor_Open("../x", *opened, message));
    EXPECT_EQ(message, "\"../x\" is not the name of a level.");
}

TEST_F(EditorFilesTest, AnUnplayableLevelIsNotSaved) {
    auto level = std::make_unique<Editor_Level>();
    Editor_New_Level(*level, 0, 1);
    std::string message;
    // A level with no track fails the save with a message, and the check below shows that no
    // folder is made for it.
    EXPECT_FALSE(Editor_Save(*level, "empty", message));
    EXPECT_EQ(message, "The level has no track.");
    EXPECT_FALSE(std::filesystem::exists(Folder("empty")));
}

TEST_F(EditorFilesTest, NamesAreCleanedForTheFileSystemAndListedInOrder) {
    struct Case {
        const char* name;
        const char* clean;
    } cases[] = {
        {"My Level_2-b", "My Level_2-b"},
        {"../../etc/passwd", "etcpasswd"},
        {"  spaced   out  ", "spaced out"},
        {"", "level"},
        {"...", "level"},
        {"a/b\\c:d*e?.txt", "abcdetxt"},
        {"tab\tand\nline", "tabandline"},
        {"\xc3\x9c"
         "ber",
         "ber"},
        {"0123456789 0123456789 0123456789 0123456789", "0123456789 0123456789 0123456789 0123456"},
    };
    // The cases show the cleaning: slashes, dots, colons, wildcards, control characters and bytes
    // above ASCII are dropped, runs of spaces become one and the ends are trimmed, a name left
    // empty becomes "level", and the last case is cut to 40 characters.
    for (const Case& c : cases)
        EXPECT_EQ(Editor_CleanName(c.name), c.clean) << c.name;
    // "not.clean" is not a name the cleaning would produce, and loose.txt below is a file, not a
    // folder; neither is listed.
    for (const char* name : {"beta", "Alpha", "Gamma", "not.clean"})
        std::filesystem::create_directories(Folder(name));
    std::ofstream(Folder("") + "loose.txt") << "a file, not a level";
    // The list sorts regardless of case: Alpha, beta, Gamma.
    EXPECT_EQ(Editor_List(), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
}
