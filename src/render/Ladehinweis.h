// The landscape-loading notice, shown over the current frame while the
// near terrain loads a new block of photo tiles.
#pragma once

namespace gw {

// Draws the notice over the current OpenGL frame and presents it.
void ShowLoadingSceneryMsg();

}  // namespace gw
