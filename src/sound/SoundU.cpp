/*
 * Keeps the per-slot state and converts percent and Hz into what the sound device functions take.
 * Starting a sound runs from loading the file through pitch and volume to playing it, and later
 * calls change only pitch and volume. The loaded and looping flags decide what a stop, a pause or
 * a resume touches. Switching sound off does not stop the slots: calls still go through at volume
 * 0, so sounds start and end as usual.
 */
#include "sound/SoundU.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "platform/Report.h"
#include "platform/SoundDevice.h"
#include "platform/Wav.h"
#include "platform/Zufall.h"
#include "sound/SoundModelle.h"

namespace gw {

std::array<bool, AnzahlSoundSlots + 1> SoundSlotLoaded{};
std::array<bool, AnzahlSoundSlots + 1> SoundSlotLooping{};
std::array<std::string, AnzahlSoundSlots + 1> SoundSlotBadFile{};

namespace {

constexpr std::int32_t kNeutralFrequency = 22050;
constexpr int kTowSlot = 8;
// Bounds a caller's volume before the arithmetic; SetSlotVolume cuts to 100.
constexpr std::int32_t kLargeVolume = 1000000;

bool ValidSlot(std::int32_t slot) {
  return slot >= 1 && slot <= AnzahlSoundSlots;
}

// The outside-view attenuation of a slot call, unrounded and unclamped.
double OutsideView(double v) {
  // A volume of 50 at camera distance 80 becomes 30, and the result stops at 0. Values above 100
  // pass, as the callers limit them later.
  if (Cockpitsicht == 1) return v;
  return std::max(v - static_cast<double>(CameraDistance) / 4.0, 0.0);
}

}  // namespace

std::int32_t RoundWithin(double v, std::int32_t lo, std::int32_t hi) {
  // This test has to come first, since clamp lets a value that is not a number through and its
  // conversion to an integer would be undefined. Clamping before the conversion keeps the value in
  // range.
  if (std::isnan(v)) return lo;
  v = std::clamp(v, static_cast<double>(lo), static_cast<double>(hi));
  return static_cast<std::int32_t>(Round(v));
}

std::int32_t AttenuatedVolume(double v) {
  return RoundWithin(OutsideView(v), 0, 100);
}

void InitSound(int Fenster) {
  if (SoundAvailable != 1) return;
  InitDirectSound(Fenster, "");
}

void InitDirectSound(int, const std::string& Geraet) {
  // The flags and the reported files are reset before the device is opened, so they start fresh
  // even when opening fails.
  SoundSlotLoaded.fill(false);
  SoundSlotLooping.fill(false);
  SoundSlotBadFile.fill(std::string());
  std::string error;
  if (!OpenSoundDevice(Geraet, error)) {
    std::printf("Gleitwerk: no sound device (%s): the flight goes on without sound\n", error.c_str());
    std::fflush(stdout);
  }
}

void ReleaseSound() {
  CloseSoundDevice();
  SoundSlotLoaded.fill(false);
  SoundSlotLooping.fill(false);
}

bool LoadWavToBuffer(std::int32_t Slot, const std::string& Datei) {
  if (!ValidSlot(Slot)) return false;
  WavSound sound;
  std::string error;
  if (!LoadWav(Datei, sound, error)) {
    // The old buffer is cleared so that the slot does not go on with its previous sound in place
    // of the requested one.
    ClearSlotBuffer(Slot);
    // Only the last bad file is remembered: two bad files taking turns in one slot are reported
    // each time.
    if (SoundSlotBadFile[Slot] != Datei) {
      SoundSlotBadFile[Slot] = Datei;
      ReportWarning("sound file " + Datei + " " + error + "; sound slot " + std::to_string(Slot) +
                    " stays silent");
    }
    return false;
  }
  return LoadSlotBuffer(Slot, sound);
}

void LoadSoundSlot(std::int32_t Slot, const std::string& Datei) {
  if (SoundAvailable != 1 || !ValidSlot(Slot)) return;
  // The result is dropped on purpose: a slot whose file failed still counts as loaded and takes
  // part in stop, pause and resume.
  LoadWavToBuffer(Slot, Datei);
  SoundSlotLoaded[Slot] = true;
}

void SetSlotVolume(std::int32_t Slot, std::int32_t Volume) {
  if (SoundAvailable != 1) return;
  if (Volume < 0) Volume = 100;
  Volume = std::min(Volume, 100);
  std::int32_t mB = Volume * 50 - 5000;
  // Volume 1 gives -4950 and stays audible, 50 gives -2500 and 100 gives 0; only volume 0, at
  // -5000, falls under this limit.
  if (mB < -4999) mB = -9200;
  SetSlotBufferVolume(Slot, mB);
}

void SetSlotFrequency(std::int32_t Slot, std::int32_t Frequenz) {
  if (SoundAvailable != 1) return;
  if (Frequenz < 0) Frequenz = kNeutralFrequency;
  SetSlotBufferFrequency(Slot, std::clamp(Frequenz, 1, 65000));
}

void SetMasterVolume(std::int32_t VolumeA, std::int32_t VolumeB) {
  if (SoundOn != 1) {
    SetListenerGain(0);
    return;
  }
  // Volumes of 80 and 50 give a gain of 0.65.
  const double mean = (static_cast<double>(VolumeA) + static_cast<double>(VolumeB)) / 2.0;
  SetListenerGain(static_cast<float>(RoundWithin(mean, 0, 100)) / 100.0f);
}

void PlaySoundSlot(const std::string& Name, std::int32_t Slot, Byte Einmal, std::int32_t VolumeA,
                   std::int32_t VolumeB, std::int32_t Frequenz) {
  if (SoundAvailable != 1 || !ValidSlot(Slot)) return;
  // The file is read again at every call, which also sets the loaded flag that StopSoundSlot
  // needs.
  LoadSoundSlot(Slot, SoundPfad + Name);
  double a = 0, b = 0;
  if (SoundOn == 1) {
    a = OutsideView(VolumeA < 0 ? 100.0 : VolumeA);
    b = OutsideView(VolumeB < 0 ? 100.0 : VolumeB);
    // Each volume is attenuated on its own and may exceed 100; only the mean is cut. In the
    // cockpit 150 and 40 give 95.
    a = static_cast<double>(RoundWithin(a, 0, kLargeVolume));
    b = static_cast<double>(RoundWithin(b, 0, kLargeVolume));
    if (Frequenz < 0) Frequenz = kNeutralFrequency;
  } else {
    Frequenz = kNeutralFrequency;
  }
  // Pitch and volume go out before the start, so that the sound does not begin with the slot's
  // previous values.
  SetSlotFrequency(Slot, Frequenz);
  SetSlotVolume(Slot, RoundWithin((a + b) / 2.0, 0, 100));
  SoundSlotLooping[Slot] = Einmal == 0;
  PlaySlotBuffer(Slot, Einmal == 0);
  // A single sound in the tow engine's slot (the airfield gong) has taken the
  // engine's place: the engine loop starts again when it is wanted.
  if (Slot == kTowSlot && Einmal != 0) SchleppSoundAktiv = 0;
}

void SetSoundFreqVol(std::int32_t Slot, std::int32_t Frequenz, std::int32_t Volume) {
  if (SoundAvailable != 1 || !ValidSlot(Slot)) return;
  std::int32_t v = 0;
  if (SoundOn == 1) {
    if (Frequenz < 0) Frequenz = kNeutralFrequency;
    v = AttenuatedVolume(Volume < 0 ? 100.0 : Volume);
  } else {
    Frequenz = kNeutralFrequency;
  }
  SetSlotFrequency(Slot, Frequenz);
  SetSlotVolume(Slot, v);
}

// A loaded slot stops whether sound is on or off: the stop at the end of a
// flight must hold when sound is switched on again.
void StopSoundSlot(std::int32_t Slot) {
  if (!ValidSlot(Slot) || !SoundSlotLoaded[Slot]) return;
  StopSlotBuffer(Slot);
  // With the flag cleared, ResumeLoopSounds passes over this slot until something is loaded into
  // it again.
  SoundSlotLoaded[Slot] = false;
}

void StopAllSounds() {
  if (SoundAvailable != 1) return;
  for (std::int32_t n = 1; n <= AnzahlSoundSlots; ++n) StopSoundSlot(n);
}

Byte SoundSlotIdle(std::int32_t Slot) {
  // Without sound a slot counts as idle, so that a caller waiting for silence is not held up for
  // good.
  if (SoundAvailable != 1 || !ValidSlot(Slot)) return 1;
  return SlotBufferPlaying(Slot) ? 0 : 1;
}

// The flags stay untouched, because ResumeLoopSounds picks its slots by them. Single sounds cut
// off here are not resumed.
void PauseSounds() {
  if (SoundAvailable != 1) return;
  for (std::int32_t n = 1; n <= AnzahlSoundSlots; ++n)
    if (SoundSlotLoaded[n]) StopSlotBuffer(n);
}

void ResumeLoopSounds() {
  if (SoundAvailable != 1 || SoundOn != 1) return;
  // Sound switched on again: the master volume comes back with it.
  SetListenerGain(static_cast<float>(std::clamp(Lautstaerke, 0, 100)) / 100.0f);
  for (std::int32_t n = 1; n <= AnzahlSoundSlots; ++n)
    if (SoundSlotLoaded[n] && SoundSlotLooping[n]) PlaySlotBuffer(n, true);
}

}  // namespace gw
