// The moving-map screen of every frame: the section of the prepared map, the
// reference mark, airfields, the glider, the finish of an orientation
// flight, the mouse crosshair, the wind rose, the competitors, the info box,
// the track and the competitor list, shown over the frame.
//
// The map buffer holds its pixels with red and blue exchanged, and the
// screen shows VBHaupt by a transfer that reads blue-green-red bytes as
// red-green-blue: every symbol is therefore drawn with its red and blue
// exchanged (Farbe), so that it appears in the colour written here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cockpit/ComputerSeiten.h"
#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/strings.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/SdlMath.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "tasks/Karte.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Gelaende.h"

namespace gw {

std::array<std::array<std::int32_t, 2>, 30001> KarteSpur{};
std::int32_t KarteSpurAnzahl = 0;
std::int32_t KarteSpurStart = 0;

namespace {

constexpr int kArial10 = 4;  // FontHandles index

// Screen colours of the symbols as the kit must be given them.
struct Farbe {
  std::int32_t r, g, b;
};
void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Farbe f) {
  FgFillRect(x1, y1, x2, y2, f.b, f.g, f.r);
}
void Rahmen(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Farbe f) {
  FgFrameBox(x1, y1, x2, y2, 1, 1, f.b, f.g, f.r);
}
void Kreis(std::int32_t x, std::int32_t y, std::int32_t r, Farbe f) {
  FgCircle(x, y, r, f.b, f.g, f.r);
}
void Scheibe(std::int32_t x, std::int32_t y, std::int32_t r, Farbe f) {
  FgCircleFilled(x, y, r, f.b, f.g, f.r);
}
void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Farbe f) {
  FgLine(x1, y1, x2, y2, f.b, f.g, f.r);
}
void Text(std::int32_t x, std::int32_t y, std::int32_t ausrichtung, Farbe f, std::string_view t) {
  FgTextXY(x, y, ausrichtung, f.b, f.g, f.r, t);
}

constexpr Farbe kSchwarz{0, 0, 0}, kWeiss{255, 255, 255}, kDunkel{5, 5, 5}, kRot{255, 0, 0};
constexpr Farbe kMagenta{250, 0, 247}, kGruen{0, 255, 0}, kGelb{255, 240, 5}, kPapier{241, 246, 186};
constexpr Farbe kKonkurrent[10] = {{189, 178, 3}, {254, 101, 30}, {29, 151, 255}, {59, 115, 59},
                                   {0, 0, 255},   {0, 255, 0},    {141, 7, 39},   {59, 155, 9},
                                   {255, 0, 0},   {248, 104, 240}};

// Competitor i's colour; number 20 keeps that of number 19.
Farbe KonkurrentFarbe(std::int32_t i) {
  return kKonkurrent[std::min<std::int32_t>(i, 19) % 10];
}

// Two digits (three for the longitude's degrees) with leading zeros.
std::string Stellen(std::int32_t v, int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", n, v);
  return buf;
}

// The screen position of map pixel (px, py).
struct Bildpunkt {
  std::int32_t x, y;
};
Bildpunkt AufSchirm(std::int32_t px, std::int32_t py) {
  return {px - KarteAusschnitt[0], py - KarteAusschnitt[2]};
}

void Kantenscrollen() {
  auto schritt = [](std::int32_t c, std::int32_t breite) {
    if (c < 15) return -15;
    if (c < 30) return -5;
    if (c > breite - 15) return 15;
    if (c > breite - 30) return 5;
    return 0;
  };
  KartenVersatzX += schritt(KartenMausX, BildBreite);
  KartenVersatzY += schritt(KartenMausY, BildHoehe);
}

void Referenzmarke() {
  const Bildpunkt m = AufSchirm(KartenMarkeX, KartenMarkeY);
  Scheibe(m.x, m.y, 10, kMagenta);
  Kreis(m.x, m.y, 11, kGruen);
  Kreis(m.x, m.y, 12, kGruen);
  for (int d = -1; d <= 1; ++d) {
    Linie(m.x + d, m.y - 20, m.x + d, m.y + 20, kGruen);
    Linie(m.x - 20, m.y + d, m.x + 20, m.y + d, kGruen);
  }
}

void Windrose() {
  const std::int32_t cx = BildBreite - 36, cy = 35;
  Scheibe(cx, cy, 29, kPapier);
  for (std::int32_t r : {29, 30, 15, 8, 22}) Kreis(cx, cy, r, kSchwarz);
  // The arrow trembles: turned back from the wind direction by 1 to 2
  // degrees per m/s of wind.
  const double u = Random();
  const double a = Windrichtung + (u - 2) * Windstaerke / 57.3;
  const double L = 3.0 * Windstaerke;
  int p[6];
  const double richtung[3] = {a, a + 160 / 57.3, a + 200 / 57.3};
  for (int k = 0; k < 3; ++k) {
    p[2 * k] = cx + static_cast<int>(Round(L * std::sin(richtung[k])));
    p[2 * k + 1] = cy - static_cast<int>(Round(L * std::cos(richtung[k])));
  }
  FgwSetColor(FgwMapRGB(kRot.b, kRot.g, kRot.r));
  FgwPolygonFill(p, 3);
}

// The competitors' route objects: the last AnzahlKonkurrenten of the route traffic.
std::int32_t ErsterKonkurrent() {
  return std::clamp(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr) -
         std::clamp(AnzahlKonkurrenten, 0,
                    std::min(MaxKonkurrenten, std::clamp(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr)));
}

bool MitKonkurrenten() {
  return Wettbewerb == 1 && Aufgabentyp >= 2 && Aufgabentyp <= 4 && AnzahlKonkurrenten > 0;
}

void Konkurrentenpfeile() {
  const std::int32_t erster = ErsterKonkurrent(), ende = std::clamp(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr);
  for (std::int32_t k = erster; k < ende; ++k) {
    const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(k)];
    const Bildpunkt b = AufSchirm(MapPixelX(o.x), MapPixelY(o.y));
    const Farbe f = o.Aktiv == 1 ? KonkurrentFarbe(k - erster) : Farbe{1, 1, 1};
    FgDrawArrowMarker(b.x, b.y, f.b, f.g, f.r, o.Kurswinkel);
  }
}

void Konkurrentenliste() {
  const std::int32_t erster = ErsterKonkurrent(), ende = std::clamp(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr);
  const std::int32_t n = ende - erster;
  if (n <= 0) return;
  const std::int32_t y0 = BildHoehe - 1 - 15 * (n + 1) + 4;
  FillRect(2, y0, 350, BildHoehe - 3, kPapier);
  Rahmen(2, y0, 350, BildHoehe - 3, kSchwarz);
  Text(65, y0 + 13, 0, kDunkel, TextA[47]);
  Text(180, y0 + 13, 0, kDunkel, UnitText[4]);
  Text(250, y0 + 13, 0, kDunkel, UnitText[5]);
  Text(315, y0 + 13, 0, kDunkel, UnitText[6]);
  for (std::int32_t i = 0; i < n; ++i) {
    const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(erster + i)];
    const KonkurrentErgebnis& e = KonkurrentErgebnisse[static_cast<std::size_t>(i)];
    const Farbe f = KonkurrentFarbe(i);
    const std::int32_t y = y0 + 28 + 13 * i;
    const std::string name = e.Name.str();
    if (o.Aktiv == 1 && e.ImZiel == 0) {
      Text(10, y, -1, f, name);
      Text(205, y, 1, f, SdlFloatToStr(-o.z * Umrechnungsfaktoren[0], 4, 1));
      Text(265, y, 1, f, SdlFloatToStr(o.Geschwindigkeit * 3.6 * Umrechnungsfaktoren[3], 4, 1));
      Text(320, y, 1, f, SdlFloatToStr(-o.Nettosinken * Umrechnungsfaktoren[2], 4, 2));
    } else if (e.ImZiel == 1) {
      Text(10, y, -1, f, name + TextA[60].str());
      Text(305, y, 1, f,
           SdlFloatToStr(e.Schnitt * Umrechnungsfaktoren[3], 4, 2) + " " + UnitText[3].str() + ")");
    } else {
      Text(10, y, -1, f, name + TextA[59].str());
    }
  }
}

void Infobox() {
  const float qx = MapWeltX(KarteAusschnitt[0] + KartenMausX),
              qy = MapWeltY(KarteAusschnitt[2] + KartenMausY);
  const float mx = MapWeltX(KartenMarkeX), my = MapWeltY(KartenMarkeY);
  ReferenzPunkt = {mx, my};
  const float e = Entfernung2D(mx, my, qx, qy) / 1000.0f;
  const float b = (qx == mx && qy == my) ? 0.0f : Richtung(mx, my, qx, qy);
  const float breite = YToLatitude(qy), laenge = XToLongitude(qx);
  FillRect(2, 2, 362, 36, kPapier);
  Rahmen(2, 2, 362, 36, kSchwarz);
  const std::string zeile1 = SdlFloatToStr(breite, 5, 5) + "N    " + GradMinSek(breite, 2) + "N" + "       " +
                             SdlFloatToStr(laenge, 5, 5) + "E    " + GradMinSek(laenge, 3) + "E";
  Text(182, 15, 0, kDunkel, zeile1);
  Text(27, 30, -1, kDunkel,
       TextA[65] + SdlFloatToStr(e * Umrechnungsfaktoren[3], 5, 1) + " " + UnitText[2].str());
  Text(215, 30, -1, kDunkel, TextA[64] + SdlFloatToStr(b, 5, 1) + " [\xB0]");
}

// The map pixels of the samples added since the last frame (the newest
// again, which a full recorder keeps overwriting); all of them after the
// recorder started again, whatever their count.
void SpurNachfuehren() {
  const std::int32_t anzahl = std::clamp(FlugschreiberAnzahl, 0, FlugschreiberGroesse);
  if (KarteSpurStart != FlugschreiberStarts || KarteSpurAnzahl > anzahl) {
    KarteSpurAnzahl = 0;
    KarteSpurStart = FlugschreiberStarts;
  }
  for (std::int32_t i = std::max(1, std::min(KarteSpurAnzahl, anzahl - 1)); i < anzahl; ++i) {
    const FlugschreiberPunkt& p = FlugschreiberDaten[static_cast<std::size_t>(i)];
    KarteSpur[static_cast<std::size_t>(i)] = {MapPixelX(LongitudeToX(p.Laenge)),
                                              MapPixelY(LatitudeToY(p.Breite))};
  }
  KarteSpurAnzahl = anzahl;
}

void Spur() {
  SpurNachfuehren();
  FgwSetColor(FgwMapRGB(kGelb.b, kGelb.g, kGelb.r));
  const std::int32_t links = KarteAusschnitt[0] - 1, rechts = KarteAusschnitt[0] + BildBreite;
  const std::int32_t oben = KarteAusschnitt[2] - 1, unten = KarteAusschnitt[2] + BildHoehe;
  for (std::int32_t i = 1; i < KarteSpurAnzahl; ++i) {
    const auto& p = KarteSpur[static_cast<std::size_t>(i)];
    if (p[0] < links || p[0] > rechts || p[1] < oben || p[1] > unten) continue;
    FgwMove(p[0] - KarteAusschnitt[0], p[1] - KarteAusschnitt[2]);
    FgwCircleFilledAt(1);
  }
}

}  // namespace

std::string GradMinSek(float grad, int gradStellen) {
  std::int32_t d = 0, m = 0, s = 0;
  DegToDMS(grad, d, m, s);
  if (s >= 60 || s <= -60) {
    s = 0;
    m += grad < 0 ? -1 : 1;
  }
  if (m >= 60 || m <= -60) {
    m = 0;
    d += grad < 0 ? -1 : 1;
  }
  return Stellen(d, gradStellen) + ":" + Stellen(m, 2) + ":" + Stellen(s, 2);
}

void DrawMap() {
  if (!FgwVBValid(VBHaupt)) return;
  FgwVBSelect(VBHaupt);
  Kantenscrollen();
  const bool folgt = KarteFolgt();
  const std::int32_t gx = MapPixelX(SegelflugzeugX), gy = MapPixelY(SegelflugzeugY);
  KartenAusschnittSetzen(folgt ? gx : KartenMitteX, folgt ? gy : KartenMitteY);
  // A picture smaller than the screen leaves the rest of it black.
  if (KarteBreite < BildBreite || KarteHoehe < BildHoehe || ICAOMapBuffer <= 0) FgwErase();
  if (ICAOMapBuffer > 0)
    FgwVBCopy(KarteAusschnitt[0], KarteAusschnitt[1] - 1, KarteAusschnitt[2], KarteAusschnitt[3] - 1, 0,
              BildHoehe - 1, ICAOMapBuffer, VBHaupt);
  Referenzmarke();
  if (KarteFlugplaetze == 1) FgDrawAirfieldMarkers();
  if (folgt) {
    const Bildpunkt g = AufSchirm(gx, gy);
    FgDrawPlaneMarker(g.x, g.y, Kompasskurs);
  }
  if (Aufgabentyp == 5) {
    const Bildpunkt z = AufSchirm(MapPixelX(ZielPunkt.x), MapPixelY(ZielPunkt.y));
    Scheibe(z.x, z.y, 10, kRot);
    Kreis(z.x, z.y, 10, kWeiss);
  }
  Linie(KartenMausX, 0, KartenMausX, BildHoehe - 1, kWeiss);
  Linie(0, KartenMausY, BildBreite - 1, KartenMausY, kWeiss);
  Windrose();
  if (MitKonkurrenten()) Konkurrentenpfeile();
  const std::int32_t font = FgfSelectedFont();
  FgfSelectFont(FontHandles[kArial10]);
  Infobox();
  if (KarteFlugweg == 1 && Aufgabentyp != 5) Spur();
  if (KonkurrentNamenAn == 1 && MitKonkurrenten()) Konkurrentenliste();
  FgfSelectFont(font);
  ZeigeVirtualBufferGL();
}

}  // namespace gw
