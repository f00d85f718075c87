// The airfield table of the landscape, read from "Airportinfo.txt".
//
// Every airfield has one runway usable in two opposite directions; the
// reader takes the direction that faces into the day's wind and derives the
// points the launch, the traffic and the runway marks need.  Positions are
// world metres (x east, y south, z down); headings are compass bearings in
// radians (0 north, clockwise), moving d metres along h leads to
// (x + d sin h, y - d cos h).
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "platform/ShortString.h"
#include "traffic/RoutenPunkt.h"
#include "world/Gelaende.h"

namespace gw {

inline constexpr int MaxFlugplaetze = 100;
inline constexpr int MaxSeglertypen = 10;

struct Flugplatz {
  std::array<RoutenPunkt, 31> PfadA{};  // the launch traffic's first path (gliders)
  std::array<RoutenPunkt, 30> PfadB{};  // the second path (tow plane)
  Punkt3 Pistenstart;                   // where the launched glider stands
  Punkt3 Bezugspunkt;                   // reference point of the chosen direction, z = ground
  Punkt3 Schlepperstart;                // 50 m along the heading from the start point (traffic)
  Punkt3 Aufsetzpunkt;                  // a second runway point, 20 m along the centre line when derived
  Punkt3 Sichtpunkt;                    // view position beside the start place (placed objects)
  std::int32_t AnzahlSegler = 0;        // entries of Seglertypen
  std::int32_t AnzahlPunkteA = 0, AnzahlPunkteB = 0;  // points used in the paths
  float Pistenrichtung = 0;                           // chosen runway heading, rad
  Byte WindeBelegt = 0;                               // the winch is in use
  std::int32_t Platzrundenseite = 0;                  // only the sign counts: negative = circuit to the left
  float Pistenlaenge = 0, Pistenbreite = 0;           // m
  std::int32_t Startart = 0;                          // 1 winch, 2 aero-tow
  std::int32_t Schleppertyp = 0;                      // aircraft type of the tow plane (not for a winch)
  std::int32_t Windentyp = 0;                         // aircraft type of the winch (0 without one)
  float Seillaenge = 0;                               // start point to winch, m
  float Windenzugfaktor = 0;                          // pull factor of the winch type
  std::array<std::int32_t, MaxSeglertypen> Seglertypen{};  // aircraft types of the gliders
  ShortString<20> Name;
  Punkt3 Windenpunkt;             // z = ground
  Byte SchlepperUnterwegs = 0;    // the tow plane is away on its own circuit
  Byte SchlepperFuerVerkehr = 0;  // the tow plane may take up the traffic gliders
  float AugenAbstand = 0;         // horizontal distance of the start point from the viewer, m
  std::int32_t Punktangabe = 0;   // line 1 of the chosen runway block: 0 = points given, else derived
  Punkt3 Zentrum;                 // midpoint of both directions' reference points, z = ground
  ShortString<12> Kennung;        // the airfield's code
  std::int32_t Seilendentyp = 0;  // aircraft type of the winch cable end
};

extern std::array<Flugplatz, MaxFlugplaetze> Flugplaetze;
extern std::int32_t AnzahlFlugplaetze;

// Reads AirportinfoDatei into Flugplaetze for the wind of the start file and
// derives the points (grid, tile index and aircraft types must be loaded),
// then LoadAirfieldCentres, then checks the start file's airfields against
// the table (CheckAirfieldsRead).  Runway headings are taken within one turn
// (0 .. 360 degrees).  Throws StartupError naming the file and the line
// when the file is missing, a value is not a number or the file ends early;
// the airfields read before stay.  Airfields beyond 100 and glider types
// beyond 10 are cut, type indices outside the aircraft-type table refused,
// each with a message.
void ReadAirportinfo();
// The centres: the file read again for both reference points of each airfield.
void LoadAirfieldCentres();

}  // namespace gw
