// The start and finish lines in a real window (under Xvfb; skipped without
// a display), seen from behind the start line: the red line across the
// view, the green arrow on it, the red gate with the position help; nothing
// out of range, after the departure or with the departure by key; the
// width and opacity by distance.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "controls/Blickwinkel.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/Transform.h"
#include "support/GLTestfenster.h"
#include "tasks/AufgabenLinien.h"
#include "tasks/Aufgabenwelt.h"
#include "tasks/Flugaufgaben.h"

namespace {

using namespace gw;

constexpr int W = 200, H = 150;

TEST(AufgabenLinien, WidthAndOpacityByDistance) {
  struct Fall {
    float d, breite, deckkraft;
  } faelle[] = {{0, 3, 1},        {1999, 3, 1},    {2000, 2, 0.75f},
                {3999, 2, 0.75f}, {4000, 1, 0.5f}, {9000, 1, 0.5f}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(LinienStilFuer(f.d).breite, f.breite) << f.d;
    EXPECT_EQ(LinienStilFuer(f.d).deckkraft, f.deckkraft) << f.d;
  }
}

class Linien : public testing::Test {
 protected:
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    glViewport(0, 0, W, H);
    BildBreite = W;
    BildHoehe = H;
    Seitenverhaeltnis = static_cast<float>(W) / H;
    Sichtwinkel = 60;
    SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gwtest::Dreieck();
    Aufgabentyp = 4;
    InitAufgabe();
    MaxAbflughoehe = 300;
    AbflugAngemeldet = 1;
    Ausgeklinkt = 1;
    NearTerrainRadius = 9800;
    // Far from the line: only builds it.
    SegelflugzeugX = StartPunkt.x + 20000;
    SegelflugzeugY = StartPunkt.y + 20000;
    StartLinie();
    ASSERT_EQ(StartlinieAktiv, 1);
  }
  // The outside camera `hinter` metres behind the start point on the course
  // to turnpoint 1, 200 m above the ground, looking along it at the line.
  void Kamera(float hinter) {
    const float b = Richtung(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y) / 57.3f;
    AugeX = StartPunkt.x - hinter * std::sin(b);
    AugeY = StartPunkt.y + hinter * std::cos(b);
    AugeZ = -650;
    Cockpitsicht = 0;
    KameraGier = std::atan2(-std::cos(b), std::sin(b));
    KameraNick = -std::atan(200.0f / hinter);
    KameraRoll = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
  }
  // Counts of red and green pixels below and above the row 10 above the middle (the line lies on the middle
  // row).
  struct Zaehlung {
    int rotUnten = 0, rotOben = 0, gruen = 0;
  };
  Zaehlung Zeichne() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetPerspektive(0.5f, 20000);
    DrawStartlinie();
    DrawZiellinie();
    std::array<unsigned char, W * H * 3> p{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, p.data());
    Zaehlung z;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const unsigned char* q = &p[(static_cast<std::size_t>(y) * W + x) * 3];
        if (q[0] > 100 && q[1] < 50 && q[2] < 50) (y < H / 2 + 10 ? z.rotUnten : z.rotOben) += 1;
        if (q[1] > 100 && q[0] < 50 && q[2] < 50) z.gruen += 1;
      }
    return z;
  }
  gwtest::GLTestfenster fenster_;
};

TEST_F(Linien, StartLineArrowAndGate) {
  Kamera(1500);
  Zaehlung z = Zeichne();
  // The line across the lower half, the arrow on it, no gate.
  EXPECT_GT(z.rotUnten, 100);
  EXPECT_EQ(z.rotOben, 0);
  EXPECT_GT(z.gruen, 5);
  // With the position help the gate stands 300 m above the line's ends,
  // 100 m above the eye.
  PositionsHilfe = 1;
  z = Zeichne();
  EXPECT_GT(z.rotOben, 100);
  PositionsHilfe = 0;
  Trainingsmodus = 1;
  EXPECT_GT(Zeichne().rotOben, 100);

  struct Fall {
    const char* name;
    float hinter;
    Byte perTaste, gestartet;
  } leer[] = {{"beyond two thirds of the near-terrain radius", 6600, 0, 0},
              {"departure by key", 1500, 1, 0},
              {"after the departure", 1500, 0, 1}};
  for (const Fall& f : leer) {
    SCOPED_TRACE(f.name);
    Kamera(f.hinter);
    AbflugPerTaste = f.perTaste;
    AufgabeGestartet = f.gestartet;
    z = Zeichne();
    EXPECT_EQ(z.rotUnten + z.rotOben + z.gruen, 0);
  }
}

TEST_F(Linien, FinishLineFromTheBuildToTheFinish) {
  AufgabeGestartet = 1;
  WP1Erreicht = WP2Erreicht = ZielFreigegeben = 1;
  // The finish point seen like the start point: put the start point there.
  Kamera(1500);
  EXPECT_EQ(Zeichne().rotUnten, 0);  // not built yet (and the start line is done)
  ZiellinieA = StartlinieA;
  ZiellinieB = StartlinieB;
  ZielPunkt = {StartPunkt.x, StartPunkt.y};
  ZiellinieAktiv = 1;
  Zaehlung z = Zeichne();
  EXPECT_GT(z.rotUnten, 100);
  EXPECT_EQ(z.gruen, 0);
  ZielErreicht = 1;
  EXPECT_EQ(Zeichne().rotUnten, 0);
}

}  // namespace
