// The real program on the demo base folder under an X server, used as a pilot
// would: it starts up and runs its frames; the quit dialog (Esc, then N to go
// on or Enter to end) or the window manager's close request end the flight;
// it shuts down in order, starts the selection program (the demo's stand-in
// says so on its output) and ends with exit code 0, also without a sound
// device.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
  XImage* (*GetImage)(Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int) = nullptr;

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
    GetImage = reinterpret_cast<decltype(GetImage)>(dlsym(lib, "XGetImage"));
    if (!(OpenDisplay && CloseDisplay && InternAtom && QueryTree && FetchName && GetWindowAttributes &&
          SendEvent && Flush && Free && SetErrorHandler && GetWindowProperty && GetImage))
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

// A window's picture: 0xRRGGBB per pixel, rows from the top.
struct Bild {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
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

// An X server of the test's own (Xvfb), so that no other test's window lies
// over the one whose picture is read.
class EigenerServer {
 public:
  EigenerServer() {
    int fd[2];
    if (::pipe(fd) != 0) return;
    const std::string schreib = std::to_string(fd[1]);
    char* argv[] = {const_cast<char*>("Xvfb"),
                    const_cast<char*>("-displayfd"),
                    const_cast<char*>(schreib.c_str()),
                    const_cast<char*>("-screen"),
                    const_cast<char*>("0"),
                    const_cast<char*>("1280x1024x24"),
                    const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),
                    const_cast<char*>("-noreset"),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fd[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fd[1]);
    if (rc != 0) {
      pid_ = -1;
      ::close(fd[0]);
      return;
    }
    std::string nummer;
    char c = 0;
    while (::read(fd[0], &c, 1) == 1 && c != '\n') nummer.push_back(c);
    ::close(fd[0]);
    if (!nummer.empty()) display_ = ":" + nummer;
  }
  ~EigenerServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      if (WaitFor(pid_, 5) == -1) {
        ::kill(pid_, SIGKILL);
        WaitFor(pid_, 5);
      }
    }
  }
  const std::string& Display() const { return display_; }  // empty when it could not start

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// One run of the real program on a copy of the demo base folder, so that the
// flight's files land there; on the given X display, or the test run's.
class DemoRun {
 public:
  // `quelle`: the demo base folder the run copies.
  explicit DemoRun(std::string display = "", std::string quelle = GW_DEMO_DIR)
      : display_(std::move(display)), quelle_(std::move(quelle)) {}
  ~DemoRun() {
    if (pid_ > 0 && WaitFor(pid_, 0) == -1) {
      ::kill(pid_, SIGKILL);
      WaitFor(pid_, 5);
    }
    if (d_) x_.CloseDisplay(d_);
  }

  // Starts the program and waits for its window; false (with `why`) when
  // that fails.  `lines` replace lines of the demo's start file.
  bool Start(std::string* why, const std::vector<std::pair<int, std::string>>& lines = {}) {
    if (!x_.Load() || !(d_ = x_.OpenDisplay(display_.empty() ? nullptr : display_.c_str()))) {
      *why = "cannot open the X display";
      return false;
    }
    base_ = gwtest::MakeTempFolder("e2e");
    const std::string& base = base_;
    fs::copy(quelle_, base, fs::copy_options::recursive);
    if (!lines.empty()) {
      std::vector<std::string> text;
      std::stringstream in(gwtest::ReadFile(base + "Daten/startinfo.txt"));
      for (std::string l; std::getline(in, l);) text.push_back(l);
      for (const auto& [n, value] : lines) text.at(n - 1) = value + "\r";
      std::string joined;
      for (const auto& l : text) joined += l + "\n";
      gwtest::WriteFile(base + "Daten/startinfo.txt", joined);
    }
    log_ = base + "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, (base + "EXE").c_str());
    posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = std::string(GW_BINARY_DIR) + "/gleitwerk";
    char* argv[] = {program.data(), nullptr};
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e)
      if (display_.empty() || std::string(*e).rfind("DISPLAY=", 0) != 0) umgebung.emplace_back(*e);
    if (!display_.empty()) umgebung.push_back("DISPLAY=" + display_);
    std::vector<char*> envp;
    for (auto& e : umgebung) envp.push_back(e.data());
    envp.push_back(nullptr);
    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      *why = "cannot start " + program;
      return false;
    }
    for (int i = 0; i < 600 && !w_; ++i) {
      w_ = x_.Find(d_, DefaultRootWindow(d_), "Gleitwerk", pid_);
      if (!w_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!w_) *why = "no Gleitwerk window";
    return w_ != 0;
  }

  // Still running after `ms` milliseconds.
  bool RunsFor(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return WaitFor(pid_, 0) == -1;
  }

  // A key pressed and released by the X test extension, into the window.
  void Key(const std::string& key, int hold_ms) {
    const std::string cmd = Xdotool() + " windowfocus " + std::to_string(w_) + " keydown " + key + " sleep " +
                            std::to_string(hold_ms / 1000.0) + " keyup " + key + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  // Keys pressed and released in one xdotool chain of keydown, keyup and
  // sleep steps, into the window.
  void Keys(const std::string& schritte) {
    const std::string cmd =
        Xdotool() + " windowfocus " + std::to_string(w_) + " " + schritte + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  void RequestClose() { x_.RequestClose(d_, w_); }

  // The picture the window shows now.
  Bild Picture() {
    Bild b;
    XWindowAttributes a{};
    if (!x_.GetWindowAttributes(d_, w_, &a)) return b;
    XImage* img = x_.GetImage(d_, w_, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              ~0UL, ZPixmap);
    if (!img) return b;
    b.w = a.width;
    b.h = a.height;
    b.px.resize(static_cast<std::size_t>(b.w) * b.h);
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(img->data + y * img->bytes_per_line + x * 4);
        b.px[static_cast<std::size_t>(y) * b.w + x] =
            static_cast<std::uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
      }
    img->f.destroy_image(img);
    return b;
  }

  // Is a window of the program named `name` open?
  bool HasWindow(const std::string& name) { return x_.Find(d_, DefaultRootWindow(d_), name, pid_) != 0; }

  // A drag with the left button from (x0, y0) to (x1, y1), window pixels.
  void Drag(int x0, int y0, int x1, int y1) {
    const std::string w = std::to_string(w_);
    const std::string cmd = Xdotool() + " mousemove --window " + w + " " + std::to_string(x0) + " " +
                            std::to_string(y0) + " sleep 0.3 mousedown 1 sleep 0.3 mousemove --window " + w +
                            " " + std::to_string((x0 + x1) / 2) + " " + std::to_string((y0 + y1) / 2) +
                            " sleep 0.2 mousemove --window " + w + " " + std::to_string(x1) + " " +
                            std::to_string(y1) + " sleep 0.5 mouseup 1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  // Waits for the end (the shut-down pauses two seconds around freeing the
  // fonts) and checks a clean exit that started the selection program.
  void ExpectCleanShutDown() {
    int status = WaitFor(pid_, 60);
    ASSERT_NE(status, -1) << "did not shut down; output:\n" << Output();
    pid_ = -1;
    EXPECT_TRUE(WIFEXITED(status)) << Output();
    EXPECT_EQ(WEXITSTATUS(status), 0) << Output();
    for (int i = 0; i < 50 && Output().find("Kordamo") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(Output().find("Kordamo: the flight selection is not part of the Gleitwerk demo."),
              std::string::npos)
        << Output();
  }

  std::string Output() const { return gwtest::ReadFile(log_); }
  // Waits for `text` in the program's output, however long the start-up
  // takes on a busy machine; false when the program ended without it or
  // after `seconds`.
  bool WaitForOutput(const std::string& text, int seconds = 150) {
    for (int i = 0; i < seconds * 5 && Output().find(text) == std::string::npos; ++i)
      if (!RunsFor(200)) break;
    return Output().find(text) != std::string::npos;
  }
  // A file of the run's base folder.
  std::string File(const std::string& rel) const { return gwtest::ReadFile(base_ + rel); }
  std::string Path(const std::string& rel) const { return base_ + rel; }

  // The colour of window pixel (x, y) (from the top left) as ImageMagick
  // reads the window, "#RRGGBB"; empty when it cannot be read.
  std::string Pixel(int x, int y) const {
    const std::string cmd = (display_.empty() ? "" : "DISPLAY=" + display_ + " ") + "import -window " +
                            std::to_string(w_) + " -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                            " -depth 8 txt:- 2>/dev/null";
    std::string out;
    if (std::FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[512];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      ::pclose(p);
    }
    // A header line, then "0,0: (r,g,b)  #RRGGBB  srgb(...)".
    const std::size_t zeile = out.find('\n');
    const std::size_t at = zeile == std::string::npos ? zeile : out.find('#', zeile);
    return at == std::string::npos ? "" : out.substr(at, 7);
  }

 private:
  std::string Xdotool() const { return display_.empty() ? "xdotool" : "DISPLAY=" + display_ + " xdotool"; }

  std::string display_, quelle_;
  Xlib x_;
  Display* d_ = nullptr;
  Window w_ = 0;
  pid_t pid_ = -1;
  std::string base_, log_;
};

bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// The start prompt across the top of the picture, "*** Start programme by
// pressing > SPACE < ***" in pure red with its foot 60 pixels below the top
// at every screen size: up while the glider waits at rest with its wing
// level, exactly when SPACE starts the flight.  (The yaw string over it is a
// darker red and only a few pixels wide; the frame-rate line, red as well,
// lies lower.)
bool StartAufforderung(const Bild& b) {
  if (b.w < 10 || b.h < 80) return false;
  int rot = 0, links = b.w, rechts = -1;
  for (int y = 30; y < 70; ++y)
    for (int x = 0; x < b.w; ++x) {
      const std::uint32_t c = b.At(x, y);
      if ((c >> 16 & 255) >= 240 && (c >> 8 & 255) <= 16 && (c & 255) <= 16) {
        ++rot;
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
    }
  return rot > 200 && rechts - links > b.w / 4;
}

// The quit dialog: its grey fills most of the window.
bool Beendenabfrage(const Bild& b) {
  return !b.px.empty() && static_cast<std::size_t>(std::count(b.px.begin(), b.px.end(), 0xAAAAAAu)) >
                              b.px.size() / 2;
}

// The first picture the window shows that `passt`, however long a busy
// machine takes to it; an empty one when the program ended or after
// `sekunden`.
template <typename Passt>
Bild WarteAufBild(DemoRun& run, Passt passt, int sekunden) {
  for (int i = 0; i < sekunden * 4; ++i) {
    Bild b = run.Picture();
    if (passt(b)) return b;
    if (!run.RunsFor(250)) return {};
  }
  return {};
}

// The picture of the glider ready to start, with the prompt up: the
// start-up, the warm-up turn, the start transition and the helper lifting
// the wing level all done, however long they take on a busy machine (the
// helper begins only after the thirtieth frame, so at a low frame rate the
// wing still rests on the ground seconds after the first picture).
Bild BereitZumStart(DemoRun& run) {
  return WarteAufBild(run, StartAufforderung, 150);
}

// Answers the quit dialog with `taste` once it shows.  The dialog does not
// listen for its first fifth of a second (the Esc that opened it must not
// answer it): the key comes a moment after the picture, and again only while
// the dialog still shows seconds later (the key was not taken).  False when
// the dialog never showed or stayed.
bool Antworte(DemoRun& run, const std::string& taste, int halten_ms) {
  if (!Beendenabfrage(WarteAufBild(run, Beendenabfrage, 60))) return false;
  for (int druck = 0; druck < 3; ++druck) {
    if (!run.RunsFor(500)) return true;
    run.Key(taste, halten_ms);
    for (int i = 0; i < 20; ++i) {
      if (!Beendenabfrage(run.Picture()) || !run.RunsFor(250)) return true;
    }
  }
  return false;
}

// Esc, then Enter in the dialog: the flight ends and the program shuts down.
void Beende(DemoRun& run) {
  run.Key("Escape", 100);
  ASSERT_TRUE(Antworte(run, "Return", 150)) << "the quit dialog did not end the flight:\n" << run.Output();
  run.ExpectCleanShutDown();
}

// SPACE, held `halten_ms`, starts the flight: the prompt goes.  Pressed again
// only while a fresh picture still shows the prompt seconds after the press
// (the key was not taken), never once it has gone: in the air SPACE levels
// the wings.  False when the prompt stays.
bool Starte(DemoRun& run, int halten_ms) {
  for (int druck = 0; druck < 3; ++druck) {
    run.Key("space", halten_ms);
    for (int i = 0; i < 20; ++i) {
      const Bild b = run.Picture();
      if (b.w > 0 && !StartAufforderung(b)) return true;
      if (!run.RunsFor(500)) return false;
    }
  }
  return false;
}

TEST(EndToEnd, DemoFlightStartsAndShutsDownOnACloseRequest) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  DemoRun run;
  std::string why;
  ASSERT_TRUE(run.Start(&why)) << why << "; output:\n" << run.Output();
  // Let the start-up end and the frames run.
  ASSERT_TRUE(run.RunsFor(3000)) << "ended before it was asked to:\n" << run.Output();
  run.RequestClose();
  run.ExpectCleanShutDown();
}

// Also without a sound device (OpenAL Soft with no back-end to open, as on
// a machine without a sound card): one line says so, the flight goes on.
TEST(EndToEnd, EscOpensTheQuitDialogNContinuesEnterEndsTheFlight) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  ::setenv("ALSOFT_DRIVERS", "none", 1);
  // Keys go to the focused window: a server of its own keeps them from
  // landing in another test's window.
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  DemoRun run(server.Display());
  std::string why;
  ASSERT_TRUE(run.Start(&why)) << why << "; output:\n" << run.Output();
  // The start-up first, however long it takes on a busy machine: a key
  // pressed before the flight picture is up is lost.
  ASSERT_TRUE(StartAufforderung(BereitZumStart(run))) << "no flight picture before a key was pressed:\n"
                                                      << run.Output();
  // Esc opens the dialog, which waits for its answer; N answers "go on": the
  // flight's picture is back.
  run.Key("Escape", 100);
  ASSERT_TRUE(Antworte(run, "n", 100)) << "the quit dialog did not take N:\n" << run.Output();
  ASSERT_TRUE(StartAufforderung(BereitZumStart(run))) << "N did not go on:\n" << run.Output();
  // Enter outside the dialog does nothing.
  run.Key("Return", 100);
  ASSERT_TRUE(run.RunsFor(1500)) << "Enter without the dialog ended the program:\n" << run.Output();
  // Esc, then Enter: the flight ends and the program shuts down.
  ASSERT_NO_FATAL_FAILURE(Beende(run));
  // The flight's files are left for the selection program: the result's 28
  // lines of a free flight without competitors, the flight path's count of
  // samples + 1, a line per sample and the closing line.
  auto lines = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
    return n;
  };
  const std::string result = run.File("Daten/Allgemeines/results.txt");
  EXPECT_EQ(lines(result), 28u) << result;
  const std::string track = run.File("Daten/Allgemeines/flightpath.trs");
  ASSERT_FALSE(track.empty());
  EXPECT_EQ(lines(track), std::stoul(track) + 1) << track;
  const std::string out = run.Output();
  const std::string line =
      "Gleitwerk: no sound device (alcOpenDevice failed): the flight goes on without sound\n";
  const auto first = out.find(line);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find(line, first + 1), std::string::npos) << out;
}

// Without a sound device the start-up says so in one line of its own; the
// sound libraries' probe messages stay off the terminal unless the pilot
// asks for OpenAL Soft's log with its own variable.  OpenAL Soft probes only
// its ALSA back end here, on an ALSA configuration without a single device:
// no device on any machine, and both libraries have something to say.
TEST(EndToEnd, WithoutASoundDeviceOneLineSaysSoAndTheLibrariesOnlyWhenAskedFor) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (!::dlopen("libasound.so.2", RTLD_LAZY)) GTEST_SKIP() << "no ALSA library for OpenAL Soft's ALSA back end";
  const std::string ohneGeraete = gwtest::MakeTempFolder("alsa") + "asound.conf";
  gwtest::WriteFile(ohneGeraete, "");
  ::setenv("ALSOFT_DRIVERS", "alsa", 1);
  ::setenv("ALSA_CONFIG_PATH", ohneGeraete.c_str(), 1);
  const std::string eigene =
      "Gleitwerk: no sound device (alcOpenDevice failed): the flight goes on without sound\n";
  struct Case {
    const char* loglevel;  // ALSOFT_LOGLEVEL, nullptr: not set
    bool bibliotheken;     // their lines come
  } cases[] = {{nullptr, false}, {"1", true}};
  // A server that does not reset when the first run's program leaves it.
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loglevel ? c.loglevel : "not set");
    if (c.loglevel)
      ::setenv("ALSOFT_LOGLEVEL", c.loglevel, 1);
    else
      ::unsetenv("ALSOFT_LOGLEVEL");
    DemoRun run(server.Display());
    std::string why;
    ASSERT_TRUE(run.Start(&why)) << why << "; output:\n" << run.Output();
    ASSERT_TRUE(run.WaitForOutput(eigene)) << run.Output();
    run.RequestClose();
    run.ExpectCleanShutDown();
    const std::string out = run.Output();
    EXPECT_EQ(out.find(eigene, out.find(eigene) + 1), std::string::npos) << out;
    for (const char* bibliothek : {"\nALSA lib ", "\nAL lib: (EE) "})
      EXPECT_EQ(("\n" + out).find(bibliothek) != std::string::npos, c.bibliotheken) << bibliothek << "in\n"
                                                                                     << out;
  }
  ::unsetenv("ALSOFT_LOGLEVEL");
  ::unsetenv("ALSA_CONFIG_PATH");
  ::unsetenv("ALSOFT_DRIVERS");
}

// The picture of a landscape: sky above the horizon, textured ground below
// it, no black holes anywhere.
void ErwarteLandschaft(const Bild& b, const std::string& wo) {
  SCOPED_TRACE(wo);
  ASSERT_GT(b.w, 100);
  ASSERT_GT(b.h, 100);
  auto rot = [](std::uint32_t c) { return static_cast<int>(c >> 16 & 255); };
  auto gruen = [](std::uint32_t c) { return static_cast<int>(c >> 8 & 255); };
  auto blau = [](std::uint32_t c) { return static_cast<int>(c & 255); };
  int himmel = 0, n = 0;
  for (int y = b.h * 3 / 100; y < b.h * 12 / 100; y += 3)
    for (int x = 0; x < b.w; x += 5, ++n) {
      const std::uint32_t c = b.At(x, y);
      himmel += blau(c) > rot(c) + 20 && blau(c) > 120;
    }
  EXPECT_GT(himmel, n * 9 / 10) << "blue sky at the top";
  int boden = 0, m = 0;
  double summe = 0, quadrate = 0;
  // Just below the horizon, beside the instrument panel (the cockpit's
  // walls and floor fill the picture below the panel).
  // (Sky and haze are bluer than green, the ground is not.)
  for (int x = b.w * 2 / 100; x < b.w * 98 / 100; x += 3) {
    if (x > b.w * 20 / 100 && x < b.w * 80 / 100) continue;
    int horizont = b.h * 3 / 10;
    while (horizont < b.h && gruen(b.At(x, horizont)) <= blau(b.At(x, horizont))) ++horizont;
    for (int y = horizont + b.h / 100; y < std::min(b.h, horizont + b.h * 9 / 100); y += 2, ++m) {
      const std::uint32_t c = b.At(x, y);
      boden += gruen(c) >= blau(c) && gruen(c) > 40;
      const double l = 0.3 * rot(c) + 0.59 * gruen(c) + 0.11 * blau(c);
      summe += l;
      quadrate += l * l;
    }
  }
  ASSERT_GT(m, 100) << "a horizon in the picture";
  EXPECT_GT(boden, m * 9 / 10) << "ground below the horizon";
  const double mittel = summe / m;
  EXPECT_GT(std::sqrt(quadrate / m - mittel * mittel), 1.5) << "photo texture, not a flat colour";
  int schwarz = 0;
  for (std::uint32_t c : b.px) schwarz += rot(c) + gruen(c) + blau(c) < 24;
  EXPECT_LT(schwarz, static_cast<int>(b.px.size() / 500)) << "no black holes";
}

double Unterschied(const Bild& a, const Bild& b) {
  if (a.px.size() != b.px.size() || a.px.empty()) return 1e9;
  double d = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i)
    for (int s : {0, 8, 16})
      d += std::abs(static_cast<int>(a.px[i] >> s & 255) - static_cast<int>(b.px[i] >> s & 255));
  return d / (3.0 * static_cast<double>(a.px.size()));
}

// Once the wing is level before the start nothing moves: waits for two
// pictures alike, from `bild` on; false when they never are.
bool FluegelGerade(DemoRun& run, Bild& bild) {
  for (int i = 0; i < 40; ++i) {
    if (!run.RunsFor(500)) return false;
    Bild naechstes = run.Picture();
    const double d = Unterschied(bild, naechstes);
    bild = std::move(naechstes);
    if (d < 2.0) return true;
  }
  return false;
}

TEST(EndToEnd, TheDemoShowsSkyAndLandscapeAndTheMouseTurnsTheHead) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  DemoRun run(server.Display());
  std::string why;
  ASSERT_TRUE(run.Start(&why)) << why << "; output:\n" << run.Output();
  const Bild erstes = BereitZumStart(run);
  ErwarteLandschaft(erstes, "on the runway");
  Bild vorher = erstes;
  EXPECT_TRUE(FluegelGerade(run, vorher)) << "before the start nothing moves once the wing is level";
  // A left drag from the middle up toward the top: the pilot looks up.
  run.Drag(vorher.w / 2, vorher.h / 2, vorher.w / 2 + 60, vorher.h / 8);
  const Bild nachher = WarteAufBild(
      run, [&](const Bild& b) { return b.px.size() == vorher.px.size() && Unterschied(vorher, b) > 12.0; }, 30);
  EXPECT_GT(Unterschied(vorher, nachher), 12.0) << "the view turned";
  run.RequestClose();
  run.ExpectCleanShutDown();
}

TEST(EndToEnd, OtherScreenSizesDetailsAndTheSecondWindowStartDrawAndQuit) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> zeilen;
    int breite;
    bool zweites;
  } cases[] = {
      {"640 x 480", {{4, "1"}}, 640, false},
      {"terrain detail 14", {{52, "14"}}, 1024, false},
      {"the second window", {{40, "1"}, {77, "1"}}, 1024, true},
  };
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoRun run(server.Display());
    std::string why;
    ASSERT_TRUE(run.Start(&why, c.zeilen)) << why << "; output:\n" << run.Output();
    const Bild b = BereitZumStart(run);
    EXPECT_EQ(b.w, c.breite);
    ErwarteLandschaft(b, c.name);
    EXPECT_EQ(run.HasWindow("Cockpitfenster"), c.zweites);
    run.RequestClose();
    run.ExpectCleanShutDown();
  }
}

// An air start over the start file's position, flown from the keyboard:
// SPACE starts the flight, the Right arrow held for a second and a half rolls
// the glider to the right, Esc and Enter end the flight.  The flight path
// written at the end shows it: level after SPACE (the recorder starts anew
// with the flight), then a clear right bank (positive in the file, right wing
// down) without passing through a left bank, and the compass heading turns to
// the right.  (The program sees a hold in whole frames, and its flight time
// falls behind the clock while its frame-rate estimate, taken every twenty
// frames, catches up with a busy machine: a one-second hold left barely the
// 20 degrees asked for.)
TEST(EndToEnd, TheRightArrowRollsTheGliderAndTheFlightPathShowsTheBank) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  DemoRun run(server.Display());
  std::string why;
  ASSERT_TRUE(run.Start(&why, {{18, "8"}})) << why << "; output:\n" << run.Output();
  ASSERT_TRUE(StartAufforderung(BereitZumStart(run))) << "no start prompt; output:\n" << run.Output();
  ASSERT_TRUE(Starte(run, 150)) << "SPACE did not start the flight; output:\n" << run.Output();
  // A sample every two seconds from the third frame of the flight on: the
  // first ones fall before the key, also when frames come slowly.
  ASSERT_TRUE(run.RunsFor(5000)) << run.Output();
  run.Key("Right", 1500);
  // And more after it.
  ASSERT_TRUE(run.RunsFor(3000)) << run.Output();
  ASSERT_NO_FATAL_FAILURE(Beende(run));

  const std::string track = run.File("Daten/Allgemeines/flightpath.trs");
  struct Probe {
    double querlage, kurs;
  };
  std::vector<Probe> proben;
  std::stringstream in(track);
  std::string zeile;
  std::getline(in, zeile);  // the count
  for (std::vector<double> f; std::getline(in, zeile); f.clear()) {
    std::stringstream felder(zeile);
    for (double v; felder >> v;) f.push_back(v);
    if (f.size() == 13) proben.push_back({f[6], f[8]});
  }
  ASSERT_GE(proben.size(), 3u) << track;
  EXPECT_LT(std::abs(proben.front().querlage), 3.0) << "level after SPACE\n" << track;
  std::size_t rechts = 0;
  while (rechts < proben.size() && proben[rechts].querlage < 20.0) ++rechts;
  ASSERT_LT(rechts, proben.size()) << "no clear right bank\n" << track;
  for (std::size_t i = 0; i < rechts; ++i) EXPECT_GT(proben[i].querlage, -3.0) << "a left bank\n" << track;
  EXPECT_GT(proben.back().kurs, proben.front().kurs + 10.0) << "a turn to the right\n" << track;
}

// F, K and J as a pilot presses them: the screenshot lands in the photo
// folder, the moving map shows its info box in its colour, and recording
// switched on and off again leaves a video that ffprobe reads.  On an X
// server of its own: the pixel read back is the map's, not that of another
// test's window lying over it.
TEST(EndToEnd, PhotoMapAndVideoKeys) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1 && command -v import >/dev/null 2>&1 && "
                  "command -v ffprobe >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xdotool, ImageMagick or ffprobe";
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  DemoRun run(server.Display());
  std::string why;
  ASSERT_TRUE(run.Start(&why)) << why << "; output:\n" << run.Output();
  // The start-up first, however long it takes on a busy machine: a key
  // pressed before the flight picture is up is lost.
  ASSERT_TRUE(StartAufforderung(BereitZumStart(run))) << "no flight picture before a key was pressed:\n"
                                                      << run.Output();
  // Each waits for what the key brings, however long the next frame takes.
  run.Key("f", 100);
  const std::string foto = "Daten/Fotos/Demo00001.PCX";
  for (int i = 0; i < 120 && run.File(foto).empty(); ++i) ASSERT_TRUE(run.RunsFor(250)) << run.Output();
  EXPECT_FALSE(run.File(foto).empty()) << run.Output();
  run.Key("k", 100);
  std::string infobox;
  for (int i = 0; i < 60 && (infobox = run.Pixel(10, 10)) != "#F1F6BA"; ++i) ASSERT_TRUE(run.RunsFor(250));
  EXPECT_EQ(infobox, "#F1F6BA");
  run.Key("j", 100);
  ASSERT_TRUE(run.RunsFor(2000));
  run.Key("j", 100);
  ASSERT_TRUE(run.RunsFor(500));
  ASSERT_NO_FATAL_FAILURE(Beende(run));
  const std::string cmd =
      "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
      "stream=codec_name,nb_read_frames -of default=nw=1 '" +
      run.Path("Daten/Videos/Gleitwerk.avi") + "'";
  const std::string probe = gwtest::Ausgabe(cmd);
  EXPECT_NE(probe.find("codec_name=mjpeg"), std::string::npos) << probe;
  const std::size_t at = probe.find("nb_read_frames=");
  ASSERT_NE(at, std::string::npos) << probe;
  EXPECT_GT(std::stoi(probe.substr(at + 15)), 5) << probe;
}

// Height above the ground of each sample of a flight path written at the
// shut-down: number, time, latitude, longitude, altitude, ground, ... in
// fields of 10 characters.
std::vector<double> HoehenUeberGrund(const std::string& track) {
  std::vector<double> h;
  std::istringstream zeilen(track);
  std::string zeile;
  std::getline(zeilen, zeile);
  while (std::getline(zeilen, zeile)) {
    if (zeile.size() < 60) continue;
    h.push_back(std::stod(zeile.substr(40, 10)) - std::stod(zeile.substr(50, 10)));
  }
  return h;
}

// The demo's launches flown by a newcomer at the keyboard with the README in
// hand.  On an X server of its own each: no other test's window takes the
// focus during the long holds.
//  - Winch at Talheim: SPACE; once the glider has lifted off, Down held until
//    the cable lets go, then let go of it.  The flight path climbs to a
//    quarter of the 900 m cable or more, and from the release down again.
//  - Aero-tow at Bergfeld: SPACE, then hands off: the glider lifts off by
//    itself behind the tow plane and climbs with it.
void FliegeWieImReadme(bool schlepp) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  DemoRun run(server.Display());
  std::string why;
  std::vector<std::pair<int, std::string>> zeilen;
  if (schlepp) zeilen = {{19, "1"}, {20, "1"}};  // start and finish at Bergfeld
  ASSERT_TRUE(run.Start(&why, zeilen)) << why << "; output:\n" << run.Output();
  ASSERT_TRUE(StartAufforderung(BereitZumStart(run))) << "the wing never came level:\n" << run.Output();
  ASSERT_TRUE(Starte(run, 1500)) << "SPACE did not start the flight; output:\n" << run.Output();
  if (schlepp) {
    ASSERT_TRUE(run.RunsFor(40000));
  } else {
    // The ground run takes about 8 s; then the pull, held to the release.
    ASSERT_TRUE(run.RunsFor(8000));
    run.Keys("keydown Down sleep 50 keyup Down");
    ASSERT_TRUE(run.RunsFor(3000));
  }
  ASSERT_NO_FATAL_FAILURE(Beende(run));

  const std::string track = run.File("Daten/Allgemeines/flightpath.trs");
  const std::vector<double> h = HoehenUeberGrund(track);
  ASSERT_GE(h.size(), 10u) << track;
  const double hoechste = *std::max_element(h.begin(), h.end());
  if (schlepp) {
    EXPECT_GT(hoechste - h.front(), 50) << track;
    EXPECT_NEAR(h.back(), hoechste, 5) << "still climbing behind the tow plane\n" << track;
  } else {
    EXPECT_GE(hoechste - h.front(), 0.25 * 900) << track;
    EXPECT_LT(hoechste - h.front(), 0.45 * 900) << track;
    // On the cable the glider only climbs; let go at the top, it glides down.
    EXPECT_LT(h.back(), hoechste - 10) << "released\n" << track;
  }
}

TEST(EndToEnd, TheWinchLaunchFlownAsTheReadmeSays) {
  FliegeWieImReadme(false);
}

TEST(EndToEnd, TheAerotowFlownAsTheReadmeSays) {
  FliegeWieImReadme(true);
}

// The demo's triangle task with its five competitors: the flight comes up;
// the label (I) over the competitor the camera then follows (F9, Enter)
// shows its name in its colour; after the quit the result file lists the five.
TEST(EndToEnd, TheTaskWithFiveCompetitorsShowsTheirLabelsAndListsThemInTheResult) {
  if (!HaveDisplay()) GTEST_SKIP() << "no X display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  EigenerServer server;
  if (server.Display().empty()) GTEST_SKIP() << "no Xvfb of the test's own";
  DemoRun run(server.Display(), GW_DEMO_TASK_DIR);
  std::string why;
  ASSERT_TRUE(run.Start(&why)) << why << "; output:\n" << run.Output();
  ErwarteLandschaft(BereitZumStart(run), "at the task's start");
  // F9 picks the first competitor (a long press may pick the second), Enter
  // follows it; I toggles the labels (pressed again should a long press
  // have toggled them twice).
  run.Key("F9", 80);
  ASSERT_TRUE(run.RunsFor(300));
  run.Key("Return", 80);
  const std::vector<std::array<int, 3>> farben = {{189, 178, 3}, {254, 101, 30}};
  auto schild = [&](const Bild& b) {
    int n = 0;
    for (std::uint32_t c : b.px)
      for (const auto& f : farben)
        n += std::abs(static_cast<int>(c >> 16 & 255) - f[0]) <= 4 &&
             std::abs(static_cast<int>(c >> 8 & 255) - f[1]) <= 4 && std::abs(static_cast<int>(c & 255) - f[2]) <= 4;
    return n > 200;
  };
  // Pressed again only when the label has not come within seconds of frames.
  bool gezeigt = false;
  for (int versuch = 0; versuch < 4 && !gezeigt; ++versuch) {
    run.Key("i", 80);
    gezeigt = schild(WarteAufBild(run, schild, 10));
  }
  EXPECT_TRUE(gezeigt) << "the label of the competitor followed";
  run.RequestClose();
  run.ExpectCleanShutDown();
  const std::string result = run.File("Daten/Allgemeines/results.txt");
  const std::size_t block = result.find("\r\n  5\r\n");
  ASSERT_NE(block, std::string::npos) << result;
  std::size_t at = block + 7;
  for (const char* name : {"Anna Berger", "Bernd Kaiser", "Clara Vogt", "Dieter Lang", "Eva Roth"}) {
    const std::size_t ende = result.find("\r\n", at);
    ASSERT_NE(ende, std::string::npos) << result;
    const std::string zeile = result.substr(at, ende - at);
    EXPECT_NE(zeile.find(name), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("still on course"), std::string::npos) << zeile;
    at = ende + 2;
  }
}

}  // namespace
