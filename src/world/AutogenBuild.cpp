#include "world/AutogenBuild.h"

namespace gw {

Zellkarte<AutogenZelle> AutogenGrid{};

void BuildAutogen() {}

}  // namespace gw
