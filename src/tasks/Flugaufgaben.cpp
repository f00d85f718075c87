#include "tasks/Flugaufgaben.h"

namespace gw {

void InitAufgabe() {}
void WendepunktNaehe() {}
void StartLinie() {}
void ZielLinie() {}

}  // namespace gw
