#include "controls/Optionen.h"

namespace gw {

Byte FramerateAnzeige = 0;
Byte ComputerOn = 0;
Byte HoeheUeberGrundAnzeige = 0;
Byte HoehenmesserVerstellen = 0;

}  // namespace gw
