// The joystick layer on SDL's virtual joysticks: capabilities from the axis
// and hat counts, positions in 0 .. 65535, buttons, the hat in hundredths of
// a degree, and a device that is gone.  The rumble mix of a device that only
// rumbles.
#include <gtest/gtest.h>

#include "platform/Haptik.h"
#include "platform/Joystick.h"

namespace {

TEST(Joystick, VirtualStickReadsLikeADevice) {
  const int n = gw::AttachVirtualJoystick(4, 3, 1, "Test\x01Stick \xC3\xA4\xE2\x82\xAC");
  ASSERT_EQ(n, 0) << "a real joystick is attached; these tests expect none";
  gw::JoyCaps caps;
  ASSERT_TRUE(gw::JoyGetDevCaps(0, caps));
  EXPECT_EQ(caps.NumAxes, 4);
  EXPECT_EQ(caps.NumButtons, 3);
  EXPECT_EQ(caps.Caps, gw::kJoyCapsHasZ | gw::kJoyCapsHasR | gw::kJoyCapsHasPov);
  EXPECT_EQ(caps.Name, "Test\x01Stick \xE4\x80");  // UTF-8 a-umlaut and euro sign as Windows-1252
  EXPECT_FALSE(gw::JoyGetDevCaps(1, caps));

  gw::SetVirtualJoystickAxis(0, 0, 32767);
  gw::SetVirtualJoystickAxis(0, 1, -32768);
  gw::SetVirtualJoystickAxis(0, 2, 0);
  gw::SetVirtualJoystickAxis(0, 3, -16384);
  gw::SetVirtualJoystickButton(0, 1, true);
  struct Hat {
    int set, read;
  } hats[] = {{-1, gw::kJoyPovCentred}, {0, 0},         {4500, 4500},   {9000, 9000},  {13500, 13500},
              {18000, 18000},           {22500, 22500}, {27000, 27000}, {31500, 31500}};
  for (const auto& h : hats) {
    gw::SetVirtualJoystickHat(0, 0, h.set);
    gw::JoyPos pos;
    ASSERT_TRUE(gw::JoyGetPosEx(0, pos));
    EXPECT_EQ(pos.Pov, h.read);
    EXPECT_EQ(pos.X, 65535);
    EXPECT_EQ(pos.Y, 0);
    EXPECT_EQ(pos.Z, 32768);
    EXPECT_EQ(pos.R, 16384);
    EXPECT_EQ(pos.Buttons, 2u);
  }
  gw::DetachVirtualJoystick(0);
  gw::JoyPos pos;
  EXPECT_FALSE(gw::JoyGetPosEx(0, pos));
  EXPECT_FALSE(gw::JoyGetDevCaps(0, caps));
}

TEST(Joystick, TwoAxesGiveNoZNoRNoHat) {
  ASSERT_EQ(gw::AttachVirtualJoystick(2, 1, 0, "Pad"), 0);
  gw::JoyCaps caps;
  ASSERT_TRUE(gw::JoyGetDevCaps(0, caps));
  EXPECT_EQ(caps.Caps, 0u);
  gw::JoyPos pos;
  ASSERT_TRUE(gw::JoyGetPosEx(0, pos));
  EXPECT_EQ(pos.Z, 32768);  // an axis the device lacks rests in the middle
  EXPECT_EQ(pos.Pov, gw::kJoyPovCentred);
  EXPECT_FALSE(gw::Haptics().HasHaptics(0));  // a virtual stick has no force feedback
}

TEST(Haptik, RumbleMixPlaysTheStrongestRunningVoice) {
  gw::RumbleVoice v[3];
  EXPECT_EQ(gw::RumbleMix(v, 3, 1000), 0.0);
  v[0] = {true, 0.3, 0};
  v[1] = {true, 0.8, 1500};  // a jolt until 1500 ms
  v[2] = {false, 1.0, 0};    // stopped
  EXPECT_DOUBLE_EQ(gw::RumbleMix(v, 3, 1000), 0.8);
  EXPECT_DOUBLE_EQ(gw::RumbleMix(v, 3, 1500), 0.3);
  v[0].strength = 7;  // kept within 0 .. 1
  EXPECT_DOUBLE_EQ(gw::RumbleMix(v, 3, 2000), 1.0);

  gw::HapticEffect e;
  e.forceX = 3000;
  e.forceY = -20000;  // beyond the range: full
  e.power = 5000;
  EXPECT_DOUBLE_EQ(gw::HapticStrength(e), 0.5);
  e.power = -3;
  EXPECT_DOUBLE_EQ(gw::HapticStrength(e), 0.0);
}

}  // namespace
