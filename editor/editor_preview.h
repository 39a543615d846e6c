// The editor's preview: the level's tracks roll pearls as they will in play (the game's own
// chain simulation, waves and speeds), without matching, scoring or losing: a pearl that
// reaches the hole simply drops in. Started again whenever the tracks change.
#pragma once

struct Editor_Level;

// Puts the level's tracks into the simulation and starts its waves from the beginning.
void Editor_Preview_Start(const Editor_Level& level);
// One frame: moves the pearls unless paused, then draws them in their layers.
void Editor_Preview_Frame(bool paused);
// Takes the tracks and pearls away and gives the chain back the game's hooks.
void Editor_Preview_Stop();
