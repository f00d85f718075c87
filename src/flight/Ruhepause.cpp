#include "flight/Ruhepause.h"

#include <cstdint>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "sound/SoundU.h"

namespace gw {

namespace {

constexpr std::int64_t RuhepauseMs = 1000;

bool laeuft = false;
std::int64_t beginn = 0;

}  // namespace

void BeginneRuhepause() {
  laeuft = true;
  beginn = ZeitMs();
}

bool RuhepauseLaeuft() {
  return laeuft;
}

bool Ruhepause() {
  if (!laeuft) return false;
  if (ZeitMs() - beginn < RuhepauseMs) return true;
  laeuft = false;
  FlugEnde = 1;
  Ausgerollt = 1;
  StopAllSounds();
  return false;
}

}  // namespace gw
