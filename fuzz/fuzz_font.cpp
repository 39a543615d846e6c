// Font files: the bytes are a content font as the font table loads it (through FreeType), and
// a line of the game's text is measured and drawn with it.
#include <cstddef>
#include <cstdint>
#include "engine/gfx.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_BootGame();
    if (!Fuzz_WriteSaveFile("font.ttf", data, size)) return 0;
    TImageFont* font = Gfx_LoadFont(Fuzz_SaveDir() + "/font.ttf", 20, 5);
    if (!font) return 0;
    Gfx_SetFont(font);
    Gfx_TextWidth("Press any key when you are ready! \xc3\xa9\xc3\x9f");
    Gfx_DrawText("score: 1200\nlevel: 1-11", 10, 10);
    Gfx_SetFont(nullptr);
    Gfx_FreeFont(font);
    return 0;
}
