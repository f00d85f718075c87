// The joystick: set-up at start-up, the centre offsets of its axes and the
// reading of axes, buttons and hat once per frame.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte JoystickVorhanden;                       // the first joystick answered at start-up
extern Byte JoystickAktiv;                           // the joystick steers (else the keyboard)
extern std::int32_t JoystickMitteX, JoystickMitteY;  // centre offsets of the X and Y axes

void InitJoystick();
// Centre offsets of the X, Y, Z and rudder axes; 0 for an axis that is not there.
void JoystickMittelwerte(std::int32_t& MitteX, std::int32_t& MitteY, std::int32_t& MitteZ,
                         std::int32_t& MitteR);
void Joystickabfrage();
// The input component stops using DirectInput and updates its joystick once.
void StopDirectInput();

}  // namespace gw
