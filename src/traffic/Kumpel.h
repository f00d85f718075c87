// The aircraft types of the traffic and the competitors, read from
// "Kumpelinfo.txt": each names a ".DDD" model, registered as a scenery
// object type or as an aircraft model, its drawing ranges, three points of
// its speed polar and a few values whose meaning depends on what flies it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ShortString.h"

namespace gw {

struct KumpelDefinition {
  std::int32_t Modell = 0;  // into ObjektTypen (Modellart 0) or FlugzeugModelle; -1 = refused
  ShortString<20> Typname;  // 10 characters, blank-padded
  std::int32_t Kennzahl = 0;
  std::int32_t Modellart = 0;  // 0 scenery object type, other aircraft model
  float Sichtweite = 0;        // eye distance below which an instance is drawn, m
  float Umrissweite = 0;       // beyond it outline-class models are drawn as outlines, m
  float Wort11 = 0;
  // Three points of the speed polar: (speed m/s, sink m/s down positive);
  // point 1 the slowest, point 2 cruise or climb, point 3 the fastest.
  std::array<std::array<float, 2>, 3> Polare{};
  float Wort18 = 0;
  // By kind of aircraft: airfield glider: m taken off its circling radius;
  // tow plane: its mass (kg); winch: its pull factor (N); route object: its skill.
  float Wort19 = 0;
  float Wort20 = 0;  // tow plane: its thrust (N)
  float Wort21 = 0;  // tow plane and route object: pitch standing on the ground (rad)
  float Wort22 = 0;
  float Wort23 = 0;         // airfield glider: pitch standing on the ground (degrees)
  std::string Modelldatei;  // ".DDD" file name
};

inline constexpr int MaxKumpeltypen = 400;
// The fastest speed and the largest sink (m/s) of a polar point of any
// aircraft the traffic flies, and how many times its flying mass a glider
// may weigh with full water ballast.
inline constexpr float KumpelMaxFahrt = 300;
inline constexpr float KumpelMaxSinken = 50;
inline constexpr float KumpelMaxBallastfaktor = 3;
extern std::array<KumpelDefinition, MaxKumpeltypen> KumpelDefinitionen;

// Reads KumpelinfoDatei into KumpelDefinitionen (AnzahlKumpeltypen the count
// of line 2, cut to 400) and registers each type's model file, after
// setting AnzahlObjektTypen to 0, AnzahlFlugzeugModelle to 2 and
// ObjektSuchStart to 0.  Object types share a registered file name; aircraft
// models are registered once per type, and a type beyond the 25-entry
// aircraft-model table is refused with a message (its Modell is -1).
// Throws StartupError naming the file when it is missing and the file and
// line when a value is not a number; the types read before stay.  A number
// that no aircraft can have (a drawing range outside 0 .. 1000 km, a polar
// speed outside 0 .. 300 m/s, a sink beyond 50 m/s either way, a mass, thrust
// or pull outside its range, a ground pitch beyond 90 degrees, a full water
// ballast beyond three times the flying mass) is refused with the file and
// line and read as 0, as a value missing at the end of the file is.
void ReadKumpelinfo();

// The type has a glider's polar: three points of positive speed and sink.
// Balloons, cars, winches and powered aircraft (which sink 0) have none; the
// cross-country flight with thermals needs one.
bool HatSeglerpolare(const KumpelDefinition& k);

}  // namespace gw
