#include "core/Startsituation.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void InitStartSituation() {}

}  // namespace gw
