// Options the pilot switches by key during the flight; their readers are
// the instruments, the text overlay and the flight computer.  All keep their
// values for the whole run.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte FramerateAnzeige;        // the text overlay shows the frame rate
extern Byte ComputerOn;              // the flight computer is shown
extern Byte HoeheUeberGrundAnzeige;  // the overlay's height is the height above the ground
// The keypad plus and minus keys adjust the altimeter setting
// Hoehenmessereinstellung (hPa); the pressure window blinks meanwhile.
extern Byte HoehenmesserVerstellen;

}  // namespace gw
