// The window toolkit: the application with its idle loop, the program's
// windows with their OpenGL contexts, the display mode, the mouse cursor, the
// event pump that feeds the keyboard state and the mouse handlers, and the
// message boxes.  SDL2 underneath; nothing outside the platform layer sees it.
//
// Without a display (no X server, or SDL's dummy video driver) everything but
// drawing still works: AppInit returns false, windows and contexts cannot be
// made (handle 0), presenting and swapping do nothing, the idle loop runs and
// message boxes are printed to standard error.
//
// There is no task bar to hide or show on this platform; the program's calls
// for it have no counterpart here and do nothing.
#pragma once

#include <climits>
#include <cstdint>
#include <exception>
#include <string>

namespace gw {

// --- Application ------------------------------------------------------------

// Starts the toolkit; `title` is the application's title (window captions,
// message boxes).  True when a display is there.  Safe to call again.
bool AppInit(const std::string& title);
// Closes every window and context and the joysticks, restores the display
// mode, stops SDL.
void AppShutdown();
bool HasDisplay();
const std::string& AppTitle();

// --- Idle loop ----------------------------------------------------------------

// One idle call: the handler does its work and leaves `done` false to be
// called again at once, true to wait for the next window event first.
using IdleHandler = void (*)(bool& done);
// Receives an exception that escaped an idle call; the loop goes on afterwards.
using ExceptionHandler = void (*)(std::exception_ptr error);

void SetIdleHandler(IdleHandler handler);
// nullptr restores the toolkit's own handling: the exception's text is shown
// in a message box (standard error without a display) and the loop goes on.
void SetExceptionHandler(ExceptionHandler handler);
// Runs until TerminateApplication (or the closing of the main window): drains
// the window events, then calls the idle handler; an exception escaping the
// handler ends that call and goes to the exception handler.
void RunApplication();
void TerminateApplication();
bool ApplicationTerminated();

// --- Windows ----------------------------------------------------------------------

// Window handles: 1 for the first window opened (the main window), 2 for the
// second; 0 = no window.  Contexts likewise have handles 1, 2, ...; 0 = none.
inline constexpr int kWindowCentred = INT_MIN;  // as x or y of OpenWindow

// Opens a borderless window, hidden, whose client area is width x height at
// (x, y) of the desktop (kWindowCentred centres it).  Its pixel format is
// double-buffered RGBA with `colourBits` colour bits (16, 24 or 32; another
// value is taken as 32) and a 32-bit depth buffer, 24 bits where the display
// refuses 32 (16 as the last resort), no stencil.  0 when it cannot be opened.
int OpenWindow(const std::string& caption, int x, int y, int width, int height, int colourBits);
// Destroys the window and its contexts.  Closing the main window ends the
// application (RunApplication returns).
void CloseWindow(int window);
bool WindowOpen(int window);
void ShowWindow(int window);
void HideWindow(int window);
// Raises the window and gives it the keyboard focus.
void FocusWindow(int window);
void SetWindowPosition(int window, int x, int y);
void SetWindowClientSize(int window, int width, int height);
// Client area in pixels; 0 x 0 for no window.
void GetWindowClientSize(int window, int& width, int& height);
// Depth-buffer and colour bits the window's pixel format actually has.
int WindowDepthBits(int window);
int WindowColourBits(int window);

// --- Display mode ------------------------------------------------------------------

// Puts `window` full screen in the display mode width x height at colourBits
// (the nearest depth the display offers).  Where the display cannot change to
// that size (a virtual X server, a desktop without that mode) the window stays
// a window of the requested client size; the result then is false.
bool SetFullscreenMode(int window, int width, int height, int colourBits);
// Back to the desktop's display mode (every window leaves full screen).
void RestoreDisplayMode();
bool FullscreenActive();
void GetDesktopSize(int& width, int& height);
// The number of displays (monitors) of the desktop; 0 without a display.
int DisplayCount();
// The desktop rectangle of display `index` (0 the first); false when there
// is no such display.
bool GetDisplayBounds(int index, int& x, int& y, int& width, int& height);

// --- OpenGL contexts -----------------------------------------------------------------

// A new OpenGL compatibility context (OpenGL 1.1 calls) on the window, made
// current.  0 when it cannot be made.  Contexts do not share textures.
int CreateGLContext(int window);
// Makes `context` current on `window`; false when either is unknown.
bool MakeCurrent(int window, int context);
// No context current.
void ReleaseCurrent();
void DeleteGLContext(int context);
int CurrentGLContext();
int CurrentGLWindow();
// Presents the back buffer of the window.
void SwapWindow(int window);
// Nothing to unload: the OpenGL library is linked; kept for the shut-down order.
void UnloadGLLibraries();

// Shows part of a 2D picture in the window, bypassing the 3D frame: the
// picture is `pixels`, picW x picH, stored bottom-up with rows of `stride`
// bytes (a multiple of 4), 3 bytes per pixel blue-green-red or 2 bytes per
// pixel 5-6-5.  The rectangle minx..maxx, miny..maxy (y from the top) goes
// to the window with its lower-left corner at (destX, destY) (y from the top),
// into both the front and the back buffer.  Needs an OpenGL context on the
// window; does nothing otherwise.
void PasteToWindow(int window, const std::uint8_t* pixels, int picW, int picH, int stride, int bytesPerPixel,
                   int minx, int maxx, int miny, int maxy, int destX, int destY);

// --- Mouse ------------------------------------------------------------------------

enum class MouseButton { Left, Right, Middle, Extra1, Extra2 };

// Shift state of a mouse event: the modifier keys and the buttons held (for a
// press the pressed button is included, for a release it is not); kDouble
// marks the press of a double click.
inline constexpr int kShiftShift = 1;
inline constexpr int kShiftAlt = 2;
inline constexpr int kShiftCtrl = 4;
inline constexpr int kShiftLeft = 8;
inline constexpr int kShiftRight = 16;
inline constexpr int kShiftMiddle = 32;
inline constexpr int kShiftDouble = 64;

// The window's mouse handlers.  They run inside the event pump, between idle
// calls, and are meant only to set variables.  x, y are window pixels from
// the top left.  A double click with the left button calls doubleClick and
// then down with kShiftDouble.  Any member may be nullptr.
struct MouseHandlers {
  void (*down)(MouseButton button, int shift, int x, int y) = nullptr;
  void (*move)(int shift, int x, int y) = nullptr;
  void (*up)(MouseButton button, int shift, int x, int y) = nullptr;
  void (*doubleClick)() = nullptr;
  // Wheel steps, positive away from the user.
  void (*wheel)(int steps, int shift, int x, int y) = nullptr;
};
void SetMouseHandlers(int window, const MouseHandlers& handlers);

void ShowMouseCursor(bool visible);
// Puts the cursor at window pixel (x, y); this produces a move event like any other.
void WarpMouse(int window, int x, int y);

// --- Events ---------------------------------------------------------------------------

// Drains every pending window event: keyboard state, mouse handlers, focus,
// close requests.
void PumpEvents();
// For loops that block the frame and poll the keyboard (quit dialog, pause):
// updates the keyboard state only; mouse events stay queued for the next
// PumpEvents.
void PumpKeyboard();
// The window manager asked to close a window (close button, Alt+F4), the
// session ends, or the process got Ctrl+C / SIGTERM (a second one ends it at
// once); the program decides what that means.
bool QuitRequested();
void ClearQuitRequest();

// --- Message boxes ----------------------------------------------------------------------

// An information box with an OK button; blocks until it is closed.
void MessageBoxInfo(const std::string& text);
// A plain box with an OK button.
void MessageBoxPlain(const std::string& text);

}  // namespace gw
