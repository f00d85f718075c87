/*
 * Picks the mesh walking order by compass quadrant, after Kompass360 has normalised the heading.
 */
#include "render/Laufordnung.h"

#include <cmath>

namespace gw {

float Kompass360(float h) {
  if (!std::isfinite(h)) return 0.0f;
  float r = std::fmod(h, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 rounds to 360 itself.
  if (r >= 360.0f) r = 0.0f;
  return r;
}

Laufordnung WaehleLaufordnung(float h, std::int32_t nA, std::int32_t nB) {
  h = Kompass360(h);
  if (h >= 225 && h < 315) return {true, 0, 1};
  if (h >= 45 && h < 135) return {true, nA - 1, -1};
  if (h >= 135 && h < 225) return {false, nB - 1, -1};
  return {false, 0, 1};
}

}  // namespace gw
