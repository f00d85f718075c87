// Photo texture streaming: positions to texture numbers and coordinates, the
// block choice, the window width, the refusals of unusable tile sets, the
// loading of tile pictures (scaled, missing, the HR rows a 480-row main
// buffer used to spoil), and the upkeep loading or uploading only when the
// block or the window changes.
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "render/KachelIndex.h"
#include "render/Kacheln.h"
#include "render/KleineLandschaft.h"
#include "render/NearMesh.h"
#include "traffic/ZusatzVerkehr.h"

namespace {

using namespace gw;

struct Rgb {
  int r, g, b;
};

// A JPEG of w x h pixels, colour by pixel (x, y from the top).
void SchreibeJPEG(const std::string& datei, int w, int h, const std::function<Rgb(int, int)>& farbe) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<unsigned char*>(s->pixels) + y * s->pitch + 3 * x;
      const Rgb c = farbe(x, y);
      p[0] = static_cast<unsigned char>(c.r);
      p[1] = static_cast<unsigned char>(c.g);
      p[2] = static_cast<unsigned char>(c.b);
    }
  gwtest::WriteFile(datei, "");
  ASSERT_EQ(IMG_SaveJPG(s, datei.c_str(), 95), 0);
  SDL_FreeSurface(s);
}

// Pixel (x, y) of a cut 256 x 256 RGB image.
Rgb BildPixel(const std::uint8_t* bild, int x, int y) {
  const std::uint8_t* p = bild + (y * 256 + x) * 3;
  return {p[0], p[1], p[2]};
}

void ErwarteFarbe(Rgb ist, Rgb soll, const char* wo) {
  EXPECT_NEAR(ist.r, soll.r, 6) << wo;
  EXPECT_NEAR(ist.g, soll.g, 6) << wo;
  EXPECT_NEAR(ist.b, soll.b, 6) << wo;
}

TEST(Kacheln, TextureNumbersAndCoordinatesOfPositions) {
  // A block of 2048 m and an HR block of 1024 m from the origin: a metre is
  // a pixel.
  LRBlockXMin = LRBlockYMin = 0;
  LRBlockWidth = LRBlockHeight = 2048;
  HRBlockXMin = HRBlockYMin = 0;
  HRBlockXMax = HRBlockYMax = 1024;
  struct Case {
    float px;
    std::int32_t rand;  // TexEdgeMode
    std::int32_t lrSpalte;
    float lrU;
    std::int32_t hrSpalte;
    float hrU;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},
      {247.9f, 0, 0, 248 / 255.0f, 1, 8 / 256.0f},  // rounded to 248, still column 0
      {248, 0, 1, 0, 1, 8 / 256.0f},
      {248, 1, 1, 0.002f, 1, 8 / 256.0f},
      {300.7f, 1, 1, 52 / 256.0f, 1, 60 / 256.0f},
      {300.5f, 0, 1, 52 / 255.0f, 1, 60 / 256.0f},  // halves to the even neighbour
      {2047, 0, 8, 63 / 255.0f, 8, (2047 - 1920) / 256.0f},
      {-61, 1, 0, 0.002f, 0, 0.002f},  // west of the block: column 0, the edge value
      {-61, 0, 0, -61 / 255.0f, 0, -61 / 256.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.px);
    SCOPED_TRACE(c.rand);
    TexEdgeMode = c.rand;
    EXPECT_EQ(LRTextureColumn(c.px), c.lrSpalte);
    EXPECT_EQ(LRTextureRow(c.px), c.lrSpalte);
    EXPECT_FLOAT_EQ(LRTexCoordU(c.px), c.lrU);
    EXPECT_FLOAT_EQ(LRTexCoordV(c.px), c.lrU);
    EXPECT_EQ(HRTextureColumn(c.px), c.hrSpalte);
    EXPECT_FLOAT_EQ(HRTexCoordU(c.px), c.hrU);
    EXPECT_FLOAT_EQ(HRTexCoordV(c.px), c.hrU);
  }
  // A cell of 16 HR pixels lies on the block only whole.
  EXPECT_TRUE(HRZelleImBlock(0, 0));
  EXPECT_TRUE(HRZelleImBlock(1008, 1008));
  EXPECT_FALSE(HRZelleImBlock(1009, 500));
  EXPECT_FALSE(HRZelleImBlock(500, -0.5f));
  // Without a block every position lies off it, and nothing divides by zero.
  HRBlockXMax = HRBlockXMin;
  EXPECT_FALSE(HRZelleImBlock(0, 0));
  LRBlockWidth = 0;
  EXPECT_EQ(LRTextureColumn(100), 0);
}

TEST(Kacheln, TheBlockMeetsAtTheTileCornerNearestTheEye) {
  gwtest::KleineLandschaft land;
  const float wx = static_cast<float>(gwtest::kLRKachelX), wy = static_cast<float>(gwtest::kLRKachelY);
  struct Case {
    float x, y;  // in tiles
    std::int32_t I, J;
  } cases[] = {
      {1.5f, 1.5f, 0, 0},                       // at the middle tile's centre: north-west
      {0.5f, 0.5f, 0, 0},                       // at the first tile's centre: kept inside the grid
      {2.9f, 1.5f, 1, 0},                       // the easternmost tile, east of its centre
      {1.6f, 1.6f, 1, 1},                       // south-east of the middle tile's centre
      {1.4f, 1.6f, 0, 1}, {-3.0f, 4.0f, 0, 1},  // far outside: the nearest tile, the block inside the grid
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    AugeX = c.x * wx;
    AugeY = c.y * wy;
    const BlockWahl w = WaehleLRBlock();
    EXPECT_EQ(w.I, c.I);
    EXPECT_EQ(w.J, c.J);
    SelectLRBlock();
    EXPECT_EQ(LRBlockI, c.I);
    EXPECT_EQ(LRBlockJ, c.J);
    EXPECT_FLOAT_EQ(LRBlockXMin, c.I * wx);
    EXPECT_FLOAT_EQ(LRBlockWidth, 2 * wx);
    EXPECT_FLOAT_EQ(LRBlockHeight, 2 * wy);
  }
  // The HR block ends a metre short of its tiles' far edges.
  AugeX = HRTiles[2][2].x1 + 10;
  AugeY = HRTiles[2][2].y1 + 10;
  SelectHRBlock();
  EXPECT_EQ(HRBlockI, 1);
  EXPECT_EQ(HRBlockJ, 1);
  EXPECT_FLOAT_EQ(HRBlockXMax, HRTiles[2][1].x2 - 1.0f);
  EXPECT_FLOAT_EQ(HRBlockYMax, HRTiles[1][2].y2 - 1.0f);
}

TEST(Kacheln, TheWindowIsSixTexturesWideWhereFiveCannotCoverTheMesh) {
  for (int d = 0; d <= 14; ++d) {
    SCOPED_TRACE(d);
    const float r = 400.0f * static_cast<float>(d) + 9000.0f;
    EXPECT_EQ(LRFensterBreite(r, GitterZelleX), d >= 12 ? 6 : 5);
    EXPECT_EQ(LRFensterBreite(r, GitterZelleY), d >= 13 ? 6 : 5);
  }
}

TEST(Kacheln, TileSetsThatCannotMakeABlockAreRefused) {
  struct Case {
    const char* name;
    std::int32_t nx, ny;
    bool nullbreite;
  } cases[] = {{"no index", 0, 0, false},
               {"one column", 1, 3, false},
               {"one row", 3, 1, false},
               {"a tile of no width", 3, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gwtest::KleineLandschaft land;
    LRTilesX = c.nx;
    LRTilesY = c.ny;
    if (c.nullbreite) LRTiles[1][2].x2 = LRTiles[1][2].x1;
    EXPECT_FALSE(LRKachelnBrauchbar());
    EXPECT_THROW(SelectLRBlock(), StartupError);
    // The HR set likewise: the key that switches it on is refused.
    HRTilesX = c.nx;
    HRTilesY = c.ny;
    if (c.nullbreite) HRTiles[1][2].y2 = HRTiles[1][2].y1;
    HRTexturesOn = 1;
    CaptureWarnings(true);
    SelectHRBlock();
    EXPECT_NE(CapturedWarnings().find("fewer than the 2 x 2"), std::string::npos);
    CaptureWarnings(false);
    EXPECT_EQ(HRTexturesOn, 0);
    // The pilot reads it in the program's language.
    for (std::int32_t sprache : {1, 2}) {
      Sprache = sprache;
      SetLanguageTexts();
      HRTexturesOn = 1;
      CockpitMessages[1].text = "";
      CaptureWarnings(true);
      SelectHRBlock();
      CaptureWarnings(false);
      EXPECT_EQ(CockpitMessages[1].text.view(),
                sprache == 1 ? "Hier keine hochaufl\xF6senden Kacheln" : "No hi-res tiles here");
    }
    HRTexturesOn = 1;
    LoadHRBlock(0, 0);
    EXPECT_EQ(HRTexturesOn, 0);
  }
}

class KachelBilder : public gwtest::GLTest {};

TEST_F(KachelBilder, PicturesOfOtherSizesAreScaledAndMissingOnesLeftNeutral) {
  gwtest::KleineLandschaft land;
  TexEdgeMode = 0;
  // Tile (0, 0): 1024 pixels, red with a green last column; tile (1, 0) a
  // 512-pixel picture, blue over yellow; tile (0, 1) missing; tile (1, 1) a
  // 2048-pixel picture, grey.
  SchreibeJPEG(LRSatPfad + "lr_0_0.jpg", 1024, 1024, [](int x, int) {
    return x >= 1016 ? Rgb{0, 200, 0} : Rgb{200, 30, 30};
  });
  SchreibeJPEG(LRSatPfad + "lr_1_0.jpg", 512, 512, [](int, int y) {
    return y < 256 ? Rgb{30, 30, 200} : Rgb{220, 220, 40};
  });
  SchreibeJPEG(LRSatPfad + "lr_1_1.jpg", 2048, 2048, [](int, int) { return Rgb{128, 128, 128}; });
  CaptureWarnings(true);
  LoadLRBlock(0, 0);
  const std::string meldungen = CapturedWarnings();
  CaptureWarnings(false);
  EXPECT_EQ(TexturesReloaded, 1);
  EXPECT_EQ(LRGeladenI, 0);
  EXPECT_EQ(LRGeladenJ, 0);
  // One message line, for the missing picture.
  EXPECT_NE(meldungen.find("lr_0_1.jpg"), std::string::npos) << meldungen;
  EXPECT_EQ(meldungen.find("lr_0_0.jpg"), std::string::npos) << meldungen;
  EXPECT_EQ(std::count(meldungen.begin(), meldungen.end(), '\n'), 1) << meldungen;
  // Images 248 pixels apart: image 0 of row 0 is red; image 4 (pixels 992 ..
  // 1247) holds the green edge of tile (0, 0) and then the blue of tile (1, 0).
  ErwarteFarbe(BildPixel(LRTileImages[0][0].data(), 10, 10), {200, 30, 30}, "tile (0, 0)");
  ErwarteFarbe(BildPixel(LRTileImages[4][0].data(), 1020 - 992, 10), {0, 200, 0}, "its last column");
  ErwarteFarbe(BildPixel(LRTileImages[4][0].data(), 1030 - 992, 10), {30, 30, 200}, "tile (1, 0), scaled");
  // Tile (1, 0) was scaled from 512: its lower half (block rows 512 ..) is yellow.
  ErwarteFarbe(BildPixel(LRTileImages[6][2].data(), 10, 600 - 496), {220, 220, 40}, "scaled lower half");
  // Tile (0, 1) is missing: neutral, not another place's picture.
  ErwarteFarbe(BildPixel(LRTileImages[1][5].data(), 10, 10), {112, 120, 86}, "missing tile");
  ErwarteFarbe(BildPixel(LRTileImages[6][6].data(), 10, 10), {128, 128, 128}, "tile (1, 1), scaled down");
  // Column 8 holds only the block's last 64 pixels.
  ErwarteFarbe(BildPixel(LRTileImages[8][8].data(), 63, 63), {128, 128, 128}, "image 8, 8");
}

TEST_F(KachelBilder, EveryRowOfAnHRTileComesFromItsPicture) {
  gwtest::KleineLandschaft land;
  TexEdgeMode = 0;
  TerrainMipmaps = 0;
  // A main buffer of 640 x 480, filled with magenta: none of it may show.
  FgwVBSelect(VBHaupt);
  FgwSetColor(FgwMapRGB(255, 0, 255));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) FgwWritePixel(x, y, FgwMapRGB(255, 0, 255));
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i)
      SchreibeJPEG(HRSatPfad + "hr_" + std::to_string(i) + "_" + std::to_string(j) + ".jpg", 512, 512,
                   [](int, int y) {
                     return y >= 480 ? Rgb{20, 160, 20} : Rgb{150, 150, 150};
                   });
  HRTexturesOn = 1;
  LoadHRBlock(1, 1);
  ASSERT_EQ(HRTexturesOn, 1);
  // Texture row 2 starts at block row 480: its first 32 rows are the
  // pictures' last rows, green.
  std::vector<unsigned char> bild(256 * 256 * 3);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(HRTexIds[0][2]));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, bild.data());
  for (int y : {4, 15, 31}) {  // the JPEG's colour rows blur the first two
    SCOPED_TRACE(y);
    ErwarteFarbe(BildPixel(bild.data(), 100, y), {20, 160, 20}, "rows 480 .. 511 of the tile");
  }
  ErwarteFarbe(BildPixel(bild.data(), 100, 40), {150, 150, 150}, "the next tile's first rows");
  EXPECT_EQ(HRGeladenI, 1);
  EXPECT_EQ(HRGeladenJ, 1);
}

// Counts the loads and uploads the upkeep makes; every one runs.
std::map<std::string, int> g_aufrufe;
bool Zaehle(const char* name) {
  ++g_aufrufe[name];
  return true;
}

TEST_F(KachelBilder, TheUpkeepLoadsOrUploadsOnlyWhenTheBlockOrTheWindowChanges) {
  for (int detail : {2, 14}) {
    SCOPED_TRACE(detail);
    gwtest::KleineLandschaft land;
    gwtest::TerrainDetail(detail);
    CaptureWarnings(true);  // the pictures are missing: neutral ground
    AugeX = (SceneryXMin + SceneryXMax) / 2;
    AugeY = (SceneryYMin + SceneryYMax) / 2;
    BuildNearMesh();
    ComputeNearMeshDistances();
    SelectLRBlock();
    LoadLRBlock(LRBlockI, LRBlockJ);
    HRTexturesOn = 1;
    SelectHRBlock();
    LoadHRBlock(HRBlockI, HRBlockJ);
    g_aufrufe.clear();
    SetCallObserver(Zaehle);

    int blockwechsel = 0, fensterwechsel = 0, hrwechsel = 0;
    auto schritt = [&](float dx, float dy) {
      AugeX += dx;
      AugeY += dy;
      const std::int32_t bi = LRGeladenI, bj = LRGeladenJ, hi = HRGeladenI, hj = HRGeladenJ;
      const std::int32_t c = LRWindowColMin, r = LRWindowRowMin;
      const int loads = g_aufrufe["LoadLRBlock"];
      UpdateNearMesh();
      CheckHRBlock();
      if (bi != LRGeladenI || bj != LRGeladenJ) ++blockwechsel;
      if (g_aufrufe["LoadLRBlock"] == loads && (c != LRWindowColMin || r != LRWindowRowMin)) ++fensterwechsel;
      if (hi != HRGeladenI || hj != HRGeladenJ) ++hrwechsel;
      // The scrolled mesh is always on the uploaded window.
      EXPECT_TRUE(LRFensterDecktMesh());
    };
    // East to the flying limit, a while there, south to the corner, a while there.
    while (AugeX + 150 < FlyLimitXMax) schritt(150, 0);
    for (int i = 0; i < 60; ++i) schritt(0, 0);
    const auto amRand = g_aufrufe;
    for (int i = 0; i < 60; ++i) schritt(0, 0);
    EXPECT_EQ(g_aufrufe, amRand) << "standing at the scenery's edge loads nothing";
    while (AugeY + 150 < FlyLimitYMax) schritt(0, 150);
    for (int i = 0; i < 60; ++i) schritt(0, 0);
    SetCallObserver(nullptr);
    CaptureWarnings(false);

    EXPECT_GT(blockwechsel, 0);
    EXPECT_GT(fensterwechsel, 0);
    EXPECT_GT(hrwechsel, 0);
    EXPECT_EQ(g_aufrufe["LoadLRBlock"], blockwechsel);
    EXPECT_EQ(g_aufrufe["UploadLRWindow"], fensterwechsel);
    EXPECT_EQ(g_aufrufe["LoadHRBlock"], hrwechsel);
  }
}

TEST_F(KachelBilder, AJumpOfTheEyeEndsWithTheWindowOfTheNewPlace) {
  gwtest::KleineLandschaft land;
  CaptureWarnings(true);
  AugeX = (SceneryXMin + SceneryXMax) / 2;
  AugeY = (SceneryYMin + SceneryYMax) / 2;
  BuildNearMesh();
  ComputeNearMeshDistances();
  SelectLRBlock();
  LoadLRBlock(LRBlockI, LRBlockJ);
  const std::int32_t spalte = LRWindowColMin;
  // Within the same block, but three textures west: the block stays, the
  // window follows before the next frame is drawn.
  AugeX -= 20000;
  AnzahlZusatzVerkehr = 2;
  ZusatzVerkehr[1].x = AugeX + 300;
  ZusatzVerkehr[1].y = AugeY;
  ZusatzVerkehr[1].z = AugeZ - 400;
  g_aufrufe.clear();
  SetCallObserver(Zaehle);
  SzeneNeuAufbauen();
  SetCallObserver(nullptr);
  CaptureWarnings(false);
  EXPECT_EQ(g_aufrufe["LoadLRBlock"], 0);
  EXPECT_EQ(g_aufrufe["UploadLRWindow"], 1);
  EXPECT_EQ(g_aufrufe["BuildFarMesh"], 1);
  EXPECT_LT(LRWindowColMin, spalte);
  EXPECT_TRUE(LRFensterDecktMesh());
  EXPECT_EQ(TexturesReloaded, 1);
  EXPECT_FLOAT_EQ(ZusatzVerkehr[1].AugenAbstand, 500) << "the route traffic's distance to the new eye";
}

}  // namespace
