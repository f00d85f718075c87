#include "sound/SoundModelle.h"

namespace gw {

Byte VarioOhneTE = 0;

void LoadLoopSounds() {}
void StartLoopSounds() {}
void UpdateFlightSounds() {}
void UpdateVarioSound() {}
void UpdateTowEngineSound() {}
void SetVarioToneSound(std::int32_t, std::int32_t) {}
void SetVarioBeepSound(std::int32_t, std::int32_t) {}

}  // namespace gw
