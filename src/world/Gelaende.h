// Local metric coordinates and the elevation grid of the landscape.
//
// The local frame: x grows east, y grows south, z points down, all in metres;
// the origin (0, 0) is the longitude Lon0 and the latitude Lat0.  One degree
// of longitude is 68530.59675852 m and one of latitude 111312.14072877 m
// everywhere in the landscape.
//
// The grid "heights.txh" holds 985 x 852 nodes of ground z (the negated
// elevation), spaced GitterZelleX by GitterZelleY metres.  Node (30, 30) is
// the north-west corner of the scenery rectangle (SceneryXMin, SceneryYMin),
// so node (i, j) lies at x = SceneryXMin + (i - 30) * GitterZelleX and
// y = SceneryYMin + (j - 30) * GitterZelleY.  Cells are counted from the
// scenery corner: cell (ci, cj) has the nodes (ci + 30, cj + 30) north-west
// to (ci + 31, cj + 31) south-east; the grid covers the cells -30..953 and
// -30..820.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

// A point or vector of three singles: in the world frame (x east, y south,
// z down) or in the body frame of the glider (x forward, y right, z down).
struct Punkt3 {
  float x = 0, y = 0, z = 0;
};

inline constexpr int GitterPunkteX = 985;  // nodes west to east
inline constexpr int GitterPunkteY = 852;  // nodes north to south
inline constexpr int GitterRand = 30;      // nodes west and north of the scenery corner

inline constexpr double MeterProGradLaenge = 68530.59675852;
inline constexpr double MeterProGradBreite = 111312.14072877;

// The four numbers of the "heights.txh" header as read; values 2 and 3 are
// kept and not used.
extern std::array<float, 4> HeightsHeader;
extern float Lon0;  // longitude of the local origin (header value 1)
extern float Lat0;  // latitude of the local origin (header value 4)
// Ground z of the nodes, x-major: HeightGrid[i][j], i west to east, j north to south.
extern std::array<std::array<float, GitterPunkteY>, GitterPunkteX> HeightGrid;

float LongitudeToX(float lon);
float LatitudeToY(float lat);
float XToLongitude(float x);
float YToLatitude(float y);

// Positions read from data files: why (latitude, longitude) in degrees
// cannot be used, empty when it can.  A latitude beyond +-90, a longitude
// beyond +-180, or a place farther than SzenerieRand outside the scenery
// rectangle is refused.
inline constexpr double SzenerieRand = 100000;  // m
std::string PositionFehler(float breite, float laenge);

// Whole degrees, minutes and seconds of an angle in degrees; the parts keep
// the sign of the angle, the seconds are rounded halves to even (so 60 can
// occur).
void DegToDMS(float deg, std::int32_t& d, std::int32_t& m, std::int32_t& s);

// Lines 1 to 5 of "heights.txh": HeightsHeader, Lon0, Lat0.  Runs first of
// the scenery loaders.  Throws StartupError when the file cannot be read.
void ReadHeightsHeader();
// The whole file: the header again (Lon0 and Lat0 untouched) and the nodes.
// Runs after the tile index readers, which set the scenery corner.
void LoadHeights();

// Ground z at (x, y): the plane of the grid triangle that holds the point
// (each cell is split by its diagonal from the north-east to the south-west
// node).  Outside the grid: the value of the nearest edge node.
float GetTerrainHeight(float x, float y);

// The cell of a point counted from the scenery corner, truncated toward zero.
void HeightGridCell(std::int32_t& ci, std::int32_t& cj, float x, float y);

}  // namespace gw
