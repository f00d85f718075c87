// The near terrain mesh around the eye.
#pragma once

#include <cstdint>

namespace gw {

extern std::int32_t FarViewDistance;  // outer limit of the far terrain, m
extern float FogRadius;               // radius for fog and the far mesh, m

void InitTerrainConstants();
void BuildNearMesh();
void ComputeNearMeshDistances();
// The mesh upkeep of one sub-step.
void UpdateNearMesh();
// Called after a camera relocation and after the terrain upkeep of every
// sub-step; there is nothing to do at these points.
void NearSceneResetHook();
void FrameTerrainHook();

}  // namespace gw
