// The far terrain: beyond the textured near terrain the landscape goes on to
// FarViewDistance as a coarse mesh of flat-coloured cells, 1000 m apart,
// whose colour fades from the haze toward the horizon colour with distance.
// Drawn first, without depth test, strictly back to front.
#pragma once

#include <array>
#include <cstdint>

#include "render/NearMesh.h"

namespace gw {

// One far cell: the horizontal distance of its centre from the centre of
// cell (19, 19), the cell that holds the eye, in whole metres.
struct FarCell {
  float dist = 0;
};

// Points a side of FarMesh (row and column 40 are filled by the build only)
// and cells a side of the cell tables.
inline constexpr int kFarPunkte = 41;
inline constexpr int kFarZellen = 39;

// The mesh points, 1000 m apart on the kilometre grid, indexed [i][j]: i
// along x (west to east), j along y (north to south).  A point's dist is its
// horizontal distance from the eye at the build, in whole metres.
extern std::array<std::array<MeshPunkt, kFarPunkte>, kFarPunkte> FarMesh;
extern std::array<std::array<FarCell, kFarZellen>, kFarZellen> FarCells;
extern std::array<std::array<std::array<float, 3>, kFarZellen>, kFarZellen> FarCellColours;  // RGB
extern std::int32_t FarCentreX, FarCentreY;  // centre indices (19)

// Around the eye, then the distances and colours.
void BuildFarMesh();
void ComputeFarMeshDistances();
// Haze colour within FogRadius - 2000 m, else toward the horizon colour
// with |min((dist - R) / (FarViewDistance - R), 1)|.
void ComputeFarMeshColours();
// One kilometre row and one column toward the eye when it has left the
// centre square.
void ScrollFarMesh();
// The far pass: the mesh into the view (cockpit or camera), then the cells.
void DrawFarTerrain();
void DrawFarCellsOrdered();

}  // namespace gw
