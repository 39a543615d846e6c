// Tracks of a board as the content generator finds them: those of the first level that uses
// the board, read from the level files already written into the content folder.
#pragma once
#include "content/path_data.h"

// The tracks of board `board` of pack `pack`: the path file of the first level naming the
// board, as written (a mirrored level flips both its board and its track, so the unmirrored
// coordinates fit the image). False, and out left empty, when no level names the board.
bool Gen_LoadBoardTracks(int pack, int board, PathFile_Data& out);
