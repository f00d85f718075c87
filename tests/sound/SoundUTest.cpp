// The sound engine's slot operations, on OpenAL Soft's null device (a device
// that mixes nothing audible but keeps its sources' state) and on the silent
// engine that runs without any device (with a test clock).  What the slot
// calls send is read back from the sources: AL_GAIN = 10^(mB / 2000) of the
// volume's hundredths of a decibel, AL_PITCH = frequency / the file's rate.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "platform/SoundDevice.h"
#include "sound/SoundU.h"
#include "support/TestSupport.h"

namespace {

using namespace gw;

// A canonical 16-bit mono file of `sekunden` of a quiet tone.
std::string Wav(double sekunden, std::uint32_t rate) {
  const auto n = static_cast<std::uint32_t>(std::lround(sekunden * rate));
  std::string b = "RIFF";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  u32(36 + 2 * n);
  b += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(2 * rate);
  u16(2);
  u16(16);
  b += "data";
  u32(2 * n);
  for (std::uint32_t i = 0; i < n; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.3))));
  return b;
}

// OpenAL reads its configuration once per process, before its first
// device: every test of this binary has the null back-end.
const bool kNullBackEnd = [] { return ::setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

std::int64_t g_ns = 0;
std::int64_t TestClock() {
  return g_ns;
}

enum class Engine { Null, Silent };

class SoundU : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNullBackEnd);
    base_.Write("daten/Sound/kurz.wav", Wav(0.1, 22050));
    base_.Write("daten/Sound/halb.wav", Wav(0.1, 11025));
    base_.Write("daten/Sound/lang.wav", Wav(1.0, 22050));
    SoundPfad = base_.root() + "daten\\Sound\\";
    SoundAvailable = 1;
    SoundOn = 1;
    Cockpitsicht = 1;
    CameraDistance = 0;
    Lautstaerke = 80;
    if (GetParam() == Engine::Silent) {
      g_ns = 1000;
      SetCounterSource(TestClock);
      InitDirectSound(0, "no such device");
      ASSERT_FALSE(SoundDeviceAudible());
    } else {
      InitDirectSound(0, "");
      ASSERT_TRUE(SoundDeviceAudible()) << "OpenAL's null device did not open";
    }
  }
  void TearDown() override {
    ReleaseSound();
    SetCounterSource(nullptr);
  }
  bool Silent() const { return GetParam() == Engine::Silent; }
  // Lets `sekunden` pass: the test clock, or the device's own time.
  void Wait(double sekunden) {
    if (Silent())
      g_ns += static_cast<std::int64_t>(sekunden * 1e9);
    else
      std::this_thread::sleep_for(std::chrono::duration<double>(sekunden));
  }
  // The volume (percent) behind the gain the slot's source has.
  static int VolumeOf(int slot) {
    const double mB = 2000.0 * std::log10(SlotBufferGain(slot));
    if (std::lround(mB) == -9200) return 0;
    return static_cast<int>(std::lround((mB + 5000.0) / 50.0));
  }
  static double HzOf(int slot) { return SlotBufferPitch(slot) * static_cast<double>(SlotBufferRate(slot)); }

  gwtest::BaseFolder base_{"sound"};
};

TEST_P(SoundU, VolumeAndFrequencyAsTheSourceHasThem) {
  PlaySoundSlot("kurz.wav", 1, 0, 100, 100, -1);
  const struct {
    std::int32_t volume, mB;
  } volumes[] = {{0, -9200}, {1, -4950}, {50, -2500}, {100, 0}, {-1, 0}, {150, 0}};
  for (const auto& v : volumes) {
    SCOPED_TRACE(v.volume);
    SetSlotVolume(1, v.volume);
    EXPECT_NEAR(SlotBufferGain(1), std::pow(10.0, v.mB / 2000.0), 1e-6);
  }
  const struct {
    const char* file;
    std::int32_t frequency;
    double pitch;
  } frequencies[] = {{"kurz.wav", -1, 1.0},    {"kurz.wav", 0, 1.0 / 22050},
                     {"kurz.wav", 11025, 0.5}, {"kurz.wav", 70000, 65000.0 / 22050},
                     {"halb.wav", 22050, 2.0}, {"halb.wav", 65000, 65000.0 / 11025}};
  for (const auto& f : frequencies) {
    SCOPED_TRACE(std::string(f.file) + " " + std::to_string(f.frequency));
    PlaySoundSlot(f.file, 2, 0, 50, 50, -1);
    SetSlotFrequency(2, f.frequency);
    EXPECT_NEAR(SlotBufferPitch(2), f.pitch, 1e-6 * f.pitch);
  }
}

TEST_P(SoundU, PlayAndChangeByViewAndSoundSwitch) {
  const struct {
    const char* name;
    Byte sound_on, cockpit;
    float camera;
    std::int32_t a, b, frequency;
    int volume;  // played at
    double hz;
    int changed;  // SetSoundFreqVol with volume a
  } cases[] = {
      {"mean rounds 1.5 to 2", 1, 1, 0, 1, 2, 15000, 2, 15000, 1},
      {"mean rounds 2.5 to 2", 1, 1, 0, 2, 3, -1, 2, 22050, 2},
      {"negative volumes are full", 1, 1, 0, -1, -7, 30000, 100, 30000, 100},
      {"outside 100 m: 50 plays at 25", 1, 0, 100, 50, 50, -1, 25, 22050, 25},
      {"outside 100 m: 20 is silent", 1, 0, 100, 20, 20, -1, 0, 22050, 0},
      {"the cockpit ignores the camera", 1, 1, 100, 50, 50, -1, 50, 22050, 50},
      {"sound off: silent at 22050 Hz", 0, 1, 0, 80, 80, 40000, 0, 22050, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoundOn = c.sound_on;
    Cockpitsicht = c.cockpit;
    CameraDistance = c.camera;
    PlaySoundSlot("lang.wav", 6, 1, c.a, c.b, c.frequency);
    EXPECT_EQ(VolumeOf(6), c.volume);
    EXPECT_NEAR(HzOf(6), c.hz, 0.01);
    EXPECT_EQ(SoundSlotIdle(6), 0);  // started, also with sound off
    EXPECT_TRUE(SoundSlotLoaded[6]);
    EXPECT_FALSE(SoundSlotLooping[6]);
    // The same rules for a change of a sound that plays.
    SetSoundFreqVol(6, c.frequency, c.a);
    EXPECT_EQ(VolumeOf(6), c.changed);
    EXPECT_NEAR(HzOf(6), c.hz, 0.01);
  }
}

TEST_P(SoundU, OneShotsEndLoopsGoOn) {
  PlaySoundSlot("kurz.wav", 6, 1, 50, 50, -1);
  PlaySoundSlot("kurz.wav", 7, 0, 50, 50, -1);
  EXPECT_EQ(SoundSlotIdle(6), 0);
  EXPECT_TRUE(SoundSlotLooping[7]);
  EXPECT_TRUE(SlotBufferLooping(7));
  Wait(0.3);
  if (!Silent())
    for (int i = 0; i < 40 && SoundSlotIdle(6) == 0; ++i) Wait(0.05);
  EXPECT_EQ(SoundSlotIdle(6), 1);
  EXPECT_EQ(SoundSlotIdle(7), 0);
  EXPECT_TRUE(SoundSlotLoaded[6]);  // ended, not stopped
}

TEST(SoundUStumm, TheSilentEngineEndsASoundByItsLengthAndPitch) {
  g_ns = 0;
  SetCounterSource(TestClock);
  SoundAvailable = 1;
  SoundOn = 1;
  Cockpitsicht = 1;
  gwtest::BaseFolder base("stumm");
  base.Write("daten/Sound/kurz.wav", Wav(0.1, 22050));
  SoundPfad = base.root() + "daten\\Sound\\";
  InitDirectSound(0, "no such device");
  struct Case {
    const char* name;
    std::int32_t frequency;
    double still_plays, ended;  // seconds
  } cases[] = {{"own rate", 22050, 0.099, 0.101},
               {"double pitch", 44100, 0.049, 0.051},
               {"half", 11025, 0.199, 0.201}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySoundSlot("kurz.wav", 6, 1, 50, 50, c.frequency);
    const std::int64_t start = g_ns;
    g_ns = start + static_cast<std::int64_t>(c.still_plays * 1e9);
    EXPECT_EQ(SoundSlotIdle(6), 0);
    g_ns = start + static_cast<std::int64_t>(c.ended * 1e9);
    EXPECT_EQ(SoundSlotIdle(6), 1);
  }
  // Half the sound at its own rate, the rest at double speed: 75 ms in all.
  PlaySoundSlot("kurz.wav", 6, 1, 50, 50, 22050);
  const std::int64_t start = g_ns;
  g_ns = start + 50'000'000;
  SetSoundFreqVol(6, 44100, 50);
  g_ns = start + 74'000'000;
  EXPECT_EQ(SoundSlotIdle(6), 0);
  g_ns = start + 76'000'000;
  EXPECT_EQ(SoundSlotIdle(6), 1);
  // A stop holds the position: played again it ends after what was left.
  PlaySoundSlot("kurz.wav", 6, 0, 50, 50, 22050);
  g_ns += 30'000'000;
  PauseSounds();
  g_ns += 500'000'000;
  EXPECT_NEAR(SlotBufferPosition(6), 0.03, 1e-6);
  ResumeLoopSounds();
  g_ns += 80'000'000;
  EXPECT_NEAR(SlotBufferPosition(6), 0.01, 1e-6);  // looped once
  ReleaseSound();
  SetCounterSource(nullptr);
}

TEST_P(SoundU, StopPauseAndResume) {
  PlaySoundSlot("lang.wav", 1, 0, 50, 50, -1);  // loop
  PlaySoundSlot("lang.wav", 6, 1, 50, 50, -1);  // once
  Wait(0.2);
  // Resuming a loop that plays leaves it where it is.
  const double vorher = SlotBufferPosition(1);
  ResumeLoopSounds();
  EXPECT_GE(SlotBufferPosition(1), vorher);
  if (Silent()) {
    EXPECT_NEAR(vorher, 0.2, 1e-6);
  }

  PauseSounds();
  EXPECT_EQ(SoundSlotIdle(1), 1);
  EXPECT_EQ(SoundSlotIdle(6), 1);
  EXPECT_TRUE(SoundSlotLoaded[1] && SoundSlotLooping[1] && SoundSlotLoaded[6]);
  ResumeLoopSounds();
  EXPECT_EQ(SoundSlotIdle(1), 0);
  EXPECT_EQ(SoundSlotIdle(6), 1);  // a cut single sound is not resumed

  // Sound switched off: a stop still stops (the end of the flight holds),
  // and switching sound on again does not bring the loop back.
  SoundOn = 0;
  StopSoundSlot(1);
  EXPECT_FALSE(SoundSlotLoaded[1]);
  EXPECT_EQ(SoundSlotIdle(1), 1);
  ResumeLoopSounds();  // sound off: nothing
  SoundOn = 1;
  ResumeLoopSounds();
  EXPECT_EQ(SoundSlotIdle(1), 1);

  PlaySoundSlot("lang.wav", 2, 0, 50, 50, -1);
  PlaySoundSlot("lang.wav", 3, 0, 50, 50, -1);
  StopAllSounds();
  for (int slot = 1; slot <= AnzahlSoundSlots; ++slot) {
    EXPECT_FALSE(SoundSlotLoaded[slot]) << slot;
    EXPECT_EQ(SoundSlotIdle(slot), 1) << slot;
  }
}

TEST_P(SoundU, MasterVolumeIsTheListenersGain) {
  const struct {
    Byte sound_on;
    std::int32_t a, b;
    float gain;
  } cases[] = {{1, 100, 100, 1.0f}, {1, 0, 0, 0.0f},     {1, 50, 50, 0.5f},  {1, 30, 31, 0.3f},
               {1, 150, 150, 1.0f}, {1, -20, -20, 0.0f}, {0, 100, 100, 0.0f}};
  for (const auto& c : cases) {
    SoundOn = c.sound_on;
    SetMasterVolume(c.a, c.b);
    EXPECT_NEAR(ListenerGain(), c.gain, 1e-6) << c.a << " " << c.b;
  }
  // Sound switched on again brings the master volume back.
  SoundOn = 1;
  Lautstaerke = 80;
  ResumeLoopSounds();
  EXPECT_NEAR(ListenerGain(), 0.8f, 1e-6);
}

TEST_P(SoundU, AFileThatCannotPlayLeavesTheSlotSilentWithOneMessage) {
  base_.Write("daten/Sound/kaputt.wav", "RIFFxxxxWAVE");
  CaptureWarnings(true);
  PlaySoundSlot("lang.wav", 6, 0, 50, 50, -1);
  PlaySoundSlot("kaputt.wav", 6, 1, 50, 50, -1);
  EXPECT_TRUE(SoundSlotLoaded[6]);
  EXPECT_EQ(SoundSlotIdle(6), 1);  // the old sound is gone too
  PlaySoundSlot("kaputt.wav", 6, 1, 50, 50, -1);
  PlaySoundSlot("fehlt.wav", 6, 1, 50, 50, -1);
  const std::string w = CapturedWarnings();
  EXPECT_EQ(w, "sound file " + SoundPfad + "kaputt.wav has no format chunk; sound slot 6 stays silent\n" +
                   "sound file " + SoundPfad + "fehlt.wav cannot be read; sound slot 6 stays silent\n");
  // Calls on the silent slot and on slots that do not exist do nothing.
  SetSoundFreqVol(6, 30000, 50);
  for (int slot : {0, 12, -1}) {
    PlaySoundSlot("lang.wav", slot, 0, 50, 50, -1);
    SetSoundFreqVol(slot, 1, 1);
    StopSoundSlot(slot);
    EXPECT_EQ(SoundSlotIdle(slot), 1);
  }
}

TEST_P(SoundU, NothingWithoutSound) {
  SoundAvailable = 0;
  PlaySoundSlot("lang.wav", 6, 0, 50, 50, -1);
  EXPECT_FALSE(SoundSlotLoaded[6]);
  EXPECT_EQ(SoundSlotIdle(6), 1);
  LoadSoundSlot(1, SoundPfad + "lang.wav");
  EXPECT_FALSE(SoundSlotLoaded[1]);
}

INSTANTIATE_TEST_SUITE_P(Engines, SoundU, ::testing::Values(Engine::Null, Engine::Silent),
                         [](const auto& info) {
                           return info.param == Engine::Null ? "NullDevice" : "Silent";
                         });

}  // namespace
