// The near terrain mesh around the eye.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

// One mesh point (the far mesh uses the same record).
struct MeshPunkt {
  float x = 0, y = 0;  // world position on an elevation-grid node, m
  float z = 0;         // ground z at (x, y), m (down)
  float dist = 0;      // a distance, m: read by the far mesh only
};

// One mesh cell, corners (i, j), (i+1, j), (i+1, j+1), (i, j+1).
struct NearCell {
  float dist = 0;               // horizontal distance of the cell's centre from the mesh centre node, m
  std::int32_t gi = 0, gj = 0;  // the elevation-grid cell the mesh cell covers
};

// Points a side of the mesh tables: NearCellsX + 2 and NearCellsY + 2 fit.
inline constexpr int kNearTabelle = 131;
// A mesh table, indexed [i][j]: i along x (west to east), j along y (north
// to south).
template <typename T>
using NearTabelle = std::array<std::array<T, kNearTabelle>, kNearTabelle>;

extern NearTabelle<MeshPunkt> NearMesh;                // the mesh points
extern NearTabelle<NearCell> NearCells;                // the mesh cells
extern NearTabelle<std::array<float, 2>> LRTexCoords;  // (u, v) of each point in its low-res texture
extern NearTabelle<std::array<float, 2>> HRTexCoords;  // (u, v) of each point in its high-res texture
// The view-frame position (depth, right, down) of each point this frame,
// written by the mesh transforms; the far pass uses it first.
extern NearTabelle<std::array<float, 3>> ViewPoints;
extern std::int32_t NearCentreX, NearCentreY;  // index of the centre node

extern std::int32_t FarViewDistance;  // outer limit of the far terrain, m
extern float FogRadius;               // radius for fog and the far mesh, m

void InitTerrainConstants();
// The near mesh's radius and its odd numbers of cells (and points) across,
// from the terrain detail level.
void NahgitterGroesse();
// The mesh around the eye (AugeX, AugeY): its points on the grid nodes and
// the grid cell of every mesh cell (counted from the scenery corner, floor:
// cells west or north of it are negative).
void BuildNearMesh();
void ComputeNearMeshDistances();
// The mesh upkeep of one sub-step: a new LR block near the edge of the
// loaded one (when the choice differs from it), a new LR window when the
// uploaded one no longer covers the mesh, else at most one row and one
// column scrolled toward the eye.
void UpdateNearMesh();
// The uploaded LR window covers the mesh around the eye (the columns and
// rows of AugeX -+ NearTerrainRadius, AugeY -+ NearTerrainRadius, within
// the block's 9).
bool LRFensterDecktMesh();
// The mesh built anew, the window uploaded around it, the texture
// coordinates of every point.
void ErneuereLRFenster();
// Called after a camera relocation and after the terrain upkeep of every
// sub-step; there is nothing to do at these points.
void NearSceneResetHook();
void FrameTerrainHook();

}  // namespace gw
