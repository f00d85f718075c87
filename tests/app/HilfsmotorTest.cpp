// The auxiliary engine of a motor glider through the frame loop: its start
// and its stop last the 13 seconds of their sounds in simulated time, at any
// frame rate, whether the sound is heard, switched off, paused because a
// traffic object is watched, or missing; under time acceleration the clock's
// seconds count.  The frame loop runs with everything but the engine step
// and the sound pauses skipped (call observer); the E key is pressed in the
// keyboard poll, and the clock of the silent sound engine runs with the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/FrameLoop.h"
#include "controls/Ansichten.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Motor.h"
#include "platform/HPCounter.h"
#include "sound/SoundU.h"

namespace {

using namespace gw;

std::int64_t g_ns = 0;
std::int64_t Uhr() {
  return g_ns;
}

bool g_taste = false;  // the engine key is pressed in the next keyboard poll

bool Beobachter(const char* name) {
  const std::string n(name);
  if (n == "Tastaturabfrage") {
    if (g_taste) MotorSchalter();
    g_taste = false;
    return false;
  }
  return n == "AuxEngineStep" || n == "PauseSounds" || n == "ResumeLoopSounds";
}

class Hilfsmotor : public testing::Test {
 protected:
  void SetUp() override {
    SetCounterSource(Uhr);
    SetCallObserver(Beobachter);
    SoundPfad = std::string(GW_DEMO_DIR) + "/daten/Sound/";
    SoundHilfsmotorAn = "hilfsmotor_an_13s.wav";
    SoundHilfsmotorAus = "hilfsmotor_aus_13s.wav";
    SoundHilfsmotor = "Hilfsmotor.wav";
    Motorleistung = 1200;
    MaxFahrtMotorstart = 40;
    Kraftstoff = 20;
    MotorstartPerTaste = 1;
    FlugGestartet = 1;
    Abgehoben = 1;
    Fahrt = 25;
    MaxFPS = 0;
    Cockpitsicht = 1;
    SimZeit = 36000;
  }
  void TearDown() override {
    SetCallObserver(nullptr);
    ReleaseSound();
    SetCounterSource(nullptr);
  }

  // One frame of 1 / fps seconds on the clock of the sound engine.
  void Frame(float fps) {
    g_ns += static_cast<std::int64_t>(1e9 / fps);
    DoFrame();
  }

  // Presses the engine key and gives the simulated seconds until `fertig`;
  // `hoerbar`: slot 9 played its sound after the key's frame.
  template <typename F>
  double Sequenz(float fps, F fertig, bool& hoerbar) {
    const double start = SimZeit;
    g_taste = true;
    for (int i = 0; i < 120 * 60; ++i) {
      Frame(fps);
      if (i == 0) hoerbar = SoundSlotIdle(9) == 0;
      if (fertig()) return SimZeit - start;
    }
    return -1;
  }
};

TEST_F(Hilfsmotor, StartAndStopTakeThirteenSecondsOfTheClock) {
  struct Fall {
    const char* name;
    Byte verfuegbar, an, objekt;
    std::int32_t raffer;
  } faelle[] = {
      {"sound on", 1, 1, 0, 1},
      {"sound off", 1, 0, 0, 1},
      {"a traffic object watched", 1, 1, 1, 1},
      {"no sound at all", 0, 0, 0, 1},
      {"sound on, time accelerated", 1, 1, 0, 4},
      {"sound off, time accelerated", 1, 0, 0, 4},
      {"a traffic object watched, time accelerated", 1, 1, 1, 4},
  };
  for (const float fps : {25.0f, 33.0f, 45.0f, 60.0f}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(static_cast<int>(fps)) + " frames a second");
      SoundAvailable = f.verfuegbar;
      SoundOn = f.an;
      SichtObjekt = f.objekt;
      Zeitraffer = f.raffer;
      Framerate = fps;
      FrameZaehler = 20;
      LetzteFPSMessung = static_cast<float>(ZeitMs());
      MotorAn = MotorLaeuft = MotorStartet = 0;
      // A frame's share of simulated time: the sequence ends in the frame
      // that completes its 13 seconds.
      const double frame = f.raffer / fps;

      // The sound is heard only with sound on and the own glider in view.
      const bool gehoert = f.verfuegbar == 1 && f.an == 1 && f.objekt == 0;
      bool hoerbar = false;
      const double anlassen = Sequenz(fps, [] { return MotorLaeuft == 1; }, hoerbar);
      EXPECT_EQ(hoerbar, gehoert);
      EXPECT_GE(anlassen, MotorUebergangDauer - 1e-3);
      EXPECT_LT(anlassen, MotorUebergangDauer + 1.01 * frame + 1e-3);
      EXPECT_EQ(MotorAn, 1);
      EXPECT_EQ(MotorStartet, 0);
      // With sound the running engine's loop has taken slot 9.
      if (f.verfuegbar == 1) {
        EXPECT_TRUE(SoundSlotLooping[9]);
      }
      for (int i = 0; i < 30; ++i) Frame(fps);
      ASSERT_EQ(MotorLaeuft, 1);

      const double abstellen = Sequenz(fps, [] { return MotorStartet == 0; }, hoerbar);
      EXPECT_EQ(hoerbar, gehoert);
      EXPECT_GE(abstellen, MotorUebergangDauer - 1e-3);
      EXPECT_LT(abstellen, MotorUebergangDauer + 1.01 * frame + 1e-3);
      EXPECT_EQ(MotorAn, 0);
      EXPECT_EQ(MotorLaeuft, 0);
      ReleaseSound();
    }
  }
}

}  // namespace
