// The own glider's aircraft and cockpit data.
#pragma once

namespace gw {

struct TACRecord {
  float FadenAuslenkung = 0;  // current yaw-string deflection (0.003 at start)
};

extern TACRecord ACRecord;

}  // namespace gw

namespace gw {

void LadeACdata();

}  // namespace gw
