// The auto-generated scenery at run time.
#pragma once

#include <cstdint>

namespace gw {

void RegisterGroundObjects();
void AutogenReleaseStep();
// The autogen object of near-mesh cell (r, c): made an instance if need be,
// and drawn.  Called by the near-terrain walk.
void UpdateDrawAutogen(std::int32_t r, std::int32_t c);

}  // namespace gw
