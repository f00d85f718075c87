// Force feedback through a haptic layer of the test's own, which keeps what
// the device would have been given: availability only with a device that
// reports haptics, the levels within the effects' ranges, the ground roll
// started once and then changed, the touchdown and crash jolts once, the
// vibrations, and no device traffic without force feedback.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/ForceFeedback.h"
#include "controls/Joysticktools.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Grenzen.h"
#include "flight/Schlepp.h"
#include "platform/Haptik.h"
#include "platform/Joystick.h"
#include "support/TestSupport.h"

namespace {

using namespace gw;

struct FakeEffect {
  HapticEffect e;
  bool running = false;
  int runs = 0, stops = 0, updates = 0;
};

class FakeHaptics final : public HapticLayer {
 public:
  bool HasHaptics(int) override {
    ++calls;
    return haptics;
  }
  bool Open(int) override {
    ++calls;
    open = haptics;
    return open;
  }
  void Close() override { open = false; }
  int Create(const HapticEffect& e) override {
    ++calls;
    if (!open || refuse == e.name) return -1;
    effects.push_back({e});
    return static_cast<int>(effects.size()) - 1;
  }
  bool Update(int id, const HapticEffect& e) override {
    ++calls;
    effects.at(id).e = e;
    ++effects.at(id).updates;
    return true;
  }
  bool Run(int id) override {
    ++calls;
    effects.at(id).running = true;
    ++effects.at(id).runs;
    return true;
  }
  bool Stop(int id) override {
    ++calls;
    effects.at(id).running = false;
    ++effects.at(id).stops;
    return true;
  }
  bool SetAutocenter(bool on) override {
    ++calls;
    autocenter = on;
    return true;
  }

  FakeEffect& operator[](const std::string& name) {
    for (auto& f : effects)
      if (name == f.e.name) return f;
    throw std::out_of_range(name);
  }

  bool haptics = true, open = false, autocenter = false;
  std::string refuse;
  int calls = 0;
  std::vector<FakeEffect> effects;
};

class ForceFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHapticLayer(&fake_);
    folder_.EnterExe();
    EingabeModus = 3;
    ForceFeedback = 1;
    FFBStaerke = 1;
    FFBFederFaktor = 1;
    VneKlappe[1] = 50;
    VneKlappe[2] = 45;
    Woelbklappe = 1;
  }
  // A force-feedback stick, set up as start-up does it.
  void Stick() {
    ASSERT_EQ(AttachVirtualJoystick(3, 2, 1, "FFB"), 0) << "a real joystick is attached";
    InitJoystick();
    StartForceFeedback();
  }

  FakeHaptics fake_;
  gwtest::BaseFolder folder_{"ffb"};
};

TEST_F(ForceFeedbackTest, AvailableOnlyWithADeviceThatReportsHaptics) {
  fake_.haptics = false;
  Stick();
  EXPECT_EQ(JoystickVorhanden, 1);
  EXPECT_EQ(FFBVerfuegbar, 0);
  EXPECT_TRUE(fake_.effects.empty());
  const int before = fake_.calls;
  BodenRumpeln = 1;
  Fahrt = 20;
  UpdateForceFeedback();
  StopForceFeedback();
  EXPECT_EQ(fake_.calls, before);  // nothing touches the device

  JoyShutdown();
  fake_.haptics = true;
  Stick();
  EXPECT_EQ(FFBVerfuegbar, 1);
  EXPECT_NE(gwtest::ReadFile(folder_.Path("EXE/JOYSTICK.TXT")).find("FFB       :TRUE\r\n"),
            std::string::npos);
  ASSERT_EQ(fake_.effects.size(), 7u);
  EXPECT_EQ(fake_["Feder"].e.kind, HapticKind::Spring);
  EXPECT_EQ(fake_["Rollen"].e.kind, HapticKind::Sine);
  EXPECT_EQ(fake_["Landung"].e.kind, HapticKind::Constant);
  EXPECT_GT(fake_["Landung"].e.lengthMs, 0);
  for (const char* n : {"vibrate1", "fahrwerk", "bremsklappen", "schlepperwake"})
    EXPECT_EQ(fake_[n].e.kind, HapticKind::Sine) << n;
  // The start: spring, airbrakes and vibration run; no gear, no tow: not those.
  EXPECT_TRUE(fake_["Feder"].running);
  EXPECT_TRUE(fake_["bremsklappen"].running);
  EXPECT_TRUE(fake_["vibrate1"].running);
  EXPECT_FALSE(fake_["fahrwerk"].running);
  EXPECT_FALSE(fake_["schlepperwake"].running);

  // With force feedback switched off nothing is sent either.
  ForceFeedback = 0;
  const int on = fake_.calls;
  Fahrt = 70;
  UpdateForceFeedback();
  FFB_VibrateSet(40);
  EXPECT_EQ(fake_.calls, on);
}

TEST_F(ForceFeedbackTest, ModesOneAndTwoCentreTheStickThemselves) {
  EingabeModus = 1;
  ForceFeedback = 0;
  Stick();
  EXPECT_TRUE(fake_.autocenter);
  EXPECT_TRUE(fake_.effects.empty());
}

TEST_F(ForceFeedbackTest, SpringStiffensWithAirspeedWithinItsRange) {
  Stick();
  struct Case {
    float v, federFaktor, vne1;
    Byte ueberzogen;
    int power;
  } cases[] = {
      {0, 1, 50, 0, 4000},    // at rest
      {5, 1, 50, 0, 4000},    // 5 m/s is not yet above
      {6, 1, 50, 0, 4600},    // 12 % of Vne: 12 x 50 + 4000
      {50, 1, 50, 0, 9000},   // at Vne: 4000 + 5000 x factor
      {80, 1, 50, 0, 9000},   // above Vne it stays
      {30, 1, 50, 1, 4000},   // stalled: the least
      {50, 2, 50, 0, 10000},  // 14000 would be beyond the effect's range
      {30, 1, 0, 0, 4250},    // no never-exceed speed: the airspeed counts as 0 (n = 5)
  };
  for (const auto& c : cases) {
    Fahrt = c.v;
    FFBFederFaktor = c.federFaktor;
    VneKlappe[1] = c.vne1;
    Ueberzogen = c.ueberzogen;
    UpdateForceFeedback();
    EXPECT_EQ(fake_["Feder"].e.power, c.power) << c.v << " " << c.federFaktor << " " << c.vne1;
  }
}

TEST_F(ForceFeedbackTest, GroundRollStartsOnceThenFollowsTheSpeed) {
  Stick();
  BodenRumpeln = 1;
  for (float v : {10.0f, 12.0f, 20.0f, 30.0f}) {
    Fahrt = v;
    UpdateForceFeedback();
  }
  EXPECT_EQ(fake_["Rollen"].runs, 1);
  EXPECT_EQ(fake_["Rollen"].e.periodMs, 50);  // 200 - 5 x 30
  EXPECT_EQ(fake_["Rollen"].e.power, 8400);   // n = 30 / 50 x 80 + 20 = 68
  Fahrt = 10;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["Rollen"].e.periodMs, 150);
  EXPECT_EQ(fake_["Rollen"].e.power, 6800);  // n = 36
  EXPECT_EQ(fake_["Rollen"].runs, 1);
  // Slower than 5 m/s, or off the ground: stopped, once.
  Fahrt = 4;
  UpdateForceFeedback();
  BodenRumpeln = 0;
  Fahrt = 10;
  UpdateForceFeedback();
  UpdateForceFeedback();
  EXPECT_FALSE(fake_["Rollen"].running);
  EXPECT_EQ(fake_["Rollen"].stops, 1);
  // Rolling again starts it again.
  BodenRumpeln = 1;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["Rollen"].runs, 2);
}

TEST_F(ForceFeedbackTest, TouchdownAndCrashJoltOnce) {
  Stick();
  Fahrt = 30;
  FFBAufsetzen = 1;
  UpdateForceFeedback();
  EXPECT_EQ(FFBAufsetzen, 0);
  EXPECT_EQ(fake_["Landung"].runs, 1);
  EXPECT_EQ(fake_["Landung"].e.forceX, 0);
  EXPECT_EQ(fake_["Landung"].e.forceY, 6800);  // n = 30 / 50 x 80 + 20 = 68
  EXPECT_EQ(fake_["Landung"].e.power, 8400);   // 68 x 50 + 5000
  UpdateForceFeedback();
  EXPECT_EQ(fake_["Landung"].runs, 1);

  // The crash asks for the jolt in every step while it lasts: it plays once.
  for (int i = 0; i < 5; ++i) {
    FFBAbsturz = 1;
    UpdateForceFeedback();
  }
  EXPECT_EQ(fake_["Landung"].runs, 2);
  EXPECT_EQ(FFBAbsturz, 0);
  UpdateForceFeedback();
  FFBAbsturz = 1;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["Landung"].runs, 3);  // a new crash request after a quiet frame
}

TEST_F(ForceFeedbackTest, VibrationsByOverspeedBuffetGearAirbrakesAndWake) {
  ACRecord.Einziehfahrwerk = 1;
  StartartSchlepp = 1;
  Stick();
  EXPECT_TRUE(fake_["fahrwerk"].running);
  EXPECT_TRUE(fake_["schlepperwake"].running);
  BuffetAbstand = -2;
  PolarTabellen[2].AuftriebsKurve.Abrisswinkel = 0.25f;
  Woelbklappe = 2;
  const float m = -2 / 57.3f;
  struct Case {
    float fahrt;
    Byte ueberfahrt, buffet, bruch;
    float anstell;
    int k;
  } cases[] = {
      {53, 1, 1, 0, 0.25f, 5000},         // 8 m/s over the flap's Vne of 45: level 100 wins over buffet
      {85, 1, 0, 0, 0, 10000},            // level 500 would be beyond the range
      {40, 0, 1, 0, 0.25f + m / 2, 750},  // halfway into the buffet band: level 15
      {40, 0, 1, 0, 0.25f + 2, 2000},     // deep in it: level 40 at most
      {40, 0, 1, 0, 0.25f + 2 * m, 0},    // below the band
      {53, 1, 0, 1, 0, 0},                // after a structural failure: no overspeed vibration
  };
  for (const auto& c : cases) {
    Fahrt = c.fahrt;
    FFBUeberfahrt = c.ueberfahrt;
    FFBBuffet = c.buffet;
    Strukturbruch = c.bruch;
    Anstellwinkel = c.anstell;
    UpdateForceFeedback();
    EXPECT_EQ(fake_["vibrate1"].e.forceX, c.k) << c.fahrt << " " << c.anstell;
    EXPECT_EQ(fake_["vibrate1"].e.forceY, c.k) << c.fahrt << " " << c.anstell;
  }
  EXPECT_FALSE(fake_["Feder"].running);  // the structural failure let the stick go slack
  Strukturbruch = 0;
  FFBUeberfahrt = FFBBuffet = 0;

  // Gear never extended: nothing sent; extended: 30 x speed in y; retracted: 0 once.
  Fahrt = 40;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["fahrwerk"].updates, 0);
  FahrwerkAus = 1;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["fahrwerk"].e.forceY, 1200);
  FahrwerkAus = 0;
  FahrwerkVorher = 1;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["fahrwerk"].e.forceY, 0);

  // Airbrakes: 30 x speed in both axes above 0.002 of extension.
  Bremsklappen = 0.002f;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["bremsklappen"].e.forceX, 0);
  Bremsklappen = 0.5f;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["bremsklappen"].e.forceX, 1200);
  EXPECT_EQ(fake_["bremsklappen"].e.forceY, 1200);

  // The wake: 40 x its strength in y, 0 outside it.
  SchlepperwakeAn = 1;
  Schlepperwake = 30.4f;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["schlepperwake"].e.forceY, 1200);
  SchlepperwakeAn = 0;
  UpdateForceFeedback();
  EXPECT_EQ(fake_["schlepperwake"].e.forceY, 0);

  // The photo viewer pauses the vibrations and lets the stick centre itself.
  FFB_PauseEffekte();
  for (const char* n : {"vibrate1", "fahrwerk", "bremsklappen", "schlepperwake"})
    EXPECT_FALSE(fake_[n].running) << n;
  EXPECT_TRUE(fake_.autocenter);
  FFB_ResumeEffekte();
  for (const char* n : {"vibrate1", "fahrwerk", "bremsklappen", "schlepperwake"}) {
    EXPECT_TRUE(fake_[n].running) << n;
    EXPECT_EQ(fake_[n].e.forceX, 0) << n;
    EXPECT_EQ(fake_[n].e.forceY, 0) << n;
  }
  EXPECT_FALSE(fake_.autocenter);
}

TEST_F(ForceFeedbackTest, AnEffectTheDeviceCannotPlayIsLeftOut) {
  fake_.refuse = "Feder";
  Stick();
  EXPECT_EQ(fake_.effects.size(), 6u);
  EXPECT_EQ(FFBEffekte[static_cast<int>(FFBEffekt::Feder)].id, -1);
  Fahrt = 40;
  BodenRumpeln = 1;
  UpdateForceFeedback();  // the others go on
  EXPECT_TRUE(fake_["Rollen"].running);
}

}  // namespace
