// The edited level as the game's two texts, and back: the level file and the path file in
// exactly the game's formats, read through the game's own readers with their rules for
// untrusted text (values clamped, broken tracks refused, each said with its file and line).
#pragma once
#include <string>
#include "editor/editor_level.h"

// The level file and path file texts of level (the gun and artefact places mirrored as the
// level file keeps them).
void Editor_Write_Texts(const Editor_Level& level, std::string& level_text, std::string& path_text);
// Reads the two texts into out; level_name and path_name name the files in log lines and in
// message. False, with message naming the file and line, when a part of the path file had to
// be left out (a broken track, a 17th track, more than a pool holds). True otherwise; message
// then names the first value that was repaired, or is empty.
bool Editor_Read_Texts(const std::string& level_text, const std::string& path_text,
                       const std::string& level_name, const std::string& path_name, Editor_Level& out,
                       std::string& message);
// A copy of shipped level number n (1-based) to start from: its level and path files as they
// are, un-mirrored (the copy's board is the board's own orientation), its pack named. False
// with message when there is no such level or its files can't be read.
bool Editor_From_Shipped(int n, Editor_Level& out, std::string& message);
