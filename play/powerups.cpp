// Power-up set-up and installation.
#include "play/powerups.h"
#include "chain/shot.h"
#include "play/flame_orb.h"
#include "play/hammer.h"
#include "play/items.h"
#include "play/pc_mod_actions.h"
#include "play/precision_beam.h"
#include "play/treasures.h"

namespace {
// Set before the calls below, so any later PowerUps_Init, such as the one PowerUps_LoadImages
// makes, returns at once and the tables are built only once.
bool g_init = false;
} // namespace

void PowerUps_Init() {
    if (g_init) return;
    g_init = true;
    PcMod_InitTypes();
    Hammer_Init();
    Items_Init();
    Treasures_Init();
}

// Runs PowerUps_Init first, so the kind tables exist before their images load.
void PowerUps_LoadImages() {
    PowerUps_Init();
    Hammer_LoadImages();
    Items_LoadImages();
    Treasures_LoadImages();
    Precision_LoadImages();
}
