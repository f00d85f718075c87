/*
 * Turns the landscape's thermal picture into a grid of classes and answers lookups on it. Loading
 * first gives every cell the class for outside areas, then reads the description, loads the
 * picture into a temporary buffer and samples one pixel per cell. Each failure returns early with
 * a warning from here or is left to the called helper, and the grid stays usable. Lookups and
 * run-time changes share one conversion from position to cell, so both treat the grid's edge
 * alike.
 */
#include "flight/ThermikKarte.h"

#include <cmath>
#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "world/Gelaende.h"

namespace gw {

std::array<std::array<std::uint16_t, ThermikKarteJ>, ThermikKarteI> ThermikKarte{};

namespace {

constexpr std::uint16_t AusserhalbKlasse = 6;

void AlleZellen(std::uint16_t k) {
  for (auto& spalte : ThermikKarte) spalte.fill(k);
}

// The cell of (x, y), false when the point lies outside the grid.
bool Zelle(float x, float y, int& i, int& j) {
  // The negated test also turns away NaN, for which every comparison is false.
  if (!(x >= 0 && y >= 0)) return false;  // also NaN
  const double fi = static_cast<double>(x) / ThermikKarteZelle;
  const double fj = static_cast<double>(y) / ThermikKarteZelle;
  // The range is tested before the conversion to int, as converting a value too large for int is
  // undefined. x = 5000 gives 2.5 and so cell 2.
  if (fi >= ThermikKarteI || fj >= ThermikKarteJ) return false;
  i = static_cast<int>(fi);
  j = static_cast<int>(fj);
  return true;
}

// What the ".tvi" file says.
struct Kartenbeschreibung {
  std::string bild;
  std::int32_t breite = 0, hoehe = 0;
  float links = 0, rechts = 0, unten = 0, oben = 0;
};

// Reads the picture name, its size and its four edges, in that fixed order. False means that a
// warning has been given and k may be only partly filled.
bool LiesTvi(const std::string& datei, Kartenbeschreibung& k) {
  if (!FileExists(datei)) {
    ReportWarning("thermal map " + datei + " not found: every map cell gets class 6");
    return false;
  }
  try {
    TextDatei f(datei, true);
    k.bild = TextDatei::Trim(f.ReadlnLine());
    // Taken before the number is read, so that the warning can name the line it stands on.
    const int zeileBreite = f.LineNumber();
    k.breite = f.ReadlnInt();
    const int zeileHoehe = f.LineNumber();
    k.hoehe = f.ReadlnInt();
    k.links = f.ReadlnReal();
    k.rechts = f.ReadlnReal();
    k.unten = f.ReadlnReal();
    k.oben = f.ReadlnReal();
    auto pruefe = [&](std::int32_t v, int zeile, const char* was) {
      if (v >= 0 && v <= ThermikKarteMaxPixel) return true;
      ReportWarning(datei + " line " + std::to_string(zeile) + ": picture " + was + " " + std::to_string(v) +
                    " is outside 0 .. " + std::to_string(ThermikKarteMaxPixel) +
                    ": every map cell gets class 6");
      return false;
    };
    // The second check runs only if the first passes, so one bad file gives one warning. A size of
    // 0 passes here and is caught in LadeThermikKarte.
    if (!pruefe(k.breite, zeileBreite, "width") || !pruefe(k.hoehe, zeileHoehe, "height")) return false;
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string(e.what()) + ": every map cell gets class 6");
    return false;
  }
  return true;
}

}  // namespace

// Only the two green and orange shades have a tolerance, in their green part; the other colours
// must match exactly, so a picture with blended edges yields class 10 there.
std::int32_t ThermikKlasseVonFarbe(int r, int g, int b) {
  if (r == 0 && b == 0 && g > 160 && g < 200) return 2;
  if (r == 0 && g == 255 && b == 0) return 4;
  if (r == 255 && b == 0 && g > 110 && g < 150) return 6;
  if (r == 255 && g == 0 && b == 0) return 8;
  if (r == 0 && g == 0 && b == 255) return 8;
  if (r == 255 && g == 255 && b == 255) return 255;
  return 10;
}

void LadeThermikKarte() {
  // Must come first: each early return below relies on the grid being filled already, also when an
  // earlier landscape left its classes.
  AlleZellen(AusserhalbKlasse);
  const std::string tvi = LandschaftPfad + LandschaftName + ".tvi";
  Kartenbeschreibung k;
  const bool gelesen = LiesTvi(tvi, k);
  const float XL = LongitudeToX(k.links), XR = LongitudeToX(k.rechts);
  const float YT = LatitudeToY(k.oben), YB = LatitudeToY(k.unten);
  // The description is read even when the map is switched off, so its warnings appear either way.
  if (ThermikKarteLaden != 1 || !gelesen) {
    FgwVBSelect(VBHaupt);
    return;
  }
  if (k.breite <= 0 || k.hoehe <= 0) {
    ReportWarning(tvi + ": the thermal-map picture has no pixels: every map cell gets class 6");
    FgwVBSelect(VBHaupt);
    return;
  }
  const auto pfad = DataFilePath(LandschaftPfad, k.bild, "thermal-map picture", tvi + " line 1");
  if (!pfad) {
    FgwVBSelect(VBHaupt);
    return;
  }
  if (!FileExists(*pfad)) {
    ReportWarning("thermal-map picture " + *pfad + " (named in " + tvi +
                  ") not found: every map cell gets class 6");
    FgwVBSelect(VBHaupt);
    return;
  }
  // From here on every way out must free the buffer and select VBHaupt again.
  const int puffer = FgwVBAlloc(k.breite, k.hoehe);
  if (puffer <= 0) {
    ReportWarning("no buffer of " + std::to_string(k.breite) + " x " + std::to_string(k.hoehe) +
                  " for the thermal map: every map cell gets class 6");
    FgwVBSelect(VBHaupt);
    return;
  }
  LadePCX(puffer, *pfad, 0);
  if (BildLadeStatus != 0) {
    ReportWarning("thermal-map picture " + *pfad + " cannot be read: every map cell gets class 6");
    FgwVBFree(puffer);
    FgwVBSelect(VBHaupt);
    return;
  }
  // FgwGetPixel is given no buffer, so the picture has to be the selected one while sampling.
  FgwVBSelect(puffer);
  // World metres per pixel, from the left and the top edge. A span of 200000 m over 1000 pixels
  // gives 200.
  const double sx = (static_cast<double>(XR) - XL) / k.breite;
  const double sy = (static_cast<double>(YB) - YT) / k.hoehe;
  // Equal edges give 0 and would divide by zero below; a non-finite scale would give meaningless
  // pixels.
  if (sx != 0 && sy != 0 && std::isfinite(sx) && std::isfinite(sy)) {
    for (int j = 0; j < ThermikKarteJ; ++j) {
      for (int i = 0; i < ThermikKarteI; ++i) {
        // Samples the cell's corner with the smallest x and y, not its middle. With XL = 2000 and
        // 200 m per pixel, cell 3 starts at 6000 and reads column 20.
        const double px = static_cast<double>(Round((ThermikKarteZelle * i - XL) / sx));
        const double py = static_cast<double>(Round((ThermikKarteZelle * j - YT) / sy));
        std::uint16_t klasse = AusserhalbKlasse;
        // Compared as double, before the conversion to int, so that far-off cells cannot overflow;
        // they keep the outside class.
        if (py >= 0 && py <= k.hoehe - 1 && px >= 0 && px <= k.breite - 1) {
          int r = 0, g = 0, b = 0;
          FgwSplitRGB(FgwGetPixel(static_cast<int>(px), static_cast<int>(py)), r, g, b);
          klasse = static_cast<std::uint16_t>(ThermikKlasseVonFarbe(r, g, b));
        }
        ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = klasse;
      }
    }
  } else {
    ReportWarning(tvi + ": the picture's edges do not span an area: every map cell gets class 6");
  }
  FgwVBFree(puffer);
  FgwVBSelect(VBHaupt);
}

std::int32_t ThermikKarteKlasse(float x, float y) {
  int i = 0, j = 0;
  if (!Zelle(x, y, i, j)) return AusserhalbKlasse;
  return ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void SetThermikKarteKlasse(std::int32_t k, float x, float y) {
  int i = 0, j = 0;
  if (!Zelle(x, y, i, j)) return;
  // Stored in 16 bits, so only classes from 0 to 65535 read back unchanged.
  ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(k);
}

}  // namespace gw
