// The cockpit layout file of the glider type.
#pragma once

namespace gw {

void LadeCockpitLayout();

}  // namespace gw
