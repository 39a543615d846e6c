// Hammer charge, arming and smashing.
#include "play/hammer.h"
#include <cmath>
#include "chain/piece.h"
#include "engine/sound.h"
#include "chain/fx_calls.h"
#include "chain/level_state.h"
#include "chain/level_values.h"
#include "play/pc_mod_actions.h"
#include "play/pointer.h"
#include "play/target_removal.h"
#include "shell/players.h"
#include "shell/random.h"

// Filled in by Hammer_Init. Each level has its own threshold, images and smash action.
Hammer Hammers[HAMMER_LEVELS];
HammerFill HammerFills[HAMMER_FILLS];
int HammerLevel = 0;
// 0 means not charged, 1 ready and 2 armed. Hammer_Update sets 0 or 1 from the charge, and
// Hammer_ButtonClicked switches between 1 and 2.
int HammerState = 0;
// Holds the next level still waiting for its announcement, plus one for each level already
// announced.
int HammerAnnounced = 0;
int HammerAnnounceBlock = 0;
float HammerIconFrame = 0;
float HammerCursorFrame = 0;

namespace {
// Screen positions of the ring segments, one per fill.
constexpr int kFillPos[HAMMER_FILLS][2] = {{754, 50},  {768, 78}, {754, 107}, {725, 123},
                                           {697, 106}, {684, 78}, {697, 51},  {724, 40}};
bool g_icon_pressed = false; // a left press began on the icon

// Starts the smash of pc; without effects the removal waits as long as the smash would.
void Smash(Piece* pc, int dx_lo, int dx_hi, int dy_lo, int dy_hi, int mode) {
    float dx = static_cast<float>(Rand(dx_lo, dx_hi)), dy = static_cast<float>(Rand(dy_lo, dy_hi));
    // When the effect takes the pearl, it handles the removal. Otherwise a sound plays and the
    // removal is queued for SMASH_REMOVE_MS.
    if (FX_HammerSmash(pc, dx, dy, mode)) return;
    Sfx_Play(kSfxHammer, Player_FxVolume(), Rnd(2.0f, 3.0f), pc->x, pc->y);
    Target_Removal_Add(pc, mode, SMASH_REMOVE_MS);
}

Piece* Target() {
    // The first hovered pearl in list order is the target.
    for (Piece* pc = Pieces.list_first; pc; pc = pc->list_next)
        if (pc->state & PCS_HOVERED) return pc;
    return nullptr;
}

// Clears the charge and the announcement, so a new charge is announced again from level 0.
void Spent() {
    HammerScore = 0;
    HammerAnnounced = 0;
}

int Smash_One() {
    Piece* t = Target();
    // With no target nothing is spent and the result is 0.
    if (!t) return 0;
    Smash(t, -50, 50, -100, -50, 1);
    Spent();
    PowerUps_Stats.smashes += 1;
    return 1;
}

bool Smashable_Beside(const Piece* t, const Piece* pc) {
    return pc && pc->segm_id == t->segm_id && pc->color != PC_PUSHER;
}

int Smash_Five() {
    Piece* t = Target();
    Spent();
    if (!t) return 0;
    // On each side up to two neighbours are smashed, and a side stops at a pusher or at a change
    // of segment. Counting the target, which is removed at once, up to five pearls go.
    for (int side = 0; side < 2; ++side) {
        Piece* n1 = side == 0 ? t->pc_next : t->pc_prev;
        if (!Smashable_Beside(t, n1)) continue;
        Smash(n1, -50, 50, -300, -100, 1);
        Piece* n2 = side == 0 ? n1->pc_next : n1->pc_prev;
        if (Smashable_Beside(t, n2)) Smash(n2, -100, 100, -400, -200, 1);
    }
    t->Remove_By_Set(0);
    PowerUps_Stats.smashes += 1;
    return 1;
}

int Smash_Colour() {
    Piece* t = Target();
    if (!t) return 0;
    int c = t->color;
    // Every pearl in the list with the target's colour goes, except those in move_state 2. Only
    // the target uses mode 1.
    for (Piece* pc = Pieces.list_first; pc; pc = pc->list_next)
        if (pc->color == c && pc->move_state != 2) Smash(pc, -150, 150, -500, -200, pc == t ? 1 : 0);
    Spent();
    PowerUps_Stats.smashes += 1;
    return 1;
}

// The charge effect: sparks from the gun to the icon.
void Announce_Burst(int angle_step, int growth) {
    float gx = static_cast<float>(GunX), gy = static_cast<float>(GunY);
    int d = 0;
    // A step of 15 gives sparks at 0, 15, …, 90, which is 7 sparks, and a step of 6 gives 16. The
    // distance grows by growth·sin(a)+20 each time.
    for (int a = 0; a <= 90; a += angle_step) {
        FX_HammerChargeA(1, gx, gy, d);
        d += static_cast<int>(growth * std::sin(a * M_PI / 180.0) + 20);
    }
    FX_HammerChargeB(2, gx, gy, d + 200);
}

void Announce_Stream() {
    float gx = static_cast<float>(GunX), gy = static_cast<float>(GunY);
    // This gives 17 sparks, at 0, 150, …, 2400, followed by two larger ones further out.
    for (int d = 0; d <= 2400; d += 150)
        FX_HammerChargeB(1, gx, gy, d);
    FX_HammerChargeB(2, gx, gy, 2650);
    FX_HammerChargeB(2, gx, gy, 2750);
}

void Announce(int level) {
    // Announces only when HammerAnnounced equals this level, so levels are announced once each, in
    // order. A charge that jumps from below 300 to 2400 announces none.
    if (HammerAnnounced != level || HammerAnnounceBlock) return;
    HammerAnnounced = level + 1;
    if (level == 0)
        Announce_Burst(15, 50);
    else if (level == 1)
        Announce_Burst(6, 80);
    else
        Announce_Stream();
    Sfx_PlayAt(kSfxGetHammer, 400);
}

void Ring(int p) {
    // The ring is updated only between the level 0 and level 2 thresholds; outside that range the
    // alphas are left as they were. For example, p=500 gives lo=300, hi=900, n=2 and r≈0.67: fills
    // 0 and 1 are full and fill 2 is at 0.67.
    if (p <= Hammers[0].points_enable || p >= Hammers[2].points_enable) return;
    int lo = p < Hammers[1].points_enable ? Hammers[0].points_enable : Hammers[1].points_enable;
    int hi = p < Hammers[1].points_enable ? Hammers[1].points_enable : Hammers[2].points_enable;
    int n = (p - lo) * HAMMER_FILLS / (hi - lo);
    float r = static_cast<float>(p - lo) * HAMMER_FILLS / (hi - lo) - n;
    for (int i = 0; i < HAMMER_FILLS; ++i)
        HammerFills[i].alpha = i < n ? 1 : (i == n ? (n > 7 ? 0 : r) : 0);
}

// The icon works as the hammer's button: pressed and released over it.
bool Icon_Button() {
    if (HammerState == 0) {
        g_icon_pressed = false;
        return false;
    }
    // A release and a new press can arrive in one frame: the release of the earlier press
    // counts first.
    bool on = Hammer_OnIcon(PtrX, PtrY), used = false;
    // A release ends a press that began on the icon. It clicks only if it is still over the icon,
    // and it is consumed either way, so no other handler sees it.
    if (LeftReleased && g_icon_pressed) {
        g_icon_pressed = false;
        LeftReleased = 0;
        if (on) Hammer_ButtonClicked();
        used = true;
    }
    if (LeftHit && on) {
        g_icon_pressed = true;
        LeftHit = 0;
        used = true;
    }
    return used;
}
} // namespace

void Hammer_Init() {
    const int size[HAMMER_LEVELS] = {64, 74, 90};
    const int off[HAMMER_LEVELS][2] = {{2, -3}, {2, 8}, {-1, -2}};
    // These thresholds, 300, 900 and 2400, also drive Ring, Hammer_Update and the icon fill.
    const int points[HAMMER_LEVELS] = {300, 900, 2400};
    // Each action returns 1 when it smashed and 0 when there was no target.
    int (*const smash[HAMMER_LEVELS])() = {Smash_One, Smash_Five, Smash_Colour};
    for (int l = 0; l < HAMMER_LEVELS; ++l) {
        Hammer& h = Hammers[l];
        h.img_dx = h.img_dy = size[l];
        h.img_no = 32;
        h.off_x = off[l][0];
        h.off_y = off[l][1];
        h.points_enable = points[l];
        h.On_LeftUp = smash[l];
    }
    for (int i = 0; i < HAMMER_FILLS; ++i) {
        HammerFills[i].x = kFillPos[i][0];
        HammerFills[i].y = kFillPos[i][1];
        HammerFills[i].alpha = 0;
    }
}

void Hammer_Reset() {
    HammerLevel = HammerState = HammerAnnounced = HammerAnnounceBlock = 0;
    HammerIconFrame = HammerCursorFrame = 0;
    HammerScore = 0;
    g_icon_pressed = false;
    for (HammerFill& f : HammerFills)
        f.alpha = 0;
}

void Hammer_Update() {
    // Queued removals keep running even when the hammer is turned off.
    Target_Removal_Update();
    if (NoHammer) return;
    int p = HammerScore;
    if (p < Hammers[0].points_enable) {
        HammerState = 0;
        HammerLevel = 0;
    } else {
        // Armed (2) stays armed while the charge holds. For example, 1000 points gives level 1.
        if (HammerState != 2) HammerState = 1;
        HammerLevel = p < Hammers[1].points_enable ? 0 : (p < Hammers[2].points_enable ? 1 : 2);
        Announce(HammerLevel);
    }
    Ring(p);
}

void Hammer_Input() {
    if (NoHammer) return;
    // The icon takes this frame's clicks first. When it used them, nothing else runs.
    if (Icon_Button()) return;
    if (HammerState != 2) return;
    // The hover mark is set on each pearl whose box holds the pointer, skipping pushers and pearls
    // in move_state 2.
    for (Piece* pc = Pieces.list_first; pc; pc = pc->list_next) {
        if (pc->move_state == 2 || pc->color == PC_PUSHER) continue;
        float r = pc->radius;
        if (PtrX > pc->x - r && PtrX < pc->x + r && PtrY > pc->y - r && PtrY < pc->y + r)
            pc->state |= PCS_HOVERED;
    }
    // A left release smashes at the current level, and a right release disarms back to ready. All
    // four button flags are then cleared so no later handler acts on them.
    if (LeftReleased)
        Hammers[HammerLevel].On_LeftUp();
    else if (RightReleased)
        HammerState = 1;
    LeftHit = LeftReleased = RightHit = RightReleased = 0;
}

void Hammer_ButtonClicked() {
    if (NoHammer) return;
    if (HammerState == 1) {
        HammerState = 2;
        HammerCursorFrame = HammerIconFrame;
    } else if (HammerState == 2) {
        HammerState = 1;
    }
}

void Hammer_SetState(int s) {
    // Clamped to 0..2.
    HammerState = s < 0 ? 0 : (s > 2 ? 2 : s);
}

void Hammer_SetLevel(int l) {
    HammerLevel = l < 0 ? 0 : (l >= HAMMER_LEVELS ? HAMMER_LEVELS - 1 : l);
}

bool Hammer_OnIcon(int x, int y) {
    const Hammer& h = Hammers[HammerLevel];
    int ix = HAMMER_ICON_X + h.off_x, iy = HAMMER_ICON_Y + h.off_y;
    // The icon's box is half-open, so x = ix + img_dx is already outside.
    return x >= ix && x < ix + h.img_dx && y >= iy && y < iy + h.img_dy;
}
