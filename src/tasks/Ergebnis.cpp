#include "tasks/Ergebnis.h"

namespace gw {

void SchreibeErgebnisDatei() {}

}  // namespace gw
