// The near terrain drawn into a real window: a mesh of 3 x 3 flat cells seen
// from straight above, each cell's LR texture a colour of its own, reads
// back the colour of every cell; an opaque patch replaces its cell's photo;
// with HR textures on, the cells on the HR block take their HR colour and a
// cell off it its LR colour; the pass leaves fog, texturing and blending off.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "render/Kacheln.h"
#include "render/KleineLandschaft.h"
#include "render/NearTerrain.h"
#include "render/Patches.h"
#include "render/StatischeObjekte.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"

namespace {

using namespace gw;

std::int32_t Einfarbig(int r, int g, int b) {
  std::vector<unsigned char> bild(256 * 256 * 3);
  for (int i = 0; i < 256 * 256; ++i) {
    bild[3 * i] = static_cast<unsigned char>(r);
    bild[3 * i + 1] = static_cast<unsigned char>(g);
    bild[3 * i + 2] = static_cast<unsigned char>(b);
  }
  std::int32_t t = 0;
  MakeTexture(256, 256, 0, 0, GL_RGB, GL_RGB, bild.data(), t);
  return t;
}

int LRFarbe(int c, int r) {
  return (40 + 70 * c) << 16 | (40 + 70 * r) << 8 | 200;
}
int HRFarbe(int c, int r) {
  return 250 << 16 | (30 + 50 * c) << 8 | (30 + 50 * r);
}
constexpr int kPatchFarbe = 0x10E010;

class NahesGelaende : public gwtest::GLTest {
 protected:
  void SetUp() override {
    gwtest::GLTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    NearCellsX = NearCellsY = 3;
    NearCentreX = NearCentreY = 1;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
        NearMesh[i][j] = {static_cast<float>(i * GitterZelleX), static_cast<float>(j * GitterZelleY), 0, 0};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) NearCells[i][j] = {0, 10 + i, 10 + j};
    ComputeNearMeshDistances();
    SceneryXMin = SceneryYMin = 0;
    SceneryXMax = static_cast<float>(100 * GitterZelleX);
    SceneryYMax = static_cast<float>(100 * GitterZelleY);
    // One LR texture column and row per cell.
    LRBlockXMin = LRBlockYMin = -1;  // a metre west and north: no corner on a column's edge
    LRBlockWidth = static_cast<float>(2048 * GitterZelleX / 248);
    LRBlockHeight = static_cast<float>(2048 * GitterZelleY / 248);
    LRWindowColMin = LRWindowRowMin = 0;
    LRFensterSpalten = LRFensterZeilen = 5;
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) {
        LRTexIds[c][r] = Einfarbig(40 + 70 * c, 40 + 70 * r, 200);
        HRTexIds[c][r] = Einfarbig(250, 30 + 50 * c, 30 + 50 * r);
      }
    SetzeLRTexCoords();
    // The eye 700 m above the middle, looking straight down.
    AugeX = static_cast<float>(1.5 * GitterZelleX);
    AugeY = static_cast<float>(1.5 * GitterZelleY);
    AugeZ = -700;
    AugeUeberGrund = -700;
    FlugGestartet = Ausgeklinkt = 1;
    Cockpitsicht = 0;
    KameraGier = 0;
    KameraNick = -1.5706806f;
    KameraRoll = 0;
    SichtKurs = 90;
    UpdateWinkelSinCos();
    BuildMatrizen();
    FogRadius = 100000;
    NebelFarbe = {1, 0, 1, 1};
    glClearColor(0, 0, 0, 1);
  }

  // The window position (as glReadPixels counts it) under the middle
  // of cell (a, b), and its pixel.
  std::pair<int, int> Zellort(int a, int b) {
    float d = 0, r = 0, u = 0;
    PunktZuKamera(static_cast<float>((a + 0.5) * GitterZelleX), static_cast<float>((b + 0.5) * GitterZelleY),
                  0, d, r, u);
    const double f = (H / 2.0) / std::tan(30.0 / 57.2958);
    return {static_cast<int>(W / 2.0 + r / d * f), static_cast<int>(H / 2.0 - u / d * f)};
  }
  int Zellpixel(int a, int b) {
    const auto [x, y] = Zellort(a, b);
    return Pixel(x, y);
  }

  void Zeichne() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetPerspektive(0.5f, 15000.0f);
    glEnable(GL_DEPTH_TEST);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    DrawNearScene();
  }
};

TEST_F(NahesGelaende, EveryCellShowsItsOwnTexture) {
  // A patch over cell (2, 0), loaded, opaque.
  AnzahlPatches = 1;
  PatchTexInfos[0] = patchtexinfo{};
  PatchTexInfos[0].Geladen = 1;
  PatchTexInfos[0].Slot = 0;
  PatchTexIds[0] = Einfarbig(kPatchFarbe >> 16, (kPatchFarbe >> 8) & 255, kPatchFarbe & 255);
  for (auto& s : PatchCellMap) s.fill(-1);
  PatchCellMap[12][10] = 0;

  struct Case {
    Byte hr;
  } cases[] = {{0}, {1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.hr));
    HRTexturesOn = c.hr;
    // The HR block begins at point (1, 1): cells (1 .. 2, 1 .. 2) lie on it.
    HRBlockXMin = NearMesh[1][1].x;
    HRBlockYMin = NearMesh[1][1].y;
    HRBlockXMax = HRBlockXMin + static_cast<float>(64 * GitterZelleX);
    HRBlockYMax = HRBlockYMin + static_cast<float>(64 * GitterZelleY);
    SetzeHRTexCoords();
    glEnable(GL_BLEND);
    Zeichne();
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(testing::Message() << "cell " << a << ", " << b);
        int soll = LRFarbe(a, b);
        // Both cells on the HR block lie in its first texture (15 cells wide).
        if (c.hr == 1 && a >= 1 && b >= 1) soll = HRFarbe(0, 0);
        if (a == 2 && b == 0) soll = kPatchFarbe;
        EXPECT_EQ(Zellpixel(a, b), soll) << std::hex << Zellpixel(a, b);
      }
    // The state the pass leaves.
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  }
}

TEST_F(NahesGelaende, CellsBeyondTheFogEdgeOrBehindTheEyeAreNotDrawn) {
  HRTexturesOn = 0;
  AnzahlPatches = 0;
  // The fog edge just beyond the four cells around the centre node, the
  // nearest: the others are not drawn.  (So close to the edge the fog
  // covers what is drawn: it shows the fog colour.)
  FogRadius = NearCells[1][1].dist + 300.5f;
  Zeichne();
  for (auto [a, b] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(Zellpixel(a, b), 0xFF00FF);
  for (auto [a, b] : {std::pair{2, 0}, {2, 1}, {2, 2}, {0, 2}})
    EXPECT_EQ(Zellpixel(a, b), 0) << "beyond the fog edge";
  // Looking up: every cell is behind the eye.
  FogRadius = 100000;
  KameraNick = 1.5706806f;
  UpdateWinkelSinCos();
  BuildMatrizen();
  glClear(GL_COLOR_BUFFER_BIT);
  Zeichne();
  for (int x : {10, W / 2, W - 10})
    for (int y : {10, H / 2, H - 10}) EXPECT_EQ(Pixel(x, y), 0);
}

// An out-landing field cell writes no depth with its ground, but it is drawn
// in its line like any other cell: a cloud shadow over it and a faded patch
// on it show as over a cell without a field.
TEST_F(NahesGelaende, AShadowAndAFadedPatchShowOverAFieldCellAsOverAnyOther) {
  HRTexturesOn = 0;
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Faded patches, half transparent, on cells (0, 1) and (2, 2).
  std::vector<unsigned char> halb(256 * 256 * 4);
  for (int i = 0; i < 256 * 256; ++i) {
    halb[4 * i] = 255;
    halb[4 * i + 1] = 255;
    halb[4 * i + 2] = 0;
    halb[4 * i + 3] = 128;
  }
  std::int32_t gelb = 0;
  MakeTexture(256, 256, 0, 0, GL_RGBA, GL_RGBA, halb.data(), gelb);
  AnzahlPatches = 2;
  for (int p = 0; p < 2; ++p) {
    PatchTexInfos[p] = patchtexinfo{};
    PatchTexInfos[p].Geladen = 1;
    PatchTexInfos[p].Gefiedert = 1;
    PatchTexInfos[p].Slot = p;
    PatchTexIds[p] = gelb;
  }
  for (auto& sp : PatchCellMap) sp.fill(-1);
  PatchCellMap[10][11] = 0;
  PatchCellMap[12][12] = 1;
  // A cloud shadow over the whole mesh, 3 m above the ground.
  std::vector<unsigned char> weiss(8 * 8 * 4, 255);
  MakeTexture(8, 8, 0, 0, GL_RGBA, GL_RGBA, weiss.data(), CloudTextureId);
  WolkenschattenAn = 1;
  WolkenschattenFarbe = {0.2f, 0.2f, 0.2f, 0.2f};
  ThermikAnzahl = 1;
  Thermiken[0] = Thermik{};
  Thermiken[0].Steigzeit = 2000;
  Thermiken[0].Alter = 2000;
  Thermiken[0].Lebensfaktor = 6;
  SichtbareThermikAnzahl = 1;
  SichtbareThermiken[0] = 0;
  WolkenFormen[0] = Wolkenform{};
  WolkenFormen[0].Anzahl1 = 1;
  Wolken[0].NaechsterPuff = 0;
  const float x1 = static_cast<float>(3 * GitterZelleX), y1 = static_cast<float>(3 * GitterZelleY);
  WolkenSchattenEcken[0][0] = {{{0, 0, -3}, {x1, 0, -3}, {x1, y1, -3}, {0, y1, -3}}};
  WolkenSchattenInfo[0] = WolkenSchattenEintrag{1, 100, 0, 2, 0, 2};

  // Each cell once as a field and once not: the same pixel, with the
  // shadow over both patches and over two cells without one.
  struct Zelle {
    int a, b;
  } zellen[] = {{0, 1}, {2, 2}, {1, 1}, {1, 0}};
  for (const Zelle& z : zellen) {
    SCOPED_TRACE(testing::Message() << "cell " << z.a << ", " << z.b);
    for (auto& sp : ObjectCellMap) sp.fill(0);
    Zeichne();
    const int ohneFeld = Zellpixel(z.a, z.b);
    EXPECT_NE(ohneFeld, LRFarbe(z.a, z.b)) << "the shadow (and patch) over the photo";
    ObjectCellMap[10 + z.a][10 + z.b] = -1;
    Zeichne();
    EXPECT_EQ(Zellpixel(z.a, z.b), ohneFeld) << std::hex << Zellpixel(z.a, z.b) << " " << ohneFeld;
    // The field's ground writes no depth (shadows and faded patches write
    // none either), the other cells' ground does.
    auto tiefe = [&](int a, int b) {
      const auto [x, y] = Zellort(a, b);
      float t = 0;
      glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &t);
      return t;
    };
    EXPECT_EQ(tiefe(z.a, z.b), 1.0f);
    EXPECT_LT(tiefe(z.a == 1 ? 0 : 1, 2), 1.0f);
  }
}

}  // namespace
