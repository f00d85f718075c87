// The start values of the global state: every default, path and derived value
// that is not zero, for the core's state block and for the state that the
// subsystems own (messages, aircraft data, terrain sizes, dust, textures).
#pragma once

namespace gw {

// Once per run, after the start file and the language texts.
void InitVariablen();

}  // namespace gw
