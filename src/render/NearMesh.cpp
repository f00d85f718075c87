#include "render/NearMesh.h"

#include "core/Variablen.h"

namespace gw {

std::int32_t FarViewDistance = 0;
float FogRadius = 0;

void InitTerrainConstants() {
  FarViewDistance = 20000;
  FogRadius = NearTerrainRadius;
}

void BuildNearMesh() {}
void ComputeNearMeshDistances() {}
void UpdateNearMesh() {}
void NearSceneResetHook() {}
void FrameTerrainHook() {}

}  // namespace gw
