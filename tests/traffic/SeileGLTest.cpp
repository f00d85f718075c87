// Ropes, cables, trails and dust read back from a real window (under Xvfb;
// skipped without a display).  The camera stands at the origin looking east:
// right is south, down is z; at Sichtwinkel 60 a unit at depth 1 is
// 75 / tan 30 pixels.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "platform/Zufall.h"
#include "render/Display.h"
#include "render/Transform.h"
#include "support/GLTestfenster.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Seile.h"
#include "traffic/Staub.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

using gwtest::Pixel;
using gwtest::Zaehle;

using namespace gw;

constexpr int W = 200, H = 150;
constexpr double kF = 75 / 0.57735027;

class SeileGL : public testing::Test {
 protected:
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    BildBreite = W;
    BildHoehe = H;
    Seitenverhaeltnis = static_cast<float>(W) / H;
    Sichtwinkel = 60;
    glViewport(0, 0, W, H);
    SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    AugeX = AugeY = AugeZ = 0;
    KameraGier = KameraNick = KameraRoll = 0;
    Cockpitsicht = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
    SetPerspektive(0.5f, 20000);
    for (auto& row : HeightGrid) row.fill(0);
  }
  // The lit row nearest the bottom in column x; -1 when none.
  static int Tiefste(int x) {
    for (int y = 0; y < H; ++y)
      if (Pixel(x, y) != 0) return y;
    return -1;
  }
  gwtest::GLTestfenster fenster_;
};

// The tow rope hangs in a half sine: its middle sags below the straight
// line between its ends, which it meets at both ends.
TEST_F(SeileGL, TheTowRopeSagsInTheMiddle) {
  DrawSchleppseil(100, -20, 0, 100, 20, 0, 5);
  const int mitte = Tiefste(100);
  ASSERT_GE(mitte, 0);
  EXPECT_NEAR(75 - mitte, 0.05 * kF, 2) << "5 m lower at 100 m";
  const int rand = static_cast<int>(100 + 0.19 * kF);  // 1 m in from the glider's end
  EXPECT_NEAR(75 - Tiefste(rand), 5 * std::sin(0.3141361 * 9.75) / 100 * kF, 2);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

// Only the launch airfield's winch pulls the glider: a second winch airfield
// in range draws no cable to it.
TEST_F(SeileGL, OnlyTheLaunchAirfieldsCableRunsToTheGlider) {
  AnzahlFlugplaetze = 2;
  for (int i = 0; i < 2; ++i) {
    auto& A = Flugplaetze[static_cast<std::size_t>(i)];
    A.Startart = 1;
    A.AugenAbstand = 500;
    A.Windenpunkt = {400, i == 0 ? -150.0f : 150.0f, 0};
  }
  StartartWinde = 1;
  Ausgeklinkt = 0;
  Seilriss = 0;
  AktFlugplatz = 0;
  SegelflugzeugX = 60;
  SegelflugzeugY = 0;
  SegelflugzeugZ = -10;
  ACRecord.Seilkupplung = {0.5f, 0, 0.5f};
  UpdateWinkelSinCos();
  BuildMatrizen();
  DrawWindenseil();
  EXPECT_GT(Zaehle(0, 95, 0, H - 1), 0) << "to the winch on the left";
  EXPECT_EQ(Zaehle(105, W - 1, 0, H - 1), 0) << "none to the one on the right";
  // Released: no cable.
  glClear(GL_COLOR_BUFFER_BIT);
  Ausgeklinkt = 1;
  DrawWindenseil();
  EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1), 0);
}

// A cable fades with the distance of its middle and is gone beyond 4000 m.
TEST_F(SeileGL, CablesFadeWithDistance) {
  DrawSeilLinie(100, -30, 0, 100, 30, 0);
  const int nah = Pixel(100, Tiefste(100));
  glClear(GL_COLOR_BUFFER_BIT);
  DrawSeilLinie(2900, -300, 0, 2900, 300, 0);
  const int fern = Pixel(100, Tiefste(100));
  EXPECT_GT(nah & 255, fern & 255);
  EXPECT_GT(fern & 255, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawSeilLinie(4100, -300, 0, 4100, 300, 0);
  EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1), 0);
}

// The track line starts half a second back; at any frame rate its first
// point stays inside the trail, and at 398 frames a second or more it is
// empty.
TEST_F(SeileGL, TheTrackLineAtAnyFrameRate) {
  FlugspurAn = 1;
  for (int i = 0; i < FlugspurLaenge; ++i)
    Flugspur[static_cast<std::size_t>(i)] = {50.0f + i, -5.0f + 0.05f * i, 0};
  for (float fps : {50.0f, 398.0f, 1e30f}) {
    SCOPED_TRACE(fps);
    glClear(GL_COLOR_BUFFER_BIT);
    Framerate = fps;
    DrawFlugspur();
    EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1) > 0, fps < 398);
  }
}

// The tow plane's dust 151 to 1000 m from the eye has size class 0 or 1: a
// point of size 0 is left out rather than drawn at whatever size came
// before.
TEST_F(SeileGL, DustOfSizeZeroIsLeftOut) {
  AnzahlFlugplaetze = 1;
  AktFlugplatz = 0;
  Flugplaetze[0].Startart = 2;
  auto& T = PlatzVerkehr[0][0];
  T.x = 300;
  T.AugenAbstand = 300;
  T.AktPunkt = 2;
  SchlepperStaub = {};
  SchlepperStaub[0] = {200, 0, 0, 0, 0};   // transparent, the newest
  SchlepperStaub[49] = {200, 0, 0, 0, 0};  // half opaque
  int gezeichnet = 0;
  for (std::uint32_t saat = 1; saat <= 20; ++saat) {
    glClear(GL_COLOR_BUFFER_BIT);
    glPointSize(30);
    RandSeed = saat;
    DrawSchlepperStaub();
    const int n = Zaehle(90, 110, 65, 85);
    EXPECT_LE(n, 30) << "no point larger than size class 1";
    gezeichnet += n > 0;
  }
  EXPECT_GT(gezeichnet, 0);
  EXPECT_LT(gezeichnet, 20);
}

}  // namespace
