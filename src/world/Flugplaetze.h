// The airfield table of the landscape.
#pragma once

namespace gw {

void ReadAirportinfo();

}  // namespace gw
