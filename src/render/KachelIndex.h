// The tile indexes of the low- and high-resolution photo tiles, and the two
// rectangles they define: the scenery rectangle (also the anchor of the
// elevation grid) and the flyable rectangle inside it.
//
// An index file ("LR" / "HR" + landscape name + ".tei" in the landscape
// folder) lists the tiles row by row, north to south and west to east within
// a row, each with its edges in degrees and its JPEG file name in "LRSat\" or
// "HRSat\".  The edges are stored in world metres.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ShortString.h"

namespace gw {

struct Kachel {
  ShortString<35> Datei;         // image file name below LRSat\ or HRSat\ (empty when refused)
  float x1 = 0, x2 = 0;          // west and east edge, m
  float y1 = 0, y2 = 0;          // north and south edge, m
  float MitteX = 0, MitteY = 0;  // centre, m (set when a block is chosen)
  float Dist = 0;                // distance of the centre from the eye, m
};

inline constexpr int MaxLRTiles = 30;  // per direction
inline constexpr int MaxHRTiles = 50;

// [i][j]: i west to east, j north to south.
extern std::array<std::array<Kachel, MaxLRTiles>, MaxLRTiles> LRTiles;
extern std::int32_t LRTilesX, LRTilesY, LRTilePixels;
extern std::array<std::array<Kachel, MaxHRTiles>, MaxHRTiles> HRTiles;
extern std::int32_t HRTilesX, HRTilesY, HRTilePixels;

// Scenery rectangle (from the LR tile bounds), reload margins and the
// rectangle every moving object stays inside (13900 m inside the scenery).
extern float SceneryXMin, SceneryXMax, SceneryYMin, SceneryYMax;
extern float LRReloadMarginX, LRReloadMarginY;
extern float FlyLimitXMin, FlyLimitXMax, FlyLimitYMin, FlyLimitYMax;

// Start-up only, right after ReadHeightsHeader (the edges are converted with
// LongitudeToX / LatitudeToY) and before LoadHeights.  ReadLRTileIndex also
// sets the scenery and flyable rectangles.  Counts beyond the tables are cut
// with a message; a missing index leaves no tiles and a zero rectangle.
void ReadLRTileIndex();
void ReadHRTileIndex();

}  // namespace gw
