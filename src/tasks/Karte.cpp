#include "tasks/Karte.h"

namespace gw {

Byte KartenModus = 0;

void PrepareICAOMap() {}
void CentreMap() {}
void DrawMap() {}

}  // namespace gw
