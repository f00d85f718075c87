// The order in which the terrain passes walk their mesh: line by line from
// the far side of the view toward the eye, and within a line from both ends
// toward the eye's cell, so that nearer ground (and what stands on it) is
// drawn later.  x (the first index, a) grows east, y (b) south.
#pragma once

#include <cstdint>

namespace gw {

// A compass heading in degrees brought into 0 .. 360 (360 itself becomes 0);
// one that is not finite counts as 0.
float Kompass360(float h);

struct Laufordnung {
  bool zeilen = false;       // the lines are rows of constant a (else columns of constant b)
  std::int32_t erste = 0;    // the first line walked
  std::int32_t schritt = 1;  // +1 or -1 from line to line
};

// By the view heading h (compass degrees, any value): 225 <= h < 315 rows
// a = 0 upward; 45 <= h < 135 rows from the last down; 135 <= h < 225
// columns b from the last down; otherwise columns b = 0 upward.  nA, nB:
// cells along a and b.
Laufordnung WaehleLaufordnung(float h, std::int32_t nA, std::int32_t nB);

// Position k (0 .. n - 1) of a line of n cells whose eye cell is `mitte`:
// 0 .. mitte - 1, then n - 1 down to mitte + 1, then mitte.
inline std::int32_t LinienZelle(std::int32_t k, std::int32_t n, std::int32_t mitte) {
  if (k < mitte) return k;
  if (k < n - 1) return n - 1 - (k - mitte);
  return mitte;
}

}  // namespace gw
