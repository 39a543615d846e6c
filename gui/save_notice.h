// Telling the player that progress can't be kept: the first write into the save folder that
// fails (read-only folder, a file where the folder should be, a full or failing disk), a
// settings file that is there but can't be read, or one that was damaged is logged and, at
// the next frame the dialog slot is free, shown in a box, once per kind and run. Failures
// that wait together share one box.
#pragma once
#include <string>

// Installs the notice as the save folder's failure hook and clears any waiting notice.
void SaveNotice_Install();
// Each frame, before the open dialog runs: opens the waiting notice when no dialog is open.
void SaveNotice_Frame();
// 1 while a notice waits for the dialog slot.
int SaveNotice_Waiting();
