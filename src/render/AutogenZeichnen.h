// The auto-generated scenery drawn by the near-terrain walk: each near cell
// that holds an autogen object is tested for range and view, drawn far away
// (or at low detail) as a flat ground tile when it is a village or factory
// cell, and otherwise made an instance the first time it is needed and drawn
// with its detail faces, face thinning and animation.  The faces go on the
// scenery stack (render/ObjektStapel.h).
#pragma once

#include <cstdint>

namespace gw {

// Near-mesh cell (r, c), whose autogen object is 0 or above.
void UpdateDrawAutogen(std::int32_t r, std::int32_t c);
// Ground tile t draped on the terrain at (x, y), d metres from the viewer.
void DrawGroundObjects(std::int32_t t, float x, float y, float d);

}  // namespace gw
