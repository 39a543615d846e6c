// Every table of function references is filled here, in one place, at start-up: the calls a
// lower floor makes upward (the chain into play and the effects, the level run into the
// dialogs, the dialogs into the screens and stores above them) and the main loop's steps.
// A boot test fails on any entry left empty. Tests that swap entries for recorders put the
// game's own back with the same functions.
#pragma once

void Wiring_Install();       // every table below
void Wiring_Chain();         // Chain_Hooks, the shots' item maker, the modifiers' removal actions
void Wiring_PlaySteps();     // the level run's gun, hammer, item, tutorial and save steps, the shots' item hooks
void Wiring_Effects();       // the level run's effect and weather steps, FX_Calls
void Wiring_InGameDialogs(); // InGame_Dialogs: the game's own dialogs
void Wiring_Menus();         // Later, the main loop's steps, the save notice, the screens
