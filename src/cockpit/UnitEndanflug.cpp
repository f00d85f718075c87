#include "cockpit/UnitEndanflug.h"

namespace gw {

void InitEndanflug(const std::string&) {}

}  // namespace gw
