// Alarm state per track, the roll-back offer, and the alarm pearls rolling back from the hole.
#include "chain/alarm.h"
#include <algorithm>
#include <cmath>
#include "chain/path.h"
#include "chain/piece.h"
#include "chain/fx_calls.h"
#include "chain/chain_hooks.h"
#include "chain/level_state.h"
#include "shell/app_state.h"

namespace {
// Kills the alarm pearl quietly, optionally with ALARM_SPARKS sparks at its spot, then clears both
// the pointer and the id so Alarm_Update can create the next one.
void Alarm_Pc_Gone(Path& path, bool sparks) {
    Piece* a = path.alarm_pc;
    if (sparks)
        for (int i = 0; i < ALARM_SPARKS; ++i)
            FX_AlarmSpark(a->x, a->y);
    a->Die_Quietly();
    path.alarm_pc = nullptr;
    path.alarm_pc_id = -1;
}

// The alarm pearl rolls back; it stops at the first chain pearl it meets.
void Alarm_Pc_Move(Path& path) {
    Piece* a = path.alarm_pc;
    a->Accelerate(ALARM_PC_SPEED);
    // Only the references are cleared here. Alarm_Pc_Gone is not called, because its Die_Quietly
    // would act on the pearl again.
    if (!a->Move_OnPathBzSmpl_FallingBack(a->spd * FrameDt)) {
        // It reached the start and removed itself.
        path.alarm_pc = nullptr;
        path.alarm_pc_id = -1;
        return;
    }
    for (Piece* pc = path.first_pc; pc; pc = pc->pc_next) {
        if (!a->Hit_Test(pc)) continue;
        double along = std::abs(a->Compute_Dist_On_Bezier(pc, 1));
        // A Hit_Test contact is not enough on its own. The along-track distance must also be under
        // 1.5 times the sum of the radii, so two pearls of radius 16 stop within 48 units.
        if (along < ALARM_STOP_FACTOR * (a->radius + pc->radius)) {
            Alarm_Pc_Gone(path, true);
            return;
        }
    }
}
} // namespace

void Path::Alarm_Update() {
    // Relaxed mode has no alarm at all.
    if (Relaxed_Mode == 1) return;
    if (alarm_last_trigger_time != 0)
        alarm_last_trigger_time = std::max(0, alarm_last_trigger_time - static_cast<int>(FrameTime));
    alarm_active = first_pc && first_pc->pt_crt > alarm_pt ? 1 : 0;
    if (alarm_active) {
        if (Lives > 0 && RollbackOffer == 1 && alarm_last_trigger_time == 0) {
            alarm_dlg_triggered = 1;
            alarm_last_trigger_time = ALARM_TRIGGER_INTERVAL;
            if (Chain_Hooks.Open_Rollback_Offer) Chain_Hooks.Open_Rollback_Offer();
        }
        if (!(Chain_Hooks.Dialog_Open && Chain_Hooks.Dialog_Open())) {
            alarm_timer_gen -= static_cast<int>(FrameTime);
            // Only one alarm pearl exists at a time. The timer keeps falling while one is out, so
            // the next one comes as soon as the first is gone.
            if (alarm_timer_gen < 0 && !alarm_pc) {
                Alarm_Pc_Create();
                alarm_timer_gen = ALARM_PERIOD_GENERATE;
            }
        }
    }
    if (!alarm_pc) return;
    // A new alarm pearl fades in by FrameDt per frame, about one second from zero, before it
    // starts to move.
    if (alarm_pc_alpha < 1) {
        alarm_pc_alpha = std::min(1.0f, alarm_pc_alpha + FrameDt);
        alarm_pc->alpha = alarm_pc_alpha;
        return;
    }
    Alarm_Pc_Move(*this);
    // If the chain emptied this frame, the alarm pearl goes too, with sparks.
    if (alarm_pc && !first_pc) Alarm_Pc_Gone(*this, true);
}
