// Out-landing fields: their models and the fields placed at random.  Entry 0
// of OutlandingFields is the runway outline of the current airfield, laid out
// by SetFlugplatzMarken (world/AktuellerFlugplatz.h).
//
// "Notlandeplaetze.txt" in the landscape folder: an ignored line, the number
// of models, then one ".DDD" name (of the objects folder) per line.
#pragma once

#include <array>
#include <cstdint>

#include "world/Gelaende.h"

namespace gw {

// One field (x, y, z in the world frame, z down).
struct Landefeld {
  Punkt3 Mitte;                 // z = ground z at the centre
  std::array<Punkt3, 4> Ecken;  // corners 1 .. 4 in order around the field
  float Entfernung = 0;         // horizontal distance from the glider, m
  std::int32_t Modell = -1;     // object type drawn at the centre, -1 = none
};

inline constexpr int MaxLandefelder = 3358;  // 0 = runway outline, 1 .. 3357 generated
inline constexpr int MaxFeldModelle = 10;
// NearestFieldToHome (core/Variablen.h) when no field was generated.
inline constexpr std::int32_t kKeinFeld = -1;
// Candidate points tried per field asked for before the search gives up.
inline constexpr int FeldVersucheJeFeld = 200;

extern std::array<Landefeld, MaxLandefelder> OutlandingFields;
// Fields generated: 1 .. AnzahlOutlandingFields hold fields.
extern std::int32_t AnzahlOutlandingFields;
extern std::array<std::int32_t, MaxFeldModelle> OutlandingFieldModels;
extern std::int32_t AnzahlOutlandingFieldModels;

// Reads the model list; each model is registered as a type of its own and
// read at once.  More than 10 are cut.
void LoadOutlandingFieldModels();
// Places the generated fields on flat, empty cells at least 5 km from every
// airfield, each with a random model of the list, marks their cells in
// ObjectCellMap, then lays out the current (start) airfield's runway outline
// and start area (SetFlugplatzMarken).  When fewer cells qualify than
// fields are asked for, the search ends after 200 candidates a field and
// keeps the fields found (reported once).  NearestFieldToHome names the
// field nearest the glider's start within 100 km (it keeps its value, 1,
// when none is that near), kKeinFeld when there is no field at all.
void GenerateOutlandingFields();

}  // namespace gw
