// Hints met by the built-in player.
#include "bot/autoplay_hints.h"
#include "gui/tutorial.h"
#include "bot/autoplay_tools.h"
#include "play/hammer.h"
#include "chain/level_state.h"
#include "shell/log.h"

namespace {
struct Hints_Seen {
    int open = -1; // hint open after the last look
    std::vector<AutoHint_Met> met;
};
Hints_Seen g;
} // namespace

bool AutoHints_Look(int& x, int& y) {
    int id = Tutorial_OpenHint();
    if (id != g.open && id >= 0) {
        g.met.push_back({LevelCrt, id});
        Log_Line("autoplay: level " + std::to_string(LevelCrt) + " hint " + std::to_string(id));
    }
    g.open = id;
    if (id < 0 || Tutorial_OpenHintTakesKey()) return false;
    // The lesson: arm the hammer from its button, then strike the pearl the arrow shows (while
    // the arrow looks for another pearl, wait).
    if (HammerState != 2) {
        Tool_Hammer_Icon(x, y);
    } else if (!Tutorial_ArrowTarget(x, y)) {
        x = y = -1;
    }
    return true;
}

const std::vector<AutoHint_Met>& AutoHints_Met() {
    return g.met;
}

void AutoHints_Clear() {
    g = Hints_Seen{};
}

std::string AutoHints_Summary() {
    std::string out;
    int level = -1;
    for (const AutoHint_Met& m : g.met) {
        if (m.level != level) {
            out += (out.empty() ? "" : "; ") + std::to_string(m.level) + ":";
            level = m.level;
        }
        out += " " + std::to_string(m.hint);
    }
    return out.empty() ? "none" : out;
}
