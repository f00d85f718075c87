// The clouds, their shadows and the thermal columns drawn in a real window
// (run under Xvfb; skipped without a display), read back pixel by pixel.
// The demo sky is drawn with a projection of the tests' own over a plain
// backdrop: a blue sky and a flat ground plane.  With GW_BILDER set to a
// folder, the demo pictures are also written there (PPM) to be looked at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "controls/Blickwinkel.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwBild.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/Himmel.h"
#include "render/NearMesh.h"
#include "render/Primitive.h"
#include "render/ThermikSaeulen.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "support/DemoLuft.h"
#include "support/GLTestfenster.h"
#include "support/Luft.h"
#include "support/TestSupport.h"
#include "world/Gelaende.h"

namespace {

using gwtest::Pixel;

using namespace gw;

class WolkenFenster : public testing::Test {
 protected:
  void Oeffne(int w, int h) {
    if (!fenster_.Oeffnen(w, h)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    w_ = w;
    h_ = h;
    DC1 = fenster_.fenster();
    RC1 = fenster_.kontext();
    BildBreite = w;
    BildHoehe = h;
    Seitenverhaeltnis = static_cast<float>(w) / static_cast<float>(h);
    Sichtwinkel = 60;
    glViewport(0, 0, w, h);
    SetzeGLGrundzustand();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
  }

  // The outside camera at the eye, looking along yaw (rad from east toward
  // south) and pitch (up positive).
  static void Kamera(float gier, float nick) {
    Cockpitsicht = 0;
    KameraGier = gier;
    KameraNick = nick;
    KameraRoll = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
  }

  // Sky blue above, a flat ground plane at z (world) below.
  void Hintergrund(float bodenZ) {
    glClearColor(0.45f, 0.62f, 0.88f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetPerspektive(0.5f, 60000);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_FOG);
    glColor3f(0.36f, 0.48f, 0.27f);
    const float r = 40000;
    float e[4][3];
    const float ecken[4][2] = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    glBegin(GL_QUADS);
    for (const auto& c : ecken) {
      PunktZuSicht(AugeX + c[0], AugeY + c[1], bodenZ, e[0][0], e[0][1], e[0][2]);
      glVertex3f(e[0][1], -e[0][2], -e[0][0]);  // clipped at the near plane
    }
    glEnd();
  }

  std::vector<unsigned char> Bild() const {
    std::vector<unsigned char> b(static_cast<std::size_t>(w_) * h_ * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w_, h_, GL_RGB, GL_UNSIGNED_BYTE, b.data());
    return b;
  }

  // Pixels of rows y0 .. y1 (from the bottom) that are whiter than the sky.
  int Weiss(const std::vector<unsigned char>& b, int y0, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < w_; ++x) {
        const unsigned char* p = &b[(static_cast<std::size_t>(y) * w_ + x) * 3];
        n += p[0] > 170 && p[1] > 170 && p[2] > 170;
      }
    return n;
  }

  void Speichere(const std::vector<unsigned char>& b, const std::string& name) const {
    const char* ordner = std::getenv("GW_BILDER");
    if (!ordner) return;
    const std::string pfad = std::string(ordner) + "/" + name + ".ppm";
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", w_, h_);
    for (int y = h_ - 1; y >= 0; --y) std::fwrite(&b[static_cast<std::size_t>(y) * w_ * 3], 1, w_ * 3, f);
    std::fclose(f);
  }

  int w_ = 0, h_ = 0;
  gwtest::GLTestfenster fenster_;
};

// At 13:00 on the demo's good day the sky over the valley airfield holds
// cumulus clouds above the horizon, none below it; at 07:00 there is almost
// nothing (the day's first two thermals at most).
TEST_F(WolkenFenster, DemoSkyHasCumulusAtOneAndAlmostNoneAtSeven) {
  Oeffne(1024, 768);
  if (IsSkipped()) return;
  struct Fall {
    std::int64_t zeit;
    const char* name;
  };
  int wolken[2] = {0, 0};
  int i = 0;
  for (const Fall& f : {Fall{46800, "wolken_1300"}, Fall{25200, "wolken_0700"}}) {
    gwtest::LadeDemoLuft(f.zeit);
    LoadCloudTexture();
    ASSERT_NE(CloudTextureId, 0);
    int summe = 0;
    // Four views around the horizon, 10 degrees up.
    for (int blick = 0; blick < 4; ++blick) {
      Kamera(static_cast<float>(blick) * 1.5706806f, 10 / 57.3f);
      Hintergrund(GetTerrainHeight(AugeX, AugeY));
      SetPerspektive(0.5f, 15000);
      ZeichneWolken();
      const auto b = Bild();
      // The horizon lies 10 degrees below the centre row.
      const int horizont = h_ / 2 - static_cast<int>(std::tan(10 / 57.3) / std::tan(30 / 57.3) * h_ / 2);
      EXPECT_EQ(Weiss(b, 0, horizont - 3), 0) << f.name << " view " << blick;
      summe += Weiss(b, horizont, h_ - 1);
      if (blick == 0) Speichere(b, f.name);
    }
    wolken[i++] = summe;
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    GLboolean maske = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &maske);
    EXPECT_EQ(maske, GL_TRUE);
  }
  EXPECT_GT(wolken[0], 4 * 1024 * 768 / 200) << "clouds at 13:00 cover at least a 200th of the views";
  EXPECT_LT(wolken[1], wolken[0] / 20) << "clouds at 07:00";
}

// From 2500 m above the valley, looking down across it toward the ridge in
// the east at 13:00: the clouds and their shadows on the ground.
TEST_F(WolkenFenster, DemoCloudsAndShadowsFromAbove) {
  Oeffne(1024, 768);
  if (IsSkipped()) return;
  gwtest::LadeDemoLuft(46800, gwtest::TalheimX, gwtest::TalheimY, 2500);
  LoadCloudTexture();
  ASSERT_NE(CloudTextureId, 0);
  // The sun of 13:00 (15 degrees west of south) and the near mesh's first
  // node, which the shadows' grid range counts from.
  SunX = std::cos(10 / 57.3f) * std::sin(15 / 57.3f);
  SunY = std::sin(10 / 57.3f);
  NearMesh[0][0].x = AugeX - NearTerrainRadius;
  NearMesh[0][0].y = AugeY - NearTerrainRadius;
  FogRadius = NearTerrainRadius;
  AugeUeberGrund = -2500;
  BerechneWolkenSchatten();
  Kamera(0, -25 / 57.3f);
  Hintergrund(GetTerrainHeight(AugeX, AugeY));
  const auto vorher = Bild();
  SetPerspektive(0.5f, 15000);
  int schatten = 0;
  for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p) {
    if (WolkenSchattenInfo[static_cast<std::size_t>(p)].Aktiv == 1) ++schatten;
    ZeichneWolkenSchatten(p);
  }
  EXPECT_GT(schatten, 0);
  const auto mitSchatten = Bild();
  ZeichneWolken();
  const auto b = Bild();
  Speichere(b, "wolken_von_oben");
  // Shadows darken the ground somewhere below the horizon.
  int dunkler = 0;
  for (std::size_t i = 0; i < mitSchatten.size(); i += 3) dunkler += mitSchatten[i + 1] + 8 < vorher[i + 1];
  EXPECT_GT(dunkler, 1000);
  EXPECT_GT(Weiss(b, 0, h_ - 1), 1000);
}

// The sprite picture becomes the texture transposed, its alpha from the red
// channel (soft sprite) or from any channel reaching 230 (cut-out sprite).
TEST_F(WolkenFenster, TheSpriteTextureAndItsAlpha) {
  Oeffne(64, 64);
  if (IsSkipped()) return;
  gwtest::BaseFolder basis("sprite");
  const int vb = FgwVBAlloc(128, 128);
  ASSERT_GT(vb, 0);
  FgwVBSelect(vb);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) FgwWritePixel(x, y, FgwMapRGB(100, 100, 100));
  FgwWritePixel(5, 9, FgwMapRGB(240, 10, 20));
  FgwWritePixel(6, 9, FgwMapRGB(10, 10, 231));
  ASSERT_EQ(FgwSavePCX(0, 127, 0, 127, basis.Path("w.pcx")), 0);
  FgwVBFree(vb);
  WolkenDatei = basis.Path("w.pcx");
  // The soft sprite (0) is white: its opacity alone comes from the picture;
  // the cut-out (1) keeps the picture's colours.
  struct Fall {
    std::int32_t bild;
    int a100, a240, a231;
    int rot240, blau231, rot100;
  } faelle[] = {{0, 150, 255, 15, 255, 255, 255}, {1, 0, 255, 255, 240, 231, 100}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bild);
    WolkenBild = f.bild;
    LoadCloudTexture();
    ASSERT_NE(CloudTextureId, 0);
    std::vector<unsigned char> t(128 * 128 * 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(CloudTextureId));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    // Texel (column c, row r) holds the picture's pixel (x = r, y = c).
    auto texel = [&](int c, int r) { return &t[(static_cast<std::size_t>(r) * 128 + c) * 4]; };
    EXPECT_EQ(texel(9, 5)[0], f.rot240);
    EXPECT_EQ(texel(9, 5)[3], f.a240);
    EXPECT_EQ(texel(9, 6)[2], f.blau231);
    EXPECT_EQ(texel(9, 6)[3], f.a231);
    EXPECT_EQ(texel(5, 9)[3], f.a100);
    EXPECT_EQ(texel(0, 0)[0], f.rot100);
  }
  // Another picture choice, or a missing file: no texture, no clouds.
  WolkenBild = 2;
  LoadCloudTexture();
  EXPECT_EQ(CloudTextureId, 0);
  CaptureWarnings(true);
  WolkenBild = 0;
  WolkenDatei = basis.Path("fehlt.pcx");
  LoadCloudTexture();
  EXPECT_EQ(CloudTextureId, 0);
  EXPECT_NE(CapturedWarnings().find("no clouds"), std::string::npos);
}

// A cloud of one puff (template 0) over thermal 0 (0.5 m/s, rise time
// 2000 s), `osten` m east of the eye, its top 700 m above it; a plain white
// sprite.
class EinePuff : public WolkenFenster {
 protected:
  void SetUp() override {
    Oeffne(200, 150);
    if (IsSkipped()) return;
    gwtest::SetzeLuft(50000, 50000, 4, 46800);
    std::vector<unsigned char> weiss(8 * 8 * 4, 255);
    MakeTexture(8, 8, 0, 0, GL_RGBA, GL_RGBA, weiss.data(), CloudTextureId);
    WolkenBild = 1;
    WolkenFormen[0] = Wolkenform{};
    WolkenFormen[0].Groesse = 1;
    WolkenFormen[0].Anzahl1 = 1;
    WolkenFormen[0].PuffGroesse1[0] = 1;
    AugeX = AugeY = 0;
    AugeZ = -300;
    Kamera(0, 0);
  }
  Thermik& Wolke(float osten, float alter = 6.5f) {
    Thermik& t = gwtest::SetzeThermik(0, 'a', osten, 0, 0.5f, 2000, alter);
    t.Klasse = 0;
    t.Formnummer = 0;
    t.Sichtbar = 1;
    SichtbareThermiken[0] = 0;
    SichtbareThermikAnzahl = 1;
    UpdateWolke(0, 1);
    return t;
  }
  void Schwarz() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetPerspektive(0.5f, 15000);
  }
};

TEST_F(EinePuff, ACloudIsDrawnAboveItsBaseInItsColour) {
  Wolke(3000);
  Schwarz();
  ZeichneWolken();
  // The puff 3000 m ahead, above its base and the eye: grey-white (235 of
  // 255 for colour type 0), nothing below the horizon.
  const float oben = (AugeZ - Wolken[0].Puffs1[0][2]) / 3000;
  ASSERT_GT(oben, 700.0f / 3000);
  const int y = 75 + static_cast<int>(oben / std::tan(30 / 57.3f) * 75);
  ASSERT_LT(y, 150);
  EXPECT_EQ(Pixel(100, y), 0xEBEBEB);
  EXPECT_EQ(Pixel(100, 20), 0);
  // Not drawn: without a sprite, not in the list, not yet risen, behind the eye.
  const std::int32_t sprite = CloudTextureId;
  struct Fall {
    const char* was;
    std::function<void()> setze;
  } faelle[] = {
      {"no sprite", [] { CloudTextureId = 0; }},
      {"not visible", [] { Thermiken[0].Sichtbar = 0; }},
      {"young", [] { Thermiken[0].Alter = 500; }},
      {"behind", [&] { Kamera(3.1413613f, 0); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Wolke(3000);
    CloudTextureId = sprite;
    Kamera(0, 0);
    f.setze();
    Schwarz();
    ZeichneWolken();
    EXPECT_EQ(Pixel(100, y), 0);
  }
}

TEST_F(EinePuff, TheShadowFadesWithTheEyeCloseToTheGround) {
  // Shadow straight below the cloud 500 m east of the eye, looked at from
  // 150 m and from 75 m above the ground: the shadow's alpha halves.
  SunX = SunY = 0;
  NearMesh[0][0].x = -10000;
  NearMesh[0][0].y = -10000;
  FogRadius = 9800;
  WolkenschattenFarbe = {0.196078f, 0.196078f, 0.196078f, 0.196078f};
  WolkenSchattenInfo[0] = WolkenSchattenEintrag{};
  int abdunkeln[2] = {0, 0};
  int k = 0;
  for (float hoehe : {150.0f, 75.0f}) {
    AugeZ = -300 - hoehe;
    AugeUeberGrund = -hoehe;
    Wolke(500);
    BerechneWolkenSchatten();
    ASSERT_EQ(WolkenSchattenInfo[0].Aktiv, 1);
    Kamera(0, -std::atan(hoehe / 500));
    glClearColor(0.6f, 0.6f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetPerspektive(0.5f, 15000);
    ZeichneWolkenSchatten(0);
    abdunkeln[k++] = 0x99 - (Pixel(100, 75) & 0xFF);
    GLboolean maske = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &maske);
    EXPECT_EQ(maske, GL_TRUE);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
  }
  // (0.6 - 0.196) x 0.3 x (0.6 + 0.4 x 500 / 5800) of 255 at 150 m.
  EXPECT_NEAR(abdunkeln[0], 0.404 * 0.3 * (0.6 + 0.4 * 500 / 5800) * 255, 2);
  EXPECT_NEAR(abdunkeln[1], abdunkeln[0] / 2.0, 1.5);
  // Beyond 0.7 of the fog radius none is drawn.
  FogRadius = 500 / 0.7f;
  glClear(GL_COLOR_BUFFER_BIT);
  ZeichneWolkenSchatten(0);
  EXPECT_EQ(Pixel(100, 75), 0x999999);
}

TEST_F(EinePuff, ThermalColumnsOnRequest) {
  struct Fall {
    char typ;
    int farbe;
  } faelle[] = {{'a', 0x0000FF}, {'b', 0xFF0000}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.typ);
    Thermik& t = Wolke(2000);
    t.Typ = f.typ;
    t.AbstandAuge = 2000;
    t.Staerke = 3;  // 7 points from the ground at -300 up to the top at -1000
    t.SaeulenFuss = 0;
    AugeZ = -700;  // looking at the column from halfway up
    for (Byte an : {0, 1}) {
      ThermikAnzeigeAn = an;
      Schwarz();
      ZeigeThermikSaeulen();
      int treffer = 0, andere = 0;
      for (int y = 0; y < 150; ++y) {
        const int c = Pixel(100, y);
        treffer += c == f.farbe;
        andere += c != 0 && c != f.farbe;
      }
      EXPECT_EQ(treffer > 10, an == 1);
      EXPECT_EQ(andere, 0);
    }
  }
}

}  // namespace
