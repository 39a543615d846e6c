// Menu sparkles over the effect objects.
#include "gui/menu_sparkle.h"
#include "engine/gfx.h"
#include "fx/fx_recipes.h"
#include "fx/gfx_obj.h"
#include "shell/random.h"

void Menu_Sparkles_Update() {
    FX_Update();
}

void Menu_Sparkles_Draw() {
    // Layers are drawn in the order -10, 10, 20. Colour, alpha and blend are then reset so later
    // drawing does not inherit an effect's state.
    const int layers[3] = {-10, 10, 20};
    for (int layer : layers)
        FX_DrawLayer(layer);
    Gfx_SetColor(255, 255, 255);
    Gfx_SetAlpha(1);
    Gfx_SetBlend(BLEND_ALPHA);
}

void Menu_Sparkles_Clear() {
    FX_Clear();
}

int Menu_Sparkles_Count() {
    return FX_Count();
}

void Menu_Sparkles_Spawn_Portal() {
    // Half the calls spawn nothing. The others place a sparkle at a random offset from (232, 362).
    if (Fx_Rand(1, 2) != 1) return;
    int r1 = Fx_Rand(1, 237), r2 = Fx_Rand(1, 106);
    fx::FX_MenuSparkle(static_cast<float>(232 + r1), static_cast<float>(362 + r2));
}
