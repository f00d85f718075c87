// Distances, bearings and the polygon test on world coordinates (x east,
// y south, z down; metres).  Bearings are compass degrees (0 north, 90 east),
// converted with the program's factor of 57.3 degrees per radian.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

inline constexpr float GradProRad = 57.3f;

float Entfernung2D(float x1, float y1, float x2, float y2);
float Entfernung3D(float x1, float y1, float z1, float x2, float y2, float z2);
float EntfernungVonAuge2D(float x, float y);
float EntfernungVonAuge3D(float x, float y, float z);
std::int32_t Vorzeichen(float v);

// Compass bearing from (x1, y1) to (x2, y2).  |dx| below 0.02 counts as +0.02.
float Richtung(float x1, float y1, float x2, float y2);
// The same with the |dx| floor given (0.2 for the view and nose bearings).
float RichtungMitBoden(float x1, float y1, float x2, float y2, float floor);

struct PolygonPunkt {
  float x = 0, y = 0, z = 0;
};
inline constexpr int MaxPolygonPunkte = 1500;
using PolygonPunkte = std::array<PolygonPunkt, MaxPolygonPunkte>;

// 1 when (px, py) lies inside or on the convex polygon of the first n points
// (inside on the non-negative side of every edge), else 0.  n is limited to
// 1 .. 1500; n < 1 gives 0.
std::uint8_t PunktImPolygon(std::int32_t n, const PolygonPunkte& points, float px, float py);

}  // namespace gw
