// The tile indexes of the low- and high-resolution photo tiles.
#pragma once

namespace gw {

void ReadLRTileIndex();
void ReadHRTileIndex();

}  // namespace gw
