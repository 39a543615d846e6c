// The path file writer: the text the path file reader reads back to the same records, in
// the shipped files' layout (one PT, BURST or GRAPHIC_ELEM block a line, every value written
// out, CR LF line ends, a blank line after each track).
#pragma once
#include <string>
#include "content/path_data.h"

// Appends the PATH ... ENDPATH block of one track to s.
void Path_Text_Write_Track(std::string& s, const PathFile_Track& t);
// The whole path file of d.
std::string Path_Text_Write(const PathFile_Data& d);
