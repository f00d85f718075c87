// The lift profile of one thermal.
#pragma once

#include <cstdint>

namespace gw {

// Vertical air speed (m/s, up positive) of thermal i at (x, y, z); 0 for the
// index 9999 (no thermal).
float Steigwert(std::int32_t i, float x, float y, float z);

}  // namespace gw
