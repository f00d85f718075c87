// The far terrain mesh.
#pragma once

namespace gw {

void BuildFarMesh();
void ScrollFarMesh();

}  // namespace gw
