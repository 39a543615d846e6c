// The board art of a tried level (play/trial_level.h): it is not the pack's board but its own,
// carved from its tracks (carve/carve_board.h) or handed over by whoever starts the trial, and
// the game makes its board picture and element images from those pixels.
#pragma once
#include "carve/carve_board.h"

struct TImage;

// A new one-frame image holding the picture's pixels; null for an empty picture.
TImage* Picture_Image(const Carve_Picture& picture);
// A new image of the art's element image img_id_file, flipped by the mirror bits; null when the
// art has no such image.
TImage* Art_Elem_Image(const Carve_Art& art, int img_id_file, int mirror);
// The tried level's art: the art Trial_Start was given, else carved from its texts the first
// time it is asked for (and kept for the rest of the trial).
const Carve_Art& Trial_Art();
// A new image of the tried level's element image img_id_file, flipped by the mirror bits; null
// when its tracks name no such image. The tried level's Path_File_Context::elem_image.
TImage* Trial_Elem_Image(int img_id_file, int mirror);
