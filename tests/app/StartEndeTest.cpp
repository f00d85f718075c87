// How the demo's launches end when they leave the glider on its wheels, and
// how the glider is trimmed for the tow, through the frame loop (see
// support/Framelauf.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/Meldungen.h"
#include "core/Geometrie.h"
#include "controls/Joysticktools.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "support/Framelauf.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace {

using namespace gw;
using gwtest::Framelauf;

constexpr std::int32_t Talheim = 0, Bergfeld = 1;  // the winch and the aero-tow airfield
constexpr int kAusklinken = 0x0E, kKopflastig = 0x47;

float VomStart(std::int32_t platz) {
  const Punkt3& s = Flugplaetze[static_cast<std::size_t>(platz)].Pistenstart;
  return Entfernung2D(SegelflugzeugX, SegelflugzeugY, s.x, s.y);
}

struct Ende {
  const char* name;
  std::int32_t platz;
  float bahn;            // the runway's length as a share of the demo's
  std::int32_t text;     // the message on line 1 when the launch ends
  std::int32_t verdict;  // Landezustand at the end of the flight
  bool knueppel;         // the joystick left centred; else Up held on the keyboard
};

class StartAmBoden : public testing::TestWithParam<Ende> {};

// A heavy glider (140 kg of water) stays on its wheels until the launch
// ends: on the winch with the joystick left centred (its stick-free path on
// a shallow cable points down, and the glider hops along the runway; with
// the ground attitude's lift a keyboard pilot's Up cannot hold it there, it
// lifts off), behind the tow plane with Up held.  On the winch the take-off is given
// up while the wheel brake can still stop the glider short of the winch; the
// tow plane climbs away from it.  Either way the pilot is told, the glider
// does not fly, and its roll-out is judged as a landing's: to rest on the
// runway, or, where the valid area ends before the glider stops, "overshot"
// and braked to a stop.  Without the demo's thermals, so that the roll keeps
// to the line of the runway: a thermal over it rolls the glider, and the
// turn on its wheels can take it off the runway's side.
TEST_P(StartAmBoden, EndsAsALandingDoesAtEveryFrameRate) {
  const Ende c = GetParam();
  for (float fps : {25.0f, 33.0f, 45.0f, 60.0f}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " frames a second");
    Framelauf f;
    f.Bereit(c.platz, fps, 140, false);
    Flugplatz& P = Flugplaetze[static_cast<std::size_t>(c.platz)];
    if (c.bahn < 1) {
      P.Pistenlaenge *= c.bahn;
      SetFlugplatzMarken(c.platz);
    }
    if (c.knueppel) {
      JoystickAktiv = 1;
      KnueppelFrei = 1;
    }
    ASSERT_TRUE(f.Start());
    if (!c.knueppel) f.Taste(gwtest::kPfeilHoch, true);
    for (int i = 0; i < 120 * fps && Ausgeklinkt == 0; ++i) f.Frame();
    if (!c.knueppel) f.Taste(gwtest::kPfeilHoch, false);
    ASSERT_EQ(Ausgeklinkt, 1) << "the launch never ended";
    EXPECT_EQ(Abgehoben, 0);
    ASSERT_FALSE(TextA[static_cast<std::size_t>(c.text)].empty());
    EXPECT_EQ(CockpitMessages[1].text.view(), TextA[static_cast<std::size_t>(c.text)].view());
    const float ende = VomStart(c.platz);

    for (int i = 0; i < 60 * fps && FlugEnde == 0; ++i) f.Frame();
    ASSERT_EQ(FlugEnde, 1) << "the glider never came to rest";
    EXPECT_EQ(Abgehoben, 0) << "it flew";
    EXPECT_EQ(Landezustand, c.verdict);
    EXPECT_EQ(Ausgerollt, c.verdict == 0 ? 1 : 0);
    EXPECT_EQ(Absturz, c.verdict == 0 ? 0 : 1);
    EXPECT_GT(VomStart(c.platz), ende + 30) << "it rolled on";
    if (c.verdict == 0) {
      EXPECT_TRUE(AufDerPiste(c.platz, SegelflugzeugX, SegelflugzeugY));
    }
    if (c.platz == Talheim) {
      EXPECT_LE(VomStart(c.platz), P.Seillaenge - 20) << "it rolled to the winch";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Demo, StartAmBoden,
                         testing::Values(Ende{"Winch", Talheim, 1, 185, 0, true},
                                         Ende{"WinchRunwayEndsBeforeTheGliderStops", Talheim, 0.7f, 185, 6, true},
                                         Ende{"Aerotow", Bergfeld, 1, 184, 0, false}),
                         [](const testing::TestParamInfo<Ende>& info) {
                           return std::string(info.param.name);
                         });

struct Trimm {
  const char* name;
  float wasser;     // kg
  bool kopflastig;  // the pilot trims nose-down as far as the trim goes before the start
};

class Schlepptrimm : public testing::TestWithParam<Trimm> {};

// The glider is trimmed for the tow from the pilot's own trim: the flap keys
// before the start trim it again from there, so that pressing them again
// and again leaves the trim of one press, and the release gives the pilot's
// trim back.  Trimmed so, a heavy glider and one the pilot had trimmed
// nose-down lift off by themselves and follow the tow plane hands off.
TEST_P(Schlepptrimm, FromThePilotsOwnTrimOncePerLaunchAndBackAtTheRelease) {
  const Trimm c = GetParam();
  for (float fps : {25.0f, 60.0f}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " frames a second");
    Framelauf f;
    f.Bereit(Bergfeld, fps, c.wasser);
    f.Sekunden(1);
    if (c.kopflastig) {
      f.Taste(kKopflastig, true);
      for (int i = 0; i < 10 * fps && Trimmung > TrimmungMin; ++i) f.Frame();
      f.Taste(kKopflastig, false);
      ASSERT_LE(Trimmung, TrimmungMin);
    }
    // The demo glider starts trimmed neutral, and the start situation has
    // trimmed it for the tow as a flap press does.
    const float eigene = c.kopflastig ? Trimmung : 0.0f;
    const float vorher = Trimmung;
    f.Druecke(gwtest::kBildRunter);
    const float schlepp = Trimmung;
    EXPECT_GE(schlepp, eigene);
    if (!c.kopflastig) {
      EXPECT_EQ(schlepp, vorher);
    }
    for (int i = 0; i < 6; ++i) {
      f.Druecke(i % 2 == 0 ? gwtest::kBildHoch : gwtest::kBildRunter);
      f.Sekunden(0.5f);
      EXPECT_EQ(Trimmung, schlepp) << "after " << i + 2 << " flap presses";
    }

    ASSERT_TRUE(f.Start());
    const float feld = SegelflugzeugZ;
    f.Sekunden(40);
    EXPECT_EQ(Abgehoben, 1) << "never lifted off";
    EXPECT_EQ(Ausgeklinkt, 0) << "the tow ended";
    EXPECT_GE(feld - SegelflugzeugZ, 50) << "climbing behind the tow plane";
    EXPECT_LT(std::fabs(SegelflugzeugZ - PlatzVerkehr[Bergfeld][0].z), 10);
    EXPECT_EQ(Trimmung, schlepp);

    f.Druecke(kAusklinken);
    ASSERT_EQ(Ausgeklinkt, 1);
    EXPECT_EQ(Trimmung, eigene);
  }
}

INSTANTIATE_TEST_SUITE_P(Demo, Schlepptrimm,
                         testing::Values(Trimm{"Heavy", 140, false}, Trimm{"NoseDown", 0, true},
                                         Trimm{"HeavyNoseDown", 140, true}),
                         [](const testing::TestParamInfo<Trimm>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
