// Placed objects sorted into the cells of the elevation grid, drawn cell by
// cell when the near-terrain walk reaches them, and their vertex caches
// released far behind.
#pragma once

#include <array>
#include <cstdint>

#include "world/Zellkarte.h"

namespace gw {

// One value per elevation-grid cell: 0 nothing, b > 0 the cell's objects are
// in bucket b - 1, -f the cell holds out-landing field f.  Read through
// Zellwert (world/Zellkarte.h).
extern Zellkarte<std::int32_t> ObjectCellMap;

inline constexpr int MaxBuckets = 7001;
inline constexpr int BucketGroesse = 61;
// Indices into PlacedObjects, per bucket in table order.
extern std::array<std::array<std::int32_t, BucketGroesse>, MaxBuckets> ObjectBuckets;
extern std::array<std::int32_t, MaxBuckets> BucketCounts;
extern std::int32_t AnzahlBuckets;
// The vertex-cache slot the release step looks at next, 0 .. 399.
extern std::int32_t ObjektCacheCursor;

// Every placed object into the cell that holds its position (west and north
// edges belong to the cell); objects outside the scenery, and a cell's 62nd
// object, are left out (reported once).
void BucketStaticObjects();
// The contents of near-mesh cell (r, c), whose ObjectCellMap value v is not
// 0: its placed objects by range and density, or its out-landing field with
// its model and, with the fields marked, its red outline.
void DrawCellObjects(std::int32_t r, std::int32_t c, std::int32_t v);
// One vertex-cache slot per sub-step: released when its object lies farther
// than NearTerrainRadius from the eye.
void StaticObjectReleaseStep();

}  // namespace gw
