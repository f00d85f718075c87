// The model drawers in a real window (Xvfb): which faces of a model are
// drawn (part tags, animation frames, lines, outlines, detail faces and
// thinning), the visibility rules, the shadows, the GL state they leave and
// the state cache under them.  Faces are counted as the drawers hand them to
// OpenGL; the test models are two-sided, so culling drops none.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "platform/Report.h"
#include "render/DDDObjekt.h"
#include "render/Display.h"
#include "render/GLZustand.h"
#include "render/KleineLandschaft.h"
#include "render/NearTerrain.h"
#include "render/ObjektCache.h"
#include "render/ObjektStapel.h"
#include "render/Schatten.h"
#include "render/Transform.h"
#include "tasks/Karte.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace {

// The faces of the test model, all the same upright triangle facing the eye.
constexpr int kTags[] = {0, 2, 3, 4, 7, 8, 10, -1, -2, -3, -4};
constexpr int kAnzahlTags = sizeof kTags / sizeof kTags[0];

template <typename Modell>
void Baue(Modell& m, const char* name, int bilder = 4) {
  m.Dateiname = name;
  m.Anfangsbuchstabe = std::string(name).substr(0, 1);
  if constexpr (requires { m.Anfang5; }) m.Anfang5 = std::string(name).substr(0, 5);
  m.Typ = bilder > 1 ? -1 : 1;
  m.AnzahlBilder = bilder;
  m.Zykluszeit = 1000;
  m.AnzahlPunkte = 5;
  m.Punkte[0] = {0, 0, 0};
  m.Punkte[1] = {0, 0, 0};
  m.Punkte[2] = {0, -2, -2};
  m.Punkte[3] = {0, 2, -2};
  m.Punkte[4] = {0, 0, 2};
  m.AnzahlFlaechen = kAnzahlTags + 1;
  for (int i = 0; i < kAnzahlTags; ++i) {
    auto& f = m.Flaechen[static_cast<std::size_t>(i)];
    f = {};
    f.Ecken = 3;
    f.Punkt = {2, 3, 4};
    f.Zweiseitig = 1;
    f.Alpha = 1;
    f.Rot = 1;
    f.Tag = kTags[i];
  }
  auto& linie = m.Flaechen[kAnzahlTags];
  linie = {};
  linie.Ecken = 2;
  linie.Punkt = {2, 3, 0};
  linie.Alpha = 1;
  m.AnzahlSchatten = 0;
}

class Modelle : public gwtest::GLTest {
 protected:
  void SetUp() override {
    gwtest::GLTest::SetUp();
    if (IsSkipped()) return;
    gw::SetPerspektive(0.5f, 20000);
    gw::AugeX = gw::AugeY = gw::AugeZ = 0;
    gw::Cockpitsicht = 0;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();  // the eye looks east
    gw::SichtkegelFaktor = 1.5f;
    gw::Framerate = 40;
    gw::AnzahlObjektTypen = 2;
    Baue(gw::ObjektTypen[0], "Haus.DDD");
    Baue(gw::ObjektTypen[1], "Turm.DDD", 1);
    gw::AnzahlFlugzeugModelle = 3;
    Baue(gw::FlugzeugModelle[2], "Schlepp.DDD");
  }
  // Triangles and lines drawn by one model draw.
  struct Zahl {
    std::int64_t dreiecke, linien;
  };
  static Zahl Zeichne(std::int32_t art, std::int32_t besitzer, std::int32_t slot, std::int32_t modell,
                      std::int32_t modellart, float x, float z = -2, float entfernung = 50,
                      float texturweite = 1000) {
    const std::int64_t d = gw::LaufDreiecke, l = gw::LaufLinien;
    gw::DrawDDDObjekt(art, besitzer, slot, modell, modellart, x, 0, z, 0, 0, 0, entfernung, 5000,
                      texturweite);
    return {gw::LaufDreiecke - d, gw::LaufLinien - l};
  }
};

TEST_F(Modelle, PartTagsOfObjectsAndTraffic) {
  // An object type: all but the gear (no shadow, so no height) and the
  // engine; every animation frame while no owner keeps the frames.
  Zahl z = Zeichne(0, 0, 0, 0, 0, 50);
  EXPECT_EQ(z.dreiecke, kAnzahlTags - 2);
  EXPECT_EQ(z.linien, 1) << "a face of two corners is a line";
  // Traffic with shadow polygons: the gear shows up to 75 m above the ground.
  gw::FlugzeugModell& t = gw::FlugzeugModelle[2];
  t.AnzahlSchatten = 1;
  t.Schatten[0] = {3, {2, 3, 4}};
  EXPECT_EQ(Zeichne(0, 0, 0, 2, 1, 500, -70).dreiecke, kAnzahlTags - 1);
  EXPECT_EQ(Zeichne(0, 0, 0, 2, 1, 500, -80).dreiecke, kAnzahlTags - 2);
  // Indices outside their tables draw nothing; an owner outside its table
  // is no owner.
  EXPECT_EQ(Zeichne(0, 0, 0, 2, 0, 50).dreiecke, 0) << "object type 2 is not registered";
  EXPECT_EQ(Zeichne(0, 0, 0, 3, 1, 50).dreiecke, 0);
  EXPECT_EQ(Zeichne(0, 0, 0, -1, 0, 50).dreiecke, 0);
  EXPECT_EQ(Zeichne(1, 500, 0, 0, 0, 50).dreiecke, kAnzahlTags - 2);
  EXPECT_EQ(Zeichne(2, gw::MaxZusatzVerkehr, 0, 0, 0, 50).dreiecke, kAnzahlTags - 2);
}

TEST_F(Modelle, AnOwnersFramesRunEveryElevenIdleCallsAtFortyFrames) {
  // Four frames a second at 40 frames: 10 counts ahead at each switch.
  std::string bilder;
  for (gw::IdleZaehler = 1; gw::IdleZaehler <= 46; ++gw::IdleZaehler) {
    const Zahl z = Zeichne(1, 0, 1, 0, 0, 50);
    ASSERT_EQ(z.dreiecke, kAnzahlTags - 2 - 3) << "one frame of four";
    bilder += std::to_string(-gw::PlatzVerkehr[0][1].AnimBild);
  }
  EXPECT_EQ(bilder,
            std::string(11, '1') + std::string(11, '2') + std::string(11, '3') + std::string(11, '4') + "11");
  // The route traffic keeps its own frames.
  gw::IdleZaehler = 100;
  Zeichne(2, 3, 0, 0, 0, 50);
  EXPECT_EQ(gw::ZusatzVerkehr[3].AnimBild, -1);
  EXPECT_EQ(gw::PlatzVerkehr[0][1].AnimBild, -1);
}

TEST_F(Modelle, VisibilityAndTheStateLeftBehind) {
  struct Fall {
    const char* was;
    float x, entfernung;
    gw::Byte karte;
    bool gezeichnet;
  } faelle[] = {
      {"ahead", 50, 50, 0, true},
      {"200 m behind: within 250 m", -200, 200, 0, true},
      {"300 m behind", -300, 300, 0, false},
      {"300 m ahead", 300, 300, 0, true},
      {"in the map mode", 50, 50, 1, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    gw::KartenModus = f.karte;
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    Zeichne(0, 0, 0, 0, 0, f.x, -2, f.entfernung);
    EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST) == GL_FALSE, f.gezeichnet);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE) == GL_TRUE, f.gezeichnet);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "blending as at entry after opaque faces";
    GLboolean maske = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &maske);
    EXPECT_EQ(maske == GL_TRUE, f.gezeichnet);
  }
  gw::KartenModus = 0;
  // A translucent face leaves blending off.
  gw::ObjektTypen[0].Flaechen[0].Alpha = 0.5f;
  glEnable(GL_BLEND);
  Zeichne(0, 0, 0, 0, 0, 50);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  GLint modus = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &modus);
  EXPECT_EQ(modus, GL_REPLACE);
}

TEST_F(Modelle, BeyondTheTextureRangeOutlinesForTModelsAndNoTexturedFaces) {
  gw::ObjektTyp& m = gw::ObjektTypen[1];
  m.Texturgroesse = 128;
  m.Textur1 = "Fehlt.bmp";
  m.Flaechen[0].Textur = 1;  // textured: dropped beyond the texture range
  gw::CaptureWarnings(true);
  const Zahl nah = Zeichne(0, 0, 0, 1, 0, 50, -2, 50, 100);
  const Zahl fern = Zeichne(0, 0, 0, 1, 0, 50, -2, 150, 100);
  EXPECT_EQ(nah.dreiecke, kAnzahlTags - 2);
  EXPECT_EQ(nah.linien, 1);
  EXPECT_EQ(fern.dreiecke, nah.dreiecke - 1);
  EXPECT_EQ(fern.linien, 1 + 3 * nah.dreiecke) << "a line loop round every triangle, the dropped one too";
  EXPECT_EQ(Zeichne(0, 0, 0, 0, 0, 50, -2, 150, 100).linien, 1) << "only models named T...";
}

TEST_F(Modelle, ShadowsWithTheHeightAndWithoutPolygonsOfTwoCorners) {
  gw::ObjektTyp& m = gw::ObjektTypen[0];
  m.AnzahlPunkte = 8;
  m.Punkte[5] = {-2, -2, 0};
  m.Punkte[6] = {2, -2, 0};
  m.Punkte[7] = {0, 2, 0};
  m.AnzahlSchatten = 2;
  m.Schatten[0] = {3, {5, 6, 7}};
  m.Schatten[1] = {2, {5, 6, 0}};
  gw::SetModellWinkel(0, 0, 0);
  gw::BuildModellMatrix();
  float h = 0;
  std::int64_t vorher = gw::LaufDreiecke;
  // The eye 30 m up, the shadow 200 m ahead on the ground.
  gw::AugeZ = -30;
  gw::BuildMatrizen();
  glDisable(GL_CULL_FACE);
  gw::DrawObjektSchatten(0, h, 200, 0, -99, 0, 0, 0);
  EXPECT_FLOAT_EQ(h, -99);
  EXPECT_EQ(gw::LaufDreiecke - vorher, 1);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  vorher = gw::LaufDreiecke;
  gw::DrawObjektSchatten(0, h, 200, 0, -100, 0, 0, 0);
  EXPECT_FLOAT_EQ(h, -100) << "the height is given, the shadow is not drawn";
  EXPECT_EQ(gw::LaufDreiecke, vorher);
}

TEST_F(Modelle, PlacedObjectsDetailThinningAndBehindTheEye) {
  gw::AnzahlPlacedObjects = 4;
  for (int o = 0; o < 4; ++o) {
    gw::PlacedObject& p = gw::PlacedObjects[static_cast<std::size_t>(o)];
    p = {};
    p.Typ = 1;
    p.x = o == 3 ? -150.0f : 50.0f;
    p.z = -2;
    p.Sichtweite = 1000;
  }
  gw::ObjektTypen[1].Typ = 9;  // a kind outside 1 .. 5 counts as plain
  gw::PlacedObjects[1].Absenkung = 0.5f;
  auto zeichne = [](std::int32_t o, float d) {
    gw::DrawPlacedObject(o, d, 5000);
    const std::int32_t n = gw::StapelDreiecke();
    gw::ZeichneObjektStapel();
    return n;
  };
  EXPECT_EQ(zeichne(0, 300), kAnzahlTags) << "tags 2 to 8 mean nothing to placed objects";
  EXPECT_EQ(zeichne(0, 401), kAnzahlTags - 1) << "no detail faces beyond 40 % of the view range";
  gw::ReduzierteObjektdetails = 1;
  // Beyond half the range faces 0, 3, 6, 9 go; beyond 70 % the even ones too.
  EXPECT_EQ(zeichne(0, 600), 7) << "faces 1, 2, 4, 5, 7, 8 and 10";
  EXPECT_EQ(zeichne(0, 800), 3) << "faces 1, 5 and 7";
  gw::ObjektTypen[1].Anfang5 = "G_4_L";
  EXPECT_EQ(zeichne(0, 800), kAnzahlTags - 1);
  gw::ReduzierteObjektdetails = 0;

  // The vertices of a prepared object, lowered by its sink.
  zeichne(1, 50);
  ASSERT_EQ(gw::PlacedObjects[1].Vorbereitet, 1);
  const auto& punkte = gw::ObjektVertexCache[static_cast<std::size_t>(gw::PlacedObjects[1].CacheSlot)].Punkte;
  EXPECT_FLOAT_EQ(punkte[4].z, 2 - 2 - 0.5f);
  // 150 m behind the eye it is drawn; 350 m behind it is not prepared.
  zeichne(3, 150);
  EXPECT_EQ(gw::PlacedObjects[3].Vorbereitet, 1);
  gw::PlacedObjects[2].x = -350;
  zeichne(2, 350);
  EXPECT_EQ(gw::PlacedObjects[2].Vorbereitet, 0);
}

TEST_F(Modelle, TheFourHundredAndFirstObjectWaitsForAFreeSlot) {
  gw::AnzahlPlacedObjects = 401;
  for (int o = 0; o < 401; ++o) {
    gw::PlacedObject& p = gw::PlacedObjects[static_cast<std::size_t>(o)];
    p = {};
    p.Typ = 1;
    p.x = 50;
    p.Sichtweite = 1000;
    gw::DrawPlacedObject(o, 50, 5000);
  }
  EXPECT_EQ(gw::ObjektCacheBelegt, 400);
  EXPECT_EQ(gw::PlacedObjects[400].Vorbereitet, 0);
  gw::FreeObjektVertexCache(17);
  gw::DrawPlacedObject(400, 50, 5000);
  EXPECT_EQ(gw::PlacedObjects[400].Vorbereitet, 1);
  EXPECT_EQ(gw::PlacedObjects[400].CacheSlot, 17);
  gw::ZeichneObjektStapel();
}

TEST(GLZustand, OnlyRealChangesReachOpenGL) {
  if (!gw::AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
  const int f = gw::OpenWindow("Gleitwerk test", 0, 0, 64, 48, 24);
  ASSERT_GT(f, 0);
  ASSERT_GT(gw::CreateGLContext(f), 0);
  glDisable(GL_BLEND);
  gw::GLZustandAbgleichen();
  const std::int64_t vorher = gw::GLZustandswechsel;
  gw::GLSchalten(gw::GLSchalter::Mischen, false);
  gw::GLTiefeSchreiben(true);
  EXPECT_EQ(gw::GLZustandswechsel, vorher);
  gw::GLSchalten(gw::GLSchalter::Mischen, true);
  gw::GLSchalten(gw::GLSchalter::Mischen, true);
  gw::GLBindeTextur(5);
  gw::GLBindeTextur(5);
  EXPECT_EQ(gw::GLZustandswechsel, vorher + 2);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  // What others changed behind its back is read back.
  glDisable(GL_BLEND);
  gw::GLZustandAbgleichen();
  EXPECT_FALSE(gw::GLIstAn(gw::GLSchalter::Mischen));
  gw::GLModellGrundzustand();
  gw::GLModellGrundzustand();
  EXPECT_EQ(gw::GLZustandswechsel, vorher + 2 + 4);
  gw::GLZustandAbgleichen();
  GLint front = 0;
  glGetIntegerv(GL_FRONT_FACE, &front);
  EXPECT_EQ(front, GL_CW);
  gw::CloseWindow(f);
}

}  // namespace
