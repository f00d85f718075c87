// Clocks and the measured frame rate.  There is no fixed time step: every
// per-step quantity is divided by Framerate, so one sub-step advances the
// world by one frame time, and Zeitraffer sub-steps per frame speed it up.
#pragma once

#include <cstdint>

#include "core/Variablen.h"
#include "platform/HPCounter.h"

namespace gw {

extern THPCounter HPCounter1;  // millisecond clock and frame limiter
extern THPCounter HPCounter2;  // the flight dynamics' own step timing

extern float Framerate;          // frames per second, 15 at start, never below 2
extern std::int32_t FramerateInt;
extern float MittlereFramerate;  // frames per simulated second
extern float LetzteFPSMessung;   // ms: start of the current 20-frame window
extern float FPSMessDauer;       // ms: length of the last window
extern Byte TexturesReloaded;    // throw away the window that holds a reload
// Simulated time of day, seconds.  Kept in double precision: single-precision
// seconds near 40000 lose most of a 1/60 s frame time in each addition.
extern double SimZeit;
extern float Motorlaufzeit;      // seconds with the auxiliary engine running
extern Byte MotorLaeuft;
extern std::int32_t Zeitraffer;  // sub-steps per frame, 1 or 4
extern std::int32_t FrameZaehler;
extern std::int64_t MinFrameZeit;  // µs, 1000000 div MaxFPS
extern std::int64_t FrameStart;    // µs of HPCounter1 at the frame's start
extern std::int64_t LetzteZeit, FrameDauer;  // µs of HPCounter2
extern float GemesseneFPS;

std::int64_t ZeitMs();
float MessFrameZeit();
void UpdateFPS();
void UpdateSimZeit();
// Busy-waits the given time (the time-of-day clock; nothing sleeps).
void Warte(float Millisekunden);

}  // namespace gw
