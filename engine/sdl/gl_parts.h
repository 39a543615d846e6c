// Pieces of the OpenGL renderer shared by its files: the vertex it uploads, the shader programs
// and the making of page textures. OpenGL 2.1; the context must be current on this thread.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/renderer.h"
#include "engine/sdl/gl_renderer.h"

// One vertex as the GPU gets it: the drawing service's vertex and the factors of its blend
// mode (bytes read by the mixed program; see the renderer).
struct Gl_Vertex {
    float x, y, u, v;
    uint32_t argb;
    uint32_t factors;
};

// The programs, indexed by these. Plain: texture x colour. Mask: alpha below 0.5 discarded, the
// rest opaque. Mixed: any of modes 1 to 4 per vertex, as premultiplied output. Attributes: 0
// position (logical units), 1 texture coordinates, 2 colour, 3 mode factors.
enum { kProgramPlain, kProgramMask, kProgramMixed, kProgramCount };
struct Gl_Programs {
    unsigned name[kProgramCount] = {};
};

// Compiles and links every program; false (with a log line) on failure.
bool Gl_MakePrograms(Gl_Programs& out);
// Deletes every program.
void Gl_FreePrograms(Gl_Programs& p);
// Makes page's texture for screen generation `generation`, or refreshes the frames that
// changed, and builds its mip-maps when the page carries them. scratch is reused memory.
void Gl_UploadPage(Gfx_Page& page, int generation, std::vector<uint32_t>& scratch, Gl_Stats& stats);
// Points the minifying filter of page's texture (bound now) at its mip-maps or at level 0 only.
void Gl_SampleMips(Gfx_Page& page, bool mips);
