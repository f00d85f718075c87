// The route traffic: the objects of "MoveObjects.txt" (gliders, powered
// aircraft, balloons, vehicles, parked aircraft) and, behind them, the AI
// competitors of a task, each moving along up to 51 route points.  An index i
// belongs to a competitor exactly when i >= AnzahlZusatzVerkehr -
// AnzahlKonkurrenten; its competitor number is the difference.
//
// Headings are compass bearings in radians (0 north, clockwise): s metres
// along h move (x, y) by (s sin h, -s cos h).  z points down.  Routes are
// closed: the point after the last one is point 0.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "platform/ShortString.h"
#include "traffic/RoutenPunkt.h"

namespace gw {

inline constexpr int MaxZusatzVerkehr = 420;
inline constexpr int MaxRoutenPunkte = 51;

struct ZusatzObjekt {
  float x = 0, y = 0, z = 0;  // position, world metres
  std::int32_t Modell = 0;    // into ObjektTypen (Modellart 0) or FlugzeugModelle; -1 = none
  std::int32_t Typ = 0;       // aircraft type, index into KumpelDefinitionen
  float Kurswinkel = 0;       // heading, compass radians
  float Rollwinkel = 0;       // bank, rad; positive turns toward growing heading
  float Nickwinkel = 0;       // pitch, rad, nose up positive
  float Suchrichtung = 0;     // 9999 = none chosen; kept, not used
  float Geschwindigkeit = 0;  // m/s along the heading
  float Sinken = 0;           // m/s: target sink, or the polar sink at the speed flown
  float Nettosinken = 0;      // vertical speed shown to the pilot, m/s, positive down
  std::array<std::array<float, 2>, 3> Polare{};  // (speed m/s, sink m/s): slow, best glide, fast
  float AugenAbstand = 0;                        // 3D distance from the eye, m, renewed every few frames
  float PunktAbstand = 0;         // 2D distance to the current route point after the last step, m
  std::int32_t ThermikNr = 0;     // chosen thermal; 9999 = none
  std::int32_t NahThermik = 0;    // nearest thermal whose column holds the object's height; 9999 = none
  std::int32_t Wartezaehler = 0;  // sub-steps still to wait at a mode-10 point
  float MaxQuerlage = 0;          // largest bank, rad
  std::uint16_t AktPunkt = 0;     // the route point the object is heading for
  float Sichtweite = 0;           // drawn while AugenAbstand is below it
  float Umrissweite = 0;          // outline distance for the model renderer
  float Niveau = 0;        // z: route objects the start point's clearance, competitors their search level
  float Bodenabstand = 0;  // ground offset of the model
  std::int32_t AnzahlPunkte = 0;  // route points in use
  std::array<RoutenPunkt, MaxRoutenPunkte> Punkte{};
  std::int32_t Koennen = 0;  // pilot level of the cross-country flight, 0 .. 10
  Byte Aktiv = 0;            // 1 = moved by the driver; 0 = frozen (an out-landed competitor)
  float PolareA = 0, PolareB = 0, PolareC = 0;  // sink = A v^2 + B v + C
  float Gleitzahl = 0;                          // speed / sink of the best-glide point
  float Masse = 0;                              // flying mass, kg
  Byte Schnellflug = 0;    // 1 = flies to its chosen thermal at the fast point, not at best glide
  Byte IstKonkurrent = 0;  // 1 for the competitors
  ShortString<50> Name;
  std::int32_t Modellart = 0;   // 0 object type, else aircraft model
  Byte Gezeichnet = 0;          // drawn (set by the driver)
  Byte BallonSteigt = 0;        // 1 the balloon climbs, 0 it sinks
  std::int32_t Zusatzwert = 0;  // second number of the type line; kept, not used
  float Bodenneigung = 0;       // pitch standing or rolling slowly, rad
  std::int32_t AnimBild = 0;    // animation frame (negative); kept by the model renderer
  std::int32_t AnimZeit = 0;    // IdleZaehler value of the next frame switch
};

extern std::array<ZusatzObjekt, MaxZusatzVerkehr> ZusatzVerkehr;
extern std::int32_t AnzahlZusatzVerkehr;

// Reads MoveObjectsDatei into ZusatzVerkehr, leaving room behind the objects
// for the AnzahlKonkurrenten competitors.  A missing file prints
// " ERROR LoadZusatzVerkehr !!??" and leaves the table empty.  Counts,
// start points and types from the file are checked: a negative count reads
// nothing, routes beyond 51 points are cut, a start point outside the route
// becomes 0, an object without points or with a type outside the types read
// is dropped; each with a warning naming the file and the line.  A
// cross-country point (mode 6, 66 or 666) of an object whose type has no
// glider polar (HatSeglerpolare) is flown as a plain route point (mode 0),
// with a warning naming the point's line.  A value
// that is not a number ends the reading there (the objects before it stay).
void LoadZusatzVerkehr();

// Target speed and sink (m/s) of object i at route point p from its own
// polar: speed mode 0 gives 0.5, 1 .. 3 the polar point's speed; sink mode 0
// gives 0.5, 1 .. 3 the polar point's sink; other modes 0.  0 outside the tables.
float ZusatzSollSpeed(std::int32_t i, std::int32_t p);
float ZusatzSollSinken(std::int32_t i, std::int32_t p);

// The parabola sink = A v^2 + B v + C through the three polar points of
// object i, and its glide ratio.  Polars whose speeds coincide, or that
// would curve the wrong way, get a parabola with its lowest point at the
// best-glide point; a best-glide sink of 0 gives glide ratio 0.
void VerkehrPolare(std::int32_t i);

// The start state of the route objects 0 .. AnzahlZusatzVerkehr - 1 (the
// airfield traffic's set-up calls it before it counts the competitors in).
void InitZusatzVerkehr();

// The movers, one sub-step each; p is the current point as the driver read it.
void MoveZusatzGeparkt(std::int32_t i, std::int32_t p);
void MoveZusatzSegler(std::int32_t i, std::int32_t p);
void MoveZusatzMotorflug(std::int32_t i, std::int32_t p);
void MoveZusatzBoden(std::int32_t i, std::int32_t p);
void MoveZusatzBallon(std::int32_t i);

// Zeitraffer sub-steps of object i (while it is active), each dispatched to
// the mover of its current point's mode.  No drawing.
void ZusatzObjektSchritt(std::int32_t i);
// The route half of the frame driver: every route object and competitor is
// moved and then drawn, with the competitors' name labels.
void MoveZusatzVerkehr();

// The competitor number of object i, or -1 for a route object.
std::int32_t KonkurrentNummer(std::int32_t i);

}  // namespace gw
