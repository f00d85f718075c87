// Local metric coordinates and the elevation grid of the landscape.
#pragma once

namespace gw {

void ReadHeightsHeader();
void LoadHeights();
// Ground z (down positive, so negative above height zero) at (x, y).
float GetTerrainHeight(float x, float y);

}  // namespace gw
