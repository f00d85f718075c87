#include "tasks/Flugaufgaben.h"

namespace gw {

Byte AufgabeGestartet = 0, ZielFreigegeben = 0;
Punkt3 StartPunkt, WP1Punkt, WP2Punkt;
Byte AbflugAngemeldet = 0, FotoModus = 0, FotoGemacht = 0;
std::array<std::string, 4> FotoNamen;

void InitAufgabe() {}
void WendepunktNaehe() {}
void StartLinie() {}
void ZielLinie() {}

}  // namespace gw
