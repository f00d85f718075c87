#include "traffic/Verkehr.h"

namespace gw {

float WinkelDiff(float a, float b) {
  constexpr float ZweiPi = 6.283185f;
  if (b < 0) {
    b += ZweiPi;
  } else if (b > ZweiPi) {
    b -= ZweiPi;
  }
  float d = a - b;
  if (d > 3.1415926f) {
    d -= ZweiPi;
  } else if (d < -3.1415926f) {
    d += ZweiPi;
  }
  return d;
}

void LoadZusatzVerkehr() {}
void MakePlatzRouten() {}
void InitPlatzVerkehr() {}

}  // namespace gw
