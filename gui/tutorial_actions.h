// The actions of the tutorial's hints: what a hint does when its level is entered and what it
// tests every frame (picture windows with their forced modifier kinds, the help pages of the
// first level, the text boxes, the arrow hints at the gauge, a coin and an artefact, and the
// two-step hammer lesson). Each takes the hint's id; the result is not used.
#pragma once

int Tut_Help(int id);           // hint 0 on entry: the help pages
int Tut_Picture(int id);        // picture window
int Tut_Picture_Forced(int id); // picture window that forces the kinds its text explains
int Tut_FirstPearl(int id);     // hint 1: text box once the first pearl has rolled in
int Tut_Gauge(int id);          // hint 4: arrow at the gauge once it is half full
int Tut_HammerEntry(int id);    // hints 6, 10, 11 on entry: announcement held back
int Tut_LessonEntry(int id);    // hint 7 on entry
int Tut_HammerButton(int id);   // hint 6: arrow at the hammer button once it is available
int Tut_HammerPearl(int id);    // hint 7: arrow at a pearl once the hammer is armed
int Tut_HammerReady(int id);    // hint 9: text box once the hammer is available
int Tut_HammerLevel(int id);    // hints 10 and 11: text box at the second or third hammer
int Tut_Item(int id);           // hints 16 and 17: arrow at a coin or an artefact

// The help pages opened by hint 0 were closed: the level runs, hint 0 is marked shown.
void Tut_HelpClosed();
// State of the actions back to a level's start (the hammer lesson waits for nothing).
void Tut_Actions_Reset();
// 1 while the help pages of hint 0 are up.
int Tut_HelpOpen();
