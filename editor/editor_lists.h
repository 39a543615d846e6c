// Small pieces the editing operations share: the coordinate range the path file reader
// accepts, and insertion and removal in the fixed lists of a track (the slot that falls free
// is cleared, so two equal levels compare equal).
#pragma once
#include <algorithm>
#include "content/path_data.h"

inline int Editor_Coord(int v) {
    return std::clamp(v, -PATH_COORD_LIMIT, PATH_COORD_LIMIT);
}

// Puts value at index i of a list of n (n < its capacity); the entries from i move up one.
template <typename T> void Editor_Insert_At(T* list, int& n, int i, const T& value) {
    for (int k = n; k > i; --k)
        list[k] = list[k - 1];
    list[i] = value;
    ++n;
}

// Removes entry i of a list of n; the entries after it move down one.
template <typename T> void Editor_Remove_At(T* list, int& n, int i) {
    for (int k = i; k + 1 < n; ++k)
        list[k] = list[k + 1];
    list[--n] = T{};
}
