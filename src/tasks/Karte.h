// The moving map and its map image.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte KartenModus;  // the moving map replaces the 3D view

void PrepareICAOMap();
void CentreMap();
void DrawMap();

}  // namespace gw
