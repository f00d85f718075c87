// Sky, sun and flares.
#pragma once

namespace gw {

void LoadSkyTextures();
void LoadFlareTextures();
// t: time of day, seconds.
void DrawSunAndFlares(float t);

}  // namespace gw
