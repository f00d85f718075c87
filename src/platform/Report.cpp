/*
 * Prints warnings to standard error, or, while capture is on, appends them to one string, a line
 * each.
 */
#include "platform/Report.h"

#include <cstdio>

namespace gw {
namespace {
bool capture = false;
std::string captured;
}  // namespace

void ReportWarning(std::string_view text) {
  if (capture) {
    captured.append(text).push_back('\n');
    return;
  }
  std::fprintf(stderr, "Gleitwerk: %.*s\n", static_cast<int>(text.size()), text.data());
}

void CaptureWarnings(bool on) {
  capture = on;
  // Switching off empties it as well, so read the warnings first.
  captured.clear();
}

const std::string& CapturedWarnings() { return captured; }

std::string WarnZahl(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", v);
  return t;
}

}  // namespace gw
