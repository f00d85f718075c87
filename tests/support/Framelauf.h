// The demo's launches through the frame loop itself, without a window: every
// frame is DoFrame with the clock advanced by one frame time of the chosen
// frame rate, so the frame rate is measured as in a run, and the keys go
// through the platform keyboard to the key handler.  The frame's drawing,
// window and map operations are skipped through the call observer, and the
// airfield traffic is moved where the render pass would move it.  The demo's
// air (thermals, wind, turbulence) is the start file's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/FrameLoop.h"
#include "core/CallTrace.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/HPCounter.h"
#include "platform/Tastatur.h"
#include "support/DemoLuft.h"
#include "support/Segelflugzeug.h"
#include "support/TestSupport.h"
#include "traffic/Verkehr.h"
#include "world/Flugplaetze.h"

namespace gwtest {

// Set-1 codes of the keys a launch needs.
inline constexpr int kLeertaste = 0x39, kPfeilRunter = 0x50, kPfeilHoch = 0x48, kBildRunter = 0x51,
                     kBildHoch = 0x49;

class Framelauf {
 public:
  Framelauf() { gw::SetCounterSource(Uhr); }
  ~Framelauf() {
    gw::SetCallObserver(nullptr);
    gw::SetCounterSource(nullptr);
    gw::ReleaseAllKeys();
  }
  Framelauf(const Framelauf&) = delete;
  Framelauf& operator=(const Framelauf&) = delete;

  // The demo as the start-up leaves it at airfield `platz` with `wasser` kg
  // of water ballast and, unless `luft` is false, its thermals and clouds
  // (the start file's wind blows either way); frames of 1 / `fps` seconds.
  void Bereit(std::int32_t platz, float fps, float wasser = 0, bool luft = true) {
    using namespace gw;
    gw::ReleaseAllKeys();
    RestoreStartState();
    LadeDemoStart(platz, wasser);
    if (luft) ErzeugeDemoLuft();
    SetCallObserver(OhneFenster);
    MaxFPS = 0;
    Zeitraffer = 1;
    dt_ = static_cast<std::int64_t>(1e9 / fps);
    fps_ = fps;
    HPCounter1.Start();
  }

  float fps() const { return fps_; }

  void Frame() {
    Ns() += dt_;
    gw::DoFrame();
    gw::KeyPumpBegins();
  }

  // `n` seconds of frames.
  void Sekunden(float n) {
    for (int i = 0; i < n * fps_; ++i) Frame();
  }

  // Presses (true) or lets go of the key of set-1 code `set1`.
  void Taste(int set1, bool gedrueckt) { gw::KeyEvent(Scancode(set1), gedrueckt); }

  // Presses the key for one frame.
  void Druecke(int set1) {
    Taste(set1, true);
    Frame();
    Taste(set1, false);
    Frame();
  }

  // The frames before the pilot's SPACE, then SPACE held until the flight
  // starts; false when it never does.
  bool Start() {
    Sekunden(2);
    Taste(kLeertaste, true);
    for (int i = 0; i < 10 * fps_ && gw::FlugGestartet == 0; ++i) Frame();
    Taste(kLeertaste, false);
    return gw::FlugGestartet == 1;
  }

 private:
  static std::int64_t& Ns() {
    static std::int64_t ns = 0;
    return ns;
  }
  static std::int64_t Uhr() { return Ns(); }

  static int Scancode(int set1) {
    for (int sc = 1; sc < 512; ++sc)
      if (gw::Set1Code(sc) == set1) return sc;
    return 0;
  }

  // What a frame without a window leaves out; the airfield traffic that the
  // render pass moves is moved here instead.
  static bool OhneFenster(const char* name) {
    static const char* const kAus[] = {"RenderScene",
                                       "StartTransition",
                                       "ShowWindow",
                                       "FocusWindow",
                                       "MakeCurrent",
                                       "FgwSetDC",
                                       "SwapWindow",
                                       "ZeigeVirtualBufferGL",
                                       "DrawMap",
                                       "ZeigeLogo",
                                       "AviFrame",
                                       "FotoAmFrameEnde",
                                       "ScrollFarMesh",
                                       "UpdateNearMesh",
                                       "CheckHRBlock",
                                       "FrameTerrainHook",
                                       "UpdateForceFeedback",
                                       "PatchUnloadStep",
                                       "StaticObjectReleaseStep",
                                       "AutogenReleaseStep",
                                       "TexturCacheAufraeumen",
                                       "Joystickabfrage"};
    const std::string n = name;
    if (n == "RenderScene") {
      for (std::int32_t a = 0; a < gw::AnzahlFlugplaetze; ++a) gw::PlatzVerkehrSchritt(a);
    }
    return std::none_of(std::begin(kAus), std::end(kAus), [&](const char* a) { return n == a; });
  }

  std::int64_t dt_ = 0;
  float fps_ = 25;
};

}  // namespace gwtest
