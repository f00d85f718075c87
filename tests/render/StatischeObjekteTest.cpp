// The static scenery by cell: placed objects sorted into the grid cells,
// drawn by range and density, their vertex caches released far away; the
// out-landing fields of the cell pass; the auto-generated scenery's range,
// ground tiles and thinning; and the airfield marks.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "controls/Blickwinkel.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Report.h"
#include "render/AutogenZeichnen.h"
#include "render/Display.h"
#include "render/FlugplatzMarken.h"
#include "render/KleineLandschaft.h"
#include "render/NearMesh.h"
#include "render/NearTerrain.h"
#include "render/ObjektCache.h"
#include "render/ObjektStapel.h"
#include "render/StatischeObjekte.h"
#include "render/Transform.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/Flugplaetze.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace {

// The sides of a grid cell in metres. Borders and positions below are multiples of them, so the
// expected cell can be read from the factor: 10.5 cells east and south lies in the middle of cell
// (10, 10).
constexpr double kZelleX = 223.080215, kZelleY = 231.899023;

// One upright two-sided triangle for each face wanted, in front of its
// origin.
void Modell(gw::ObjektTyp& m, const char* name, int flaechen) {
  // A fresh record drops what an earlier test left in the table, such as textures, tags or
  // shadows. Points 0 and 1 stay unset but count among the five, because the faces name points 2
  // to 4.
  m = gw::ObjektTyp{};
  m.Dateiname = name;
  m.Anfangsbuchstabe = std::string(name).substr(0, 1);
  m.Anfang5 = std::string(name).substr(0, 5);
  m.Typ = 1;
  m.AnzahlPunkte = 5;
  m.Punkte[2] = {0, -2, -2};
  m.Punkte[3] = {0, 2, -2};
  m.Punkte[4] = {0, 0, 2};
  m.AnzahlFlaechen = static_cast<std::uint16_t>(flaechen);
  // All faces share the same three corners, so the number of triangles counted later equals the
  // number of faces drawn and tells models with different face counts apart.
  for (int i = 0; i < flaechen; ++i) {
    auto& f = m.Flaechen[static_cast<std::size_t>(i)];
    f.Ecken = 3;
    f.Punkt = {2, 3, 4};
    f.Zweiseitig = 1;
    f.Alpha = 1;
  }
}

// Fills record o only; the caller sets AnzahlPlacedObjects and the buckets. Clearing the record
// also clears Vorbereitet but releases no cache slot, so it belongs before the first draw of the
// object.
void Objekt(int o, float x, float y, const char* name, float sicht = 5000) {
  gw::PlacedObject& p = gw::PlacedObjects[static_cast<std::size_t>(o)];
  p = {};
  p.x = x;
  p.y = y;
  p.Typ = 0;
  p.Sichtweite = sicht;
  p.Name = name;
  p.Anfangsbuchstabe = std::string(name).substr(0, 1);
  p.Anfang5 = std::string(name).substr(0, 5);
}

TEST(BucketStaticObjects, EdgesOrderOutsideAndTheSixtySecondObject) {
  gw::SceneryXMin = gw::SceneryYMin = 0;
  gw::SceneryXMax = static_cast<float>(20 * kZelleX);
  gw::SceneryYMax = static_cast<float>(20 * kZelleY);
  gw::AnzahlObjektTypen = 1;
  gw::AnzahlPlacedObjects = 0;
  // The post-increment gives the new object its index and raises the table count in one step, so
  // the numbers in the comments below follow the order of the calls.
  auto neu = [](float x, float y) { Objekt(gw::AnzahlPlacedObjects++, x, y, "Haus.DDD"); };
  // (The edges at 3 cells lie at or below their single-precision values.)
  neu(static_cast<float>(3 * kZelleX),
      static_cast<float>(3 * kZelleY));  // 0: on the west and north edges of (3, 3)
  // One centimetre is far above the spacing of single-precision values near 669 m (about 0.00006
  // m), so the object really lands west of the edge after the cast.
  neu(static_cast<float>(3 * kZelleX - 0.01), static_cast<float>(3 * kZelleY));      // 1: (2, 3)
  neu(static_cast<float>(3 * kZelleX + 1), static_cast<float>(3 * kZelleY - 0.01));  // 2: (3, 2)
  neu(-5, 100);                                                                      // 3: outside
  // The same expression as SceneryXMax, so both floats are equal and the test hits the border
  // exactly: the east edge no longer belongs to the scenery.
  neu(static_cast<float>(20 * kZelleX), 100);  // 4: on the scenery's east edge: outside
  // These become objects 5 to 66, all in cell (10, 10). A bucket takes 61, so 5 to 65 are kept and
  // 66 is the one reported as not drawn.
  for (int k = 0; k < 62; ++k) neu(static_cast<float>(10.5 * kZelleX), static_cast<float>(10.5 * kZelleY));
  gw::CaptureWarnings(true);
  gw::BucketStaticObjects();
  // The map holds the bucket number plus one, and buckets are numbered in the order in which
  // objects first reach a cell. The two objects outside open none, so cell (10, 10) gets bucket 3.
  EXPECT_EQ(gw::ObjectCellMap[3][3], 1);
  EXPECT_EQ(gw::ObjectCellMap[2][3], 2);
  EXPECT_EQ(gw::ObjectCellMap[3][2], 3);
  EXPECT_EQ(gw::AnzahlBuckets, 4);
  const std::int32_t b = gw::ObjectCellMap[10][10] - 1;
  ASSERT_EQ(b, 3);
  EXPECT_EQ(gw::BucketCounts[3], 61);
  EXPECT_EQ(gw::ObjectBuckets[3][0], 5);
  EXPECT_EQ(gw::ObjectBuckets[3][60], 65) << "in table order";
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(w.find("2 placed objects lie outside"), std::string::npos) << w;
  EXPECT_NE(w.find("1 placed objects are not drawn: a cell holds 61"), std::string::npos) << w;
}

class Zellen : public gwtest::GLTest {
 protected:
  void SetUp() override {
    gwtest::GLTest::SetUp();
    // A skip in the base SetUp only leaves that function, so each derived SetUp has to ask again
    // before it goes on without a window.
    if (IsSkipped()) return;
    gw::SetPerspektive(0.5f, 20000);
    gw::SceneryXMin = gw::SceneryYMin = 0;
    gw::SceneryXMax = static_cast<float>(200 * kZelleX);
    gw::SceneryYMax = static_cast<float>(200 * kZelleY);
    gw::AugeX = 0;
    gw::AugeY = 0;
    gw::AugeZ = -20;
    gw::Cockpitsicht = 0;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();  // looking east
    gw::SichtkegelFaktor = 1.5f;
    // Far behind the eye, so the cull depth drops nothing unless a test raises it.
    gw::NearCullDepth = -10000;
    gw::AnzahlObjektTypen = 1;
    Modell(gw::ObjektTypen[0], "Haus.DDD", 1);
    // Near cell (0, 0): 100 m ahead.
    gw::ViewPoints[0][0] = {100, 0, 0};
    // Only two opposite corners of the near cell, [0][0] and [1][1], get a view position.
    gw::ViewPoints[1][1] = {100, 0, 0};
    gw::NearCells[0][0].dist = 100;
  }
  // Placed objects drawn by the cell pass (prepared ones).
  static std::string Gezeichnet() {
    // One character for each object in table order. Vorbereitet stays set until the cache slot is
    // freed, so a test with several passes must free the slots in between or it sees the earlier
    // pass again.
    std::string s;
    for (int o = 0; o < gw::AnzahlPlacedObjects; ++o)
      s += gw::PlacedObjects[static_cast<std::size_t>(o)].Vorbereitet ? '+' : '.';
    return s;
  }
};

TEST_F(Zellen, TheDensityPatternMarkersGrassAndHiddenObjects) {
  const char* namen[] = {"Haus",  "Haus",   "Haus", "Haus", "Haus", "Haus", "Haus", "Haus", "Bau",   "Bau",
                         "*Haus", "G_Gras", "Haus", "Haus", "Haus", "Haus", "Haus", "Haus", "Marke", "Haus"};
  gw::AnzahlPlacedObjects = 20;
  for (int o = 0; o < 20; ++o) Objekt(o, 100, 0, namen[o]);
  gw::AnzahlBuckets = 1;
  gw::BucketCounts[0] = 20;
  for (int o = 0; o < 20; ++o) gw::ObjectBuckets[0][static_cast<std::size_t>(o)] = o;
  // Object 18 would fall to the thinning at density 5, as 15 to 17 and 19 do; as the marker it is
  // drawn in every case.
  gw::WP1MarkerIndex = 18;
  struct Fall {
    std::int32_t dichte;
    gw::Byte gras;
    const char* erwartet;
  } faelle[] = {
      {0, 0, "..................+."},
      {0, 1, "...........+......+."},
      {5, 0, "+++++...++..+++...+."},
      {10, 0, "++++++++++..++++++++"},
  };
  // Density n keeps the plain objects whose number ends in a digit below n: at 5 these are 0 to 4
  // and 12 to 14. The two named Bau survive density 5 but not 0, the starred one is drawn in no
  // case, and the grass follows its own switch whatever the density.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "density " << f.dichte << " grass " << int(f.gras));
    for (int o = 0; o < 20; ++o) gw::FreeObjektVertexCache(o);
    gw::ObjektDichte = f.dichte;
    gw::GrasObjekteAn = f.gras;
    // The last argument is a cell map value: a positive one is a bucket number plus one, so 1
    // means bucket 0, and -f means out-landing field f.
    gw::DrawCellObjects(0, 0, 1);
    gw::ZeichneObjektStapel();
    EXPECT_EQ(Gezeichnet(), f.erwartet);
  }
}

TEST_F(Zellen, RangeHalvedOnTheGroundAndNothingBehindTheCullDepth) {
  gw::AnzahlPlacedObjects = 2;
  Objekt(0, 100, 0, "Haus", 150);
  Objekt(1, 100, 0, "Haus", 250);
  gw::AnzahlBuckets = 1;
  gw::BucketCounts[0] = 2;
  gw::ObjectBuckets[0][0] = 0;
  gw::ObjectBuckets[0][1] = 1;
  gw::ObjektDichte = 10;
  // At ground level the view range counts half: 150 m becomes 75 m, short of the 100 m to the
  // cell, while 250 m becomes 125 m and still reaches it.
  gw::AutoSichtanpassung = 1;
  gw::HoeheUeberGrund = 0;  // the glider on the ground, whatever the eye
  gw::DrawCellObjects(0, 0, 1);
  EXPECT_EQ(Gezeichnet(), ".+");
  // Without this release object 1 would still show as prepared from the pass before, and the cull
  // depth of 400 m, beyond the cell at 100 m, could not be seen to work.
  gw::FreeObjektVertexCache(1);
  gw::NearCullDepth = 400;
  gw::DrawCellObjects(0, 0, 1);
  EXPECT_EQ(Gezeichnet(), "..");
  gw::ZeichneObjektStapel();
}

TEST_F(Zellen, FarObjectsReleasedAirfieldObjectsToo) {
  gw::AnzahlPlacedObjects = 3;
  gw::ReservierteObjekte = 2;  // objects 1 and 2 were appended
  for (int o = 0; o < 3; ++o) {
    Objekt(o, 100, 0, "Haus");
    // Slots are taken directly, without a draw, so the release step alone decides the result.
    gw::AllocObjektVertexCache(o);
  }
  gw::NearTerrainRadius = 9800;
  gw::AugeX = -9750;  // object 0 9850 m away, object 1 ...
  gw::PlacedObjects[1].x = 40;
  // Each step looks at one cache slot, so this many steps make one full round and bring the cursor
  // back to 0.
  for (int k = 0; k < gw::MaxObjektCache; ++k) gw::StaticObjectReleaseStep();
  EXPECT_EQ(Gezeichnet(), ".+.") << "9790 m stays, 9850 m goes, appended or not";
  EXPECT_EQ(gw::ObjektCacheBelegt, 1);
  EXPECT_EQ(gw::ObjektCacheCursor, 0);
}

TEST_F(Zellen, AnOutLandingFieldItsDistanceOutlineAndModel) {
  gw::AnzahlOutlandingFields = 2;
  for (int f = 1; f <= 2; ++f) {
    gw::Landefeld& l = gw::OutlandingFields[static_cast<std::size_t>(f)];
    const float x = f == 1 ? 6999.0f : 7000.0f;
    l.Mitte = {x, 0, 0};
    l.Ecken = {gw::Punkt3{x - 100, -100, -1}, {x + 100, -100, -1}, {x + 100, 100, -1}, {x - 100, 100, -1}};
    l.Modell = 0;
    // A distance larger than any measured here, so field 1 at 6999 m replaces field 2 as the
    // nearest as soon as it is measured.
    l.Entfernung = 1e6f;
  }
  gw::NearestFieldToHome = 2;
  // The glider and the eye stand apart on purpose: field 1 is 999 m from the eye but 6999 m from
  // the glider, and the latter is the distance expected below.
  gw::SegelflugzeugX = gw::SegelflugzeugY = 0;
  gw::AugeX = 6000;
  gw::LandefelderMarkieren = 1;
  gw::DrawCellObjects(0, 0, -1);
  EXPECT_FLOAT_EQ(gw::OutlandingFields[1].Entfernung, 6999);
  EXPECT_EQ(gw::NearestFieldToHome, 1);
  EXPECT_EQ(gw::StapelLinien(), 4) << "the red outline";
  EXPECT_EQ(gw::StapelDreiecke(), 1) << "the field's model";
  gw::ZeichneObjektStapel();
  gw::DrawCellObjects(0, 0, -2);
  EXPECT_EQ(gw::StapelLinien() + gw::StapelDreiecke(), 0) << "7000 m from the glider";
  EXPECT_EQ(gw::NearestFieldToHome, 1);
  gw::LandefelderMarkieren = 0;
  gw::DrawCellObjects(0, 0, -1);
  EXPECT_EQ(gw::StapelLinien(), 0);
  gw::ZeichneObjektStapel();
}

class Autogen : public Zellen {
 protected:
  void SetUp() override {
    Zellen::SetUp();
    if (IsSkipped()) return;
    gw::AnzahlObjektTypen = 3;
    // The tiles have 1, 2 and 3 faces and the catalogue objects 12, so the triangle count alone
    // shows which model was drawn.
    Modell(gw::ObjektTypen[0], "B_Ortsboden_1.DDD", 1);
    Modell(gw::ObjektTypen[1], "B_Ortsboden_2.DDD", 2);
    Modell(gw::ObjektTypen[2], "B_Fabrikboden_1.DDD", 3);
    gw::OrtsbodenTyp1 = 0;
    gw::OrtsbodenTyp2 = 1;
    gw::FabrikbodenTyp = 2;
    gw::AutogenObjectCount = 3;
    const char* namen[] = {"B_Dorf.DDD", "B_Fabrik.DDD", "G_Wald.DDD"};
    for (int k = 0; k < 3; ++k) {
      gw::AutogenObjekt& o = gw::AutogenObjects[static_cast<std::size_t>(k)];
      o = {};
      Modell(o.Modell, namen[k], 12);
      o.Reichweite = 1;
      o.Zufallswert = 3;
      gw::AutogenGrid[5][5 + k] = {k, -1, 0, -1, 0};
    }
    gw::AutogenRange = 6000;
    gw::AutogenDetailRange = 3000;
    gw::AutogenDetail = 4;
    // Near cell (0, c) over grid cell (5, 5 + c), 100 m ahead; its centre
    // 211.5 m east and 20 c m south of the eye.
    for (int c = 0; c < 5; ++c) {
      gw::NearCells[0][static_cast<std::size_t>(c)] = {100, 5, 5 + c};
      gw::ViewPoints[0][static_cast<std::size_t>(c)] = {100, 0, 0};
      gw::ViewPoints[1][static_cast<std::size_t>(c) + 1] = {100, 0, 0};
      for (int r = 0; r < 2; ++r)
        gw::NearMesh[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = {100.0f + 223 * r,
                                                                                  -10.0f + 20 * c, 0, 0};
    }
  }
  // Triangles put on the stack for near cell (0, c) at distance d.
  static std::int32_t Zelle(int c, float d) {
    // Only the stored distance changes; the cell's geometry stays 100 m ahead, so a missing object
    // is due to the range and not to the view cone.
    gw::NearCells[0][static_cast<std::size_t>(c)].dist = d;
    gw::UpdateDrawAutogen(0, c);
    // The count has to be read before the stack is drawn, because drawing empties it.
    const std::int32_t n = gw::StapelDreiecke();
    gw::ZeichneObjektStapel();
    return n;
  }
};

TEST_F(Autogen, RangeTilesAndThinning) {
  EXPECT_EQ(Zelle(2, 6000), 12) << "d = R is drawn";
  EXPECT_EQ(Zelle(2, 6000.5f), 0);
  // The object's factor scales the general range: 0.5 x 6000 m gives 3000 m, just short of 3001 m.
  gw::AutogenObjects[2].Reichweite = 0.5f;
  EXPECT_EQ(Zelle(2, 3001), 0) << "the range factor";
  gw::AutogenObjects[2].Reichweite = 1;
  gw::AutoSichtanpassung = 1;
  gw::AugeUeberGrund = 0;
  EXPECT_EQ(Zelle(2, 3001), 0) << "half the range at the eye on the ground";
  // Heights count negative upward, so this is 1000 m above the ground, where the full 6000 m apply
  // again.
  gw::AugeUeberGrund = -1000;
  EXPECT_EQ(Zelle(2, 5999), 12);
  gw::AutoSichtanpassung = 0;
  EXPECT_EQ(gw::AutogenInstanceCount, 1) << "one instance, drawn again";

  // Villages and factories at detail 0 as ground tiles: catalogue number
  // 0 (even) the second village tile, a factory the factory tile.
  gw::AutogenDetail = 0;
  EXPECT_EQ(Zelle(0, 100), 2);
  EXPECT_EQ(Zelle(1, 100), 3);
  EXPECT_EQ(Zelle(2, 100), 12) << "woods are never tiles";
  EXPECT_EQ(gw::AutogenInstanceCount, 1) << "a tile makes no instance";
  // At detail 4 tiles only beyond 6000 m with reduced details.
  gw::AutogenDetail = 4;
  // The range must exceed the 6500 m used next, or the village would be missing altogether instead
  // of showing as model or tile.
  gw::AutogenRange = 9000;
  EXPECT_EQ(Zelle(0, 6500), 12);
  gw::ReduzierteObjektdetails = 1;
  EXPECT_EQ(Zelle(0, 6500), 2);
  // Reduced details: faces 0, 3, 6, 9 go beyond 5000 m; beyond 7000 m only
  // faces 1, 5, 7 and 11 remain.
  EXPECT_EQ(Zelle(2, 6000), 8);
  EXPECT_EQ(Zelle(2, 7500), 4);
}

class Marken : public gwtest::GLTest {
 protected:
  void SetUp() override {
    gwtest::GLTest::SetUp();
    if (IsSkipped()) return;
    gw::SetPerspektive(0.5f, 20000);
    gw::AugeX = gw::AugeY = 0;
    gw::AugeZ = -300;
    gw::KameraNick = -0.5f;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();
    gw::SichtkegelFaktor = 1.5f;
    gw::ShowGroundMarks = 1;
    gw::AnzahlObjektTypen = 1;
    Modell(gw::ObjektTypen[0], "M_Diamant.DDD", 1);
    gw::DiamantTyp = 0;
    gw::AnzahlFlugplaetze = 1;
    gw::AktFlugplatz = 0;
    gw::Flugplatz& p = gw::Flugplaetze[0];
    p.AnzahlPunkteA = 30;
    for (int i = 0; i < 30; ++i)
      p.PfadA[static_cast<std::size_t>(i)] = {400.0f + 20 * i, 30.0f * (i % 3), -200};
    gw::OutlandingFields[0].Mitte = {400, 0, 0};
    gw::OutlandingFields[0].Ecken = {gw::Punkt3{400, -20, 0}, {600, -20, 0}, {600, 20, 0}, {400, 20, 0}};
  }
  static std::int64_t Diamanten() {
    // The counter runs on across draws, so the difference belongs to this call. The diamond model
    // has a single face, so triangles equal diamonds.
    const std::int64_t vorher = gw::LaufDreiecke;
    gw::DrawFlugplatzMarken();
    return gw::LaufDreiecke - vorher;
  }
};

TEST_F(Marken, ThirtySevenDiamondsOnlyWithTheModelAndTheCircuit) {
  gw::DiamantTyp = -1;
  EXPECT_EQ(Diamanten(), 0);
  GLfloat breite = 0;
  glGetFloatv(GL_LINE_WIDTH, &breite);
  EXPECT_FLOAT_EQ(breite, 3) << "the outlines 3 pixels wide within 500 m";
  gw::DiamantTyp = 0;
  EXPECT_EQ(Diamanten(), 11 + 5 + 5 + 5 + 11);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // A circuit of 13 points is too short: no diamond is drawn although the model is registered.
  gw::Flugplaetze[0].AnzahlPunkteA = 13;
  EXPECT_EQ(Diamanten(), 0);
}

TEST_F(Marken, From6000MNothingAndNoStateChanged) {
  // Neither width the marks use here (3 near, 1 far), so finding 5 again shows that the call
  // returned before it touched the line width.
  glLineWidth(5);
  gw::AugeX = 400 - 6000;
  EXPECT_EQ(Diamanten(), 0);
  GLfloat breite = 0;
  glGetFloatv(GL_LINE_WIDTH, &breite);
  EXPECT_FLOAT_EQ(breite, 5);
  // One metre inside the limit. The eye is also 300 m up, which would make the slant distance
  // about 6006 m, so the limit applies to the distance along the ground.
  gw::AugeX = 400 - 5999;
  gw::BuildMatrizen();
  Diamanten();
  glGetFloatv(GL_LINE_WIDTH, &breite);
  EXPECT_FLOAT_EQ(breite, 1);
}

}  // namespace
