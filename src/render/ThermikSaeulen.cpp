/*
 * Goes through the list of visible thermals and draws each one that passes the validity, distance
 * and extent tests as one dotted vertical line.
 */
#include "render/ThermikSaeulen.h"

#include <algorithm>

#include "controls/Optionen.h"
#include "flight/Aufwind.h"
#include "platform/Zufall.h"
#include "render/Primitive.h"
#include "world/Gelaende.h"

namespace gw {

void ZeigeThermikSaeulen() {
  if (ThermikAnzeigeAn != 1) return;
  for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p) {
    const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
    if (!ThermikGueltig(j)) continue;
    const Thermik& t = Thermiken[static_cast<std::size_t>(j)];
    if (ThermikTraege(t) || !(t.AbstandAuge < 8000) || !(t.SaeulenFuss > t.Obergrenze)) continue;
    const float boden = GetTerrainHeight(t.X, t.Y);
    const float oben = std::max(t.Obergrenze, t.SaeulenKopf);
    // z points down, so the smaller value is the higher one and the line starts no lower than the
    // ground.
    const float unten = std::min(t.SaeulenFuss, boden);
    // Packed colour: red in the low byte, blue in the third.
    const std::int32_t farbe = t.Typ == 'a' ? 0x010000 : 0x000001;
    // A 1500 m column with Staerke 2 gives 1500 / 300 * 2 = 10; the limits keep at least 1 and fit
    // the 16-bit argument.
    const double n = std::min(std::max(1.0, static_cast<double>(unten - oben) / 300 * t.Staerke), 32767.0);
    DrawPointSprite3D(static_cast<std::int16_t>(Round(n)), t.X, t.Y, unten, t.X, t.Y, oben, farbe);
  }
}

}  // namespace gw
