// The frame loop: every idle call of the window toolkit runs one frame.  A
// frame reads the controls once, advances the world by Zeitraffer sub-steps,
// renders once, updates the sounds, the frame counter and the clock, draws
// the overlays of the modes, watches Esc for the quit dialog, runs the
// frame-numbered events and waits out the frame limiter.  Which simulation
// work a frame does follows the flight's phase:
//   before the start and after the roll-out   the resting world step
//   in flight                                 the full sub-step
//   after a landing or crash verdict          the dynamics only while more
//                                             than 1 m above the ground
//   crashed and at rest                       only the ground sounds and the
//                                             tail (quit dialog, recorder,
//                                             limiter)
#pragma once

namespace gw {

// One frame.
void DoFrame();

// The world moving around a glider at rest: attitude, kinematics, matrices,
// terrain upkeep, thermals and dust, no flight dynamics.  Once per sub-step
// before the start and after the roll-out, and by the warm-up turn.
void RuhenderWeltSchritt();

}  // namespace gw
