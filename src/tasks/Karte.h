// The moving map and its map image.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte KartenModus;   // the moving map replaces the 3D view
extern Byte KarteFlugweg;  // the recorded track is drawn on the map
// The mouse point on the map screen, screen pixels.
extern std::int32_t KartenMausX, KartenMausY;

// The map picture: the world rectangle it covers (set by PrepareICAOMap) and
// its size in pixels.
extern float KarteXLinks, KarteXRechts;       // world x of the picture's left and right edge, m
extern float KarteYOben, KarteYUnten;         // world y of its top and bottom edge, m
extern std::int32_t KarteBreite, KarteHoehe;  // picture size, pixels
// The section of the picture on the screen, map pixels: left, right, top,
// bottom (set by DrawMap).
extern std::array<std::int32_t, 4> KarteAusschnitt;

void PrepareICAOMap();
void CentreMap();
void DrawMap();

}  // namespace gw
