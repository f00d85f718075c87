// Thermals: the thermal table, its life cycle and the visible list.
#pragma once

#include <cstdint>

namespace gw {

extern std::int32_t AktThermik;        // the thermal the glider is in; 9999 = none
extern std::int32_t ThermikAenderung;  // what the last life-cycle step changed

void InitThermik();
// n = 9999 fills the table from empty; otherwise one thermal at index n.
void ErzeugeThermiken(std::int32_t n);
void InitThermikListe(std::int32_t n);
void UpdateThermiken();
void UpdateThermikSicht();

}  // namespace gw
