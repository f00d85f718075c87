/*
 * Computes distances, compass bearings and the polygon test from the arguments alone. The two eye
 * distances also read the global eye position, so their result depends on where the eye stands at
 * the call. No shared state is written.
 */
#include "core/Geometrie.h"

#include <algorithm>
#include <cmath>

#include "core/Variablen.h"

namespace gw {

float Entfernung2D(float x1, float y1, float x2, float y2) {
  float dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

float Entfernung3D(float x1, float y1, float z1, float x2, float y2, float z2) {
  float dx = x1 - x2, dy = y1 - y2, dz = z1 - z2;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float EntfernungVonAuge2D(float x, float y) {
  float dx = x - AugeX, dy = y - AugeY;
  return std::sqrt(dx * dx + dy * dy);
}

float EntfernungVonAuge3D(float x, float y, float z) {
  float dx = x - AugeX, dy = y - AugeY, dz = AugeZ - z;
  float qx = dx * dx, qy = dy * dy, qz = dz * dz;  // each square in single precision
  return std::sqrt(qx + qy + qz);
}

std::int32_t Vorzeichen(float v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

float RichtungMitBoden(float x1, float y1, float x2, float y2, float floor) {
  float dx = x2 - x1;
  // The floor prevents a division by zero; two equal points give dy 0, hence a = 0 and a bearing
  // of 90.
  if (std::fabs(dx) < floor) dx = floor;
  float dy = y2 - y1;
  double a = std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(static_cast<double>(dx))) * 57.3;
  double r;
  // y grows southwards, so dy < 0 is north: from (0, 0) to (10, -10) a is about 45 and the bearing
  // 90 - 45 = 45.
  if (dx > 0)
    r = dy < 0 ? 90.0 - a : 90.0 + a;
  else
    r = dy < 0 ? 270.0 + a : 270.0 - a;
  return static_cast<float>(r);
}

float Richtung(float x1, float y1, float x2, float y2) {
  return RichtungMitBoden(x1, y1, x2, y2, 0.02f);
}

std::uint8_t PunktImPolygon(std::int32_t n, const PolygonPunkte& points, float px, float py) {
  if (n < 1) return 0;
  n = std::min(n, MaxPolygonPunkte);
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const PolygonPunkt& a = points[i];
    const PolygonPunkt& b = points[(i + 1) % n];
    // The corners must run clockwise on the map: edge (0, 0) to (10, 0) with point (5, 5) gives 10
    // * 5 - 0 = 50, inside.
    float cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    if (cross >= 0) ++count;
  }
  return count == n ? 1 : 0;
}

}  // namespace gw
