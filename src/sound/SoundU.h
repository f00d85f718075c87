// The sound engine's eleven slots (1 .. 11).  Volumes are percent (0 .. 100,
// negative = 100), frequencies Hz (negative = 22050).  Every operation does
// nothing without sound hardware (SoundAvailable = 0).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

inline constexpr int AnzahlSoundSlots = 11;

// Indexed by slot; element 0 is unused.
extern std::array<bool, AnzahlSoundSlots + 1> SoundSlotLoaded;   // loaded and not stopped since
extern std::array<bool, AnzahlSoundSlots + 1> SoundSlotLooping;  // last started as a loop
// The slot buffer's status word: 0 while it neither plays nor loops.
extern std::array<std::uint32_t, AnzahlSoundSlots + 1> SoundSlotStatus;

// Fenster: the main window's handle.
void InitSound(int Fenster);
void SetMasterVolume(std::int32_t VolumeA, std::int32_t VolumeB);
// Loads Name from SoundPfad into the slot and plays it once (Einmal = 1) or
// looping, at the rounded mean of the two volumes.
void PlaySoundSlot(const std::string& Name, std::int32_t Slot, Byte Einmal, std::int32_t VolumeA,
                   std::int32_t VolumeB, std::int32_t Frequenz);
void SetSoundFreqVol(std::int32_t Slot, std::int32_t Frequenz, std::int32_t Volume);
void StopSoundSlot(std::int32_t Slot);
void StopAllSounds();
// 1 when the slot's sound has ended (neither playing nor looping).
Byte SoundSlotIdle(std::int32_t Slot);
// Stops every loaded slot, keeping what is loaded and looping.
void PauseSounds();
// Plays every loaded looping slot again.
void ResumeLoopSounds();

}  // namespace gw
