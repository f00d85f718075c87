// The route traffic: the objects of "MoveObjects.txt" and, behind them, the
// AI competitors of a task, each moving along up to 51 route points.  An
// index i belongs to a competitor exactly when i >= AnzahlZusatzVerkehr -
// AnzahlKonkurrenten; its competitor number is the difference.
//
// The record holds what the result file reads of a competitor's flight; the
// movers' fields join it with the route traffic itself.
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
  float x = 0, y = 0, z = 0;      // position, world metres
  float Kurswinkel = 0;           // heading, compass radians (0 north, clockwise)
  float AugenAbstand = 0;         // 3D distance from the eye, m
  std::uint16_t AktPunkt = 0;     // the route point the object is heading for
  std::int32_t AnzahlPunkte = 0;  // route points in use
  std::array<RoutenPunkt, MaxRoutenPunkte> Punkte{};
  Byte Aktiv = 0;  // 1 = moved by the driver; 0 = frozen (an out-landed competitor)
  // What the text overlay shows of the object the camera follows.
  float Geschwindigkeit = 0;  // m/s along the heading
  float Nettosinken = 0;      // vertical speed shown to the pilot, m/s, positive down
  ShortString<50> Name;
};

extern std::array<ZusatzObjekt, MaxZusatzVerkehr> ZusatzVerkehr;
extern std::int32_t AnzahlZusatzVerkehr;

}  // namespace gw
