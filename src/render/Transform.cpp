#include "render/Transform.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void UpdateWinkelSinCos() {}
void BuildMatrizen() {}

}  // namespace gw
