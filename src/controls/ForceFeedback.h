// Force feedback of the stick: a centring spring that stiffens with the
// airspeed, a rumble while rolling on the ground, a jolt at touchdown and at
// a crash, vibrations from the gear, the airbrakes, the tow plane's wake,
// stall buffet and overspeed.
//
// The seven effects are defined here by name (there is no effects file on
// this platform) and created on the joystick's haptic device at start-up:
//   "Feder"         spring            Power
//   "Rollen"        sine              Period, Power
//   "Landung"       constant, once    Constant, Power
//   "vibrate1"      sine              Constant
//   "fahrwerk"      sine              Constant
//   "bremsklappen"  sine              Constant
//   "schlepperwake" sine              Constant
// Constant is a force pair (x, y) in -10000 .. 10000, Power 0 .. 10000;
// every value is kept within its range.  An effect the device cannot play is
// left out without a word.  The effect operations touch the device only with
// ForceFeedback = 1, JoystickVorhanden = 1 and FFBVerfuegbar = 1, and send a
// value only when it changed.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "platform/Haptik.h"

namespace gw {

// The effects, in the order of the table above.
enum class FFBEffekt { Feder, Rollen, Landung, Vibrate1, Fahrwerk, Bremsklappen, Schlepperwake };

// Opens the haptic device of the first joystick and creates the effects.
void LadeForceEffekte();

void FFB_FederStart();
void FFB_RollenStart();
void FFB_LandungStart();
void FFB_FederStop();
void FFB_RollenStop();
void FFB_VibrateStop();
void FFB_FahrwerkStop();
void FFB_BremsklappenStop();
void FFB_SchlepperwakeStop();
void FFB_VibrateStart();
void FFB_BremsklappenStart();
void FFB_SchlepperwakeStart();
void FFB_FahrwerkStart();
void FFB_FederSetStaerke(std::int32_t n);
void FFB_RollenSet(std::int32_t periode, std::int32_t n);
void FFB_LandungStoss(std::int32_t n);
void FFB_VibrateSet(std::int32_t n);
void FFB_FahrwerkSet(std::int32_t n);
void FFB_BremsklappenSet(std::int32_t n);
void FFB_SchlepperwakeSet(std::int32_t n);

// The effects that the glider and the launch use, started or stopped.
void StartForceFeedback();
void StopForceFeedback();
// The photo viewer: the vibrations stop and the stick centres itself; then
// back at zero force.
void FFB_PauseEffekte();
void FFB_ResumeEffekte();
void FFB_RollenAus();
void FFB_UpdateFeder(float v);
void FFB_UpdateRollen(float v);
void FFB_UpdateLandung(float vs, float v);
// Once a frame: every effect from the flight state.
void UpdateForceFeedback();

// One effect: its id on the device (-1 = not there), whether it plays, the
// values the program set and the values the device was last given.
struct FFBZustand {
  int id = -1;
  bool laeuft = false;
  HapticEffect effekt;
  HapticEffect gesendet;
};
extern std::array<FFBZustand, 7> FFBEffekte;  // by FFBEffekt
extern Byte FFBStossGespielt;                 // the jolt of the current crash has been played

}  // namespace gw
