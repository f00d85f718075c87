// The auto-generated scenery at run time.
#pragma once

namespace gw {

void RegisterGroundObjects();
void AutogenReleaseStep();

}  // namespace gw
