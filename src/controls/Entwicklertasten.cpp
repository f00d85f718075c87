// The developer keys: they move the glider through the landscape, and the
// freeze key holds its position (only with a developer value in the start
// file).
#include <cmath>

#include "controls/Ansichten.h"
#include "controls/Tastatur.h"
#include "controls/Tastenzeilen.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "render/FarTerrain.h"

namespace gw {

void EditorTasten() {
  if (DebugWert == 0) return;
  if (!CtrlUnten()) return;
  const bool shift = Unten(kTasteShift);
  if (Unten(0x49)) {
    SegelflugzeugZ -= shift ? 500.0f : 50.0f;
    ComputeFarMeshColours();
  }
  if (Unten(0x51)) {
    SegelflugzeugZ += shift ? 500.0f : 50.0f;
    ComputeFarMeshColours();
  }
  const float a = (SichtKurs + 270.0f) / 57.3f;
  const float d = shift ? 200.0f : 10.0f;
  if (Unten(0x48)) {
    SegelflugzeugX += std::cos(a) * d;
    SegelflugzeugY += std::sin(a) * d;
  }
  if (Unten(0x50)) {
    SegelflugzeugX -= std::cos(a) * d;
    SegelflugzeugY -= std::sin(a) * d;
  }
}

void TasteEinfrieren() {
  PositionEingefroren = PositionEingefroren == 0 ? 1 : 0;
}

}  // namespace gw
