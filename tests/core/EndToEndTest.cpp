// The real program on the demo base folder under an X server: it starts up,
// runs its frames and, asked by the window manager to close, shuts down in
// order and starts the selection program (the demo's stand-in says so on its
// output) and ends with exit code 0.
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

// The few Xlib calls the test needs, loaded at run time.
struct Xlib {
  void* lib = nullptr;
  Display* (*OpenDisplay)(const char*) = nullptr;
  int (*CloseDisplay)(Display*) = nullptr;
  Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
  Status (*QueryTree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
  Status (*FetchName)(Display*, Window, char**) = nullptr;
  Status (*GetWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
  Status (*SendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;
  int (*Flush)(Display*) = nullptr;
  int (*Free)(void*) = nullptr;
  XErrorHandler (*SetErrorHandler)(XErrorHandler) = nullptr;
  int (*GetWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                           unsigned long*, unsigned char**) = nullptr;

  bool Load() {
    lib = dlopen("libX11.so.6", RTLD_NOW);
    if (!lib) return false;
    OpenDisplay = reinterpret_cast<decltype(OpenDisplay)>(dlsym(lib, "XOpenDisplay"));
    CloseDisplay = reinterpret_cast<decltype(CloseDisplay)>(dlsym(lib, "XCloseDisplay"));
    InternAtom = reinterpret_cast<decltype(InternAtom)>(dlsym(lib, "XInternAtom"));
    QueryTree = reinterpret_cast<decltype(QueryTree)>(dlsym(lib, "XQueryTree"));
    FetchName = reinterpret_cast<decltype(FetchName)>(dlsym(lib, "XFetchName"));
    GetWindowAttributes = reinterpret_cast<decltype(GetWindowAttributes)>(dlsym(lib, "XGetWindowAttributes"));
    SendEvent = reinterpret_cast<decltype(SendEvent)>(dlsym(lib, "XSendEvent"));
    Flush = reinterpret_cast<decltype(Flush)>(dlsym(lib, "XFlush"));
    Free = reinterpret_cast<decltype(Free)>(dlsym(lib, "XFree"));
    SetErrorHandler = reinterpret_cast<decltype(SetErrorHandler)>(dlsym(lib, "XSetErrorHandler"));
    GetWindowProperty = reinterpret_cast<decltype(GetWindowProperty)>(dlsym(lib, "XGetWindowProperty"));
    if (!(OpenDisplay && CloseDisplay && InternAtom && QueryTree && FetchName && GetWindowAttributes &&
          SendEvent && Flush && Free && SetErrorHandler && GetWindowProperty))
      return false;
    // Windows of other tests on the same server come and go while the tree is walked.
    SetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return true;
  }

  // The process that owns the window (0 when it does not say).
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

  // A viewable window of process `pid` whose name begins with `name`; 0 when there is none.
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

  void RequestClose(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = InternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(InternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    SendEvent(d, w, False, NoEventMask, &e);
    Flush(d);
  }
};

// Waits for the process; its exit status, or -1 when it has not ended in time.
int WaitFor(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

TEST(EndToEnd, DemoFlightStartsAndShutsDownCleanly) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
  Xlib x;
  ASSERT_TRUE(x.Load());
  Display* d = x.OpenDisplay(nullptr);
  ASSERT_NE(d, nullptr);

  // A copy of the demo base folder, so that the flight's files land there.
  std::string base = gwtest::MakeTempFolder("e2e");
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

  Window w = 0;
  for (int i = 0; i < 600 && !w; ++i) {
    w = x.Find(d, DefaultRootWindow(d), "Gleitwerk", pid);
    if (!w) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!w) {
    ::kill(pid, SIGKILL);
    WaitFor(pid, 5);
    x.CloseDisplay(d);
    FAIL() << "no Gleitwerk window; output:\n" << gwtest::ReadFile(log);
  }
  // Let the start-up end and the frames run.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_EQ(WaitFor(pid, 0), -1) << "ended before it was asked to:\n" << gwtest::ReadFile(log);

  x.RequestClose(d, w);
  // The shut-down pauses two seconds around freeing the fonts.
  int status = WaitFor(pid, 60);
  x.CloseDisplay(d);
  if (status == -1) {
    ::kill(pid, SIGKILL);
    WaitFor(pid, 5);
    FAIL() << "did not shut down; output:\n" << gwtest::ReadFile(log);
  }
  std::string output = gwtest::ReadFile(log);
  EXPECT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // The selection program was started again.
  for (int i = 0; i < 50 && gwtest::ReadFile(log).find("Kordamo") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_NE(gwtest::ReadFile(log).find("Kordamo: the flight selection is not part of the Gleitwerk demo."),
            std::string::npos)
      << gwtest::ReadFile(log);
}

}  // namespace
