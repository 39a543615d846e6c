// Font files: the bytes are opened as the font table opens a content font (through FreeType),
// and a line of the game's text, accents and all, is laid out with it: every glyph it needs
// is rendered into the font's pages. No boot, no file, no drawing.
#include <cstddef>
#include <cstdint>
#include "engine/gfx.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Init();
    TImageFont* font = Gfx_LoadFontBytes(data, size, "fuzz.ttf", 20, 5);
    if (!font) return 0;
    Gfx_SetFont(font);
    Gfx_TextWidth("Press any key when you are ready! \xc3\xa9\xc3\x9f \xe2\x82\xac 0123456789");
    Gfx_SetFont(nullptr);
    Gfx_FreeFont(font);
    return 0;
}
