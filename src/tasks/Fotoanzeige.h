// The pause screen: the photos of the photo folder, one after the other.
#pragma once

namespace gw {

// Runs the pause screen; returns when the pause ends (P or Esc).
void ShowPhotos();

}  // namespace gw
