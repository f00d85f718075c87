#include "controls/Ansichten.h"

namespace gw {

Byte SichtObjekt = 0;
Byte SichtFreieKamera = 0;

void FreieKamera() {}
void ResetAnsicht() {}
void CockpitsichtZuruecksetzen() {}
void SzeneNeuAufbauen() {}
void SichtObjektVerfolgen() {}
void SichtObjektVorbeiflug() {}
void FesteKamera() {}
void Landefeldsicht() {}
void Verfolgersicht() {}
void Hecksicht() {}
void Vorbeiflugsicht() {}
void AussensichtZiel() {}
void PadlockLandefeld() {}
void PadlockWendepunkt() {}
void Smartview() {}

}  // namespace gw
