// Options the pilot switches by key during the flight; their readers are
// the instruments, the text overlay, the map, the thermal model and the
// scenery.  All keep their values for the whole run.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte KonkurrentNamenAn;       // name labels over the competitors (also on the map)
extern Byte FramerateAnzeige;        // the text overlay shows the frame rate
extern Byte ComputerOn;              // the flight computer is shown
extern Byte HoeheUeberGrundAnzeige;  // the overlay's height is the height above the ground
extern Byte LandefelderMarkieren;    // possible out-landing fields are marked
extern Byte ThermikAnzeigeAn;        // the thermal indicator (thermal columns) is shown
// The keypad plus and minus keys adjust the altimeter setting
// (Hoehenmessereinstellung, hPa) instead of the MacCready value only.
extern Byte HoehenmesserVerstellen;

}  // namespace gw
