#include "render/Patches.h"

namespace gw {

void ReadPatchInfo() {}
void InitPatchCellMap() {}
void PatchUnloadStep() {}

}  // namespace gw
