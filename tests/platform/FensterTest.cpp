/*
 * Drives the window layer through start, event pumping, the idle loop and shut-down, without a
 * display and, where one exists, with a real window. The handlers are lambdas without captures, so
 * they report through file-scope variables that the tests clear before use. Mouse and key input is
 * made by pushing SDL events into the queue that the pump functions empty. The application's state
 * is process-wide and outlasts a run of the loop.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Fenster.h"
#include "platform/Tastatur.h"

namespace {

// SDL reads this variable when its video part starts, so it has to be set before AppInit; it stays
// set for the rest of the process.
void Headless() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
}

TEST(Fenster, WithoutADisplayNothingDrawsAndBoxesGoToStandardError) {
  Headless();
  EXPECT_FALSE(gw::AppInit("Gleitwerk"));
  EXPECT_FALSE(gw::HasDisplay());
  EXPECT_EQ(gw::OpenWindow("x", 0, 0, 640, 480, 32), 0);
  EXPECT_EQ(gw::CreateGLContext(1), 0);
  EXPECT_FALSE(gw::MakeCurrent(1, 1));
  EXPECT_FALSE(gw::SetFullscreenMode(1, 640, 480, 32));
  gw::SwapWindow(1);
  gw::ShowWindow(1);
  gw::WarpMouse(1, 3, 3);
  std::uint8_t px[12] = {};
  gw::PasteToWindow(1, px, 1, 1, 4, 3, 0, 0, 0, 0, 0, 0);
  testing::internal::CaptureStderr();
  gw::MessageBoxInfo("no joystick found, switching to keyboard!!");
  gw::MessageBoxPlain("Fehler beim Aufruf von Kordamo.EXE");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Gleitwerk: no joystick found, switching to keyboard!!\n"), std::string::npos) << err;
  EXPECT_NE(err.find("Gleitwerk: Fehler beim Aufruf von Kordamo.EXE\n"), std::string::npos) << err;
  gw::PumpEvents();
  gw::PumpKeyboard();
  // Ctrl+C in the terminal asks for the ordinary shut-down.
  EXPECT_FALSE(gw::QuitRequested());
  // raise returns only after the signal handler has run, so the request is visible at once; with
  // the default action the process would end here.
  std::raise(SIGINT);
  EXPECT_TRUE(gw::QuitRequested());
  gw::ClearQuitRequest();
  EXPECT_FALSE(gw::QuitRequested());
  gw::AppShutdown();
}

int calls = 0;
std::vector<std::string> caught;

TEST(Fenster, IdleLoopRunsUntilTerminatedAndSurvivesExceptions) {
  Headless();
  gw::AppInit("Gleitwerk");
  calls = 0;
  caught.clear();
  // Call 2 throws a standard exception and call 3 an int; both must reach the exception handler
  // and the loop carry on to call 5. done is already false when they throw, which asks for the
  // next call without a wait.
  gw::SetIdleHandler([](bool& done) {
    ++calls;
    done = false;
    if (calls == 2) throw std::runtime_error("frame two failed");
    if (calls == 3) throw 42;
    if (calls == 5) gw::TerminateApplication();
  });
  gw::SetExceptionHandler([](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      caught.push_back(x.what());
    } catch (...) {
      caught.push_back("other");
    }
  });
  gw::RunApplication();
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(caught, (std::vector<std::string>{"frame two failed", "other"}));
  EXPECT_TRUE(gw::ApplicationTerminated());

  // The toolkit's own handling reports the exception and goes on.
  Headless();
  // The first run left the application terminated; the shut-down and new start clear that for the
  // second loop.
  gw::AppShutdown();
  gw::AppInit("Gleitwerk");
  calls = 0;
  gw::SetExceptionHandler(nullptr);
  gw::SetIdleHandler([](bool& done) {
    // Calls 1 and 2 set done to true, calls 3 and 4 to false. No event is pushed here, so a wait
    // has to end by itself for call 4 to be reached.
    done = ++calls < 3;  // one wait for events in between, then on
    if (calls == 1) throw std::runtime_error("reported");
    if (calls == 4) gw::TerminateApplication();
  });
  testing::internal::CaptureStderr();
  gw::RunApplication();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 4);
  EXPECT_NE(err.find("reported"), std::string::npos);
}

// Mouse events reach the window's handlers with the button state of the VCL
// style shift set; needs a display.
struct Seen {
  std::vector<std::string> log;
} seen;

void PushButton(Uint32 window, Uint8 button, bool down, int clicks, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = static_cast<Uint8>(clicks);
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

TEST(Fenster, MouseEventsReachTheHandlersBetweenFrames) {
  if (!gw::AppInit("Gleitwerk")) GTEST_SKIP() << "no display";
  int w = gw::OpenWindow("mouse", 0, 0, 320, 240, 32);
  ASSERT_EQ(w, 1);
  SDL_Window* sdl = nullptr;
  // OpenWindow returns the program's own handle, but pushed events need SDL's window id, so the
  // low ids are tried until one names a window.
  for (Uint32 id = 1; id < 32 && !sdl; ++id) sdl = SDL_GetWindowFromID(id);
  ASSERT_NE(sdl, nullptr);
  Uint32 id = SDL_GetWindowID(sdl);
  gw::MouseHandlers h;
  h.down = [](gw::MouseButton b, int shift, int x, int y) {
    seen.log.push_back("down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(shift) + " " +
                       std::to_string(x) + "," + std::to_string(y));
  };
  h.up = [](gw::MouseButton b, int shift, int x, int y) {
    seen.log.push_back("up " + std::to_string(static_cast<int>(b)) + " " + std::to_string(shift) + " " +
                       std::to_string(x) + "," + std::to_string(y));
  };
  h.move = [](int shift, int x, int y) {
    seen.log.push_back("move " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  h.doubleClick = [] { seen.log.push_back("double"); };
  h.wheel = [](int steps, int, int, int) { seen.log.push_back("wheel " + std::to_string(steps)); };
  gw::SetMouseHandlers(w, h);
  // Opening a window can queue events of its own; they are drained and forgotten so that the log
  // holds the pushed ones.
  gw::PumpEvents();
  seen.log.clear();

  PushButton(id, SDL_BUTTON_LEFT, true, 1, 10, 20);
  SDL_Event m{};
  // motion.state stays 0, yet the move is expected with the left button held: that has to be
  // remembered from the press before it.
  m.type = SDL_MOUSEMOTION;
  m.motion.windowID = id;
  m.motion.x = 15;
  m.motion.y = 25;
  SDL_PushEvent(&m);
  PushButton(id, SDL_BUTTON_LEFT, false, 1, 15, 25);
  PushButton(id, SDL_BUTTON_LEFT, true, 2, 15, 25);
  PushButton(id, SDL_BUTTON_RIGHT, true, 1, 1, 2);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = id;
  wheel.wheel.y = -2;
  SDL_PushEvent(&wheel);

  // A blocking keyboard loop takes only the keyboard events.
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.windowID = id;
  k.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&k);
  // The key press lies behind the mouse events in the queue; it must be taken out past them,
  // leaving them in order for PumpEvents.
  gw::PumpKeyboard();
  EXPECT_TRUE(seen.log.empty());
  EXPECT_EQ(gw::FgwKeyDown(1), 1);

  gw::PumpEvents();
  // The shift value is a sum of bits: 8 left, 16 right, 64 double click. The second left press
  // gives 8 + 64 = 72 and is not released, so the right press after it gives 8 + 16 = 24.
  std::vector<std::string> want = {
      "down 0 8 10,20",   // left pressed: left in the shift set
      "move 8 15,25",     // moved with the left button held
      "up 0 0 15,25",     // released: no button left
      "double",           // a double click: the double-click handler first,
      "down 0 72 15,25",  // then the press with left + double
      "down 1 24 1,2",    // right pressed with left still held
      "wheel -2",
  };
  EXPECT_EQ(seen.log, want);
  gw::CloseWindow(w);
  EXPECT_TRUE(gw::ApplicationTerminated()) << "closing the main window ends the application";
  gw::AppShutdown();
}

}  // namespace
