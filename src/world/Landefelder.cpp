#include "world/Landefelder.h"

#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

std::array<Landefeld, MaxLandefelder> OutlandingFields;

void LoadOutlandingFieldModels() {}
void GenerateOutlandingFields() {
  // The generated fields 1 .. 3357 are placed first (still to come); then
  // entry 0 and the start area are laid out for the start airfield, so that
  // both count from the first frame on.
  if (AnzahlFlugplaetze > 0) SetFlugplatzMarken(AktFlugplatz);
}

}  // namespace gw
