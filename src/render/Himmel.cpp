#include "render/Himmel.h"

namespace gw {

float SunX = 0, SunY = 0;

void LoadSkyTextures() {}
void LoadFlareTextures() {}
void DrawSunAndFlares(float) {}

}  // namespace gw
