// The result file "results.txt", read by the selection program: the date,
// who flew what, the task and its points and times, the flight's time,
// distance, speed and points, one line per competitor and a tail with the
// random seed and the engine time.  One item a line, CR LF, Windows-1252
// texts as the tables hold them, numbers right-aligned in fixed fields with
// "." as the decimal point.  28 lines plus one per competitor (29 for an
// orientation flight).
#pragma once

#include <string>

namespace gw {

// The file's bytes.  Like the writing itself it replaces Aufgabenstrecke by
// the distance flown, brings the distance of every competitor still flying
// up to date and re-seeds the random generator from the clock.
std::string ErgebnisDateiText();
// Writes ErgebnisDatei; a failure is reported and leaves no file under the
// name.
void SchreibeErgebnisDatei();

}  // namespace gw
