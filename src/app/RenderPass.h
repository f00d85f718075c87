// The render pass: one frame of the scene into the back buffer of the main
// window (and of the second window when it is open); it never swaps buffers.
#pragma once

namespace gw {

void RenderScene();

}  // namespace gw
