// The second window "Cockpitfenster": the cockpit panel on a window of its
// own, right of the main window (on the second display when the desktop has
// one), with an OpenGL context of its own into which the cockpit textures
// and the text font are loaded again.
#pragma once

namespace gw {

// Creates the second window and loads the cockpit into its own context; the
// warm-up turn runs once more.  Ends with the main window's context current.
// When the window or its context cannot be made, the flight goes on without
// it (ZweitesFenster := 0, with a message).
void Form2FormCreate();

}  // namespace gw
