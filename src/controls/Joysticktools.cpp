#include "controls/Joysticktools.h"

namespace gw {

Byte JoystickVorhanden = 0;
Byte JoystickAktiv = 0;
std::int32_t JoystickMitteX = 0, JoystickMitteY = 0;

// No joystick layer answers yet: the flight falls back to the keyboard.
void InitJoystick() {
  JoystickVorhanden = 0;
}

void JoystickMittelwerte(std::int32_t& MitteX, std::int32_t& MitteY, std::int32_t& MitteZ,
                         std::int32_t& MitteR) {
  MitteX = 0;
  MitteY = 0;
  MitteZ = 0;
  MitteR = 0;
}

void Joystickabfrage() {}
void StopDirectInput() {}

}  // namespace gw
