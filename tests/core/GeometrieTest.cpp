#include "core/Geometrie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Variablen.h"

namespace {

TEST(Richtung, AgreesWithAtan2ByTheProgramsDegreeFactor) {
  for (int deg = 0; deg < 360; deg += 7) {
    double rad = deg / 57.29577951;
    float x2 = static_cast<float>(1000 * std::sin(rad));
    float y2 = static_cast<float>(-1000 * std::cos(rad));
    if (std::fabs(x2) < 0.02f) continue;
    // atan2 gives the true compass angle; the program measures from the
    // east-west axis (90 or 270) and scales by 57.3 instead of 180/pi.
    double compass = std::atan2(x2, -y2) * 57.29577951;
    if (compass < 0) compass += 360;
    double axis = compass < 180 ? 90 : 270;
    double expected = axis + (compass - axis) * 57.3 / 57.29577951;
    EXPECT_NEAR(gw::Richtung(0, 0, x2, y2), expected, 1e-3) << deg;
  }
}

TEST(Richtung, CardinalDirectionsAndTheSmallOffsetFloor) {
  EXPECT_FLOAT_EQ(gw::Richtung(0, 0, 100, 0), 90.0f);
  EXPECT_FLOAT_EQ(gw::Richtung(0, 0, -100, 0), 270.0f);
  float north = gw::Richtung(0, 0, 0, -100);
  EXPECT_GT(north, 0.0f);
  EXPECT_LT(north, 0.02f);
  EXPECT_FLOAT_EQ(gw::Richtung(0, 0, -0.01f, -100), north);  // tiny westward offset counts as +0.02
  float south = gw::Richtung(0, 0, 0, 100);
  EXPECT_LT(south, 180.0f);
  EXPECT_GT(south, 179.98f);
  EXPECT_NEAR(gw::Richtung(0, 0, 100, -100), 90 - 45 * 57.3 / 57.29577951, 1e-3);
}

TEST(Entfernung, DistancesAndTheEye) {
  EXPECT_FLOAT_EQ(gw::Entfernung2D(1, 2, 4, 6), 5.0f);
  EXPECT_FLOAT_EQ(gw::Entfernung3D(0, 0, 0, 2, 3, 6), 7.0f);
  gw::AugeX = 10;
  gw::AugeY = 20;
  gw::AugeZ = -30;
  EXPECT_FLOAT_EQ(gw::EntfernungVonAuge2D(13, 24), 5.0f);
  EXPECT_FLOAT_EQ(gw::EntfernungVonAuge3D(12, 23, -36), 7.0f);
}

TEST(Vorzeichen, Signs) {
  EXPECT_EQ(gw::Vorzeichen(0.0f), 0);
  EXPECT_EQ(gw::Vorzeichen(-0.001f), -1);
  EXPECT_EQ(gw::Vorzeichen(3.0f), 1);
}

TEST(PunktImPolygon, ConvexPolygonWithTheInsideOnTheLeftOfEachEdge) {
  gw::PolygonPunkte p{};
  // With y growing south, this order keeps the inside on the non-negative side.
  p[0] = {10, 0, 0};
  p[1] = {10, 10, 0};
  p[2] = {0, 10, 0};
  p[3] = {0, 0, 0};
  EXPECT_EQ(gw::PunktImPolygon(4, p, 5, 5), 1);
  EXPECT_EQ(gw::PunktImPolygon(4, p, 0, 5), 1);  // on an edge
  EXPECT_EQ(gw::PunktImPolygon(4, p, 11, 5), 0);
  gw::PolygonPunkte q{};
  q[0] = p[3];
  q[1] = p[2];
  q[2] = p[1];
  q[3] = p[0];
  EXPECT_EQ(gw::PunktImPolygon(4, q, 5, 5), 0);  // the opposite order
  EXPECT_EQ(gw::PunktImPolygon(1, p, 123, 456), 1);
  EXPECT_EQ(gw::PunktImPolygon(0, p, 5, 5), 0);
}

}  // namespace
