// The engine's event hook chain: modules that want the platform's raw input events (the touch
// manager) register a function with a priority and see each event as it is delivered.
#pragma once
#include "engine/input.h"

// Hands one event to every hook, highest priority first.
void Input_Emit(uint32_t id, int data, int x, int y, const Touch_Input* touches = nullptr);
