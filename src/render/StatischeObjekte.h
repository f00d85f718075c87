// Placed objects sorted into the cells of the elevation grid.
#pragma once

#include <cstdint>

#include "world/Zellkarte.h"

namespace gw {

// One value per elevation-grid cell: 0 nothing, b > 0 the cell's objects are
// in bucket b - 1, -f the cell holds out-landing field f.  Read through
// Zellwert (world/Zellkarte.h).
extern Zellkarte<std::int32_t> ObjectCellMap;

void BucketStaticObjects();
// The contents of near-mesh cell (r, c), whose ObjectCellMap value v is not 0.
void DrawCellObjects(std::int32_t r, std::int32_t c, std::int32_t v);
void StaticObjectReleaseStep();

}  // namespace gw
