#include "world/Landefelder.h"

namespace gw {

std::array<Landefeld, MaxLandefelder> OutlandingFields;

void LoadOutlandingFieldModels() {}
void GenerateOutlandingFields() {}

}  // namespace gw
