// A virtual buffer of the 2D kit put on the screen as it is: its bytes read
// as red, green, blue (a kit buffer holds blue, green, red, so the two
// channels appear exchanged unless the caller exchanged them), its rows
// bottom row first with the buffer's own row length and 4-byte alignment,
// so that no width shears the picture or reads past the buffer.
#pragma once

#include <cstdint>

namespace gw {

// The whole buffer with its lower-left corner exactly at window pixel
// (x, y); the projection the caller has set is kept.  Depth testing is off
// for the draw and the unpack settings are put back afterwards.  A buffer
// that does not exist draws nothing.
void ZeigePuffer2D(std::int32_t Puffer, std::int32_t x, std::int32_t y);

}  // namespace gw
