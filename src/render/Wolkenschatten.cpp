#include "render/Wolkenschatten.h"

namespace gw {

std::array<WolkenSchattenEintrag, kMaxWolken> WolkenSchattenInfo{};
std::array<std::array<SchattenQuadrat, kMaxPuffs>, kMaxWolken> WolkenSchattenEcken{};

void BerechneWolkenSchatten() {}
void ZeichneWolkenSchatten(std::int32_t /*p*/) {}

}  // namespace gw
