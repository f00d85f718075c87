// The dust of the own glider and of the tow plane, particle by particle.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Geometrie.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "render/KachelIndex.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Staub.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

constexpr float Boden = -300;

void Flach() {
  for (auto& row : HeightGrid) row.fill(Boden);
  SceneryXMin = SceneryYMin = 0;
  Framerate = 25;
}

// A puff rises in a ramp to its full height around the fifth generation and
// sinks back over the last five; above 30 m the table stands still.
TEST(UpdateEigenStaub, RollingOutThrowsDustThatRisesAndSettles) {
  Flach();
  SegelflugzeugX = 2000;
  SegelflugzeugY = 3000;
  Kurs = 0;  // heading east
  Abgehoben = 0;
  Grundgeschwindigkeit = 20;
  HoeheUeberGrund = 0;
  for (int i = 0; i < 12; ++i) UpdateEigenStaub();
  for (int k = 0; k < 100; ++k) {
    SCOPED_TRACE(k);
    const StaubPartikel& p = EigenStaub[static_cast<std::size_t>(k)];
    ASSERT_NE(p.x, 0);
    EXPECT_FLOAT_EQ(p.Bodenhoehe, Boden - 0.05f);
    EXPECT_LE(p.Aufstieg, 0);
    EXPECT_GE(p.Aufstieg, -0.7f * 20 / 40);
    EXPECT_LE(p.x, 2000 + 0.3f);  // behind the glider
    EXPECT_GE(p.x, 2000 - 0.7f * 20 / 25 - 0.3f);
    // The newest generation lies on the ground; the older ones ramp up and down.
    const float f = k < 10 ? 0.0f : static_cast<float>(k < 50 ? k : 100 - k);
    EXPECT_NEAR(p.z, p.Bodenhoehe + f * p.Aufstieg / 50, 1e-4) << "generation " << k / 10;
  }
  // Airborne the newest generation is cleared; above 30 m nothing moves.
  Abgehoben = 1;
  HoeheUeberGrund = -10;
  UpdateEigenStaub();
  EXPECT_EQ(EigenStaub[5].x, 0);
  const StaubPartikel alt = EigenStaub[55];
  HoeheUeberGrund = -31;
  UpdateEigenStaub();
  EXPECT_EQ(EigenStaub[55].x, alt.x);
  EXPECT_EQ(EigenStaub[55].z, alt.z);
}

TEST(UpdateEigenStaub, ACrashAtSpeedThrowsAnEightMetreCloud) {
  Flach();
  SegelflugzeugX = 2000;
  SegelflugzeugY = 3000;
  Landezustand = 4;
  Grundgeschwindigkeit = 30;
  HoeheUeberGrund = 0;
  UpdateEigenStaub();
  for (int j = 0; j < 10; ++j) {
    const StaubPartikel& p = EigenStaub[static_cast<std::size_t>(j)];
    EXPECT_LE(std::fabs(p.x - 2000), 4);
    EXPECT_LE(std::fabs(p.y - 3000), 4);
    EXPECT_GE(p.Aufstieg, -15);
  }
  Grundgeschwindigkeit = 0.5f;
  UpdateEigenStaub();
  EXPECT_EQ(EigenStaub[3].x, 0);
}

// The tow plane on its take-off run blows dust 2 to 15 m behind it; far from
// the eye, or up and away, it throws none.
TEST(UpdateSchlepperStaub, ThePropellerBlowsDustBehindTheRollingTowPlane) {
  Flach();
  AnzahlFlugplaetze = 1;
  AktFlugplatz = 0;
  Flugplaetze[0].Startart = 2;
  auto& T = PlatzVerkehr[0][0];
  T.x = 5000;
  T.y = 6000;
  T.z = Boden - 1;
  T.Kurswinkel = 0;  // heading north
  T.AktPunkt = 2;
  T.Angehaengt = 9999;
  T.AugenAbstand = 200;
  FlugGestartet = 1;
  UpdateSchlepperStaub();
  for (int j = 0; j < 10; ++j) {
    const StaubPartikel& p = SchlepperStaub[static_cast<std::size_t>(j)];
    EXPECT_GE(p.y - T.y, 2 - 0.5f);  // south of it: behind
    EXPECT_LE(p.y - T.y, 15 + 0.5f);
    EXPECT_LE(std::fabs(p.x - T.x), 1.5f + 0.5f);
    EXPECT_FLOAT_EQ(p.Bodenhoehe, Boden - 0.1f);
  }
  struct Fall {
    const char* name;
    float abstand, hoehe;
    bool geschoben;
  } faelle[] = {
      {"far from the eye", 1200, 1, false}, {"in the air", 200, 40, false}, {"5 m up", 200, 5, true}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    const StaubPartikel vorher = SchlepperStaub[0];
    T.AugenAbstand = c.abstand;
    T.z = Boden - c.hoehe;
    UpdateSchlepperStaub();
    // Shifted, but nothing new: the newest generation is empty.
    EXPECT_EQ(SchlepperStaub[10].x == vorher.x && SchlepperStaub[0].x == 0, c.geschoben);
  }
}

}  // namespace
