// The demo's triangle task (the start file "make demo START=task" writes)
// with its five competitors and the landscape's route traffic, flown for
// three simulated hours without a window: the competitors depart, fly the
// task through the demo's thermals and finish or land out; the powered
// aircraft, the car, the balloon, the parked aircraft and the route glider
// keep to their routes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/InitVariablen.h"
#include "app/Startsituation.h"
#include "cockpit/Sollfahrttools.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Flugphysik.h"
#include "flight/ThermikKarte.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "support/Demoordner.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Kumpel.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace {

using namespace gw;

// The start-up's calls that the traffic depends on, in their order.
void LadeWettbewerb() {
  if (!gwtest::LadeDemoAufgabe()) throw std::runtime_error("no demo folder at " GW_DEMO_TASK_DIR);
  LoadZusatzVerkehr();
  for (std::int32_t m = 2; m < AnzahlFlugzeugModelle; ++m) LoadDDDFlugzeug(m);
  for (std::int32_t t = 0; t < AnzahlObjektTypen; ++t)
    LoadDDDObjekt(ObjektePfad, static_cast<std::uint16_t>(t));
  InitKonkurrenten();
  MakePlatzRouten();
  InitPlatzVerkehr();
}

float UeberGrund(const ZusatzObjekt& o) {
  return GetTerrainHeight(o.x, o.y) - o.z;
}

TEST(DemoWettbewerb, ThreeHoursOfCompetitorsAndRouteTraffic) {
  CaptureWarnings(true);
  LadeWettbewerb();
  EXPECT_EQ(CapturedWarnings(), "");
  CaptureWarnings(false);
  ASSERT_EQ(Aufgabentyp, 4);
  ASSERT_EQ(AnzahlKonkurrenten, 5);
  ASSERT_EQ(AnzahlZusatzVerkehr, 10);
  enum { Motorflug, Auto, Ballon, Geparkt, Segler };
  const ZusatzObjekt& motor = ZusatzVerkehr[Motorflug];
  const ZusatzObjekt& autom = ZusatzVerkehr[Auto];
  const ZusatzObjekt& ballon = ZusatzVerkehr[Ballon];
  const ZusatzObjekt& geparkt = ZusatzVerkehr[Geparkt];
  const ZusatzObjekt& segler = ZusatzVerkehr[Segler];
  const float parkX = geparkt.x, parkY = geparkt.y;
  const float autoX0 = autom.Punkte[0].x, autoY0 = autom.Punkte[0].y;

  // 20 frames a second; the eye 1000 m over Talheim, where the route
  // traffic goes about its business.
  Framerate = 20;
  Zeitraffer = 1;
  FrameZaehler = 1;
  WindSchrittX = WindX / Framerate;
  WindSchrittY = WindY / Framerate;
  const Flugplatz& T = Flugplaetze[0];
  AugeX = T.Pistenstart.x;
  AugeY = T.Pistenstart.y;
  AugeZ = T.Pistenstart.z - 1000;
  float motorTief = 1e9f, seglerTief = 1e9f, ballonOben = 0, ballonUnten = 1e9f, autoWeg = 0;
  int autoHalt = 0, autoHaltLaengster = 0;
  bool autoAmBoden = true, motorDurchBeide = false;
  for (int s = 0; s < 20 * 3600 * 3; ++s, ++FrameZaehler) {
    SimZeit += 1.0 / Framerate;
    UpdateThermiken();
    for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i) ZusatzObjektSchritt(i);
    motorTief = std::min(motorTief, UeberGrund(motor));
    motorDurchBeide = motorDurchBeide || motor.AktPunkt == 3;
    seglerTief = std::min(seglerTief, UeberGrund(segler));
    if (ballon.AugenAbstand < 2 * NearTerrainRadius && s > 20 * 600) {
      ballonOben = std::max(ballonOben, UeberGrund(ballon));
      ballonUnten = std::min(ballonUnten, UeberGrund(ballon));
    }
    autoAmBoden =
        autoAmBoden && std::fabs(autom.z - GetTerrainHeight(autom.x, autom.y) - autom.Bodenabstand) < 1e-3f;
    autoWeg = std::max(autoWeg, Entfernung2D(autom.x, autom.y, autoX0, autoY0));
    autoHalt = autom.Geschwindigkeit == 0 ? autoHalt + 1 : 0;
    autoHaltLaengster = std::max(autoHaltLaengster, autoHalt);
    for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i) {
      const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
      ASSERT_TRUE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.z) &&
                  std::isfinite(o.Kurswinkel))
          << i << " at " << s;
      ASSERT_LE(o.z, GetTerrainHeight(o.x, o.y) + o.Bodenabstand + 0.01f)
          << o.Name.str() << " below the ground";
    }
  }
  // The powered aircraft flies its loop between the airfields, never low.
  EXPECT_TRUE(motorDurchBeide);
  EXPECT_GT(motorTief, 100);
  // The car drives its loop on the ground and stands 8 s at its stop.
  EXPECT_TRUE(autoAmBoden);
  EXPECT_LT(autoWeg, 1200);
  EXPECT_GE(autoHaltLaengster, 8 * 20 - 1);
  // The balloon keeps its band from 250 to 650 m over the ground.
  EXPECT_NEAR(ballonOben, 650, 20);
  EXPECT_NEAR(ballonUnten, 250, 20);
  // The parked aircraft stays; the route glider flies on.
  EXPECT_EQ(geparkt.x, parkX);
  EXPECT_EQ(geparkt.y, parkY);
  EXPECT_GT(seglerTief, 100);
  EXPECT_EQ(segler.Aktiv, 1);

  // Every competitor departed; each finished (then landed and parked at
  // Talheim) or landed out, or still flies.
  int imZiel = 0;
  for (std::int32_t k = 0; k < 5; ++k) {
    const KonkurrentErgebnis& e = KonkurrentErgebnisse[static_cast<std::size_t>(k)];
    const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(5 + k)];
    SCOPED_TRACE(e.Name.str());
    EXPECT_GT(e.Startzeit, StartZeit);
    EXPECT_LT(e.Startzeit, StartZeit + 3600);
    EXPECT_LE(e.ImZiel + e.Aussengelandet, 1);
    if (e.ImZiel == 1) {
      ++imZiel;
      EXPECT_EQ(e.Strecke, Aufgabenstrecke);
      EXPECT_GT(e.Schnitt, 20);
      EXPECT_EQ(o.Punkte[o.AktPunkt].Aktion, 99) << "parked";
      EXPECT_LT(Entfernung2D(o.x, o.y, T.Bezugspunkt.x, T.Bezugspunkt.y), 800);
    } else if (e.Aussengelandet == 1) {
      EXPECT_EQ(o.Aktiv, 0);
      EXPECT_GT(e.Strecke, 0);
      EXPECT_LT(e.Strecke, Aufgabenstrecke);
      EXPECT_LT(UeberGrund(o), 2);
    } else {
      EXPECT_GT(UeberGrund(o), 100);
    }
  }
  EXPECT_GE(imZiel, 1);
}

}  // namespace
