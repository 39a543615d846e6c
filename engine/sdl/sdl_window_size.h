// The size a window really has on the screen, asked of the window system. Without a window
// manager a full-screen request leaves the X window at its old size while SDL reports the
// desktop's; drawing for SDL's size would then scale the screen for an area the window does
// not cover. Where the window system can't be asked, SDL's drawable size is the answer.
#pragma once

struct SDL_Window;

// The window's drawable size in pixels; false (SDL's answer kept) when it can't be asked.
bool Window_RealSize(SDL_Window* window, int& width, int& height);
// True when a window manager runs (it places and sizes windows; full screen is its work).
bool Window_ManagerRuns(SDL_Window* window);
// With no window manager: moves and sizes the window over the whole display itself, so a
// full-screen request is honoured; true when the window now covers width x height.
bool Window_CoverDisplay(SDL_Window* window, int width, int height);
