// Video recording of the flight: while VideoAufnahme is set, the finished
// frames are read back, scaled to the video size and appended to the AVI
// file VideoDatei (platform/AviSchreiber.h) on the clock its header states,
// AviBildrate frames a second of what was on the screen, whatever rate the
// program runs at.  The recording ends for good when the file has taken the
// size the start file allows (VideoReserveMB and one MiB more), when its
// drive is full or when the file has reached the format's 1 GiB; the
// overlay announces the end for a few seconds, the console says why.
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
// Seconds of screen time the open video holds: the frame loop's frame time
// 1 / Framerate summed over the frames recorded.
extern double AviZeit;
// Seconds the end of the recording has been announced (VideoVoll and
// VideoAufnahme both set) since the last J.
extern double AviEndeAnzeige;
// The captured frame (BildBreite x BildHoehe) and its copy scaled to the
// video size (AviBreite x AviHoehe), packed blue-green-red rows bottom-up.
extern std::vector<std::uint8_t> AviPuffer1, AviPuffer2;

// Once a frame while VideoAufnahme = 1, after every overlay and before the
// buffer swap: opens the file on first use (no frame in that frame), else
// writes the frame as often as the video's clock asks for it (none, once,
// or repeated when the program runs slower than the video's rate).
void AviFrame();
// Opens the video file; its frame rate, size and quality are checked first.
void AviStart();
// Closes the video file and frees the frame buffers; nothing happens when no
// video was recorded.
void AviStop();

}  // namespace gw
