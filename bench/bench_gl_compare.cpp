// Software against OpenGL pictures: a pearl drawn shrinking from full size to a tenth over a
// grey ground, and a board drawn unscaled, each drawn by both renderers; prints the largest
// per-channel difference and the share of pixels differing by more than 8, and writes both
// pictures side by side as gl-compare-pearl.png and gl-compare-board.png.
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "bench/bench_list.h"
#include "bench/picture_compare.h"
#include "content/embedded.h"
#include "engine/gfx.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/soft_renderer.h"
#include "engine/stub_platform.h"
#include "play/level_run.h"
#include "shell/resource.h"

namespace {
// This platform hosts one renderer and keeps the stub's other behaviour, for a single screen open
// and read.
struct Compare_Platform final : Stub_Platform {
    explicit Compare_Platform(Renderer* r) { renderer = r; }
};

struct Pictures {
    TImage* pearl = nullptr;
    TImage* board = nullptr;
};

void Draw_Pearl(const Pictures& p) {
    // A solid grey ground over the whole 800 by 600 screen gives the pearl's soft edges a known
    // colour to blend onto.
    Gfx_SetBlend(BLEND_SOLID);
    Gfx_SetColor(96, 96, 104);
    Gfx_DrawRect(0, 0, 800, 600);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetBlend(BLEND_ALPHA);
    // Seven sizes, from full size down to a tenth, show how the two renderers shrink the image.
    const float scales[] = {1.0f, 0.8f, 0.55f, 0.4f, 0.3f, 0.2f, 0.1f};
    float x = 50;
    for (float s : scales) {
        Gfx_SetScale(s, s);
        Gfx_DrawImage(p.pearl, x, 300, 0);
        // x steps right by the scaled 64 px pearl width plus a 40 px gap; starting at x = 50 with
        // scale 1, the next pearl lands at 154, then 245.2.
        x += 64 * s + 40;
    }
    // Scale persists in the drawing state, so it is restored for the next scene.
    Gfx_SetScale(1, 1);
}

void Draw_Board(const Pictures& p) {
    // Blend and colour are set explicitly, since drawing state can carry over from the previous
    // scene.
    Gfx_SetBlend(BLEND_SOLID);
    Gfx_SetColor(255, 255, 255);
    Gfx_DrawImage(p.board, 0, 0, 0);
}

// Draws one scene on a renderer through the drawing service and reads the picture back.
std::vector<uint32_t> Render(Renderer* r, const Pictures& p, void (*scene)(const Pictures&),
                             const std::function<void()>& present) {
    std::vector<uint32_t> px;
    // Each picture gets a fresh platform, so the same Pictures can be drawn on either renderer.
    Platform_Set(std::make_unique<Compare_Platform>(r));
    if (Gfx_OpenScreen(800, 600, 0, 0)) {
        Gfx_PrepareTextures();
        scene(p);
        // The screen is read before Gfx_Present, so the picture is this scene's drawing; the
        // present hook then lets the OpenGL window swap.
        Gfx_ReadScreen(px);
        Gfx_Present(0);
        if (present) present();
    }
    // An empty vector comes back when the screen did not open, and Picture_CompareReport reports
    // that as no picture.
    Platform_Set(nullptr);
    return px;
}

} // namespace

void Picture_CompareReport(const char* name, const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size() || a.empty()) {
        std::printf("gl-compare %s: no picture\n", name);
        return;
    }
    int worst = 0;
    size_t over = 0;
    // The combined picture is twice as wide, with software on the left half of each 1600 px row
    // and OpenGL on the right.
    std::vector<uint32_t> both(a.size() * 2);
    for (size_t i = 0; i < a.size(); ++i) {
        int d = 0;
        // d becomes this pixel's largest red, green or blue difference; alpha is not compared.
        for (int sh = 0; sh < 24; sh += 8)
            d = std::max(d, std::abs(int((a[i] >> sh) & 255) - int((b[i] >> sh) & 255)));
        worst = std::max(worst, d);
        over += d > 8;
        // Rows are taken as 800 px wide, so pixel 801 is row 1, column 1, and is written at 1601
        // and 2401.
        size_t y = i / 800, x = i % 800;
        // Alpha is forced to full so the PNG shows both pictures opaque.
        both[y * 1600 + x] = a[i] | 0xFF000000;
        both[y * 1600 + 800 + x] = b[i] | 0xFF000000;
    }
    std::string file = std::string("gl-compare-") + name + ".png";
    Gfx_WritePng(file, both.data(), 1600, 600);
    std::printf("gl-compare %-5s: largest per-channel difference %d, %.3f%% of pixels differ by more than 8 "
                "(software | OpenGL in %s)\n",
                name, worst, 100.0 * double(over) / double(a.size()), file.c_str());
}
int Bench_GlCompare() {
    // Embedded content is registered before any asset is loaded.
    Content_RegisterEmbedded();
    Pictures p;
    p.pearl = Gfx_LoadAnimImage(Asset_Path("./images/pieces/00_blue.png"), 64, 64, 0, 64,
                                GFX_DEFAULT_FLAGS | GFX_SHRINKS);
    Gfx_MidHandle(p.pearl);
    p.board = Gfx_LoadImage(Asset_Path(Board_ImageName(0, 1)));
    if (!p.pearl || !p.board) {
        std::printf("gl-compare: pictures missing\n");
        return 1;
    }
    std::unique_ptr<Renderer> soft = Soft_CreateRenderer();
    // The software pictures are made before SDL starts, so they exist even when there is no
    // display.
    std::vector<uint32_t> soft_pearl = Render(soft.get(), p, Draw_Pearl, nullptr);
    std::vector<uint32_t> soft_board = Render(soft.get(), p, Draw_Board, nullptr);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("gl-compare skipped: no display\n");
        // Having no display is not treated as a failure, so the function returns 0 here.
        return 0;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* win = SDL_CreateWindow("orbivale compare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       800, 600, SDL_WINDOW_OPENGL);
    SDL_GLContext ctx = win ? SDL_GL_CreateContext(win) : nullptr;
    if (ctx) {
        std::unique_ptr<Renderer> gl = Gl_CreateRenderer();
        if (gl) {
            int dw = 800, dh = 600, ox, oy, ow, oh;
            SDL_GL_GetDrawableSize(win, &dw, &dh);
            Gl_FitOutput(dw, dh, ox, oy, ow, oh);
            Gl_SetOutput(gl.get(), ox, oy, ow, oh, dw, dh);
            // The hook only swaps and does not wait, because the pictures are read before present.
            auto swap = [win] { SDL_GL_SwapWindow(win); };
            Picture_CompareReport("pearl", soft_pearl, Render(gl.get(), p, Draw_Pearl, swap));
            Picture_CompareReport("board", soft_board, Render(gl.get(), p, Draw_Board, swap));
            // The images are freed through a platform hosting the OpenGL renderer while its
            // context still lives; p is then cleared so the frees at the end do not receive these
            // pointers.
            Platform_Set(std::make_unique<Compare_Platform>(gl.get()));
            Gfx_OpenScreen(800, 600, 0, 0);
            Gfx_FreeImage(p.pearl);
            Gfx_FreeImage(p.board);
            Platform_Set(nullptr);
            p = Pictures();
        }
        SDL_GL_DeleteContext(ctx);
    } else {
        std::printf("gl-compare skipped: no OpenGL window (%s)\n", SDL_GetError());
    }
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    // These frees handle the images when the OpenGL comparison did not run.
    Gfx_FreeImage(p.pearl);
    Gfx_FreeImage(p.board);
    return 0;
}
