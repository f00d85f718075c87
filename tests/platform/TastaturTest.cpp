/*
 * Pins down how key positions become set-1 scan codes and how key events become the state that
 * FgwKeyDown answers from. KeyEvent and MouseButtonKeyEvent feed that state, KeyPumpBegins starts
 * the next batch of events, and a key tapped inside one batch still reads as down until then. The
 * state belongs to the process and not to a fixture, so a test that presses keys must leave them
 * released for the tests after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Tastatur.h"

namespace {

TEST(Tastatur, Set1CodesOfTheKeyPositions) {
  struct Case {
    SDL_Scancode key;
    int code;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, 1},
      {SDL_SCANCODE_1, 2},
      {SDL_SCANCODE_9, 10},
      {SDL_SCANCODE_0, 11},
      {SDL_SCANCODE_MINUS, 12},
      {SDL_SCANCODE_EQUALS, 13},
      {SDL_SCANCODE_BACKSPACE, 14},
      {SDL_SCANCODE_TAB, 15},
      {SDL_SCANCODE_Q, 16},
      {SDL_SCANCODE_P, 25},
      {SDL_SCANCODE_RETURN, 28},
      {SDL_SCANCODE_LCTRL, 29},
      {SDL_SCANCODE_A, 30},
      {SDL_SCANCODE_S, 31},
      {SDL_SCANCODE_H, 35},
      {SDL_SCANCODE_GRAVE, 41},
      {SDL_SCANCODE_LSHIFT, 42},
      {SDL_SCANCODE_BACKSLASH, 43},
      {SDL_SCANCODE_Z, 44},
      {SDL_SCANCODE_X, 45},
      {SDL_SCANCODE_N, 49},
      {SDL_SCANCODE_M, 50},
      {SDL_SCANCODE_SLASH, 53},
      {SDL_SCANCODE_RSHIFT, 54},
      {SDL_SCANCODE_LALT, 56},
      {SDL_SCANCODE_SPACE, 57},
      {SDL_SCANCODE_F1, 59},
      {SDL_SCANCODE_F10, 68},
      {SDL_SCANCODE_F11, 87},
      {SDL_SCANCODE_F12, 88},
      {SDL_SCANCODE_NONUSBACKSLASH, 86},
      // The keypad.
      {SDL_SCANCODE_KP_7, 71},
      {SDL_SCANCODE_KP_8, 72},
      {SDL_SCANCODE_KP_9, 73},
      {SDL_SCANCODE_KP_MINUS, 74},
      {SDL_SCANCODE_KP_4, 75},
      {SDL_SCANCODE_KP_5, 76},
      {SDL_SCANCODE_KP_6, 77},
      {SDL_SCANCODE_KP_PLUS, 78},
      {SDL_SCANCODE_KP_1, 79},
      {SDL_SCANCODE_KP_2, 80},
      {SDL_SCANCODE_KP_3, 81},
      {SDL_SCANCODE_KP_0, 82},
      {SDL_SCANCODE_KP_PERIOD, 83},
      {SDL_SCANCODE_KP_MULTIPLY, 55},
      // Extended keys share the code of the keypad or of the left-hand key.
      {SDL_SCANCODE_HOME, 71},
      {SDL_SCANCODE_UP, 72},
      {SDL_SCANCODE_PAGEUP, 73},
      {SDL_SCANCODE_LEFT, 75},
      {SDL_SCANCODE_RIGHT, 77},
      {SDL_SCANCODE_END, 79},
      {SDL_SCANCODE_DOWN, 80},
      {SDL_SCANCODE_PAGEDOWN, 81},
      {SDL_SCANCODE_INSERT, 82},
      {SDL_SCANCODE_DELETE, 83},
      {SDL_SCANCODE_KP_ENTER, 28},
      {SDL_SCANCODE_KP_DIVIDE, 53},
      {SDL_SCANCODE_RCTRL, 29},
      {SDL_SCANCODE_RALT, 56},
      // Keys without a set-1 code, and values outside the table.
      {SDL_SCANCODE_F13, 0},
      {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.key));
    EXPECT_EQ(gw::Set1Code(c.key), c.code);
  }
  // The nearest values outside SDL's range on both sides: they must give 0 and not index past the
  // table.
  EXPECT_EQ(gw::Set1Code(-1), 0);
  EXPECT_EQ(gw::Set1Code(SDL_NUM_SCANCODES), 0);
}

TEST(Tastatur, KeysSharingACodeAreDownWhileEitherIs) {
  using gw::FgwKeyDown;
  using gw::KeyEvent;
  // Holds only if the tests before this one left no key down.
  EXPECT_EQ(FgwKeyDown(28), 0);
  KeyEvent(SDL_SCANCODE_KP_ENTER, true);
  EXPECT_EQ(FgwKeyDown(28), 1);
  // Return and keypad Enter both give code 28. With a single flag per code this release would
  // clear it although the other key is held, so the state has to be kept per key.
  KeyEvent(SDL_SCANCODE_RETURN, true);
  KeyEvent(SDL_SCANCODE_RETURN, false);
  EXPECT_EQ(FgwKeyDown(28), 1) << "keypad Enter is still held";
  KeyEvent(SDL_SCANCODE_KP_ENTER, false);
  // Code 28 was pressed during this pump, so without a new pump it would still read as down after
  // the release.
  gw::KeyPumpBegins();  // the next frame's events
  EXPECT_EQ(FgwKeyDown(28), 0);

  // A repeated down of the same key counts once.
  KeyEvent(SDL_SCANCODE_RCTRL, true);
  // A plain counter of downs would stand at 1 after the single release below and leave code 29
  // stuck.
  KeyEvent(SDL_SCANCODE_RCTRL, true);
  KeyEvent(SDL_SCANCODE_RCTRL, false);
  gw::KeyPumpBegins();
  EXPECT_EQ(FgwKeyDown(29), 0);

  // Other codes are independent.
  KeyEvent(SDL_SCANCODE_UP, true);
  EXPECT_EQ(FgwKeyDown(72), 1);
  EXPECT_EQ(FgwKeyDown(80), 0);
  EXPECT_EQ(FgwKeyDown(-3), 0);
  EXPECT_EQ(FgwKeyDown(300), 0);
  // Unlike a normal release this works at once: Up was pressed in this same pump, yet code 72
  // reads 0 without another KeyPumpBegins.
  gw::ReleaseAllKeys();
  EXPECT_EQ(FgwKeyDown(72), 0);
  EXPECT_EQ(FgwKeyDown(0), 0);
}

TEST(Tastatur, ATapWithinOnePumpReadsAsDownUntilTheNextPump) {
  using gw::FgwKeyDown;
  gw::KeyPumpBegins();
  gw::KeyEvent(SDL_SCANCODE_ESCAPE, true);  // press and release come in one pump
  gw::KeyEvent(SDL_SCANCODE_ESCAPE, false);
  EXPECT_EQ(FgwKeyDown(1), 1);
  EXPECT_EQ(FgwKeyDown(0), 1);
  gw::KeyPumpBegins();
  EXPECT_EQ(FgwKeyDown(1), 0);
  EXPECT_EQ(FgwKeyDown(0), 0);
  // A key held over several pumps stays down.
  gw::KeyEvent(SDL_SCANCODE_N, true);
  // The first pump drops the memory of the press, so from here on only the held state can keep
  // code 49 down.
  gw::KeyPumpBegins();
  gw::KeyPumpBegins();
  EXPECT_EQ(FgwKeyDown(49), 1);
  gw::KeyEvent(SDL_SCANCODE_N, false);
  gw::KeyPumpBegins();
  EXPECT_EQ(FgwKeyDown(49), 0);
}

TEST(Tastatur, CodeZeroIsAnyKeyOrAnExtraMouseButton) {
  using gw::FgwKeyDown;
  EXPECT_EQ(FgwKeyDown(0), 0);
  gw::KeyEvent(SDL_SCANCODE_F13, true);  // no set-1 code, still a key
  EXPECT_EQ(FgwKeyDown(0), 1);
  gw::KeyEvent(SDL_SCANCODE_F13, false);
  gw::KeyPumpBegins();
  EXPECT_EQ(FgwKeyDown(0), 0);
  gw::MouseButtonKeyEvent(2, true);  // the middle button
  EXPECT_EQ(FgwKeyDown(0), 1);
  // A goes down before the button comes up, so code 0 must stay down across the change from one to
  // the other.
  gw::KeyEvent(SDL_SCANCODE_A, true);
  gw::MouseButtonKeyEvent(2, false);
  EXPECT_EQ(FgwKeyDown(0), 1);
  gw::KeyEvent(SDL_SCANCODE_A, false);
  gw::KeyPumpBegins();
  EXPECT_EQ(FgwKeyDown(0), 0);
}

}  // namespace
