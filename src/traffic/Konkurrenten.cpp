#include "traffic/Konkurrenten.h"

namespace gw {

void InitKonkurrenten() {}
void SetzeStartKurs() {}

}  // namespace gw
