#include "flight/Ruhelage.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void FindFluegelspitzen() {}
float BerechneRuhelage() { return 0; }

}  // namespace gw
