// The keyboard command handler driven through the platform keyboard state:
// debounce, the start key's frame-counter restart, modifiers, the flight
// keys and the frame without a key.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cockpit/Meldungen.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "controls/Tastatur.h"
#include "controls/Tasten.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Motor.h"
#include "flight/Schlepp.h"
#include "render/Display.h"
#include "support/Segelflugzeug.h"
#include "tasks/Karte.h"
#include "traffic/ZusatzVerkehr.h"

namespace {

using namespace gw;
using namespace gwtest;

// Many cases call SetUp again by hand at the head of their loop, so it has to work repeatedly
// within one test. Values a case needs are therefore assigned after that call.
class Tasten : public ::testing::Test {
 protected:
  void SetUp() override {
    SetzeGrundwerte(40);
    SetzeSegelflugzeug();
    SetzeLandschaft();
    SetzeFlugplatz();
    PreparePolars();
    Freiflug(500);
    Sprache = 1;
    SetLanguageTexts();
    // Alt+F12 is observed through this value, and Feuerframes notices a press only as a change, so
    // the start must leave room for five steps.
    Sichtwinkel = 40;
    TastenZeit.fill(0);  // cases of one test start again at frame 100
  }
};

// The frames (counted from the first press) in which a held key fired.
std::vector<int> Feuerframes(const std::function<float()>& beobachtet, int frames) {
  std::vector<int> f;
  for (int i = 0; i < frames; ++i) {
    // A firing is recognised only by comparing the value before and after one frame. The float
    // return type lets toggles and the view angle share this helper.
    const float vorher = beobachtet();
    Frame();
    if (beobachtet() != vorher) f.push_back(i);
  }
  return f;
}

TEST_F(Tasten, HeldToggleKeysRepeatByTheFrameRate) {
  struct Fall {
    // The period is the distance in frames between two firings of a key that stays down.
    float fps;
    std::vector<int> keys;
    int periode;
    std::function<float()> beobachtet;
  };
  const std::vector<Fall> faelle = {
      {20, {kA}, 4, [] { return static_cast<float>(Autopilot); }},
      {40, {kA}, 6, [] { return static_cast<float>(Autopilot); }},
      {60, {kA}, 9, [] { return static_cast<float>(Autopilot); }},
      {40, {kK}, 11, [] { return static_cast<float>(KartenModus); }},  // divisor 2
      {40, {kAlt, kF12}, 4, [] { return Sichtwinkel; }},               // divisor 8
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.fps << " fps, period " << f.periode);
    SetUp();
    Framerate = f.fps;
    FrameZaehler = 1000;
    // The keys go down once and get no further events, so every later firing has to come from the
    // handler's own repeat.
    for (int k : f.keys) KeyEvent(Scancode(k), true);
    // The extra frame brings in the fifth firing: with period 6, 25 frames run as 0 to 24 and the
    // key must fire at 0, 6, 12, 18 and 24.
    const std::vector<int> feuer = Feuerframes(f.beobachtet, 4 * f.periode + 1);
    std::vector<int> erwartet;
    for (int i = 0; i <= 4; ++i) erwartet.push_back(i * f.periode);
    EXPECT_EQ(feuer, erwartet);
    // Ends the hold, which otherwise would carry over into the next case.
    ReleaseAllKeys();
    KeyPumpBegins();
  }
}

TEST_F(Tasten, KeyUsedBeforeTheStartWorksRightAfterIt) {
  for (float fps : {20.0f, 40.0f, 60.0f}) {
    SCOPED_TRACE(testing::Message() << fps << " fps");
    SetUp();
    Framerate = fps;
    FlugGestartet = 0;
    Querlage = 0;
    FrameZaehler = 500;
    Autokoordination = 0;
    Tippe({kR});  // fires, message line 1 for two seconds
    ASSERT_EQ(Autokoordination, 1);
    // Tippe has left the counter at 601. Two seconds at 20 fps are only 40 frames, so a message
    // set at frame 500 would be over by then but still has time left at 520.
    FrameZaehler = 520;  // the wait before the start, no key down
    const std::int32_t rest = CockpitMessages[1].expiry - FrameZaehler;
    ASSERT_GT(rest, 0);

    // Tippe would not do here: its pause of 100 frames would skip the first frames after the
    // start, which are the ones under test.
    Druecke({kSpace});
    Frame();
    LassLos({kSpace});
    ASSERT_EQ(FlugGestartet, 1);
    // Frame adds one after the handler has run, so the handler itself must have restarted the
    // counter at 1.
    ASSERT_EQ(FrameZaehler, 2);
    // The message keeps its remaining time (less the frame of the start).
    EXPECT_EQ(CockpitMessages[1].expiry - FrameZaehler, rest - 1);

    // R last fired at frame 500, far above the restarted count. If its stored time were not
    // adjusted with the counter, the debounce could hold the key back; firing switches
    // Autokoordination from 1 to 0.
    Druecke({kR});
    Frame();
    LassLos({kR});
    EXPECT_EQ(Autokoordination, 0) << "R in the first frame after the start";
  }
}

TEST_F(Tasten, ModifiersSelectTheirRowsOnly) {
  struct Beobachtung {
    std::int32_t sprache, motorAn, varioVolume;
    float macCready, gashebel;
    std::int32_t seite;
    bool operator==(const Beobachtung&) const = default;
  };
  struct Fall {
    const char* name;
    std::vector<int> keys;
    Byte motorLaeuft;
    Beobachtung erwartet;
  };
  // Each expected record covers the whole observed state, so it also fixes what must not change.
  // Ctrl+E leaves everything at its start value, whereas Ctrl+keypad plus moves both VarioVolume
  // (50 to 52) and MacCready (1.0 to 1.1), and Shift+5 sets Gashebel to 50 in addition to page 5.
  const std::vector<Fall> faelle = {
      {"E", {kE}, 0, {1, 1, 50, 1.0f, 10, 1}},
      {"Shift+E", {kShift, kE}, 0, {2, 0, 50, 1.0f, 0, 1}},
      {"Ctrl+E", {kCtrl, kE}, 0, {1, 0, 50, 1.0f, 0, 1}},
      {"Shift+F", {kShift, kF}, 0, {2, 0, 50, 1.0f, 0, 1}},
      {"Ctrl+Shift+F", {kCtrl, kShift, kF}, 0, {1, 0, 50, 1.0f, 0, 1}},
      {"keypad plus", {kKpPlus}, 0, {1, 0, 50, 1.1f, 0, 1}},
      {"Ctrl+keypad plus", {kCtrl, kKpPlus}, 0, {1, 0, 52, 1.1f, 0, 1}},
      {"5", {kDigit5}, 1, {1, 0, 50, 1.0f, 0, 5}},
      {"Shift+5", {kShift, kDigit5}, 1, {1, 0, 50, 1.0f, 50, 5}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    Sprache = 1;
    // All E cases begin with the same engine settings, so MotorAn staying 0 with Shift or Ctrl is
    // due to the modifier and not to a missing precondition.
    Motorleistung = 20;
    MotorstartPerTaste = 1;
    MaxFahrtMotorstart = 40;
    MotorLaeuft = f.motorLaeuft;
    MotorAn = 0;
    MotorStartet = 0;
    Gashebel = 0;
    VarioSollfahrtMode = 1;
    MacCready = 1.0f;
    VarioVolume = 50;
    ComputerOn = 1;
    ComputerPage = 1;
    Tippe(f.keys);
    // The comparison is exact, so MacCready is first rounded to tenths: 11.0f / 10 yields the same
    // float as the literal 1.1f, whatever small error the step left behind.
    const Beobachtung ist{Sprache,  MotorAn,     VarioVolume, std::round(MacCready * 10) / 10,
                          Gashebel, ComputerPage};
    EXPECT_EQ(ist, f.erwartet) << "Sprache " << ist.sprache << " MotorAn " << ist.motorAn << " VarioVolume "
                               << ist.varioVolume << " MacCready " << ist.macCready << " Gashebel "
                               << ist.gashebel << " page " << ist.seite;
    ReleaseAllKeys();
  }
}

TEST_F(Tasten, ElevatorOnTheRopeGivesWayAlikeAtEveryFrameRate) {
  // Held back on the rope, the elevator settles where the pull of half a
  // step a frame meets the give of 0.8 a frame at 15 fps: twice the step
  // there, and the same share of the full deflection at other rates.
  std::vector<float> anteil;
  for (float fps : {15.0f, 30.0f, 60.0f}) {
    SCOPED_TRACE(testing::Message() << fps << " fps");
    SetUp();
    Framerate = fps;
    Ausgeklinkt = 0;
    Hoehenruder = 0;
    Druecke({kDown});
    // Long enough to reach the balance at each rate: at 60 fps, 400 frames still last as long as
    // 100 frames at 15 fps.
    for (int i = 0; i < 400; ++i) Frame();
    LassLos({kDown});
    // The share computed below divides by this limit.
    ASSERT_GT(HoehenruderMax, 0);
    if (fps == 15.0f) {
      // The half step is added before the give: 0.8 x (2 + 0.5) = 2 steps. With the give first,
      // the balance would lie at 2.5 steps.
      EXPECT_NEAR(Hoehenruder, 2 * HoehenruderSchritt, 1e-4 * HoehenruderMax);
    }
    anteil.push_back(Hoehenruder / HoehenruderMax);
    EXPECT_FLOAT_EQ(KnueppelFrei, Hoehenruder / HoehenruderMax);
  }
  // The balance is struck in whole frames, so the share may shift slightly with their length; a
  // tenth of the 15 fps value is allowed.
  EXPECT_NEAR(anteil[1] / anteil[0], 1.0, 0.1);
  EXPECT_NEAR(anteil[2] / anteil[0], 1.0, 0.1);
}

TEST_F(Tasten, AirbrakesStopAtTheirMaximumAndThenSetTheWheelBrake) {
  BremsklappenMax = 0.5f;
  // The step does not divide the maximum evenly, so the second press would reach 0.6 and has to be
  // cut to 0.5. The wheel brake comes on only with a press that finds the airbrakes already at the
  // stop.
  BremsklappenSchritt = 0.3f;
  Bremsklappen = 0;
  Radbremse = 0;
  Tippe({kDel});
  EXPECT_FLOAT_EQ(Bremsklappen, 0.3f);
  Tippe({kDel});
  EXPECT_FLOAT_EQ(Bremsklappen, 0.5f);
  EXPECT_EQ(Radbremse, 0);
  Tippe({kDel});
  EXPECT_FLOAT_EQ(Bremsklappen, 0.5f);
  EXPECT_EQ(Radbremse, 1);
}

TEST_F(Tasten, GearSoundFadesToSilenceAndNoFurther) {
  struct Fall {
    Byte cockpit;
    float abstand;
    std::int32_t volume;
  };
  // Outside, the volume falls by one for every 4 m: 70 - 100 / 4 = 45, and 70 - 280 / 4 = 0. At
  // 1000 m the same line would give -180, hence the floor at 0. In the cockpit the distance does
  // not count.
  for (const Fall& f :
       {Fall{1, 1000, 70}, Fall{0, 0, 70}, Fall{0, 100, 45}, Fall{0, 280, 0}, Fall{0, 1000, 0}}) {
    Cockpitsicht = f.cockpit;
    CameraDistance = f.abstand;
    EXPECT_EQ(GearSoundVolume(), f.volume) << f.abstand << " m";
  }
}

TEST_F(Tasten, TrainingResetFliesOnAtLevelFlightSpeedOrTheStallSpeed) {
  struct Fall {
    float caBeiNull;
    bool stallfahrt;
  };
  for (const Fall& f : {Fall{0.1f, false}, Fall{0.0f, true}, Fall{-0.2f, true}}) {
    SCOPED_TRACE(testing::Message() << "CA at zero angle " << f.caBeiNull);
    SetUp();
    // Taken before the lift curve is overwritten, so the fallback speed belongs to the unchanged
    // polar.
    const float vs = Stallfahrt(1);
    ASSERT_GT(vs, 0);
    // A flat curve gives the wanted coefficient at every angle, including zero.
    for (auto& p : PolarTabellen[1].AuftriebsKurve.Punkte) p.CA = f.caBeiNull;
    Trainingsmodus = 1;
    Gelandet = 0;
    Fahrt = 50;
    Querlage = 1.0f;
    Tippe({kSpace});
    const double rho = BerechneLuftdichte(-SegelflugzeugZ);
    // Level flight means lift equals weight, solved for speed. A coefficient of zero would divide
    // by zero and a negative one would put a negative number under the root, so those cases expect
    // the stall speed.
    const double erwartet = f.stallfahrt ? vs : std::sqrt(2 * Gewicht / (Flaeche * f.caBeiNull * rho));
    EXPECT_NEAR(Fahrt, erwartet, 1e-3 * erwartet);
    EXPECT_TRUE(std::isfinite(Steigen));
    EXPECT_EQ(Querlage, 0);
  }
}

TEST_F(Tasten, F10ChoosesRouteObjectsOnlyWhenThereAreAny) {
  struct Fall {
    std::int32_t objekte, konkurrenten;
    std::vector<std::vector<int>> tasten;
    Byte wahl;
    std::int32_t index;
  };
  // The route objects are the total less the competitors: 5 - 3 = 2, with indices 0 and 1. One
  // step either way from 0 therefore lands on 1, and a second F10 wraps to 0. With equal counts
  // there is nothing to choose and ObjektWahl stays 0.
  const std::vector<Fall> faelle = {
      {3, 3, {{kF10}}, 0, 0},        {3, 3, {{kCtrl, kF10}}, 0, 0},  {0, 0, {{kCtrl, kF10}}, 0, 0},
      {5, 3, {{kF10}}, 1, 1},        {5, 3, {{kF10}, {kF10}}, 1, 0},  // round to the first again
      {5, 3, {{kCtrl, kF10}}, 1, 1},  // backward from the first: the last route object
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.objekte << " objects, " << f.konkurrenten << " competitors, "
                                    << f.tasten.size() << " presses");
    SetUp();
    AnzahlZusatzVerkehr = f.objekte;
    AnzahlKonkurrenten = f.konkurrenten;
    ObjektWahl = 0;
    ObjektWahlIndex = 0;
    for (const auto& t : f.tasten) Tippe(t);
    EXPECT_EQ(ObjektWahl, f.wahl);
    EXPECT_EQ(ObjektWahlIndex, f.index);
  }
}

TEST_F(Tasten, MapKeyPutsTheCursorOnTheGliderOrInTheMiddle) {
  struct Fall {
    std::int32_t breite, hoehe;  // map picture; 0 = no map
    float welt;                  // the world the picture covers: welt x 0.75 welt from (0, 0)
    float x, y;                  // glider
    std::int32_t cx, cy;
  };
  // On an 800 x 600 screen, mostly a map of 4000 x 3000 pixels over
  // x 0 .. 40000 and y 0 .. 30000.
  const Fall faelle[] = {
      {0, 0, 0, 20000, 15000, 399, 299},
      {4000, 3000, 0, 20000, 15000, 399, 299},  // a picture without its world rectangle
      {4000, 3000, 40000, 20000, 15000, 399, 299},
      {4000, 3000, 40000, 1000, 15000, 99, 299},
      {4000, 3000, 40000, 20000, 29500, 399, 549},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.breite << " x " << f.hoehe << " map, glider at " << f.x << ", "
                                    << f.y);
    SetUp();
    BildBreite = 800;
    BildHoehe = 600;
    PositionsHilfe = 1;
    KarteBreite = f.breite;
    KarteHoehe = f.hoehe;
    KarteXLinks = 0;
    KarteXRechts = f.welt;
    KarteYOben = 0;
    KarteYUnten = 0.75f * f.welt;
    SegelflugzeugX = f.x;
    SegelflugzeugY = f.y;
    KartenModus = 0;
    Tippe({kK});
    EXPECT_EQ(KartenModus, 1);
    // One map pixel covers 10 world units. Near an edge the picture stops scrolling and the cursor
    // leaves the middle: x 1000 is pixel 100, giving 99; y 29500 is pixel 2950, which is 550 below
    // the top of the last 600 rows, giving 549.
    EXPECT_EQ(KartenMausX, f.cx);
    EXPECT_EQ(KartenMausY, f.cy);
    const float rate = Framerate;
    Framerate = 7;  // the map screen measures its own rate
    Tippe({kK});
    EXPECT_EQ(KartenModus, 0);
    // Closing the map must bring back the flight's rate, because control steps are scaled by 1 /
    // Framerate and would be far too large at 7.
    EXPECT_EQ(Framerate, rate);
  }
}

TEST_F(Tasten, ControlRatesFollowSpeedFlapAndBallast) {
  const float vs = Stallfahrt(1);
  struct Fall {
    float fahrt, ballast, maxBallast;
    float wirkung, ballastFaktor;
  };
  // The effect is speed over stall speed, held between 0.4 and 2. Ballast of 50 out of 100 cuts
  // the aileron step to 0.8 but not its limit; a maximum of 0 must give factor 1 even with 100
  // aboard, without dividing by it.
  for (const Fall& f : {Fall{0, 0, 0, 0.4f, 1}, Fall{vs, 0, 0, 1, 1}, Fall{1.5f * vs, 100, 0, 1.5f, 1},
                        Fall{10 * vs, 0, 0, 2, 1}, Fall{vs, 50, 100, 1, 0.8f}}) {
    SCOPED_TRACE(testing::Message() << "Fahrt " << f.fahrt << " ballast " << f.ballast << "/"
                                    << f.maxBallast);
    Fahrt = f.fahrt;
    Wasserballast = f.ballast;
    MaxWasserballast = f.maxBallast;
    Frame();
    EXPECT_FLOAT_EQ(Schrittzeit, 1 / Framerate);
    EXPECT_FLOAT_EQ(Ruderwirkung, f.wirkung);
    EXPECT_FLOAT_EQ(QuerruderMax, ACRollrate * Schrittzeit * f.wirkung);
    EXPECT_NEAR(QuerruderSchritt, ACRollschritt * Schrittzeit * f.wirkung * f.ballastFaktor, 1e-7);
    // 57.3 converts degrees to radians. Unlike the aileron values, this limit is the same for
    // every speed and ballast in the table.
    EXPECT_FLOAT_EQ(HoehenruderMax, 13.0f / 57.3f - Trimmung + 4.0f / 57.3f);
  }
}

TEST_F(Tasten, TowTurnAndInputFlagsLastUntilAFrameWithoutAnyKey) {
  Druecke({kX, kUp});
  Frame();
  // A turn of 15 degrees per second, in radians, shared out over the frames of one second.
  EXPECT_FLOAT_EQ(SchleppKurvenbefehl, 15.0f / 57.3f / Framerate);
  EXPECT_EQ(HoehenruderAktiv, 1);
  LassLos({kX});
  // Releasing X alone does not clear the command, since the reset belongs to the frame in which no
  // key at all is down.
  Frame();
  EXPECT_GT(SchleppKurvenbefehl, 0) << "another key is still down";
  LassLos({kUp});
  Frame();
  EXPECT_EQ(SchleppKurvenbefehl, 0);
  EXPECT_EQ(HoehenruderAktiv, 0);
}

}  // namespace

namespace {

TEST_F(Tasten, DistanceAndPressureMessagesInTheUnitsOfTheFlight) {
  struct Fall {
    Byte imperial;
    int taste;
    std::int32_t zeile;
    std::string text;
  };
  // The airfield's reference point lies 300 m up: 1020 - 0.1142 x 300 hPa.
  const std::vector<Fall> faelle = {
      {0, 0x57, 2, "Switch distance: 245 m"},
      {1, 0x57, 2, "Switch distance: 804 ft"},
      {0, 0x30, 3, "985.7hPa"},
      {1, 0x30, 3, "739.5Torr"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    SetUp();
    Sprache = 2;
    ImperialUnits = f.imperial;
    // The flag and the factors are set together so that unit names and numbers agree.
    Umrechnungsfaktoren = f.imperial == 1
                              ? std::array<float, 5>{3.281f, 0.5396f, 3.2816668f, 0.5396f, 0.75024f}
                              : std::array<float, 5>{1, 1, 1, 1, 1};
    // SetUp loaded the texts for language 1, so they have to be set again after the change to 2.
    SetLanguageTexts();
    LuftdruckNN = 1020;
    Cockpitsicht = 0;
    SichtVorbeiflug = 1;
    Vorbeiflugabstand = 250;
    Tippe({f.taste});
    EXPECT_EQ(CockpitMessages[static_cast<std::size_t>(f.zeile)].text.view(), f.text);
  }
}

}  // namespace
