// The render pass: one frame of the scene into the back buffer of the main
// window (and of the second window when it is open); it never swaps buffers.
// A far pass without depth test (sky, sun, far terrain), a near pass with it
// (clouds, near terrain with its objects, airfield marks, task lines,
// traffic), then the cockpit pass or the glider seen from outside, then the
// overlays.  The modelview matrix stays the identity: only the projection
// changes between the passes.
#pragma once

namespace gw {

// Expects the main window's context current and leaves it current.
void RenderScene();

}  // namespace gw
