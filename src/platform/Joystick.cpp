/*
 * Reads joysticks through SDL and converts their axes, buttons, hat and name to the ranges and
 * character set the program works with. Nearly all calls reach a device through Handle, which
 * starts SDL on demand and keeps one open handle per device number in the shared devices record.
 * It checks that handle against SDL's current list each time, so unplugging and renumbering are
 * noticed on the next call. JoyShutdown releases everything and resets the record, after which a
 * later call starts afresh. The virtual joystick functions feed the same path for tests.
 */
#include "platform/Joystick.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "platform/Haptik.h"

namespace gw {

namespace {

struct Devices {
  bool started = false;
  Uint32 subsystems = 0;  // what this layer started
  std::array<SDL_Joystick*, kJoyMaxDevices> open{};
};
Devices devices;

// Starts the subsystems once. After a failure started stays false, so the next call tries again.
bool Start() {
  if (devices.started) return true;
  // A pilot expects the stick to answer even while another window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  devices.subsystems = SDL_INIT_JOYSTICK;
  // Without haptics the sticks still read; force feedback is then unavailable.
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) devices.subsystems |= SDL_INIT_HAPTIC;
  devices.started = true;
  return true;
}

SDL_Joystick* Handle(int n) {
  if (n < 0 || n >= kJoyMaxDevices || !Start()) return nullptr;
  // The list has become shorter than this number, so a handle still kept for it is stale and is
  // closed here.
  if (n >= SDL_NumJoysticks()) {
    if (devices.open[n]) {
      SDL_JoystickClose(devices.open[n]);
      devices.open[n] = nullptr;
    }
    return nullptr;
  }
  // Device numbers follow SDL's list, which moves when devices come and go:
  // a handle kept for the number must still be the device listed there.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(n);
  SDL_Joystick*& j = devices.open[n];
  if (j && (SDL_JoystickInstanceID(j) != id || !SDL_JoystickGetAttached(j))) {
    SDL_JoystickClose(j);
    j = nullptr;
  }
  // The handle stays in the table and belongs to this layer; callers must not close it. A failed
  // open leaves nullptr and is tried again on the next call.
  if (!j) j = SDL_JoystickOpen(n);
  return j;
}

std::int32_t PovOf(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP:
      return 0;
    case SDL_HAT_RIGHTUP:
      return 4500;
    case SDL_HAT_RIGHT:
      return 9000;
    case SDL_HAT_RIGHTDOWN:
      return 13500;
    case SDL_HAT_DOWN:
      return 18000;
    case SDL_HAT_LEFTDOWN:
      return 22500;
    case SDL_HAT_LEFT:
      return 27000;
    case SDL_HAT_LEFTUP:
      return 31500;
    default:
      return kJoyPovCentred;
  }
}

Uint8 HatOf(int hundredths) {
  switch (hundredths) {
    case 0:
      return SDL_HAT_UP;
    case 4500:
      return SDL_HAT_RIGHTUP;
    case 9000:
      return SDL_HAT_RIGHT;
    case 13500:
      return SDL_HAT_RIGHTDOWN;
    case 18000:
      return SDL_HAT_DOWN;
    case 22500:
      return SDL_HAT_LEFTDOWN;
    case 27000:
      return SDL_HAT_LEFT;
    case 31500:
      return SDL_HAT_LEFTUP;
    // Only the eight exact directions match; -1 and values in between, such as 4600, centre the
    // hat.
    default:
      return SDL_HAT_CENTERED;
  }
}

// SDL's names are UTF-8; the program's texts are Windows-1252.
std::string Cp1252Of(const char* utf8) {
  // Code points that Windows-1252 places in 0x80 .. 0x9F, each with its byte. The rest of the
  // upper half needs no table.
  static const std::array<std::pair<unsigned, unsigned char>, 27> upper = {
      {{0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
       {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
       {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
       {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
       {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}}};
  std::string out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8 ? utf8 : "");
  while (*p) {
    unsigned c = *p++;
    // The lead byte tells how many continuation bytes follow: 0xE2 announces 2.
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && more == 0) {  // a stray continuation byte
      out.push_back('?');
      continue;
    }
    // Strips the length marks from the lead byte. For E2 82 AC this leaves 2, and the loop builds
    // 0x82 and then 0x20AC, which the table maps to 0x80.
    if (more > 0) c &= 0x3Fu >> more;
    bool ok = true;
    for (; more > 0; --more) {
      // The terminating zero fails this test as well, so a cut-off sequence cannot run past the
      // end. The offending byte is not consumed and is decoded afresh in the next round.
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (*p++ & 0x3F);
    }
    if (!ok) {
      out.push_back('?');
      continue;
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    // A character without a Windows-1252 byte keeps the question mark.
    char mapped = '?';
    for (const auto& [code, byte] : upper)
      if (code == c) mapped = static_cast<char>(byte);
    out.push_back(mapped);
  }
  return out;
}

std::int32_t Axis(SDL_Joystick* j, int axis) {
  // An axis the device lacks reads as the middle position, not as one end.
  if (axis >= SDL_JoystickNumAxes(j)) return 32768;
  // -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535. The value is widened first because
  // the sum does not fit 16 bits.
  return static_cast<std::int32_t>(SDL_JoystickGetAxis(j, axis)) + 32768;
}

}  // namespace

bool JoyGetDevCaps(int n, JoyCaps& caps) {
  SDL_Joystick* j = Handle(n);
  if (!j) return false;
  caps = JoyCaps{};
  caps.NumAxes = SDL_JoystickNumAxes(j);
  caps.NumButtons = SDL_JoystickNumButtons(j);
  // SDL reports an error as a negative count, which is treated as none.
  if (caps.NumAxes < 0) caps.NumAxes = 0;
  if (caps.NumButtons < 0) caps.NumButtons = 0;
  // Axes are assigned in order, so a device with four sets the Z and R bits but not U and V.
  if (caps.NumAxes >= 3) caps.Caps |= kJoyCapsHasZ;
  if (caps.NumAxes >= 4) caps.Caps |= kJoyCapsHasR;
  if (caps.NumAxes >= 5) caps.Caps |= kJoyCapsHasU;
  if (caps.NumAxes >= 6) caps.Caps |= kJoyCapsHasV;
  if (SDL_JoystickNumHats(j) >= 1) caps.Caps |= kJoyCapsHasPov;
  caps.Name = Cp1252Of(SDL_JoystickName(j));
  return true;
}

bool JoyGetPosEx(int n, JoyPos& pos) {
  SDL_Joystick* j = Handle(n);
  if (!j) return false;
  // Fetches the current state without relying on an event loop. The attachment test comes after
  // it, because the update is what notices a device being unplugged.
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(j)) return false;
  pos = JoyPos{};
  pos.X = Axis(j, 0);
  pos.Y = Axis(j, 1);
  pos.Z = Axis(j, 2);
  pos.R = Axis(j, 3);
  const int buttons = SDL_JoystickNumButtons(j);
  // Buttons holds 32 bits; further buttons are ignored, and shifting by 32 or more would be
  // undefined.
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(j, b)) pos.Buttons |= 1u << b;
  pos.Pov = SDL_JoystickNumHats(j) >= 1 ? PovOf(SDL_JoystickGetHat(j, 0)) : kJoyPovCentred;
  return true;
}

void* JoyDeviceHandle(int n) {
  return Handle(n);
}

void JoyShutdown() {
  // Without this, a shutdown before first use would query and quit subsystems that were never
  // started.
  if (!devices.started) return;
  // The haptic device hangs on its joystick: it goes first.
  ShutDownHaptics();
  for (SDL_Joystick*& j : devices.open) {
    if (j) SDL_JoystickClose(j);
    j = nullptr;
  }
  // Runs from the last index down, since detaching a device moves the later ones forward and a
  // rising loop would skip some.
  for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
    if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
  // Stops just the subsystems recorded at the start, so others in use elsewhere keep running.
  SDL_QuitSubSystem(devices.subsystems);
  devices = Devices{};
}

int AttachVirtualJoystick(int axes, int buttons, int hats, const std::string& name) {
  if (!Start()) return -1;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
  desc.naxes = static_cast<Uint16>(axes);
  desc.nbuttons = static_cast<Uint16>(buttons);
  desc.nhats = static_cast<Uint16>(hats);
  desc.name = name.c_str();
  return SDL_JoystickAttachVirtualEx(&desc);
}

void DetachVirtualJoystick(int n) {
  if (!devices.started || n < 0 || n >= kJoyMaxDevices) return;
  // The kept handle is closed before its device disappears from the list.
  if (devices.open[n]) {
    SDL_JoystickClose(devices.open[n]);
    devices.open[n] = nullptr;
  }
  if (n < SDL_NumJoysticks() && SDL_JoystickIsVirtual(n)) SDL_JoystickDetachVirtual(n);
}

void SetVirtualJoystickAxis(int n, int axis, int value) {
  // SDL applies the value at its next joystick update, which JoyGetPosEx makes before reading; the
  // button and hat setters work the same way.
  if (SDL_Joystick* j = Handle(n)) SDL_JoystickSetVirtualAxis(j, axis, static_cast<Sint16>(value));
}

void SetVirtualJoystickButton(int n, int button, bool down) {
  if (SDL_Joystick* j = Handle(n)) SDL_JoystickSetVirtualButton(j, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void SetVirtualJoystickHat(int n, int hat, int hundredths) {
  if (SDL_Joystick* j = Handle(n)) SDL_JoystickSetVirtualHat(j, hat, HatOf(hundredths));
}

}  // namespace gw
