/*
 * Loads ".DDD" model files into the object-type and aircraft tables and checks each field that
 * results. One shared check compares the same fixture in both tables, while the other tests write
 * small models into a folder of their own to reach one rule at a time. The entry's file name must
 * be set before the loader is called, because the loader gets only an index and, for object types,
 * a folder. Results come back through global tables, the ground clearance, the diamond type and
 * the captured warnings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Variablen.h"
#include "platform/Report.h"
#include "support/TestSupport.h"
#include "world/DDD.h"
#include "world/ModellTabellen.h"

namespace {

// The closing slash belongs to the folder path, because the folder and the bare file name reach
// the loaders separately.
const std::string kFixtures = std::string(GW_FIXTURES_DIR) + "/ddd/";

// The fixture "Testhaus.DDD": an animated typ line, a 128-pixel texture, a
// part tag, a textured face, a line face and two shadow polygons.
template <typename Modell>
void PruefeTesthaus(const Modell& m) {
  // Being a template, this check runs on object types and aircraft models alike; both must offer
  // the same field names.
  EXPECT_EQ(m.Beschreibung, "Test house with a flag");
  // The typ keeps its minus sign, and this line also supplies the frame count and cycle time. A
  // plain typ 2 reads neither, as a later test shows.
  EXPECT_EQ(m.Typ, -1);
  EXPECT_EQ(m.AnzahlBilder, 4);  // four frames, two seconds a cycle
  EXPECT_EQ(m.Zykluszeit, 2000);
  EXPECT_EQ(m.Texturgroesse, 128);
  EXPECT_EQ(m.Textur1, "Testhaus.bmp");
  EXPECT_EQ(m.Textur2, "Fahne.bmp");
  EXPECT_EQ(m.Glaetten, 1);  // 5 counts as 1
  EXPECT_EQ(m.Mipmap, 0);
  // Counts are asserted before the lists are indexed. A failed ASSERT leaves only this helper, so
  // the calling test still runs on to its own checks.
  ASSERT_EQ(m.AnzahlPunkte, 5);
  EXPECT_FLOAT_EQ(m.Punkte[3].y, 2.0f);
  EXPECT_FLOAT_EQ(m.Bodenversatz, -3.0f);  // the origin 3 m above its ground point

  ASSERT_EQ(m.AnzahlFlaechen, 4);
  const auto& a = m.Flaechen[0];  // 3, 0, 1, 2, 0, 1, 1, 255, 128, 0, 5
  // A face line holds the corner count, that many vertex indices, texture number, two-sided flag,
  // alpha, red, green, blue and tag. Colours are divided by 255, so 128 becomes about 0.502.
  EXPECT_EQ(a.Ecken, 3);
  EXPECT_EQ(a.Punkt[0], 0);
  EXPECT_EQ(a.Punkt[2], 2);
  EXPECT_EQ(a.Textur, 0);
  EXPECT_EQ(a.Zweiseitig, 1);
  EXPECT_FLOAT_EQ(a.Alpha, 1.0f);  // before the colour, not scaled
  EXPECT_FLOAT_EQ(a.Rot, 1.0f);
  EXPECT_FLOAT_EQ(a.Gruen, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(a.Blau, 0.0f);
  EXPECT_EQ(a.Tag, 5);
  const auto& t = m.Flaechen[1];  // textured, translucent, animation frame 1
  EXPECT_EQ(t.Textur, 1);
  EXPECT_EQ(t.Zweiseitig, 0);
  EXPECT_FLOAT_EQ(t.Alpha, 0.5f);
  EXPECT_EQ(t.Tag, -1);
  const auto& linie = m.Flaechen[2];  // two corners: a line, then its values
  EXPECT_EQ(linie.Ecken, 2);
  EXPECT_EQ(linie.Punkt[1], 2);
  // A line has no third vertex, so that index stays 0. The tag 3 is still right because the values
  // are read straight after the second index, not from a fixed column.
  EXPECT_EQ(linie.Punkt[2], 0);
  EXPECT_EQ(linie.Tag, 3);
  EXPECT_EQ(m.Flaechen[3].Textur, 2);
  EXPECT_FLOAT_EQ(m.Flaechen[3].Blau, 30.0f / 255.0f);

  ASSERT_EQ(m.AnzahlTexturPunkte, 3);
  EXPECT_FLOAT_EQ(m.TexturPunkte[0].u, 0.5f);  // (64, 128) of a 128-pixel texture
  EXPECT_FLOAT_EQ(m.TexturPunkte[0].v, 1.0f);
  EXPECT_FLOAT_EQ(m.TexturPunkte[2].v, 0.5f);
  ASSERT_EQ(m.AnzahlTexturFlaechen, 2);
  EXPECT_EQ(m.TexturFlaechen[1].Ecken, 3);
  EXPECT_EQ(m.TexturFlaechen[1].Index[0], 2);
  ASSERT_EQ(m.AnzahlSchatten, 2);
  EXPECT_EQ(m.Schatten[1].Index[2], 4);
  // Loading assigns no texture slot: both stay at -1 even though this model names two textures.
  EXPECT_EQ(m.TexturSlot[0], -1);
  EXPECT_EQ(m.TexturSlot[1], -1);
  EXPECT_EQ(m.Anfangsbuchstabe, "T");
}

TEST(LoadDDDObjekt, TheFixtureAsAnObjectType) {
  gw::ObjektTypen[7].Dateiname = "Testhaus.DDD";
  gw::LoadDDDObjekt(kFixtures, 7);
  PruefeTesthaus(gw::ObjektTypen[7]);
  EXPECT_EQ(gw::ObjektTypen[7].Anfang5, "Testh");
  EXPECT_EQ(gw::DiamantTyp, -1);  // no airfield mark read
}

// Both folder paths point at the fixture, so this test does not depend on which one an index
// selects; the next test covers that choice.
TEST(LoadDDDFlugzeug, TheFixtureAsTheOwnGlidersExteriorAndAsTraffic) {
  gw::ACDatenPfad = kFixtures;
  gw::ObjektePfad = kFixtures;
  gw::FlugzeugModelle[0].Dateiname = "Testhaus.DDD";
  gw::LoadDDDFlugzeug(0);
  PruefeTesthaus(gw::FlugzeugModelle[0]);
  // The clearance is the model's ground offset plus 0.04, here -3 + 0.04 = -2.96.
  EXPECT_FLOAT_EQ(gw::Bodenabstand, -3.0f + 0.04f);

  // A value that the fixture cannot produce, so a write by model 2 would show.
  gw::Bodenabstand = 1;
  gw::FlugzeugModelle[2].Dateiname = "Testhaus.DDD";
  gw::LoadDDDFlugzeug(2);
  PruefeTesthaus(gw::FlugzeugModelle[2]);
  EXPECT_EQ(gw::Bodenabstand, 1.0f);  // only model 0 sets it
}

TEST(LoadDDDFlugzeug, OwnModelsFromTheGlidersFolderTheOthersFromTheObjects) {
  gwtest::BaseFolder base("dddfolders");
  // The smallest complete model: description, typ, texture size, two texture lines, smoothing and
  // mipmap flags, two vertices, then zero counts for faces, texture points, texture faces and
  // shadow polygons.
  const std::string modell = "Plain\r\n1\r\n0\r\n\r\n\r\n0 0\r\n2\r\n0 0 -1\r\n0 0 0\r\n0\r\n0\r\n0\r\n0\r\n";
  base.Write("ac/Eigen.DDD", modell);
  base.Write("obj/Fremd.DDD", modell);
  gw::ACDatenPfad = base.Path("ac/");
  gw::ObjektePfad = base.Path("obj/");
  gw::FlugzeugModelle[1].Dateiname = "Eigen.DDD";
  gw::FlugzeugModelle[3].Dateiname = "Fremd.DDD";
  gw::FlugzeugModelle[4].Dateiname = "Eigen.DDD";  // not in the objects folder
  // The capture spans all three loads, so the single expected message also proves that models 1
  // and 3 printed nothing.
  testing::internal::CaptureStdout();
  gw::LoadDDDFlugzeug(1);
  gw::LoadDDDFlugzeug(3);
  gw::LoadDDDFlugzeug(4);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Data not found !!??\n");
  EXPECT_EQ(gw::FlugzeugModelle[1].AnzahlPunkte, 2);
  EXPECT_EQ(gw::FlugzeugModelle[3].AnzahlPunkte, 2);
  // Each file exists in one folder only. Model 4 looks for "Eigen.DDD" among the objects, finds
  // nothing and has no vertices, whereas model 1 found that name in the glider's folder.
  EXPECT_EQ(gw::FlugzeugModelle[4].AnzahlPunkte, 0);
  EXPECT_EQ(gw::FlugzeugModelle[4].Dateiname, "Eigen.DDD");  // the entry keeps its name
  EXPECT_EQ(gw::Bodenabstand, 0.0f);
}

TEST(LoadDDDObjekt, PlainModelWithoutTexturesAndTheDiamondMark) {
  gwtest::BaseFolder base("dddplain");
  // typ 2: no frame values on its line; size 0: the next two lines are
  // skipped whatever they hold; coordinates stay as given.
  const std::string modell =
      "  Plain  \r\n2 7 9\r\n0\r\n17 not a name\r\n3.5\r\n0 1\r\n2\r\n0 0 0\r\n0 0 0.5\r\n0\r\n1\r\n3 "
      "4\r\n0\r\n0\r\n";
  for (const char* n : {"M_Diamant_rot.DDD", "m_Diamant.DDD", "M_Diaman.DDD"}) base.Write(n, modell);
  gw::ObjektTypen[3].Dateiname = "m_Diamant.DDD";
  gw::ObjektTypen[4].Dateiname = "M_Diamant_rot.DDD";
  gw::ObjektTypen[5].Dateiname = "M_Diaman.DDD";
  // Type 5 is loaded after the match at 4, so the shorter name "M_Diaman" would show if it
  // replaced the mark.
  for (std::uint16_t t : {3, 4, 5}) gw::LoadDDDObjekt(base.root(), t);
  const auto& m = gw::ObjektTypen[3];
  EXPECT_EQ(m.Beschreibung, "Plain");
  EXPECT_EQ(m.Typ, 2);
  EXPECT_EQ(m.AnzahlBilder, 0);
  EXPECT_EQ(m.Texturgroesse, 0);
  EXPECT_TRUE(m.Textur1.empty());
  EXPECT_EQ(m.Glaetten, 0);
  EXPECT_EQ(m.Mipmap, 1);
  // The two vertices have z 0 and 0.5, which gives an offset of -0.5.
  EXPECT_FLOAT_EQ(m.Bodenversatz, -0.5f);
  // With texture size 0 there is nothing to divide by, so the 3 of "3 4" is kept as it is.
  EXPECT_FLOAT_EQ(m.TexturPunkte[0].u, 3.0f);
  // Taken from the file name with its case unchanged, not from the description "Plain".
  EXPECT_EQ(m.Anfang5, "m_Dia");
  EXPECT_EQ(gw::DiamantTyp, 4);  // only the exact, case-sensitive prefix
}

// A model file of n vertices, f faces (with the given face line) and s
// shadow polygons.
std::string Modell(int n, int f, const std::string& flaeche, int s, const std::string& schatten = "3 0 1 2") {
  // Vertex i gets x = i, so a test can tell which vertices were kept. The two zeros before the
  // shadow count are the empty texture point and texture face lists.
  std::string t = "Big\r\n1\r\n0\r\n\r\n\r\n0 0\r\n" + std::to_string(n) + "\r\n";
  for (int i = 0; i < n; ++i) t += std::to_string(i) + " 0 0\r\n";
  t += std::to_string(f) + "\r\n";
  for (int i = 0; i < f; ++i) t += flaeche + "\r\n";
  t += "0\r\n0\r\n" + std::to_string(s) + "\r\n";
  for (int i = 0; i < s; ++i) t += schatten + "\r\n";
  return t;
}

TEST(LoadDDDObjekt, ListsBeyondTheRoomAreCutAndTheRestStillFound) {
  gwtest::BaseFolder base("dddbig");
  // Each list exceeds an object type's room: 350 against 300, 320 against 300 and 45 against 40.
  // Surplus lines must still be consumed, or a leftover vertex line would be taken for the face
  // count.
  base.Write("Big.DDD", Modell(350, 320, "3 0 1 2 0 0 1 10 10 10 0", 45));
  gw::ObjektTypen[0].Dateiname = "Big.DDD";
  gw::CaptureWarnings(true);
  gw::LoadDDDObjekt(base.root(), 0);
  const std::string& w = gw::CapturedWarnings();
  const auto& m = gw::ObjektTypen[0];
  EXPECT_EQ(m.AnzahlPunkte, 300);
  EXPECT_FLOAT_EQ(m.Punkte[299].x, 299.0f);
  EXPECT_EQ(m.AnzahlFlaechen, 300);
  EXPECT_EQ(m.AnzahlSchatten, 40);  // the shadow list is found after the cut lists
  EXPECT_NE(w.find("Big.DDD: 350 vertices, the model holds 300"), std::string::npos) << w;
  EXPECT_NE(w.find("320 faces, the model holds 300"), std::string::npos) << w;
  EXPECT_NE(w.find("45 shadow polygons, the model holds 40"), std::string::npos) << w;

  // An aircraft model has room for 1500 and 50.
  base.Write("Big2.DDD", Modell(1600, 10, "3 0 1 2 0 0 1 10 10 10 0", 55));
  // Aircraft model 5 is read from the objects folder, so that path has to point here first.
  gw::ObjektePfad = base.root();
  gw::FlugzeugModelle[5].Dateiname = "Big2.DDD";
  gw::LoadDDDFlugzeug(5);
  EXPECT_EQ(gw::FlugzeugModelle[5].AnzahlPunkte, 1500);
  EXPECT_EQ(gw::FlugzeugModelle[5].AnzahlSchatten, 50);
}

TEST(LoadDDDObjekt, IndicesOutsideTheirListsAreRefused) {
  gwtest::BaseFolder base("dddidx");
  // Four corners (the fourth read past), a vertex beyond the three, a
  // texture number 3; a shadow polygon pointing past the vertices.
  const std::string t =
      "Idx\r\n1\r\n0\r\n\r\n\r\n0 0\r\n3\r\n0 0 0\r\n1 0 0\r\n2 0 0\r\n2\r\n"
      "4 0 1 2 1 1 0 1 9 9 9 4\r\n"
      "3 0 5 2 3 0 1 9 9 9 4\r\n"
      "0\r\n0\r\n1\r\n3 0 7 1\r\n";
  base.Write("Idx.DDD", t);
  gw::ObjektTypen[1].Dateiname = "Idx.DDD";
  gw::CaptureWarnings(true);
  gw::LoadDDDObjekt(base.root(), 1);
  const std::string& w = gw::CapturedWarnings();
  const auto& m = gw::ObjektTypen[1];
  // A refused index does not drop its face: both entries stay and the bad values become 0.
  ASSERT_EQ(m.AnzahlFlaechen, 2);
  const auto& a = m.Flaechen[0];
  EXPECT_EQ(a.Ecken, 3);
  EXPECT_EQ(a.Punkt[2], 2);
  // In "4 0 1 2 1 1 0 1 9 9 9 4" the fourth corner is the second 1. Without reading past it, each
  // later value would shift by one and the two-sided flag would come out as 1.
  EXPECT_EQ(a.Textur, 1);  // the values after the fourth corner are in place
  EXPECT_EQ(a.Zweiseitig, 0);
  EXPECT_FLOAT_EQ(a.Rot, 9.0f / 255.0f);
  EXPECT_EQ(a.Tag, 4);
  const auto& b = m.Flaechen[1];
  EXPECT_EQ(b.Punkt[1], 0);  // vertex 5 refused
  EXPECT_EQ(b.Textur, 0);    // texture 3 refused
  EXPECT_EQ(m.Schatten[0].Index[1], 0);
  EXPECT_NE(w.find("Idx.DDD: 1 faces with more than 3 corners"), std::string::npos) << w;
  // Entries count from 0 in the message, so entry 1 is the second face, "3 0 5 2 ...".
  EXPECT_NE(w.find("1 face vertex indices refused (beyond the 3 vertices, 0 used; first in entry 1)"),
            std::string::npos)
      << w;
  EXPECT_NE(w.find("1 face texture numbers refused"), std::string::npos) << w;
  EXPECT_NE(w.find("1 shadow vertex indices refused"), std::string::npos) << w;
}

TEST(LoadDDDObjekt, InputErrorsStopTheReaderAndAreReported) {
  gwtest::BaseFolder base("ddderr");
  base.Write("Bad.DDD",
             "Bad\r\n1\r\n0\r\n\r\n\r\n0 0\r\n2\r\n0 0 -2\r\n0 x 0\r\n1\r\n3 0 1 1 0 0 1 1 1 1 0\r\n");
  base.Write("Short.DDD",
             "Short\r\n1\r\n0\r\n\r\n\r\n0 0\r\n2\r\n0 0 -2\r\n0 0 0\r\n1\r\n3 0 1 1 0 0 1 1 1 1 0\r\n");
  gw::ObjektTypen[0].Dateiname = "Bad.DDD";
  gw::ObjektTypen[1].Dateiname = "Short.DDD";
  gw::CaptureWarnings(true);
  gw::LoadDDDObjekt(base.root(), 0);
  gw::LoadDDDObjekt(base.root(), 1);
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(w.find("Bad.DDD, line 9"), std::string::npos) << w;
  // The count comes from its own line before the vertices, so it stays 2 although the second
  // vertex failed. The face count was never reached and is 0.
  EXPECT_EQ(gw::ObjektTypen[0].AnzahlPunkte, 2);  // as far as it was read
  EXPECT_EQ(gw::ObjektTypen[0].AnzahlFlaechen, 0);
  EXPECT_NE(w.find("Short.DDD, line 12: the model file ends early"), std::string::npos) << w;
  EXPECT_EQ(gw::ObjektTypen[1].AnzahlFlaechen, 1);
  EXPECT_EQ(gw::ObjektTypen[1].TexturSlot[0], -1);
}

TEST(LoadDDDObjekt, NamesThatLeaveTheFolderAndIndicesOutsideTheTables) {
  gwtest::BaseFolder base("dddnames");
  base.Write("Tex.DDD", "Tex\r\n1\r\n256\r\n..\\..\\x.bmp\r\nok.bmp\r\n0 0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  gw::ObjektTypen[2].Dateiname = "Tex.DDD";
  gw::ObjektTypen[3].Dateiname = "../Tex.DDD";
  gw::CaptureWarnings(true);
  gw::LoadDDDObjekt(base.root() + "sub/", 3);
  gw::LoadDDDObjekt(base.root(), 2);
  gw::LoadDDDObjekt(base.root(), 1005);
  gw::LoadDDDFlugzeug(25);
  gw::LoadDDDFlugzeug(-1);
  const std::string& w = gw::CapturedWarnings();
  // A refused texture leaves its name empty without stopping the reader: the second name and the
  // rest of the file are still read.
  EXPECT_TRUE(gw::ObjektTypen[2].Textur1.empty());
  EXPECT_EQ(gw::ObjektTypen[2].Textur2, "ok.bmp");
  EXPECT_EQ(gw::ObjektTypen[3].Beschreibung, "");
  EXPECT_NE(w.find("texture \"..\\..\\x.bmp\" refused"), std::string::npos) << w;
  EXPECT_NE(w.find("model \"../Tex.DDD\" in object type 3 refused"), std::string::npos) << w;
  EXPECT_NE(w.find("object type 1005 refused"), std::string::npos) << w;
  EXPECT_NE(w.find("aircraft model 25 refused"), std::string::npos) << w;
  EXPECT_NE(w.find("aircraft model -1 refused"), std::string::npos) << w;
}

}  // namespace
