#include "render/Himmel.h"

namespace gw {

void LoadSkyTextures() {}
void LoadFlareTextures() {}
void DrawSunAndFlares(float) {}

}  // namespace gw
