// Problems found in the data: warnings go to the standard error stream and the
// flight goes on; a start-up error ends start-up with a message for the user.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace gw {

// A problem the program works around (a cut list, a refused name).
void ReportWarning(std::string_view text);

// A number as a warning shows it: the shorter of fixed and exponent form
// (printf's %g).
std::string WarnZahl(double v);

// Start-up cannot go on (missing start file, missing elevation grid, ...).
// Caught by the program entry, which shows the text and ends the run.
class StartupError : public std::runtime_error {
 public:
  explicit StartupError(const std::string& text) : std::runtime_error(text) {}
};

// Test support: collects warnings instead of printing them while enabled.
void CaptureWarnings(bool on);
const std::string& CapturedWarnings();

}  // namespace gw
