// Loader of the in-game interface images.
#include "play/ingame_interface.h"
#include "engine/gfx.h"
#include "shell/resource.h"

// Holds the two interface images and loads each only while its slot is empty; gauge_w is read
// again on every call.
InGame_Interface InGameInterface;

void InGameInterface_Load() {
    InGame_Interface& g = InGameInterface;
    if (!g.bg) g.bg = Gfx_LoadImage(Asset_Path(".\\Images\\InGame\\IG_Interf\\ig_interf_bg.png"));
    if (!g.gauge) g.gauge = Gfx_LoadImage(Asset_Path(".\\Images\\InGame\\IG_Interf\\ig_interf_pb.png"));
    g.gauge_w = Gfx_ImageWidth(g.gauge);
}
