// Cloud shadows on the terrain.
#pragma once

namespace gw {

void BerechneWolkenSchatten();

}  // namespace gw
