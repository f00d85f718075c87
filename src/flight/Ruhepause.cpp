/*
 * Times the rest second with a flag and a start time that are checked on each call.
 */
#include "flight/Ruhepause.h"

#include <cstdint>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "sound/SoundU.h"

namespace gw {

namespace {

constexpr std::int64_t RuhepauseMs = 1000;

}  // namespace

Byte RestSecondRunning = 0;
std::int64_t RestSecondStart = 0;

void BeginneRuhepause() {
  RestSecondRunning = 1;
  RestSecondStart = ZeitMs();
}

bool RuhepauseLaeuft() {
  return RestSecondRunning != 0;
}

bool Ruhepause() {
  if (RestSecondRunning == 0) return false;
  if (ZeitMs() - RestSecondStart < RuhepauseMs) return true;
  // Cleared before the flight is ended, so later calls return false at once and the ending is not
  // repeated.
  RestSecondRunning = 0;
  FlugEnde = 1;
  Ausgerollt = 1;
  StopAllSounds();
  return false;
}

}  // namespace gw
