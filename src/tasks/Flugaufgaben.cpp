#include "tasks/Flugaufgaben.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "world/Flugplaetze.h"

namespace gw {

Punkt3 StartPunkt, WP1Punkt, WP2Punkt;
Punkt2 ZielPunkt;
float ZielPunktHoehe = 0, ZielLaenge = 0, ZielBreite = 0;
std::array<float, 3> Schenkel{};

Byte AbflugAngemeldet = 0, AufgabeGestartet = 0, StartlinieAktiv = 0;
Punkt3 StartlinieA, StartlinieB;
Pfeil AbflugPfeil;
Byte AbflugWarnung = 0, WP1Erreicht = 0, WP2Erreicht = 0;
std::array<Byte, 6> WPWarnung{};
Byte ZielFreigegeben = 0, ZiellinieAktiv = 0;
Punkt3 ZiellinieA, ZiellinieB;
Byte ZielErreicht = 0, FotoGemacht = 0, FotoModus = 0, DraufsichtAktiv = 0, DraufsichtErfolgt = 0;
std::array<float, 3> KameraSicherung{};
Byte KameraGesichert = 0;
std::array<std::string, 4> FotoNamen;

namespace {

// The index must name an airfield that was read: one beyond them holds no
// airfield (its reference point is the world's origin).
void PruefeFlugplatz(std::int32_t& index, const char* was) {
  const std::int32_t anzahl = std::clamp(AnzahlFlugplaetze, 0, MaxFlugplaetze);
  if (index >= 0 && index < anzahl) return;
  ReportWarning(std::string("task: the ") + was + " " + std::to_string(index) + " is not one of the " +
                std::to_string(anzahl) + " airfields read; airfield 0 is used");
  index = 0;
}

Punkt3 AufGelaende(float laenge, float breite) {
  Punkt3 p;
  p.x = LongitudeToX(laenge);
  p.y = LatitudeToY(breite);
  p.z = GetTerrainHeight(p.x, p.y);
  return p;
}

}  // namespace

void InitAufgabe() {
  // 1. The start point; a launch at the start airfield starts at its reference point.
  if (StartArt >= 9) {
    PruefeFlugplatz(StartFlugplatz, "start airfield");
    const Punkt3& b = Flugplaetze[StartFlugplatz].Bezugspunkt;
    StartBreite = YToLatitude(b.y);
    StartLaenge = XToLongitude(b.x);
  }
  StartPunkt = AufGelaende(StartLaenge, StartBreite);

  const bool mitZiel = Aufgabentyp >= 2 && Aufgabentyp <= 5;
  // 2. The finish: the finish airfield's reference point, by way of degrees.
  if (mitZiel) {
    PruefeFlugplatz(ZielFlugplatz, "finish airfield");
    const Punkt3& b = Flugplaetze[ZielFlugplatz].Bezugspunkt;
    ZielLaenge = XToLongitude(b.x);
    ZielBreite = YToLatitude(b.y);
    ZielPunkt.x = LongitudeToX(ZielLaenge);
    ZielPunkt.y = LatitudeToY(ZielBreite);
    ZielPunktHoehe = GetTerrainHeight(ZielPunkt.x, ZielPunkt.y);
  }

  // 3. Turnpoints; a goal flight's first point after the start is the finish.
  if (Aufgabentyp == 3 || Aufgabentyp == 4) WP1Punkt = AufGelaende(WP1Laenge, WP1Breite);
  if (Aufgabentyp == 4) WP2Punkt = AufGelaende(WP2Laenge, WP2Breite);
  if (Aufgabentyp == 2) WP1Punkt = {ZielPunkt.x, ZielPunkt.y, ZielPunktHoehe};

  // 4. Legs and task distance, horizontal.
  switch (Aufgabentyp) {
    case 2:
      Schenkel[0] = Entfernung2D(StartPunkt.x, StartPunkt.y, ZielPunkt.x, ZielPunkt.y);
      Aufgabenstrecke = Schenkel[0];
      break;
    case 3:
      // The return leg counts as long as the outbound one, wherever the finish lies.
      Schenkel[0] = Entfernung2D(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y);
      Aufgabenstrecke = 2 * Schenkel[0];
      break;
    case 4:
      Schenkel[0] = Entfernung2D(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y);
      Schenkel[1] = Entfernung2D(WP1Punkt.x, WP1Punkt.y, WP2Punkt.x, WP2Punkt.y);
      Schenkel[2] = Entfernung2D(WP2Punkt.x, WP2Punkt.y, ZielPunkt.x, ZielPunkt.y);
      Aufgabenstrecke = Schenkel[0] + Schenkel[1] + Schenkel[2];
      break;
    case 5:
      Aufgabenstrecke = Entfernung2D(StartPunkt.x, StartPunkt.y, ZielPunkt.x, ZielPunkt.y);
      break;
    default:
      break;
  }
}

std::string ZeitString(float t) {
  if (!std::isfinite(t)) t = 0;
  std::int64_t T = Round(static_cast<double>(t));
  std::string text;
  if (T < 0) {
    text = "-";
    T = T == INT64_MIN ? INT64_MAX : -T;
  }
  const std::int64_t h = T / 3600, m = (T % 3600) / 60, s = T % 60;
  auto zwei = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  text += std::to_string(h) + " :" + zwei(m) + " :" + zwei(s);
  return text;
}

}  // namespace gw
