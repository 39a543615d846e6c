// Counts the writes of each file of the save folder in a test (and names the file behind a
// descriptor, for read and write hooks that fail on one file only). Every write goes to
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

// The name (without folder) of the file an open descriptor refers to, "" when unknown.
inline std::string Fd_File_Name(int fd) {
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return "";
    std::string name(path, static_cast<size_t>(n));
    return name.substr(name.rfind('/') + 1);
}

inline long Write_Counting(int fd, const void* bytes, size_t size) {
    std::string name = Fd_File_Name(fd);
    if (!name.empty() && lseek(fd, 0, SEEK_CUR) == 0) {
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
