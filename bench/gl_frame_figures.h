// Per-frame figures of the OpenGL benchmarks (level and effects scenes), measured the same way
// and printed in the form scripts/bench-gl.sh reads: wall time to the end of drawing
// (glFinish), processor time of the main thread and of all threads, draw calls, the quads and
// area the floor renderer is given, and texture uploads during play.
#pragma once
#include <vector>
#include "engine/sdl/gl_renderer.h"

struct Gl_Frame_Figures {
    std::vector<double> ms, cpu, all_cpu, calls, quads, area;
    Gl_Stats at_start; // counters when the timed frames began

    // Starts the timed frames (uploads and mip-map builds count from here).
    void Start();
    // Times one frame: `frame` runs it (update, drawing, present); the drawing is waited for.
    void Frame(void (*frame)(void*), void* arg);
    // Prints the figures as "<scene> <n>: ..." lines.
    void Print(const char* scene, int n) const;
};
