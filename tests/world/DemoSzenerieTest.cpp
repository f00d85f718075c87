// The demo's scenery read by the loaders of the start-up: placed objects,
// airfield objects, the auto-generated scenery and the out-landing fields,
// all found and in order, few enough objects around any point for the
// vertex cache, and the generator writing the same files every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/InitVariablen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "render/ObjektCache.h"
#include "render/StatischeObjekte.h"
#include "support/TestSupport.h"
#include "traffic/Kumpel.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace {

namespace fs = std::filesystem;

void LadeDemoSzenerie() {
  ASSERT_EQ(::chdir((std::string(GW_DEMO_DIR) + "/EXE").c_str()), 0);
  gw::ReadStartInfo();
  gw::InitVariablen();
  gw::ReadHeightsHeader();
  gw::ReadLRTileIndex();
  gw::ReadHRTileIndex();
  gw::LoadHeights();
  gw::ReadKumpelinfo();
  gw::ReadAirportinfo();
  gw::CollectPlacedObjectTypes();
  gw::LoadAlleObjektTypen();
  gw::LoadPlacedObjects();
  gw::PlaceAirportObjects();
  gw::LoadOutlandingFieldModels();
  gw::BucketStaticObjects();
  gw::BuildAutogen();
  gw::GenerateOutlandingFields();
  gw::RegisterGroundObjects();
}

TEST(DemoSzenerie, EveryObjectFoundAndInPlace) {
  gw::CaptureWarnings(true);
  testing::internal::CaptureStdout();
  LadeDemoSzenerie();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(gw::CapturedWarnings(), "");

  // Every placed object has its model, and stands in a cell.
  ASSERT_GE(gw::AnzahlPlacedObjects, 140);
  std::map<std::string, int> anzahl;
  for (int o = 0; o < gw::AnzahlPlacedObjects; ++o) {
    const gw::PlacedObject& p = gw::PlacedObjects[static_cast<std::size_t>(o)];
    SCOPED_TRACE(p.Name.str());
    ASSERT_GE(p.Typ, 0);
    ASSERT_GT(gw::ObjektTypen[static_cast<std::size_t>(p.Typ)].AnzahlFlaechen, 0);
    ++anzahl[p.Name.str()];
  }
  // Per airfield its hangar, club house, wind sock and circuit diamond, the
  // runway ends and start place, the winch of the winch airfield; a church
  // in the villages, masts on the ridge, barns.
  EXPECT_GE(anzahl["Halle.DDD"], 2);
  EXPECT_EQ(anzahl["Vereinsheim.DDD"], 2);
  EXPECT_EQ(anzahl["Windsack.DDD"], 2);
  EXPECT_EQ(anzahl["Winde.DDD"], 1);
  EXPECT_EQ(anzahl["M_Diamant.DDD"], 2);
  EXPECT_EQ(anzahl["Pistenende.DDD"], 4);
  EXPECT_EQ(anzahl["Startplatz.DDD"], 2);
  EXPECT_GE(anzahl["B_Kirche.DDD"], 15);
  EXPECT_EQ(anzahl["T_Sendemast.DDD"], 10);
  EXPECT_GE(anzahl["B_Scheune.DDD"], 50);
  EXPECT_GE(gw::DiamantTyp, 0);
  int s = 0;
  while (gw::PlacedObjects[static_cast<std::size_t>(s)].Name != "Windsack.DDD") ++s;
  const gw::ObjektTyp& sack =
      gw::ObjektTypen[static_cast<std::size_t>(gw::PlacedObjects[static_cast<std::size_t>(s)].Typ)];
  EXPECT_EQ(sack.Dateiname, "Windsack.DDD");
  EXPECT_EQ(std::abs(sack.Typ), 3) << "turned to the wind";
  EXPECT_GT(sack.AnzahlBilder, 1);

  // Around any point of the scenery the vertex cache holds every object in
  // range, four times over.
  int meiste = 0;
  for (float x = 0; x < gw::SceneryXMax; x += 1000)
    for (float y = 0; y < gw::SceneryYMax; y += 1000) {
      int n = 0;
      for (int o = 0; o < gw::AnzahlPlacedObjects; ++o) {
        const gw::PlacedObject& p = gw::PlacedObjects[static_cast<std::size_t>(o)];
        n += gw::Entfernung2D(x, y, p.x, p.y) <= p.Sichtweite;
      }
      meiste = std::max(meiste, n);
    }
  EXPECT_LE(meiste, gw::MaxObjektCache / 4);

  // The scenery: woods, villages and factories from the class map, the
  // transitions at their numbers, the ground tiles at the end of the types.
  ASSERT_EQ(gw::AutogenObjectCount, 217);
  std::map<char, int> zellen;
  for (const auto& spalte : gw::AutogenGrid)
    for (const gw::AutogenZelle& z : spalte)
      if (z.Objekt >= 0) {
        const gw::ObjektTyp& m = gw::AutogenObjects[static_cast<std::size_t>(z.Objekt)].Modell;
        ASSERT_GT(m.AnzahlFlaechen, 0) << m.Dateiname.str();
        ++zellen[m.Dateiname[0]];
      }
  EXPECT_GT(zellen['G'], 5000) << "woods";
  EXPECT_GT(zellen['B'], 800) << "villages, farmsteads and factories";
  EXPECT_EQ(gw::AutogenObjects[91].Modell.Dateiname.view().substr(0, 2), "B_");
  EXPECT_GE(gw::FabrikbodenTyp, 0);
  EXPECT_EQ(gw::ObjektTypen[static_cast<std::size_t>(gw::FabrikbodenTyp)].Dateiname, "B_Fabrikboden_1.DDD");
  EXPECT_GT(gw::ObjektTypen[static_cast<std::size_t>(gw::OrtsbodenTyp2)].AnzahlFlaechen, 0);

  // The out-landing fields, with their models, none near an airfield.
  EXPECT_EQ(gw::AnzahlOutlandingFields, gw::MaxLandefelder - 1);
  for (int f = 1; f <= gw::AnzahlOutlandingFields; ++f) {
    const gw::Landefeld& l = gw::OutlandingFields[static_cast<std::size_t>(f)];
    ASSERT_GE(l.Modell, 0);
    for (int a = 0; a < gw::AnzahlFlugplaetze; ++a)
      ASSERT_GT(gw::Entfernung2D(l.Mitte.x, l.Mitte.y, gw::Flugplaetze[static_cast<std::size_t>(a)].Zentrum.x,
                                 gw::Flugplaetze[static_cast<std::size_t>(a)].Zentrum.y),
                4800);
  }

  // At most eight textures for all the scenery models.
  int bilder = 0;
  for (const auto& e : fs::directory_iterator(std::string(GW_DEMO_DIR) + "/Daten/Objekte"))
    bilder += e.path().extension() == ".bmp";
  EXPECT_LE(bilder, 8);
}

TEST(DemoSzenerie, TheGeneratorWritesTheSameTreeEveryRun) {
  const std::string neu = gwtest::MakeTempFolder("demo-again");
  const std::string befehl = std::string(GW_BINARY_DIR) + "/gw_demodata " + neu + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  int dateien = 0;
  for (const auto& e : fs::recursive_directory_iterator(neu)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), neu);
    // The files the program writes into the demo's tree while tests run
    // are not the generator's.
    const std::string s = rel.string();
    if (s.find("Daten/Objekte/") != 0 && s.find("Daten/Landschaften/") != 0) continue;
    SCOPED_TRACE(s);
    ++dateien;
    ASSERT_EQ(gwtest::ReadFile(e.path().string()), gwtest::ReadFile(std::string(GW_DEMO_DIR) + "/" + s));
  }
  EXPECT_GT(dateien, 60);
}

}  // namespace
