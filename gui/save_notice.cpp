// The save notice: a failure is noted by the failure hook (which may run in the middle of any
// dialog's callback, or at start-up before any dialog exists), and the box opens later, when
// the dialog slot is free, so no open dialog is ever replaced by it.
#include "gui/save_notice.h"
#include "gui/modal.h"
#include "gui/msg_boxes.h"
#include "shell/log.h"
#include "shell/paths.h"
#include "shell/texts.h"

namespace {
int g_waiting = 0; // bit per Paths_Failure kind waiting for the box

void On_Failure(const std::string& file, int kind) {
    if (kind == PATHS_WRITE_FAILED)
        Log_Line("Progress can't be kept: writing " + file + " failed; the player is told once");
    else if (kind == PATHS_READ_FAILED)
        Log_Line("Progress can't be kept: reading " + file + " failed; the player is told once");
    else
        Log_Line(file + " was damaged; the player is told once");
    g_waiting |= 1 << kind;
}
} // namespace

void SaveNotice_Install() {
    g_waiting = 0;
    Paths_SetFailureFn(On_Failure);
}

void SaveNotice_Frame() {
    if (!g_waiting || Modal_Active()) return;
    // One box says the worst of what waits: progress not kept, then a damaged file.
    int waiting = g_waiting;
    g_waiting = 0;
    if (waiting & (1 << PATHS_WRITE_FAILED)) {
        Log_Line("Told the player that progress can't be kept");
        Dlg_OpenSaveFailed(TxtSaveFailed);
    } else if (waiting & (1 << PATHS_READ_FAILED)) {
        Log_Line("Told the player that the saved settings can't be read");
        Dlg_OpenSaveFailed(TxtReadFailed);
    } else {
        Log_Line("Told the player that the saved progress was damaged");
        Dlg_OpenSaveFailed(TxtFileDamaged);
    }
}

int SaveNotice_Waiting() {
    return g_waiting != 0;
}
