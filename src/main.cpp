// Gleitwerk: one run is one flight.  The selection program writes the
// start-parameter file and starts us in the base folder's "EXE" folder.
#include <cstdio>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "platform/Report.h"

namespace {

// A number outside 0 to 8 gets the same text as 0. From 1 to 6 the odd kinds start on the ground
// and the even ones in the air.
const char* LaunchKind(int start_art) {
  switch (start_art) {
    case 0: return "free flight from the start airfield";
    case 1: case 3: case 5: return "task from the ground";
    case 2: case 4: case 6: return "task started in the air";
    case 7: return "orientation flight started in the air";
    case 8: return "free flight started in the air";
    default: return "free flight from the start airfield";
  }
}

}  // namespace

int main() {
  using namespace gw;
  // A StartupError from any of these steps ends the run with its message on stderr and exit code
  // 1, before anything goes to stdout.
  try {
    ReadStartInfo();
    // Language 3 runs as language 2. This stands between the reading of the parameters and the
    // choice of the texts, so the later steps meet 2.
    if (Sprache == 3) Sprache = 2;
    SetLanguageTexts();
    InitVariablen();
  } catch (const StartupError& e) {
    std::fprintf(stderr, "Gleitwerk: %s\n", e.what());
    return 1;
  }
  std::printf("Gleitwerk flight\n");
  std::printf("  landscape:   %s\n", LandschaftName.c_str());
  std::printf("  glider type: %s\n", FlugzeugTyp.c_str());
  std::printf("  launch:      start kind %d (%s), airfield %d\n", StartArt, LaunchKind(StartArt), StartFlugplatz);
  std::printf("  language:    %s, %s units\n", Sprache == 1 ? "German" : "English", ImperialUnits ? "imperial" : "metric");
  std::printf("  window:      %d x %d\n", BildBreite, BildHoehe);
  std::printf("  base folder: %s\n", BasisPfad.c_str());
  return 0;
}
