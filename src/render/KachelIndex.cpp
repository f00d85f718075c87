/*
 * Reads the two tile index files into LRTiles and HRTiles and derives the scenery and flight
 * limits from the low-resolution one. Both readers go through LeseIndex, which cuts the counts to
 * the table, converts edges from degrees to world metres and empties refused image names.
 * PruefeGroesse then only warns about an unexpected tile size. Bad input is reported and never
 * stops the program here: whatever was read up to that point stays in the tables.
 */
#include "render/KachelIndex.h"

#include <string>

#include "core/Variablen.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "world/Gelaende.h"

namespace gw {

std::array<std::array<Kachel, MaxLRTiles>, MaxLRTiles> LRTiles;
std::int32_t LRTilesX = 0, LRTilesY = 0, LRTilePixels = 0;
std::array<std::array<Kachel, MaxHRTiles>, MaxHRTiles> HRTiles;
std::int32_t HRTilesX = 0, HRTilesY = 0, HRTilePixels = 0;

float SceneryXMin = 0, SceneryXMax = 0, SceneryYMin = 0, SceneryYMax = 0;
float LRReloadMarginX = 0, LRReloadMarginY = 0;
float FlyLimitXMin = 0, FlyLimitXMax = 0, FlyLimitYMin = 0, FlyLimitYMax = 0;

namespace {

// A tile count of line 3, cut to the table.
std::int32_t Anzahl(std::int32_t n, int max, const std::string& datei, const char* richtung) {
  // An index with 34 tiles in a direction and a table of 30 gives 30; a negative count gives 0,
  // which keeps the loops below from running.
  if (n > max) {
    ReportWarning(datei + ": " + std::to_string(n) + " tiles along " + richtung + ", the table holds " +
                  std::to_string(max) + "; the tiles beyond are not read");
    return max;
  }
  if (n < 0) {
    ReportWarning(datei + ": " + std::to_string(n) + " tiles along " + richtung + " refused");
    return 0;
  }
  return n;
}

// Reads one index into its table.  The second line is a real number in the LR
// index and an integer in the HR index; neither is used.
template <std::size_t N>
void LeseIndex(const std::string& datei, bool zeile2Ganzzahl, std::array<std::array<Kachel, N>, N>& tiles,
               std::int32_t& tilesX, std::int32_t& tilesY, std::int32_t& pixels) {
  TextDatei f;
  if (!f.Open(datei)) {
    ReportWarning("tile index " + datei + " not found; no tiles");
    // The counts keep their initial 0, which the callers take as no tiles.
    return;
  }
  f.SetChecked(true);
  try {
    f.SkipLine();  // title
    if (zeile2Ganzzahl)
      f.ReadlnInt();
    else
      f.ReadlnReal();
    // The counts as written in the file. nx is still needed after the cut, because the reading
    // loop must follow the file's row length and not the table's.
    const std::int32_t nx = f.ReadInt();
    const std::int32_t ny = f.ReadInt();
    f.SkipLine();
    pixels = f.ReadlnInt();
    tilesX = Anzahl(nx, static_cast<int>(N), datei, "x");
    tilesY = Anzahl(ny, static_cast<int>(N), datei, "y");
    // At the end of the file the remaining tiles stay empty.
    for (std::int32_t j = 0; j < tilesY && !f.SeekEof(); ++j) {
      // Runs to nx, not tilesX: with 34 columns in the file and 30 in the table, the last four of
      // each row are read and dropped. Stopping at 30 would take them for the start of the next
      // row.
      for (std::int32_t i = 0; i < nx && !f.SeekEof(); ++i) {
        const float west = f.ReadlnReal();
        const float ost = f.ReadlnReal();
        const float nord = f.ReadlnReal();
        const float sued = f.ReadlnReal();
        std::string name = TextDatei::Trim(f.ReadlnText(35));
        // Must stay after the five reads of a tile, or the file position would fall behind.
        if (i >= tilesX) continue;  // a column beyond the table: read past
        Kachel& k = tiles[i][j];
        k.x1 = LongitudeToX(west);
        k.x2 = LongitudeToX(ost);
        k.y1 = LatitudeToY(nord);
        k.y2 = LatitudeToY(sued);
        std::string grund = UnsafeNameReason(name);
        if (!grund.empty()) {
          ReportWarning(datei + ": image \"" + name + "\" of tile (" + std::to_string(i) + ", " +
                        std::to_string(j) + ") refused: " + grund);
          // Only the name is dropped. The tile keeps its edges, so a refused picture at a corner
          // does not disturb the scenery rectangle.
          name.clear();
        }
        k.Datei = name;
      }
    }
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string("tile index ") + e.what() + "; the tiles after it are not read");
  }
}

// The blocks take tiles of one size; pictures of another size are scaled.
void PruefeGroesse(const std::string& datei, std::int32_t tiles, std::int32_t pixels, std::int32_t soll) {
  // With no tiles there is nothing to scale, so a missing index brings no second warning.
  if (tiles > 0 && pixels != soll)
    ReportWarning(datei + ": tiles of " + std::to_string(pixels) + " pixels; the landscape blocks take " +
                  std::to_string(soll) + ", so every tile picture is scaled to " + std::to_string(soll));
}

}  // namespace

void ReadLRTileIndex() {
  LeseIndex(LRTeiDatei, false, LRTiles, LRTilesX, LRTilesY, LRTilePixels);
  PruefeGroesse(LRTeiDatei, LRTilesX * LRTilesY, LRTilePixels, 1024);
  // With a count of 0 the index LRTilesX - 1 would be -1. The rectangle comes from the first tile
  // and the ends of the first row and first column alone, so it relies on the file's order, west
  // to east and north to south.
  if (LRTilesX > 0 && LRTilesY > 0) {
    SceneryXMin = LRTiles[0][0].x1;
    SceneryXMax = LRTiles[LRTilesX - 1][0].x2;
    SceneryYMin = LRTiles[0][0].y1;
    SceneryYMax = LRTiles[0][LRTilesY - 1].y2;
  } else {
    SceneryXMin = SceneryXMax = SceneryYMin = SceneryYMax = 0;
  }
  LRReloadMarginX = LRReloadMarginY = 13400;
  // 13400 + 500 is the same 13900 as on the other three sides: a west edge at -50000 gives a limit
  // of -36100. The numbers are written out here, so a change of the reload margins does not carry
  // over.
  FlyLimitXMin = SceneryXMin + 13400 + 500;
  FlyLimitXMax = SceneryXMax - 13900;
  FlyLimitYMin = SceneryYMin + 13900;
  FlyLimitYMax = SceneryYMax - 13900;
}

void ReadHRTileIndex() {
  // Leaves the scenery and flight rectangles alone; they depend on the low-resolution index only.
  LeseIndex(HRTeiDatei, true, HRTiles, HRTilesX, HRTilesY, HRTilePixels);
  PruefeGroesse(HRTeiDatei, HRTilesX * HRTilesY, HRTilePixels, 512);
}

}  // namespace gw
