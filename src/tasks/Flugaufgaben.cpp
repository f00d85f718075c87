#include "tasks/Flugaufgaben.h"

namespace gw {

Byte AufgabeGestartet = 0, ZielFreigegeben = 0;
Punkt3 StartPunkt, WP1Punkt, WP2Punkt, ZielPunkt;
float ZielBreite = 0, ZielLaenge = 0;
std::array<float, 3> Schenkel{};
Byte AbflugAngemeldet = 0, WP1Erreicht = 0, WP2Erreicht = 0, ZielErreicht = 0, FotoModus = 0;

void InitAufgabe() {}
void WendepunktNaehe() {}
void StartLinie() {}
void ZielLinie() {}

}  // namespace gw
