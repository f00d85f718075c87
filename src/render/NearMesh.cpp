#include "render/NearMesh.h"

#include "core/Variablen.h"

namespace gw {

NearTabelle<MeshPunkt> NearMesh{};
NearTabelle<NearCell> NearCells{};
NearTabelle<std::array<float, 2>> LRTexCoords{}, HRTexCoords{};
NearTabelle<std::array<float, 3>> ViewPoints{};
std::int32_t NearCentreX = 0, NearCentreY = 0;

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
