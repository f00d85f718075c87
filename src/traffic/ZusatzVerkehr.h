// Route traffic: the objects that move along the routes of the landscape's
// "MoveObjects.txt", with the AI competitors appended behind them (an index
// i >= AnzahlZusatzVerkehr - AnzahlKonkurrenten is a competitor).
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "platform/ShortString.h"
#include "traffic/RoutenPunkt.h"

namespace gw {

inline constexpr int MaxRoutenPunkte = 51;

struct ZusatzObjekt {
  float x = 0, y = 0, z = 0;  // m; z down
  std::int32_t Modell = 0;    // into ObjektTypen (Modellart 0) or FlugzeugModelle
  std::int32_t Typ = 0;       // aircraft type in KumpelDefinitionen
  float Kurswinkel = 0;       // heading, compass radians (0 north, clockwise)
  float Querlage = 0;         // bank, rad
  float Nick = 0;             // pitch, rad, nose up positive
  float Suchrichtung = 0;
  float Geschwindigkeit = 0;                     // m/s along the heading
  float Sinken = 0;                              // m/s
  float Nettosinken = 0;                         // vertical speed shown to the pilot, m/s, positive down
  std::array<std::array<float, 2>, 3> Polare{};  // (speed, sink) of the three polar points
  float AugenAbstand = 0;                        // 3D distance from the eye, m
  float PunktAbstand = 0;
  std::int32_t GewaehlteThermik = 9999, NaheThermik = 9999;
  std::int32_t Wartezaehler = 0;
  float MaxQuerlage = 0;
  std::uint16_t AktPunkt = 0;
  float Sichtweite = 0, Umrissweite = 0;
  float Niveau = 0;
  float Bodenversatz = 0;
  std::int32_t AnzahlPunkte = 0;
  std::array<RoutenPunkt, MaxRoutenPunkte> Punkte{};
  std::int32_t Koennen = 0;
  Byte Aktiv = 0;
  float PolarA = 0, PolarB = 0, PolarC = 0;
  float Gleitzahl = 0;
  float Masse = 0;
  Byte Reiseflug = 0;
  Byte Konkurrent = 0;
  ShortString<50> Name;
  std::int32_t Modellart = 0;
  Byte Gezeichnet = 0;
  Byte BallonSteigt = 0;
  std::int32_t Extrawert = 0;
  float Ruhenick = 0;
  std::int32_t AnimBild = 0, AnimZeit = 0;
};

inline constexpr int MaxZusatzVerkehr = 420;
extern std::array<ZusatzObjekt, MaxZusatzVerkehr> ZusatzVerkehr;
extern std::int32_t AnzahlZusatzVerkehr;  // entries in use

}  // namespace gw
