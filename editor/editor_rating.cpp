// Background rating through the level checker (--rate-level), one process per player profile.
#include "editor/editor_rating.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include "editor/editor_check.h"
#include "editor/editor_level.h"
#include "editor/editor_texts.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/process.h"

namespace {
// The order sets the index p that both pid and figures use for each profile.
const char* const kProfile[EDITOR_RATE_PROFILES] = {"expert", "casual"};
// Each checker's output is read up to 64 KiB.
constexpr size_t kOutputLimit = 1 << 16;

std::string Output_Of(const Editor_Rating& r, int p) {
    return r.dir + "/" + kProfile[p] + ".txt";
}

// ORBIVALE_RATE_WAIT set: a poll waits for the checkers to end, so a scripted headless run
// (the editor's screenshots) shows the figures on a known frame.
bool Wait_Asked() {
    const char* v = std::getenv("ORBIVALE_RATE_WAIT");
    // An empty value counts as unset.
    return v && *v;
}

bool Write_Level(const std::string& dir, const Editor_Level& level, std::string& message) {
    std::string level_text, path_text;
    Editor_Write_Texts(level, level_text, path_text);
    // && stops at the first failing step, and any failure gives the one message below.
    if (Paths_MakeDirs(dir) && Paths_WriteAtomic(dir + "/level.txt", level_text.data(), level_text.size()) &&
        Paths_WriteAtomic(dir + "/path.txt", path_text.data(), path_text.size()))
        return true;
    message = "the level can't be written for rating in " + dir;
    return false;
}
} // namespace

bool Editor_Rate_Start(Editor_Rating& r, const Editor_Level& level, std::string& message) {
    // An earlier run is stopped first, so its processes no longer run on the same rating folder
    // and output files.
    Editor_Rate_Stop(r);
    if (!Editor_Check(level, message)) return false;
    r.dir = Paths_SaveDir() + "/rating";
    r.compared.clear();
    if (!Write_Level(r.dir, level, message)) return false;
    for (int p = 0; p < EDITOR_RATE_PROFILES; ++p) {
        // One checker runs per profile, with EDITOR_RATE_SEEDS as the --check-levels argument,
        // rating the folder just written.
        std::vector<std::string> args = {"",          "--check-levels", std::to_string(EDITOR_RATE_SEEDS),
                                         "--profile", kProfile[p],      "--rate-level",
                                         r.dir};
        // --content-dir is passed only when the game has a content folder set.
        if (!Paths_ContentDir().empty()) args.insert(args.end(), {"--content-dir", Paths_ContentDir()});
        // Figures are reset so an earlier run's figures don't show while this one runs.
        r.figures[p] = Editor_Rating_Figures();
        r.pid[p] = Process_Start(args, Output_Of(r, p));
        if (r.pid[p] < 0) {
            // Editor_Rate_Stop also stops the checkers already started for earlier profiles.
            Editor_Rate_Stop(r);
            message = "the level checker could not be started";
            return false;
        }
    }
    r.running = r.shown = true;
    Log_Line("rating the edited level in " + r.dir);
    return true;
}

bool Editor_Rate_Poll(Editor_Rating& r) {
    if (!r.running) return false;
    bool left = false;
    for (int p = 0; p < EDITOR_RATE_PROFILES; ++p) {
        int code = 0;
        // Slots whose checker has ended, or never started, are skipped.
        if (r.pid[p] < 0) continue;
        int state = Process_Poll(r.pid[p], code);
        // With ORBIVALE_RATE_WAIT set, the checker is polled every 20 ms until it ends.
        while (state == 0 && Wait_Asked()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            state = Process_Poll(r.pid[p], code);
        }
        // State 0 is a checker still running; the poll then returns false and tries again next
        // time.
        if (state == 0) {
            left = true;
            continue;
        }
        // The slot is marked ended so its output is read only once.
        r.pid[p] = -1;
        std::string text;
        // When the output is missing or unparsable, the profile's figures stay as
        // Editor_Rate_Start reset them and only a log line tells.
        if (!Paths_ReadFile(Output_Of(r, p), text, kOutputLimit) || !Editor_Rate_Parse(text, r.figures[p]))
            Log_Line(std::string("the ") + kProfile[p] + " rating gave no figures (exit code " +
                     std::to_string(code) + ")");
    }
    // True only on the poll where the last checker ends; later polls return false because running
    // is false.
    if (left) return false;
    r.running = false;
    return true;
}

void Editor_Rate_Stop(Editor_Rating& r) {
    for (int& pid : r.pid) {
        Process_Stop(pid);
        pid = -1;
    }
    r.running = false;
}

bool Editor_Rate_Parse(const std::string& text, Editor_Rating_Figures& out) {
    size_t at = text.find("RATING ");
    if (at == std::string::npos) return false;
    Editor_Rating_Figures f;
    // All five fields must be read. Negative tries, won or win_ms, or won > tries, are refused, so
    // "RATING tries=20 won=25 ..." fails.
    if (std::sscanf(text.c_str() + at, "RATING tries=%d won=%d win_ms=%d hole=%d cap=%d", &f.tries, &f.won,
                    &f.win_ms, &f.hole, &f.cap) != 5 ||
        f.tries < 0 || f.won < 0 || f.won > f.tries || f.win_ms < 0)
        return false;
    f.ok = true;
    // out changes only on success, and ok is set only here.
    out = f;
    return true;
}
