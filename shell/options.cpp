// Command-line parsing.
#include "shell/options.h"
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Accepts only a whole base-10 number inside lo..hi. A null or empty string fails, and so does
// trailing text such as "12x", because end must reach the terminator. On failure out is left
// unchanged.
bool To_Int(const char* s, long lo, long hi, long& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (*end != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Splits "FILE@FRAME" into its parts.
bool Parse_Screenshot(const std::string& arg, App_Options& o) {
    App_Options::Screenshot shot;
    size_t at = arg.rfind('@');
    shot.file = arg.substr(0, at);
    // "@30" has no file name and is rejected.
    if (shot.file.empty()) return false;
    if (at != std::string::npos) {
        long frame;
        // The text after '@' must be digits in 0..2^30, so "shot.png@" with nothing after it
        // fails.
        if (!To_Int(arg.c_str() + at + 1, 0, 1L << 30, frame)) return false;
        shot.frame = static_cast<int>(frame);
    }
    o.screenshots.push_back(shot);
    return true;
}
} // namespace

#ifndef ORBIVALE_VERSION
// Used when the build defines no version.
#define ORBIVALE_VERSION "0.0.0"
#endif

const char* Options_Usage() {
    return "usage: orbivale [--windowed | --fullscreen] [--headless] [--frames N] [--frame-ms MS] "
           "[--seed N] [--script FILE] [--screenshot FILE[@FRAME]] [--level N] [--autoplay] [--profile "
           "expert|casual] "
           "[--autoplay-input keys|pad|touch] [--autoplay-endless] [--check-levels [SEEDS]] "
           "[--levels LIST] [--jobs N] "
           "[--save-dir DIR] [--content-dir DIR] [--bench NAME [N [M]]] [--path-file FILE] [--editor [LEVEL]] [--rate-level DIR] [--title-clock] [--help] "
           "[--version]";
}

const char* Options_Help() {
    return "orbivale                      play (windowed unless the config says full screen)\n"
           "  --windowed | --fullscreen   override WINDOWED_MODE for this run\n"
           "  --headless                  software renderer, silent audio, virtual clock\n"
           "  --frames N                  quit after N frames (exit code 0)\n"
           "  --frame-ms MS               fixed frame time for headless runs (default 16)\n"
           "  --seed N                    seed the random generator\n"
           "  --script FILE               scripted input (text: one event per line, by frame number)\n"
           "  --screenshot FILE[@FRAME]   write the frame as PNG (at FRAME, default the last; may repeat)\n"
           "  --level N                   start a match at level N directly (skips menus)\n"
           "  --autoplay                  the built-in player plays (with --level: that level)\n"
           "  --profile expert|casual     the built-in player's style\n"
           "  --autoplay-input keys|pad|touch\n"
           "                              the built-in player uses the keyboard, the gamepad or taps\n"
           "  --autoplay-endless          after victory or game over the built-in player starts the\n"
           "                              whole game again with the same player's progress cleared\n"
           "  --check-levels [SEEDS]      play every level headless with the built-in player\n"
           "  --levels LIST               only these levels in the check, e.g. 1-10,26,57\n"
           "  --jobs N                    processes the level check runs in\n"
           "  --save-dir DIR | --content-dir DIR\n"
           "  --bench NAME [N [M]]        run a named benchmark and print its figures\n"
           "  --path-file FILE            watch one path file roll (development view)\n"
           "  --editor [LEVEL]            the level editor, on LEVEL: a level folder (level.txt and\n"
           "                              path.txt), a level of your own by name, or a copy of a\n"
           "                              shipped level by number; without it, an empty board\n"
           "  --rate-level DIR            the level checker on the level folder DIR (seeds from\n"
           "                              --check-levels, --profile; --level N: the player's\n"
           "                              seeds of level N): one RATING line\n"
           "  --title-clock               no logos; the window title shows the game's clock in ms\n"
           "                              (a test driving the real window waits for it)\n"
           "  --help                      this list\n"
           "  --version                   the version of the game\n";
}

const char* Options_Version() {
    return ORBIVALE_VERSION;
}

// "1,5,10-20": the levels the check plays; false on anything else.
bool Parse_Level_List(const char* text, std::vector<bool>& only) {
    if (!text || !*text) return false;
    // Indexed by level number itself, so entry 0 stays unused and 149 entries cover levels 1..148.
    // "1-10,26" marks 1 through 10, then 26.
    only.assign(149, false);
    const char* p = text;
    while (*p) {
        char* end = nullptr;
        long a = std::strtol(p, &end, 10), b = a;
        if (end == p) return false;
        // A '-' right after the first number makes it a range; without one, b stays equal to a.
        if (*end == '-') {
            p = end + 1;
            b = std::strtol(p, &end, 10);
            if (end == p) return false;
        }
        // Rejects 0 and negative starts, anything past 148, and reversed ranges such as "10-5".
        // Any of these fails the whole list.
        if (a < 1 || b > 148 || a > b) return false;
        for (long l = a; l <= b; ++l)
            only[static_cast<size_t>(l)] = true;
        // A comma lets the loop continue. A trailing comma ("5,") leaves p at the terminator, so
        // the list is still accepted.
        if (*end == ',')
            ++end;
        else if (*end)
            return false;
        p = end;
    }
    return true;
}

// Walks argv left to right, and each option that takes a value consumes it with ++i. A repeated
// option overwrites the earlier value, except --screenshot, which appends. Parsing stops at the
// first bad argument with error set, and o keeps whatever was parsed before it.
bool Options_Parse(int argc, char** argv, App_Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long v = 0;
        // Sets the message naming the current option when the check fails. It passes ok back so
        // each branch can return false in one line.
        auto need = [&](bool ok) {
            if (!ok) error = "bad or missing value for " + a;
            return ok;
        };
        if (a == "--windowed")
            o.windowed = true, o.fullscreen = false;
        else if (a == "--fullscreen")
            o.fullscreen = true, o.windowed = false;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--editor") {
            o.editor = true;
            // The source is optional and is taken only when the next argument doesn't start with
            // '-'. So "--editor --headless" opens the editor with no source.
            if (next && next[0] != '-') o.editor_source = next, ++i;
        } else if (a == "--rate-level") {
            if (!need(next != nullptr)) return false;
            // Rating a folder runs through the level check, so check_levels is switched on as
            // well.
            o.rate_dir = next, o.check_levels = true, ++i;
        } else if (a == "--title-clock")
            o.title_clock = o.skip_logo = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--autoplay-endless")
            o.autoplay = o.autoplay_endless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--autoplay-input") {
            std::string k = next ? next : "";
            // "pointer" is accepted besides the three kinds in the usage line, and maps to 0.
            if (!need(k == "keys" || k == "pad" || k == "touch" || k == "pointer")) return false;
            // keys 1, pad 2, touch 3, pointer 0; any of them also turns autoplay on.
            o.autoplay_input = k == "keys" ? 1 : k == "pad" ? 2 : k == "touch" ? 3 : 0;
            o.autoplay = true;
            ++i;
        } else if (a == "--profile") {
            std::string name = next ? next : "";
            if (!need(name == "expert" || name == "casual")) return false;
            o.profile = name == "casual" ? 1 : 0, ++i;
        } else if (a == "--check-levels") {
            o.check_levels = true;
            // The seed count is optional: the next argument is consumed only when it is a whole
            // number in 1..1000. In "--check-levels --levels 1-3" the seeds stay at their default.
            if (To_Int(next, 1, 1000, v)) o.check_seeds = static_cast<int>(v), ++i;
        } else if (a == "--levels") {
            // A missing value reaches Parse_Level_List as null and fails there.
            if (!need(Parse_Level_List(next, o.check_only))) return false;
            ++i;
        } else if (a == "--jobs") {
            if (!need(To_Int(next, 1, 64, v))) return false;
            o.check_jobs = static_cast<int>(v), ++i;
        } else if (a == "--frames") {
            if (!need(To_Int(next, 0, 1L << 30, v))) return false;
            o.frames = static_cast<int>(v), ++i;
        } else if (a == "--frame-ms") {
            if (!need(To_Int(next, 1, 1000, v))) return false;
            o.frame_ms = static_cast<int>(v), ++i;
        } else if (a == "--seed") {
            // The whole 32-bit range is allowed, so the cast to uint32_t keeps the value.
            if (!need(To_Int(next, 0, 0xFFFFFFFFL, v))) return false;
            o.seed = static_cast<uint32_t>(v), o.seed_given = true, ++i;
        } else if (a == "--level") {
            if (!need(To_Int(next, 1, 148, v))) return false;
            o.level = static_cast<int>(v), ++i;
        } else if (a == "--screenshot") {
            if (!need(next && Parse_Screenshot(next, o))) return false;
            ++i;
        } else if (a == "--script" || a == "--save-dir" || a == "--content-dir" || a == "--bench" ||
                   a == "--path-file") {
            // These options all need a non-empty value; the chain below picks which string field
            // receives it.
            if (!need(next && *next)) return false;
            std::string* dest = a == "--script"        ? &o.script
                                : a == "--save-dir"    ? &o.save_dir
                                : a == "--content-dir" ? &o.content_dir
                                : a == "--bench"       ? &o.bench
                                                       : &o.path_file;
            *dest = next;
            ++i;
            // A benchmark may take numbers (`--bench gl-level 60 600`): they follow its name.
            for (int k = 0;
                 k < 2 && dest == &o.bench && To_Int(i + 1 < argc ? argv[i + 1] : nullptr, 0, 1L << 30, v);
                 ++k)
                o.bench += " " + std::to_string(v), ++i;
        } else {
            // Anything not matched above, including a bare word without dashes, ends parsing.
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}
