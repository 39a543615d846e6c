// Counts the writes of each file of the save folder in a test. Every write goes to
// "<file>.tmp" first and is renamed, so a write call that starts at offset 0 of a temporary
// file is one write of <file>. Write_Count_Start installs the counting write call (clears the
// counts), Write_Count_Stop puts the system's back.
#pragma once
#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include "shell/paths.h"

// Writes since Write_Count_Start, by file name without folder ("config.txt", "config.bin").
inline std::map<std::string, int> g_writes;

inline long Write_Counting(int fd, const void* bytes, size_t size) {
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n > 0 && lseek(fd, 0, SEEK_CUR) == 0) {
        std::string name(path, static_cast<size_t>(n));
        name = name.substr(name.rfind('/') + 1);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) name.resize(name.size() - 4);
        ++g_writes[name];
    }
    return static_cast<long>(write(fd, bytes, size));
}

inline void Write_Count_Start() {
    g_writes.clear();
    Paths_SetWriteFn(Write_Counting);
}

inline void Write_Count_Stop() {
    Paths_SetWriteFn(nullptr);
}
