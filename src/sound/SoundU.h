// The sound engine: the one sound device and its eleven slots (1 .. 11).  A
// slot holds one whole ".wav" file of the sound folder and plays it once or
// in a loop at a volume and playback frequency the caller sets.  Volumes are
// percent (0 .. 100, negative = 100), frequencies Hz (negative = 22050).
//
// Slot convention (every caller keeps it): 1 wind, 2 vario tone, 3 vario
// beep, 4 airbrakes, 5 gear wind, 6 single sounds (clicks, toggles, task
// events, release, bumps, crash, birds), 7 rolling (RollSoundSlot), the
// turnpoint beeps and the buffet noise, 8 tow-plane engine and the airfield
// gong, 9 auxiliary engine, 10 creak, 11 unused.
//
// Every operation does nothing without sound (SoundAvailable = 0).  Without
// an audio device the engine runs silent with the same slot states, so the
// callers see sounds start and end as with one.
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
// The file last reported as unplayable in each slot, so that a sound played
// again and again (the birds) is reported once.
extern std::array<std::string, AnzahlSoundSlots + 1> SoundSlotBadFile;

// Fenster: the main window's handle.  Opens the default device.
void InitSound(int Fenster);
// Clears the slot flags and opens the named device ("" = the default).
// Without a device it prints one line and the engine goes on silent.
void InitDirectSound(int Fenster, const std::string& Geraet);
// At program end: the slot buffers and the device are released.
void ReleaseSound();

// Reads the file into the slot's buffer; false when it cannot be played
// (reported once per slot and file) or the buffer cannot be made: the slot
// then stays silent.
bool LoadWavToBuffer(std::int32_t Slot, const std::string& Datei);
// Loads the file (full path) into the slot and marks it loaded, whatever
// the load gave.
void LoadSoundSlot(std::int32_t Slot, const std::string& Datei);
// Volume 0 .. 100 (negative = 100) as hundredths of a decibel: 50 v - 5000,
// silent (-9200) at 0.
void SetSlotVolume(std::int32_t Slot, std::int32_t Volume);
// Frequency in Hz (negative = 22050), within 1 .. 65000.
void SetSlotFrequency(std::int32_t Slot, std::int32_t Frequenz);

// The master volume: the listener's gain, the mean of the two volumes in
// percent (0 .. 100) while sound is on, else 0.  The system's mixer is left
// alone.
void SetMasterVolume(std::int32_t VolumeA, std::int32_t VolumeB);
// Loads Name from SoundPfad into the slot and plays it once (Einmal = 1) or
// looping, at the rounded mean of the two volumes.
void PlaySoundSlot(const std::string& Name, std::int32_t Slot, Byte Einmal, std::int32_t VolumeA,
                   std::int32_t VolumeB, std::int32_t Frequenz);
// Frequency and volume of the slot's sound, which goes on where it is.
void SetSoundFreqVol(std::int32_t Slot, std::int32_t Frequenz, std::int32_t Volume);
// Stops a loaded slot and clears its loaded flag.
void StopSoundSlot(std::int32_t Slot);
void StopAllSounds();
// 1 when the slot's sound has ended (neither playing nor looping).
Byte SoundSlotIdle(std::int32_t Slot);
// Stops every loaded slot, keeping what is loaded and looping.
void PauseSounds();
// Plays every loaded looping slot again (a slot that plays goes on).
void ResumeLoopSounds();

// The volume a sound model or a slot call sends for a volume v: in an
// outside view lowered by CameraDistance / 4, rounded, within 0 .. 100.
std::int32_t AttenuatedVolume(double v);
// v rounded (halves to even) within lo .. hi; not a number gives lo.
std::int32_t RoundWithin(double v, std::int32_t lo, std::int32_t hi);

}  // namespace gw
