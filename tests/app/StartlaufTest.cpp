// The launches of the demo glider as a keyboard pilot flies them, through the
// frame loop itself at the case's frame rate (support/Framelauf.h), in the
// start file's air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/Meldungen.h"
#include "core/Geometrie.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/Bodenkontakt.h"
#include "flight/Schlepp.h"
#include "flight/Winde.h"
#include "support/Framelauf.h"
#include "support/TestSupport.h"
#include "support/Segelflugzeug.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "world/Flugplaetze.h"

namespace {

using namespace gw;

constexpr std::int32_t Talheim = 0, Bergfeld = 1;
constexpr int kDown = gwtest::kPfeilRunter, kUp = gwtest::kPfeilHoch, kHome = 0x47, kEnd = 0x4F;

enum class Pilot {
  HaendeWeg,         // stick left alone
  ZiehtNachAbheben,  // Down held from the lift-off to the release
  DruecktAmBoden,    // Up held while on the rope (the glider kept on its wheels)
};

struct Fall {
  const char* name;
  std::int32_t platz;
  Pilot pilot;
};

struct Ergebnis {
  float abhebezeit = -1;      // s after SPACE
  float abhebestrecke = 0;    // m from the start point
  float hoechste = 0;         // m above the start point, before the release
  float ausklinkhoehe = -1;   // m above the start point
  float ausklinkfahrt = 0;    // km/h
  float langsamste = 1e9f;    // km/h, from 3 s after the lift-off to the release
  int wiederAmBoden = 0;      // steps on the ground after the lift-off, before the release
  int ueberzogen = 0;         // stalled steps
  float schleppabstand = 0;   // m, largest height difference to the tow plane from 5 s after the lift-off
  float zeit = 0;             // s flown
};

class Startlauf : public testing::TestWithParam<Fall> {
 protected:
  // The demo as the start-up leaves it at `platz`, with its air.
  void Bereit(std::int32_t platz, float fps, float wasser = 0) {
    lauf_.Bereit(platz, fps, wasser);
    fps_ = fps;
    start_ = Flugplaetze[static_cast<std::size_t>(platz)].Pistenstart;
    feld_ = SegelflugzeugZ;
  }

  void Frame() { lauf_.Frame(); }

  // The frames before the pilot's SPACE, then SPACE held until the helper
  // has the wing level and the flight starts.
  void Start() { ASSERT_TRUE(lauf_.Start()); }

  // Before SPACE: holds a trim key until the trim has reached `grad`
  // degrees or the key stops at the end of the trim range.
  void Trimme(float grad) {
    const bool hoch = grad > Trimmung * 57.3f;
    lauf_.Taste(hoch ? kEnd : kHome, true);
    for (int i = 0; i < 200; ++i) {
      const float vorher = Trimmung;
      Frame();
      if (Trimmung == vorher || (hoch ? Trimmung * 57.3f >= grad - 0.01f : Trimmung * 57.3f <= grad + 0.01f))
        break;
    }
    lauf_.Taste(hoch ? kEnd : kHome, false);
    Frame();
  }

  // Flies the launch to its release (at most `sekunden`), then `danach`
  // seconds on.
  Ergebnis Fliege(Pilot pilot, float sekunden, float danach = 0) {
    Ergebnis e;
    bool gedrueckt = false;
    const int taste = pilot == Pilot::DruecktAmBoden ? kUp : kDown;
    int f = 0;
    for (; f < sekunden * fps_ && Ausgeklinkt == 0 && Landezustand == 0; ++f) {
      const bool soll = (pilot == Pilot::ZiehtNachAbheben && Abgehoben == 1) || pilot == Pilot::DruecktAmBoden;
      if (soll != gedrueckt) lauf_.Taste(taste, soll);
      gedrueckt = soll;
      Frame();
      const float t = static_cast<float>(f) / fps_;
      if (Abgehoben == 1 && e.abhebezeit < 0) {
        e.abhebezeit = t;
        e.abhebestrecke = Entfernung2D(SegelflugzeugX, SegelflugzeugY, start_.x, start_.y);
      }
      if (e.abhebezeit >= 0 && Ausgeklinkt == 0) {
        e.hoechste = std::max(e.hoechste, feld_ - SegelflugzeugZ);
        if (Abgehoben == 0) ++e.wiederAmBoden;
        if (t > e.abhebezeit + 3) e.langsamste = std::min(e.langsamste, Fahrt * 3.6f);
        if (StartartSchlepp == 1 && t > e.abhebezeit + 5)
          e.schleppabstand = std::max(e.schleppabstand, std::fabs(SegelflugzeugZ - PlatzVerkehr[Bergfeld][0].z));
      }
      if (Ueberzogen == 1) ++e.ueberzogen;
    }
    if (gedrueckt) lauf_.Taste(taste, false);
    if (Ausgeklinkt == 1) {
      e.ausklinkhoehe = feld_ - SegelflugzeugZ;
      e.ausklinkfahrt = Fahrt * 3.6f;
    }
    for (int i = 0; i < danach * fps_; ++i, ++f) Frame();
    e.zeit = static_cast<float>(f) / fps_;
    return e;
  }

  gwtest::Framelauf lauf_;
  float fps_ = 25;
  Punkt3 start_{};
  float feld_ = 0;  // the glider's z at the start
};

// Each launch at 25, 33, 45 and 60 frames a second: winch hands off and with
// Down held from the lift-off to the release (the README's way), aero-tow
// hands off.  At every frame rate the launch lifts off within a second and a
// few metres of the one at 25 frames a second (the aero-tow's ground bumps
// spread its lift-off a little more) and climbs as high.
TEST_P(Startlauf, LiftsOffClimbsAndReleasesAlikeAtEveryFrameRate) {
  const Fall c = GetParam();
  const bool schlepp = c.platz == Bergfeld;
  Ergebnis erster;
  for (float fps : {25.0f, 33.0f, 45.0f, 60.0f}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " frames a second");
    Bereit(c.platz, fps);
    Start();
    const float seillaenge = Flugplaetze[Talheim].Seillaenge;
    Ergebnis e;
    if (!schlepp) {
      e = Fliege(c.pilot, 120);
      ASSERT_EQ(Ausgeklinkt, 1) << "no release in two minutes";
      EXPECT_EQ(Landezustand, 0);
      EXPECT_GE(e.abhebezeit, 5);
      EXPECT_EQ(e.wiederAmBoden, 0) << "touched down again on the cable";
      if (c.pilot == Pilot::HaendeWeg) {
        // A gentle climb; the winch lets go near its end of the runway.
        EXPECT_GE(e.hoechste, 50);
        EXPECT_GE(e.ausklinkhoehe, 50);
      } else {
        // A pull the keyboard pilot can hold: no stall on the way up.
        EXPECT_EQ(e.ueberzogen, 0);
        EXPECT_GE(e.ausklinkhoehe, 0.25f * seillaenge);
        EXPECT_GE(e.ausklinkfahrt, 85);
        EXPECT_GE(e.langsamste, 70);
      }
    } else {
      // A minute behind the tow plane.
      e = Fliege(c.pilot, 60);
      EXPECT_EQ(Ausgeklinkt, 0) << "the tow ended";
      EXPECT_EQ(SchlepperAbsturz[Bergfeld], 0);
      EXPECT_GT(e.abhebezeit, 0) << "never lifted off";
      EXPECT_LT(e.abhebezeit, 20);
      EXPECT_EQ(e.wiederAmBoden, 0);
      EXPECT_GE(feld_ - SegelflugzeugZ, 100) << "climbing behind the tow plane";
      // Left alone it keeps the tow plane's height, far inside the 10 m at
      // which the position behind it is judged.
      EXPECT_LT(e.schleppabstand, 5);
    }
    if (fps == 25.0f) {
      erster = e;
      continue;
    }
    EXPECT_NEAR(e.abhebezeit, erster.abhebezeit, schlepp ? 1.5f : 1.0f);
    EXPECT_NEAR(e.abhebestrecke, erster.abhebestrecke, schlepp ? 40.0f : 5.0f);
    EXPECT_NEAR(e.hoechste, erster.hoechste, 0.1f * erster.hoechste);
    if (!schlepp) {
      EXPECT_NEAR(e.ausklinkhoehe, erster.ausklinkhoehe, 0.1f * erster.ausklinkhoehe);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Demo, Startlauf,
                         testing::Values(Fall{"WinchHandsOff", Talheim, Pilot::HaendeWeg},
                                         Fall{"WinchDownHeld", Talheim, Pilot::ZiehtNachAbheben},
                                         Fall{"AerotowHandsOff", Bergfeld, Pilot::HaendeWeg}),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Hands off on the winch at every mass the aircraft data allow (the pilot
// alone to full water ballast) and every trim from the middle of the trim
// range to its nose-up end as far as the trim keys reach: the glider climbs
// on the cable without touching down and is released in the air, still
// climbing, alike at every frame rate and with time accelerated.  A winch
// holding back a glider faster than its pull speed once turned the path the
// stick-free glider aimed at downward: with full ballast it touched down on
// the cable and was released 2 m up.
class HaendeWegAmSeil : public Startlauf {};

TEST_F(HaendeWegAmSeil, EveryMassAndTrimClimbsOnTheCableAndIsReleasedInTheAir) {
  struct Takt {
    float fps;
    std::int32_t zeitraffer;
  };
  const Takt takte[] = {{25, 1}, {33, 1}, {45, 1}, {60, 1}, {25, 4}};
  Bereit(Talheim, 25);
  const float wasserMax = MaxWasserballast, mitte = (TrimmungMin + TrimmungMax) / 2 * 57.3f;
  ASSERT_GT(wasserMax, 0);
  for (float wasser : {0.0f, wasserMax / 2, wasserMax}) {
    for (float trimm : {mitte, (mitte + TrimmungMax * 57.3f) / 2, 99.0f}) {
      float erste = 0;
      for (const Takt& t : takte) {
        SCOPED_TRACE(std::to_string(wasser) + " kg water, trim " + std::to_string(trimm) + ", " +
                     std::to_string(static_cast<int>(t.fps)) + " frames a second x " +
                     std::to_string(t.zeitraffer));
        Bereit(Talheim, t.fps, wasser);
        Zeitraffer = t.zeitraffer;
        Trimme(trimm);
        const float gesetzt = Trimmung;
        Start();
        ASSERT_EQ(Trimmung, gesetzt);
        const Ergebnis e = Fliege(Pilot::HaendeWeg, 120);
        ASSERT_EQ(Ausgeklinkt, 1) << "no release in two minutes";
        EXPECT_EQ(Landezustand, 0);
        EXPECT_EQ(e.wiederAmBoden, 0) << "touched down on the cable";
        EXPECT_GE(e.ausklinkhoehe, 150);
        EXPECT_GE(e.ausklinkhoehe, 0.97f * e.hoechste) << "sinking on the cable before the release";
        EXPECT_GE(e.langsamste, 75);
        if (erste == 0)
          erste = e.ausklinkhoehe;
        else
          EXPECT_NEAR(e.ausklinkhoehe, erste, 0.05f * erste);
      }
    }
  }
}

// A heavy glider (full water ballast) is trimmed for the tow and lifts off
// by itself all the same.  Held on its wheels by the pilot, it stays there
// when the tow plane lifts off and climbs away: the tow ends with a message
// of its own, the glider rolls out and the flight ends as after a landing.
class Schleppende : public Startlauf {};

TEST_F(Schleppende, AHeavyGliderLiftsOffByItselfAndOneHeldOnTheGroundEndsItsFlightThere) {
  for (float fps : {25.0f, 60.0f}) {
    SCOPED_TRACE(fps);
    Bereit(Bergfeld, fps, 140);
    Start();
    const Ergebnis frei = Fliege(Pilot::HaendeWeg, 40);
    EXPECT_EQ(Ausgeklinkt, 0);
    EXPECT_GT(frei.abhebezeit, 0);

    Bereit(Bergfeld, fps, 140);
    SetLanguageTexts();
    Start();
    const Ergebnis e = Fliege(Pilot::DruecktAmBoden, 60);
    ASSERT_EQ(Ausgeklinkt, 1);
    EXPECT_EQ(Abgehoben, 0);
    EXPECT_LT(e.zeit, 30);
    EXPECT_EQ(CockpitMessages[1].text.view(), TextA[184].view());
    EXPECT_FALSE(TextA[184].empty());
    Fliege(Pilot::HaendeWeg, 0, 40);
    EXPECT_EQ(FlugEnde, 1) << "the glider never came to rest";
    EXPECT_EQ(Ausgerollt, 1);
    EXPECT_EQ(Landezustand, 0);
    EXPECT_EQ(Absturz, 0);
    EXPECT_LT(Entfernung2D(SegelflugzeugX, SegelflugzeugY, start_.x, start_.y),
              Flugplaetze[Bergfeld].Pistenlaenge)
        << "it rolled out on the runway";
  }
}

}  // namespace
