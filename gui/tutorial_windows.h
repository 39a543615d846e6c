// The windows the tutorial's hints open in the modal slot: the picture window (one hint, or a
// hint and its partner), the text box centred on the screen, and the arrow hint (the text box
// beside a point of interest, with a pulsing arrow pointing at it). Used by the hint table.
#pragma once
#include "gui/gui_btn.h"
#include "gui/modal.h"

struct TImage;

// What an arrow hint points at. The target is looked up again every frame by its identity
// (a pearl by its id, an item by its kind and place), never held by reference: the arrow
// follows it, and when it has gone the arrow is no longer drawn.
struct Hint_Target {
    enum Kind { POINT, PEARL, ITEM } kind = POINT;
    int pc_id = -1;               // PEARL: the pearl's id
    int item_name = -1;           // ITEM: the item's kind 0..7
    float item_x = 0, item_y = 0; // ITEM: its place (items never move)
};

// Picture window of hint id (with its partner below when it has one); close is the action of
// its "continue" button, whose custom_data1 is id.
void Hint_Picture(int id, GUIBtn_Callback close);
// Text box centred on the screen: the hint's text fitted from font into 295 x 110; ok null
// selects the default OK action; frame runs every frame while the box is open; pic may be null.
void Hint_Box(int id, GUIBtn_Callback ok, int font, Modal_Fn frame, TImage* pic);
// Text box beside (tx, ty) with an arrow pointing at it. ok_wanted -1: no OK button at all
// (ok ignored); otherwise ok null selects the default OK action. picture_left 1 lays the text
// out right of the picture (the item hints).
void Hint_Arrow(int id, GUIBtn_Callback ok, int font, int tx, int ty, int swallow, Modal_Fn frame,
                int ok_wanted, TImage* pic, const Hint_Target& target = Hint_Target(), int picture_left = 0);

// Default OK action of a text box: the level runs again, the hint (id in the button's
// custom_data1, or the open box's hint when btn is null) is marked shown, the box closes.
void Hint_DefaultOk(GUIBtn* btn);
// Closes the open hint window (the hammer lesson ends this way).
void Hint_Close();

// Start-up: the arrow image and the sizes the layout needs.
void Hint_Windows_Load();
// Level start: half the diagonal of the text box's background.
void Hint_Windows_LevelReset();

// The hint whose window (picture, box or arrow) is open, -1 when none.
int Hint_Windows_Open();
// 1 when the open window has a button or takes a key.
int Hint_Windows_TakesKey();
// The open arrow hint points at target from now on (looked up at once).
void Hint_Windows_Retarget(const Hint_Target& target);
// 1 while the open arrow hint's target has gone (its arrow is not drawn).
int Hint_Windows_TargetLost();
// Where the open arrow points; false when no arrow hint is open or its target has gone.
bool Hint_Windows_Arrow(int& x, int& y);
