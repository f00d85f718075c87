// Sky, sun and flares.  The sky is a textured box around the eye: a band of
// eight quads between two octagons carries the horizon picture, a fan over
// the upper octagon the sky picture.  The sun is a blended square far away
// in the direction the time of day gives, drawn with three glare textures.
// The same direction gives SunX and SunY for the ground and cloud shadows.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

extern std::int32_t HorizontTexturId, HimmelTexturId;
extern std::array<std::int32_t, 4> FlareTexturIds;  // slots 1 .. 3
// Horizontal components (world x, y) of the direction toward the sun.
extern float SunX, SunY;

void LoadSkyTextures();
void LoadFlareTextures();
// The box around the eye, through the cockpit view or the outside camera.
void DrawSkyBox();
// t: time of day, seconds.  Draws the sun and its glare when it lies more
// than 100 km ahead; sets SunX and SunY whether it is seen or not.
void DrawSunAndFlares(float t);
// The direction (x east, y south, z down) toward the sun at time t:
// (cos(10/57.3) sin a, sin(10/57.3), -cos a), with the angle a from the noon
// position turning 10 degrees an hour, east before noon and west after it
// (a = -(t / 60 - 720) x 180 / 1080 / 57.3).  At noon the sun stands 10
// degrees south of the zenith; at 3:00 and 21:00 on the eastern and western
// horizon.
std::array<float, 3> SonnenRichtung(float t);

}  // namespace gw
