/*
 * Defines the map of elevation-grid cells, which starts out value-initialised.
 */
#include "render/StatischeObjekte.h"

namespace gw {

Zellkarte<std::int32_t> ObjectCellMap{};

void BucketStaticObjects() {}
void DrawCellObjects(std::int32_t, std::int32_t, std::int32_t) {}
void StaticObjectReleaseStep() {}

}  // namespace gw
