// Keys for the tests of the key handler: pressed and released through the
// platform keyboard state, by set-1 code, one frame of the handler at a time.
#pragma once

#include <vector>

#include "controls/Tastatur.h"
#include "core/Timing.h"
#include "platform/Tastatur.h"

namespace gwtest {

// Set-1 codes.
inline constexpr int kCtrl = 0x1D, kAlt = 0x38, kShift = 0x2A;
inline constexpr int kSpace = 0x39, kEnter = 0x1C, kA = 0x1E, kR = 0x13, kE = 0x12, kF = 0x21, kK = 0x25;
inline constexpr int kDown = 0x50, kUp = 0x48, kX = 0x2D, kDel = 0x53, kKpPlus = 0x4E;
inline constexpr int kF7 = 0x41, kF8 = 0x42, kF10 = 0x44, kF12 = 0x58;
inline constexpr int kDigit5 = 0x06;

// An SDL scancode with the given set-1 code.
inline int Scancode(int set1) {
  for (int sc = 1; sc < 512; ++sc) {
    if (gw::Set1Code(sc) == set1) return sc;
  }
  return 0;
}

inline void Druecke(const std::vector<int>& codes) {
  for (int c : codes) gw::KeyEvent(Scancode(c), true);
}
inline void LassLos(const std::vector<int>& codes) {
  for (int c : codes) gw::KeyEvent(Scancode(c), false);
}

// One frame of the handler: the frame counter advances after it, and the
// next event pump begins (a released key reads as up from then on).
inline void Frame() {
  gw::Tastaturabfrage();
  ++gw::FrameZaehler;
  gw::KeyPumpBegins();
}

// The keys pressed for one frame and released, then a pause long enough
// for every debounced key to fire again.
inline void Tippe(const std::vector<int>& codes) {
  Druecke(codes);
  Frame();
  LassLos(codes);
  gw::KeyPumpBegins();
  gw::FrameZaehler += 100;
}

}  // namespace gwtest
