// Software against OpenGL pictures of the same 800 x 600 frame.
#pragma once
#include <cstdint>
#include <vector>

// Prints the largest per-channel difference and the share of pixels differing by more than 8
// ("gl-compare <name>: ..."), and writes both side by side (software | OpenGL) to
// gl-compare-<name>.png.
void Picture_CompareReport(const char* name, const std::vector<uint32_t>& software,
                           const std::vector<uint32_t>& opengl);
