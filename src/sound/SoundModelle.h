// The sound models: the looping sounds and their pitch and volume per frame.
#pragma once

namespace gw {

void LoadLoopSounds();
// Starts the looping slots at volume 0.
void StartLoopSounds();
void UpdateFlightSounds();
void UpdateVarioSound();
void UpdateTowEngineSound();
// The auxiliary engine's pitch and volume from MotorTon and Drehzahl.
void UpdateAuxEngineSound();

}  // namespace gw
