/*
 * Maps world positions to texture pixels and loads the photo pictures behind them, for an LR and
 * an HR set. Waehle picks a 2 x 2 block from the eye position, the Select functions store its
 * bounds, and the pixel, column and coordinate functions work from those bounds, so a selection
 * must precede them. The Load functions then paint four tile pictures into one block picture and
 * cut it into overlapping textures. The LR cuts stay in memory, so UploadLRWindow can follow the
 * eye without reading files; the HR cuts are uploaded in full.
 */
#include "render/Kacheln.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cockpit/Meldungen.h"
#include "core/CallTrace.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "render/NearMesh.h"

namespace gw {

Byte HRTexturesOn = 0;
std::int32_t LRBlockI = 0, LRBlockJ = 0;
float LRBlockXMin = 0, LRBlockXMax = 0, LRBlockYMin = 0, LRBlockYMax = 0, LRBlockWidth = 0, LRBlockHeight = 0;
std::int32_t HRBlockI = 0, HRBlockJ = 0;
float HRBlockXMin = 0, HRBlockXMax = 0, HRBlockYMin = 0, HRBlockYMax = 0;
// No valid choice equals -1, so the first comparison with a chosen block always asks for a load.
std::int32_t LRGeladenI = -1, LRGeladenJ = -1, HRGeladenI = -1, HRGeladenJ = -1;
std::array<std::array<std::array<std::uint8_t, kTexturBytes>, kLRTexturen>, kLRTexturen> LRTileImages{};
std::array<std::array<std::int32_t, kLRTexturen>, kLRTexturen> LRTexIds{};
std::int32_t LRWindowColMin = 0, LRWindowColMax = 0, LRWindowRowMin = 0, LRWindowRowMax = 0;
std::int32_t LRFensterSpalten = 5, LRFensterZeilen = 5;
Byte LRFensterGeladen = 0;
std::array<std::array<std::int32_t, kHRTexturen>, kHRTexturen> HRTexIds{};

namespace {

// The colour of ground whose picture is missing: a muted field green.
constexpr std::uint8_t kNeutral[3] = {112, 120, 86};

// Work pictures of a block load (kept between loads).
std::vector<std::uint8_t> g_lrBlock, g_hrBlock;

// Toward zero into the int32 range; NaN gives 0.
std::int32_t Ganz(double v) {
  // The negated comparison also catches NaN, which v != v then separates from very low values.
  // Only values an int32 can hold reach the cast, where others would be undefined behaviour.
  if (!(v > -2.0e9)) return v != v ? 0 : -2000000000;
  if (v > 2.0e9) return 2000000000;
  return static_cast<std::int32_t>(v);
}

// Linear from 0 at the block's west edge to 2048 at its east edge, and not clamped outside. A
// width of 0, before any choice, gives 0 instead of a division by zero.
double LRPixelX(float x) {
  return LRBlockWidth > 0 ? (static_cast<double>(x) - LRBlockXMin) / LRBlockWidth * kLRBlockPixel : 0.0;
}
double LRPixelY(float y) {
  return LRBlockHeight > 0 ? (static_cast<double>(y) - LRBlockYMin) / LRBlockHeight * kLRBlockPixel : 0.0;
}
double HRPixelX(float x) {
  const double b = static_cast<double>(HRBlockXMax) - HRBlockXMin;
  return b > 0 ? (static_cast<double>(x) - HRBlockXMin) / b * kHRBlockPixel : 0.0;
}
double HRPixelY(float y) {
  const double b = static_cast<double>(HRBlockYMax) - HRBlockYMin;
  return b > 0 ? (static_cast<double>(y) - HRBlockYMin) / b * kHRBlockPixel : 0.0;
}

// Coordinate inside the texture that holds pixel px. With abstand 248, teiler 255 and px 500 the
// column is 2, the offset 500 - 496 = 4 and the result 4 / 255; in TexEdgeMode 1 it is 4 / 256,
// with 0.002 as the least value.
float Koordinate(double px, int abstand, float teiler) {
  const std::int32_t spalte = Ganz(px / abstand);
  if (TexEdgeMode == 1) {
    const double p = static_cast<double>(Ganz(px)) - static_cast<double>(abstand) * spalte;
    return static_cast<float>(std::max(p / 256.0, 0.002));
  }
  // The column comes from the unrounded px, so 495.6 stays in column 1 and rounds to offset 248,
  // which the overlap still holds.
  const double p = static_cast<double>(Round(px)) - static_cast<double>(abstand) * spalte;
  return static_cast<float>(p / teiler);
}

template <std::size_t N>
bool Brauchbar(const std::array<std::array<Kachel, N>, N>& tiles, std::int32_t nx, std::int32_t ny) {
  if (nx < 2 || ny < 2) return false;
  for (std::int32_t j = 0; j < ny; ++j)
    for (std::int32_t i = 0; i < nx; ++i) {
      const Kachel& k = tiles[i][j];
      // Written as a negation so that a NaN bound is refused too.
      if (!(k.x2 > k.x1 && k.y2 > k.y1)) return false;
    }
  return true;
}

// The tile nearest the eye and the 2 x 2 block around the corner nearest it.
template <std::size_t N>
BlockWahl Waehle(std::array<std::array<Kachel, N>, N>& tiles, std::int32_t nx, std::int32_t ny) {
  nx = std::min<std::int32_t>(nx, static_cast<std::int32_t>(N));
  ny = std::min<std::int32_t>(ny, static_cast<std::int32_t>(N));
  std::int32_t bi = 0, bj = 0;
  float best = 1000000.0f;
  for (std::int32_t j = 0; j < ny; ++j)
    for (std::int32_t i = 0; i < nx; ++i) {
      Kachel& k = tiles[i][j];
      k.MitteX = (k.x1 + k.x2) / 2.0f;
      k.MitteY = (k.y1 + k.y2) / 2.0f;
      k.Dist = Entfernung2D(AugeX, AugeY, k.MitteX, k.MitteY);
      if (k.Dist < best) {
        best = k.Dist;
        bi = i;
        bj = j;
      }
    }
  BlockWahl w;
  if (nx < 2 || ny < 2) return w;
  const Kachel& k = tiles[bi][bj];
  if (AugeY > k.MitteY)
    w.J = bj < ny - 1 ? bj : bj - 1;
  else
    w.J = bj > 0 ? bj - 1 : bj;
  if (AugeX > k.MitteX)
    w.I = bi < nx - 1 ? bi : bi - 1;
  else
    w.I = bi > 0 ? bi - 1 : bi;
  return w;
}

// Puts the picture `datei` into the square block picture `block` (seite
// pixels a side, RGB, first row north) as a p x p square with its top-left
// corner at (ox, oy).  The picture is read into a buffer of its own size and
// scaled to p where it differs.  A picture that cannot be read leaves the
// square neutral, with one message line.
void LadeKachelBild(const std::string& datei, bool nameGueltig, int p, std::vector<std::uint8_t>& block,
                    int seite, int ox, int oy) {
  int w = 0, h = 0;
  int rc = nameGueltig ? FgwJpegSize(datei, w, h) : kFgwBildNichtOffen;
  std::int32_t puffer = -1;
  if (rc == kFgwBildOk) {
    puffer = FgwVBAlloc(w, h);
    if (puffer <= 0) {
      rc = kFgwBildSpeicher;
    } else {
      LadeJPG(puffer, datei, 0);
      rc = BildLadeStatus;
    }
  }
  FgwBufferInfo b;
  // b is asked for only when the load succeeded, and its pixels are read below only when da is
  // true. The copy loops step three bytes per pixel, so any other depth counts as unreadable.
  const bool da = rc == kFgwBildOk && FgwVBInfo(puffer, b) && b.bytesPerPixel == 3;
  if (!da) {
    static const char* const kGrund[] = {"", "cannot be opened", "is not a JPEG picture",
                                         "is no baseline JPEG picture", "is too large"};
    ReportWarning("tile picture " + (nameGueltig ? datei : std::string("(refused name)")) + " " +
                  (rc >= 1 && rc <= 4 ? kGrund[rc] : "cannot be read") +
                  "; its part of the landscape is drawn in a neutral colour");
  }
  for (int y = 0; y < p; ++y) {
    std::uint8_t* ziel = block.data() + (static_cast<std::size_t>(oy + y) * seite + ox) * 3;
    if (!da) {
      for (int x = 0; x < p; ++x) std::copy(kNeutral, kNeutral + 3, ziel + 3 * x);
      continue;
    }
    // Kit buffers hold their rows bottom-up, blue-green-red.
    const int sy = static_cast<int>(static_cast<std::int64_t>(y) * h / p);
    // Nearest-row scaling with the vertical flip: for h 512 and p 1024, y 0 reads buffer row 511
    // and y 1023 reads row 0.
    const std::uint8_t* quelle = b.pixels + static_cast<std::size_t>(h - 1 - sy) * b.stride;
    if (w == p) {
      for (int x = 0; x < p; ++x) {
        ziel[3 * x] = quelle[3 * x + 2];
        ziel[3 * x + 1] = quelle[3 * x + 1];
        ziel[3 * x + 2] = quelle[3 * x];
      }
    } else {
      for (int x = 0; x < p; ++x) {
        // For w 2048 and p 1024, x 5 reads source pixel 10; the pixels between are skipped, not
        // averaged.
        const int sx = static_cast<int>(static_cast<std::int64_t>(x) * w / p);
        ziel[3 * x] = quelle[3 * sx + 2];
        ziel[3 * x + 1] = quelle[3 * sx + 1];
        ziel[3 * x + 2] = quelle[3 * sx];
      }
    }
  }
  // Also reached when the picture failed after the buffer was allocated, so a bad file leaves no
  // buffer behind.
  if (puffer > 0) FgwVBFree(puffer);
  FgwVBSelect(VBHaupt);
}

// The 256 x 256 image at pixel (x0, y0) of a block picture; near the block's
// east and south edges only the pixels there are copied, the rest of `bild`
// is left as it was.
void Schneide(const std::vector<std::uint8_t>& block, int seite, int x0, int y0, std::uint8_t* bild) {
  // Column 8 of the LR block starts at 1984, so only 2048 - 1984 = 64 pixels are left; a
  // full-width copy would run on into the next row.
  const int w = std::min(kTexturSeite, seite - x0), h = std::min(kTexturSeite, seite - y0);
  for (int y = 0; y < h; ++y)
    std::copy_n(block.data() + (static_cast<std::size_t>(y0 + y) * seite + x0) * 3, w * 3,
                bild + static_cast<std::size_t>(y) * kTexturSeite * 3);
}

void MacheTerrainTextur(const std::uint8_t* bild, std::int32_t& textur) {
  MakeTexture(kTexturSeite, kTexturSeite, TerrainMipmaps, 1, GL_RGB, GL_RGB, bild, textur);
}

// 0 stands for no texture. Resetting the name keeps a second call from deleting a texture that
// OpenGL has since given the same name.
void Loesche(std::int32_t& textur) {
  if (textur != 0) {
    const GLuint name = static_cast<GLuint>(textur);
    glDeleteTextures(1, &name);
  }
  textur = 0;
}

std::int32_t Fensteranfang(std::int32_t anfang, std::int32_t breite) {
  anfang = std::max<std::int32_t>(anfang, 0);
  // The window slides back inside the block: start 6 with width 5 would end at 10, so it becomes 4
  // and covers 4 to 8.
  if (anfang + breite - 1 > kLRTexturen - 1) anfang = kLRTexturen - breite;
  return anfang;
}

}  // namespace

std::int32_t LRFensterBreite(float radius, float zelle) {
  // A cell spans 8 pixels, so this is the needed stretch in block pixels. For radius 9000 and
  // zelle 160 it is 925; beginning at worst 247 pixels into a texture it ends at 1172, in column
  // 4, which makes 5 columns.
  const double span = (2.0 * radius + 500.0) / zelle * 8.0;
  const std::int32_t n = Ganz((kLRTexturAbstand - 1 + span) / kLRTexturAbstand) + 1;
  return std::clamp<std::int32_t>(n, 5, kLRTexturen);
}

bool LRKachelnBrauchbar() {
  return Brauchbar(LRTiles, LRTilesX, LRTilesY);
}
bool HRKachelnBrauchbar() {
  return Brauchbar(HRTiles, HRTilesX, HRTilesY);
}

std::int32_t LRTextureColumn(float x) {
  return Ganz(LRPixelX(x) / kLRTexturAbstand);
}
std::int32_t LRTextureRow(float y) {
  return Ganz(LRPixelY(y) / kLRTexturAbstand);
}
float LRTexCoordU(float x) {
  return Koordinate(LRPixelX(x), kLRTexturAbstand, 255.0f);
}
float LRTexCoordV(float y) {
  return Koordinate(LRPixelY(y), kLRTexturAbstand, 255.0f);
}
std::int32_t HRTextureColumn(float x) {
  return Ganz(HRPixelX(x) / kHRTexturAbstand);
}
std::int32_t HRTextureRow(float y) {
  return Ganz(HRPixelY(y) / kHRTexturAbstand);
}
float HRTexCoordU(float x) {
  return Koordinate(HRPixelX(x), kHRTexturAbstand, 256.0f);
}
float HRTexCoordV(float y) {
  return Koordinate(HRPixelY(y), kHRTexturAbstand, 256.0f);
}

bool HRZelleImBlock(float x, float y) {
  // A cell is 16 pixels wide, so a first corner at 1008 at most keeps its far side within 1024.
  constexpr double rand = kHRBlockPixel - 16;
  // Without bounds the pixel functions return 0, which would pass the test below for every
  // position.
  if (!(HRBlockXMax > HRBlockXMin && HRBlockYMax > HRBlockYMin)) return false;
  const double px = HRPixelX(x), py = HRPixelY(y);
  return px >= 0 && py >= 0 && px <= rand && py <= rand;
}

// Reads the mesh points and the block bounds, so it must run again after either changes. The loops
// include the cell count itself because n cells have n + 1 points.
void SetzeLRTexCoords() {
  const std::int32_t ni = std::min(NearCellsX, kNearTabelle - 1), nj = std::min(NearCellsY, kNearTabelle - 1);
  for (std::int32_t i = 0; i <= ni; ++i)
    for (std::int32_t j = 0; j <= nj; ++j)
      LRTexCoords[i][j] = {LRTexCoordU(NearMesh[i][j].x), LRTexCoordV(NearMesh[i][j].y)};
}

void SetzeHRTexCoords() {
  const std::int32_t ni = std::min(NearCellsX, kNearTabelle - 1), nj = std::min(NearCellsY, kNearTabelle - 1);
  for (std::int32_t i = 0; i <= ni; ++i)
    for (std::int32_t j = 0; j <= nj; ++j)
      HRTexCoords[i][j] = {HRTexCoordU(NearMesh[i][j].x), HRTexCoordV(NearMesh[i][j].y)};
}

BlockWahl WaehleLRBlock() {
  return Waehle(LRTiles, LRTilesX, LRTilesY);
}

void SelectLRBlock() {
  if (!LRKachelnBrauchbar())
    throw StartupError("The low-resolution tile index " + LRTeiDatei + " lists " + std::to_string(LRTilesX) +
                       " x " + std::to_string(LRTilesY) +
                       " tiles; the landscape needs at least 2 x 2 tiles, each of a positive size.");
  const BlockWahl w = WaehleLRBlock();
  LRBlockI = w.I;
  LRBlockJ = w.J;
  LRBlockXMin = LRTiles[w.I][w.J].x1;
  LRBlockXMax = LRTiles[w.I + 1][w.J].x2;
  LRBlockYMin = LRTiles[w.I][w.J].y1;
  LRBlockYMax = LRTiles[w.I][w.J + 1].y2;
  LRBlockWidth = LRBlockXMax - LRBlockXMin;
  LRBlockHeight = LRBlockYMax - LRBlockYMin;
  SetzeLRTexCoords();
}

void LoadLRBlock(std::int32_t I, std::int32_t J) {
  if (!LRKachelnBrauchbar() || I < 0 || J < 0 || I + 1 >= LRTilesX || J + 1 >= LRTilesY) {
    ReportWarning("LR block (" + std::to_string(I) + ", " + std::to_string(J) + ") lies outside the " +
                  std::to_string(LRTilesX) + " x " + std::to_string(LRTilesY) + " tiles; not loaded");
    return;
  }
  g_lrBlock.resize(static_cast<std::size_t>(kLRBlockPixel) * kLRBlockPixel * 3);
  for (int dj = 0; dj <= 1; ++dj)
    for (int di = 0; di <= 1; ++di) {
      const Kachel& k = LRTiles[I + di][J + dj];
      LadeKachelBild(LRSatPfad + k.Datei.str(), !k.Datei.empty(), kLRKachelPixel, g_lrBlock, kLRBlockPixel,
                     kLRKachelPixel * di, kLRKachelPixel * dj);
    }
  // Recorded even if pictures were missing, so an unreadable file is not tried again on every
  // update while this block stays chosen.
  LRGeladenI = I;
  LRGeladenJ = J;
  SplitLRBlock();
  TexturesReloaded = 1;
}

void SplitLRBlock() {
  if (g_lrBlock.size() == static_cast<std::size_t>(kLRBlockPixel) * kLRBlockPixel * 3)
    for (int c = 0; c < kLRTexturen; ++c)
      for (int r = 0; r < kLRTexturen; ++r)
        Schneide(g_lrBlock, kLRBlockPixel, kLRTexturAbstand * c, kLRTexturAbstand * r,
                 LRTileImages[c][r].data());
  // Textures already uploaded show the earlier cut, so none of them may be carried over into the
  // new window.
  LRFensterGeladen = 0;
  UploadLRWindow();
  FgwVBSelect(VBHaupt);
}

void UploadLRWindow() {
  const std::int32_t spalten = LRFensterBreite(NearTerrainRadius, GitterZelleX);
  const std::int32_t zeilen = LRFensterBreite(NearTerrainRadius, GitterZelleY);
  const std::int32_t c0 = Fensteranfang(LRTextureColumn(AugeX - NearTerrainRadius - 500.0f), spalten);
  const std::int32_t r0 = Fensteranfang(LRTextureRow(AugeY - NearTerrainRadius - 500.0f), zeilen);

  // Textures of the old window that hold an image of the new one stay.
  std::array<std::array<std::int32_t, kLRTexturen>, kLRTexturen> neu{};
  std::array<std::array<bool, kLRTexturen>, kLRTexturen> behalten{};
  for (std::int32_t c = 0; c < spalten; ++c)
    for (std::int32_t r = 0; r < zeilen; ++r) {
      // Place of the new image in the old window: if the old one began at column 1 and the new one
      // at 2, new c 0 is old ac 1.
      const std::int32_t ac = c0 + c - LRWindowColMin, ar = r0 + r - LRWindowRowMin;
      if (LRFensterGeladen == 1 && ac >= 0 && ar >= 0 && ac < LRFensterSpalten && ar < LRFensterZeilen) {
        neu[c][r] = LRTexIds[ac][ar];
        behalten[ac][ar] = true;
      } else {
        // -1 marks a slot to fill; slots outside the window stay 0, which Loesche ignores.
        neu[c][r] = -1;
      }
    }
  // Done while LRTexIds still holds the old names; after the assignment below the dropped ones
  // could no longer be deleted.
  for (int c = 0; c < kLRTexturen; ++c)
    for (int r = 0; r < kLRTexturen; ++r)
      if (!behalten[c][r]) Loesche(LRTexIds[c][r]);
  for (std::int32_t c = 0; c < spalten; ++c)
    for (std::int32_t r = 0; r < zeilen; ++r)
      if (neu[c][r] == -1) MacheTerrainTextur(LRTileImages[c0 + c][r0 + r].data(), neu[c][r]);
  LRTexIds = neu;

  // Stored only now, since the loop above compares against the old window.
  LRFensterSpalten = spalten;
  LRFensterZeilen = zeilen;
  LRWindowColMin = c0;
  LRWindowColMax = c0 + spalten - 1;
  LRWindowRowMin = r0;
  LRWindowRowMax = r0 + zeilen - 1;
  LRFensterGeladen = 1;
}

BlockWahl WaehleHRBlock() {
  return Waehle(HRTiles, HRTilesX, HRTilesY);
}

void SelectHRBlock() {
  if (!HRKachelnBrauchbar()) {
    ReportWarning("the high-resolution tile index " + HRTeiDatei + " lists " + std::to_string(HRTilesX) +
                  " x " + std::to_string(HRTilesY) +
                  " tiles, fewer than the 2 x 2 of a block; HR textures stay off");
    ShowCockpitMessage(1, 0, 1, TextA[183].view(), 1);
    HRTexturesOn = 0;
    return;
  }
  const BlockWahl w = WaehleHRBlock();
  HRBlockI = w.I;
  HRBlockJ = w.J;
  HRBlockXMin = HRTiles[w.I][w.J].x1;
  HRBlockXMax = HRTiles[w.I + 1][w.J].x2 - 1.0f;
  HRBlockYMin = HRTiles[w.I][w.J].y1;
  HRBlockYMax = HRTiles[w.I][w.J + 1].y2 - 1.0f;
  SetzeHRTexCoords();
}

void LoadHRBlock(std::int32_t I, std::int32_t J) {
  if (!HRKachelnBrauchbar() || I < 0 || J < 0 || I + 1 >= HRTilesX || J + 1 >= HRTilesY) {
    HRTexturesOn = 0;
    return;
  }
  g_hrBlock.resize(static_cast<std::size_t>(kHRBlockPixel) * kHRBlockPixel * 3);
  for (int dj = 0; dj <= 1; ++dj)
    for (int di = 0; di <= 1; ++di) {
      const Kachel& k = HRTiles[I + di][J + dj];
      LadeKachelBild(HRSatPfad + k.Datei.str(), !k.Datei.empty(), kHRKachelPixel, g_hrBlock, kHRBlockPixel,
                     kHRKachelPixel * di, kHRKachelPixel * dj);
    }
  std::vector<std::uint8_t> bild(kTexturBytes, 0);
  for (int r = 0; r < kHRTexturen; ++r)
    for (int c = 0; c < kHRTexturen; ++c) {
      Schneide(g_hrBlock, kHRBlockPixel, kHRTexturAbstand * c, kHRTexturAbstand * r, bild.data());
      Loesche(HRTexIds[c][r]);
      MacheTerrainTextur(bild.data(), HRTexIds[c][r]);
    }
  HRGeladenI = I;
  HRGeladenJ = J;
  TexturesReloaded = 1;
  FgwVBSelect(VBHaupt);
}

void CheckHRBlock() {
  if (HRTexturesOn != 1) return;
  if (!(AugeX > HRBlockXMax - 3500 || AugeX < HRBlockXMin + 3500 || AugeY > HRBlockYMax - 3500 ||
        AugeY < HRBlockYMin + 3500))
    return;
  const BlockWahl w = WaehleHRBlock();
  // At the outer edge of the tile set the margin test holds all the time while the choice stays
  // the same; this keeps the block from being loaded again on each call.
  if (w.I == HRGeladenI && w.J == HRGeladenJ) return;
  GW_CALL(SelectHRBlock);
  // SelectHRBlock can switch HR textures off, and then has set no new block to load.
  if (HRTexturesOn != 1) return;
  GW_CALL(LoadHRBlock, HRBlockI, HRBlockJ);
  TexturesReloaded = 1;
}

void TerrainInitHook() {}

}  // namespace gw
