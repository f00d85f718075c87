#include "render/Wolken.h"

namespace gw {

void LoadCloudTexture() {}
void ErzeugeWolkenformen() {}

}  // namespace gw
