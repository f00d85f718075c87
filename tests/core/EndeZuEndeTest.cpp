// The real program on the demo base folder under an X server, used with the
// keyboard as a pilot would (xdotool): Esc opens the quit dialog, N returns
// to the flight, Esc and Enter end it; the program then shuts down in order,
// starts the selection program and exits with code 0.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/TestSupport.h"

// Last: Xlib's macros (None, Bool, Status, ...) would break the headers above.
#include <X11/Xlib.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Xlib {
  void* lib = nullptr;
  Display* (*OpenDisplay)(const char*) = nullptr;
  int (*CloseDisplay)(Display*) = nullptr;
  Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
  Status (*QueryTree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
  Status (*FetchName)(Display*, Window, char**) = nullptr;
  Status (*GetWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
  int (*Free)(void*) = nullptr;
  XErrorHandler (*SetErrorHandler)(XErrorHandler) = nullptr;
  int (*GetWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                           unsigned long*, unsigned char**) = nullptr;

  bool Load() {
    lib = dlopen("libX11.so.6", RTLD_NOW);
    if (!lib) return false;
    auto sym = [&](auto& f, const char* name) {
      f = reinterpret_cast<std::decay_t<decltype(f)>>(dlsym(lib, name));
    };
    sym(OpenDisplay, "XOpenDisplay");
    sym(CloseDisplay, "XCloseDisplay");
    sym(InternAtom, "XInternAtom");
    sym(QueryTree, "XQueryTree");
    sym(FetchName, "XFetchName");
    sym(GetWindowAttributes, "XGetWindowAttributes");
    sym(Free, "XFree");
    sym(SetErrorHandler, "XSetErrorHandler");
    sym(GetWindowProperty, "XGetWindowProperty");
    if (!(OpenDisplay && CloseDisplay && InternAtom && QueryTree && FetchName && GetWindowAttributes &&
          Free && SetErrorHandler && GetWindowProperty))
      return false;
    SetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return true;
  }

  long Pid(Display* d, Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, rest = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (GetWindowProperty(d, w, InternAtom(d, "_NET_WM_PID", False), 0, 1, False, AnyPropertyType, &type,
                          &format, &items, &rest, &data) == Success &&
        data) {
      if (items == 1 && format == 32) pid = *reinterpret_cast<long*>(data);
      Free(data);
    }
    return pid;
  }

  Window Find(Display* d, Window w, const std::string& name, long pid) {
    char* wn = nullptr;
    if (FetchName(d, w, &wn) && wn) {
      std::string n = wn;
      Free(wn);
      XWindowAttributes a{};
      if (n.rfind(name, 0) == 0 && Pid(d, w) == pid && GetWindowAttributes(d, w, &a) &&
          a.map_state == IsViewable)
        return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!QueryTree(d, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) found = Find(d, children[i], name, pid);
    if (children) Free(children);
    return found;
  }
};

int WaitFor(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

// A key pressed and released by the X test extension, into the focused window.
void Taste(Window w, const std::string& key, int haltenMs) {
  const std::string cmd = "xdotool windowfocus " + std::to_string(w) + " keydown " + key + " sleep " +
                          std::to_string(haltenMs / 1000.0) + " keyup " + key + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

TEST(EndToEnd, EscOpensTheQuitDialogNContinuesEnterEndsTheFlight) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  Xlib x;
  ASSERT_TRUE(x.Load());
  Display* d = x.OpenDisplay(nullptr);
  ASSERT_NE(d, nullptr);

  std::string base = gwtest::MakeTempFolder("quit");
  fs::copy(GW_DEMO_DIR, base, fs::copy_options::recursive);
  std::string log = base + "output.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, (base + "EXE").c_str());
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::string program = std::string(GW_BINARY_DIR) + "/gleitwerk";
  char* argv[] = {program.data(), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  auto abbrechen = [&](const std::string& why) {
    ::kill(pid, SIGKILL);
    WaitFor(pid, 5);
    x.CloseDisplay(d);
    FAIL() << why << "; output:\n" << gwtest::ReadFile(log);
  };

  Window w = 0;
  for (int i = 0; i < 600 && !w; ++i) {
    w = x.Find(d, DefaultRootWindow(d), "Gleitwerk", pid);
    if (!w) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!w) return abbrechen("no Gleitwerk window");
  // Start-up, the warm-up turn and the start transition (two seconds) first.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  if (WaitFor(pid, 0) != -1) return abbrechen("ended before a key was pressed");

  auto laeuft = [&](int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return WaitFor(pid, 0) == -1;
  };
  // Esc opens the dialog, which waits for its answer.
  Taste(w, "Escape", 100);
  if (!laeuft(1000)) return abbrechen("Esc ended the program");
  // N answers "go on": the flight continues.
  Taste(w, "n", 100);
  if (!laeuft(1000)) return abbrechen("N ended the program");
  // Enter outside the dialog does nothing (had N not closed the dialog, it would quit now).
  Taste(w, "Return", 100);
  if (!laeuft(1500)) return abbrechen("Enter without the dialog ended the program");
  // Esc, then Enter: the flight ends and the program shuts down.
  Taste(w, "Escape", 100);
  if (!laeuft(1000)) return abbrechen("Esc ended the program");
  Taste(w, "Return", 150);
  const int status = WaitFor(pid, 60);
  x.CloseDisplay(d);
  if (status == -1) {
    ::kill(pid, SIGKILL);
    WaitFor(pid, 5);
    FAIL() << "did not shut down after Enter; output:\n" << gwtest::ReadFile(log);
  }
  std::string output = gwtest::ReadFile(log);
  EXPECT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  for (int i = 0; i < 50 && gwtest::ReadFile(log).find("Kordamo") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_NE(gwtest::ReadFile(log).find("Kordamo: the flight selection is not part of the Gleitwerk demo."),
            std::string::npos)
      << gwtest::ReadFile(log);
}

}  // namespace
