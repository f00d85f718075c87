#include "render/KachelIndex.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void ReadLRTileIndex() {}
void ReadHRTileIndex() {}

}  // namespace gw
