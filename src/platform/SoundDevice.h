// The sound device: eleven slot buffers (1 .. 11) that play a whole sound
// once or in a loop at a volume and a playback frequency.  OpenAL Soft
// underneath, one source and one buffer per slot; nothing outside the
// platform layer sees it.
//
// Without a device (none there, or it cannot be opened) the same calls work
// on a silent engine: each slot keeps its sound's length, frequency, volume,
// loop flag and play position by the counter's clock, so a sound played once
// ends when its length at the set frequency has passed, with or without a
// device.  The engine starts silent; OpenSoundDevice makes it audible.
//
// Slot calls with a slot outside 1 .. 11 do nothing (and read as idle).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Wav.h"

namespace gw {

inline constexpr int SoundDeviceSlots = 11;

// Opens the device of that name ("" = the default device).  False, with the
// reason in `error`, when there is none to open: the engine stays silent.
bool OpenSoundDevice(const std::string& device, std::string& error);
// Releases every slot buffer and the device; the engine is silent and empty.
void CloseSoundDevice();
// A device mixes the slots.
bool SoundDeviceAudible();

// Replaces the slot's sound: the slot is stopped and its old buffer freed
// first.  The new sound stands at its beginning, not playing, looping off.
// False when the device refuses the buffer: the slot is then empty.
bool LoadSlotBuffer(int slot, const WavSound& sound);
// The slot without a sound: silent and idle.
void ClearSlotBuffer(int slot);
bool SlotBufferLoaded(int slot);

// Volume in hundredths of a decibel, -10000 .. 0 (gain 10^(mB / 2000)).
void SetSlotBufferVolume(int slot, std::int32_t mB);
// Playback frequency in Hz, > 0: the sound's own rate plays it unchanged.
void SetSlotBufferFrequency(int slot, std::int32_t hz);
// Plays from where the slot stands (its beginning after a load or after it
// played to its end) once or looping.  A slot that plays goes on playing
// where it is; only its loop flag changes.
void PlaySlotBuffer(int slot, bool looping);
// Stops and keeps the position (a later play resumes there).
void StopSlotBuffer(int slot);
// The slot's sound is playing (a stopped one, one played to its end and an
// empty slot are idle).
bool SlotBufferPlaying(int slot);

// The listener's gain (the program's master volume), clamped to 0 .. 1.
void SetListenerGain(float gain);

// Read back from the device (or the silent engine): the gain and the pitch
// (frequency / the sound's rate) the slot's source has, its sound's rate
// (22050 for an empty slot) and its loop flag; the listener's gain.
float SlotBufferGain(int slot);
float SlotBufferPitch(int slot);
std::int64_t SlotBufferRate(int slot);
bool SlotBufferLooping(int slot);
// Where the slot's sound stands, in seconds of the sound at its own rate.
double SlotBufferPosition(int slot);
float ListenerGain();

}  // namespace gw
