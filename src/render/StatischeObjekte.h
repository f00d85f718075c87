// Placed objects sorted into the cells of the elevation grid.
#pragma once

namespace gw {

void BucketStaticObjects();
void StaticObjectReleaseStep();

}  // namespace gw
