#include "tasks/Flugschreiber.h"

namespace gw {

void StartFlugschreiber() {}
void FlugschreiberSample() {}
void SchreibeTrackDatei() {}

}  // namespace gw
