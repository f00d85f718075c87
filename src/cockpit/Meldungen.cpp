#include "cockpit/Meldungen.h"

namespace gw {

std::array<CockpitMessage, 6> CockpitMessages{};

}  // namespace gw
