#include "core/Timing.h"

#include <algorithm>

#include "core/StartInfo.h"
#include "platform/Zufall.h"

namespace gw {

THPCounter HPCounter1;
THPCounter HPCounter2;

// The frame rate starts at 15 even before InitVariablen, so nothing divides
// by zero in a sub-step run without the full start-up.
float Framerate = 15.0f;
std::int32_t FramerateInt = 15;
float MittlereFramerate = 15.0f;
float LetzteFPSMessung = 0;
float FPSMessDauer = 0;
Byte TexturesReloaded = 0;
double SimZeit = 0;
float Motorlaufzeit = 0;
Byte MotorLaeuft = 0;
std::int32_t Zeitraffer = 1;
std::int32_t FrameZaehler = 0;
std::int64_t MinFrameZeit = 0;
std::int64_t FrameStart = 0;
std::int64_t LetzteZeit = 0, FrameDauer = 0;
float GemesseneFPS = 0;

std::int64_t ZeitMs() { return HPCounter1.ReadMicroseconds() / 1000; }

float MessFrameZeit() {
  float now = static_cast<float>(ZeitMs());
  FPSMessDauer = now - LetzteFPSMessung;
  LetzteFPSMessung = now;
  // A window of 0 ms (a clock that did not move) counts as the fastest rate
  // the division can give instead of an infinite one.
  if (FPSMessDauer <= 0) return 20000.0f;
  return 20000.0f / FPSMessDauer;
}

void UpdateFPS() {
  if (FrameZaehler % 20 != 0 || FrameZaehler <= 2) return;
  if (TexturesReloaded != 0) {
    LetzteFPSMessung = static_cast<float>(ZeitMs());
    TexturesReloaded = 0;
  } else {
    Framerate = std::max(MessFrameZeit(), 2.0f);
    FramerateInt = static_cast<std::int32_t>(Round(Framerate));
  }
  if (FrameZaehler > 500) {
    double flown = SimZeit - static_cast<double>(StartZeit);
    MittlereFramerate = flown > 0 ? static_cast<float>(FrameZaehler / flown) : 15.0f;
  } else {
    MittlereFramerate = 15.0f;
  }
}

void UpdateSimZeit() {
  UpdateFPS();
  SimZeit += Zeitraffer * (1.0 / Framerate);
  if (MotorLaeuft == 1) Motorlaufzeit += static_cast<float>(Zeitraffer * (1.0 / Framerate));
}

void Warte(float Millisekunden) {
  // The time-of-day clock wraps to 0 at midnight: a reading below the first
  // one counts on from there, so the wait still ends after the asked time.
  const std::int64_t day = 24LL * 60 * 60 * 1000;
  std::int64_t start = MillisekundenDesTages();
  for (;;) {
    std::int64_t now = MillisekundenDesTages();
    std::int64_t passed = now - start;
    if (passed < 0) passed += day;
    if (static_cast<double>(passed) >= Millisekunden) break;
  }
}

}  // namespace gw
