// The cockpit layout file of the glider type (ACDatenPfad + LayoutDatei):
// the panel and the pilot's eye, the screen table, the instrument switches
// and needles, the yaw string, compass, message and computer areas, the
// cockpit extras, the levers and stick, and the engine instruments.  The
// records filled here are part of ACRecord (flight/AC.h).
//
// Body frame: x forward, y right, z down, metres.  Panel sizes are in
// millimetres of panel; the reader multiplies them by PanelMassstab.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "world/Gelaende.h"

namespace gw {

// One needle (entries 0..9 of ACRecord.Instrumente; the instruments use 0..8:
// 0 airspeed, 1 and 2 altimeter, 3 main vario, 4 clock, 5 heading,
// 6 averager, 7 vario 3, 8 vario 2).
struct Instrument {
  std::int32_t Art = 0;                           // unit of the scale, 1 .. 3 by instrument
  float WinkelQuadrat = 0;                        // quadratic term of the needle angle
  float MitteX = 0, MitteY = 0;                   // needle centre right of and below PanelPunkt, mm (scaled)
  std::array<Byte, 3> Farbe{};                    // R, G, B
  float WinkelNull = 0;                           // needle angle at the value 0, rad
  float Skalenwert = 0;                           // angle per unit, or the value of a full turn
  float Minimum = 0;                              // smallest value shown
  float Maximum = 0;                              // largest value shown
  float Innenradius = 0, Laenge = 0, Breite = 0;  // needle shape, mm (scaled)
  std::int32_t Elementtyp = 0;                    // shape 0 .. 6 of DrawInstrumentElement
};
inline constexpr int MaxInstrumente = 10;

// Parameters of the cockpit extras and the engine instruments, defined by
// their use in the instrument code; Int[k] / Real[k] is value k + 1.
struct TExtraA {
  std::array<std::int32_t, 4> Int{};
  std::array<float, 5> Real{};  // 1, 2 and 5 scaled
};
struct TExtraB {
  std::array<std::int32_t, 4> Int{};
  std::array<float, 6> Real{};  // 1 .. 4 scaled; 6 > 0 marks the gear indicator
};
struct TMotorinstrumente {
  std::array<std::int32_t, 4> Int1{};
  std::array<float, 6> Real1{};
  std::array<std::int32_t, 4> Int2{};
  std::array<float, 4> Real2{};
  std::array<std::int32_t, 4> Int3{};
  std::array<float, 4> Real3{};
  std::array<std::int32_t, 14> Int4{};
};

// Values the layout sets besides ACRecord.
extern float
    PanelMassstab;  // millimetres per panel-picture pixel: PanelBreite / 512, 1 with the second window
extern Punkt3 Pilotenauge;    // the pilot's eye in the body frame, after the screen row's offsets
extern Byte FahrwerkAnzeige;  // the panel shows a gear indicator
// The screen table, rows 1 .. 10 (entry 0 unused): vertical field of view
// and head pitch in degrees, eye offsets in metres.  Rows by BildBreite:
// 640 -> 1, 800 -> 2, 1024 -> 3, 1280 -> 4, 1400 and 1600 -> 5.
extern std::array<float, 11> SichtwinkelTabelle, KopfNickTabelle, AugeVersatzX, AugeVersatzZ;
// Ten test triangles in the body frame: 0 .. 3 along the centre line, 4 .. 6
// at y = +0.4 m, 7 .. 9 at y = -0.4 m.
extern std::array<std::array<Punkt3, 3>, 10> ACsurfaces;

// Reads the layout file named by the aircraft data into ACRecord and the
// values above; sets Sichtwinkel and KopfNickStandard for the screen width.
// Runs once at start-up after LadeACdata.
void LadeCockpitLayout();
// The row of the screen table for a window width (0 for a width it has no row for).
int Bildschirmzeile(std::int32_t breite);

}  // namespace gw
