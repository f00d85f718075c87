// The second in which the glider comes to rest after its wing has dropped
// at the end of the roll-out.  It is a state of the frame loop, not a
// blocking wait: while it runs the frames go on, Ruhepause() returns true and
// the flight-model steps leave the state unchanged; the first call after the
// second has passed ends the flight (FlugEnde, Ausgerollt, all sounds off)
// and returns false.  The frame loop skips the whole sub-step while it is
// true, so that nothing else moves in that second either.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte RestSecondRunning;        // the second has begun and not yet ended
extern std::int64_t RestSecondStart;  // ZeitMs at its beginning

// Starts the second (the wing tip has come down).
void BeginneRuhepause();
// True while the second runs; ends it when it is over.
bool Ruhepause();
// The second has begun and not yet ended (no side effect).
bool RuhepauseLaeuft();

}  // namespace gw
