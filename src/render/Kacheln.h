// Photo texture streaming: the 2 x 2 blocks of low- and high-resolution
// tiles around the eye.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte HRTexturesOn;                // high-resolution tiles switched on
extern std::int32_t LRBlockI, LRBlockJ;  // first tile of the current LR block
extern std::int32_t HRBlockI, HRBlockJ;  // first tile of the current HR block

void SelectLRBlock();
void LoadLRBlock(std::int32_t I, std::int32_t J);
void SelectHRBlock();
void LoadHRBlock(std::int32_t I, std::int32_t J);
void CheckHRBlock();
void TerrainInitHook();

}  // namespace gw
