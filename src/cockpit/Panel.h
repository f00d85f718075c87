// The cockpit bitmap and the instrument panel textures.
#pragma once

namespace gw {

void LoadCockpitBitmap();
// Into the rendering context that is current.
void LoadCockpitPanel();

}  // namespace gw
