// The carve benchmark: one board carved from the four tracks of two shipped two-track boards,
// with the ground painted (a board seen for the first time) and with the ground kept (the
// tracks edited on a board already carved, as the editor re-carves), one element image, and
// the PNG a saved level writes. Prints medians in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "bench/bench_clock.h"
#include "bench/bench_list.h"
#include "carve/carve_board.h"
#include "content/embedded.h"
#include "content/level_file.h"
#include "content/manifest.h"
#include "content/path_file.h"
#include "engine/gfx.h"
#include "shell/log.h"
#include "shell/resource.h"

namespace {
constexpr int kRuns = 9;

std::string Text_Of(const std::string& name) {
    const Resource_Entry* e = Resource_Find(name);
    return e ? std::string(reinterpret_cast<const char*>(e->bytes), e->size) : "";
}

// The tracks of the first pack's two-track levels, one level per board, until four are in.
int Four_Tracks(PathFile_Data& out) {
    auto one = std::make_unique<PathFile_Data>();
    std::vector<int> boards;
    for (int n = 1; n <= kManifestPacks[0].levels && out.count < 4; ++n) {
        std::string level = Text_Of(Manifest_LevelName(0, n)), path = Text_Of(Manifest_PathName(0, n));
        LevelFile_Data d;
        Level_File_Parse(level.data(), level.size(), "level", d);
        Path_File_Read(reinterpret_cast<const uint8_t*>(path.data()), path.size(), "path", *one);
        if (one->count != 2 || std::find(boards.begin(), boards.end(), d.board) != boards.end()) continue;
        boards.push_back(d.board);
        for (int t = 0; t < one->count; ++t)
            out.tracks[out.count++] = one->tracks[t];
    }
    return boards.empty() ? 1 : boards[0];
}
} // namespace

int Bench_Carve() {
    Log_SetQuiet(true);
    Content_RegisterEmbedded();
    auto paths = std::make_unique<PathFile_Data>();
    Carve_Input in;
    in.board = Four_Tracks(*paths);
    in.paths = paths.get();
    if (paths->count < 4) {
        std::fprintf(stderr, "carve: fewer than four tracks found in the shipped levels\n");
        return 1;
    }
    Carve_Picture picture;
    std::vector<double> painted, kept, elem, png;
    for (int i = 0; i < kRuns; ++i) {
        in.board = 1 + i % 12; // a new board each time: the ground is painted
        auto t0 = Bench_Clock::now();
        Carve_Board(in, picture);
        painted.push_back(Bench_MsSince(t0));
    }
    for (int i = 0; i < kRuns; ++i) {
        paths->tracks[0].pts[1].x += 1; // an edit of a track on the same board
        auto t0 = Bench_Clock::now();
        Carve_Board(in, picture);
        kept.push_back(Bench_MsSince(t0));
        t0 = Bench_Clock::now();
        Carve_Picture e;
        Carve_Elem(in, 1, e);
        elem.push_back(Bench_MsSince(t0));
        t0 = Bench_Clock::now();
        std::vector<uint8_t> bytes;
        Gfx_EncodePng(picture.argb.data(), picture.w, picture.h, bytes);
        png.push_back(Bench_MsSince(t0));
    }
    std::printf("carve: a board of %d tracks, %d x %d pixels (medians of %d runs)\n", paths->count, picture.w,
                picture.h, kRuns);
    std::printf("  ground painted (a board seen first)  %8.1f ms\n", Bench_Median(painted));
    std::printf("  ground kept (tracks edited)          %8.1f ms\n", Bench_Median(kept));
    std::printf("  one element image                   %8.1f ms\n", Bench_Median(elem));
    std::printf("  board PNG encoding (a saved level)   %8.1f ms\n", Bench_Median(png));
    return 0;
}
