#include "render/Wolken.h"

namespace gw {

std::array<Wolkenform, kWolkenformen> WolkenFormen{};
std::array<Wolke, kMaxWolken> Wolken{};
std::int32_t CloudTextureId = 0;

void LoadCloudTexture() {}
void ErzeugeWolkenformen() {}
void ZeichneWolken() {}

}  // namespace gw
