// The placed objects of "placedobjects.txt", the turnpoint markers and the
// airfield objects: types registered once a name, positions on the ground,
// the room kept for markers and airfield objects, and the data faults a file
// can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "traffic/Kumpel.h"
#include "world/FlacheSzenerie.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace {

using gwtest::FlacheSzenerie;

// One object line at (x, y) of the local frame.
std::string Zeile(int nr, float x, float y, const std::string& name, float kurs = 0, float sicht = 3000) {
  char zahlen[160];
  std::snprintf(zahlen, sizeof zahlen, "%d 0 0 %.1f 1 1 1 %.9f %.9f 0 %.0f 500 ", nr, kurs,
                gw::YToLatitude(y), gw::XToLongitude(x), sicht);
  return zahlen + name + "\n";
}

void Lade() {
  gw::CollectPlacedObjectTypes();
  gw::LoadAlleObjektTypen();
  gw::LoadPlacedObjects();
}

TEST(PlacedObjects, OneTypeAModelNameEachLineItsInstanceOnTheGround) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD", 3);
  s.Modell("Mast.DDD");
  std::string datei = "502\nheader\n";
  for (int i = 0; i < 500; ++i) datei += Zeile(i, 1000.0f + i, 2000, "Haus.DDD", 90);
  datei += Zeile(500, 5000, 6000, "  Mast.DDD  ", 0, 99999);
  datei += Zeile(501, 5000, 6000, "Scheune.DDD");  // no such file: the type reads as empty
  s.base.Write("Landschaft/placedobjects.txt", datei);
  gw::AnzahlFlugplaetze = 2;
  gw::ObjektSichtweite = 8000;
  gw::CaptureWarnings(true);
  Lade();
  ASSERT_EQ(gw::AnzahlObjektTypen, 3);
  EXPECT_EQ(gw::ObjektTypen[0].Dateiname, "Haus.DDD");
  EXPECT_EQ(gw::ObjektTypen[1].Dateiname, "Mast.DDD");
  EXPECT_EQ(gw::ReservierteObjekte, 22);
  ASSERT_EQ(gw::AnzahlPlacedObjects, 502);
  const gw::PlacedObject& h = gw::PlacedObjects[7];
  EXPECT_EQ(h.Typ, 0);
  EXPECT_NEAR(h.x, 1007, 0.05);
  EXPECT_NEAR(h.y, 2000, 0.05);
  EXPECT_FLOAT_EQ(h.z, -3) << "the model's ground point on the terrain";
  EXPECT_FLOAT_EQ(h.Kurs, 90 / 57.3f);
  EXPECT_EQ(h.Anfangsbuchstabe, "H");
  EXPECT_EQ(h.Anfang5, "Haus.");
  const gw::PlacedObject& m = gw::PlacedObjects[500];
  EXPECT_EQ(m.Name, "Mast.DDD");
  EXPECT_EQ(m.Typ, 1);
  EXPECT_FLOAT_EQ(m.Sichtweite, 8000) << "never beyond the object view range";
  EXPECT_EQ(gw::PlacedObjects[501].Typ, 2);
  EXPECT_EQ(gw::WP1MarkerIndex, -1);
  EXPECT_EQ(gw::WP2MarkerIndex, -1);
}

TEST(PlacedObjects, RoomForTheMarkersAndAirfieldObjectsOfManyAirfields) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  s.base.Write("Landschaft/placedobjects.txt", "7000\nheader\n" + Zeile(0, 100, 100, "Haus.DDD"));
  gw::AnzahlFlugplaetze = 10;
  gw::CaptureWarnings(true);
  Lade();
  EXPECT_EQ(gw::ReservierteObjekte, 62);
  EXPECT_EQ(gw::AnzahlPlacedObjects, 6938);
  EXPECT_NE(gw::CapturedWarnings().find("6938 fit"), std::string::npos) << gw::CapturedWarnings();
}

TEST(PlacedObjects, BadLinesAndNamesLoadNothing) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  std::string datei = "4\nheader\n";
  datei += Zeile(0, 100, 100, "Haus.DDD");
  datei += Zeile(9, 200, 100, "Haus.DDD");   // index beyond the count
  datei += Zeile(-1, 300, 100, "Haus.DDD");  // and below it
  datei += Zeile(3, 400, 100, "../../Haus.DDD");
  s.base.Write("Landschaft/placedobjects.txt", datei);
  gw::CaptureWarnings(true);
  Lade();
  EXPECT_EQ(gw::AnzahlObjektTypen, 1) << "the unsafe name is not registered";
  ASSERT_EQ(gw::AnzahlPlacedObjects, 4);
  EXPECT_EQ(gw::PlacedObjects[0].Typ, 0);
  EXPECT_EQ(gw::PlacedObjects[3].Typ, -1) << "no model, not type 0";
  EXPECT_EQ(gw::PlacedObjects[1].Typ, -1) << "lines 1 and 2 were never filled";
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(w.find("2 object lines (the first in line 4)"), std::string::npos) << w;
  EXPECT_NE(w.find("name no registered model"), std::string::npos) << w;
}

TEST(PlacedObjects, ATypeTableWithoutRoomLeavesTheObjectWithoutModel) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  s.base.Write("Landschaft/placedobjects.txt", "1\nheader\n" + Zeile(0, 100, 100, "Haus.DDD"));
  gw::AnzahlObjektTypen = gw::MaxObjektTypen - gw::kFreiFrueh;  // the traffic took all it may
  gw::CaptureWarnings(true);
  gw::CollectPlacedObjectTypes();
  gw::LoadPlacedObjects();
  EXPECT_EQ(gw::AnzahlObjektTypen, gw::MaxObjektTypen - gw::kFreiFrueh);
  EXPECT_EQ(gw::PlacedObjects[0].Typ, -1);
  EXPECT_NE(gw::CapturedWarnings().find("1 models refused"), std::string::npos) << gw::CapturedWarnings();
}

TEST(LoadAlleObjektTypen, AThousandAreReadTheNextTypeTakesIndex1000) {
  FlacheSzenerie s;
  gw::AnzahlObjektTypen = 0;
  for (int i = 0; i < 1003; ++i)
    ASSERT_GE(gw::RegistriereObjektTyp("Typ" + std::to_string(i) + ".DDD", 0), 0);
  testing::internal::CaptureStdout();
  gw::LoadAlleObjektTypen();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(gw::AnzahlObjektTypen, 1000);
  EXPECT_EQ(gw::RegistriereObjektTyp("Marke.DDD", 2), 1000);
  EXPECT_EQ(gw::RegistriereObjektTyp("Mehr.DDD", 4), -1) << "the last entries stay for later registrations";
}

class Flugplatzobjekte : public testing::Test {
 protected:
  void SetUp() override {
    s_.Modell("Ende.DDD");
    s_.Modell("Start.DDD");
    s_.Modell("Winde.DDD", 1.5f);
    gw::AnzahlFlugplaetze = 4;
    gw::AnzahlObjektTypen = 0;
    gw::KumpelDefinitionen[3].Modelldatei = "Winde.DDD";
    // (points derived, launch kind): derived + winch, derived + tow, given +
    // winch, given + tow.
    const int punkte[4] = {1, 1, 0, 0}, art[4] = {1, 2, 1, 2};
    for (int a = 0; a < 4; ++a) {
      gw::Flugplatz& p = gw::Flugplaetze[static_cast<std::size_t>(a)];
      p.Bezugspunkt = {1000.0f + 3000 * a, 5000, 0};
      p.Pistenrichtung = 0;  // north
      p.Pistenbreite = 30;
      p.Platzrundenseite = 1;
      p.Punktangabe = punkte[a];
      p.Startart = art[a];
      p.Windentyp = 3;
      p.Windenpunkt = {1000.0f + 3000 * a, 4000, 0};
    }
  }
  FlacheSzenerie s_;
};

TEST_F(Flugplatzobjekte, FourThreeOneAndNoneWithTheirOwnTypes) {
  s_.base.Write("Objekte/airportobjects.txt", "ignored.DDD\nEnde.DDD\nStart.DDD\nnot used\n");
  gw::PlaceAirportObjects();
  ASSERT_EQ(gw::AnzahlPlacedObjects, 4 + 3 + 1);
  EXPECT_EQ(gw::AnzahlObjektTypen, 8) << "every airfield object a type of its own";
  const auto& o = gw::PlacedObjects;
  // Heading north, 30 m wide, circuit to the right: the ends 55 m north of
  // the reference point, 5.16 m east and 5.4 m west; the start place 4 m
  // north and 3.6 m west.
  EXPECT_EQ(o[0].Name, "Ende.DDD");
  EXPECT_NEAR(o[0].x, 1005.16f, 1e-3);
  EXPECT_NEAR(o[0].y, 4945, 1e-3);
  EXPECT_NEAR(o[1].x, 994.6f, 1e-3);
  EXPECT_FLOAT_EQ(o[1].Absenkung, 0.1f);
  EXPECT_FLOAT_EQ(o[1].Sichtweite, 2000);
  EXPECT_EQ(o[2].Name, "Start.DDD");
  EXPECT_NEAR(o[2].x, 996.4f, 1e-3);
  EXPECT_NEAR(o[2].y, 4996, 1e-3);
  EXPECT_FLOAT_EQ(o[2].z, -0.2f);
  EXPECT_NEAR(o[2].Kurs, -1.5706806f, 1e-6);
  EXPECT_EQ(o[3].Name, "Winde.DDD");
  EXPECT_FLOAT_EQ(o[3].y, 4000);
  EXPECT_FLOAT_EQ(o[3].z, -1.5f) << "the winch on its ground point";
  EXPECT_EQ(o[6].Name, "Start.DDD");
  EXPECT_EQ(o[7].Name, "Winde.DDD");
  EXPECT_FLOAT_EQ(o[7].x, 7000);
  const gw::Punkt3& v = gw::Flugplaetze[0].Sichtpunkt;
  EXPECT_NEAR(v.x, 988, 1e-3);
  EXPECT_NEAR(v.y, 4996, 0.01);  // (90 / 57.3 is not quite a right angle)
  EXPECT_FLOAT_EQ(v.z, -2.5f);
}

TEST_F(Flugplatzobjekte, WithoutTheirFileNoObjectsButEveryViewpoint) {
  testing::internal::CaptureStdout();
  gw::PlaceAirportObjects();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Data not found !!??\n");
  EXPECT_EQ(gw::AnzahlPlacedObjects, 0);
  for (int a = 0; a < 4; ++a)
    EXPECT_NEAR(gw::Flugplaetze[static_cast<std::size_t>(a)].Sichtpunkt.x, 988 + 3000 * a, 1e-3);
}

TEST(PlacedObjects, TurnpointMarkersRightAfterTheFileObjects) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  s.Modell("WP1Mark.DDD");
  s.Modell("WP2Mark.DDD");
  s.base.Write("Landschaft/placedobjects.txt", "1\nheader\n" + Zeile(0, 100, 100, "Haus.DDD"));
  gw::AufgabenMarker = 1;
  gw::Aufgabentyp = 4;
  gw::WendepunktModus = 1;
  gw::WP1Breite = gw::YToLatitude(3000);
  gw::WP1Laenge = gw::XToLongitude(4000);
  gw::WP2Breite = gw::YToLatitude(9000);
  gw::WP2Laenge = gw::XToLongitude(9000);
  Lade();
  ASSERT_EQ(gw::AnzahlPlacedObjects, 3);
  EXPECT_EQ(gw::WP1MarkerIndex, 1);
  EXPECT_EQ(gw::WP2MarkerIndex, 2);
  const gw::PlacedObject& m = gw::PlacedObjects[1];
  EXPECT_EQ(m.Name, "WP1Mark.DDD");
  EXPECT_EQ(gw::ObjektTypen[static_cast<std::size_t>(m.Typ)].Dateiname, "WP1Mark.DDD");
  EXPECT_NEAR(m.x, 4000, 0.05);
  EXPECT_FLOAT_EQ(m.z, -0.5f);
  EXPECT_FLOAT_EQ(m.Sichtweite, 7000);
  EXPECT_EQ(m.Anfang5, "") << "markers keep no five-letter prefix";
  EXPECT_EQ(gw::PlacedObjects[2].Name, "WP2Mark.DDD");
  // A cylinder task marks turnpoint 1 only, with the cylinder.
  gw::Aufgabentyp = 3;
  gw::WendepunktModus = 2;
  gw::AnzahlObjektTypen = 0;
  Lade();
  EXPECT_EQ(gw::PlacedObjects[1].Name, "WP-ZylinderOGL.DDD");
  EXPECT_EQ(gw::WP2MarkerIndex, -1);
}

}  // namespace
