#include "flight/Aufwind.h"

namespace gw {

std::array<Thermik, MaxThermiken> Thermiken{};
std::int32_t ThermikAnzahl = 0;
std::int32_t AktThermik = 0;
std::int32_t ThermikAenderung = 0;

void InitThermik() {}
void ErzeugeThermiken(std::int32_t) {}
// No thermal stands in the table yet: the glider is in none.
void InitThermikListe(std::int32_t) {
  AktThermik = 9999;
}
void UpdateThermiken() {}
void UpdateThermikSicht() {}

}  // namespace gw
