// The AI competitors of a task: their set-up behind the route objects
// (polar, ballast, start near a thermal behind the start line, a route
// through the task's points that ends with a circuit, a landing and a
// parking place at the finish airfield), the thermal choice they fly by,
// their cross-country flight and the events the pilot sees of them.  Also the
// start heading of the own glider's air start in front of the start line.
//
// The results record KonkurrentErgebnisse (core/StartInfo.h) is filled here:
// start time at the departure, distance and average at each turnpoint, the
// finish or the out-landing.
#pragma once

#include <cstdint>

namespace gw {

// For task types 2 .. 4: appends the AnzahlKonkurrenten competitors behind
// the AnzahlZusatzVerkehr route objects (the airfield traffic's set-up
// counts them in afterwards) and resets their results.
void InitKonkurrenten();
// Route points Aufgabentyp + 1 .. Aufgabentyp + 12 of competitor object i:
// circuit, landing, roll-out and parking at KonkurrentZielFlugplatz.  Its
// competitor number is taken while the competitors are being appended
// (i >= AnzahlZusatzVerkehr) as well as afterwards.
void MakeKonkurrentLandung(std::int32_t i);
// The best thermal for a pilot of level `niveau` at (x, y, z) planning to fly
// heading `kurs` (compass rad) over at most `reichweite` m at `fahrt` m/s
// sinking `sinken` m/s; 9999 when none qualifies.
std::int32_t WaehleAufwind(std::int32_t niveau, float x, float y, float z, float kurs, float reichweite,
                           float fahrt, float sinken);
// The own glider's heading toward the best thermal behind the start line.
void SetzeStartKurs();

// One sub-step of the cross-country flight of object i toward route point p.
void MoveKonkurrent(std::int32_t i, std::int32_t p);
// Polar point 3 of object i := the cruise speed for the leg toward route
// point p and its polar sink.
void KonkurrentSollfahrt(std::int32_t i, std::int32_t p);
// The nearest thermal whose rising column holds z, within `reichweite` m in
// x, in y and in distance; 9999 when none.
std::int32_t FindNaechstenAufwind(float x, float y, float z, float reichweite);

// Competitor object i has reached route point p (its current point): the
// departure at point 1, the finish at the task's last point (Aufgabentyp),
// a turnpoint in between.  Nothing for route objects or other points, and
// each event only once.
void KonkurrentPunktErreicht(std::int32_t i, std::int32_t p);

}  // namespace gw
