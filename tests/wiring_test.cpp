// Boots the whole game and checks that every table of function references is filled: an entry
// left empty would be skipped where it is called, and what it stands for (a save, a dialog, an
// effect) would silently not happen. An entry may stay empty only when its declaration says
// "optional:" with the reason. The entries are read from the headers, so a new entry is checked
// the day it is declared.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "chain/chain_hooks.h"
#include "chain/gobj.h"
#include "chain/pc_mod.h"
#include "chain/shot.h"
#include "gui/gui_factories.h"
#include "gui/later_hooks.h"
#include "chain/fx_calls.h"
#include "play/hammer.h"
#include "play/ingame_dialogs.h"
#include "play/ingame_steps.h"
#include "play/trial_level.h"
#include "app/app_hooks.h"
#include "engine/screen.h"
#include "tests/harness.h"

namespace {
using Fn = void (*)();

struct Entry {
    std::string name;
    bool optional = false;
};

std::string Read_Source(const std::string& path) {
    std::ifstream in(std::string(ORBIVALE_SOURCE_DIR) + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The function-reference members of `struct type { ... };` in header, in declaration order.
// A member is optional when "optional:" stands on its line or in the comment lines right
// above it.
std::vector<Entry> Entries_Of(const std::string& header, const std::string& type) {
    std::string text = Read_Source(header);
    size_t from = text.find("struct " + type + " {");
    size_t to = text.find("\n};", from);
    EXPECT_NE(from, std::string::npos) << type << " not found in " << header;
    if (from == std::string::npos || to == std::string::npos) return {};
    std::istringstream body(text.substr(from, to - from));
    static const std::regex member(R"(\(\*\s*(\w+)\)\s*\()");
    std::vector<Entry> out;
    std::string line, comments;
    while (std::getline(body, line)) {
        std::smatch m;
        bool comment = line.find_first_not_of(' ') != std::string::npos &&
                       line.compare(line.find_first_not_of(' '), 2, "//") == 0;
        if (comment) {
            comments += line;
            continue;
        }
        if (std::regex_search(line, m, member))
            out.push_back({m[1], (comments + line).find("optional:") != std::string::npos});
        comments.clear();
    }
    return out;
}

// Every member of the table at `table` (a record of function references only) is filled,
// unless declared optional. Reports each empty one by table and entry name.
void Expect_Filled(const char* label, const std::string& header, const std::string& type, const void* table,
                   size_t size) {
    std::vector<Entry> entries = Entries_Of(header, type);
    ASSERT_EQ(entries.size() * sizeof(Fn), size) << type
                                                 << ": the header's entries and the record's size disagree "
                                                    "(a member that is not a function reference?)";
    for (size_t i = 0; i < entries.size(); ++i) {
        Fn fn;
        std::memcpy(&fn, static_cast<const char*>(table) + i * sizeof(Fn), sizeof fn);
        if (!entries[i].optional) {
            EXPECT_NE(fn, nullptr) << label << "." << entries[i].name << " is empty after boot";
        }
    }
}

template <typename T> void Expect_Table(const char* label, const std::string& header, const T& table) {
    std::string type = __PRETTY_FUNCTION__; // "... [with T = Type]": the record's own name
    size_t at = type.find("T = ") + 4;
    type = type.substr(at, type.find_first_of(";]", at) - at);
    Expect_Filled(label, header, type, &table, sizeof table);
}
} // namespace

TEST(WiringTest, EveryFunctionReferenceIsFilledAfterBoot) {
    Harness h(1);
    ASSERT_TRUE(h.booted);
    Expect_Table("Later", "gui/later_hooks.h", Later);
    Expect_Table("App_Hooks", "app/app_hooks.h", App_GetHooks());
    Expect_Table("InGame_Steps", "play/ingame_steps.h", InGame_Steps);
    Expect_Table("InGame_Dialogs", "play/ingame_dialogs.h", InGame_Dialogs);
    Expect_Table("FX_Calls", "chain/fx_calls.h", FX_Calls);
    Expect_Table("Chain_Hooks", "chain/chain_hooks.h", Chain_Hooks);
    Expect_Table("Shot_Hooks", "chain/shot.h", Shot_Hooks);
    Expect_Table("Trial_Hooks", "play/trial_level.h", Trial_Hooks);
    for (int state = 0; state < SCREEN_STATES; ++state) {
        std::string label = "Screen " + std::to_string(state);
        Expect_Table(label.c_str(), "engine/screen.h", Screen_Registered(state));
    }
    EXPECT_NE(GUI_Shared.level_up, nullptr) << "GUI_Shared.level_up is empty after boot";
    EXPECT_NE(GUI_Shared.arrow_up, nullptr) << "GUI_Shared.arrow_up is empty after boot";
    EXPECT_NE(GUI_Shared.player_up, nullptr) << "GUI_Shared.player_up is empty after boot";
    for (int k = 0; k < GOBJ_KIND_COUNT; ++k)
        EXPECT_NE(GObj_Draw_Table[k], nullptr) << "GObj_Draw_Table[" << k << "] is empty after boot";
    for (int l = 0; l < HAMMER_LEVELS; ++l)
        EXPECT_NE(Hammers[l].On_LeftUp, nullptr) << "Hammers[" << l << "].On_LeftUp is empty after boot";
    for (int k = 0; k < PCMOD_KINDS; ++k)
        EXPECT_NE(PcModTypes[k].On_PieceRemoved, nullptr)
            << "PcModTypes[" << k << "].On_PieceRemoved is empty after boot";
}

// The check itself: an entry left empty is named, one declared optional is not.
TEST(WiringTest, AnEmptyEntryIsNamedUnlessDeclaredOptional) {
    std::vector<Entry> entries = Entries_Of("engine/screen.h", "Screen_Steps");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "enter");
    EXPECT_FALSE(entries[0].optional);
    EXPECT_TRUE(entries[1].optional) << "leave is declared optional";
    Later_Hooks empty;
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Expect_Table("Later", "gui/later_hooks.h", empty);
    }
    bool named = false;
    for (int i = 0; i < failures.size(); ++i)
        named |= std::string(failures.GetTestPartResult(i).message()).find("Later.match_save_map") !=
                 std::string::npos;
    EXPECT_TRUE(named) << "an empty match_save_map must be reported by name";
}
