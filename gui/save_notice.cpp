// The save notice: a failed write is noted by the failure hook (which may run in the middle
// of any dialog's callback), and the box opens later, when the dialog slot is free, so no
// open dialog is ever replaced by it.
#include "gui/save_notice.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "shell/log.h"
#include "shell/paths.h"

namespace {
int g_waiting = 0;

void On_Write_Failed(const std::string& file) {
    Log_Line("Progress can't be kept: writing " + file + " failed; the player is told once");
    g_waiting = 1;
}
} // namespace

void SaveNotice_Install() {
    g_waiting = 0;
    Paths_SetFailureFn(On_Write_Failed);
}

void SaveNotice_Frame() {
    if (!g_waiting || Modal_Active()) return;
    g_waiting = 0;
    Log_Line("Told the player that progress can't be kept");
    Dlg_OpenSaveFailed();
}

int SaveNotice_Waiting() {
    return g_waiting;
}
