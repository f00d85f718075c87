#include "traffic/Verkehr.h"

namespace gw {

void LoadZusatzVerkehr() {}
void MakePlatzRouten() {}
void InitPlatzVerkehr() {}

}  // namespace gw
