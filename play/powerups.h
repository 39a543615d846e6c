// The power-ups in the level run: modifiers, the flame orb, the hammer, coins, artefacts and
// treasures set up at start-up.
#pragma once

void PowerUps_Init();         // the tables of the kinds, hammer levels, items and treasures
void PowerUps_LoadImages();   // start-up images (runs PowerUps_Init first)
