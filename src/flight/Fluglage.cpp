#include "flight/Fluglage.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void Fluglage() {}

}  // namespace gw
