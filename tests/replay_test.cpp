// Golden replays: one short recorded run per pack and one of a level made in the editor (a
// seed, a level and the built-in player's input as a script) with a hash of the game state (pearls, score, gauge, items, timers) at a
// few fixed frames. Replaying must give the same hashes; a change of play shows as a changed
// hash. A deliberate change re-records them: scripts/record-replays.sh (which sets
// ORBIVALE_RECORD_REPLAYS=1 for this test).
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "chain/piece.h"
#include "bot/autoplay.h"
#include "play/items.h"
#include "chain/level_state.h"
#include "shell/app_state.h"
#include "tests/harness.h"
#include "gui/ingame_frame.h"
#include "gui/modal.h"
#include "play/trial_level.h"

namespace {
constexpr int kFrames = 2400;
const int kHashFrames[] = {600, 1200, 1800, 2400};

struct Replay_Case {
    const char* pack;
    int level;                      // shipped level; 0 for a user level
    const char* user_dir = nullptr; // fixture folder of a user level (level.txt, path.txt)
};
// One level of each pack, away from the first levels and their tutorial hints, and a user
// level saved by the editor (its two-track level of scripts/shots-editor.sh), played as the
// editor's P plays it.
const Replay_Case kCases[] = {{"neutral", 11},  {"water", 27},    {"ice", 58},
                              {"fire", 89},     {"precious", 119}, {"user", 0, "user_level"}};

uint32_t Seed_Of(const Replay_Case& c) {
    return c.level > 0 ? static_cast<uint32_t>(c.level) : 7u;
}

std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The shipped level, or the user level as a trial on its own board.
void Start(Harness& h, const Replay_Case& c) {
    if (!c.user_dir) return h.StartLevel(c.level);
    std::string dir = std::string(ORBIVALE_FIXTURES) + "/" + c.user_dir;
    std::string level = Slurp(dir + "/level.txt"), path = Slurp(dir + "/path.txt");
    size_t at = level.find("PACK=");
    int pack = at == std::string::npos ? 0 : std::atoi(level.c_str() + at + 5);
    Modal_Reset(); // a first run's welcome box
    InGame_Load();
    InGame_Register();
    Trial_Start(level, path, pack);
}

// FNV-1a over the state's numbers; floats by their bits.
struct State_Hash {
    uint32_t h = 2166136261u;
    void Add(int32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
            h *= 16777619u;
        }
    }
    void Add(float f) {
        int32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(bits);
    }
};

uint32_t Game_State_Hash() {
    State_Hash s;
    for (int v : {Score, LevelScore, HammerScore, Lives, WinPoints, WinPointsStart, GaugeStage, LevelTime,
                  PcModPrecisionCnt, PcModReverseCnt, PcModPauseCnt, PcModScore2xCnt, PcModScore3xCnt,
                  PcModFireballCnt, ScoreChainCnt, ScoreComboCnt, Winning, Losing, ArtefactTimer})
        s.Add(static_cast<int32_t>(v));
    s.Add(static_cast<int32_t>(Pieces.list_count));
    for (const Piece* pc = Pieces.list_first; pc; pc = pc->list_next) {
        for (int v : {pc->id, pc->color, pc->path_id, pc->move_state, pc->state})
            s.Add(static_cast<int32_t>(v));
        s.Add(static_cast<float>(pc->x));
        s.Add(static_cast<float>(pc->y));
    }
    s.Add(static_cast<int32_t>(Items.count));
    for (int i = 0; i < Items.count; ++i) {
        const Item& it = Items.list[i];
        for (int v : {it.name, it.timer_die, it.state})
            s.Add(static_cast<int32_t>(v));
        s.Add(it.x);
        s.Add(it.y);
    }
    return s.h;
}

std::string Replay_File(const Replay_Case& c) {
    char name[64];
    if (c.user_dir)
        std::snprintf(name, sizeof name, "/replays/%s.txt", c.user_dir);
    else
        std::snprintf(name, sizeof name, "/replays/level_%03d.txt", c.level);
    return std::string(ORBIVALE_FIXTURES) + name;
}

// The built-in player plays the level; its input comes back as a script numbered by the
// platform's frames, as --script reads it.
std::string Record(const Replay_Case& c) {
    std::string script;
    Harness h(Seed_Of(c), "", 16, "", false);
    EXPECT_TRUE(h.booted);
    Start(h, c);
    int offset = Harness_FramesPresented() - FrameCounter;
    Autoplay_Config cfg;
    cfg.seed = Seed_Of(c);
    Autoplay_SetRecorder(&script);
    Autoplay_Start(cfg);
    for (int i = 0; i < kFrames; ++i) {
        h.Run(1);
        Autoplay_AfterFrame();
    }
    Autoplay_Stop();
    Autoplay_SetRecorder(nullptr);
    return Script_ShiftFrames(script, offset);
}

// Plays the script on the level and hashes the state at each of kHashFrames.
std::vector<uint32_t> Replay(const Replay_Case& c, const std::string& script) {
    std::vector<uint32_t> hashes;
    Harness h(Seed_Of(c), script, 16, "", false);
    EXPECT_TRUE(h.booted);
    Start(h, c);
    int done = 0;
    for (int at : kHashFrames) {
        h.Run(at - done);
        done = at;
        hashes.push_back(Game_State_Hash());
    }
    return hashes;
}

std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

void PrintTo(const Replay_Case& c, std::ostream* os) {
    *os << c.pack << " " << c.level;
}

class Replays : public ::testing::TestWithParam<Replay_Case> {};
} // namespace

TEST_P(Replays, ReplayGivesTheRecordedStateHashes) {
    const Replay_Case& c = GetParam();
    std::string file = Replay_File(c);
    if (std::getenv("ORBIVALE_RECORD_REPLAYS")) {
        std::string script = Record(c);
        std::vector<uint32_t> hashes = Replay(c, script);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "# Golden replay of level " << c.level << " (" << c.pack << "), seed " << Seed_Of(c) << ", "
            << kFrames
            << " frames: the built-in player's input.\n# Re-record with scripts/record-replays.sh.\n";
        for (size_t i = 0; i < hashes.size(); ++i)
            out << "# hash " << kHashFrames[i] << " " << Hex(hashes[i]) << "\n";
        out << script;
        ASSERT_TRUE(out.good()) << file;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no replay " << file << " (scripts/record-replays.sh writes it)";
    std::stringstream ss;
    ss << in.rdbuf();
    std::string script = ss.str(), line;
    std::vector<std::string> want;
    std::istringstream lines(script);
    while (std::getline(lines, line))
        if (line.rfind("# hash ", 0) == 0) want.push_back(line.substr(7));
    ASSERT_EQ(want.size(), std::size(kHashFrames));
    EXPECT_NE(script.find("mouse_down 1"), std::string::npos) << "the player never shot";
    std::vector<uint32_t> got = Replay(c, script);
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(std::to_string(kHashFrames[i]) + " " + Hex(got[i]), want[i])
            << "state at frame " << kHashFrames[i];
}

namespace {
std::string Case_Name(const ::testing::TestParamInfo<Replay_Case>& p) {
    return std::string(p.param.pack) + "_level_" + std::to_string(p.param.level);
}
} // namespace
INSTANTIATE_TEST_SUITE_P(Golden, Replays, ::testing::ValuesIn(kCases), Case_Name);
