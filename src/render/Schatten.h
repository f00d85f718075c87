// Ground shadows of the models: their shadow polygons (Part of every .DDD
// model) flattened onto the terrain 2 cm above it, shifted along the sun by
// the model's height above the ground (SunX, SunY per metre), drawn dark and
// translucent.  Polygons of fewer than three corners are left out.
#pragma once

#include <cstdint>

namespace gw {

// Object type t at (x, y, z); ModellMatrix holds the instance's rotation.
// h := z - the ground z under (x, y) (negative above the ground), always;
// the shadow (black, 40 % opaque, one triangle a polygon) only when
// h > -100.  The angles are not read.  Drawn at once with the culling and
// depth writes as they are.
void DrawObjektSchatten(std::int32_t t, float& h, float x, float y, float z, float gier, float roll, float nick);
// The same for the scenery stack of the near-terrain walk (culling on,
// depth writes on).
void StapelObjektSchatten(std::int32_t t, float& h, float x, float y, float z);
// Aircraft model m (2 and up): 30 % opaque, each polygon of its corners.
void DrawFlugzeugSchatten(std::int32_t m, float& h, float x, float y, float z, float gier, float roll,
                          float nick);
// The own glider (aircraft model 0) below 100 m above the ground, through
// the terrain (depth test always passes) and never culled; afterwards the
// depth function is GL_LEQUAL and culling is on.
void DrawSegelflugzeugSchatten();

}  // namespace gw
