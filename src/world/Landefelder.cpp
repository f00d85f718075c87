#include "world/Landefelder.h"

namespace gw {

void LoadOutlandingFieldModels() {}
void GenerateOutlandingFields() {}

}  // namespace gw
