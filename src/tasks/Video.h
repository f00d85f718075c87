// Video recording of the flight.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte VideoAufnahme;  // a video is being recorded
extern Byte VideoVoll;      // the video has used up its disk budget

void AviFrame();
// Closes the video file; nothing happens when no video was recorded.
void AviStop();

}  // namespace gw
