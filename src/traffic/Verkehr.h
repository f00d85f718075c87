// Airfield traffic and route traffic.
#pragma once

namespace gw {

// a - b brought into -pi .. pi (radians): b is first brought once into
// 0 .. 2 pi, then a result above pi loses 2 pi and one below -pi gains it.
float WinkelDiff(float a, float b);

void LoadZusatzVerkehr();
void MakePlatzRouten();
void InitPlatzVerkehr();

}  // namespace gw
