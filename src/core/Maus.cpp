/*
 * Holds the shared mouse state, which starts with no button held.
 */
#include "core/Maus.h"

namespace gw {

Byte LinkeMaustaste = 0, RechteMaustaste = 0;
std::int32_t MausX = 0, MausY = 0;
Byte MausKopfModus = 0;

}  // namespace gw
