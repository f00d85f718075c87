// Sky, sun and flares.
#pragma once

namespace gw {

// Horizontal components of the unit vector toward the sun (world x and y),
// set from the time of day by DrawSunAndFlares: the shift of a shadow per
// metre of height.
extern float SunX, SunY;

void LoadSkyTextures();
void LoadFlareTextures();
// t: time of day, seconds.
void DrawSunAndFlares(float t);

}  // namespace gw
