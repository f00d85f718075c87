#include "traffic/VerkehrZeichnen.h"

namespace gw {

void MoveVerkehr() {}
void DrawWindenseil() {}
void DrawSchlepperStaub() {}
void DrawEigenStaub() {}
void DrawFlugspur() {}
void DrawRauchspur() {}

}  // namespace gw
