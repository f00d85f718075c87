#include "tasks/Flugaufgaben.h"

namespace gw {

Byte AufgabeGestartet = 0, ZielFreigegeben = 0, FotoModus = 0;

void InitAufgabe() {}
void WendepunktNaehe() {}
void StartLinie() {}
void ZielLinie() {}

}  // namespace gw
