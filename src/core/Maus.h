// The mouse as the main window's handlers leave it for the next frame.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte LinkeMaustaste, RechteMaustaste;  // the left or right button is held
// The reference cursor position for relative moves (window pixels from the
// top left); also where the handlers put the cursor.
extern std::int32_t MausX, MausY;
extern Byte MausKopfModus;  // in the cockpit the head follows the mouse without a button

}  // namespace gw
