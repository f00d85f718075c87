// The aircraft types of the traffic and the competitors, read from
// "Kumpelinfo.txt".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ShortString.h"

namespace gw {

struct KumpelDefinition {
  std::int32_t Modell = 0;  // into ObjektTypen (Modellart 0) or FlugzeugModelle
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
  float Wort19 = 0, Wort20 = 0, Wort21 = 0, Wort22 = 0, Wort23 = 0;  // meaning by kind of aircraft
  std::string Modelldatei;                                           // ".DDD" file name
};

inline constexpr int MaxKumpeltypen = 400;
extern std::array<KumpelDefinition, MaxKumpeltypen> KumpelDefinitionen;

void ReadKumpelinfo();

}  // namespace gw
