#include <algorithm>

#include "controls/Ansichten.h"
#include "core/CallTrace.h"
#include "core/Geometrie.h"
#include "core/Timing.h"
#include "render/FarTerrain.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "traffic/ZusatzVerkehr.h"

namespace gw {

void SzeneNeuAufbauen() {
  // 1. The near mesh and the LR block around the new eye.
  const std::int32_t lrI = LRGeladenI, lrJ = LRGeladenJ;
  GW_CALL(BuildNearMesh);
  GW_CALL(SelectLRBlock);
  if (LRBlockI != lrI || LRBlockJ != lrJ) {
    GW_CALL(LoadLRBlock, LRBlockI, LRBlockJ);
    TexturesReloaded = 1;
  }
  // 2.
  GW_CALL(NearSceneResetHook);
  // 3. The HR block likewise.
  if (HRTexturesOn == 1) {
    const std::int32_t hrI = HRGeladenI, hrJ = HRGeladenJ;
    GW_CALL(SelectHRBlock);
    if (HRTexturesOn == 1 && (HRBlockI != hrI || HRBlockJ != hrJ)) GW_CALL(LoadHRBlock, HRBlockI, HRBlockJ);
  }
  // 4. The route traffic's distances to the new eye.
  const std::int32_t n = std::clamp<std::int32_t>(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr);
  for (std::int32_t i = 0; i < n; ++i) {
    ZusatzObjekt& o = ZusatzVerkehr[i];
    o.AugenAbstand = EntfernungVonAuge3D(o.x, o.y, o.z);
  }
  // 5.
  GW_CALL(BuildFarMesh);
  TexturesReloaded = 1;
  // The LR window of the new place, before anything is drawn there.
  if (!LRFensterDecktMesh()) ErneuereLRFenster();
}

}  // namespace gw
