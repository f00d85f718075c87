// The program's life cycle: one run is one flight.  The start-up loads every
// subsystem's data behind the loading screen, the idle handler then runs one
// frame per call, and after the pilot has confirmed the quit dialog the next
// idle call shuts down: result files, end video, the display restored, the
// selection program started again, the windows closed.
#pragma once

#include <exception>
#include <string>

namespace gw {

// The process's decimal separator before start-up; "." while the program runs.
extern char SavedDecimalSeparator;

// The program entry; the process's exit code.
int ProgramMain();

// The whole start-up; throws StartupError when a reader cannot go on.
void FormCreate();
// The warm-up turn: renders the scene at 35 headings around the start point
// so that textures and objects in every direction are loaded; Kurs ends as it
// began, bit for bit.
void RundumVorladen();
// The idle handler: one frame while Beenden = 0 (Done := false), else the
// shut-down (Done := true).
void AppIdle(bool& Done);
// Stops sound slots 1 to 11.
void FreeSoundBuffers();
// The end video's command line for the flight's outcome; empty for none.
std::string EndVideoKommando();
// Restores what start-up changed in the process.
void FormDestroy();
// Drops every exception that reaches the idle loop.
void ErsatzExceptionHandler(std::exception_ptr error);

}  // namespace gw
