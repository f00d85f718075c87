// Texture-font text and screen effects.
#pragma once

namespace gw {

void LoadTextFont();
void ShowIntroPicture();
void FadeScreen();

}  // namespace gw
