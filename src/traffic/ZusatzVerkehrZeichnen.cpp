// The route half of the frame driver: each route object and competitor is
// moved and then drawn, the camera that follows one is placed first, and
// the competitors carry their names in their colours above them.
#include <algorithm>
#include <array>
#include <string_view>

#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "render/DDDObjekt.h"
#include "render/TexturText.h"
#include "render/Transform.h"
#include "traffic/ZusatzVerkehr.h"

namespace gw {

namespace {

struct Farbe {
  float r, g, b;
};

// Label colours by competitor number c mod 10.
constexpr std::array<Farbe, 10> Namensfarben = {{{189, 178, 3},
                                                 {254, 101, 30},
                                                 {29, 151, 255},
                                                 {59, 115, 59},
                                                 {0, 0, 255},
                                                 {0, 255, 0},
                                                 {141, 7, 39},
                                                 {59, 155, 9},
                                                 {255, 0, 0},
                                                 {248, 104, 240}}};

std::string_view Getrimmt(std::string_view s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

void Namensschild(std::int32_t i, ZusatzObjekt& o) {
  const std::int32_t c = KonkurrentNummer(i);
  if (c < 0 || c >= MaxKonkurrenten || KonkurrentNamenAn != 1 || Wettbewerb != 1) return;
  float vor = 0, rechts = 0, unten = 0;
  if (Cockpitsicht == 1)
    PunktZuCockpitSicht(o.x, o.y, o.z - 10, vor, rechts, unten);
  else
    PunktZuKamera(o.x, o.y, o.z - 10, vor, rechts, unten);
  if (!(vor > 10)) return;
  const Farbe& f = Namensfarben[static_cast<std::size_t>(c % 10)];
  if (FrameZaehler % 4 == 0) o.AugenAbstand = EntfernungVonAuge3D(o.x, o.y, o.z);
  float w = 8, h = 12;
  if (o.AugenAbstand > 300) {
    w = 8 * std::clamp(o.AugenAbstand / 300, 1.0f, 5.0f);
    h = 1.5f * w;
  }
  GLTextInScene(24, Getrimmt(KonkurrentErgebnisse[static_cast<std::size_t>(c)].Name.view()), o.x, o.y,
                o.z - 10, w, h, f.r / 255, f.g / 255, f.b / 255);
}

}  // namespace

void MoveZusatzVerkehr() {
  const std::int32_t n = std::clamp<std::int32_t>(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr);
  for (std::int32_t i = 0; i < n; ++i) {
    ZusatzObjektSchritt(i);
    ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
    if (!(o.AugenAbstand < o.Sichtweite)) continue;
    if (SichtObjekt == 1 && SichtObjektIndex == i) {
      if (SichtVerfolger == 1)
        SichtObjektVerfolgen();
      else
        SichtObjektVorbeiflug();
    }
    if (o.Modell >= 0)
      DrawDDDObjekt(2, i, 0, o.Modell, o.Modellart, o.x, o.y, o.z, o.Kurswinkel - 1.57f, o.Rollwinkel,
                    o.Nickwinkel, o.AugenAbstand, o.Sichtweite, o.Umrissweite);
    o.Gezeichnet = 1;
    Namensschild(i, o);
  }
}

}  // namespace gw
