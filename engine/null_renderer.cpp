// The null renderer: every call is accepted and nothing is drawn or read back.
#include "engine/null_renderer.h"

namespace {
struct Null_Renderer : Renderer {
    int generation = Renderer_NextGeneration();
    void Begin_Frame() override {}
    void Draw_Triangles(Gfx_Frame*, int, const Gfx_Vertex*, int) override {}
    void Set_Viewport(int, int, int, int) override {}
    void End_Frame() override {}
    int Draw_Calls() const override { return 0; }
    bool Read_Pixels(std::vector<uint32_t>&) override { return false; }
    int Generation() const override { return generation; }
};
} // namespace

std::unique_ptr<Renderer> Null_CreateRenderer() {
    return std::make_unique<Null_Renderer>();
}
