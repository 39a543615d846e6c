// Per-pixel drawing: pixel compositing and rendered balls.
#include "tools/contentgen/gen_raster.h"
#include <algorithm>
#include <cmath>

namespace {
double Clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
} // namespace

void Gen_Over(Gen_Canvas& cv, int x, int y, Gen_Rgb c, double a) {
    // Nothing is drawn outside the surface or when a <= 0.
    if (x < 0 || y < 0 || x >= cv.w || y >= cv.h || a <= 0) return;
    unsigned char* data = cairo_image_surface_get_data(cv.surface);
    int stride = cairo_image_surface_get_stride(cv.surface);
    // Rows are stride bytes apart, and a stride can exceed 4 w.
    uint32_t* p = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride) + x;
    a = Clamp01(a);
    // The pixel is read as a 32-bit ARGB word whose colour cairo keeps premultiplied. The source
    // colour times a therefore adds directly to the destination kept with weight 1 - a: white at
    // 0.5 over opaque black gives alpha 255 and channels 128.
    double da = (*p >> 24) / 255.0, dr = ((*p >> 16) & 255) / 255.0, dg = ((*p >> 8) & 255) / 255.0,
           db = (*p & 255) / 255.0;
    double k = 1 - a;
    auto to8 = [](double v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    *p = to8(a + da * k) << 24 | to8(Clamp01(c.r) * a + dr * k) << 16 | to8(Clamp01(c.g) * a + dg * k) << 8 |
         to8(Clamp01(c.b) * a + db * k);
}

void Gen_RenderBall(Gen_Canvas& cv, double cx, double cy, double r, const Gen_SurfaceFn& surface,
                    const Gen_BallLook& look) {
    // Flushing before touching the pixels, and marking the surface dirty after, keeps cairo in
    // step with the direct writes.
    cairo_surface_flush(cv.surface);
    const int n = 3;
    double cr = std::cos(look.roll), sr = std::sin(look.roll);
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            double sum_r = 0, sum_g = 0, sum_b = 0, cover = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // Each pixel is sampled at a 3 x 3 grid of sub-points, measured in units of r
                    // from the centre. Points outside the unit disc add nothing, and nz is the
                    // sphere's height toward the viewer.
                    double nx = (px + (sx + 0.5) / n - cx) / r, ny = (py + (sy + 0.5) / n - cy) / r;
                    double q = nx * nx + ny * ny;
                    if (q >= 1) continue;
                    double nz = std::sqrt(1 - q);
                    // Turn the view point into the ball's frame: rolling about the y axis.
                    double ux = nx * cr - nz * sr, uz = nx * sr + nz * cr;
                    // With roll π/2, the disc centre (0, 0, 1) samples the surface at (-1, 0, 0).
                    Gen_Px s = surface(ux, ny, uz);
                    double shade = (1 - look.rim_dark * std::pow(1 - nz, 1.2)) * (0.78 + 0.22 * nz);
                    // band is a narrow peak at nz = 0.16, near the rim.
                    double band = std::exp(-std::pow((nz - 0.16) / 0.09, 2)) * look.ring_light;
                    double spec = std::pow(nz, 14) * 0.32 + std::pow(nz, 90) * 0.35;
                    double white = (band + spec) * look.shine;
                    Gen_Rgb col = {s.c.r * shade + white, s.c.g * shade + white, s.c.b * shade + white};
                    sum_r += Clamp01(col.r) * s.a;
                    sum_g += Clamp01(col.g) * s.a;
                    sum_b += Clamp01(col.b) * s.a;
                    cover += s.a;
                }
            if (cover <= 0) continue;
            // Colour is averaged with surface alpha as the weight, and the pixel's alpha is the
            // coverage summed over the nine samples divided by nine. An opaque surface reaching 4
            // of the 9 samples gives alpha 4/9.
            Gen_Over(cv, px, py, {sum_r / cover, sum_g / cover, sum_b / cover}, cover / (n * n));
        }
    cairo_surface_mark_dirty(cv.surface);
}

void Gen_CellOrigin(const Manifest_Entry& e, int frame, int& ox, int& oy) {
    // Frames run row by row across the columns, and a columns value below 1 counts as one. With 4
    // columns and 52-pixel frames, frame 5 starts at (52, 52).
    int cols = std::max(e.columns, 1);
    ox = (frame % cols) * e.frame_w;
    oy = (frame / cols) * e.frame_h;
}
