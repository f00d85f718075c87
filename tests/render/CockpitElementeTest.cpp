// Pixel checks of the cockpit's 3D elements in a real window (under Xvfb;
// skipped without a display): needle shapes and the state they leave, atlas
// sprites landing with their anchor, and the levers at the ends and the
// middle of their travel, also where the data give no travel to divide by.
// The head looks along the body's x axis from its origin; a point (1, y, z)
// of the body frame lands 2000 pixels per metre from the window's centre.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "cockpit/Panel.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/Instrumentelemente.h"
#include "render/Segelflugzeug.h"
#include "render/Transform.h"
#include "support/GLTestfenster.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"
#include "world/TexturCache.h"

namespace {

using gwtest::Pixel;
using gwtest::Zaehle;

constexpr int W = 200, H = 200;

class Cockpitelemente : public testing::Test {
 protected:
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    gw::BildBreite = W;
    gw::BildHoehe = H;
    gw::Seitenverhaeltnis = 1;
    gw::Sichtwinkel = static_cast<float>(2 * std::atan(0.05) * 180 / 3.141592653589793);
    glViewport(0, 0, W, H);
    gw::SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gw::SetPerspektive(0.05f, 30);
    gw::ACRecord.PanelPunkt = {1, 0, 0};
    gw::PanelMassstab = 1;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();  // every angle 0: the head frame is the body frame
  }
  // Mean column of the lit pixels.
  static double Schwerpunkt() {
    std::vector<unsigned char> p(W * H * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, p.data());
    double s = 0;
    int n = 0;
    for (int i = 0; i < W * H; ++i)
      if (p[3 * i] | p[3 * i + 1] | p[3 * i + 2]) {
        s += i % W;
        ++n;
      }
    return n > 0 ? s / n : -1;
  }
  static bool ZustandAus() {
    return !glIsEnabled(GL_BLEND) && !glIsEnabled(GL_LINE_SMOOTH) && !glIsEnabled(GL_POINT_SMOOTH);
  }
  gwtest::GLTestfenster fenster_;
};

TEST_F(Cockpitelemente, BarPointsUpAtZeroAndRightAtAQuarterTurn) {
  gw::DrawInstrumentElement(4, 0, 0, 0, 20, 1, 255, 128, 0, 0);
  EXPECT_EQ(Pixel(100, 120), 0xFF8000);
  EXPECT_EQ(Pixel(100, 138), 0xFF8000);
  EXPECT_EQ(Pixel(100, 143), 0);
  EXPECT_EQ(Pixel(100, 96), 0);
  EXPECT_EQ(Pixel(104, 120), 0);
  EXPECT_EQ(Pixel(96, 120), 0);
  EXPECT_TRUE(ZustandAus());
  glClear(GL_COLOR_BUFFER_BIT);
  gw::DrawInstrumentElement(4, 5, -5, 0, 20, 1, 255, 128, 0, 1.5707963f);
  EXPECT_EQ(Pixel(125, 110), 0xFF8000) << "from the centre 5 mm right and 5 mm up, toward the right";
  EXPECT_EQ(Pixel(105, 125), 0);
}

TEST_F(Cockpitelemente, KiteNeedleKeepsItsShapeAtEveryAngleAndNothingDrawsNothing) {
  std::vector<int> flaechen;
  for (float a : {0.0f, 1.5707963f, 3.1415927f, 4.712389f}) {
    glClear(GL_COLOR_BUFFER_BIT);
    gw::DrawInstrumentElement(6, 0, 0, 5, 20, 3, 255, 255, 255, a);
    flaechen.push_back(Zaehle(40, 160, 40, 160));
    EXPECT_TRUE(ZustandAus());
  }
  EXPECT_GT(flaechen[0], 100);
  for (int f : flaechen) EXPECT_NEAR(f, flaechen[0], flaechen[0] / 20);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int typ : {0, 7, 12}) gw::DrawInstrumentElement(typ, 0, 0, 0, 20, 3, 255, 255, 255, 0);
  gw::DrawInstrumentElement(6, 0, 0, 5, 0, 3, 255, 255, 255, 0);  // no length
  EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1), 0);
  EXPECT_TRUE(ZustandAus());
}

TEST_F(Cockpitelemente, HubOfALineNeedleGrowsWithTheScreen) {
  gw::BildBreite = 1024;
  gw::DrawInstrumentElement(5, 0, 0, -5, 20, 1, 255, 255, 255, 0);
  float groesse = 0;
  glGetFloatv(GL_POINT_SIZE, &groesse);
  EXPECT_EQ(groesse, 6) << "4 x 1024 / 640, rounded";
  EXPECT_GT(Zaehle(99, 101, 120, 130), 0);
  EXPECT_TRUE(ZustandAus());
}

// The atlas holds its texel's own column and row in red and green: a sprite
// shows the texels it names, its anchor pixel at the given point.
TEST_F(Cockpitelemente, SpriteShowsItsAtlasRectangleAtItsAnchor) {
  std::vector<std::uint8_t> atlas(256 * 256 * 4);
  for (int r = 0; r < 256; ++r)
    for (int c = 0; c < 256; ++c) {
      std::uint8_t* q = &atlas[4 * (256 * r + c)];
      q[0] = static_cast<std::uint8_t>(c);
      q[1] = static_cast<std::uint8_t>(r);
      q[2] = 77;
      q[3] = 255;
    }
  gw::MakeTexture(256, 256, 0, 0, GL_RGBA, GL_RGBA, atlas.data(), gw::CockpitAtlasTex);
  glAlphaFunc(GL_GREATER, 0);
  // An 8 x 4 texel sprite from column 230, row 240 (atlas row 16), anchored
  // at its texel (234, 242), put at the panel point.
  gw::DrawTexturedQuad3D(234, 242, 230, 1, 0, 0, 0, 0, 240, 8, 4);
  EXPECT_EQ(Pixel(93 - 0, 103), 230 << 16 | 16 << 8 | 77) << "top-left texel";
  EXPECT_EQ(Pixel(106, 97), 237 << 16 | 19 << 8 | 77) << "bottom-right texel";
  EXPECT_EQ(Pixel(90, 100), 0);
  EXPECT_EQ(Pixel(110, 100), 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
}

// A lever of one small square (both windings), in a box turned by 90 degrees
// so that it slides sideways across the view: 20 mm of travel.
class Hebel : public Cockpitelemente {
 protected:
  void SetUp() override {
    Cockpitelemente::SetUp();
    if (IsSkipped()) return;
    gw::AnzahlObjektTypen = 2;
    gw::ObjektTypen[0] = {};  // an empty box
    gw::ObjektTyp& m = gw::ObjektTypen[1];
    m = {};
    m.AnzahlPunkte = 4;
    m.Punkte[0] = {-0.002f, 0, -0.002f};
    m.Punkte[1] = {0.002f, 0, -0.002f};
    m.Punkte[2] = {0.002f, 0, 0.002f};
    m.Punkte[3] = {-0.002f, 0, 0.002f};
    const std::array<std::array<std::uint16_t, 3>, 4> dreiecke{{{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}}};
    m.AnzahlFlaechen = 4;
    for (int i = 0; i < 4; ++i) {
      m.Flaechen[i].Ecken = 3;
      m.Flaechen[i].Punkt = dreiecke[static_cast<std::size_t>(i)];
      m.Flaechen[i].Rot = m.Flaechen[i].Gruen = m.Flaechen[i].Blau = 1;
    }
    gw::SpoilerboxTyp = gw::FlapboxTyp = 0;
    gw::SpoilerleverTyp = gw::FlapleverTyp = 1;
    gw::StickTyp = -1;
    auto& ac = gw::ACRecord;
    ac.BremsklappenkastenPunkt = {1, 0, -0.02f};
    ac.KlappenkastenPunkt = {1, 0, 0.02f};
    ac.BremshebelWeg = ac.KlappenhebelWeg = 0.02f;
    ac.BremshebelMassstab = ac.KlappenhebelMassstab = 1;
    gw::BremsklappenkastenWinkel = {0, 0, 90};
    gw::KlappenkastenWinkel = {0, 0, 90};
    gw::BuildSpoilerboxMatrix();
    gw::BuildFlapboxMatrix();
    gw::AnzWoelbklappen = 3;
    gw::Woelbklappe = 2;
  }
  // The lever's mean column, for the airbrake lever (above the centre) or
  // the flap lever (below it).
  double Spalte(bool klappe) {
    glClear(GL_COLOR_BUFFER_BIT);
    gw::ACRecord.Woelbklappenhebel = klappe ? 1 : 0;
    gw::DrawCockpitHebel();
    if (klappe) {
      // The airbrake lever stands above the centre, the flap lever below.
      glScissor(0, H / 2, W, H / 2);
      glEnable(GL_SCISSOR_TEST);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      glScissor(0, 0, W, H);
    }
    return Schwerpunkt();
  }
};

TEST_F(Hebel, AirbrakeLeverSlidesFromRetractedToFullyOut) {
  struct Fall {
    float bremsklappen, max, spalte;
  } faelle[] = {{0, 0.08f, 120}, {0.04f, 0.08f, 100}, {0.08f, 0.08f, 80}, {0, 0, 120}, {0.5f, 0, 120}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.bremsklappen << " of " << f.max);
    gw::Bremsklappen = f.bremsklappen;
    gw::BremsklappenMax = f.max;
    EXPECT_NEAR(Spalte(false), f.spalte, 1.0);
  }
}

TEST_F(Hebel, FlapLeverStandsByTheSelectedSetting) {
  gw::Bremsklappen = 0;
  gw::BremsklappenMax = 0.08f;
  struct Fall {
    std::int32_t anzahl, klappe;
    float spalte;
  } faelle[] = {{3, 1, 120}, {3, 2, 100}, {3, 3, 80}, {1, 1, 120}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "setting " << f.klappe << " of " << f.anzahl);
    gw::AnzWoelbklappen = f.anzahl;
    gw::Woelbklappe = f.klappe;
    EXPECT_NEAR(Spalte(true), f.spalte, 1.0);
  }
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(Hebel, NoLeversWithTheSecondWindow) {
  gw::ZweitesFenster = 1;
  EXPECT_EQ(Spalte(false), -1);
}

// A stick whose texture cannot be loaded (the texture cache is full) is
// drawn in its face colour and the load is not tried again every frame.
TEST_F(Hebel, StickWithoutItsTextureIsDrawnPlain) {
  gw::AnzahlTexturen = gw::MaxTexturen;
  gw::ObjektTyp& s = gw::ObjektTypen[2];
  s = gw::ObjektTypen[1];
  s.Punkte[0] = {0, -0.002f, -0.002f};
  s.Punkte[1] = {0, 0.002f, -0.002f};
  s.Punkte[2] = {0, 0.002f, 0.002f};
  s.Punkte[3] = {0, -0.002f, 0.002f};
  s.Texturgroesse = 128;
  s.Textur1 = "stick.bmp";
  s.TexturSlot = {-1, -1};
  for (int i = 0; i < 4; ++i) s.Flaechen[i].Textur = 1;
  s.AnzahlTexturFlaechen = 4;
  gw::AnzahlObjektTypen = 3;
  gw::StickTyp = 2;
  gw::SpoilerleverTyp = gw::FlapleverTyp = -1;
  gw::ACRecord.KnueppelPunkt = {1, 0, 0};
  gw::FrameZaehler = 50;
  gw::Framerate = 20;
  gw::DrawCockpitHebel();
  EXPECT_GT(Zaehle(95, 105, 95, 105), 50);
  EXPECT_EQ(s.TexturSlot[0], -1);
  EXPECT_EQ(gw::StickTexturFehlversuch[0], 50);
  gw::FrameZaehler = 51;
  gw::DrawCockpitHebel();
  EXPECT_EQ(gw::StickTexturFehlversuch[0], 50) << "not tried again in the next frame";
}

}  // namespace
