/*
 * Wraps SDL and OpenGL behind small integer handles for windows and contexts, with 0 standing for
 * none. All functions work on one shared state, which pairs each open SDL window with its mouse
 * handlers and its contexts and remembers which pair is current. AppInit comes first, then
 * OpenWindow and CreateGLContext. RunApplication then alternates between delivering SDL events to
 * the keyboard and mouse code and calling the idle handler, until the application is marked as
 * terminated. Where there is no display, windows are refused and message texts go to stderr.
 * AppShutdown undoes all this in reverse and leaves the state ready for another AppInit.
 */
#include "platform/Fenster.h"

#include <GL/glu.h>
#include <SDL.h>
#include <SDL_opengl.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/Joystick.h"
#include "platform/Tastatur.h"

namespace gw {
namespace {

constexpr int kMaxWindows = 2;
constexpr int kMaxContexts = 8;

struct WindowSlot {
  // Null marks the slot as free; ValidWindow relies on this.
  SDL_Window* sdl = nullptr;
  MouseHandlers mouse;
  int depthBits = 0;
  int colourBits = 0;
  int pendingContext = 0;  // made while choosing the pixel format, handed out first
  int lastContext = 0;     // the context last made current on this window
};

struct ContextSlot {
  SDL_GLContext gl = nullptr;
  // The window the context was created for. CloseWindow deletes contexts by this field, even if
  // MakeCurrent has since paired them with another window.
  int window = 0;
};

struct AppState {
  // Some SDL subsystem is running, so events can be pumped. This can be true while display is
  // false: with the dummy or offscreen driver, or when only the event subsystem started.
  bool initialised = false;
  bool display = false;
  std::string title = "Gleitwerk";
  // One element more than the limit, so that handles 1 to 2 index directly and element 0 stays
  // unused.
  std::array<WindowSlot, kMaxWindows + 1> windows{};     // index = handle
  std::array<ContextSlot, kMaxContexts + 1> contexts{};  // index = handle
  int currentWindow = 0;
  int currentContext = 0;
  bool fullscreen = false;
  IdleHandler idle = nullptr;
  ExceptionHandler onException = nullptr;
  bool terminated = false;
  // Only a wish to quit. It does not end RunApplication, which looks at `terminated` alone; the
  // program has to ask QuitRequested and act on it.
  bool quitRequested = false;
  int mouseButtons = 0;  // kShiftLeft | kShiftRight | kShiftMiddle as held
};

AppState app;

// Ctrl+C or a termination request asks for the ordinary shut-down (which
// restores the display mode); a second one ends the process at once.
volatile std::sig_atomic_t signalQuit = 0;
void OnQuitSignal(int) {
  // Little else is permitted inside a signal handler, so it just sets a flag that QuitRequested
  // reads later.
  signalQuit = 1;
}

void InstallQuitSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  // The handler is removed as it is first delivered, so the next signal of the same kind meets the
  // default action, which ends the process. SIGINT and SIGTERM are reset separately.
  sa.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool ValidWindow(int w) {
  return w >= 1 && w <= kMaxWindows && app.windows[w].sdl != nullptr;
}
bool ValidContext(int c) {
  return c >= 1 && c <= kMaxContexts && app.contexts[c].gl != nullptr;
}

// Returns 0 when the id belongs to no open window, as with an event still queued for a window that
// has since been closed; the callers then drop the event.
int WindowOfSdlId(Uint32 id) {
  for (int w = 1; w <= kMaxWindows; ++w)
    if (app.windows[w].sdl && SDL_GetWindowID(app.windows[w].sdl) == id) return w;
  return 0;
}

// Message texts are Windows-1252 bytes; SDL wants UTF-8.
std::string Cp1252ToUtf8(const std::string& s) {
  static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  std::string out;
  out.reserve(s.size() + 8);
  // Read as unsigned char, since a plain char may be negative for bytes from 0x80 up and would
  // spoil the comparisons and the table index.
  for (unsigned char c : s) {
    char32_t u = c;
    // Only 0x80 to 0x9F need the table; from 0xA0 on, the byte equals its Unicode code point. Byte
    // 0x80 becomes 0x20AC and leaves as E2 82 AC, byte 0xE4 stays 0xE4 and leaves as C3 A4. The
    // table holds nothing above 0xFFFF, so three bytes are enough.
    if (c >= 0x80 && c < 0xA0) u = kHigh[c - 0x80];
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

int ModifierShift() {
  SDL_Keymod m = app.initialised ? SDL_GetModState() : KMOD_NONE;
  int s = 0;
  if (m & KMOD_SHIFT) s |= kShiftShift;
  if (m & KMOD_ALT) s |= kShiftAlt;
  if (m & KMOD_CTRL) s |= kShiftCtrl;
  return s;
}

int ButtonFlag(MouseButton b) {
  switch (b) {
    case MouseButton::Left:
      return kShiftLeft;
    case MouseButton::Right:
      return kShiftRight;
    case MouseButton::Middle:
      return kShiftMiddle;
    default:
      // The extra buttons have no held flag; 0 leaves app.mouseButtons unchanged both when it is
      // set and when it is cleared.
      return 0;
  }
}

bool ToMouseButton(Uint8 sdlButton, MouseButton& b) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      b = MouseButton::Left;
      return true;
    case SDL_BUTTON_RIGHT:
      b = MouseButton::Right;
      return true;
    case SDL_BUTTON_MIDDLE:
      b = MouseButton::Middle;
      return true;
    case SDL_BUTTON_X1:
      b = MouseButton::Extra1;
      return true;
    case SDL_BUTTON_X2:
      b = MouseButton::Extra2;
      return true;
    default:
      return false;
  }
}

void SetPixelFormatAttributes(int colourBits, int depthBits) {
  // SDL keeps these attributes globally for the next window or context, so values from an earlier
  // attempt must be cleared first.
  SDL_GL_ResetAttributes();
  // The drawing in PasteToWindow uses the fixed matrix stacks and glDrawPixels, which a core
  // profile does not have.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (colourBits == 16) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
  } else {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
}

int FreeContextSlot() {
  for (int c = 1; c <= kMaxContexts; ++c)
    if (!app.contexts[c].gl) return c;
  return 0;
}

// Restores the context that was current before a temporary switch.
void RestoreCurrent(int window, int context) {
  // Creating a context makes it current as a side effect, so callers note the old pair beforehand
  // and hand it back here. If that pair was 0 or has gone, no context is left current. lastContext
  // is deliberately not touched, as this is no choice made by the program.
  if (ValidWindow(window) && ValidContext(context)) {
    SDL_GL_MakeCurrent(app.windows[window].sdl, app.contexts[context].gl);
    app.currentWindow = window;
    app.currentContext = context;
  } else {
    if (app.display) SDL_GL_MakeCurrent(nullptr, nullptr);
    app.currentWindow = 0;
    app.currentContext = 0;
  }
}

void ReportToStderr(const char* kind, const std::string& text) {
  std::fprintf(stderr, "%s%s%s\n", app.title.c_str(), kind, text.c_str());
}

void ShowBox(Uint32 flags, const char* kind, const std::string& text) {
  if (!app.display) {
    ReportToStderr(kind, text);
    return;
  }
  SDL_Window* parent = ValidWindow(1) ? app.windows[1].sdl : nullptr;
  bool wasFull = app.fullscreen;
  if (parent && wasFull) SDL_MinimizeWindow(parent);  // a box cannot show over a full-screen mode
  // SDL returns non-zero when it could not show the box; the text then still reaches stderr.
  if (SDL_ShowSimpleMessageBox(flags, Cp1252ToUtf8(app.title).c_str(), Cp1252ToUtf8(text).c_str(), parent) !=
      0)
    ReportToStderr(kind, text);
  if (parent && wasFull) SDL_RestoreWindow(parent);
}

void DefaultExceptionReport(std::exception_ptr error) {
  std::string text = "unknown exception";
  try {
    // Rethrowing is the way to learn the type behind an exception_ptr. Anything not derived from
    // std::exception keeps the default text.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  ShowBox(SDL_MESSAGEBOX_ERROR, ": ", text);
}

void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
  MouseButton b;
  if (!ToMouseButton(e.button, b)) return;
  // These three buttons are also passed to the keyboard code as if they were keys, even when the
  // event matches no window below.
  if (b == MouseButton::Middle || b == MouseButton::Extra1 || b == MouseButton::Extra2)
    MouseButtonKeyEvent(static_cast<int>(b), down);
  // The held state is updated before the window lookup, so a release is not lost when its window
  // is unknown. It also means that the flags given to `down` include the button just pressed,
  // while those given to `up` no longer include the one released.
  if (down)
    app.mouseButtons |= ButtonFlag(b);
  else
    app.mouseButtons &= ~ButtonFlag(b);
  int w = WindowOfSdlId(e.windowID);
  if (!w) return;
  const MouseHandlers& h = app.windows[w].mouse;
  int shift = ModifierShift() | app.mouseButtons;
  if (down) {
    // SDL counts clicks in a row, so a third quick click also counts as double. A double click
    // with the left button calls doubleClick first and then the ordinary `down` as well, with
    // kShiftDouble set.
    if (e.clicks >= 2) {
      shift |= kShiftDouble;
      if (b == MouseButton::Left && h.doubleClick) h.doubleClick();
    }
    if (h.down) h.down(b, shift, e.x, e.y);
  } else {
    if (h.up) h.up(b, shift, e.x, e.y);
  }
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      app.quitRequested = true;
      break;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so holding a key down gives a single press.
      if (!e.key.repeat) KeyEvent(e.key.keysym.scancode, true);
      break;
    case SDL_KEYUP:
      KeyEvent(e.key.keysym.scancode, false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      HandleMouseButton(e.button, true);
      break;
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(e.button, false);
      break;
    case SDL_MOUSEMOTION: {
      int w = WindowOfSdlId(e.motion.windowID);
      if (w && app.windows[w].mouse.move)
        app.windows[w].mouse.move(ModifierShift() | app.mouseButtons, e.motion.x, e.motion.y);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int w = WindowOfSdlId(e.wheel.windowID);
      if (w && app.windows[w].mouse.wheel) {
        int steps = e.wheel.y;
        // A flipped wheel reports the opposite sign; negating it gives handlers the same direction
        // on either setting.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        int x = 0, y = 0;
        // This is the pointer position SDL knows at the time of handling, not one recorded with
        // the wheel event.
        SDL_GetMouseState(&x, &y);
        app.windows[w].mouse.wheel(steps, ModifierShift() | app.mouseButtons, x, y);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // A key or button let go while another window has the focus may never be reported here and
      // would seem held from then on, so both states are cleared.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAllKeys();
        app.mouseButtons = 0;
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        app.quitRequested = true;
      }
      break;
    default:
      break;
  }
}

}  // namespace

// --- Application ------------------------------------------------------------------

bool AppInit(const std::string& title) {
  app.title = title;
  // A repeated call changes the title and nothing else.
  if (app.initialised) return app.display;
  // Must come before SDL_Init, or SDL could put its own handlers on the signals that
  // InstallQuitSignals takes over.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  InstallQuitSignals();
  app.display = false;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // These two drivers start without error but show nothing, so they count as having no display.
    app.display = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    app.initialised = true;
  } else if (SDL_Init(SDL_INIT_EVENTS) == 0) {
    app.initialised = true;
  }
  app.terminated = false;
  return app.display;
}

void AppShutdown() {
  // Leaving full screen needs the windows, and closing windows and contexts needs SDL, hence this
  // order. Window 1 is closed last.
  RestoreDisplayMode();
  for (int w = kMaxWindows; w >= 1; --w) CloseWindow(w);
  JoyShutdown();
  if (app.initialised) SDL_Quit();
  app.initialised = false;
  app.display = false;
  // Closing the main window above marks the application as ended; a toolkit
  // that is shut down has nothing left to end.
  app.terminated = false;
}

bool HasDisplay() {
  return app.display;
}
const std::string& AppTitle() {
  return app.title;
}

// --- Idle loop ---------------------------------------------------------------------

void SetIdleHandler(IdleHandler handler) {
  app.idle = handler;
}
void SetExceptionHandler(ExceptionHandler handler) {
  app.onException = handler;
}

void RunApplication() {
  while (!app.terminated) {
    PumpEvents();
    // A handler called by PumpEvents may have ended the application; the idle handler must not run
    // after that.
    if (app.terminated) break;
    // The idle handler sets this to false to be called again at once. If it leaves it true, the
    // loop rests until an event arrives or 100 ms pass, so an idle program still gets about ten
    // calls a second.
    bool done = true;
    if (app.idle) {
      try {
        app.idle(done);
      } catch (...) {
        // After an exception the loop goes on without resting, and the error is reported while it
        // is still being handled.
        done = false;
        if (app.onException)
          app.onException(std::current_exception());
        else
          DefaultExceptionReport(std::current_exception());
      }
    }
    if (done && !app.terminated) {
      if (app.initialised)
        SDL_WaitEventTimeout(nullptr, 100);
      else
        SDL_Delay(10);
    }
  }
}

void TerminateApplication() {
  app.terminated = true;
}
bool ApplicationTerminated() {
  return app.terminated;
}

// --- Windows -----------------------------------------------------------------------------

int OpenWindow(const std::string& caption, int x, int y, int width, int height, int colourBits) {
  if (!app.display || width <= 0 || height <= 0) return 0;
  int slot = 0;
  for (int w = 1; w <= kMaxWindows; ++w)
    if (!app.windows[w].sdl) {
      slot = w;
      break;
    }
  int ctxSlot = FreeContextSlot();
  if (!slot || !ctxSlot) return 0;
  if (colourBits != 16 && colourBits != 24) colourBits = 32;
  int px = x == kWindowCentred ? SDL_WINDOWPOS_CENTERED : x;
  int py = y == kWindowCentred ? SDL_WINDOWPOS_CENTERED : y;
  int prevWindow = app.currentWindow, prevContext = app.currentContext;
  // The pixel format is fixed when the window is made; a depth the display
  // refuses shows at the window or at the first context, so both are tried.
  // The requested colour depth, then 32 bits where 16 is refused.
  const int colours[2] = {colourBits, 32};
  const int tries = colourBits == 16 ? 2 : 1;  // 24 and 32 ask for the same 8-8-8
  // Depth takes precedence over colour. A request for 16 bits tries colour/depth 16/32, 32/32,
  // 16/24, 32/24, 16/16 and 32/16 in turn, so a deeper depth buffer with 32-bit colour wins over
  // 16-bit colour with a shallower one.
  for (int depth : {32, 24, 16}) {
    for (int t = 0; t < tries; ++t) {
      int colour = colours[t];
      SetPixelFormatAttributes(colour, depth);
      SDL_Window* win = SDL_CreateWindow(Cp1252ToUtf8(caption).c_str(), px, py, width, height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
      if (!win) continue;
      SDL_GLContext ctx = SDL_GL_CreateContext(win);
      if (!ctx) {
        SDL_DestroyWindow(win);
        continue;
      }
      int got = 0, r = 0, g = 0, b = 0;
      // The attributes are minimum wishes, so the real sizes are read back. This needs the new
      // context to be current and must happen before RestoreCurrent. An 8-8-8 format is stored as
      // 24, even when 32 was asked for, since alpha is not counted.
      SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &got);
      SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &r);
      SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &g);
      SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &b);
      WindowSlot& ws = app.windows[slot];
      // Resets the whole slot, including mouse handlers set before the window was opened;
      // SetMouseHandlers has to follow OpenWindow.
      ws = WindowSlot{};
      ws.sdl = win;
      ws.depthBits = got;
      ws.colourBits = r + g + b;
      ws.pendingContext = ctxSlot;
      app.contexts[ctxSlot] = ContextSlot{ctx, slot};
      RestoreCurrent(prevWindow, prevContext);
      return slot;
    }
  }
  RestoreCurrent(prevWindow, prevContext);
  return 0;
}

void CloseWindow(int window) {
  if (!ValidWindow(window)) return;
  // Contexts go before their window, and DeleteGLContext also releases the current one if it is
  // among them.
  for (int c = 1; c <= kMaxContexts; ++c)
    if (app.contexts[c].gl && app.contexts[c].window == window) DeleteGLContext(c);
  SDL_DestroyWindow(app.windows[window].sdl);
  app.windows[window] = WindowSlot{};
  // Window 1 is the main window; closing it ends RunApplication.
  if (window == 1) app.terminated = true;
}

bool WindowOpen(int window) {
  return ValidWindow(window);
}

void ShowWindow(int window) {
  if (ValidWindow(window)) SDL_ShowWindow(app.windows[window].sdl);
}

void HideWindow(int window) {
  if (ValidWindow(window)) SDL_HideWindow(app.windows[window].sdl);
}

void FocusWindow(int window) {
  if (!ValidWindow(window)) return;
  SDL_RaiseWindow(app.windows[window].sdl);
  SDL_SetWindowInputFocus(app.windows[window].sdl);
}

void SetWindowPosition(int window, int x, int y) {
  if (!ValidWindow(window)) return;
  SDL_SetWindowPosition(app.windows[window].sdl, x == kWindowCentred ? SDL_WINDOWPOS_CENTERED : x,
                        y == kWindowCentred ? SDL_WINDOWPOS_CENTERED : y);
}

void SetWindowClientSize(int window, int width, int height) {
  if (ValidWindow(window) && width > 0 && height > 0)
    SDL_SetWindowSize(app.windows[window].sdl, width, height);
}

void GetWindowClientSize(int window, int& width, int& height) {
  width = height = 0;
  if (ValidWindow(window)) SDL_GL_GetDrawableSize(app.windows[window].sdl, &width, &height);
}

int WindowDepthBits(int window) {
  return ValidWindow(window) ? app.windows[window].depthBits : 0;
}
int WindowColourBits(int window) {
  return ValidWindow(window) ? app.windows[window].colourBits : 0;
}

// --- Display mode ------------------------------------------------------------------------

bool SetFullscreenMode(int window, int width, int height, int colourBits) {
  if (!ValidWindow(window)) return false;
  SDL_Window* win = app.windows[window].sdl;
  int display = SDL_GetWindowDisplayIndex(win);
  if (display < 0) display = 0;
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(display, &desktop);
  bool found = false;
  SDL_DisplayMode best{};
  int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(display, i, &m) != 0 || m.w != width || m.h != height) continue;
    int bits = static_cast<int>(SDL_BITSPERPIXEL(m.format));
    if (!found) {
      best = m;
      found = true;
    } else {
      int bestBits = static_cast<int>(SDL_BITSPERPIXEL(best.format));
      // Prefer the requested depth (32 counts as 24: the padding byte is no colour).
      auto fits = [&](int b) { return b == colourBits || (colourBits == 32 && b == 24); };
      // The first mode of the right size is kept until one with a fitting depth turns up, and that
      // one stays. Asked for 32 with modes of 16, 24 and 32 bits in the list, the 24-bit mode
      // replaces the 16-bit one and the 32-bit mode no longer replaces it.
      if (fits(bits) && !fits(bestBits)) best = m;
    }
  }
  if (found) {
    int rc;
    // When the desktop already has the requested size, no mode switch is needed; the window just
    // covers it.
    if (desktop.w == width && desktop.h == height) {
      rc = SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_SetWindowDisplayMode(win, &best);
      rc = SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN);
    }
    if (rc == 0) {
      int w = 0, h = 0;
      SDL_GL_GetDrawableSize(win, &w, &h);
      // SDL can report success although the drawable has another size, so the result is measured
      // and full screen is left again if it differs.
      if (w == width && h == height) {
        app.fullscreen = true;
        return true;
      }
      SDL_SetWindowFullscreen(win, 0);
    }
  }
  // No such mode: a window of the requested size, centred on the desktop.
  SDL_SetWindowSize(win, width, height);
  SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  return false;
}

void RestoreDisplayMode() {
  if (!app.fullscreen) return;
  // The flag does not say which window is full screen, so all open ones are set back.
  for (int w = 1; w <= kMaxWindows; ++w)
    if (app.windows[w].sdl) SDL_SetWindowFullscreen(app.windows[w].sdl, 0);
  app.fullscreen = false;
}

bool FullscreenActive() {
  return app.fullscreen;
}

void GetDesktopSize(int& width, int& height) {
  width = height = 0;
  if (!app.display) return;
  SDL_DisplayMode m{};
  if (SDL_GetDesktopDisplayMode(0, &m) == 0) {
    width = m.w;
    height = m.h;
  }
}

int DisplayCount() {
  if (!app.display) return 0;
  const int n = SDL_GetNumVideoDisplays();
  return n > 0 ? n : 0;
}

// `index` counts from 0, unlike the window handles. On failure all four outputs are 0.
bool GetDisplayBounds(int index, int& x, int& y, int& width, int& height) {
  x = y = width = height = 0;
  if (!app.display || index < 0 || index >= DisplayCount()) return false;
  SDL_Rect r{};
  if (SDL_GetDisplayBounds(index, &r) != 0) return false;
  x = r.x;
  y = r.y;
  width = r.w;
  height = r.h;
  return true;
}

// --- OpenGL contexts -----------------------------------------------------------------------

int CreateGLContext(int window) {
  if (!ValidWindow(window)) return 0;
  WindowSlot& ws = app.windows[window];
  int c = ws.pendingContext;
  if (ValidContext(c)) {
    ws.pendingContext = 0;
  } else {
    c = FreeContextSlot();
    if (!c) return 0;
    // The window's pixel format is already fixed, so the new context asks for what the window
    // really got. A stored 24 goes in as 32, which requests the same 8-8-8.
    SetPixelFormatAttributes(ws.colourBits == 16 ? 16 : 32, ws.depthBits);
    SDL_GLContext ctx = SDL_GL_CreateContext(ws.sdl);
    if (!ctx) return 0;
    app.contexts[c] = ContextSlot{ctx, window};
  }
  if (!MakeCurrent(window, c)) return 0;
  return c;
}

bool MakeCurrent(int window, int context) {
  if (!ValidWindow(window) || !ValidContext(context)) return false;
  if (SDL_GL_MakeCurrent(app.windows[window].sdl, app.contexts[context].gl) != 0) return false;
  // The records change only after SDL has switched, so a failed call leaves the previous pair
  // noted. lastContext lets PasteToWindow draw into this window later, when another one is
  // current.
  app.currentWindow = window;
  app.currentContext = context;
  app.windows[window].lastContext = context;
  return true;
}

void ReleaseCurrent() {
  if (app.display) SDL_GL_MakeCurrent(nullptr, nullptr);
  app.currentWindow = 0;
  app.currentContext = 0;
}

void DeleteGLContext(int context) {
  if (!ValidContext(context)) return;
  if (app.currentContext == context) ReleaseCurrent();
  SDL_GL_DeleteContext(app.contexts[context].gl);
  int w = app.contexts[context].window;
  if (w >= 1 && w <= kMaxWindows) {
    // Slot numbers are reused by FreeContextSlot. A number left behind here would later name a
    // different context.
    if (app.windows[w].pendingContext == context) app.windows[w].pendingContext = 0;
    if (app.windows[w].lastContext == context) app.windows[w].lastContext = 0;
  }
  app.contexts[context] = ContextSlot{};
}

int CurrentGLContext() {
  return app.currentContext;
}
int CurrentGLWindow() {
  return app.currentWindow;
}

void SwapWindow(int window) {
  if (ValidWindow(window)) SDL_GL_SwapWindow(app.windows[window].sdl);
}

void UnloadGLLibraries() {}

// Copies the rectangle minx..maxx, miny..maxy, both ends included, with y counted from the top of
// the picture. destX, destY is the window position of its bottom left pixel, also counted from the
// top. Rows lie bottom-up in memory, as 3-byte BGR or 2-byte 5-6-5 pixels. Without a usable
// context for the window nothing is drawn.
void PasteToWindow(int window, const std::uint8_t* pixels, int picW, int picH, int stride, int bytesPerPixel,
                   int minx, int maxx, int miny, int maxy, int destX, int destY) {
  if (!ValidWindow(window) || !pixels || picW <= 0 || picH <= 0) return;
  if (bytesPerPixel != 3 && bytesPerPixel != 2) return;
  int context = app.windows[window].lastContext;
  if (!ValidContext(context) && app.currentWindow == window) context = app.currentContext;
  if (!ValidContext(context)) return;
  int winW = 0, winH = 0;
  GetWindowClientSize(window, winW, winH);
  // Clip the source to the picture, then the destination to the window.
  if (minx < 0) {
    destX -= minx;
    minx = 0;
  }
  if (maxx > picW - 1) maxx = picW - 1;
  // Cutting rows off the top leaves the bottom edge in place, so destY stays, while cutting at the
  // bottom moves it. With picH 100, maxy 104 and destY 300, maxy becomes 99 and destY 295.
  if (miny < 0) miny = 0;
  if (maxy > picH - 1) {
    destY -= maxy - (picH - 1);
    maxy = picH - 1;
  }
  // What hangs over an edge of the window is taken off the source as well. destX -10 moves minx 10
  // to the right; destY 609 in a window 600 high takes 10 rows off maxy and gives destY 599.
  if (destX < 0) {
    minx -= destX;
    destX = 0;
  }
  if (destY > winH - 1) {
    maxy -= destY - (winH - 1);
    destY = winH - 1;
  }
  int w = maxx - minx + 1;
  int h = maxy - miny + 1;
  if (destX + w > winW) w = winW - destX;
  // Rows above the window's top edge are dropped by lowering h alone. The bottom row is the
  // anchor, so maxy and the skipped rows below stay right.
  if (destY - h + 1 < 0) h = destY + 1;
  if (w <= 0 || h <= 0) return;

  int prevWindow = app.currentWindow, prevContext = app.currentContext;
  if (!MakeCurrent(window, context)) return;
  // The caller's drawing state must come back unchanged. The attribute groups cover the switches,
  // viewport, raster position, zoom, draw buffer and matrix mode; the unpack settings are client
  // state, and the matrices are pushed separately.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_PIXEL_MODE_BIT | GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT |
               GL_TRANSFORM_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_LIGHTING);
  glViewport(0, 0, winW, winH);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit equals one pixel, with y running upwards from the bottom of the window.
  gluOrtho2D(0, winW, 0, winH);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Row length is given in whole pixels, and the alignment makes up the padding. A stride of 16
  // with 3-byte pixels gives 5 pixels or 15 bytes, rounded up to 16 again by the alignment of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, (stride % 4 == 0) ? 4 : 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, stride / bytesPerPixel);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, minx);
  // Memory rows run bottom-up: the rectangle's bottom row (y = maxy) comes first.
  glPixelStorei(GL_UNPACK_SKIP_ROWS, picH - 1 - maxy);
  glPixelZoom(1.0f, 1.0f);
  glDrawBuffer(GL_BACK);
  GLenum format = bytesPerPixel == 3 ? GL_BGR : GL_RGB;
  GLenum type = bytesPerPixel == 3 ? GL_UNSIGNED_BYTE : GL_UNSIGNED_SHORT_5_6_5;
  // Drawn once before and once after the swap, so the picture is on screen and also in the new
  // back buffer; a later swap then does not bring back older contents there.
  for (int pass = 0; pass < 2; ++pass) {
    glRasterPos2i(destX, winH - 1 - destY);
    glDrawPixels(w, h, format, type, pixels);
    if (pass == 0) SDL_GL_SwapWindow(app.windows[window].sdl);
  }
  // Each matrix is popped in its own mode, before glPopAttrib brings back the caller's matrix
  // mode.
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
  if (prevWindow != window || prevContext != context) RestoreCurrent(prevWindow, prevContext);
}

// --- Mouse ------------------------------------------------------------------------------------

void SetMouseHandlers(int window, const MouseHandlers& handlers) {
  if (window >= 1 && window <= kMaxWindows) app.windows[window].mouse = handlers;
}

void ShowMouseCursor(bool visible) {
  if (app.display) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void WarpMouse(int window, int x, int y) {
  if (ValidWindow(window)) SDL_WarpMouseInWindow(app.windows[window].sdl, x, y);
}

// --- Events ------------------------------------------------------------------------------------

void PumpEvents() {
  if (!app.initialised) return;
  KeyPumpBegins();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

// Handles key and quit events only and leaves mouse and window events queued for the next
// PumpEvents, so no mouse handler runs from here. Keys may thus overtake mouse events that arrived
// earlier.
void PumpKeyboard() {
  if (!app.initialised) return;
  KeyPumpBegins();
  // SDL_PeepEvents looks only at what is already queued, so new input has to be gathered first.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP) > 0) HandleEvent(e);
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) HandleEvent(e);
}

bool QuitRequested() {
  // Joins the two sources, SDL's quit or close events and the signals; ClearQuitRequest has to
  // reset both.
  return app.quitRequested || signalQuit != 0;
}
void ClearQuitRequest() {
  app.quitRequested = false;
  signalQuit = 0;
}

// --- Message boxes -------------------------------------------------------------------------------

void MessageBoxInfo(const std::string& text) {
  ShowBox(SDL_MESSAGEBOX_INFORMATION, ": ", text);
}
void MessageBoxPlain(const std::string& text) {
  ShowBox(0, ": ", text);
}

}  // namespace gw
