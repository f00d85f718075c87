#include "flight/Winde.h"

namespace gw {

float Seilwinkel = 0;
std::array<float, 3> Ausklinkpunkt{}, SeilendeGeschw{};

void Windenstart() {}

}  // namespace gw
