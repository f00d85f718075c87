// The moving parts of the cockpit instruments on the panel: the needles of
// airspeed indicator, varios and averager, the two altimeter hands with the
// pressure window, the heading needle, the three clock hands, the compass
// drum and the yaw string.  DrawCockpitInstruments calls each one whose
// instrument switch is set, once per frame.
//
// Each needle takes its look and scale from one Instrument record of
// ACRecord (0 airspeed, 1 and 2 altimeter, 3 main vario, 4 clock, 5 heading,
// 6 averager, 7 vario 3, 8 vario 2).  While the flight runs a needle jitters
// by (r - 0.5) x A about its reading (r uniform in [0, 1), one draw per
// needle and frame), so on the mean it reads true.
#pragma once

namespace gw {

void DrawAirspeedNeedle();
void DrawAltimeter();
void DrawMainVarioNeedle();
void DrawVarioNeedle2();
void DrawVarioNeedle3();
void DrawAveragerNeedle();
void DrawHeadingNeedle();
void DrawCockpitClock();
void DrawCompassDrum();
void DrawInstrumentNone();
void DrawYawString();

}  // namespace gw
