// Camera views and view flags: the free camera, the outside views that the
// position step places each sub-step, the padlocks and the scenery rebuild
// after a camera jump.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte SichtObjekt;       // the view shows a selected traffic object
extern Byte SichtFreieKamera;  // the free camera is on
// The other view flags; exclusive by convention (the smart view is a toggle
// of its own).
extern Byte SichtVerfolger, SichtHeck, SichtVorbeiflug, SichtFesteKamera, SichtLandefeld, SichtZiel;
extern Byte SichtSmartview, SichtPadlockLandefeld, SichtPadlockWendepunkt;
extern float SmartNick, SmartGier;  // pitch and yaw of the smart view, rad

// Camera state.
extern float Kameraabstand;      // distance of the chase cameras, m
extern float Vorbeiflugabstand;  // distance at which the fly-by camera jumps ahead, m
extern float CameraDistance;     // distance from the eye to the viewed aircraft; 0 in the cockpit
extern float SichtKurs;          // compass heading of the view, degrees 0 .. 360

// Choosing a traffic object (F9, F10; Enter confirms) and the moving map.
extern Byte ObjektWahl;        // an object is being chosen
extern Byte KarteFlugplaetze;  // airfield markers on the moving map

// Clears every view flag (with the moving map and the photo view) before a
// view is chosen.
void Ansichtsruecksetzung();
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
