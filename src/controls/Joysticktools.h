// The joystick: set-up at start-up with the report file "JOYSTICK.TXT", the
// centre offsets of its axes, and once a frame the reading of axes, buttons
// and hat turned into control inputs: aileron and elevator from the stick
// (dead zone, signed square, gain table), the airbrakes from the throttle
// axis, the rudder from a rudder axis through a slew model, and view turns
// from the hat and from the stick while button 1 is held.
//
// Device 1 is joystick number 0, device 2 number 1.  Axes read -1000 .. 1000:
// stick right and stick pulled back positive; the throttle axis at +1000
// extends the airbrakes fully, at -1000 it retracts them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

// Device flags, set by InitJoystick.
extern Byte JoystickVorhanden;  // device 1 answers
extern Byte JoystickZAchse;     // device 1 has a Z (throttle) axis
extern Byte FFBVerfuegbar;      // device 1 reports force feedback
extern Byte JoystickCoolieHat;  // device 1 has a point-of-view hat
extern Byte Ruder1;             // device 1 has an R axis
extern Byte Ruder2;             // device 2 has a Z axis
extern Byte Ruder3;             // device 2 has an R axis
extern Byte RuderVorhanden;     // any of the three
extern Byte JoystickAktiv;      // the joystick is polled each frame

// The frame's reading.
extern std::int32_t JoystickX, JoystickY, JoystickZ, JoystickRuder;
extern std::int32_t JoystickPOV;  // hundredths of a degree 0 .. 31500, -1 centred or absent
extern std::int32_t JoystickKnopf1, JoystickKnopf2;
extern std::int32_t JoystickMitteX, JoystickMitteY;  // centre offsets of X and Y

extern float RuderachsenGeschw;  // slew state of the rudder axis, -1 .. 1

// Elevator gain by Round(10 x |e|) of the shaped elevator input e.
inline constexpr std::array<float, 11> Joystickverstaerkung = {1.0f,  1.0f,  1.0f,  1.0f,  1.0f, 0.99f,
                                                               0.98f, 0.95f, 0.91f, 0.88f, 0.85f};

// Start-up, only with EingabeModus > 0: the device flags, JOYSTICK.TXT, and
// by the mode the device's autocentre (1, 2) or the force-feedback effects (3, 4).
void InitJoystick();
// Centre offsets of the X, Y, Z and rudder axes from the device's ranges;
// 0 without a joystick.
void JoystickMittelwerte(std::int32_t& MitteX, std::int32_t& MitteY, std::int32_t& MitteZ,
                         std::int32_t& MitteR);
// One reading of the devices, axes in -1000 .. 1000.
void ReadJoystick(std::int32_t& x, std::int32_t& y, std::int32_t& z, std::int32_t& knopf1,
                  std::int32_t& knopf2, std::int32_t& pov, std::int32_t& ruder);
// Once a frame, before the keyboard handler; nothing unless JoystickAktiv = 1.
void Joystickabfrage();
void JoystickSteuerung();
void JoystickSicht(std::int32_t x, std::int32_t y, std::int32_t knopf1, std::int32_t knopf2);
void JoystickHat();
void JoystickSeitenruder();
void JoystickBremsklappen();

// The report file's text (lines end in CR LF, Windows-1252).
std::string JoystickBericht();
// The device's own centring spring on or off (the force-feedback key).
void JoystickAutoCenter(bool an);
// The shut-down: the force-feedback device is let go.
void StopDirectInput();

}  // namespace gw
