// The sound models: the looping sounds and their pitch and volume per frame.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte VarioOhneTE;  // the vario tone follows the plain vario (no total-energy compensation)

void LoadLoopSounds();
// Starts the looping slots at volume 0.
void StartLoopSounds();
void UpdateFlightSounds();
void UpdateVarioSound();
void UpdateTowEngineSound();
// The vario tone (slot 2) and the vario beep (slot 3): frequency in Hz
// (negative = 22050), volume in percent.
void SetVarioToneSound(std::int32_t Frequenz, std::int32_t Volume);
void SetVarioBeepSound(std::int32_t Frequenz, std::int32_t Volume);

}  // namespace gw
