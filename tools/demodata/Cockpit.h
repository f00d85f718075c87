// The demo glider's instrument panel, shared by the cockpit layout writer
// (Flugzeug.cpp) and the painter of the panel picture and the cockpit bitmap
// (Cockpitbilder.cpp): the dials are painted with their ticks and numerals
// where the same needle laws that the layout gives put the needles, so dial
// and needle agree.
//
// Panel coordinates are millimetres right of and below the panel point, which
// lies at the top centre of the panel; the panel picture is 512 x 512 pixels
// at 1 mm a pixel (PanelMassstab 1).  Angles in radians, 0 straight up,
// positive clockwise as the pilot sees the panel.
#pragma once

#include <cmath>

namespace demo::cockpit {

inline constexpr double Pi = 3.14159265358979;

// Instrument centres and dial radii (mm).
struct Dial {
  double x, y, r;
};
inline constexpr Dial Fahrtmesser{-170, 78, 40};
inline constexpr Dial Vario{-82, 78, 40};
inline constexpr Dial Hoehenmesser{6, 78, 40};
inline constexpr Dial Vario2{94, 78, 40};
inline constexpr Dial Uhr{180, 66, 28};
inline constexpr double PanelUnten = 176;  // lower edge of the board

// Airspeed: km/h, angle = zero + scale v + bend v^2, within 40 .. 280: the
// parabola through 40 km/h at -150 degrees, 160 km/h at +10 degrees and
// 280 km/h at +150 degrees (the low speeds slightly spread).
inline constexpr double FahrtMin = 40, FahrtMax = 280;
inline constexpr double Grad = Pi / 180;
inline constexpr double FahrtBiegung =
    ((150 - 10) * Grad / (280 - 160) - (10 + 150) * Grad / (160 - 40)) / ((280 + 160) - (160 + 40));
inline constexpr double FahrtSkala = (10 + 150) * Grad / (160 - 40) - FahrtBiegung * (160 + 40);
inline constexpr double FahrtNull = -150 * Grad - FahrtSkala * 40 - FahrtBiegung * 40 * 40;
inline double FahrtWinkel(double v) {
  v = std::fmin(std::fmax(v, FahrtMin), FahrtMax);
  return FahrtNull + FahrtSkala * v + FahrtBiegung * v * v;
}
inline constexpr double FahrtGruen0 = 75, FahrtGruen1 = 180, FahrtVne = 270;

// Varios and averager: m/s, 12 m/s a full turn (6.2827225 rad, the
// program's 360 / 57.3), 0 at nine o'clock, within -5 .. 5.
inline constexpr double VarioSkala = 12, VarioNull = -1.5708, VarioGrenze = 5;
inline double VarioWinkel(double w) {
  w = std::fmin(std::fmax(w, -VarioGrenze), VarioGrenze);
  return w * 6.2827225 / VarioSkala + VarioNull;
}

// Altimeter: 1000 m a turn (the long hand) and 10000 m a turn, 0 up.
inline double HoehenWinkel(double h, double proTurn) {
  return h * 6.28329 / proTurn;
}

// Altimeter pressure window (centre, width, height) below the altimeter's
// centre, and the MacCready window (centre, width, height) of vario 2, as
// painted on the panel.  The layout's readout boxes share their centres;
// their width is the text's, their height h that of a text drawn 1.8 h tall
// in the glyphs of size h: 6 mm picks the 6 x 8 glyphs, which the cockpit
// view draws larger than the picture's pixels at every screen size.
inline constexpr double DruckX = 6, DruckY = 89, DruckB = 26, DruckH = 13;
inline constexpr double McX = 94, McY = 91, McB = 20, McH = 13;
inline constexpr double TextH = 6, DruckTextB = 24, McTextB = 18;

// Compass drum: window (centre x, top, width, height, mm) on the panel; the
// strip in the cockpit bitmap at row KompassZeile, 0.4 pixels a degree, the
// heading H centred at column KompassSpalte + 0.4 (180 - H).
inline constexpr double KompassX = 0, KompassOben = 6, KompassB = 56, KompassH = 16;
inline constexpr int KompassSpalte = 128, KompassZeile = 230;

// Sprites of the atlas (cockpit-bitmap pixels): left, top, width, height,
// and the anchor pixel.
struct Sprite {
  int links, oben, breite, hoehe, ankerX, ankerY;
};
inline constexpr Sprite TrimmMarke{8, 262, 14, 8, 8, 266};         // anchor: its tip at the left
inline constexpr Sprite Fahrwerksknopf{40, 258, 22, 22, 51, 269};  // anchor: its centre
// The trim scale: the marker's tip at (TrimmX, TrimmY + gain x trim degrees).
inline constexpr double TrimmX = -236, TrimmY = 62, TrimmGain = 2.5;
inline constexpr double TrimmMin = -4, TrimmMax = 12;  // degrees, the aircraft data's range
// The gear knob: retracted above, extended below.
inline constexpr double GearX = 228, GearEin = 118, GearAus = 146;
// Water-ballast bar (left, top, right, bottom mm).
inline constexpr int BallastL = -250, BallastO = 100, BallastR = -240, BallastU = 160;

// Message panel and flight-computer display on the cockpit bitmap.
inline constexpr int MeldungX = 270, MeldungY = 8, MeldungB = 340, MeldungH = 120;
inline constexpr int ComputerX = 270, ComputerY = 300, ComputerB = 224, ComputerH = 150;

}  // namespace demo::cockpit
