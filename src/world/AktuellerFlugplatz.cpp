#include "world/AktuellerFlugplatz.h"

namespace gw {

std::int32_t AktFlugplatz = 0;
float VorigerFlugplatz = 0;

}  // namespace gw

namespace gw {

void SelectNaechstenFlugplatz() {}
void NaechsterFlugplatzStep() {}

}  // namespace gw
