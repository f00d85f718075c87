// Camera views and view flags: the free camera, the outside views that the
// position step places each sub-step, the padlocks and the scenery rebuild
// after a camera jump.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte SichtObjekt;       // the view shows a selected traffic object
extern Byte SichtFreieKamera;  // the free camera is on

void FreieKamera();
void ResetAnsicht();
void CockpitsichtZuruecksetzen();
void SzeneNeuAufbauen();
void SichtObjektVerfolgen();
void SichtObjektVorbeiflug();
void FesteKamera();
void Landefeldsicht();
void Verfolgersicht();
void Hecksicht();
void Vorbeiflugsicht();
void AussensichtZiel();
void PadlockLandefeld();
void PadlockWendepunkt();
void Smartview();

}  // namespace gw
