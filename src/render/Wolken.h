// Cumulus clouds.
#pragma once

namespace gw {

void LoadCloudTexture();
void ErzeugeWolkenformen();

}  // namespace gw
