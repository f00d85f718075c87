// The second window "Cockpitfenster": the cockpit panel on a window of its own.
#pragma once

namespace gw {

// Creates the second window and loads the cockpit into its own context.
void Form2FormCreate();

}  // namespace gw
