/*
 * Checks the marks laid around the current airfield (a runway outline in OutlandingFields[0] and a
 * start area in StartAreaRect) and how that airfield is chosen. The choice is tested twice: as a
 * full search by glider position, and as a periodic step that compares stored distances.
 * Everything passes through gw globals, so each test first sets up terrain and airfields, then
 * calls one function and reads the globals back. Terrain has to be filled before the airfields,
 * because their reference points take their height from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"

namespace {

// Negative minima place the origin inside the grid, so marks with negative coordinates still have
// ground under them.
void FlacherBoden(float z) {
  for (auto& s : gw::HeightGrid) s.fill(z);
  gw::SceneryXMin = -100000;  // the grid around the origin
  gw::SceneryYMin = -100000;
}

// Dividing by 57.3 turns degrees into radians. The airfield count only ever grows here, to at
// least i + 1.
void Piste(int i, float kursGrad, float L, float w, int seite, float rx = 0, float ry = 0) {
  auto& p = gw::Flugplaetze[i];
  p.Pistenrichtung = kursGrad / 57.3f;
  p.Pistenlaenge = L;
  p.Pistenbreite = w;
  p.Platzrundenseite = seite;
  p.Bezugspunkt = {rx, ry, gw::GetTerrainHeight(rx, ry)};
  gw::AnzahlFlugplaetze = std::max(gw::AnzahlFlugplaetze, i + 1);
}

// Within a few millimetres: the program's right angle 1.5706806 is a little
// less than pi / 2.
void ErwartePunkt(const gw::Punkt3& p, float x, float y, float z, double toleranz = 0.005) {
  EXPECT_NEAR(p.x, x, toleranz);
  EXPECT_NEAR(p.y, y, toleranz);
  // Height gets no tolerance parameter: it must match to float precision even where x and y may be
  // off by centimetres.
  EXPECT_FLOAT_EQ(p.z, z);
}

TEST(SetFlugplatzMarken, OutlineAndStartAreaOfARunwayHeadingNorth) {
  FlacherBoden(-300);
  Piste(0, 0, 800, 30, 1);
  gw::SetFlugplatzMarken(0);
  const auto& f = gw::OutlandingFields[0];
  ErwartePunkt(f.Mitte, 0, 0, -300);
  // North is -y and up is -z. The outline starts 60 m behind the reference point and ends at 60 -
  // 800 = -740. Its sides lie at 0.66 and 0.33 of the width: 30 m gives 19.8 and 9.9. The corners
  // are half a metre above the ground.
  ErwartePunkt(f.Ecken[0], -19.8f, 60, -300.5f);
  ErwartePunkt(f.Ecken[1], -19.8f, -740, -300.5f);
  ErwartePunkt(f.Ecken[2], 9.9f, -740, -300.5f);
  ErwartePunkt(f.Ecken[3], 9.9f, 60, -300.5f);
  EXPECT_EQ(f.Entfernung, 0.0f);
  EXPECT_EQ(f.Modell, -1);  // the runway outline has no model
  const auto& s = gw::StartAreaRect;
  ErwartePunkt(s[0], 0, 0, -300);
  // The start area does not scale with the runway: 10 m to either side, 5 m behind, 60 m ahead,
  // raised 0.3 m. Point 0 is the centre and stays on the ground.
  ErwartePunkt(s[1], -10, 5, -300.3f);
  ErwartePunkt(s[2], -10, -60, -300.3f);
  ErwartePunkt(s[3], 10, -60, -300.3f);
  ErwartePunkt(s[4], 10, 5, -300.3f);
}

TEST(SetFlugplatzMarken, MirroredForALeftCircuitAndTurnedWithTheHeading) {
  FlacherBoden(-300);
  // Only the sign of the side counts: -2 mirrors the offset to 19.8, it does not double it.
  Piste(1, 0, 800, 30, -2);
  Piste(2, 90, 1000, 40, 1, 500, 200);  // heading east
  gw::SetFlugplatzMarken(1);
  const auto f = gw::OutlandingFields[0];
  ErwartePunkt(f.Ecken[0], 19.8f, 60, -300.5f);
  ErwartePunkt(f.Ecken[2], -9.9f, -740, -300.5f);
  gw::SetFlugplatzMarken(2);
  const auto& g = gw::OutlandingFields[0];
  // East: 60 m behind is x - 60; the right side is south (+y).  Along 940 m
  // the short right angle turns the runway by 0.1 m.
  ErwartePunkt(g.Ecken[0], 500 - 60, 200 - 26.4f, -300.5f, 0.01);
  ErwartePunkt(g.Ecken[1], 500 + 940, 200 - 26.4f, -300.5f, 0.12);
  ErwartePunkt(g.Ecken[2], 500 + 940, 200 + 13.2f, -300.5f, 0.12);
  ErwartePunkt(gw::StartAreaRect[2], 560, 190, -300.3f, 0.01);
}

TEST(SetFlugplatzMarken, TheGroundUnderEachPoint) {
  FlacherBoden(-300);
  for (int i = 0; i < gw::GitterPunkteX; ++i)
    for (int j = 0; j < gw::GitterPunkteY; ++j)
      gw::HeightGrid[i][j] = -300.0f - 0.5f * i - 0.3f * j;  // a slope
  // Placed after the slope is written, so the reference point gets the sloped height.
  Piste(0, 0, 800, 30, 1, 10, 10);
  gw::SetFlugplatzMarken(0);
  for (const auto& p : gw::StartAreaRect) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    // Point 0 is recognised by its address, which works only because the loop takes references.
    const float lift = &p == &gw::StartAreaRect[0] ? 0 : 0.3f;
    EXPECT_FLOAT_EQ(p.z, gw::GetTerrainHeight(p.x, p.y) - lift);
  }
  for (const auto& p : gw::OutlandingFields[0].Ecken)
    EXPECT_FLOAT_EQ(p.z, gw::GetTerrainHeight(p.x, p.y) - 0.5f);
  // Shows that the slope really separates the points; on level ground the checks above could not
  // tell one sampling place from another.
  EXPECT_NE(gw::StartAreaRect[1].z, gw::StartAreaRect[3].z);
}

TEST(SetFlugplatzMarken, AnIndexOutsideTheTableIsRefused) {
  FlacherBoden(-300);
  Piste(0, 0, 800, 30, 1);
  gw::SetFlugplatzMarken(0);
  const auto vorher = gw::OutlandingFields[0].Ecken[1];
  gw::CaptureWarnings(true);
  // 1 is the first index past the single airfield; the others lie further out or below zero.
  for (int i : {1, 100, -1, 5000}) gw::SetFlugplatzMarken(i);
  EXPECT_NE(gw::CapturedWarnings().find("airfield 5000 refused"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::OutlandingFields[0].Ecken[1].y, vorher.y);
}

// Airfields along the x axis, start points at the given x.
void Plaetze(std::initializer_list<float> xs) {
  FlacherBoden(-300);
  int i = 0;
  for (float x : xs) {
    Piste(i, 0, 800, 30, 1, x, 0);
    // The marks centre on the reference point, which shares this x, so their centre reveals which
    // airfield they belong to.
    gw::Flugplaetze[i].Pistenstart = {x, 0, -300};
    ++i;
  }
}

TEST(SelectNaechstenFlugplatz, TheNearestAndOnEqualDistanceTheFirst) {
  // Seen from (0, 4000) the distances are about 6403, 5000, 5000 and 8944 m.
  Plaetze({-5000, 3000, -3000, 8000});
  gw::SegelflugzeugX = 0;
  gw::SegelflugzeugY = 4000;
  gw::AktFlugplatz = 3;
  gw::SelectNaechstenFlugplatz();
  EXPECT_EQ(gw::AktFlugplatz, 1);  // 3000 and -3000 are equally far: the lower index wins
  EXPECT_FLOAT_EQ(gw::Flugplaetze[0].AugenAbstand, std::hypot(5000.0f, 4000.0f));
  EXPECT_FLOAT_EQ(gw::Flugplaetze[3].AugenAbstand, std::hypot(8000.0f, 4000.0f));
  EXPECT_EQ(gw::VorigerFlugplatz, 0.0f);                     // the one current before the last change
  EXPECT_NEAR(gw::OutlandingFields[0].Mitte.x, 3000, 1e-3);  // the marks belong to it
}

TEST(SelectNaechstenFlugplatz, TheCurrentAirfieldKeepsItsMarksAndNoAirfieldsChangeNothing) {
  Plaetze({0, 9000});
  gw::SegelflugzeugX = 100;
  gw::AktFlugplatz = 0;
  gw::VorigerFlugplatz = 0;
  // 777 matches no airfield here, so finding it afterwards proves the marks were not laid out
  // again.
  gw::OutlandingFields[0].Mitte.x = 777;  // laid out before
  gw::SelectNaechstenFlugplatz();
  EXPECT_EQ(gw::AktFlugplatz, 0);
  EXPECT_EQ(gw::OutlandingFields[0].Mitte.x, 777.0f);

  gw::AnzahlFlugplaetze = 0;
  gw::AktFlugplatz = 1;
  gw::SelectNaechstenFlugplatz();
  EXPECT_EQ(gw::AktFlugplatz, 1);
  EXPECT_EQ(gw::OutlandingFields[0].Mitte.x, 777.0f);
}

TEST(NaechsterFlugplatzStep, OneHundredMetresOfMarginEvery112thFrame) {
  struct Fall {
    float aktuell, anderer;
    std::int32_t frame;
    std::int32_t erwartet;
  } faelle[] = {
      {5000, 4901, 112, 0},  // 99 m nearer: no change
      {5000, 4899, 112, 1},  // 101 m nearer: switch
      {5000, 4899, 113, 0},  // not a frame of the step
      {5000, 4899, 224, 1}, {5000, 4899, 0, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.anderer) + " at frame " + std::to_string(f.frame));
    Plaetze({0, 1000});
    gw::AktFlugplatz = 0;
    // Distances are set by hand: the step judges by these stored values, not by the positions 0
    // and 1000.
    gw::Flugplaetze[0].AugenAbstand = f.aktuell;
    gw::Flugplaetze[1].AugenAbstand = f.anderer;
    gw::FrameZaehler = f.frame;
    gw::OutlandingFields[0].Mitte.x = 777;
    gw::NaechsterFlugplatzStep();
    EXPECT_EQ(gw::AktFlugplatz, f.erwartet);
    // On a step frame the marks are laid out, also when nothing changed.
    const bool schritt = f.frame % 112 == 0;
    // Airfield i sits at x = i * 1000, so the centre is 0 or 1000 after a step and stays 777 on
    // other frames.
    EXPECT_NEAR(gw::OutlandingFields[0].Mitte.x, schritt ? f.erwartet * 1000.0f : 777.0f, 1e-3);
  }
}

TEST(NaechsterFlugplatzStep, EachLaterAirfieldMustBeatTheNewlyChosenOne) {
  Plaetze({0, 1, 2, 3, 4, 5, 6, 7, 8});
  for (int i = 0; i < 9; ++i) gw::Flugplaetze[i].AugenAbstand = 6000;
  gw::AktFlugplatz = 5;
  gw::Flugplaetze[5].AugenAbstand = 5000;
  // 150 m nearer than airfield 5, so 3 takes over. Airfield 7 would beat 5 by 200 m, but is now
  // measured against 3.
  gw::Flugplaetze[3].AugenAbstand = 4850;
  gw::Flugplaetze[7].AugenAbstand = 4800;
  gw::FrameZaehler = 336;
  gw::NaechsterFlugplatzStep();
  EXPECT_EQ(gw::AktFlugplatz, 3);  // 7 is only 50 m nearer than 3
}

TEST(NaechsterFlugplatzStep, ACurrentAirfieldOutsideTheTableGivesWay) {
  Plaetze({0, 1000, 2000});
  gw::Flugplaetze[0].AugenAbstand = 3000;
  gw::Flugplaetze[1].AugenAbstand = 2950;
  gw::Flugplaetze[2].AugenAbstand = 1000;
  // Index 150 has no valid distance to defend. Airfield 2 is at least 1950 m nearer than the other
  // two, so it wins whichever the comparison starts from.
  gw::AktFlugplatz = 150;
  gw::FrameZaehler = 112;
  gw::CaptureWarnings(true);
  gw::NaechsterFlugplatzStep();
  EXPECT_EQ(gw::AktFlugplatz, 2);
  // SetFlugplatzMarken reports indices it refuses, so silence here means the stale 150 never
  // reached it.
  EXPECT_EQ(gw::CapturedWarnings(), "");

  gw::AnzahlFlugplaetze = 0;  // no airfields: nothing changes, nothing is said
  gw::AktFlugplatz = 0;
  gw::NaechsterFlugplatzStep();
  EXPECT_EQ(gw::AktFlugplatz, 0);
  EXPECT_EQ(gw::CapturedWarnings(), "");
}

}  // namespace
