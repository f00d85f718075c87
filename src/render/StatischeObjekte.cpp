#include "render/StatischeObjekte.h"

namespace gw {

void BucketStaticObjects() {}
void StaticObjectReleaseStep() {}

}  // namespace gw
