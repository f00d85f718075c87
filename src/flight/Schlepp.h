// Aero-tow: the tow plane on its 50 m rope and the glider behind it.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern float SchleppBahnwinkel;  // path angle of the tow plane, rad
extern Byte SchlepperwakeAn;     // the glider flies in the tow plane's wake
extern float Schlepperwake;      // strength of the wake at the glider, 0 outside it

// One aero-tow step inside the forces step.
void Flugzeugschlepp();

}  // namespace gw
