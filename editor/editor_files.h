// The player's own levels on disk: a folder "levels/<name>/" of the save folder holding
// "level.txt" and "path.txt" in the game's formats and the board picture carved from them,
// "board.png", each written atomically. Names are cleaned for the file system; reading goes
// through the game's readers (Editor_Read_Texts).
#pragma once
#include <string>
#include <vector>
#include "carve/carve_board.h"
#include "editor/editor_level.h"

constexpr int EDITOR_NAME_MAX = 40; // characters in a level's name

// name cleaned for a folder name: ASCII letters, digits, "-" and "_", single spaces between
// words; everything else (dots, slashes, control and non-ASCII characters) left out; at
// most EDITOR_NAME_MAX characters; "level" when nothing is left.
std::string Editor_CleanName(const std::string& name);
// The folder of the user level name (a cleaned name) on disk.
std::string Editor_Level_Dir(const std::string& name);
// Saves level as the user level Editor_CleanName(name), replacing one of that name: its two
// texts and `board`, the level's carved board picture (carved here when null). False with
// message (why it can't be played, or which file can't be written) and nothing written when
// Editor_Check refuses the level.
bool Editor_Save(const Editor_Level& level, const std::string& name, std::string& message,
                 const Carve_Picture* board = nullptr);
// The board picture a level folder (dir) was saved with, carved from the tracks whose
// Carve_Key is `key`. False, with a log line naming the file as shown/board.png, when it is
// missing, damaged, not of a board's size or carved from other tracks (a path.txt edited
// since).
bool Editor_Read_Board(const std::string& dir, const std::string& shown, uint64_t key, Carve_Picture& out);
// The two texts of a level folder on disk (dir), each at most 4 MiB. False with message naming
// the file as shown/<file> when one is missing, unreadable or too large.
struct Editor_Folder_Texts {
    std::string level, path;
};
bool Editor_Read_Folder(const std::string& dir, const std::string& shown, Editor_Folder_Texts& out,
                        std::string& message);
// Reads the level folder dir through the game's readers; messages name its files as shown/<file>.
bool Editor_Open_Folder(const std::string& dir, const std::string& shown, Editor_Level& out,
                        std::string& message);
// Opens the user level name (a cleaned name, as Editor_List gives). False with message naming
// the file (and line) when a file is missing, too large or damaged beyond repair; true with
// message naming the first repaired value, or empty.
bool Editor_Open(const std::string& name, Editor_Level& out, std::string& message);
// The names of the user levels, sorted without regard to letter case.
std::vector<std::string> Editor_List();
