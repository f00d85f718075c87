// The own glider's aircraft and cockpit data.
#pragma once

namespace gw {

struct TACRecord {
  float FadenAuslenkung = 0;  // current yaw-string deflection (0.003 at start)
};

extern TACRecord ACRecord;

// Values of the aircraft data file.
extern float Schubwinkel;     // thrust-line angle added to the angle of attack, rad
extern float Fluegelbiegung;  // wing flex factor

}  // namespace gw

namespace gw {

void LadeACdata();

}  // namespace gw
