#include "render/TexturText.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void LoadTextFont() {}
void ShowIntroPicture() {}
void FadeScreen() {}

}  // namespace gw
