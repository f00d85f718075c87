// Thermals: the table of thermals of the whole scenery, their life cycle
// (creation by the thermal map, drift with the wind, ageing, death and
// replacement), the thermal the glider is in and the list of thermals near
// enough to the eye to carry a cloud.
//
// A thermal's column: its head SaeulenKopf = -Staerke x Alter rises from
// z = 0 as it ages and reaches the top (Obergrenze, the cloud base) after
// Steigzeit; its foot SaeulenFuss = Steigzeit x Lebensfaktor x Staerke +
// SaeulenKopf starts Lebensfaktor times the top height below z = 0 and rises
// at the same speed.  A point is in the column when its z lies strictly
// between head and foot.  z points down, x east, y south.
//
// A thermal of strength 0.01 m/s or less (or without a positive rise time) is
// inert: it keeps the random draws of its creation, gives no lift, carries no
// cloud, shows no column and dies at its first visit.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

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
inline constexpr int MaxSichtbareThermiken = 300;
// The visible list keeps at most the nearest this many: the capacity of the
// cloud and cloud-shadow tables.
inline constexpr int MaxSichtListe = 250;
inline constexpr std::int32_t KeineThermik = 9999;

extern std::array<Thermik, MaxThermiken> Thermiken;
extern std::int32_t ThermikAnzahl;         // records in use, index 0 upward
extern std::int32_t ThermikMax;            // the most thermals the scenery carries
extern std::int32_t ThermikSoll;           // the number wanted at this time of day (at least 2)
extern std::int32_t ThermikSchrittAnzahl;  // thermals one life-cycle step visits (ThermikSoll div 4 at start)
extern std::int32_t ThermikZeiger;         // round-robin cursor of the life-cycle step
// What the last life-cycle step changed: 0 nothing, 1 a thermal appended,
// 2 one re-created in place, -1 one deleted; LetzteGeaenderteThermik the index.
extern std::int32_t ThermikAenderung;
extern std::int32_t LetzteGeaenderteThermik;
extern std::int32_t AktThermik;  // the thermal the glider is in; 9999 = none
// Indices of the thermals near the eye, nearest first; slot p owns cloud p.
extern std::array<std::int32_t, MaxSichtbareThermiken> SichtbareThermiken;
extern std::int32_t SichtbareThermikAnzahl;
// The area thermals live in: the scenery inset by 500 m.
extern float ThermikXMin, ThermikXMax, ThermikYMin, ThermikYMax;

// True when i indexes a thermal in use (9999 and every index beyond the
// table's count mean "no thermal").
bool ThermikGueltig(std::int32_t i);
// The thermal is inert (see above).
bool ThermikTraege(const Thermik& t);

void InitThermik();
void ThermikAnzahlTageszeit(float t);
// The cloud base for the time of day t (s), from the day curve of convection.
float WolkenbasisZurZeit(double t);
// n = 9999 fills the table from empty; any other n creates one thermal at
// index n (n < ThermikAnzahl replaces it, n = ThermikAnzahl makes a new one,
// which the caller counts).  The placement gives up after a bounded number
// of attempts: the fill keeps what it placed (ThermikAnzahl counts them) and
// warns; a single thermal stays unmade.  Returns false when it gave up.
bool ErzeugeThermiken(std::int32_t n);
// The terrain factor of a candidate place, 0.02 .. 2; low marks a favoured place.
float ThermikGelaendeFaktor(float x, float y);
// Deletes thermal i; the thermals after it move down one index, and so do
// the thermal indices kept by the airfield traffic, the route traffic and
// the competitors and AktThermik (one that pointed at i becomes 9999).
void LoescheThermik(std::int32_t i);
// One life-cycle step: visits ThermikSchrittAnzahl thermals from the cursor
// and stops at the first change, a thermal deleted, re-created or added; a
// re-creation that finds no place counts as that change (nothing is added
// after it), so a call costs one placement's attempts at most.
void UpdateThermiken();
void InitThermikListe(std::int32_t n);
void BaueSichtListe();
void UpdateThermikSicht();
void QuickSortThermiken(std::int32_t l, std::int32_t r,
                        std::array<std::int32_t, MaxSichtbareThermiken>& liste);
void SortSichtbareThermiken();

// Attempt limits of the placement.  A single thermal is tried again at its
// next visit, so its limit is kept short: a call in flight never searches
// long on a map with little room.
inline constexpr std::int64_t MaxVersucheFuellung = 1000000;
inline constexpr std::int64_t MaxVersucheEinzeln = 2000;

}  // namespace gw
