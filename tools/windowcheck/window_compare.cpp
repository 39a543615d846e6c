// orbivale_wincmp WINDOW.xwd REFERENCE.png OUT.png: compares what a real window showed (an X
// window dump of the game's window) with the software renderer's picture of the same screen.
// The window's picture is taken through the same letterbox the game draws with, scaled back to
// the 800 x 600 screen, and both pictures are reduced to 20 x 20 pixel blocks, so moving
// details (a bird, a sparkle) change a few blocks while a shift, a wrong scale or a missing
// layer changes most of them. Prints one line:
//   "<window w>x<window h> letterbox x,y wxh: mean block difference M, blocks over 40: P %"
// and writes the two pictures side by side (window | software) to OUT.png. Exit code 0 when
// it could compare, 2 on unreadable input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "engine/gfx.h"
#include "engine/image_decode.h"

namespace {
constexpr int kW = 800, kH = 600, kBlock = 20, kOver = 40;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
};

std::vector<uint8_t> Read(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Be32(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// An X window dump in Z format with 24 or 32 bits a pixel, as xwd writes a true-colour window.
bool Read_Xwd(const char* file, Picture& p) {
    std::vector<uint8_t> d = Read(file);
    if (d.size() < 100) return false;
    uint32_t header = Be32(d, 0), format = Be32(d, 8), w = Be32(d, 16), h = Be32(d, 20);
    uint32_t byte_order = Be32(d, 28), bpp = Be32(d, 44), line = Be32(d, 48), colors = Be32(d, 76);
    if (format != 2 || (bpp != 24 && bpp != 32) || w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    size_t at = size_t(header) + size_t(colors) * 12;
    // A 24-bit depth is often stored in 32-bit units: the line length tells.
    size_t step = bpp == 32 || line >= w * 4 ? 4 : 3;
    if (line < w * step || at + size_t(line) * h > d.size()) return false;
    p.w = int(w), p.h = int(h);
    p.argb.resize(size_t(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint8_t* q = &d[at + size_t(y) * line + size_t(x) * step];
            uint32_t v = byte_order == 0 ? (q[0] | q[1] << 8 | uint32_t(q[2]) << 16)
                                         : (uint32_t(q[step - 3]) << 16 | q[step - 2] << 8 | q[step - 1]);
            p.argb[size_t(y) * w + x] = 0xff000000u | v;
        }
    return true;
}

// The window's letterboxed screen scaled back to 800 x 600 (nearest pixel).
Picture Unletterbox(const Picture& win, int& ox, int& oy, int& ow, int& oh) {
    if (int64_t(win.w) * kH <= int64_t(win.h) * kW)
        ow = win.w, oh = int(int64_t(win.w) * kH / kW);
    else
        oh = win.h, ow = int(int64_t(win.h) * kW / kH);
    ox = (win.w - ow) / 2, oy = (win.h - oh) / 2;
    Picture p{kW, kH, std::vector<uint32_t>(size_t(kW) * kH)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int sx = ox + (2 * x + 1) * ow / (2 * kW), sy = oy + (2 * y + 1) * oh / (2 * kH);
            p.argb[size_t(y) * kW + x] = win.argb[size_t(sy) * win.w + sx];
        }
    return p;
}

// Mean of each 20 x 20 block, per channel.
std::vector<int> Blocks(const Picture& p) {
    std::vector<int> out;
    for (int by = 0; by < kH; by += kBlock)
        for (int bx = 0; bx < kW; bx += kBlock)
            for (int sh = 0; sh < 24; sh += 8) {
                long sum = 0;
                for (int y = by; y < by + kBlock; ++y)
                    for (int x = bx; x < bx + kBlock; ++x)
                        sum += (p.argb[size_t(y) * kW + x] >> sh) & 0xff;
                out.push_back(int(sum / (kBlock * kBlock)));
            }
    return out;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: orbivale_wincmp WINDOW.xwd REFERENCE.png OUT.png\n");
        return 2;
    }
    Picture win, ref;
    Decoded_Image png;
    std::vector<uint8_t> bytes = Read(argv[2]);
    if (!Read_Xwd(argv[1], win) || !Image_Decode(bytes.data(), bytes.size(), argv[2], png) || png.w != kW ||
        png.h != kH) {
        std::fprintf(stderr, "orbivale_wincmp: can't read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    ref = {png.w, png.h, png.pixels};
    int ox, oy, ow, oh;
    Picture shown = Unletterbox(win, ox, oy, ow, oh);
    std::vector<int> a = Blocks(shown), b = Blocks(ref);
    long total = 0;
    int over = 0, blocks = int(a.size() / 3);
    for (int i = 0; i < blocks; ++i) {
        int d = std::max({std::abs(a[3 * i] - b[3 * i]), std::abs(a[3 * i + 1] - b[3 * i + 1]),
                          std::abs(a[3 * i + 2] - b[3 * i + 2])});
        total += d;
        over += d > kOver;
    }
    std::printf("%dx%d letterbox %d,%d %dx%d: mean block difference %.1f, blocks over %d: %.1f %%\n", win.w, win.h,
                ox, oy, ow, oh, double(total) / blocks, kOver, 100.0 * over / blocks);
    std::vector<uint32_t> pair(size_t(2 * kW) * kH);
    for (int y = 0; y < kH; ++y) {
        std::copy_n(&shown.argb[size_t(y) * kW], kW, &pair[size_t(y) * 2 * kW]);
        std::copy_n(&ref.argb[size_t(y) * kW], kW, &pair[size_t(y) * 2 * kW + kW]);
    }
    return Gfx_WritePng(argv[3], pair.data(), 2 * kW, kH) ? 0 : 2;
}
