// The first problem of a text and its line.
#include "content/text_problems.h"

void Text_Problems::Add(int line, const std::string& what, bool dropped) {
    if (count++ == 0) {
        first_line = line;
        first = what;
    }
    lost = lost || dropped;
}

int Text_LineOf(const char* text, size_t size, size_t pos) {
    int line = 1;
    for (size_t i = 0; i < pos && i < size; ++i)
        if (text[i] == '\n') ++line;
    return line;
}
