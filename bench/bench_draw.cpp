// The draw benchmark: a full-screen background, 300 pearl-sized sprites (35 px, rotated) and
// 10 000 particle-sized sprites (8 px) in four blend-mode groups, drawn through the drawing
// service on the software renderer and, when a display with OpenGL is there, the OpenGL one.
// Prints the median milliseconds per frame over 200 frames and the draw calls per frame.
#include <SDL.h>
#include <GL/gl.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>
#include "bench/bench_clock.h"
#include "bench/bench_list.h"
#include "engine/gfx.h"
#include "engine/stub_platform.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/soft_renderer.h"

namespace {
constexpr int kFrames = 200, kWarmUp = 10, kPearls = 300, kParticles = 10000;

// Hosts one renderer for the drawing service on the real clock; Present calls the hook.
struct Bench_Platform final : Stub_Platform {
    std::function<void()> present;
    Bench_Platform(Renderer* r, std::function<void()> p) : present(std::move(p)) { renderer = r; }
    void Present(bool) override {
        if (present) present();
    }
    uint32_t Millisecs() override { return SDL_GetTicks(); }
};

struct Sprite {
    float x, y, vx, vy, angle;
    int blend;
};

// A round sprite: a soft-edged disc with a highlight, like a pearl or a spark.
TImage* Make_Disc(int size, uint32_t rgb) {
    TImage* img = Gfx_CreateImage(size, size);
    Pixmap pm = Gfx_LockImage(img, 0, false, true);
    float c = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
            float hi =
                std::clamp(1.0f - std::hypot(x + 0.5f - c * 0.7f, y + 0.5f - c * 0.7f) / c, 0.0f, 1.0f);
            auto ch = [&](int sh) { return uint32_t(std::min(255.0f, ((rgb >> sh) & 255) + hi * 120.0f)); };
            pm.Pixmap_WritePixel(x, y, uint32_t(a * 255) << 24 | ch(16) << 16 | ch(8) << 8 | ch(0));
        }
    Gfx_UnlockImage(img);
    Gfx_MidHandle(img);
    return img;
}

TImage* Make_Background() {
    TImage* img = Gfx_CreateImage(800, 600);
    Pixmap pm = Gfx_LockImage(img, 0, false, true);
    // Red rises with x and green with y, each from 0 to 254, while blue stays at 96 and alpha is
    // full; for example, x = 400 gives red 400 * 255 / 800 = 127.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            pm.Pixmap_WritePixel(
                x, y, 0xFF000000 | uint32_t(x * 255 / 800) << 16 | uint32_t(y * 255 / 600) << 8 | 96);
    Gfx_UnlockImage(img);
    return img;
}

struct Scene {
    // These images are built along with the Scene, which Measure creates only after Gfx_OpenScreen
    // has succeeded.
    TImage* background = Make_Background();
    TImage* pearl = Make_Disc(35, 0x3060D0);
    TImage* spark = Make_Disc(8, 0xF0C040);
    std::vector<Sprite> pearls, particles;

    Scene() {
        // The fixed seed gives every Scene the same sprites on either renderer, which is what lets
        // Mismatch compare the two last frames.
        uint32_t seed = 12345;
        auto rnd = [&](float lo, float hi) {
            // This is a linear congruential step; its top 24 bits become a fraction in [0, 1),
            // which is then scaled to [lo, hi).
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * float(seed >> 8) / float(1 << 24);
        };
        for (int i = 0; i < kPearls; ++i)
            pearls.push_back(
                {rnd(20, 780), rnd(20, 580), rnd(-60, 60), rnd(-60, 60), rnd(0, 360), BLEND_ALPHA});
        // Four groups, as an effect pool draws them: light, alpha, shade and mask.
        const int modes[4] = {BLEND_LIGHT, BLEND_ALPHA, BLEND_SHADE, BLEND_MASK};
        // i * 4 / kParticles splits the particles into four runs of 2 500 each, so the blend mode
        // changes only three times while they are drawn.
        for (int i = 0; i < kParticles; ++i)
            particles.push_back(
                {rnd(0, 800), rnd(0, 600), rnd(-30, 30), rnd(20, 90), 0, modes[i * 4 / kParticles]});
    }
    ~Scene() {
        Gfx_FreeImage(background);
        Gfx_FreeImage(pearl);
        Gfx_FreeImage(spark);
    }

    void Draw(int frame) const {
        // Time runs in seconds at 60 frames per second, so motion depends on the frame index and
        // not on how fast frames are drawn; frame 120 gives t = 2.
        float t = frame / 60.0f;
        // Drawing state carries over between calls, so each frame starts from a known rotation,
        // scale, colour, alpha and blend.
        Gfx_SetRotation(0);
        Gfx_SetScale(1, 1);
        Gfx_SetColor(255, 255, 255);
        Gfx_SetAlpha(1);
        Gfx_SetBlend(BLEND_SOLID);
        Gfx_DrawImage(background, 0, 0, 0);
        Gfx_SetBlend(BLEND_ALPHA);
        for (const Sprite& p : pearls) {
            // Each pearl turns by 90 per second from its own start angle.
            Gfx_SetRotation(p.angle + t * 90);
            // Adding 800 before fmod keeps the argument positive over this run, so positions wrap
            // into [0, 800); for example, x = 100 and vx = -60 at t = 2 give 780.
            Gfx_DrawImage(pearl, std::fmod(p.x + p.vx * t + 800, 800), std::fmod(p.y + p.vy * t + 600, 600),
                          0);
        }
        // Particles are drawn unrotated at 80 percent alpha.
        Gfx_SetRotation(0);
        Gfx_SetAlpha(0.8f);
        for (const Sprite& p : particles) {
            Gfx_SetBlend(p.blend);
            Gfx_DrawImage(spark, std::fmod(p.x + p.vx * t + 800, 800), std::fmod(p.y + p.vy * t + 600, 600),
                          0);
        }
        // Alpha is put back to 1 for whatever draws next.
        Gfx_SetAlpha(1);
    }
};

double Thread_Cpu_Ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // The thread's processor time is converted to milliseconds.
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Figures {
    double median_ms = 0;
    double median_cpu_ms = 0; // this thread's processor time: steadier on a busy machine
    // This is overwritten every frame, so it holds the last frame's count.
    int draw_calls = 0;
    // This is the screen read of the final frame, kept for Mismatch.
    std::vector<uint32_t> last_frame;
};

Figures Measure(Renderer* r, std::function<void()> present) {
    // Each run gets a fresh platform that hosts r, so the drawing service uses the renderer under
    // test.
    Platform_Set(std::make_unique<Bench_Platform>(r, std::move(present)));
    Figures f;
    if (!Gfx_OpenScreen(800, 600, 0, 0)) return f;
    {
        // The Scene sits in its own block so its images are freed before the platform is cleared
        // below.
        Scene scene;
        std::vector<double> ms, cpu;
        for (int i = 0; i < kWarmUp + kFrames; ++i) {
            // Wall time spans both drawing and present, so for OpenGL it includes the hook's swap
            // and wait.
            auto t0 = std::chrono::steady_clock::now();
            double c0 = Thread_Cpu_Ms();
            scene.Draw(i);
            // The screen is read before Gfx_Present, so the captured picture is this frame's
            // drawing.
            if (i == kWarmUp + kFrames - 1) Gfx_ReadScreen(f.last_frame);
            Gfx_Present(0);
            auto t1 = std::chrono::steady_clock::now();
            // Warm-up frames run but are not recorded.
            if (i >= kWarmUp) {
                ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                cpu.push_back(Thread_Cpu_Ms() - c0);
            }
            f.draw_calls = Gfx_DrawCalls();
        }
        f.median_ms = Bench_Median(ms);
        f.median_cpu_ms = Bench_Median(cpu);
    }
    Platform_Set(nullptr);
    return f;
}

void Print(const char* name, const Figures& f) {
    std::printf("draw %-9s %8.2f ms/frame (median of %d; main thread CPU %.2f ms)  %6d draw calls/frame\n",
                name, f.median_ms, kFrames, f.median_cpu_ms, f.draw_calls);
}

// Share of pixels whose channels differ by more than 8 between the two renderers' last frames.
double Mismatch(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // The result is 1, meaning every pixel differs, when either frame is missing or their sizes
    // differ.
    if (a.size() != b.size() || a.empty()) return 1;
    size_t bad = 0;
    // Only red, green and blue are compared, and the top byte is ignored; the break counts a pixel
    // once, however many channels differ.
    for (size_t i = 0; i < a.size(); ++i)
        for (int sh = 0; sh < 24; sh += 8)
            if (std::abs(int((a[i] >> sh) & 255) - int((b[i] >> sh) & 255)) > 8) {
                ++bad;
                break;
            }
    return double(bad) / double(a.size());
}

bool Run_Gl(const Figures& soft) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("draw opengl   skipped: no display (%s)\n", SDL_GetError());
        return false;
    }
    // These attributes ask for a double-buffered OpenGL 2.1 context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* win = SDL_CreateWindow("orbivale bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       800, 600, SDL_WINDOW_OPENGL);
    SDL_GLContext ctx = win ? SDL_GL_CreateContext(win) : nullptr;
    if (!ctx) {
        std::printf("draw opengl   skipped: no OpenGL window (%s)\n", SDL_GetError());
        if (win) SDL_DestroyWindow(win);
        SDL_Quit();
        return false;
    }
    // A swap interval of 0 turns vsync off, so frame times are not held to the display's refresh.
    SDL_GL_SetSwapInterval(0);
    std::printf("draw opengl   %s, %s (SDL video driver %s)\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), SDL_GetCurrentVideoDriver());
    {
        // The renderer is scoped so it is destroyed before its context is deleted below.
        std::unique_ptr<Renderer> gl = Gl_CreateRenderer();
        if (gl) {
            int dw = 800, dh = 600, ox, oy, ow, oh;
            // The drawable can differ from the 800 by 600 window, so the output is fitted to the
            // drawable's real size.
            SDL_GL_GetDrawableSize(win, &dw, &dh);
            Gl_FitOutput(dw, dh, ox, oy, ow, oh);
            Gl_SetOutput(gl.get(), ox, oy, ow, oh, dw, dh);
            Figures f = Measure(gl.get(), [win] {
                SDL_GL_SwapWindow(win);
                // glFinish waits until the frame's drawing is done, so Measure's wall time covers
                // the drawing and not just its submission.
                glFinish();
            });
            Print("opengl", f);
            std::printf("draw opengl   %.2f%% of pixels differ from the software frame by more than 8\n",
                        100.0 * Mismatch(soft.last_frame, f.last_frame));
        } else {
            std::printf("draw opengl   skipped: renderer could not start\n");
        }
    }
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(win);
    SDL_Quit();
    // True means an OpenGL context was made, even when the renderer itself did not start.
    return true;
}
} // namespace

int Bench_Draw() {
    std::printf("draw: background + %d pearls (35 px, alpha, rotated) + %d particles (8 px; light, alpha, "
                "shade, mask)\n",
                kPearls, kParticles);
    std::unique_ptr<Renderer> soft = Soft_CreateRenderer();
    // The software run goes first, because its last frame is the reference the OpenGL frame is
    // compared with.
    Figures s = Measure(soft.get(), nullptr);
    Print("software", s);
    Run_Gl(s);
    return 0;
}
