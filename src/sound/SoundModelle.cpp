#include "sound/SoundModelle.h"

namespace gw {

void LoadLoopSounds() {}
void StartLoopSounds() {}
void UpdateFlightSounds() {}
void UpdateVarioSound() {}
void UpdateTowEngineSound() {}
void UpdateAuxEngineSound() {}

}  // namespace gw
