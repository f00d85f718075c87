// Camera views and view flags: the camera dispatch at the end of every
// kinematics sub-step places the eye by the view flags (the position step
// calls the views below); the free camera moves once a frame; the resets
// end a view; after a camera jump the scenery is rebuilt around the eye.
//
// Angles are radians; KameraGier 0 looks east (+x) and grows toward south
// (+y), KameraNick > 0 looks up; z points down.
#pragma once

#include <cstdint>

#include "core/Variablen.h"
#include "world/Gelaende.h"

namespace gw {

extern Byte SichtObjekt;       // the chase or fly-by camera follows a traffic object
extern Byte SichtFreieKamera;  // the free camera is on
// The other view flags; exclusive by convention (every view key clears the
// whole set first).  The smart view is a toggle of its own.
extern Byte SichtVerfolger, SichtHeck, SichtVorbeiflug, SichtFesteKamera, SichtLandefeld, SichtZiel;
extern Byte SichtSmartview, SichtPadlockLandefeld, SichtPadlockWendepunkt;
extern float SmartNick, SmartGier;  // pitch and yaw corrections of the smart view, rad

// Camera state.
extern float Kameraabstand;            // distance of the chase, rear, landing-field and target cameras, m
extern float Vorbeiflugabstand;        // distance at which the fly-by camera jumps ahead, m
extern float CameraDistance;           // distance from the eye to the viewed aircraft; 0 in the cockpit
extern float SichtKurs;                // compass heading of the view, degrees 0 .. 360
extern std::int32_t SichtObjektIndex;  // the ZusatzVerkehr entry the object views follow

// Choosing a traffic object (F9, F10; Enter confirms) and the moving map.
extern Byte ObjektWahl;               // an object is being chosen
extern std::int32_t ObjektWahlIndex;  // its ZusatzVerkehr entry
extern float KartenFramerate;         // Framerate kept while the map is open
extern Byte KarteFlugplaetze;         // airfield markers on the moving map

// Clears every view flag (with the moving map and the photo view) before a
// view is chosen.
void Ansichtsruecksetzung();
// Clears the cockpit, outside and padlock view flags and the moving map; the
// object view, the free camera and the photo view stay.
void SichtenAus();
// Where the landing-field views look: the current airfield's reference point,
// or with the outlanding fields marked the field nearest home (its centre and
// its distance); not found when the index is outside its table.
struct LandefeldZiel {
  bool gefunden = false;
  bool aussenlandefeld = false;
  Punkt3 punkt{};
  float entfernung = 0;
};
LandefeldZiel Landefeldpunkt();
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

// The eye jumps to (x, y, z): the scenery is rebuilt around it and the
// visible thermals are gathered anew.
void Augensprung(float x, float y, float z);
// Camera yaw that looks from the eye toward (tx, ty), by the views' bearing
// construction; k is the degrees-per-radian factor of the arc tangent
// (57.2958, or 57.3 in the landing-field and target views).  The result may
// lie above 2 pi.
float KameraGierZu(float tx, float ty, float k);
// The task point that PadlockZiel chooses: 0 StartPunkt, 1 ReferenzPunkt,
// 2 WP1Punkt, 3 WP2Punkt (x and y; z is left to the caller).
Punkt3 AufgabenpunktZiel();

}  // namespace gw
