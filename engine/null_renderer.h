// A renderer that draws nothing: runs that only simulate (the level checker, replays) pay
// for no pixels.
#pragma once
#include <memory>
#include "engine/renderer.h"

std::unique_ptr<Renderer> Null_CreateRenderer();
