// The placed objects of "placedobjects.txt", the turnpoint markers and the
// airfield objects: types registered once a name, positions on the ground,
// the room kept for markers and airfield objects, and the data faults a file
// can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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
  // After the index come three angles (the third is the heading), three scales, latitude,
  // longitude, sink and view range. Latitude stands before longitude, so y is converted before x.
  // Nine decimals keep the single's value: near 48 degrees two neighbouring singles are about 4e-6
  // degrees apart.
  std::snprintf(zahlen, sizeof zahlen, "%d 0 0 %.1f 1 1 1 %.9f %.9f 0 %.0f 500 ", nr, kurs,
                gw::YToLatitude(y), gw::XToLongitude(x), sicht);
  return zahlen + name + "\n";
}

// The order matters: the models' names must be registered before LoadAlleObjektTypen can read
// them, and placing an object needs both its type's index and the ground point of the model read.
void Lade() {
  gw::CollectPlacedObjectTypes();
  gw::LoadAlleObjektTypen();
  gw::LoadPlacedObjects();
}

TEST(PlacedObjects, OneTypeAModelNameEachLineItsInstanceOnTheGround) {
  FlacheSzenerie s;
  // The 3 is the model's ground point; it comes back below as z = -3, since heights count negative
  // upward.
  s.Modell("Haus.DDD", 3);
  s.Modell("Mast.DDD");
  std::string datei = "502\nheader\n";
  for (int i = 0; i < 500; ++i) datei += Zeile(i, 1000.0f + i, 2000, "Haus.DDD", 90);
  // Blanks on both sides of the name must be trimmed or the lookup by name fails; the range of
  // 99999 is there to be cut to ObjektSichtweite.
  datei += Zeile(500, 5000, 6000, "  Mast.DDD  ", 0, 99999);
  datei += Zeile(501, 5000, 6000, "Scheune.DDD");  // no such file: the type reads as empty
  s.base.Write("Landschaft/placedobjects.txt", datei);
  gw::AnzahlFlugplaetze = 2;
  gw::ObjektSichtweite = 8000;
  gw::CaptureWarnings(true);
  Lade();
  // 502 objects share three types, numbered in the order in which their names first appear in the
  // file.
  ASSERT_EQ(gw::AnzahlObjektTypen, 3);
  EXPECT_EQ(gw::ObjektTypen[0].Dateiname, "Haus.DDD");
  EXPECT_EQ(gw::ObjektTypen[1].Dateiname, "Mast.DDD");
  // 2 airfields reserve 22 entries here and 10 reserve 62 in the next test; both fit 5 entries an
  // airfield plus 12.
  EXPECT_EQ(gw::ReservierteObjekte, 22);
  ASSERT_EQ(gw::AnzahlPlacedObjects, 502);
  const gw::PlacedObject& h = gw::PlacedObjects[7];
  EXPECT_EQ(h.Typ, 0);
  EXPECT_NEAR(h.x, 1007, 0.05);
  EXPECT_NEAR(h.y, 2000, 0.05);
  EXPECT_FLOAT_EQ(h.z, -3) << "the model's ground point on the terrain";
  // Degrees become radians with the divisor 57.3, not with pi: 90 gives 1.5706806 instead of
  // 1.5707963, a difference this comparison would notice.
  EXPECT_FLOAT_EQ(h.Kurs, 90 / 57.3f);
  EXPECT_EQ(h.Anfangsbuchstabe, "H");
  EXPECT_EQ(h.Anfang5, "Haus.");
  const gw::PlacedObject& m = gw::PlacedObjects[500];
  EXPECT_EQ(m.Name, "Mast.DDD");
  EXPECT_EQ(m.Typ, 1);
  EXPECT_FLOAT_EQ(m.Sichtweite, 8000) << "never beyond the object view range";
  // A model without a file keeps its registered entry, so the object has a real type index. The -1
  // is for names that were not registered.
  EXPECT_EQ(gw::PlacedObjects[501].Typ, 2);
  // -1 means no marker; 0 could not serve for that, being the index of the first placed object.
  EXPECT_EQ(gw::WP1MarkerIndex, -1);
  EXPECT_EQ(gw::WP2MarkerIndex, -1);
}

TEST(PlacedObjects, RoomForTheMarkersAndAirfieldObjectsOfManyAirfields) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  // The count of 7000 is only declared, a single object line follows. The loader goes by the
  // declared count, so 7000 less the 62 reserved entries leaves 6938.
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
  // The count stays at the declared 4 although two lines were refused, so the entries 1 and 2
  // exist and have to be marked as having no model.
  ASSERT_EQ(gw::AnzahlPlacedObjects, 4);
  EXPECT_EQ(gw::PlacedObjects[0].Typ, 0);
  EXPECT_EQ(gw::PlacedObjects[3].Typ, -1) << "no model, not type 0";
  EXPECT_EQ(gw::PlacedObjects[1].Typ, -1) << "lines 1 and 2 were never filled";
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(w.find("2 object lines (the first in line 4)"), std::string::npos) << w;
  EXPECT_NE(w.find("name no registered model"), std::string::npos) << w;
}

// Object lines whose place or size no object can have: refused with file
// and line, their instance left empty (no model, at the origin); the
// others are placed.  Sound values at the edges stay.
TEST(PlacedObjects, PlacesAndSizesNoObjectCanHaveAreRefusedWithFileAndLine) {
  struct Fall {
    const char* was;
    const char* zahlen;   // angle A .. sink of the object in line 3
    const char* meldung;  // empty: placed
  } faelle[] = {
      {"latitude of 3.4e38", "0 0 0 1 1 1 3.4e38 10.1 0", "line 3: latitude 3.4e+38 cannot lie on the earth"},
      {"longitude of -3.4e38", "0 0 0 1 1 1 48.0 -3.4e38 0",
       "line 3: longitude -3.4e+38 cannot lie on the earth"},
      {"latitude 90.5", "0 0 0 1 1 1 90.5 10.1 0", "line 3: latitude 90.5 cannot lie on the earth"},
      {"longitude 181", "0 0 0 1 1 1 48.0 181 0", "line 3: longitude 181 cannot lie on the earth"},
      {"far outside the scenery", "0 0 0 1 1 1 49.5 10.1 0",
       "line 3: latitude 49.5, longitude 10.1 lies 156 km outside the scenery"},
      {"the south pole", "0 0 0 1 1 1 -90 10.1 0",
       "line 3: latitude -90, longitude 10.1 lies 15352 km outside"},
      {"a scale of -3.4e38", "0 0 0 -3.4e38 1 1 48.0 10.1 0", "line 3: scale x -3.4e+38 refused"},
      {"a scale of 0", "0 0 0 1 1 0 48.0 10.1 0", "line 3: scale z 0 refused"},
      {"a scale of 1e30", "0 0 0 1 1e30 1 48.0 10.1 0", "line 3: scale y 1e+30 refused"},
      {"a sink of 3.4e38", "0 0 0 1 1 1 48.0 10.1 3.4e38", "line 3: sink 3.4e+38 m refused"},
      {"small and large scales, a deep sink", "0 0 0 0.01 1000 1 48.0 10.1 -999", ""},
      {"50 km outside the scenery", "0 0 0 1 1 1 47.5 10.1 0", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    FlacheSzenerie s;
    // The distances in the messages hang on this origin and a scenery of 20 km. Latitude 49.5 lies
    // 1.4 degrees north of it: 1.4 * 111.312 = 156 km. The south pole lies 138.1 degrees south:
    // 15372 km, less the 20 km of scenery gives 15352. Latitude 47.5 is 66.8 km south, thus about
    // 47 km beyond the edge, and still accepted.
    gw::Lon0 = 10;
    gw::Lat0 = 48.1f;
    s.Modell("Haus.DDD");
    s.base.Write("Landschaft/placedobjects.txt", std::string("2\nheader\n0 ") + f.zahlen +
                                                     " 3000 500 Haus.DDD\n" + Zeile(1, 100, 100, "Haus.DDD"));
    gw::CaptureWarnings(true);
    Lade();
    const std::string& w = gw::CapturedWarnings();
    ASSERT_EQ(gw::AnzahlPlacedObjects, 2);
    // The refused entry is checked too: it stays in the table, so no infinite value or NaN from
    // the file may remain in it.
    for (int i = 0; i < 2; ++i) {
      const gw::PlacedObject& o = gw::PlacedObjects[static_cast<std::size_t>(i)];
      EXPECT_TRUE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.z)) << i;
      EXPECT_TRUE(std::isfinite(o.SkalaX) && std::isfinite(o.SkalaY) && std::isfinite(o.SkalaZ)) << i;
    }
    EXPECT_EQ(gw::PlacedObjects[1].Typ, 0) << "the next line is placed";
    if (*f.meldung) {
      EXPECT_NE(w.find(std::string("placedobjects.txt, ") + f.meldung), std::string::npos) << w;
      EXPECT_NE(w.find("(Haus.DDD); the object is not placed"), std::string::npos) << w;
      EXPECT_EQ(gw::PlacedObjects[0].Typ, -1);
      EXPECT_EQ(gw::PlacedObjects[0].x, 0);
    } else {
      // An accepted value at the edge must not cause a message about the file either.
      EXPECT_EQ(w.find("placedobjects.txt"), std::string::npos) << w;
      EXPECT_EQ(gw::PlacedObjects[0].Typ, 0);
    }
    gw::CaptureWarnings(false);
  }
  // Many such lines: one message, the first line named, the others counted.
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  std::string datei = "5\nheader\n" + Zeile(0, 100, 100, "Haus.DDD");
  for (int i = 1; i < 5; ++i) datei += std::to_string(i) + " 0 0 0 1 1 1 95 0 0 3000 500 Haus.DDD\n";
  s.base.Write("Landschaft/placedobjects.txt", datei);
  gw::CaptureWarnings(true);
  Lade();
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(w.find("placedobjects.txt, line 4: latitude 95 cannot lie on the earth (Haus.DDD); it and 3 more "
                   "object lines are not placed"),
            std::string::npos)
      << w;
  EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 1) << w;
}

TEST(PlacedObjects, ATypeTableWithoutRoomLeavesTheObjectWithoutModel) {
  FlacheSzenerie s;
  s.Modell("Haus.DDD");
  s.base.Write("Landschaft/placedobjects.txt", "1\nheader\n" + Zeile(0, 100, 100, "Haus.DDD"));
  // This registration has to leave kFreiFrueh entries free, so with the count set here the table
  // is already full for it and Haus.DDD is refused.
  gw::AnzahlObjektTypen = gw::MaxObjektTypen - gw::kFreiFrueh;  // the traffic took all it may
  gw::CaptureWarnings(true);
  // Called singly instead of through Lade, without the reading: the entries counted above were
  // never registered with a file name.
  gw::CollectPlacedObjectTypes();
  gw::LoadPlacedObjects();
  EXPECT_EQ(gw::AnzahlObjektTypen, gw::MaxObjektTypen - gw::kFreiFrueh);
  EXPECT_EQ(gw::PlacedObjects[0].Typ, -1);
  EXPECT_NE(gw::CapturedWarnings().find("1 models refused"), std::string::npos) << gw::CapturedWarnings();
}

TEST(LoadAlleObjektTypen, AThousandAreReadTheNextTypeTakesIndex1000) {
  FlacheSzenerie s;
  gw::AnzahlObjektTypen = 0;
  // Three more than are read: LoadAlleObjektTypen cuts the count back to 1000, and the index after
  // that is given out anew.
  for (int i = 0; i < 1003; ++i)
    ASSERT_GE(gw::RegistriereObjektTyp("Typ" + std::to_string(i) + ".DDD", 0), 0);
  testing::internal::CaptureStdout();
  gw::LoadAlleObjektTypen();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(gw::AnzahlObjektTypen, 1000);
  // The second argument holds entries back for later callers: 0 let the loop above fill 1003, 2
  // still admits index 1000, and 4 is already too much for the next one.
  EXPECT_EQ(gw::RegistriereObjektTyp("Marke.DDD", 2), 1000);
  EXPECT_EQ(gw::RegistriereObjektTyp("Mehr.DDD", 4), -1) << "the last entries stay for later registrations";
}

// Four airfields 3 km apart on flat ground, covering the four combinations of derived or given
// points with winch or tow. The tests change single values of them before calling
// PlaceAirportObjects.
class Flugplatzobjekte : public testing::Test {
 protected:
  void SetUp() override {
    s_.Modell("Ende.DDD");
    s_.Modell("Start.DDD");
    s_.Modell("Winde.DDD", 1.5f);
    gw::AnzahlFlugplaetze = 4;
    gw::AnzahlObjektTypen = 0;
    // Entry 3 matches the Windentyp set below; the winch's model name comes from here and not from
    // "airportobjects.txt".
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
  // The second line names the model for both runway ends, the third the one for the start place.
  s_.base.Write("Objekte/airportobjects.txt", "ignored.DDD\nEnde.DDD\nStart.DDD\nnot used\n");
  gw::PlaceAirportObjects();
  // Derived points give two ends and a start place, a winch launch adds the winch. So airfield 0
  // has the entries 0 to 3, airfield 1 the entries 4 to 6, airfield 2 only its winch at 7, and
  // airfield 3 nothing.
  ASSERT_EQ(gw::AnzahlPlacedObjects, 4 + 3 + 1);
  // Only three different model names are behind these eight types, whereas the objects of
  // "placedobjects.txt" share one type a name.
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
  // Minus 90 / 57.3: a quarter turn to the left of the runway's heading of 0.
  EXPECT_NEAR(o[2].Kurs, -1.5706806f, 1e-6);
  EXPECT_EQ(o[3].Name, "Winde.DDD");
  EXPECT_FLOAT_EQ(o[3].y, 4000);
  EXPECT_FLOAT_EQ(o[3].z, -1.5f) << "the winch on its ground point";
  EXPECT_EQ(o[6].Name, "Start.DDD");
  EXPECT_EQ(o[7].Name, "Winde.DDD");
  EXPECT_FLOAT_EQ(o[7].x, 7000);
  // The viewpoint lies 12 m west and 4 m north of the reference point (1000, 5000), 2.5 m above
  // the ground.
  const gw::Punkt3& v = gw::Flugplaetze[0].Sichtpunkt;
  EXPECT_NEAR(v.x, 988, 1e-3);
  EXPECT_NEAR(v.y, 4996, 0.01);  // (90 / 57.3 is not quite a right angle)
  EXPECT_FLOAT_EQ(v.z, -2.5f);
}

TEST_F(Flugplatzobjekte, AnObjectWhosePlaceCannotLieInTheSceneryIsNotPlaced) {
  s_.base.Write("Objekte/airportobjects.txt", "ignored.DDD\nEnde.DDD\nStart.DDD\nnot used\n");
  // A cable of 3.4e38 m puts the winch of airfield 0 at infinity; the one of
  // airfield 2 lies 500 km east.
  gw::Flugplaetze[0].Windenpunkt.x = std::numeric_limits<float>::infinity();
  gw::Flugplaetze[0].Name = "Talheim";
  // About 7.3 degrees east of the origin, a longitude that exists on earth, so this winch is
  // refused for its distance from the scenery and its message begins with the latitude.
  gw::Flugplaetze[2].Windenpunkt.x = 500000;
  gw::CaptureWarnings(true);
  gw::PlaceAirportObjects();
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(
      w.find("airfield 0 (Talheim): its object \"Winde.DDD\" is not placed: longitude inf cannot lie on "
             "the earth"),
      std::string::npos)
      << w;
  EXPECT_NE(w.find("airfield 2 (): its object \"Winde.DDD\" is not placed: latitude"), std::string::npos)
      << w;
  // Airfield 0 keeps its two ends and the start place, airfield 1 its three objects, and airfield
  // 2 loses its only one. Refused objects leave no gap in the table.
  ASSERT_EQ(gw::AnzahlPlacedObjects, 3 + 3);
  for (int i = 0; i < gw::AnzahlPlacedObjects; ++i) {
    const gw::PlacedObject& o = gw::PlacedObjects[static_cast<std::size_t>(i)];
    EXPECT_TRUE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.z)) << i;
  }
  gw::CaptureWarnings(false);
}

TEST_F(Flugplatzobjekte, WithoutTheirFileNoObjectsButEveryViewpoint) {
  testing::internal::CaptureStdout();
  gw::PlaceAirportObjects();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Data not found !!??\n");
  // The winches are missing as well, although their model name does not come from this file.
  EXPECT_EQ(gw::AnzahlPlacedObjects, 0);
  // Airfields 2 and 3, whose points are given, get their viewpoint by the same offset of 12 m from
  // the reference point.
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
  // The task holds its turnpoints in degrees; converted back with the same origin they must give x
  // = 4000 and y = 3000 again.
  gw::WP1Breite = gw::YToLatitude(3000);
  gw::WP1Laenge = gw::XToLongitude(4000);
  gw::WP2Breite = gw::YToLatitude(9000);
  gw::WP2Laenge = gw::XToLongitude(9000);
  Lade();
  ASSERT_EQ(gw::AnzahlPlacedObjects, 3);
  // The file's only object has index 0, so the markers follow at 1 and 2.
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
  // Empties the type table, so the second run registers its names from index 0 again.
  gw::AnzahlObjektTypen = 0;
  Lade();
  // Index 1 again, not 3: LoadPlacedObjects starts over with the file's objects and does not
  // append to the first run's. The name is entered although the cylinder's model was not set up
  // here.
  EXPECT_EQ(gw::PlacedObjects[1].Name, "WP-ZylinderOGL.DDD");
  EXPECT_EQ(gw::WP2MarkerIndex, -1);
}

}  // namespace
