// The map image: its index, the picture with the task and the flyable
// area's border drawn in, the pixel mapping and the section on the screen.
#include "tasks/Karte.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/StartInfo.h"
#include "core/strings.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "render/Primitive.h"
#include "tasks/Flugaufgaben.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

// Builds the prepared map once at start-up and supplies the conversions between world metres,
// picture pixels and the screen section. PrepareICAOMap reads the index into the edge and size
// globals, allocates the buffer, loads the picture, draws the marks and exchanges red and blue
// last. MapPixelX and MapPixelY work from those globals, so nothing can be placed or centred
// before the index is read. A size of 0 and a buffer number of 0 stand for "no map", and every
// failure before the picture is loaded leaves them so.
Byte KartenModus = 0, KarteFlugweg = 0;
float KarteXLinks = 0, KarteXRechts = 0, KarteYOben = 0, KarteYUnten = 0;
std::int32_t KarteBreite = 0, KarteHoehe = 0;
std::string KarteBildDatei;
std::int32_t ICAOMapBuffer = 0;
std::array<std::int32_t, 4> KarteAusschnitt{};
std::int32_t KartenMausX = 0, KartenMausY = 0, KartenVersatzX = 0, KartenVersatzY = 0;
std::int32_t KartenMarkeX = 0, KartenMarkeY = 0, KartenMitteX = 0, KartenMitteY = 0;

namespace {

constexpr double kWeit = 1073741824.0;  // 2^30

// Linear mapping of `wert` from von .. bis onto 0 .. pixel. With 0 .. 1000 m on 800 pixels, 250 m
// gives 200. The span may be negative, which is how rows count downwards while y grows upwards.
std::int32_t Pixel(double wert, double von, double bis, std::int32_t pixel) {
  const double spanne = bis - von;
  if (spanne == 0 || !std::isfinite(spanne)) return 0;
  double p = (wert - von) / spanne * pixel;
  // The negated comparison is also true for NaN. Both limits must be applied before the cast,
  // because converting an out-of-range double to int32 is undefined.
  if (!(p > -kWeit)) p = -kWeit;  // also not a number
  if (p > kWeit) p = kWeit;
  return static_cast<std::int32_t>(Round(p));
}

// The index file; false (reported) when it cannot serve.
bool LeseIndex() {
  TextDatei f(ICAOInfoDatei);
  const std::string shown = ToSlashes(ICAOInfoDatei);
  if (f.IOResult() != IoOk) {
    ReportWarning("map index " + shown + " not found; the moving map stays empty");
    return false;
  }
  KarteBildDatei = TextDatei::Trim(f.ReadlnLine());
  // Declarators are initialised from left to right, so the values are read in file order: left,
  // right, bottom, top, then width and height.
  const double links = f.ReadlnDouble(), rechts = f.ReadlnDouble();
  const double unten = f.ReadlnDouble(), oben = f.ReadlnDouble();
  const int zeileBreite = f.LineNumber();
  const std::int32_t breite = f.ReadlnInt(), hoehe = f.ReadlnInt();
  // Status and line number are fetched before the file is closed, and the edge globals are set
  // only once the status is good.
  const int fehler = f.IOResult();
  const int zeile = f.LineNumber();
  f.Close();
  if (fehler != IoOk) {
    ReportWarning("map index " + shown + ", line " + std::to_string(zeile) +
                  ": not a valid number; the moving map stays empty");
    return false;
  }
  KarteXLinks = LongitudeToX(static_cast<float>(links));
  KarteXRechts = LongitudeToX(static_cast<float>(rechts));
  KarteYUnten = LatitudeToY(static_cast<float>(unten));
  KarteYOben = LatitudeToY(static_cast<float>(oben));
  // Tested after the conversion to float metres, because these differences are the divisors in
  // Pixel. NaN passes the != tests, so the isfinite tests must catch it.
  if (!(KarteXRechts != KarteXLinks) || !(KarteYOben != KarteYUnten) ||
      !std::isfinite(KarteXRechts - KarteXLinks) || !std::isfinite(KarteYOben - KarteYUnten)) {
    ReportWarning("map index " + shown +
                  ", lines 2 to 5: the picture's edges must differ; the moving map stays empty");
    return false;
  }
  if (breite < 1 || hoehe < 1 || breite > kFgwBildMaxSeite || hoehe > kFgwBildMaxSeite) {
    ReportWarning("map index " + shown + ", line " + std::to_string(zeileBreite) + ": a picture of " +
                  std::to_string(breite) + " x " + std::to_string(hoehe) + " pixels is not usable (1 .. " +
                  std::to_string(kFgwBildMaxSeite) + " a side); the moving map stays empty");
    return false;
  }
  // Stored last: a rejected index leaves the size at the 0 that PrepareICAOMap set beforehand.
  KarteBreite = breite;
  KarteHoehe = hoehe;
  return true;
}

// Compares the last four characters without regard to ASCII case; `endung` must be four characters
// long and in capitals.
bool Endung(const std::string& name, const char* endung) {
  if (name.size() < 4) return false;
  for (int i = 0; i < 4; ++i) {
    char c = name[name.size() - 4 + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != endung[i]) return false;
  }
  return true;
}

// The picture by its name, or by the other of PCX and BMP when it is missing.
void LadeBild() {
  auto pfad = DataFilePath(LandschaftPfad, KarteBildDatei, "map picture", ToSlashes(ICAOInfoDatei));
  if (!pfad) return;
  std::string datei = *pfad;
  const bool pcx = Endung(datei, ".PCX"), bmp = Endung(datei, ".BMP");
  if (!pcx && !bmp) {
    ReportWarning("map picture \"" + KarteBildDatei + "\" is neither PCX nor BMP; the map shows no picture");
    return;
  }
  bool alsPcx = pcx;
  if (!FileExists(datei)) {
    // Endung has already matched a dot and three letters, so exactly those letters are exchanged:
    // "map.pcx" becomes "map.BMP". Whether that file exists shows only in the load status.
    datei.replace(datei.size() - 3, 3, pcx ? "BMP" : "PCX");
    alsPcx = !pcx;
  }
  if (alsPcx)
    LadePCX(ICAOMapBuffer, datei, 0);
  else
    LadeBMP(ICAOMapBuffer, datei, 0);
  if (BildLadeStatus != 0)
    ReportWarning("map picture " + ToSlashes(datei) + " could not be loaded (" +
                  std::to_string(BildLadeStatus) + "); the map shows the task on an empty picture");
}

// Position in world metres, converted to pixels only when the mark is drawn.
struct Marke {
  float x, y;
  std::string text;
  std::int32_t halb;  // half width of the label box
};

void Beschriftung(const Marke& m) {
  const std::int32_t px = MapPixelX(m.x), py = MapPixelY(m.y);
  // The box lies 20 to 40 pixels above the point, clear of the rings with their radius of 12.
  // Colours are in plain red, green, blue order here, since RotBlauTauschen exchanges them
  // afterwards.
  FgFillRect(px - m.halb, py - 40, px + m.halb, py - 20, 255, 240, 5);
  FgFrameBox(px - m.halb, py - 40, px + m.halb, py - 20, 1, 1, 0, 0, 0);
  FgTextXY(px, py - 25, 0, 5, 5, 5, m.text);
}

void Ringe(const Marke& m) {
  const std::int32_t px = MapPixelX(m.x), py = MapPixelY(m.y);
  for (std::int32_t r : {10, 11, 12}) FgCircle(px, py, r, 255, 255, 255);
}

// A leg: a white line five times, through the centres and one pixel off in
// each direction.
void Schenkellinie(const Marke& a, const Marke& b) {
  const std::int32_t ax = MapPixelX(a.x), ay = MapPixelY(a.y), bx = MapPixelX(b.x), by = MapPixelY(b.y);
  static const int kVersatz[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& v : kVersatz) FgLine(ax + v[0], ay + v[1], bx + v[0], by + v[1], 255, 255, 255);
}

// Later drawing covers earlier, so the order of calls decides what stays on top where a leg
// crosses a label.
void Aufgabenmarken() {
  const Marke start2{StartPunkt.x, StartPunkt.y, TextA[33].str(), 30};
  const Marke startZiel{StartPunkt.x, StartPunkt.y, TextA[20].str(), 77};
  const Marke ziel{ZielPunkt.x, ZielPunkt.y, TextA[34].str(), 20};
  const Marke wp1{WP1Punkt.x, WP1Punkt.y, TextA[21].str(), 20};
  const Marke wp2{WP2Punkt.x, WP2Punkt.y, TextA[22].str(), 20};
  switch (Aufgabentyp) {
    case 2:
      Beschriftung(start2);
      Schenkellinie(start2, ziel);
      Ringe(start2);
      Beschriftung(ziel);
      Ringe(ziel);
      break;
    // Out and back: one line serves both directions, and the start carries the wider
    // start-and-finish label.
    case 3:
      Beschriftung(startZiel);
      Schenkellinie(startZiel, wp1);
      Ringe(startZiel);
      Beschriftung(wp1);
      Ringe(wp1);
      break;
    case 4:
      Beschriftung(startZiel);
      Schenkellinie(startZiel, wp1);
      Ringe(startZiel);
      Beschriftung(wp1);
      Schenkellinie(wp1, wp2);
      Ringe(wp1);
      Beschriftung(wp2);
      Schenkellinie(wp2, startZiel);
      Ringe(wp2);
      break;
    default:
      break;
  }
}

// The flyable area's border: black, yellow, black frames, 3 pixels each.
void Flugraumgrenze() {
  const std::int32_t x1 = MapPixelX(FlyLimitXMin), x2 = MapPixelX(FlyLimitXMax);
  const std::int32_t y1 = MapPixelY(FlyLimitYMin), y2 = MapPixelY(FlyLimitYMax);
  // The smaller y limit normally gives the larger row, so the corners are sorted before the frames
  // are drawn.
  const std::int32_t links = std::min(x1, x2), rechts = std::max(x1, x2);
  const std::int32_t oben = std::min(y1, y2), unten = std::max(y1, y2);
  FgFrameBox(links, oben, rechts, unten, 3, 3, 0, 0, 0);
  FgFrameBox(links - 3, oben - 3, rechts + 3, unten + 3, 3, 3, 255, 241, 40);
  FgFrameBox(links - 6, oben - 6, rechts + 6, unten + 6, 3, 3, 0, 0, 0);
}

// A second call would undo the first, so it must run exactly once, after the last mark is drawn.
// Rows are stepped by stride, which may exceed width x 3.
void RotBlauTauschen(std::int32_t puffer) {
  FgwBufferInfo b;
  if (!FgwVBInfo(puffer, b) || b.bytesPerPixel != 3) return;
  for (int y = 0; y < b.height; ++y) {
    std::uint8_t* p = b.pixels + static_cast<std::size_t>(y) * b.stride;
    for (int x = 0; x < b.width; ++x, p += 3) std::swap(p[0], p[2]);
  }
}

// One edge of the section: `start` for a section of `fenster` pixels in a
// picture of `bild` pixels.
std::int32_t Kante(std::int32_t start, std::int32_t fenster, std::int32_t bild) {
  // The far edge is clamped first and 0 last, so that 0 wins for a small picture. With a window of
  // 800, a picture of 1000 limits the start to 199; a picture of 600 gives -201, then 0.
  if (start + fenster >= bild - 1) start = bild - 1 - fenster;
  if (start <= 0) start = 0;
  return start;
}

}  // namespace

std::int32_t MapPixelX(float x) {
  return Pixel(x, KarteXLinks, KarteXRechts, KarteBreite);
}
std::int32_t MapPixelY(float y) {
  return Pixel(y, KarteYOben, KarteYUnten, KarteHoehe);
}
float MapWeltX(std::int32_t spalte) {
  if (KarteBreite <= 0) return KarteXLinks;
  // Computed in double: 1000 columns over 50000 m make 50 m each, so column 10 lies 500 m from the
  // left edge.
  return static_cast<float>(KarteXLinks +
                            spalte * ((static_cast<double>(KarteXRechts) - KarteXLinks) / KarteBreite));
}
float MapWeltY(std::int32_t zeile) {
  if (KarteHoehe <= 0) return KarteYOben;
  return static_cast<float>(KarteYOben +
                            zeile * ((static_cast<double>(KarteYUnten) - KarteYOben) / KarteHoehe));
}

bool KarteFolgt() {
  return PositionsHilfe != 0 && Aufgabentyp != 5;
}

void KartenAusschnittSetzen(std::int32_t cx, std::int32_t cy) {
  const std::int32_t links0 = cx - BildBreite / 2, oben0 = cy - BildHoehe / 2;
  const std::int32_t links = Kante(links0 + KartenVersatzX, BildBreite, KarteBreite);
  const std::int32_t oben = Kante(oben0 + KartenVersatzY, BildHoehe, KarteHoehe);
  // Writes back the pan that was really applied, so scrolling against an edge does not pile up.
  // Screen 800, picture 1000, cx 500 and pan 300: links0 is 100, links is held at 199 and the pan
  // becomes 99.
  KartenVersatzX = links - links0;
  KartenVersatzY = oben - oben0;
  // Right and bottom are one past the section, hence the - 1 in the copy calls.
  KarteAusschnitt = {links, links + BildBreite, oben, oben + BildHoehe};
}

void PrepareICAOMap() {
  KarteBreite = KarteHoehe = 0;
  // Releases the buffer of an earlier call, so the map can be prepared again.
  if (ICAOMapBuffer > 0) FgwVBFree(ICAOMapBuffer);
  ICAOMapBuffer = 0;
  if (!LeseIndex()) {
    KarteBreite = KarteHoehe = 0;
    FgwVBSelect(VBHaupt);
    return;
  }
  const int puffer = FgwVBAlloc(KarteBreite, KarteHoehe);
  if (puffer <= 0) {
    ReportWarning("map: no memory for a picture of " + std::to_string(KarteBreite) + " x " +
                  std::to_string(KarteHoehe) + " pixels; the moving map stays empty");
    KarteBreite = KarteHoehe = 0;
    FgwVBSelect(VBHaupt);
    return;
  }
  // Must be set before LadeBild, which loads into ICAOMapBuffer.
  ICAOMapBuffer = puffer;
  LadeBild();
  // The marks in the font the loading screen left selected.
  FgwVBSelect(ICAOMapBuffer);
  const int rand[4] = {0, KarteBreite - 1, 0, KarteHoehe - 1};
  int clip[4];
  // The clip region is widened to the whole picture for the marks and then restored for later
  // drawing.
  FgwGetClip(clip[0], clip[1], clip[2], clip[3]);
  FgwSetClip(rand[0], rand[1], rand[2], rand[3]);
  Aufgabenmarken();
  Flugraumgrenze();
  FgwSetClip(clip[0], clip[1], clip[2], clip[3]);
  RotBlauTauschen(ICAOMapBuffer);
  FgwVBSelect(VBHaupt);
}

void CentreMap() {
  // With neither a glider to follow nor a valid finish airfield, the centre stays at pixel (0, 0)
  // and the section starts at the top left.
  std::int32_t cx = 0, cy = 0;
  if (KarteFolgt()) {
    cx = MapPixelX(SegelflugzeugX);
    cy = MapPixelY(SegelflugzeugY);
  } else if (ZielFlugplatz >= 0 && ZielFlugplatz < std::clamp(AnzahlFlugplaetze, 0, MaxFlugplaetze)) {
    cx = MapPixelX(Flugplaetze[ZielFlugplatz].Bezugspunkt.x);
    cy = MapPixelY(Flugplaetze[ZielFlugplatz].Bezugspunkt.y);
  }
  KartenVersatzX = KartenVersatzY = 0;
  KartenAusschnittSetzen(cx, cy);
  // Cleared again because clamping near an edge writes a pan: cx 100 on a screen 800 wide leaves
  // 300.
  KartenVersatzX = KartenVersatzY = 0;
  // Puts the cursor on the centre point even when the section was clamped and that point is not
  // mid-screen.
  KartenMausX = cx - KarteAusschnitt[0];
  KartenMausY = cy - KarteAusschnitt[2];
  KartenMarkeX = cx - 1;
  KartenMarkeY = cy - 1;
  // DrawMap centres on this point in later frames when the map does not follow the glider.
  KartenMitteX = cx;
  KartenMitteY = cy;
  if (ICAOMapBuffer > 0 && FgwVBValid(VBHaupt))
    FgwVBCopy(KarteAusschnitt[0], KarteAusschnitt[1] - 1, KarteAusschnitt[2], KarteAusschnitt[3] - 1, 0,
              BildHoehe - 1, ICAOMapBuffer, VBHaupt);
}

}  // namespace gw
