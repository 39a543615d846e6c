// The chain's own entries of its hook table: matching, removal, the hole and the alarm.
#include "chain/chain_hooks.h"
#include "chain/hole.h"
#include "chain/match.h"
#include "chain/path.h"
#include "chain/piece.h"
#include "chain/shot.h"

namespace {
void Hook_Remove_By_Set(Piece* pc, int index) {
    pc->Remove_By_Set(index);
}
void Hook_Destroy(Piece* pc, int kind, int color, int delay, int n) {
    pc->Destroy(kind, color, delay, n);
}
int Hook_Hole_Move(Piece* pc) {
    return pc->Hole_Move();
}
void Hook_Alarm_Update(Path* path) {
    path->Alarm_Update();
}
} // namespace

void Chain_Shooting_Hooks(Chain_Hooks_Table& c) {
    c.Join_Check = Match_Join_Check;
    c.Remove_By_Set = Hook_Remove_By_Set;
    c.Destroy = Hook_Destroy;
    c.Hole_Enter = Hole_Arrive;
    c.Hole_Move = Hook_Hole_Move;
    c.Alarm_Update = Hook_Alarm_Update;
}
