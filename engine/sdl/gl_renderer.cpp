// OpenGL 2.1 renderer. Triangles are appended to one vertex array per frame with their
// texture coordinates moved onto their frame's page; a run grows while page, filter and clip
// rectangle stay the same. Blend modes 1 to 4 share a run: a run of one mode is drawn with that
// mode's own blend function, a run that mixes them with the mixed program, which turns every
// mode into premultiplied output for one blend function (the mode's factors ride on each
// vertex). Shade (5) multiplies the destination and always has runs of its own. At the end of
// the frame the array goes to the streaming buffer in one upload (orphaning the last frame's),
// the state is set once, and each run costs only what changes from the previous one. Flat
// colour samples the white corner of the page being drawn, so rectangles between images don't
// break a run; axis-aligned quads are cut to the clip rectangle here rather than by a scissor. Draws shrunk
// below 0.9 sample the page's mip-maps; the rest sample it linearly.
#define GL_GLEXT_PROTOTYPES 1
#include "engine/sdl/gl_renderer.h"
#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include "engine/gfx_page.h"
#include "engine/sdl/gl_parts.h"
#include "shell/log.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "vertex colours are read as B, G, R, A bytes");

namespace {
constexpr int kW = 800, kH = 600;
constexpr char kGlFailed[] = "OpenGL renderer: ";
constexpr int kWholeScreen[4] = {0, 0, kW, kH};
// Drawn minified: more than this many texels per output pixel (linear scale below 0.9).
constexpr double kMinifiedArea = 1.0 / (0.9 * 0.9);
// Frames this small (both sides) sample level 0 even shrunk: weather and spark particles,
// whose mip-maps would change nothing visible but cost their run the slower filter.
constexpr int kMipMinSide = 16;
// Output pixels a run may send through the mip filter for the sake of one run more or less:
// a small shrunk draw joins a linear run (and a small unshrunk one a mip run) up to this.
constexpr double kMipMergeArea = 16384;

// Per-mode factors of the mixed program, one byte each (x: colour times alpha, y: alpha kept,
// z: alpha added, w: alpha test at 0.5), indexed by blend mode.
constexpr uint32_t Factors(uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
    return x | y << 8 | z << 16 | w << 24;
}
constexpr uint32_t kModeFactors[6] = {0,
                                      Factors(0, 0, 255, 255), // mask: opaque where alpha >= 0.5
                                      Factors(0, 0, 255, 0),   // solid: opaque
                                      Factors(255, 255, 0, 0), // alpha: premultiplied
                                      Factors(255, 0, 0, 0),   // light: premultiplied, adds
                                      Factors(0, 255, 0, 0)};  // shade: as drawn (own runs)

// The blend function a run is drawn with.
enum Blend_Func { kBlendOff, kBlendAlpha, kBlendAdd, kBlendPremultiplied, kBlendMultiply };

// How a draw wants its page sampled: either way (not shrunk), through the mip-maps (a shrunk
// frame that has them), or from level 0 only (a shrunk frame without them, such as glyphs).
enum Filter_Need { kFilterAny, kFilterMips, kFilterLinear };

struct Run {
    GLuint tex;
    Gfx_Page* page; // null: the white texture
    bool shade;     // blend mode 5: multiplies the destination
    bool mips;      // samples the page's mip-maps
    bool shrunk;    // holds a shrunk draw that must not sample them
    bool starts_solid;
    unsigned modes; // bit per blend mode drawn
    double area;    // output pixels
    GLint first;
    GLsizei count;
    int clip[4];
};

struct Gl_Renderer final : Renderer {
    Gl_Programs programs;
    GLuint vbo = 0, white = 0;
    std::vector<Gl_Vertex> verts;
    std::vector<Run> runs;
    std::vector<uint32_t> readback, scratch;
    int clip[4] = {0, 0, kW, kH};
    int out_x = 0, out_y = 0, out_w = kW, out_h = kH, drawable_w = kW, drawable_h = kH;
    int calls = 0;
    int generation = Renderer_NextGeneration();
    int warmed_generation = -1; // the pipelines of every run state were prepared for it
    bool frame_started = false; // the first flush of the frame clears (unless covered) and sets state
    Gfx_Page* last_page = nullptr;

    ~Gl_Renderer() override { Release(); }
    bool Init();
    void Release();
    void Begin_Frame() override;
    void End_Frame() override {
        if (!frame_started) Start_Output(); // a frame without draws still shows black
        Flush();
    }
    void Draw_Triangles(Gfx_Frame* tex, int blend, const Gfx_Vertex* v, int count) override;
    void Set_Viewport(int x, int y, int w, int h) override {
        clip[0] = std::clamp(x, 0, kW);
        clip[1] = std::clamp(y, 0, kH);
        clip[2] = std::clamp(x + std::max(w, 0), clip[0], kW) - clip[0];
        clip[3] = std::clamp(y + std::max(h, 0), clip[1], kH) - clip[1];
    }
    int Draw_Calls() const override { return calls; }
    bool Read_Pixels(std::vector<uint32_t>& out) override;
    int Generation() const override { return generation; }
    void Prepare_Textures() override;
    bool Makes_Textures() const override { return true; }
    void Free_Page(Gfx_Page& page) override;
    bool Ensure_Page(Gfx_Page& page);
    int Filter_Need(const Gfx_Page& page, const Gfx_Frame& f, const Gfx_Vertex* v) const;
    bool Joins(const Run& last, GLuint tex, bool shade, int filter, double area) const;
    void Append(GLuint tex, Gfx_Page* page, int blend, int filter, double area, int count);
    void Flush();
    void Apply_Run(const Run& r, GLuint& tex, int& func, int& program, int scissor[4]);
    double Count(const Gfx_Vertex* v, int count);
    void Start_Output();
    void Set_Attributes();
    void Warm_Up();
    bool Covers_Screen(const Run& r) const;
};

bool Gl_Renderer::Init() {
    if (!Gl_MakePrograms(programs)) return false;
    glGenBuffers(1, &vbo);
    const uint32_t white_px = 0xFFFFFFFF;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white_px);
    verts.reserve(1 << 16);
    runs.reserve(1 << 10);
    return glGetError() == GL_NO_ERROR;
}

void Gl_Renderer::Release() {
    Gl_FreePrograms(programs);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (white) glDeleteTextures(1, &white);
    vbo = white = 0;
}

void Gl_Renderer::Begin_Frame() {
    calls = 0;
    Gl_GetStats().frame_quads = 0;
    Gl_GetStats().frame_area = 0;
    verts.clear();
    runs.clear();
    frame_started = false;
    last_page = nullptr;
}

bool Gl_Renderer::Ensure_Page(Gfx_Page& page) {
    if (page.w <= 0 || page.h <= 0) return false;
    bool current = page.tex != 0 && page.tex_generation == generation;
    if (current && !page.dirty && page.tex_h >= page.used_h) return true;
    if (current) Flush(); // draws already batched must see the old pixels
    Gl_UploadPage(page, generation, scratch, Gl_GetStats());
    return true;
}

// How the draw of frame f (its first triangle, after the letterbox scale) wants its page
// sampled. Mip-mapped frames shrunk below 0.9 take the mip-maps, unless tiny; frames without
// levels of their own (glyph pages) must stay on level 0 whenever they shrink at all.
int Gl_Renderer::Filter_Need(const Gfx_Page& page, const Gfx_Frame& f, const Gfx_Vertex* v) const {
    bool tiny = f.w <= kMipMinSide && f.h <= kMipMinSide;
    if (!page.mips_built || (f.mipmapped && tiny)) return kFilterAny;
    double px = std::fabs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y)) *
                (double(out_w) / kW) * (double(out_h) / kH);
    double tx = std::fabs((v[1].u - v[0].u) * (v[2].v - v[0].v) - (v[2].u - v[0].u) * (v[1].v - v[0].v)) *
                double(f.w) * double(f.h);
    if (!f.mipmapped) return tx > px * 1.001 ? kFilterLinear : kFilterAny;
    return tx > px * kMinifiedArea ? kFilterMips : kFilterAny;
}

// A draw joins the last run when texture, blend class and clip match and the run's filter
// suits it: a small draw may bring the mip filter to a small run, or take it where it has no
// need of it, rather than cost a run of its own.
bool Gl_Renderer::Joins(const Run& last, GLuint tex, bool shade, int filter, double area) const {
    if (last.tex != tex || last.shade != shade || !std::equal(clip, clip + 4, last.clip)) return false;
    if (filter == kFilterLinear) return !last.mips;
    if (filter == kFilterMips) return last.mips || (!last.shrunk && last.area + area <= kMipMergeArea);
    return !last.mips || area <= kMipMergeArea;
}

void Gl_Renderer::Append(GLuint tex, Gfx_Page* page, int blend, int filter, double area, int count) {
    bool shade = blend == BLEND_SHADE;
    if (!runs.empty() && Joins(runs.back(), tex, shade, filter, area)) {
        Run& last = runs.back();
        last.count += count;
        last.modes |= 1u << blend;
        last.mips = last.mips || filter == kFilterMips;
        last.shrunk = last.shrunk || filter == kFilterLinear;
        last.area += area;
        return;
    }
    runs.push_back({tex,
                    page,
                    shade,
                    filter == kFilterMips,
                    filter == kFilterLinear,
                    blend == BLEND_SOLID,
                    1u << blend,
                    area,
                    GLint(verts.size()) - count,
                    count,
                    {clip[0], clip[1], clip[2], clip[3]}});
}

// An axis-aligned quad as the drawing service makes it (a b c, a c d; a and c opposite
// corners), cut to the clip rectangle here, texture coordinates with it, so it needs no
// scissor of its own and stays in the run. False when it is another shape; `out` empty
// (count 0) when nothing of it is inside.
bool Clip_Quad(const Gfx_Vertex* v, const int clip[4], Gfx_Vertex out[6], int& count) {
    const Gfx_Vertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
    bool quad = v[3].x == a.x && v[3].y == a.y && v[4].x == c.x && v[4].y == c.y && a.y == b.y &&
                b.x == c.x && c.y == d.y && d.x == a.x && a.x != c.x && a.y != c.y;
    if (!quad) return false;
    float x0 = std::max(std::min(a.x, c.x), float(clip[0])),
          x1 = std::min(std::max(a.x, c.x), float(clip[0] + clip[2]));
    float y0 = std::max(std::min(a.y, c.y), float(clip[1])),
          y1 = std::min(std::max(a.y, c.y), float(clip[1] + clip[3]));
    count = 0;
    if (x0 >= x1 || y0 >= y1) return true;
    auto u_at = [&](float x) { return a.u + (x - a.x) * (c.u - a.u) / (c.x - a.x); };
    auto v_at = [&](float y) { return a.v + (y - a.y) * (c.v - a.v) / (c.y - a.y); };
    // The corners keep their places: a's side of the quad stays a's.
    float ax = a.x < c.x ? x0 : x1, cx = a.x < c.x ? x1 : x0, ay = a.y < c.y ? y0 : y1,
          cy = a.y < c.y ? y1 : y0;
    Gfx_Vertex na = a, nb = b, nc = c, nd = d;
    na.x = nd.x = ax;
    nb.x = nc.x = cx;
    na.y = nb.y = ay;
    nc.y = nd.y = cy;
    na.u = nd.u = u_at(ax);
    nb.u = nc.u = u_at(cx);
    na.v = nb.v = v_at(ay);
    nc.v = nd.v = v_at(cy);
    out[0] = na, out[1] = nb, out[2] = nc, out[3] = na, out[4] = nc, out[5] = nd;
    count = 6;
    return true;
}

void Gl_Renderer::Draw_Triangles(Gfx_Frame* tex, int blend, const Gfx_Vertex* v, int count) {
    count -= count % 3;
    if (blend < 1 || blend > 5 || !v || count <= 0 || clip[2] <= 0 || clip[3] <= 0) return;
    Gfx_Vertex cut[6];
    if (!std::equal(clip, clip + 4, kWholeScreen) && count == 6 && Clip_Quad(v, clip, cut, count)) {
        if (count == 0) return;
        int kept[4];
        std::copy(clip, clip + 4, kept);
        std::copy(kWholeScreen, kWholeScreen + 4, clip);
        Draw_Triangles(tex, blend, cut, count);
        std::copy(kept, kept + 4, clip);
        return;
    }
    if (tex && (tex->w <= 0 || tex->h <= 0 || tex->pixels.size() < size_t(tex->w) * size_t(tex->h))) return;
    GLuint name = white;
    Gfx_Page* on = nullptr;
    int filter = kFilterAny;
    float su = 0, sv = 0, ou = 0, ov = 0; // u' = ou + u * su (flat colour: all on the white texel)
    if (tex) {
        if (!tex->page) Page_PlaceAlone(*tex);
        Gfx_Page& page = *tex->page;
        if (!Ensure_Page(page)) return;
        filter = Filter_Need(page, *tex, v);
        name = page.tex;
        on = &page;
        su = float(tex->w) / float(page.w);
        sv = float(tex->h) / float(page.tex_h);
        ou = float(tex->page_x) / float(page.w);
        ov = float(tex->page_y) / float(page.tex_h);
        last_page = &page;
    } else if (last_page && last_page->white_x >= 0 && last_page->tex_generation == generation) {
        name = last_page->tex;
        on = last_page;
        ou = float(last_page->white_x) / float(last_page->w);
        ov = float(last_page->white_y) / float(last_page->tex_h);
    } else {
        ou = ov = 0.5f;
    }
    double area = Count(v, count);
    size_t at = verts.size();
    verts.resize(at + size_t(count));
    Gl_Vertex* out = &verts[at];
    const uint32_t factors = kModeFactors[blend];
    for (int i = 0; i < count; ++i)
        out[i] = {v[i].x, v[i].y, ou + v[i].u * su, ov + v[i].v * sv, v[i].argb, factors};
    Append(name, on, blend, filter, area, count);
}

// Adds the draw to the frame's figures; returns the output pixels it covers.
double Gl_Renderer::Count(const Gfx_Vertex* v, int count) {
    Gl_Stats& st = Gl_GetStats();
    double area = 0;
    for (int i = 0; i + 2 < count; i += 3)
        area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                          (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
    area *= 0.5 * (double(out_w) / kW) * (double(out_h) / kH);
    st.frame_area += area;
    st.frame_quads += count / 6;
    return area;
}

// True when the run begins with a solid axis-aligned quad over the whole screen.
bool Gl_Renderer::Covers_Screen(const Run& r) const {
    if (!r.starts_solid || r.count < 6 || r.clip[0] != 0 || r.clip[1] != 0 || r.clip[2] != kW ||
        r.clip[3] != kH)
        return false;
    for (int i = 0; i < 6; ++i) {
        const Gl_Vertex& p = verts[size_t(r.first + i)];
        if ((p.x != 0 && p.x != kW) || (p.y != 0 && p.y != kH)) return false;
    }
    const Gl_Vertex *a = &verts[size_t(r.first)], *c = a + 2;
    return std::fabs(c->x - a->x) == kW && std::fabs(c->y - a->y) == kH;
}

// Once per frame: the clear (skipped under an opaque full-screen first image when the output
// fills the drawable) and the state every run shares.
void Gl_Renderer::Start_Output() {
    frame_started = true;
    bool fills = out_x == 0 && out_y == 0 && out_w == drawable_w && out_h == drawable_h;
    if (!fills || runs.empty() || !Covers_Screen(runs.front())) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, drawable_w, drawable_h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(out_x, drawable_h - out_y - out_h, out_w, out_h);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    Set_Attributes();
}

// Where each attribute lies in the streaming buffer (bound now).
void Gl_Renderer::Set_Attributes() {
    const GLsizei stride = sizeof(Gl_Vertex);
    for (GLuint i = 0; i < 4; ++i)
        glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Gl_Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Gl_Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Gl_Vertex, argb)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Gl_Vertex, factors)));
}

void Apply_Blend(int func) {
    if (func == kBlendOff) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (func == kBlendAlpha)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    else if (func == kBlendAdd)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else if (func == kBlendPremultiplied)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

// A run of one mode keeps that mode's own program and blend function; mixed runs (modes 1-4)
// take the mixed program with premultiplied blending.
void Run_State(const Run& r, int& func, int& program) {
    program = kProgramPlain;
    if (r.shade) {
        func = kBlendMultiply;
    } else if (r.modes == 1u << BLEND_MASK) {
        func = kBlendOff;
        program = kProgramMask;
    } else if (r.modes == 1u << BLEND_SOLID) {
        func = kBlendOff;
    } else if (r.modes == 1u << BLEND_ALPHA) {
        func = kBlendAlpha;
    } else if (r.modes == 1u << BLEND_LIGHT) {
        func = kBlendAdd;
    } else {
        func = kBlendPremultiplied;
        program = kProgramMixed;
    }
}

// Sets what the run needs that differs from the state left by the previous one.
void Gl_Renderer::Apply_Run(const Run& r, GLuint& tex, int& func, int& program, int scissor[4]) {
    int want_func, want_program;
    Run_State(r, want_func, want_program);
    if (want_program != program) glUseProgram(programs.name[program = want_program]);
    if (want_func != func) Apply_Blend(func = want_func);
    int x0 = out_x + (r.clip[0] * out_w + kW / 2) / kW,
        x1 = out_x + ((r.clip[0] + r.clip[2]) * out_w + kW / 2) / kW;
    int y0 = out_y + (r.clip[1] * out_h + kH / 2) / kH,
        y1 = out_y + ((r.clip[1] + r.clip[3]) * out_h + kH / 2) / kH;
    int s[4] = {x0, drawable_h - y1, x1 - x0, y1 - y0};
    if (!std::equal(s, s + 4, scissor)) {
        std::copy(s, s + 4, scissor);
        glScissor(s[0], s[1], s[2], s[3]);
    }
    if (r.tex != tex) glBindTexture(GL_TEXTURE_2D, tex = r.tex);
    if (r.page && r.page->mips_built && r.page->sampling_mips != r.mips) Gl_SampleMips(*r.page, r.mips);
}

void Gl_Renderer::Flush() {
    if (runs.empty()) return;
    if (!frame_started) Start_Output();
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // A new store each time: the driver hands the old one to draws still in flight.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Gl_Vertex)), verts.data(), GL_STREAM_DRAW);
    GLuint tex = 0;
    int func = -1, program = -1, scissor[4] = {-1, -1, -1, -1};
    for (const Run& r : runs) {
        Apply_Run(r, tex, func, program, scissor);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
        ++calls;
    }
    verts.clear();
    runs.clear();
}

bool Gl_Renderer::Read_Pixels(std::vector<uint32_t>& out) {
    Flush();
    if (out_w <= 0 || out_h <= 0) return false;
    readback.resize(size_t(out_w) * out_h);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(out_x, drawable_h - out_y - out_h, out_w, out_h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 readback.data());
    out.resize(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y) {
        const uint32_t* row = &readback[size_t(out_h - 1 - y * out_h / kH) * out_w];
        for (int x = 0; x < kW; ++x)
            out[size_t(y) * kW + x] = row[x * out_w / kW] | 0xFF000000;
    }
    return glGetError() == GL_NO_ERROR;
}

void Gl_Renderer::Prepare_Textures() {
    for (const auto& page : Page_All())
        if (!page->frames.empty()) Ensure_Page(*page);
    if (warmed_generation != generation) Warm_Up();
}

// Draws one empty triangle with every program and blend function the runs can take, on a
// texture of every sampling kind, so the driver prepares (on a software rasteriser: compiles)
// its pipelines now rather than in the first frame of a screen.
void Gl_Renderer::Warm_Up() {
    warmed_generation = generation;
    std::vector<std::pair<GLuint, Gfx_Page*>> kinds = {{white, nullptr}};
    bool seen[2][2] = {};
    for (const auto& page : Page_All()) {
        bool& s = seen[page->filtered][page->mips_built];
        if (page->tex && page->tex_generation == generation && !s) {
            s = true;
            kinds.push_back({page->tex, page.get()});
        }
    }
    const Gl_Vertex empty[3] = {};
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof empty, empty, GL_STREAM_DRAW);
    Set_Attributes();
    Run r{};
    const unsigned states[] = {1u << BLEND_MASK,
                               1u << BLEND_SOLID,
                               1u << BLEND_ALPHA,
                               1u << BLEND_LIGHT,
                               1u << BLEND_SOLID | 1u << BLEND_ALPHA,
                               1u << BLEND_SHADE};
    GLuint tex = 0;
    int func = -1, program = -1, scissor[4] = {-1, -1, -1, -1};
    for (auto [name, page] : kinds)
        for (int mips = 0; mips <= (page && page->mips_built); ++mips)
            for (unsigned modes : states) {
                r.tex = name;
                r.page = page;
                r.mips = mips != 0;
                r.modes = modes;
                r.shade = modes == 1u << BLEND_SHADE;
                Apply_Run(r, tex, func, program, scissor);
                glDrawArrays(GL_TRIANGLES, 0, 3);
            }
    for (auto [name, page] : kinds)
        if (page && page->mips_built && page->sampling_mips) {
            glBindTexture(GL_TEXTURE_2D, name);
            Gl_SampleMips(*page, false);
        }
}

void Gl_Renderer::Free_Page(Gfx_Page& page) {
    if (page.tex && page.tex_generation == generation) {
        Flush();
        GLuint name = page.tex;
        glDeleteTextures(1, &name);
    }
    if (last_page == &page) last_page = nullptr;
    page.tex = 0;
    page.tex_generation = -1;
}
} // namespace

Gl_Stats& Gl_GetStats() {
    static Gl_Stats stats;
    return stats;
}

std::unique_ptr<Renderer> Gl_CreateRenderer() {
    auto r = std::make_unique<Gl_Renderer>();
    if (!r->Init()) {
        Log_Line(std::string(kGlFailed) + "initialisation failed");
        return nullptr;
    }
    return r;
}

void Gl_SetOutput(Renderer* renderer, int out_x, int out_y, int out_w, int out_h, int drawable_w,
                  int drawable_h) {
    auto* r = dynamic_cast<Gl_Renderer*>(renderer);
    if (!r) return;
    r->Flush();
    r->out_x = out_x;
    r->out_y = out_y;
    r->out_w = std::max(out_w, 1);
    r->out_h = std::max(out_h, 1);
    r->drawable_w = std::max(drawable_w, 1);
    r->drawable_h = std::max(drawable_h, 1);
}

void Gl_FitOutput(int drawable_w, int drawable_h, int& out_x, int& out_y, int& out_w, int& out_h) {
    if (int64_t(drawable_w) * kH <= int64_t(drawable_h) * kW) {
        out_w = drawable_w;
        out_h = int(int64_t(drawable_w) * kH / kW);
    } else {
        out_h = drawable_h;
        out_w = int(int64_t(drawable_h) * kW / kH);
    }
    out_x = (drawable_w - out_w) / 2;
    out_y = (drawable_h - out_h) / 2;
}

void Gl_ContextChanged(Renderer* renderer) {
    auto* r = dynamic_cast<Gl_Renderer*>(renderer);
    if (!r) return;
    r->programs = Gl_Programs(); // names of the old context mean nothing now
    r->vbo = r->white = 0;
    r->generation = Renderer_NextGeneration();
    r->verts.clear();
    r->runs.clear();
    r->last_page = nullptr;
    if (!r->Init()) Log_Line(std::string(kGlFailed) + "initialisation failed");
    r->Prepare_Textures();
}
