#include "world/Gelaende.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void ReadHeightsHeader() {}
void LoadHeights() {}
float GetTerrainHeight(float, float) { return 0; }

}  // namespace gw
