// Video recording of the flight: while VideoAufnahme is set, every finished
// frame is read back, scaled to the video size and appended to the AVI file
// VideoDatei (platform/AviSchreiber.h).  The recording ends for good when
// the disk budget of the start file is used up (VideoBudget) or the file
// has reached the format's 1 GiB.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Variablen.h"

namespace gw {

extern Byte VideoAufnahme;           // recording switched on (key J)
extern Byte AviOffen;                // the video file is open
extern Byte VideoVoll;               // the budget is used up: no more frames in this run
extern std::int32_t AviFrameAnzahl;  // frames written since the file was opened
extern std::int32_t AviStatus;       // result of the last frame write
extern std::int32_t AviKontext;      // the AVI writer's handle of the open file
// The captured frame (BildBreite x BildHoehe) and its copy scaled to the
// video size (AviBreite x AviHoehe), packed blue-green-red rows bottom-up.
extern std::vector<std::uint8_t> AviPuffer1, AviPuffer2;

// Once a frame while VideoAufnahme = 1, after every overlay and before the
// buffer swap: opens the file on first use (no frame in that frame), else
// writes the frame.
void AviFrame();
// Opens the video file; its frame rate, size and quality are checked first.
void AviStart();
// Closes the video file and frees the frame buffers; nothing happens when no
// video was recorded.
void AviStop();

}  // namespace gw
