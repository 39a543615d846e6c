// The level file writer: the text the level file reader reads back to the same record, in
// the shipped files' layout (one key a line, CR LF line ends, keys that are off left out).
#pragma once
#include <string>
#include "content/level_file.h"

// The level file of d: BOARD, PACK when set, the mirror flags, GUN_POS, WIN_POINTS,
// SHADOW_OFFSET, the modifier and joker chances above 0, the artefact places, NO_COINS,
// NO_HAMMER and the colour list when there are colours. Positions are written as given
// (screen units after mirroring, as the reader reads them).
std::string Level_Text_Write(const LevelFile_Data& d);
