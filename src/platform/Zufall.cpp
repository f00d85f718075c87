/*
 * Steps one shared 32-bit seed for both draw functions and rounds doubles to 64-bit integers.
 */
#include "platform/Zufall.h"

#include <cmath>

namespace gw {

std::uint32_t RandSeed = 0;

namespace {
inline void Step() { RandSeed = RandSeed * 134775813u + 1u; }
}  // namespace

std::int32_t Random(std::int32_t n) {
  Step();
  // A stepped state of 2^31 and n = 10 give 5.
  std::uint64_t p = static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(n);
  return static_cast<std::int32_t>(p >> 32);
}

double Random() {
  Step();
  return static_cast<double>(RandSeed) / 4294967296.0;
}

std::int64_t Round(double v) {
  double r = std::nearbyint(v);  // the default rounding mode: to nearest, ties to even
  // The negated test also catches NaN, which gives 0; values from 9.2e18 on end at the 64-bit
  // limits.
  if (!(r > -9.2e18 && r < 9.2e18)) return r > 0 ? INT64_MAX : (r < 0 ? INT64_MIN : 0);
  return static_cast<std::int64_t>(r);
}

}  // namespace gw
