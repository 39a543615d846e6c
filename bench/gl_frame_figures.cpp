/*
 * Measures frames of an OpenGL scene and prints their medians. Start snapshots the renderer
 * counters, so Print can report uploads and mip-map builds as differences from that snapshot;
 * Start belongs just before the first timed Frame. Each Frame call runs one frame, waits for the
 * drawing and appends one sample to each vector. Print then prints medians of those samples
 * against the current counters.
 */
#include "bench/bench_clock.h"
#include "bench/gl_frame_figures.h"
#include <GL/gl.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include "engine/gfx.h"

namespace {
double Cpu_Ms(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

void Gl_Frame_Figures::Start() {
    at_start = Gl_GetStats();
}

void Gl_Frame_Figures::Frame(void (*frame)(void*), void* arg) {
    auto t0 = std::chrono::steady_clock::now();
    double c0 = Cpu_Ms(CLOCK_THREAD_CPUTIME_ID), p0 = Cpu_Ms(CLOCK_PROCESS_CPUTIME_ID);
    frame(arg);
    // Main-thread CPU time is read before glFinish, so it covers only the frame's own work; wall
    // and all-thread times include the wait for drawing.
    double c1 = Cpu_Ms(CLOCK_THREAD_CPUTIME_ID);
    glFinish();
    double p1 = Cpu_Ms(CLOCK_PROCESS_CPUTIME_ID);
    auto t1 = std::chrono::steady_clock::now();
    const Gl_Stats& st = Gl_GetStats();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    cpu.push_back(c1 - c0);
    all_cpu.push_back(p1 - p0);
    calls.push_back(Gfx_DrawCalls());
    quads.push_back(st.frame_quads);
    area.push_back(st.frame_area);
}

void Gl_Frame_Figures::Print(const char* scene, int n) const {
    const Gl_Stats& now = Gl_GetStats();
    double q = Bench_Median(quads), a = Bench_Median(area);
    // Average side of a floor quad, e.g. 1000 quads over 4 Mpx gives sqrt(4000), printed as 63; 0
    // when no quads were drawn.
    int size = q > 0 ? int(std::lround(std::sqrt(a / q))) : 0;
    std::printf("%s %d: %zu frames, median %.3f ms, worst %.3f ms, main thread CPU %.3f ms, %.0f draw "
                "calls/frame\n",
                scene, n, ms.size(), Bench_Median(ms),
                ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()), Bench_Median(cpu),
                Bench_Median(calls));
    std::printf("%s %d: processor time of all threads (drawing threads too) %.3f ms per frame\n", scene, n,
                Bench_Median(all_cpu));
    std::printf("%s %d: texture uploads during play %ld (%.1f MB), mip-map builds %ld\n", scene, n,
                now.uploads - at_start.uploads, double(now.upload_bytes - at_start.upload_bytes) / 1e6,
                now.mip_builds - at_start.mip_builds);
    std::printf("%s %d: %.0f quads over %.3f Mpx per frame; floor quads=%.0f size=%d\n", scene, n, q, a / 1e6,
                q, size);
}
