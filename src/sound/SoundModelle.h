// The sound models: the looping sounds and their pitch and volume per frame.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte VarioOhneTE;  // the vario display and tone follow the plain vario (no total-energy compensation)

void LoadLoopSounds();
// Starts the looping slots at volume 0.
void StartLoopSounds();
void UpdateFlightSounds();
void UpdateVarioSound();
void UpdateTowEngineSound();

}  // namespace gw
