#include "render/FarTerrain.h"

namespace gw {

void BuildFarMesh() {}
void ScrollFarMesh() {}

}  // namespace gw
