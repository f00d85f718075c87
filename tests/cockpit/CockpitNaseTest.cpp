// The demo cockpit seen from the seat through the model renderer (under
// Xvfb with Mesa; skipped without a display): wherever the pilot looks down
// past the sill into the cockpit ahead of the seat, under the panel and into
// the nose, the view meets the cockpit's inside, never the sky or the ground
// behind it, whatever the glider's attitude and wherever the head is turned
// (the view keys' and the mouse's range).  With GW_COCKPIT_NASE=<folder>
// every view is also written there as a picture (PPM).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/Cockpitszene.h"

namespace {

using namespace gw;

constexpr int W = 800, H = 600;
constexpr float kGrad = 57.29578f;

// The sky and the ground of the cockpit scene, as the frame holds them.
constexpr int kHimmel = 140 << 16 | 179 << 8 | 230, kBoden = 92 << 16 | 117 << 8 | 66;

struct Bild {
  std::vector<std::uint8_t> px;  // rows from the top
  int At(int x, int y) const {
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * W + x) * 3];
    return p[0] << 16 | p[1] << 8 | p[2];
  }
};

// The view from the seat: the glider's attitude, the head's angles.
struct Blick {
  const char* name;
  float nick, roll, anstellwinkel;  // rad: the glider's pitch and bank, its angle of attack
  float kopfGier, kopfNick;         // rad
};

void Stelle(const Blick& b) {
  gwtest::CockpitBlick(b.kopfGier, b.kopfNick);
  Bahnwinkel = b.nick;
  Querlage = b.roll;
  Anstellwinkel = b.anstellwinkel;
  SichtNick = Anstellwinkel + KopfNickIst;
  UpdateWinkelSinCos();
  BuildMatrizen();
  KoerperZuWelt(AugeKoerper[0], AugeKoerper[1], AugeKoerper[2], AugeX, AugeY, AugeZ);
}

// The cockpit pass as the render pass runs it, with the model renderer.
Bild Zeichne() {
  SetPerspektive(0.05f, 30.0f);
  glDepthRange(0.005, 1.0);
  gwtest::HimmelUndBoden();
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  DrawCockpitModell();
  glDisable(GL_DEPTH_TEST);
  DrawCockpitPanel();
  DrawCockpitInstruments();
  DrawCockpitExtras();
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  DrawCockpitHebel();
  glDepthRange(0.0, 1.0);
  return {gwtest::Bildschirm(W, H)};
}

// Where the view goes down past the sill ahead of the seat: the sill's
// plane, from the pilot's eye forward to the cockpit's front, between the
// walls, seen from above (the eye is above it), in white on black.
Bild Unterhalb() {
  SetPerspektive(0.05f, 30.0f);
  glDepthRange(0.005, 1.0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glColor3f(1, 1, 1);
  // The sill runs from 0.05 m above the reference point at the cockpit's
  // front (x 2.05) to 0.1 m above it at the back of the cockpit (x 0.55).
  const auto sill = [](float x) { return -0.1f + (x - 0.55f) / 1.5f * 0.05f; };
  const float x0 = Pilotenauge.x, x1 = 2.05f, y = 0.27f;
  const float ecken[4][3] = {{x0, -y, sill(x0)}, {x1, -y, sill(x1)}, {x1, y, sill(x1)}, {x0, y, sill(x0)}};
  glBegin(GL_QUADS);
  for (const auto& e : ecken) {
    float f, r, d;
    KoerperZuKopf(e[0], e[1], e[2], f, r, d);
    GLVertexSicht(f, r, d);
  }
  glEnd();
  glEnable(GL_CULL_FACE);
  glDepthRange(0.0, 1.0);
  return {gwtest::Bildschirm(W, H)};
}

void SchreibePPM(const std::string& datei, const Bild& b) {
  std::ofstream f(datei, std::ios::binary);
  f << "P6\n" << W << " " << H << "\n255\n";
  f.write(reinterpret_cast<const char*>(b.px.data()), static_cast<std::streamsize>(b.px.size()));
}

TEST(CockpitNase, BelowTheSillAheadOfTheSeatThePilotSeesTheCockpitNotTheWorld) {
  gwtest::CockpitFenster fenster;
  ASSERT_TRUE(gwtest::LadeDemoCockpit());
  if (!fenster.Oeffnen(W, H)) GTEST_SKIP() << "no display";
  fenster.LadeBilder();
  AnzahlFlugzeugModelle = 2;  // the exterior and the cockpit, as the type table's reader leaves it
  Cockpitsicht = 1;
  Haubeneffekt = 1;
  HoeheUeberGrund = -300;  // no ground shadow: the scene has no terrain
  FrameZaehler = 20;
  const float s = Blickschritt, unten = -3 * s, standard = KopfNickStandard, a = Bodenlage;
  // The cockpit is fixed to the glider: the attitude changes what lies
  // behind a hole (the sky in a climb, the ground in a dive), the head what
  // the view takes in.  Beyond about 60 degrees to the side (and looking up)
  // the cockpit ahead of the eye below the sill is out of the picture.
  const Blick blicke[] = {
      {"on the ground, tail down", 0, 0, a, 0, standard},
      {"on the ground, looking down", 0, 0, a, 0, unten},
      {"straight flight", 0, 0, 0.05f, 0, standard},
      {"in a dive", -0.7f, 0, -0.05f, 0, unten},
      {"pulling up", 0.6f, 0, 0.2f, 0, standard},
      {"a steep turn to the left", 0, -1.05f, 0.1f, 0, standard},
      {"a steep turn to the right, looking into it", 0, 1.05f, 0.1f, 10 * s, unten},
      {"F2 held for five steps", 0, 0, 0.05f, 5 * s, standard},
      {"F3 held for five steps, looking down", 0, 0, 0.05f, -5 * s, unten},
      {"F2 held for eight steps, looking down", 0, 0, 0.05f, 8 * s, unten},
      {"F3 held for eight steps, looking down", 0, 0, 0.05f, -8 * s, unten},
      {"the mouse at the bottom, in the middle, climbing in a turn", 0.3f, 0.5f, 0.1f, 0, -0.2f},
      {"the mouse at the bottom, a tenth of the width right of the middle", 0, 0, 0.05f, -34 / kGrad, -0.2f},
  };
  const char* ordner = std::getenv("GW_COCKPIT_NASE");
  int nr = 0;
  for (const Blick& b : blicke) {
    SCOPED_TRACE(b.name);
    Stelle(b);
    const Bild maske = Unterhalb();
    const Bild bild = Zeichne();
    if (ordner) SchreibePPM(std::string(ordner) + "/nase" + std::to_string(nr) + ".ppm", bild);
    ++nr;
    // Inside the region by two pixels all round: its edge is where the sill
    // and the glass above it meet.
    auto innen = [&](int x, int y) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= W || yy >= H || maske.At(xx, yy) == 0) return false;
        }
      return true;
    };
    int flaeche = 0, welt = 0, erstesX = -1, erstesY = -1;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (!innen(x, y)) continue;
        ++flaeche;
        const int c = bild.At(x, y);
        if (c != kHimmel && c != kBoden) continue;
        if (welt++ == 0) erstesX = x, erstesY = y;
      }
    EXPECT_GT(flaeche, 5000) << "the view takes in the cockpit below the sill";
    EXPECT_EQ(welt, 0) << "of " << flaeche << " pixels below the sill; the first at (" << erstesX << ", "
                       << erstesY << ") from the top left";
  }
}

}  // namespace
