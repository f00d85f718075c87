#include "render/Kacheln.h"

namespace gw {

Byte HRTexturesOn = 0;
std::int32_t LRBlockI = 0, LRBlockJ = 0;
std::int32_t HRBlockI = 0, HRBlockJ = 0;

void SelectLRBlock() {}
void LoadLRBlock(std::int32_t, std::int32_t) {}
void SelectHRBlock() {}
void LoadHRBlock(std::int32_t, std::int32_t) {}
void CheckHRBlock() {}
void TerrainInitHook() {}

}  // namespace gw
