// Hi-res patches of the landscape.
#pragma once

namespace gw {

void ReadPatchInfo();
void InitPatchCellMap();
void PatchUnloadStep();

}  // namespace gw
