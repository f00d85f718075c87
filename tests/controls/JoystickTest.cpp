// The joystick through SDL's virtual joysticks: the device flags and the
// report file, the stick's dead zone, range and response, the throttle's
// hold zone, the hat, the rudder pedals' slew, view panning and a device
// that stops answering.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "controls/Joysticktools.h"
#include "controls/Knueppel.h"
#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "platform/Joystick.h"
#include "support/TestSupport.h"

namespace {

using namespace gw;

constexpr int kX = 0, kY = 1, kZ = 2, kR = 3;

class Joysticktools : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.EnterExe();
    JoyTotzoneX = JoyTotzoneY = 70;
    JoyTotzoneZ = 100;
    JoyBereichX = JoyBereichY = JoyBereichRuder = 1000;
    Blickschritt = 0.08726f;
    Framerate = 20;
    Fahrt = 30;
    EingabeModus = 1;
    ZAchseBremsklappen = 1;
    Autokoordination = 1;
    QuerruderMax = 0.05f;
    QuerruderSchritt = 0.01f;
    SeitenruderMax = 0.5f;
    SeitenruderSchritt = 0.05f;
    RuderFaktor = 1;
    Woelbklappe = 1;
    PolarTabellen[1].AuftriebsKurve.Abrisswinkel = 0.2f;
    ACRecord.KnueppelWeg1 = 15;
    ACRecord.KnueppelWeg2 = 20;
    BremsklappenMax = 1;
  }

  // A stick with X, Y, throttle and rudder, two buttons and a hat, set up as start-up does.
  void Stick(int axes = 4) {
    ASSERT_EQ(AttachVirtualJoystick(axes, 2, 1, "Test\x07Stick"), 0)
        << "a real joystick is attached; these tests expect none";
    InitJoystick();
    ASSERT_EQ(JoystickVorhanden, 1);
    JoystickAktiv = 1;
    std::int32_t mz = 0, mr = 0;
    JoystickMittelwerte(JoystickMitteX, JoystickMitteY, mz, mr);
  }

  static void Achse(int axis, int value) { SetVirtualJoystickAxis(0, axis, value); }

  gwtest::BaseFolder folder_{"joystick"};
};

TEST_F(Joysticktools, FlagsAndReportFile) {
  // Without a device: everything false, no device line.
  InitJoystick();
  EXPECT_EQ(JoystickVorhanden, 0);
  EXPECT_EQ(gwtest::ReadFile(folder_.Path("EXE/JOYSTICK.TXT")),
            "Joystick  :FALSE\r\nZ-Achse   :FALSE\r\nFFB       :FALSE\r\nCoolie Hat:FALSE\r\n"
            "Ruder 1   :FALSE\r\nRuder 2   :FALSE\r\nRuder 3   :FALSE\r\n");

  // A stick with throttle, rudder axis and hat, and pedals as device 2.
  ASSERT_EQ(AttachVirtualJoystick(4, 2, 1, "Test\x07Stick, a name longer than thirty-two"), 0);
  ASSERT_EQ(AttachVirtualJoystick(3, 0, 0, "Pedale"), 1);
  InitJoystick();
  EXPECT_EQ(JoystickVorhanden, 1);
  EXPECT_EQ(JoystickZAchse, 1);
  EXPECT_EQ(FFBVerfuegbar, 0);  // the device reports no force feedback
  EXPECT_EQ(JoystickCoolieHat, 1);
  EXPECT_EQ(Ruder1, 1);
  EXPECT_EQ(Ruder2, 1);
  EXPECT_EQ(Ruder3, 0);
  EXPECT_EQ(RuderVorhanden, 1);
  EXPECT_EQ(gwtest::ReadFile(folder_.Path("EXE/JOYSTICK.TXT")),
            "Joystick  :TRUE\r\nZ-Achse   :TRUE\r\nFFB       :FALSE\r\nCoolie Hat:TRUE\r\n"
            "Ruder 1   :TRUE\r\nRuder 2   :TRUE\r\nRuder 3   :FALSE\r\n"
            "Ger\xE4t 0:TestStick, a name longer than th 4 19\r\n"
            "Ger\xE4t 1:Pedale 3 1\r\n");
  std::int32_t mx = 9, my = 9, mz = 9, mr = 9;
  JoystickMittelwerte(mx, my, mz, mr);
  EXPECT_EQ(mx, 0);
  EXPECT_EQ(my, 0);
  EXPECT_EQ(mz, 0);
  EXPECT_EQ(mr, 0);
}

// Aileron and elevator from the stick: nothing inside the dead zone, the
// signed square of the deflection beyond it, the gain table on the elevator.
TEST_F(Joysticktools, StickDeadZoneRangeAndResponse) {
  Stick();
  const double stall = 0.2, trim = 0.03;
  Trimmung = static_cast<float>(trim);
  struct Case {
    int x, y;               // SDL axis values
    float querruderVorher;  // aileron before the frame
    double querruder, knueppelQuer, hoehenruder, knueppelFrei, knueppelLaengs;
  } cases[] = {
      // +-70 after the reading: inside the dead zone.
      {2294, -2294, 0, 0, 0, 0, 1, 0},
      // Full right, far from the target: half a step toward it.  Full pull:
      // e = 0.93^2, gain of entry Round(8.649) = 9.
      {32767, 32767, 0, 0.005, 0.8649 * 15, (stall - trim + 4 / 57.3) * 0.8649 * 0.88, 1 - 0.8649,
       -0.8649 * 20},
      // Full left near the target: 3 d / Framerate.  Full push.
      {-32768, -32768, -0.04, -0.04 + 3 * (-0.043245 + 0.04) / 20, -0.8649 * 15,
       (trim / 2 + 12 / 57.3) * -0.8649 * 0.88, 1 - 0.8649, 0.8649 * 20},
      // Half right (500 - 70 = 430): s^2 = 0.1849, near the target.  Half pull: gain entry 2.
      {16384, 16384, 0, 3 * 0.1849 * 0.05 / 20, 0.1849 * 15, (stall - trim + 4 / 57.3) * 0.1849, 1 - 0.1849,
       -0.1849 * 20},
  };
  for (const auto& c : cases) {
    Achse(kX, c.x);
    Achse(kY, c.y);
    Querruder = c.querruderVorher;
    Hoehenruder = 0.5f;
    Joystickabfrage();
    EXPECT_NEAR(Querruder, c.querruder, 1e-6) << c.x;
    EXPECT_NEAR(KnueppelQuer, c.knueppelQuer, 1e-4) << c.x;
    EXPECT_EQ(QuerruderAktiv, c.knueppelQuer != 0 ? 1 : 0) << c.x;
    EXPECT_NEAR(Hoehenruder, c.hoehenruder, 1e-6) << c.y;
    EXPECT_NEAR(KnueppelFrei, c.knueppelFrei, 1e-6) << c.y;
    EXPECT_NEAR(KnueppelLaengs, c.knueppelLaengs, 1e-4) << c.y;
    EXPECT_EQ(HoehenruderAktiv, c.knueppelLaengs != 0 ? 1 : 0) << c.y;
  }

  // Below 4 m/s the stick does nothing: the glider can stand still.
  Fahrt = 4;
  Hoehenruder = 0.5f;
  Joystickabfrage();
  EXPECT_EQ(Hoehenruder, 0.5f);
  // Stalled: no aileron.
  Fahrt = 30;
  Ueberzogen = 1;
  Querruder = 0;
  Joystickabfrage();
  EXPECT_EQ(Querruder, 0.0f);
  EXPECT_EQ(KnueppelQuer, 0.0f);
}

// The throttle axis sets the airbrakes; its middle (+-100) holds them.
TEST_F(Joysticktools, ThrottleHoldZoneAndEnds) {
  Stick();
  struct Case {
    int z;
    float vorher, bremsklappen;
    Byte radbremse;
  } cases[] = {
      {0, 0.4f, 0.4f, 0},                                  // the middle holds
      {3277, 0.4f, 0.4f, 0},                               // 100: still held
      {-3310, 0.4f, 0.4495f, 0},                           // -101 moves them: (1 - 0.101) / 2
      {-32768, 0.4f, 0.0f, 0},   {-31130, 0.4f, 0.0f, 0},  // -950: 2.5 % snaps to 0
      {16384, 0.4f, 0.75f, 0},   {31130, 0.4f, 1.0f, 1},   // 950: 97.5 % snaps to full, the wheel brake on
      {32767, 0.0f, 1.0f, 1},
  };
  for (const auto& c : cases) {
    Achse(kZ, c.z);
    Bremsklappen = c.vorher;
    Radbremse = 0;
    Joystickabfrage();
    EXPECT_NEAR(Bremsklappen, c.bremsklappen, 1e-6) << c.z;
    EXPECT_EQ(Radbremse, c.radbremse) << c.z;
  }
  // Without the option the throttle is left alone.
  ZAchseBremsklappen = 0;
  Achse(kZ, -32768);
  Bremsklappen = 0.4f;
  Joystickabfrage();
  EXPECT_EQ(Bremsklappen, 0.4f);
}

TEST_F(Joysticktools, HatTurnsHeadAndCameras) {
  Stick();
  const float s = Blickschritt;
  // Cockpit: the head turns 5 degrees a frame, no higher than 75 and no
  // farther than 150 degrees.
  Cockpitsicht = 1;
  SetVirtualJoystickHat(0, 0, 0);
  for (int i = 0; i < 40; ++i) Joystickabfrage();
  EXPECT_NEAR(KopfNick, 15 * s, 1e-5);
  SetVirtualJoystickHat(0, 0, 27000);
  for (int i = 0; i < 40; ++i) Joystickabfrage();
  EXPECT_NEAR(KopfGier, 30 * s, 1e-5);
  SetVirtualJoystickHat(0, 0, 13500);  // right and down
  Joystickabfrage();
  EXPECT_NEAR(KopfGier, 29 * s, 1e-5);
  EXPECT_NEAR(KopfNick, 14 * s, 1e-5);

  // Outside: the rear view becomes the chase view; the camera turns without limit.
  Cockpitsicht = 0;
  SichtHeck = 1;
  SichtwechselErlaubt = 1;
  KameraGier = KameraNick = 0;
  SetVirtualJoystickHat(0, 0, 4500);
  Joystickabfrage();
  EXPECT_EQ(SichtVerfolger, 1);
  EXPECT_EQ(Cockpitsicht, 0);
  EXPECT_NEAR(KameraNick, -s, 1e-6);
  EXPECT_NEAR(KameraGier, -s, 1e-6);
  // The free camera turns the other way.
  SichtFreieKamera = 1;
  Joystickabfrage();
  EXPECT_NEAR(KameraNick, 0, 1e-6);
  EXPECT_NEAR(KameraGier, 0, 1e-6);
  // A centred hat does nothing.
  SetVirtualJoystickHat(0, 0, -1);
  Joystickabfrage();
  EXPECT_NEAR(KameraGier, 0, 1e-6);
}

// A step of the pedals: the rudder speeds up by 2 / Framerate a frame, slows
// down near the target and snaps onto it within 0.2 degree.
TEST_F(Joysticktools, RudderSlewsToThePedals) {
  EingabeModus = 2;
  Stick();
  ASSERT_EQ(Ruder1, 1);
  FlugGestartet = 1;
  Achse(kR, -32768);  // full left pedal: r = 1, target 0.5
  Joystickabfrage();
  EXPECT_NEAR(RuderachsenGeschw, 0.1, 1e-6);
  EXPECT_NEAR(Seitenruder, 0.005, 1e-6);
  EXPECT_EQ(SeitenruderAktiv, 1);
  float vorher = Seitenruder, vmax = 0;
  int frames = 1;
  while (Seitenruder != 0.5f && frames < 200) {
    Joystickabfrage();
    ++frames;
    EXPECT_GE(Seitenruder, vorher);
    EXPECT_LE(Seitenruder, 0.5f);
    vmax = std::max(vmax, RuderachsenGeschw);
    vorher = Seitenruder;
  }
  EXPECT_EQ(Seitenruder, 0.5f);
  EXPECT_EQ(RuderachsenGeschw, 0.0f);
  EXPECT_LE(vmax, 1.0f);
  EXPECT_LT(frames, 200);

  // Without a rudder mode the axis reads 0 and moves nothing.
  EingabeModus = 1;
  Seitenruder = 0;
  Joystickabfrage();
  EXPECT_EQ(JoystickRuder, 0);
  EXPECT_EQ(Seitenruder, 0.0f);
}

TEST_F(Joysticktools, ButtonOnePansTheViewAndAStickThatIsGoneReadsCentred) {
  Stick();
  Cockpitsicht = 1;
  SetVirtualJoystickButton(0, 0, true);
  Achse(kX, 0);
  Joystickabfrage();
  EXPECT_EQ(KopfGier, 0.0f);  // at rest nothing turns
  EXPECT_EQ(WindSoundFahrt, 9999.0f);
  Achse(kX, -32768);
  Achse(kY, 32767);
  Querruder = 0;
  Joystickabfrage();
  EXPECT_NEAR(KopfGier, Blickschritt, 1e-6);
  EXPECT_NEAR(KopfNick, Blickschritt, 1e-6);
  EXPECT_EQ(Querruder, 0.0f);  // no control input while panning

  DetachVirtualJoystick(0);
  Joystickabfrage();
  EXPECT_EQ(JoystickX, 0);
  EXPECT_EQ(JoystickY, 0);
  EXPECT_EQ(JoystickPOV, -1);
  EXPECT_EQ(JoystickKnopf1, 0);
}

}  // namespace
