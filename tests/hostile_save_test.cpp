// A hostile save folder: the game starts, a level plays, the player is told once when
// progress can't be kept, and the last good settings and match files survive byte for byte
// whenever the game could not write.
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "gui/modal.h"
#include "gui/save_notice.h"
#include "play/level_run.h"
#include "play/match_file.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "shell/paths.h"
#include "shell/players.h"
#include "tests/harness.h"
#include "tests/write_count.h"

namespace {
std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Count(const std::vector<std::string>& log, const std::string& part) {
    int n = 0;
    for (const std::string& line : log)
        n += line.find(part) != std::string::npos;
    return n;
}

std::string Fresh_Dir(const std::string& name) {
    std::string dir = ::testing::TempDir() + "orbivale_hostile_" + name;
    std::system(("chmod -R u+w " + dir + " 2>/dev/null; rm -rf " + dir).c_str());
    mkdir(dir.c_str(), 0755);
    return dir;
}

// Writes half of what it is asked, then fails as a full disk does.
long Half_Then_Full(int fd, const void* bytes, size_t size) {
    if (size > 1) return static_cast<long>(write(fd, bytes, size / 2));
    errno = ENOSPC;
    return -1;
}

// Refuses every write as a read-only file system does (a folder's mode stops nothing for root).
long Read_Only_Disk(int, const void*, size_t) {
    errno = EROFS;
    return -1;
}

bool Is_Dir(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool Is_File(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The files a first run left in the folder, byte for byte.
struct Good_Files {
    std::string txt, bin, mch, lvl;
};

void Nothing(const std::string&) {}
void Read_Only(const std::string& dir) {
    chmod(dir.c_str(), 0555);
}
void Files_Are_Folders(const std::string& dir) {
    for (const char* f : {"/config.txt", "/config.bin"}) {
        std::remove((dir + f).c_str());
        mkdir((dir + f).c_str(), 0755);
    }
}
void Links_To_Zero(const std::string& dir) {
    for (const char* f : {"/config.txt", "/config.bin"}) {
        std::remove((dir + f).c_str());
        if (symlink("/dev/zero", (dir + f).c_str()) != 0) ADD_FAILURE() << "symlink";
    }
}
void Links_To_Nothing(const std::string& dir) {
    for (const char* f : {"/config.txt", "/config.bin"}) {
        std::remove((dir + f).c_str());
        if (symlink((dir + "/missing/target").c_str(), (dir + f).c_str()) != 0) ADD_FAILURE() << "symlink";
    }
}
void File_Where_The_Folder_Is(const std::string& dir) {
    std::ofstream(dir + "/not_a_folder") << "keep me";
}

// Nothing the game could not write has changed.
void All_Kept(const std::string& dir, const Good_Files& good) {
    EXPECT_EQ(Slurp(dir + "/config.txt"), good.txt);
    EXPECT_EQ(Slurp(dir + "/config.bin"), good.bin);
    EXPECT_EQ(Slurp(dir + "/match_0.mch"), good.mch);
    EXPECT_EQ(Slurp(dir + "/match_0.lvl"), good.lvl);
}
// The settings files are still folders; the match files were written.
void Folders_Kept(const std::string& dir, const Good_Files&) {
    EXPECT_TRUE(Is_Dir(dir + "/config.txt"));
    EXPECT_TRUE(Is_Dir(dir + "/config.bin"));
    EXPECT_TRUE(Is_File(dir + "/match_0.mch"));
}
// The damaged config.bin was kept aside and rewritten as a file of its own; config.txt, too
// large to rewrite, is left a link.
void Zero_Links_Set_Aside(const std::string& dir, const Good_Files&) {
    EXPECT_EQ(Slurp(dir + "/config.bin.bad"), std::string(kPlayersFileSize + 1, '\0'));
    EXPECT_TRUE(Is_File(dir + "/config.bin"));
    EXPECT_FALSE(Is_File(dir + "/config.txt"));
}
// Links to nothing read as missing files: new ones of the game's own replace the links, and
// the name set in play is kept.
void Dangling_Links_Replaced(const std::string& dir, const Good_Files& good) {
    EXPECT_TRUE(Is_File(dir + "/config.bin"));
    EXPECT_EQ(Slurp(dir + "/config.bin").size(), good.bin.size());
    EXPECT_TRUE(Is_File(dir + "/config.txt"));
    EXPECT_NE(Slurp(dir + "/config.txt").find("PLAYER0=Hostile\r\n"), std::string::npos);
    EXPECT_FALSE(Is_Dir(dir + "/missing"));
}

const char kUnreadable[] = "Told the player that the saved settings can't be read";
const char kDamaged[] = "Told the player that the saved progress was damaged";

struct Hostile_Case {
    const char* name;
    void (*prepare)(const std::string& dir); // runs on a folder holding good files
    Paths_WriteFn writer;                    // null: the system's
    const char* save_dir_suffix;             // the folder the game is pointed at, below dir
    const char* told_at_start;               // the notice a file that can't be used gives, or ""
    bool writes_fail;                        // the player is told once that progress isn't kept
    void (*files)(const std::string& dir, const Good_Files& good); // what the folder holds after
};

const Hostile_Case kCases[] = {
    {"read_only_folder", Read_Only, Read_Only_Disk, "", "", true, All_Kept},
    {"disk_fails_half_way", Nothing, Half_Then_Full, "", "", true, All_Kept},
    {"settings_files_are_folders", Files_Are_Folders, nullptr, "", kUnreadable, false, Folders_Kept},
    {"settings_files_link_to_dev_zero", Links_To_Zero, nullptr, "", kDamaged, false, Zero_Links_Set_Aside},
    {"settings_files_link_nowhere", Links_To_Nothing, nullptr, "", "", false, Dangling_Links_Replaced},
    {"a_file_where_the_folder_should_be", File_Where_The_Folder_Is, nullptr, "/not_a_folder", kUnreadable,
     true, All_Kept},
};
} // namespace

TEST(HostileSaveTest, GameStartsPlaysAndNeverDestroysTheLastGoodFile) {
    for (const Hostile_Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string dir = Fresh_Dir(c.name);
        {
            // A first run leaves good settings files and a level saved in the middle.
            Harness good(1, "", 16, dir);
            good.StartLevel(1);
            ASSERT_TRUE(Match_Save(LevelCrt, 1));
        }
        const Good_Files good = {Slurp(dir + "/config.txt"), Slurp(dir + "/config.bin"),
                                 Slurp(dir + "/match_0.mch"), Slurp(dir + "/match_0.lvl")};
        ASSERT_EQ(good.bin.size(), kPlayersFileSize);
        ASSERT_EQ(good.mch.size(), 84u);
        c.prepare(dir);
        Paths_SetWriteFn(c.writer);
        {
            // Enter at frame 10 closes the ready box, at 40 the save notice if it is up.
            Harness h(2, "10 key 13\n40 key 13\n", 16, dir + c.save_dir_suffix);
            ASSERT_TRUE(h.booted);
            h.StartLevel(1);
            h.Run(200);
            EXPECT_GT(LevelFrameCounter, 100) << "the level did not play";
            // Progress and a setting change are written through, as in play.
            Level_MarkComplete();
            Config_SetValue("PLAYER0", "Hostile");
            Match_Save(LevelCrt, 1);
            h.Run(2);
            // Told once, with a log line and the box (or the box waits for the dialog slot the
            // level map holds), however many writes failed; a file that can't be used is told
            // at the start.
            EXPECT_EQ(Count(h.log, "Progress can't be kept: writing "), c.writes_fail ? 1 : 0);
            EXPECT_EQ(Count(h.log, "Told the player that progress can't be kept") + SaveNotice_Waiting(),
                      c.writes_fail ? 1 : 0);
            for (const char* told : {kUnreadable, kDamaged})
                EXPECT_EQ(Count(h.log, told), told == c.told_at_start ? 1 : 0) << told;
        }
        Paths_SetWriteFn(nullptr);
        chmod(dir.c_str(), 0755);
        c.files(dir, good);
        EXPECT_EQ(Slurp(dir + "/not_a_folder"), c.prepare == File_Where_The_Folder_Is ? "keep me" : "");
    }
}

namespace {
// Reads of the files named in g_unreadable fail as a failing disk does.
std::string g_unreadable;
long Failing_Read(int fd, void* bytes, size_t size) {
    std::string name = Fd_File_Name(fd);
    if (!name.empty() && g_unreadable.find(name) != std::string::npos) {
        errno = EIO;
        return -1;
    }
    return static_cast<long>(read(fd, bytes, size));
}

// Slot 0's last level out of range: the checks reset it, so a rewrite would change the file.
void Damage_Last_Level(const std::string& dir) {
    std::fstream f(dir + "/config.bin", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(Players_SectionOffset(10)));
    f.write("\x0f\x27\0\0", 4); // 9999
}

std::string With(std::string bytes, size_t at, const std::string& part) {
    return bytes.replace(at, part.size(), part);
}
} // namespace

// A settings file that is there but can't be read, or is damaged, never costs the player's
// progress: the file is left as it is (or kept as "<file>.bad" first), the log says so, the
// player is told, and play goes on with defaults (or what could be read) in memory.
TEST(HostileSaveTest, AFileThatCantBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        const char* unreadable; // files whose reads fail
        void (*prepare)(const std::string& dir);
        bool txt_kept, bin_kept;              // the file is left exactly as it was
        bool names_default, progress_default; // memory holds defaults instead of the file
        const char* told;
    } cases[] = {
        {"config.txt_fails", "config.txt", Nothing, true, false, true, false, kUnreadable},
        {"config.bin_fails", "config.bin", Nothing, false, true, false, true, kUnreadable},
        {"both_fail", "config.txt config.bin", Nothing, true, true, true, true, kUnreadable},
        {"config.bin_damaged", "", Damage_Last_Level, false, false, false, false, kDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = Fresh_Dir(c.name);
        {
            Harness good(1, "", 16, dir);
            Config_SetValue("PLAYER0", "Keeper");
            Players.level_state[5] = kLevelOpen | kLevelDone;
            ASSERT_TRUE(Players_SaveSection(0));
        }
        c.prepare(dir);
        const std::string txt = Slurp(dir + "/config.txt"), bin = Slurp(dir + "/config.bin");
        g_unreadable = c.unreadable;
        Paths_SetReadFn(Failing_Read);
        {
            Harness h(2, "", 16, dir);
            ASSERT_TRUE(h.booted);
            EXPECT_EQ(FirstRun, 0) << "an unreadable file is not a first start";
            EXPECT_EQ(PlayerNames[0], c.names_default ? "New Player1" : "Keeper");
            EXPECT_EQ(Players.level_state[5], c.progress_default ? 0 : 7);
            EXPECT_EQ(Players.last_level[0], 0);
            h.Run(2);
            EXPECT_EQ(Count(h.log, "Can't read "), c.names_default + c.progress_default);
            EXPECT_EQ(
                Count(h.log, "config.bin is damaged: what could be read is used, and the file is kept as "),
                c.told == kDamaged ? 1 : 0);
            EXPECT_EQ(Count(h.log, "Told the player that"), 1);
            EXPECT_EQ(Count(h.log, c.told), 1);
            EXPECT_EQ(Modal_Active(), 1);
            // Play changes a name and progress, as it writes them through.
            Config_SetValue("PLAYER1", "Later");
            Players.level_state[6] = kLevelOpen;
            Players_SaveSection(0);
        }
        Paths_SetReadFn(nullptr);
        std::string txt_changed = txt;
        txt_changed.replace(txt.find("New Player2"), 11, "Later");
        EXPECT_EQ(Slurp(dir + "/config.txt"), c.txt_kept ? txt : txt_changed);
        std::string bin_changed = With(bin, 4 * 6, std::string("\x03\0\0\0", 4));
        if (c.told == kDamaged) {
            EXPECT_TRUE(Slurp(dir + "/config.bin.bad") == bin)
                << "the damaged file is kept before it is rewritten";
            bin_changed = With(bin_changed, Players_SectionOffset(10), std::string(4, '\0'));
        }
        EXPECT_TRUE(Slurp(dir + "/config.bin") == (c.bin_kept ? bin : bin_changed)) << "config.bin's bytes";
    }
}
