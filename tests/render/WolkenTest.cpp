// The cloud templates, the cloud slots built from their thermals, and the
// cloud-shadow squares (no drawing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/Aufwind.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Himmel.h"
#include "render/NearMesh.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "support/Luft.h"
#include "support/TestSupport.h"

namespace {

using namespace gw;

// Checks cloud geometry numerically, in the order the data is built. Random templates come from
// the weather level and seed, UpdateWolke scales a template over the thermal in a slot, and
// BerechneWolkenSchatten projects that slot's puffs onto the ground. The stages pass their results
// through globals, so weather and seed must be set before the templates are generated, and the
// thermal, eye and sun before the stage that reads them. Expected values are recomputed here from
// the formulas, with tolerances where float rounding can differ.
TEST(ErzeugeWolkenformen, PuffsLieInsideTheOutlineApartFromEachOther) {
  for (std::int32_t W : {1, 5, 10}) {
    SCOPED_TRACE(W);
    WetterStufe = W;
    RandSeed = static_cast<std::uint32_t>(100 + W);
    ErzeugeWolkenformen();
    for (std::int32_t f = 0; f < kWolkenformen; ++f) {
      SCOPED_TRACE(f);
      const Wolkenform& F = WolkenFormen[static_cast<std::size_t>(f)];
      EXPECT_GE(F.Groesse, 0.5f);
      EXPECT_LT(F.Groesse, 1.5f);
      const double g2 = static_cast<double>(F.Groesse) * F.Groesse;
      // Puff counts grow with the template's area: size 1 gives 40 and 13 puffs, size 0.5 gives 10
      // and 3.
      EXPECT_EQ(F.Anzahl1, Round(40 * g2));
      EXPECT_EQ(F.Anzahl2, Round(13.333333333333334 * g2));
      for (int schicht = 1; schicht <= 2; ++schicht) {
        const float massstab = schicht == 1 ? 1000.0f : 800.0f;
        const std::int32_t n = schicht == 1 ? F.Anzahl1 : F.Anzahl2;
        const auto& puffs = schicht == 1 ? F.Puff1 : F.Puff2;
        // The required spacing shrinks as the count grows: 40 puffs in layer 1 must lie about 182
        // m apart, 13 in layer 2 about 194 m.
        const double dmin = (schicht == 1 ? 1150 : 700) / std::sqrt(static_cast<double>(n));
        PolygonPunkte umriss{};
        for (int k = 0; k < 9; ++k) {
          // The outline is rounded to whole metres before the inside test. Layer 2 uses it at 800
          // instead of 1000 while its puffs are still scaled by 1000, so the second layer has to
          // fit a smaller copy of the same shape.
          umriss[static_cast<std::size_t>(k)].x =
              static_cast<float>(Round(F.Umriss[static_cast<std::size_t>(k)][0] * massstab));
          umriss[static_cast<std::size_t>(k)].y =
              static_cast<float>(Round(F.Umriss[static_cast<std::size_t>(k)][1] * massstab));
          const float r =
              std::hypot(F.Umriss[static_cast<std::size_t>(k)][0], F.Umriss[static_cast<std::size_t>(k)][1]);
          // The lower bound allows for float error; the upper one is the corner distance of a
          // square reaching 1.5 along each axis, about 2.12.
          EXPECT_GE(r, 0.8f - 1e-5f);
          EXPECT_LE(r, 1.5f * std::sqrt(2.0f));
        }
        for (std::int32_t i = 0; i < n; ++i) {
          const float px = puffs[static_cast<std::size_t>(i)][0] * 1000,
                      py = puffs[static_cast<std::size_t>(i)][1] * 1000;
          EXPECT_EQ(PunktImPolygon(9, umriss, px, py), 1) << "layer " << schicht << " puff " << i;
          // Comparing with earlier puffs only covers each pair once.
          for (std::int32_t j = 0; j < i; ++j) {
            const float dx = px - puffs[static_cast<std::size_t>(j)][0] * 1000;
            const float dy = py - puffs[static_cast<std::size_t>(j)][1] * 1000;
            ASSERT_GE(std::sqrt(dx * dx + dy * dy), dmin - 1e-3)
                << "layer " << schicht << " puffs " << i << ", " << j;
          }
          const float g = schicht == 1 ? F.PuffGroesse1[static_cast<std::size_t>(i)]
                                       : F.PuffGroesse2[static_cast<std::size_t>(i)];
          EXPECT_GE(g, 1.0f);
          EXPECT_LT(g, 2.0f);
          const std::int32_t art = schicht == 1 ? F.PuffArt1[static_cast<std::size_t>(i)]
                                                : F.PuffArt2[static_cast<std::size_t>(i)];
          EXPECT_GE(art, 0);
          EXPECT_LE(art, 3);
        }
      }
    }
  }
}

// A template whose outline leaves room for one puff only: the placement
// gives up on the second and the template keeps the one it placed.
TEST(ErzeugeWolkenformen, AJammedTemplateKeepsThePuffsPlaced) {
  CaptureWarnings(true);
  EXPECT_TRUE(gwtest::EndsWithin(60, [] {
    WetterStufe = 5;
    RandSeed = 8;
    // Outlines and puffs are generated in separate steps here so that one outline can be shrunk in
    // between.
    WolkenformUmrisse();
    for (auto& punkt : WolkenFormen[7].Umriss) {
      punkt[0] *= 0.05f;  // radius 40 .. 75 m
      punkt[1] *= 0.05f;
    }
    // At 40 and 13 puffs the spacing is about 182 m and 194 m, but the shrunken outline is at most
    // 150 m across, so a second puff cannot fit in either layer.
    WolkenFormen[7].Anzahl1 = 40;
    WolkenFormen[7].Anzahl2 = 13;
    WolkenformPuffs();
    const Wolkenform& F = WolkenFormen[7];
    // The counts must drop to what was really placed, while template 6 keeps its full number:
    // giving up on one template must not cut short another.
    return F.Anzahl1 == 1 && F.Anzahl2 == 1 &&
           WolkenFormen[6].Anzahl1 == Round(40.0 * WolkenFormen[6].Groesse * WolkenFormen[6].Groesse);
  }));
}

// One cloud over thermal 0 of class 0 with template size 1, strength 2 m/s,
// weather level 4 and life factor 6: q = 0.7945, B = 189.4, the mature scale
// S = 946.9.
class Wolke0 : public testing::Test {
 protected:
  void SetUp() override {
    gwtest::SetzeLuft(50000, 50000, 4, 46800);
    RandSeed = 3;
    ErzeugeWolkenformen();
    // Only the size is overridden. The puff counts still belong to the randomly drawn size, so the
    // tests read Anzahl1 instead of assuming 40.
    WolkenFormen[0].Groesse = 1;
    AugeX = 10000;
    AugeY = 10000;
    AugeZ = -300;
  }
  // Age is given in multiples of the 500 s rise time, so 6.5 means 3250 s. The thermal also
  // becomes the sole entry of the visible list, which ties slot 0 to thermal 0.
  Thermik& Thermal(float alterInTau, float x = 10000, float y = 12000) {
    Thermik& t = gwtest::SetzeThermik(0, 'a', x, y, 2, 500, alterInTau);
    t.Klasse = 0;
    t.Formnummer = 0;
    t.Sichtbar = 1;
    SichtbareThermiken[0] = 0;
    SichtbareThermikAnzahl = 1;
    return t;
  }
  // Horizontal distance from the cloud's reference point to its farthest layer 1 puff. Divided by
  // the same distance in the template, it gives the scale.
  static float Ausdehnung() {
    const Wolke& C = Wolken[0];
    float r = 0;
    for (std::int32_t i = 0; i < WolkenFormen[0].Anzahl1; ++i)
      r = std::max(r, Entfernung2D(C.Puffs1[static_cast<std::size_t>(i)][0],
                                   C.Puffs1[static_cast<std::size_t>(i)][1], C.Bezug[0], C.Bezug[1]));
    return r;
  }
};

TEST_F(Wolke0, GrowsWithAgeToItsMatureScaleAndShrinksAway) {
  const Wolkenform& F = WolkenFormen[0];
  float fernsterPuff = 0;
  for (std::int32_t i = 0; i < F.Anzahl1; ++i)
    fernsterPuff = std::max(fernsterPuff, std::hypot(F.Puff1[static_cast<std::size_t>(i)][0],
                                                     F.Puff1[static_cast<std::size_t>(i)][1]));
  const float q = std::pow(4.0f, 0.25f) / 1.78f;
  ASSERT_NEAR(q, 0.7945020f, 1e-6);
  const float B = 1.5f * 2 / 4 * 400 * q * q;
  ASSERT_NEAR(B, 189.4f, 0.05f);
  // The scale rises by B per rise time after age 1 and stops at 5 B. In decline only the puff size
  // falls, to half at age 8 and zero at 9, while the puffs keep their full spread.
  struct Fall {
    float alter, skala, puffFaktor;  // scale S and shrink m
  } faelle[] = {{1, 0, 1},        {3.5f, B * 2.5f, 1}, {6, B * 5, 1},
                {6.5f, B * 5, 1}, {8, B * 5, 0.5f},    {9, B * 5, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE("age " + std::to_string(f.alter) + " tau");
    Thermal(f.alter);
    UpdateWolke(0, 1);
    EXPECT_NEAR(Ausdehnung(), f.skala * fernsterPuff, 0.5f);
    // For example, a mature cloud of 40 puffs has P1 = 946.9 / 6.32 x 3 x 0.7945, about 357, so a
    // puff of template size 1 gets Round(142.7) = 143.
    const float P1 = f.skala / std::sqrt(static_cast<float>(F.Anzahl1)) * 3 * q * f.puffFaktor;
    for (std::int32_t i = 0; i < F.Anzahl1; ++i)
      EXPECT_EQ(Wolken[0].Groesse1[static_cast<std::size_t>(i)],
                Round(0.4 * P1 * F.PuffGroesse1[static_cast<std::size_t>(i)]));
  }
  EXPECT_NEAR(B * 5, 946.9f, 0.3f);
  // Younger than its rise time: no cloud, and the slot's shadow off.
  WolkenSchattenInfo[0].Aktiv = 1;
  Thermal(0.5f);
  UpdateWolke(0, 1);
  // The flag was set to 1 beforehand, so the 0 shows that UpdateWolke itself cleared it.
  EXPECT_EQ(WolkenSchattenInfo[0].Aktiv, 0);
}

TEST_F(Wolke0, NearCloudsAreSortedAndRefreshedFarOnesOnlyMove) {
  Thermal(6.5f, 10000, 12000);
  UpdateWolke(0, 1);
  const Wolke& C = Wolken[0];
  const std::int32_t n = WolkenFormen[0].Anzahl1;
  // Folge1 holds puff indices, nearest first; the distances themselves stay in puff order.
  for (std::int32_t i = 1; i < n; ++i)
    EXPECT_LE(C.Abstand1[static_cast<std::size_t>(C.Folge1[static_cast<std::size_t>(i - 1)])],
              C.Abstand1[static_cast<std::size_t>(C.Folge1[static_cast<std::size_t>(i)])]);
  EXPECT_EQ(C.NaechsterPuff, C.Folge1[0]);
  EXPECT_FLOAT_EQ(C.Abstand, C.Abstand1[static_cast<std::size_t>(C.Folge1[0])]);

  // 9 km away: the puffs keep their template order.
  Thermal(6.5f, 10000, 19000);
  UpdateWolke(0, 1);
  for (std::int32_t i = 0; i < n; ++i) EXPECT_EQ(C.Folge1[static_cast<std::size_t>(i)], i);
  // A refresh moves a far cloud's puffs sideways only.
  const auto z = C.Puffs1[3][2];
  // These are copies, whereas C refers to the live slot and shows the state after the refresh.
  const auto groesse = C.Groesse1[3];
  const auto abstand = C.Abstand1[3];
  Thermiken[0].X += 100;
  Thermiken[0].Alter = 6.9f * 500;
  UpdateWolke(0, 0);
  // The expected x is the template offset at mature scale plus the thermal's new x of 10100. The
  // stored distance stays as it was although the puff has moved.
  EXPECT_NEAR(C.Puffs1[3][0], WolkenFormen[0].Puff1[3][0] * 946.9f + 10100, 0.5f);
  EXPECT_EQ(C.Puffs1[3][2], z);
  EXPECT_EQ(C.Groesse1[3], groesse);
  EXPECT_EQ(C.Abstand1[3], abstand);
}

TEST_F(Wolke0, ShadowsLieAlongTheSunByTheCloudsHeight) {
  // Different non-zero origins for x and y make a swapped or forgotten origin show up in the grid
  // range below.
  NearMesh[0][0].x = 1000;
  NearMesh[0][0].y = 2000;
  struct Fall {
    float sunX, sunY;
  } faelle[] = {{0, 0.1736482f}, {0.4924f, 0.1736482f}, {-0.3f, 0.1736482f}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.sunX);
    SunX = f.sunX;
    SunY = f.sunY;
    Thermal(6.5f);
    UpdateWolke(0, 1);
    BerechneWolkenSchatten();
    const WolkenSchattenEintrag& info = WolkenSchattenInfo[0];
    ASSERT_EQ(info.Aktiv, 1);
    // The top at -1000 over the ground at -300: 700 m, negative up.
    const float h = -700;
    const Wolke& C = Wolken[0];
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minY = minX, maxY = -minX, rmax = 0;
    for (std::int32_t i = 0; i < WolkenFormen[0].Anzahl1; ++i) {
      const auto& q = WolkenSchattenEcken[0][static_cast<std::size_t>(i)];
      const float r = static_cast<float>(C.Groesse1[static_cast<std::size_t>(i)]) * 1.3f;
      // Corners 0 and 2 are diagonal, so their mean is the square's centre. With h negative, a
      // sunY of 0.1736 shifts it by about -122 m in y.
      const float mx = (q[0][0] + q[2][0]) / 2, my = (q[0][1] + q[2][1]) / 2;
      EXPECT_NEAR(mx, C.Puffs1[static_cast<std::size_t>(i)][0] + f.sunX * h, 1e-2);
      EXPECT_NEAR(my, C.Puffs1[static_cast<std::size_t>(i)][1] + f.sunY * h, 1e-2);
      EXPECT_NEAR(q[1][0] - q[0][0], 2 * r, 1e-2);  // (-,-) then (+,-)
      EXPECT_NEAR(q[3][1] - q[0][1], 2 * r, 1e-2);  // (-,+) last
      for (const auto& e : q) {
        // Heights are negative upward, so -303 is 3 m above the ground at -300.
        EXPECT_FLOAT_EQ(e[2], -303);
        minX = std::min(minX, e[0]);
        maxX = std::max(maxX, e[0]);
        minY = std::min(minY, e[1]);
        maxY = std::max(maxY, e[1]);
      }
      rmax = std::max(rmax, r);
    }
    // The corners already include each puff's half width; the range is widened again by the
    // largest one and then by two cells on each side.
    EXPECT_EQ(info.I0, Trunc((minX - rmax - 1000) / GitterZelleX) - 2);
    EXPECT_EQ(info.I1, Trunc((maxX + rmax - 1000) / GitterZelleX) + 2);
    EXPECT_EQ(info.J0, Trunc((minY - rmax - 2000) / GitterZelleY) - 2);
    EXPECT_EQ(info.J1, Trunc((maxY + rmax - 2000) / GitterZelleY) + 2);
    const auto& np = C.Puffs1[static_cast<std::size_t>(C.NaechsterPuff)];
    EXPECT_NEAR(info.Entfernung, EntfernungVonAuge2D(np[0] + f.sunX * h, np[1] + f.sunY * h), 1e-2);
  }
  // No shadow: too young, too old, too far, or shadows off.
  struct Ohne {
    float alter, y;
    Byte an;
  } ohne[] = {{1, 12000, 1}, {10.5f, 12000, 1}, {6.5f, 10000 + 0.9f * 9800 + 2000, 1}, {6.5f, 12000, 0}};
  for (const auto& o : ohne) {
    SCOPED_TRACE(o.alter);
    Thermal(o.alter, 10000, o.y);
    // With a life factor of 6 the puffs have shrunk to nothing by age 9. The longer life is set
    // after Thermal, which sets up the thermal anew, and before the cloud is built.
    Thermiken[0].Lebensfaktor = 9;
    UpdateWolke(0, 1);
    // Starting from 0 shows that the shadow pass does not switch the slot on in these cases.
    WolkenSchattenInfo[0].Aktiv = 0;
    WolkenschattenAn = o.an;
    BerechneWolkenSchatten();
    EXPECT_EQ(WolkenSchattenInfo[0].Aktiv, 0);
  }
}

}  // namespace
