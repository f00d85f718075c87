// 3D transform math: angle caches, matrices, point transforms.
#pragma once

namespace gw {

void UpdateWinkelSinCos();
void BuildMatrizen();

}  // namespace gw
