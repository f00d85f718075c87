#include "traffic/Staub.h"

namespace gw {

std::array<StaubPartikel, 100> EigenStaub{};
std::array<StaubPartikel, 100> SchlepperStaub{};

void UpdateEigenStaub() {}
void UpdateSchlepperStaub() {}

}  // namespace gw
