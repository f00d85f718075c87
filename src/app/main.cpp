// Gleitwerk: one run is one flight.  The selection program writes the
// start-parameter file and starts us in the base folder's "EXE" folder.
#include "app/Lebenszyklus.h"

int main() {
  return gw::ProgramMain();
}
