#include "tasks/Video.h"

namespace gw {

Byte VideoAufnahme = 0;
Byte VideoVoll = 0;

void AviFrame() {}
void AviStop() {}

}  // namespace gw
