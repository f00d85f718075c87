#include "cockpit/Panel.h"

namespace gw {

void LoadCockpitBitmap() {}
void LoadCockpitPanel() {}

}  // namespace gw
