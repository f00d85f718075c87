// The competitors' name labels read back from a real window (under Xvfb;
// skipped without a display), drawn by the route half of the traffic
// driver with the demo's font.  The camera stands at the origin looking east.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/Blickwinkel.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "render/Display.h"
#include "render/TexturText.h"
#include "render/Transform.h"
#include "support/GLTestfenster.h"
#include "support/Segelflugzeug.h"
#include "traffic/ZusatzVerkehr.h"

namespace {

using namespace gw;

constexpr int W = 200, H = 150;

struct Farbe {
  int r, g, b;
};

class Namensschild : public testing::Test {
 protected:
  void SetUp() override {
    gwtest::LadeDemotyp();
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    BildBreite = W;
    BildHoehe = H;
    Seitenverhaeltnis = static_cast<float>(W) / H;
    Sichtwinkel = 60;
    glViewport(0, 0, W, H);
    SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glClearColor(0, 0, 0, 1);
    LoadTextFont();
    ASSERT_GT(FontTexture, 0);
    AugeX = AugeY = AugeZ = 0;
    KameraGier = KameraNick = KameraRoll = 0;
    Cockpitsicht = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
    SetPerspektive(0.5f, 20000);
    Framerate = 50;
    FrameZaehler = 4;  // the labels renew the eye distance
    KonkurrentNamenAn = 1;
    Wettbewerb = 1;
    // Two route objects and 21 competitors, all standing (not active) far
    // behind the eye, without a model.
    AnzahlKonkurrenten = 21;
    AnzahlZusatzVerkehr = 23;
    for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i) {
      ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
      o.Modell = -1;
      o.Aktiv = 0;
      o.Sichtweite = 10000;
      o.x = -5000;
    }
    for (std::int32_t k = 0; k < 21; ++k)
      KonkurrentErgebnisse[static_cast<std::size_t>(k)].Name = "Bergmeier XY   ";
  }
  // Object i d metres ahead, its label 10 m above it at eye height.
  static void Vor(std::int32_t i, float d) {
    ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
    o.x = d;
    o.y = 0;
    o.z = 10;
    o.AugenAbstand = 1;
  }
  static void Zurueck(std::int32_t i) { ZusatzVerkehr[static_cast<std::size_t>(i)].x = -5000; }
  // Lit pixels of the colour (within 3 per channel), their columns' span.
  struct Zaehlung {
    int treffer = 0, andere = 0, links = W, rechts = -1;
  };
  static Zaehlung Zaehle(Farbe f) {
    std::vector<unsigned char> p(static_cast<std::size_t>(W) * H * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, p.data());
    Zaehlung z;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const unsigned char* q = &p[(static_cast<std::size_t>(y) * W + x) * 3];
        if (q[0] == 0 && q[1] == 0 && q[2] == 0) continue;
        if (std::abs(q[0] - f.r) <= 3 && std::abs(q[1] - f.g) <= 3 && std::abs(q[2] - f.b) <= 3) {
          ++z.treffer;
          z.links = std::min(z.links, x);
          z.rechts = std::max(z.rechts, x);
        } else {
          ++z.andere;
        }
      }
    return z;
  }
  static Zaehlung Bild(Farbe f) {
    glClear(GL_COLOR_BUFFER_BIT);
    MoveZusatzVerkehr();
    return Zaehle(f);
  }
  gwtest::GLTestfenster fenster_;
};

// The colour by competitor number modulo 10; route objects carry no label.
TEST_F(Namensschild, TheColourByCompetitorNumber) {
  struct Fall {
    std::int32_t objekt;
    Farbe farbe;
  };
  const std::vector<Fall> faelle = {{2, {189, 178, 3}},
                                    {3, {254, 101, 30}},
                                    {11, {248, 104, 240}},
                                    {13, {254, 101, 30}},
                                    {22, {189, 178, 3}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.objekt);
    Vor(f.objekt, 100);
    const Zaehlung z = Bild(f.farbe);
    EXPECT_GT(z.treffer, 50);
    EXPECT_EQ(z.andere, 0);
    Zurueck(f.objekt);
  }
  Vor(1, 100);
  EXPECT_EQ(Bild({189, 178, 3}).treffer, 0) << "a route object";
}

TEST_F(Namensschild, OnlyWithTheLabelsOnInACompetitionAndAheadOfTheEye) {
  Vor(2, 100);
  ASSERT_GT(Bild({189, 178, 3}).treffer, 0);
  KonkurrentNamenAn = 0;
  EXPECT_EQ(Bild({189, 178, 3}).treffer, 0);
  KonkurrentNamenAn = 1;
  Wettbewerb = 0;
  EXPECT_EQ(Bild({189, 178, 3}).treffer, 0);
  Wettbewerb = 1;
  Vor(2, 9);  // not more than 10 m ahead
  EXPECT_EQ(Bild({189, 178, 3}).treffer, 0);
  Vor(2, 100);
  ZusatzVerkehr[2].AugenAbstand = 100;  // as its mover measured it: beyond its drawing range
  ZusatzVerkehr[2].Sichtweite = 50;
  EXPECT_EQ(Bild({189, 178, 3}).treffer, 0);
}

// Up to 300 m the glyphs are 8 m wide; beyond it they grow with the
// distance up to 1500 m, so the label keeps its size on the screen, and
// shrink again farther out.
TEST_F(Namensschild, TheLabelGrowsWithTheDistance) {
  auto breite = [this](float d) {
    Vor(2, d);
    const Zaehlung z = Bild({189, 178, 3});
    return z.rechts - z.links + 1;
  };
  const int b150 = breite(150), b300 = breite(300), b600 = breite(600), b2000 = breite(2000);
  EXPECT_NEAR(b300, b150 / 2.0, 2);
  EXPECT_NEAR(b600, b300, 2);
  EXPECT_NEAR(b2000, b300 * 0.75, 2);
  EXPECT_GT(b300, 30);
}

}  // namespace
