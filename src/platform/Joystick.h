// The joysticks, read the way the system reads them: a capability record per
// device number (ranges, capability bits, axes in use, product name) and one
// position record per reading (axes X, Y, Z, R in 0 .. 65535 with the middle
// at 32768, button bits, point of view in hundredths of a degree, 65535 when
// centred).  SDL2 underneath: device number n is SDL's joystick index n, its
// axes 0, 1, 2, 3 are X, Y, Z and R and its first hat is the point of view.
//
// The joystick and haptic subsystems start with the first call; AppShutdown
// (or JoyShutdown) closes every device again.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

inline constexpr int kJoyMaxDevices = 16;  // device numbers 0 .. 15

// Capability bits.
inline constexpr std::uint32_t kJoyCapsHasZ = 1;
inline constexpr std::uint32_t kJoyCapsHasR = 2;
inline constexpr std::uint32_t kJoyCapsHasU = 4;
inline constexpr std::uint32_t kJoyCapsHasV = 8;
inline constexpr std::uint32_t kJoyCapsHasPov = 16;

inline constexpr std::int32_t kJoyPovCentred = 65535;

struct JoyCaps {
  std::int32_t XMin = 0, XMax = 65535, YMin = 0, YMax = 65535;
  std::int32_t ZMin = 0, ZMax = 65535, RMin = 0, RMax = 65535;
  std::uint32_t Caps = 0;    // kJoyCaps... bits from the axis and hat counts
  std::int32_t NumAxes = 0;  // axes in use
  std::int32_t NumButtons = 0;
  std::string Name;  // product name, Windows-1252 ('?' for what it cannot hold)
};

struct JoyPos {
  std::int32_t X = 32768, Y = 32768, Z = 32768, R = 32768;  // 0 .. 65535
  std::uint32_t Buttons = 0;                                // bit k = button k + 1 held
  std::int32_t Pov = kJoyPovCentred;                        // 0 .. 31500, or 65535
};

// False when device `n` does not answer (no such device, or it was unplugged).
bool JoyGetDevCaps(int n, JoyCaps& caps);
// One reading of device `n`; false when it does not answer.
bool JoyGetPosEx(int n, JoyPos& pos);
// Closes every device and stops the subsystems this layer started.
void JoyShutdown();

// The device's SDL joystick, opened on first use (nullptr when there is none);
// for the haptic layer.
void* JoyDeviceHandle(int n);

// Test support: a virtual joystick that SDL lists like a real one.  Returns
// its device number, or -1.  `name` may hold any bytes.
int AttachVirtualJoystick(int axes, int buttons, int hats, const std::string& name);
void DetachVirtualJoystick(int n);
// SDL's axis value -32768 .. 32767 (32768 + it is what JoyGetPosEx returns).
void SetVirtualJoystickAxis(int n, int axis, int value);
void SetVirtualJoystickButton(int n, int button, bool down);
// Hundredths of a degree 0, 4500, ..., 31500, or -1 for centred.
void SetVirtualJoystickHat(int n, int hat, int hundredths);

}  // namespace gw
