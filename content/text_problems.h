// What a content reader met in a text that it had to repair or leave out: every problem is
// logged as it is met, and the first one is kept here with its line so that the author of a
// hand-written file can be told where to look.
#pragma once
#include <cstddef>
#include <string>

struct Text_Problems {
    int count = 0;      // problems met
    int first_line = 0; // line (from 1) of the first problem; 0 when it has no line
    std::string first;  // what the first problem was, as it was logged
    bool lost = false;  // some part of the text was left out (a refused track), not just repaired

    // Counts one problem; keeps it when it is the first. dropped: a part of the text is lost.
    void Add(int line, const std::string& what, bool dropped);
};

// Line (from 1) of byte pos in text: line feeds before it, plus one.
int Text_LineOf(const char* text, size_t size, size_t pos);
