#include "render/Segelflugzeug.h"

namespace gw {

void DrawSegelflugzeug() {}
void DrawCockpitModell() {}
void DrawCockpitHebel() {}

}  // namespace gw
