// Force feedback of a joystick: one haptic device, opened from the joystick,
// with effects that are created once and then started, changed and stopped.
//
// An effect is described the way the program sets it: a force vector in
// -10000 .. 10000 per axis (its direction and, by its larger component, its
// strength), a power 0 .. 10000 that scales it, a period for the periodic
// effects and a length (0 = until stopped).  The SDL2 layer maps a spring to
// SDL's spring condition (or to the device's autocentre when it has no
// spring), a sine and a constant force to SDL's periodic and constant
// effects, and plays the sines and constant forces as rumble on a device that
// only rumbles.  Whatever the device cannot do is refused (Create gives -1).
//
// Tests install a layer of their own with SetHapticLayer.
#pragma once

namespace gw {

enum class HapticKind { Spring, Sine, Constant };

struct HapticEffect {
  const char* name = "";  // the effect's name (diagnostics, test layers)
  HapticKind kind = HapticKind::Sine;
  int forceX = 0, forceY = 0;  // -10000 .. 10000
  int power = 10000;           // 0 .. 10000
  int periodMs = 50;           // sine period, 1 .. 65535
  int lengthMs = 0;            // 0 = plays until stopped

  friend bool operator==(const HapticEffect&, const HapticEffect&) = default;
};

class HapticLayer {
 public:
  virtual ~HapticLayer() = default;
  // The joystick of device number `joystick` reports force feedback.
  virtual bool HasHaptics(int joystick) = 0;
  // Opens the haptic device of that joystick (closing one opened before).
  virtual bool Open(int joystick) = 0;
  virtual void Close() = 0;
  // A new effect on the open device: its id, or -1 when it cannot be made.
  virtual int Create(const HapticEffect& effect) = 0;
  virtual bool Update(int id, const HapticEffect& effect) = 0;
  // Plays the effect once through (an effect without length until stopped).
  virtual bool Run(int id) = 0;
  virtual bool Stop(int id) = 0;
  // The device's own centring spring; false when it has none.
  virtual bool SetAutocenter(bool on) = 0;
  // Once a frame: what runs on its own in time (the end of a jolt on a
  // device that only rumbles) is brought up to date.
  virtual void Refresh() {}
};

// The layer in use: SDL's unless a test installed another.
HapticLayer& Haptics();
// nullptr puts SDL's layer back.
void SetHapticLayer(HapticLayer* layer);
// Closes SDL's haptic device (the joystick layer's shut-down calls it).
void ShutDownHaptics();

// Strength 0 .. 1 of an effect as the device plays it: its larger force
// component times its power, each taken within its range.
double HapticStrength(const HapticEffect& effect);

// One effect of a device that only rumbles, as the rumble mix sees it.
struct RumbleVoice {
  bool running = false;
  double strength = 0;   // 0 .. 1
  unsigned untilMs = 0;  // end of a timed effect (0 = plays until stopped)
};
// The rumble a device plays at `nowMs`: the strongest voice still running.
double RumbleMix(const RumbleVoice* voices, int count, unsigned nowMs);

}  // namespace gw
