// The out-landing fields: the field models' list, the random layout on flat,
// empty cells away from the airfields, and a search that ends when too few
// cells qualify.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/Bodenkontakt.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/StatischeObjekte.h"
#include "world/AutogenBuild.h"
#include "world/FlacheSzenerie.h"
#include "world/Flugplaetze.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"

namespace {

using gwtest::FlacheSzenerie;

constexpr double kZelleX = 223.080215, kZelleY = 231.899023;

TEST(GenerateOutlandingFields, TheFirstFieldsFromTheDrawsAndEveryFieldOnAFlatEmptyCell) {
  FlacheSzenerie s;
  // East of x = 15 km the ground rises 40 m a node; a block of cells in the
  // west holds a scenery class.
  for (int i = 0; i < gw::GitterPunkteX; ++i)
    if (i - gw::GitterRand > 67)
      for (float& z : gw::HeightGrid[static_cast<std::size_t>(i)]) z = -40.0f * static_cast<float>(i - 97);
  for (int ci = 0; ci < 20; ++ci)
    for (int cj = 0; cj < 20; ++cj) gw::AutogenKlassenKarte[ci][cj] = 1024;
  gw::AnzahlOutlandingFieldModels = 2;
  gw::OutlandingFieldModels = {7, 8};
  gw::SegelflugzeugX = gw::SegelflugzeugY = 10000;
  gw::RandSeed = 1;

  // The first candidate: two draws for the point, one for the model.
  const double r1 = gw::Random(), r2 = gw::Random();
  const std::int32_t k = gw::Random(2);
  const auto ci = static_cast<int>(std::floor((500 + r1 * 19000) / kZelleX));
  const auto cj = static_cast<int>(std::floor((500 + r2 * 19000) / kZelleY));
  ASSERT_TRUE(ci < 67 && (ci >= 20 || cj >= 20)) << "the seed's first candidate qualifies";
  gw::RandSeed = 1;
  gw::CaptureWarnings(true);
  gw::GenerateOutlandingFields();

  const gw::Landefeld& f = gw::OutlandingFields[1];
  EXPECT_NEAR(f.Mitte.x, ci * kZelleX + 111.5401075, 1e-3);
  EXPECT_NEAR(f.Mitte.y, cj * kZelleY + 115.9495115, 1e-3);
  EXPECT_NEAR(f.Ecken[0].x, f.Mitte.x - 100, 1e-3);
  EXPECT_NEAR(f.Ecken[2].y, f.Mitte.y + 100, 1e-3);
  EXPECT_FLOAT_EQ(f.Ecken[1].z, -1) << "the outline 1 m above the ground";
  EXPECT_EQ(f.Modell, 7 + k);
  EXPECT_EQ(gw::ObjectCellMap[ci][cj], -1);

  // Room for all the fields asked for: they are all there, each on its own
  // cell, flat and empty, and the nearest to the glider is named.
  ASSERT_EQ(gw::AnzahlOutlandingFields, 3357);
  EXPECT_EQ(gw::CapturedWarnings(), "");
  std::set<std::pair<int, int>> zellen;
  float naechste = 1e9f;
  int naechstesFeld = 0;
  for (int n = 1; n <= 3357; ++n) {
    const gw::Landefeld& g = gw::OutlandingFields[static_cast<std::size_t>(n)];
    const int i = static_cast<int>(g.Mitte.x / kZelleX), j = static_cast<int>(g.Mitte.y / kZelleY);
    ASSERT_TRUE(zellen.insert({i, j}).second) << "field " << n;
    ASSERT_EQ(gw::ObjectCellMap[i][j], -n);
    ASSERT_FALSE(i < 20 && j < 20) << "field " << n << " on a scenery cell";
    ASSERT_LT(g.Mitte.x, 15000) << "field " << n << " on the slope";
    const float d = gw::Entfernung2D(10000, 10000, g.Mitte.x, g.Mitte.y);
    if (d < naechste) {
      naechste = d;
      naechstesFeld = n;
    }
  }
  EXPECT_EQ(gw::NearestFieldToHome, naechstesFeld);
}

// Every candidate within 5 km of the airfield in the middle, or the scenery
// too small for a field.
TEST(GenerateOutlandingFields, TooFewCellsEndTheSearchWithTheFieldsFound) {
  struct Fall {
    double breite, hoehe;
    int mindestens, hoechstens;
  } faelle[] = {{8000, 8000, 0, 0}, {14000, 8000, 100, 1500}, {800, 900, 0, 0}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(testing::Message() << fall.breite << " x " << fall.hoehe);
    FlacheSzenerie s(fall.breite, fall.hoehe);
    gw::AnzahlFlugplaetze = 1;
    gw::Flugplaetze[0].Zentrum = {4000, 4000, 0};
    gw::CaptureWarnings(true);
    EXPECT_TRUE(gwtest::EndsWithin(60, [] {
      gw::GenerateOutlandingFields();
      return true;
    }));
    gw::NearestFieldToHome = 1;  // as the start-up leaves it
    gw::GenerateOutlandingFields();
    EXPECT_GE(gw::AnzahlOutlandingFields, fall.mindestens);
    EXPECT_LE(gw::AnzahlOutlandingFields, fall.hoechstens);
    for (int n = 1; n <= gw::AnzahlOutlandingFields; ++n)
      EXPECT_GT(gw::Entfernung2D(4000, 4000, gw::OutlandingFields[static_cast<std::size_t>(n)].Mitte.x,
                                 gw::OutlandingFields[static_cast<std::size_t>(n)].Mitte.y),
                4800);
    EXPECT_EQ(gw::OutlandingFields[static_cast<std::size_t>(gw::AnzahlOutlandingFields) + 1].Modell, -1);
    EXPECT_NE(gw::CapturedWarnings().find("out-landing fields found"), std::string::npos);
    // The nearest field is one of those found; without any there is none
    // (not the empty entry 1 at the scenery's corner), and the glider there
    // is over no field.
    if (gw::AnzahlOutlandingFields == 0) {
      EXPECT_EQ(gw::NearestFieldToHome, gw::kKeinFeld);
      gw::SegelflugzeugX = gw::SegelflugzeugY = 0;
      gw::Aussenlandung = 0;
      EXPECT_EQ(gw::UeberLandefeld(), 0);
      EXPECT_EQ(gw::Aussenlandung, 0);
    } else {
      EXPECT_GE(gw::NearestFieldToHome, 1);
      EXPECT_LE(gw::NearestFieldToHome, gw::AnzahlOutlandingFields);
    }
    gw::CaptureWarnings(false);
  }
}

TEST(LoadOutlandingFieldModels, TenAtMostEachATypeOfItsOwnAndNoneWithoutTheList) {
  FlacheSzenerie s;
  s.Modell("Feld.DDD");
  std::string liste = "title\n12\n";
  for (int i = 0; i < 12; ++i) liste += i == 3 ? "../Feld.DDD\n" : "Feld.DDD\n";
  s.base.Write("Landschaft/Notlandeplaetze.txt", liste);
  gw::CaptureWarnings(true);
  gw::LoadOutlandingFieldModels();
  EXPECT_EQ(gw::AnzahlOutlandingFieldModels, 10);
  EXPECT_EQ(gw::AnzahlObjektTypen, 9) << "no search for a type of the same name";
  EXPECT_EQ(gw::OutlandingFieldModels[0], 0);
  EXPECT_EQ(gw::OutlandingFieldModels[3], -1) << "an unsafe name is no model";
  EXPECT_EQ(gw::OutlandingFieldModels[9], 8);
  EXPECT_EQ(gw::ObjektTypen[8].AnzahlFlaechen, 1) << "read at once";
  EXPECT_NE(gw::CapturedWarnings().find("12 field models, the list holds 10"), std::string::npos);

  // Without the list the fields have no model.
  FlacheSzenerie leer;
  testing::internal::CaptureStdout();
  gw::LoadOutlandingFieldModels();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Data not found !!??\n");
  EXPECT_EQ(gw::AnzahlOutlandingFieldModels, 0);
  gw::GenerateOutlandingFields();
  EXPECT_EQ(gw::OutlandingFields[1].Modell, -1);
  EXPECT_EQ(gw::OutlandingFields[3357].Modell, -1);
}

}  // namespace
