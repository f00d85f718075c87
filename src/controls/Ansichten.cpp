#include "controls/Ansichten.h"

namespace gw {

Byte SichtObjekt = 0;
Byte SichtFreieKamera = 0;
Byte SichtVerfolger = 0, SichtHeck = 0, SichtVorbeiflug = 0, SichtFesteKamera = 0, SichtLandefeld = 0,
     SichtZiel = 0;
Byte SichtSmartview = 0, SichtPadlockLandefeld = 0, SichtPadlockWendepunkt = 0;
float SmartNick = 0, SmartGier = 0;
float Kameraabstand = 0, Vorbeiflugabstand = 0, CameraDistance = 0, SichtKurs = 0;
Byte ObjektWahl = 0, KarteFlugplaetze = 0;

void Ansichtsruecksetzung() {}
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
