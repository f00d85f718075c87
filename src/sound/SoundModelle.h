// The sound models: the flight state turned into the continuous sounds of
// the flight, once a frame.  Each model owns its slots of the sound engine
// and sets their frequency and volume:
//   1 "windnoise.wav"  wind          2 "variodauer.wav" vario tone (sink)
//   3 "variobeep.wav"  vario beep    4 "airbrake.wav"   airbrakes
//   5 "UC.wav"         gear wind     7 "rollen.wav"     ground roll
//   8 "motor.wav"      tow plane     9 "Hilfsmotor.wav" auxiliary engine
//  10 "knarren.wav"    creak
// The loops are loaded at start-up and started, silent, in the frame in
// which the flight starts; from then on only frequency and volume change.
// Every volume a model computes is attenuated by the outside view
// (AttenuatedVolume) and 0 while sound is off.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern std::int32_t VarioOhneTE;  // 1: one continuous tone of VarioRaw; 0: VarioTE with tone and beep
extern Byte SchleppSoundAktiv;    // the tow-engine loop plays in slot 8

void LoadLoopSounds();
// Starts the looping slots at volume 0 and 22050 Hz (the gear wind only
// with a retractable gear), and the rolling sound while on the ground.
void StartLoopSounds();
// Wind, gear wind, airbrakes and creak.
void UpdateFlightSounds();
// The vario tone (sink) or beep (climb), or the plain vario's tone.
void UpdateVarioSound();
// The tow plane's engine by its distance from the eye.
void UpdateTowEngineSound();
// The auxiliary engine's pitch and volume from MotorTon and Drehzahl.
void UpdateAuxEngineSound();
// Slot 2 (tone) or 3 (beep) at a frequency and an attenuated volume.
void SetVarioToneSound(std::int32_t Frequenz, std::int32_t Volume);
void SetVarioBeepSound(std::int32_t Frequenz, std::int32_t Volume);

}  // namespace gw
