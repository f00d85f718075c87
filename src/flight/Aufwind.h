// Thermals: the thermal table, its life cycle and the visible list.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

// One thermal.  Its column: the head SaeulenKopf rises from z = 0 as it ages
// and reaches the top (Obergrenze, the cloud base); a point is in the column
// when its z lies strictly between head and foot (SaeulenFuss).  z points
// down, x east, y south.
struct Thermik {
  char Typ = 'b';                 // 'a' narrow with a flat core, 'b' wide with a peaked core
  std::int32_t Formnummer = 0;    // cloud template 0 .. 49
  std::int32_t Klasse = 0;        // thermal-map class where it was created
  Byte Sichtbar = 0;              // 1 while in SichtbareThermiken
  float Alter = 0;                // age in age units
  float X = 0, Y = 0;             // position of the column, m
  float Obergrenze = 0;           // z of the top (cloud base)
  float AbstandSegler = 0;        // horizontal distance to the glider, m
  float AbstandAuge = 0;          // horizontal distance to the eye, m (the visible list's key)
  float Staerke = 0;              // core strength, m/s
  float RadiusFaktorUnten = 0;    // radius factor at z = 0, 0.81 .. 1.80
  float RadiusFaktorOben = 0;     // radius factor at the top, 0.81 .. 1.80
  float Steigzeit = 0;            // -Obergrenze / Staerke, s
  float SaeulenFuss = 0;          // z of the column's lower end
  float SaeulenKopf = 0;          // z of the column's upper end
  std::int32_t Drehrichtung = 0;  // preferred turn direction, +1 or -1
  Byte Aufloesend = 0;            // 1 once it has begun to dissolve
  float Lebensfaktor = 0;         // life length in units of Steigzeit, 4 .. 8
};

inline constexpr int MaxThermiken = 3550;
extern std::array<Thermik, MaxThermiken> Thermiken;
extern std::int32_t ThermikAnzahl;  // records in use, index 0 upward

extern std::int32_t AktThermik;        // the thermal the glider is in; 9999 = none
extern std::int32_t ThermikAenderung;  // what the last life-cycle step changed

void InitThermik();
// n = 9999 fills the table from empty; otherwise one thermal at index n.
void ErzeugeThermiken(std::int32_t n);
void InitThermikListe(std::int32_t n);
void UpdateThermiken();
void UpdateThermikSicht();

}  // namespace gw
