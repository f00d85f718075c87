// The flight recorder and the flight-path file.
#pragma once

namespace gw {

void StartFlugschreiber();
void FlugschreiberSample();
void SchreibeTrackDatei();

}  // namespace gw
