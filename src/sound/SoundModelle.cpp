#include "sound/SoundModelle.h"

namespace gw {

Byte VarioOhneTE = 0;

void LoadLoopSounds() {}
void StartLoopSounds() {}
void UpdateFlightSounds() {}
void UpdateVarioSound() {}
void UpdateTowEngineSound() {}

}  // namespace gw
