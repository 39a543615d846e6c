// The table of art groups of the content generator.
#include "tools/contentgen/gen_groups.h"
#include <cstring>

// Plain substring search, so a short part such as "btn" also matches any longer name that contains
// it.
bool Gen_Has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// Takes the text between the last '_' and the last '.', so "menu_play_hovered.png" gives
// "hovered"; with no '_', or a '.' only before the last '_', the result is empty, and with no '.'
// at all it runs to the end ("a_b" gives "b").
std::string Gen_StateOf(const std::string& name) {
    size_t u = name.rfind('_'), dot = name.rfind('.');
    return u == std::string::npos || dot < u ? "" : name.substr(u + 1, dot - u - 1);
}

// Exact, case-sensitive string match over the table; an unknown group gives nullptr.
Gen_DrawFn Gen_DrawFnOf(const std::string& group) {
    static const struct {
        const char* group;
        Gen_DrawFn fn;
    } kGroups[] = {
        {"pieces", Gen_DrawPieces}, {"fx", Gen_DrawFx},         {"gun", Gen_DrawGun},
        {"hud", Gen_DrawHud},       {"boards", Gen_DrawBoards}, {"dialogs", Gen_DrawDialogs},
        {"menus", Gen_DrawMenus},
    };
    for (const auto& g : kGroups)
        if (group == g.group) return g.fn;
    return nullptr;
}
