// Whether an image lies on a frame: the share of the image's opaque pixels that the frame
// shows unchanged at a place. A window drawn there, and drawn over what lies below it, shows
// most of its background; one that is missing or hidden under the board shows next to none.
#pragma once
#include <cstdint>
#include <vector>

// screen: 800 x 600 ARGB; image: w x h ARGB placed with its top-left corner at (x, y). Colours
// are compared without alpha; the image's pixels off the screen or not fully opaque don't count.
inline double Image_Shown(const std::vector<uint32_t>& screen, const std::vector<uint32_t>& image, int w,
                          int h, int x, int y) {
    int opaque = 0, same = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            uint32_t p = image[static_cast<size_t>(j) * w + i];
            int sx = x + i, sy = y + j;
            if ((p >> 24) != 0xFF || sx < 0 || sy < 0 || sx >= 800 || sy >= 600) continue;
            ++opaque;
            same += ((screen[static_cast<size_t>(sy) * 800 + sx] ^ p) & 0xFFFFFF) == 0;
        }
    return opaque > 0 ? static_cast<double>(same) / opaque : 0.0;
}
