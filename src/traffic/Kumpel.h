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
extern std::array<KumpelDefinition, MaxKumpeltypen> KumpelDefinitionen;

// Reads KumpelinfoDatei into KumpelDefinitionen (AnzahlKumpeltypen the count
// of line 2, cut to 400) and registers each type's model file, after
// setting AnzahlObjektTypen to 0, AnzahlFlugzeugModelle to 2 and
// ObjektSuchStart to 0.  Object types share a registered file name; aircraft
// models are registered once per type, and a type beyond the 25-entry
// aircraft-model table is refused with a message (its Modell is -1).
// Throws StartupError naming the file when it is missing and the file and
// line when a value is not a number; the types read before stay.
void ReadKumpelinfo();

}  // namespace gw
