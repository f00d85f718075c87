// Aero-tow: the tow plane on its 50 m rope and the glider behind it.
#pragma once

namespace gw {

extern float SchleppBahnwinkel;  // path angle of the tow plane, rad

// One aero-tow step inside the forces step.
void Flugzeugschlepp();

}  // namespace gw
