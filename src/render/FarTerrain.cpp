#include "render/FarTerrain.h"

namespace gw {

std::array<std::array<MeshPunkt, kFarPunkte>, kFarPunkte> FarMesh{};
std::array<std::array<FarCell, kFarZellen>, kFarZellen> FarCells{};
std::array<std::array<std::array<float, 3>, kFarZellen>, kFarZellen> FarCellColours{};
std::int32_t FarCentreX = 0, FarCentreY = 0;

void BuildFarMesh() {}
void ComputeFarMeshColours() {}
void ScrollFarMesh() {}

}  // namespace gw
