// The thermal columns shown on request: for each thermal of the visible list
// within 8 km of the eye, a dotted line from the lower end of its lifting
// column (its foot, or the ground) to the upper end (its head, or the top),
// blue for the narrow thermals (type 'a'), red for the wide ones.
#pragma once

#include "core/Variablen.h"

namespace gw {

// Draws the columns while ThermikAnzeigeAn (controls/Optionen.h) = 1; once per frame in the near pass.
void ZeigeThermikSaeulen();

}  // namespace gw
