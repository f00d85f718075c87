#include "sound/SoundU.h"

#include "core/StartInfo.h"

namespace gw {

std::array<bool, AnzahlSoundSlots + 1> SoundSlotLoaded{};
std::array<bool, AnzahlSoundSlots + 1> SoundSlotLooping{};
std::array<std::uint32_t, AnzahlSoundSlots + 1> SoundSlotStatus{};

namespace {

bool ValidSlot(std::int32_t slot) {
  return slot >= 1 && slot <= AnzahlSoundSlots;
}

}  // namespace

void InitSound(int) {
  if (SoundAvailable != 1) return;
  SoundSlotLoaded.fill(false);
  SoundSlotLooping.fill(false);
  SoundSlotStatus.fill(0);
}

void SetMasterVolume(std::int32_t, std::int32_t) {}

// No slot buffer exists yet, so nothing starts playing: the slot is marked
// loaded and its loop flag set as for a sound that plays.
void PlaySoundSlot(const std::string&, std::int32_t Slot, Byte Einmal, std::int32_t, std::int32_t,
                   std::int32_t) {
  if (SoundAvailable != 1 || !ValidSlot(Slot)) return;
  SoundSlotLoaded[Slot] = true;
  SoundSlotLooping[Slot] = Einmal == 0;
}

void SetSoundFreqVol(std::int32_t, std::int32_t, std::int32_t) {}

void StopSoundSlot(std::int32_t Slot) {
  if (SoundOn != 1 || !ValidSlot(Slot) || !SoundSlotLoaded[Slot]) return;
  SoundSlotStatus[Slot] = 0;
  SoundSlotLoaded[Slot] = false;
}

void StopAllSounds() {
  if (SoundAvailable != 1) return;
  for (std::int32_t n = 1; n <= AnzahlSoundSlots; ++n) StopSoundSlot(n);
}

Byte SoundSlotIdle(std::int32_t Slot) {
  if (!ValidSlot(Slot)) return 1;
  return SoundSlotStatus[Slot] == 0 ? 1 : 0;
}

void PauseSounds() {
  if (SoundAvailable != 1) return;
  for (std::int32_t n = 1; n <= AnzahlSoundSlots; ++n)
    if (SoundSlotLoaded[n]) SoundSlotStatus[n] = 0;
}

void ResumeLoopSounds() {}

}  // namespace gw
