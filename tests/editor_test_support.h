// Shared pieces of the editor tests: a session on the heap, a small fixture track, a
// playable two-track level built only through the editing operations, and a compact text of
// a track's points to compare against.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "chain/level_state.h"
#include "editor/editor_history.h"
#include "editor/editor_settings.h"
#include "editor/editor_tracks.h"
#include "editor/editor_waves.h"
#include "editor/editor_screen.h"
#include "engine/screen.h"
#include "gui/modal.h"
#include "tests/harness.h"

inline std::unique_ptr<Editor_Session> Editor_Test_Session(const Editor_Level& level) {
    auto s = std::make_unique<Editor_Session>();
    Editor_Start(*s, level);
    return s;
}

// One straight track of three points along y = 100 with handles 50 units out, speed 40,
// layer 8, no marks.
inline std::unique_ptr<Editor_Session> Editor_Test_Fixture() {
    auto level = std::make_unique<Editor_Level>();
    Editor_New_Level(*level, 0, 1);
    PathFile_Track& t = level->paths.tracks[level->paths.count++];
    t.pts[0] = {100, 100, 8, 100, 100, 150, 100, 40};
    t.pts[1] = {300, 100, 8, 250, 100, 350, 100, 40};
    t.pts[2] = {500, 100, 8, 450, 100, 500, 100, 40};
    t.pts_count = 3;
    t.bursts[t.bursts_count++] = EDITOR_WAVE;
    return Editor_Test_Session(*level);
}

// The points of a track as "x,y,z bz1 bz2 speed" with " E" / " A" on the marked points.
inline std::vector<std::string> Editor_Test_Points(const PathFile_Track& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.pts_count; ++i) {
        const PathFile_Point& p = t.pts[i];
        auto pair = [](int a, int b) { return std::to_string(a) + "," + std::to_string(b); };
        out.push_back(pair(p.x, p.y) + "," + std::to_string(p.z) + " " + pair(p.bz1_x, p.bz1_y) + " " +
                      pair(p.bz2_x, p.bz2_y) + " " + std::to_string(p.speed) + (t.end_zone == i ? " E" : "") +
                      (t.alarm == i ? " A" : ""));
    }
    return out;
}

// A playable level made the way an author makes one: a new board, two tracks drawn point by
// point (one passing under a bridge), waves, marks, a broken handle and every setting changed.
inline std::unique_ptr<Editor_Session> Editor_Test_TwoTracks() {
    auto level = std::make_unique<Editor_Level>();
    Editor_New_Level(*level, 1, 3);
    auto s = Editor_Test_Session(*level);
    Editor_Session& e = *s;
    const int a[][2] = {{-30, 100}, {200, 100}, {400, 150}, {600, 100},
                        {700, 250}, {600, 400}, {400, 450}, {250, 400}};
    const int b[][2] = {{830, 520}, {700, 550}, {500, 560}, {300, 560}, {150, 520}, {100, 450}};
    int t0 = Editor_Add_Track(e), t1 = Editor_Add_Track(e);
    for (const auto& p : a)
        Editor_Add_Point(e, t0, EDITOR_AT_END, p[0], p[1]);
    for (const auto& p : b)
        Editor_Add_Point(e, t1, EDITOR_AT_END, p[0], p[1]);
    Editor_Set_Speed(e, t0, 0, 300);
    Editor_Set_Speed(e, t0, 1, 45);
    Editor_Set_Layer(e, t0, 2, 18);
    Editor_Set_Layer(e, t0, 3, 8);
    Editor_Move_Handle(e, t0, 4, EDITOR_HANDLE_OUT, 690, 300, true);
    Editor_Set_End_Zone(e, t0, 4);
    Editor_Set_Alarm(e, t0, 6);
    Editor_Add_Elem(e, t0, {330, 90, 16, 1});
    Editor_Set_Wave(e, t0, 0, {24, 4000, 6});
    Editor_Add_Wave(e, t0, 0, {30, 9000, 0});
    Editor_Add_Wave(e, t1, EDITOR_AT_END, {12, 2000, 3});
    Editor_Set_Board(e, 1, 3, MIRROR_X);
    Editor_Set_Gun(e, 400, 300);
    const int colors[] = {0, 2, 4, 5};
    Editor_Set_Colors(e, colors, 4);
    Editor_Set_Win_Points(e, 2500);
    Editor_Set_Mod_Chance(e, 0, 40);
    Editor_Set_Mod_Chance(e, 9, 25);
    Editor_Set_Jokers(e, 5, 3);
    Editor_Set_Coins_Hammer(e, false, true);
    Editor_Add_Artefact(e, 88, 527);
    Editor_Add_Artefact(e, 708, 527);
    return s;
}

// The level on the editor screen (a first run's welcome box gone), then `frames` frames.
inline void Editor_Test_OnScreen(Harness& h, const Editor_Level& level, int frames = 2) {
    Editor_Start(Editor_Screen_Session(), level);
    Modal_Reset();
    Screen_Set(SCREEN_EDITOR);
    h.Run(frames);
}
