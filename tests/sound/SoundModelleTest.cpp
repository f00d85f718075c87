// The sound models on the silent engine: what each model sends to its slots
// for a flight state, read back as frequency (Hz) and volume (percent) from
// the slot's source.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Grenzen.h"
#include "flight/Motor.h"
#include "platform/HPCounter.h"
#include "platform/SoundDevice.h"
#include "platform/Zufall.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "support/TestSupport.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace {

using namespace gw;

// Stands in for the program's clock, in nanoseconds. Time moves only when a test adds to it, so a
// sound ends or a loop position advances exactly when the test wants.
std::int64_t g_ns = 0;
std::int64_t TestClock() {
  return g_ns;
}

// A canonical 16-bit mono file of `sekunden` at 22050 Hz.
std::string Wav(double sekunden) {
  const auto n = static_cast<std::uint32_t>(std::lround(sekunden * 22050));
  std::string b = "RIFF";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // The RIFF size counts everything after its own 8 bytes: 36 remaining header bytes plus 2 bytes
  // per sample. One second gives 22050 samples, so 44136 here and 44100 in the data chunk.
  u32(36 + 2 * n);
  b += "WAVEfmt ";
  u32(16);
  // Two 16-bit fields are written as one little-endian word, the low half first in the file:
  // format 1, then 1 channel. The word 0x00100002 below packs its two fields the same way.
  u32(0x00010001);  // PCM, mono
  u32(22050);
  u32(44100);
  u32(0x00100002);  // 2 bytes a frame, 16 bits
  b += "data";
  u32(2 * n);
  b.append(2 * n, '\0');
  return b;
}

// Runs the sound models against slots loaded with short silent files. A test sets the global
// flight state, calls an update function and reads the slots back. SetUp resets only the globals
// it names, so a new test has to set any other flight state it depends on itself.
class SoundModelle : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ns = 1000;
    SetCounterSource(TestClock);
    // The lengths matter to the tow tests: the loops last 1 second and the gong 2, and the clock
    // is advanced by amounts chosen to fall inside or beyond them.
    for (const char* name : {"wind.wav", "ton.wav", "beep.wav", "bremse.wav", "uc.wav", "knarren.wav",
                             "rollen.wav", "motor.wav", "gong.wav"})
      base_.Write(std::string("daten/Sound/") + name, Wav(std::string(name) == "gong.wav" ? 2.0 : 1.0));
    SoundPfad = base_.root() + "daten\\Sound\\";
    SoundWind = "wind.wav";
    SoundVarioDauer = "ton.wav";
    SoundVarioBeep = "beep.wav";
    SoundAirbrake = "bremse.wav";
    SoundUC = "uc.wav";
    SoundKnarren = "knarren.wav";
    SoundRollen = "rollen.wav";
    SoundMotor = "motor.wav";
    SoundGong = "gong.wav";
    SoundAvailable = 1;
    SoundOn = 1;
    Cockpitsicht = 1;
    CameraDistance = 0;
    RollSoundSlot = 7;
    VarioSoundOn = 1;
    VarioVolume = 50;
    // The file names, the folder and the clock have to be in place before this point, because
    // LoadLoopSounds reads the files by those names into the slots.
    InitDirectSound(0, "no such device");
    LoadLoopSounds();
  }
  void TearDown() override {
    // The sounds are released while the test clock is still installed; only then is the clock
    // taken out, so that later tests do not run on g_ns.
    ReleaseSound();
    SetCounterSource(nullptr);
  }
  // Turns the linear gain back into the percentage a model sent. 2000 * log10(gain) is the level
  // in hundredths of a decibel, and each percent is worth 50 of them: 100 % is 0, 80 % is -1000.
  // Silence lies off this line at -9200 and is therefore recognised first; the formula alone would
  // give -84.
  static int Volume(int slot) {
    const double mB = 2000.0 * std::log10(SlotBufferGain(slot));
    if (std::lround(mB) == -9200) return 0;
    return static_cast<int>(std::lround((mB + 5000.0) / 50.0));
  }
  // The pitch is a factor on the file's own rate, so a slot at pitch 1 reads as 22050 Hz.
  static long Hz(int slot) {
    return std::lround(SlotBufferPitch(slot) * static_cast<double>(SlotBufferRate(slot)));
  }
  // Marks a slot so that a test sees whether a model touched it.
  static void Mark(int slot) {
    SetSlotFrequency(slot, 1234);
    SetSlotVolume(slot, 77);
  }
  // Both values must still be the marks. A model that merely silences a slot leaves 1234 Hz behind
  // with volume 0, and that counts as touched.
  static bool Untouched(int slot) { return Hz(slot) == 1234 && Volume(slot) == 77; }

  gwtest::BaseFolder base_{"modelle"};
};

TEST_F(SoundModelle, LoopsLoadedAtStartUpStartSilentWithTheFlight) {
  for (int slot : {1, 2, 3, 4, 5, 10}) EXPECT_TRUE(SoundSlotLoaded[slot]) << slot;
  // One loop covers two independent conditions: gear 1 is a retractable gear standing on the
  // ground, gear 0 a fixed gear in the air. Slot 5 depends on the retractable gear, slot 7 on
  // being on the ground.
  for (int gear : {0, 1}) {
    SCOPED_TRACE(gear);
    // Each pass begins with stopped, freshly loaded slots; otherwise slots 5 and 7 could still be
    // playing from the pass before.
    StopAllSounds();
    LoadLoopSounds();
    ACRecord.Einziehfahrwerk = gear;
    Abgehoben = static_cast<Byte>(1 - gear);
    StartLoopSounds();
    for (int slot : {1, 2, 3, 4, 5, 10}) {
      const bool started = slot != 5 || gear == 1;
      EXPECT_EQ(SoundSlotIdle(slot), started ? 0 : 1) << slot;
      EXPECT_EQ(SoundSlotLooping[slot], started) << slot;
      if (started) {
        EXPECT_EQ(Volume(slot), 0) << slot;
        EXPECT_EQ(Hz(slot), 22050) << slot;
      }
    }
    // The rolling sound only on the ground.
    EXPECT_EQ(SoundSlotIdle(7), gear == 1 ? 0 : 1);
  }
}

TEST_F(SoundModelle, WindFollowsAirspeedAndSlip) {
  // The frequencies follow 25000 + 500 * speed: 25 m/s gives 37500 and 70 m/s gives 60000.
  // Outside, the volume loses a quarter percent per metre of camera distance, so 80 m takes 25
  // down to 5. The column letzte is the speed for which the wind was last sent; in the cockpit a
  // small change from it sends nothing, while enough slip or an outside view sends even at the
  // same speed.
  const struct {
    const char* name;
    Byte cockpit;
    float camera, fahrt, letzte, slip, faktor;
    bool runs;
    long hz;
    int volume;
  } cases[] = {
      {"at rest, outside", 0, 0, 0, 0, 0, 0, true, 25000, 0},
      {"25 m/s", 1, 0, 25, 0, 0, 0, true, 37500, 25},
      {"25 m/s, noisy glider", 1, 0, 25, 0, 0, 2, true, 37500, 30},
      {"slip adds", 1, 0, 25, 25, 0.1f, 0, true, 37500, 30},
      {"full scale", 1, 0, 70, 0, 0.5f, 10, true, 60000, 100},
      {"outside 80 m", 0, 80, 25, 25, 0, 0, true, 37500, 5},
      {"unchanged in the cockpit", 1, 0, 25.4f, 25, 0.02f, 0, false, 0, 0},
      {"forced by 9999", 1, 0, 25, 9999, 0, 0, true, 37500, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mark(1);
    Cockpitsicht = c.cockpit;
    CameraDistance = c.camera;
    Fahrt = c.fahrt;
    WindSoundFahrt = c.letzte;
    Schiebewinkel = c.slip;
    WindgeraeuschFaktor = c.faktor;
    UpdateFlightSounds();
    if (!c.runs) {
      EXPECT_TRUE(Untouched(1));
      // A skipped update must keep the old reference speed. If it moved along, a slow acceleration
      // would never add up to a difference large enough to be sent.
      EXPECT_EQ(WindSoundFahrt, c.letzte);
      continue;
    }
    EXPECT_EQ(Hz(1), c.hz);
    EXPECT_EQ(Volume(1), c.volume);
    EXPECT_EQ(WindSoundFahrt, c.fahrt);
  }
}

TEST_F(SoundModelle, GearWindAirbrakesAndCreak) {
  ACRecord.Einziehfahrwerk = 1;
  BremsklappenMax = 1.0f;
  MaxLastvielfaches = 5.3f;
  Woelbklappe = 1;
  VneKlappe[1] = 70;
  // The brake tone is 22050 + 200 * speed: 30 m/s gives 28050, and rolling back at 4 m/s gives
  // 21250. Above Vne the creak is 52000 + 500 * (speed - 70), so 72 m/s gives 53000. A frequency
  // of 1234 beside volume 0 means that the model silenced the slot without setting a frequency.
  const struct {
    const char* name;
    float fahrt, bremse, last;
    Byte fahrwerk, vne, bruch;
    std::int32_t frame;
    long hz4;
    int vol4;
    long hz5;
    int vol5;  // -1: untouched
    long hz10;
    int vol10;  // -1: untouched
  } cases[] = {
      {"clean", 36, 0, 1, 0, 0, 0, 11, 1234, 0, 1234, 0, 22050, 0},
      {"gear out, not a fifth frame", 36, 0, 1, 1, 0, 0, 11, 1234, 0, 1234, -1, 22050, 0},
      {"gear out, fifth frame", 36, 0, 1, 1, 0, 0, 10, 1234, 0, 15000, 96, 22050, 0},
      {"quarter brakes", 30, 0.25f, 1, 0, 0, 0, 11, 28050, 15, 1234, 0, 22050, 0},
      {"full brakes, fast", 100, 1, 1, 0, 1, 0, 11, 42050, 70, 1234, 0, 67000, 100},
      {"rolling back with brakes", -4, 1, 1, 0, 0, 0, 11, 21250, 0, 1234, 0, 22050, 0},
      {"just above Vne", 72, 0, 1, 0, 1, 0, 11, 1234, 0, 1234, 0, 53000, 80},
      {"half the load limit is silent", 36, 0, 2.65f, 0, 0, 0, 11, 1234, 0, 1234, 0, 22050, 0},
      {"at the load limit", 36, 0, 5.3f, 0, 0, 0, 11, 1234, 0, 1234, 0, 19650, 80},
      {"broken: the creak is left alone", 36, 0, 5.3f, 0, 0, 1, 11, 1234, 0, 1234, 0, 1234, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int slot : {4, 5, 10}) Mark(slot);
    Fahrt = c.fahrt;
    // With the reference speed equal to the present speed, the wind model sees no change in
    // airspeed; this test looks at slots 4, 5 and 10 only.
    WindSoundFahrt = c.fahrt;
    Bremsklappen = c.bremse;
    Lastvielfaches = c.last;
    FahrwerkAus = c.fahrwerk;
    FFBUeberfahrt = c.vne;
    Strukturbruch = c.bruch;
    FrameZaehler = c.frame;
    UpdateFlightSounds();
    EXPECT_EQ(Hz(4), c.hz4);
    EXPECT_EQ(Volume(4), c.vol4);
    if (c.vol5 < 0) {
      EXPECT_TRUE(Untouched(5));
    } else {
      EXPECT_EQ(Hz(5), c.hz5);
      EXPECT_EQ(Volume(5), c.vol5);
    }
    if (c.vol10 < 0) {
      EXPECT_TRUE(Untouched(10));
    } else {
      // The table holds the value before limiting. At 100 m/s it is 67000, but a slot gets at most
      // 65000.
      EXPECT_EQ(Hz(10), std::min(c.hz10, 65000L));
      EXPECT_EQ(Volume(10), c.vol10);
    }
  }
  Strukturbruch = 0;
  // Brakes without a full extension in the data count as full out.
  BremsklappenMax = 0;
  Bremsklappen = 0.5f;
  Fahrt = 30;
  UpdateFlightSounds();
  // Half extension with no maximum known gives 30 at 30 m/s, whereas the known quarter extension
  // above gave 15.
  EXPECT_EQ(Volume(4), 30);
  // The creak outside at 40 m loses 10.
  Cockpitsicht = 0;
  CameraDistance = 40;
  Bremsklappen = 0;
  Lastvielfaches = 5.3f;
  UpdateFlightSounds();
  EXPECT_EQ(Volume(10), 70);
}

// The vario table: the total-energy vario's climb to slot and frequency
// step by step (the dead band keeps the last sound), then the plain vario.
TEST_F(SoundModelle, VarioToneAndBeep) {
  // The rows build on each other, since the dead band repeats whatever the row before left. The
  // tone is 22050 + 3000 * climb: -1 m/s gives 19050, and -5 would give 7050 but stops at the
  // floor of 10000. The plain vario has a lower floor, 3000, and stays on slot 2 even when
  // climbing. The slot being left gets 300 Hz at volume 0.
  const struct {
    const char* name;
    std::int32_t ohne_te;
    float te, raw;
    long hz2;
    int vol2;
    long hz3;
    int vol3;
    Byte beep;
  } steps[] = {
      {"sink 1 m/s: tone", 0, -1, 0, 19050, 50, 1234, 77, 0},
      {"sink 5 m/s: the floor", 0, -5, 0, 10000, 50, 1234, 77, 0},
      {"dead band after sink", 0, 0.04f, 0, 10000, 50, 1234, 77, 0},
      {"climb 1 m/s: beep, tone silenced", 0, 1, 0, 300, 0, 25050, 50, 1},
      {"dead band after climb", 0, 0.04f, 0, 300, 0, 25050, 50, 1},
      {"climb 20 m/s: the ceiling", 0, 20, 0, 300, 0, 65000, 50, 1},
      {"sink again: tone, beep silenced", 0, -0.06f, 0, 21870, 50, 300, 0, 0},
      {"plain vario climbing", 1, -3, 2, 28050, 50, 300, 0, 0},
      {"plain vario's floor", 1, 3, -7, 3000, 50, 300, 0, 0},
  };
  // Marked once before the loop, not per step: slot 3 must keep its marks until the first climb,
  // which shows that a sink does not touch the beep when none was active.
  Mark(2);
  Mark(3);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    VarioOhneTE = s.ohne_te;
    VarioTE = s.te;
    VarioRaw = s.raw;
    UpdateVarioSound();
    EXPECT_EQ(Hz(2), s.hz2);
    EXPECT_EQ(Volume(2), s.vol2);
    EXPECT_EQ(Hz(3), s.hz3);
    EXPECT_EQ(Volume(3), s.vol3);
    EXPECT_EQ(VarioBeepActive, s.beep);
  }
  // Outside at 40 m the vario loses 10; sound off or the vario off silence it.
  Cockpitsicht = 0;
  CameraDistance = 40;
  UpdateVarioSound();
  EXPECT_EQ(Volume(2), 40);
  SoundOn = 0;
  UpdateVarioSound();
  EXPECT_EQ(Volume(2), 0);
  // Sound is switched on again so that the next check depends on the vario's own switch alone.
  SoundOn = 1;
  VarioSoundOn = 0;
  UpdateVarioSound();
  EXPECT_EQ(Hz(2), 22050);
  EXPECT_EQ(Volume(2), 0);
  EXPECT_EQ(Hz(3), 22050);
  EXPECT_EQ(Volume(3), 0);
}

// Adds a tow airfield to the fixture. The eye sits at the origin and TowAt moves the tow plane
// along x only, so its x is directly the distance the model works out.
class TowEngine : public SoundModelle {
 protected:
  void SetUp() override {
    // The base SetUp is not called automatically when overridden; without it there would be no
    // clock, files or loaded slots.
    SoundModelle::SetUp();
    AktFlugplatz = 1;
    Flugplaetze[1].Startart = 2;
    SchleppFlugplatz = 1;
    StartartSchlepp = 1;
    AugeX = AugeY = AugeZ = 0;
  }
  static void TowAt(float d) {
    PlatzVerkehr[1][0].x = d;
    PlatzVerkehr[1][0].y = 0;
    PlatzVerkehr[1][0].z = 0;
  }
  // Frames until the model has set the slot (one frame in four on average).
  static void UntilSet() {
    UpdateTowEngineSound();  // starts the loop when it does not play yet
    Mark(8);
    // At one chance in four per frame, 200 misses in a row have a probability of about 1e-25, so
    // running out means the model does not set the slot. The assertion below leaves only this
    // helper; the calling test carries on.
    for (int i = 0; i < 200 && Untouched(8); ++i) UpdateTowEngineSound();
    ASSERT_FALSE(Untouched(8));
  }
};

TEST_F(TowEngine, VolumeByDistanceAndView) {
  // Equal minimum and maximum demand an exact value. Only the row in flight allows a spread,
  // because the engine's sound varies there.
  const struct {
    const char* name;
    Byte gestartet, cockpit;
    float d;
    int volume_min, volume_max;
    long hz_min, hz_max;
  } cases[] = {
      {"250 m before the start, outside", 0, 0, 250, 1, 1, 18000, 18000},
      {"250 m before the start, cockpit", 0, 1, 250, 0, 0, 18000, 18000},
      {"100 m before the start", 0, 1, 100, 25, 25, 18000, 18000},
      {"100 m in flight", 1, 1, 100, 45, 47, 21000, 22999},
  };
  // A fixed seed makes the frames in which the slot is set, and the values drawn, the same on
  // every run.
  RandSeed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlugGestartet = c.gestartet;
    Cockpitsicht = c.cockpit;
    TowAt(c.d);
    UntilSet();
    EXPECT_EQ(SchleppSoundAktiv, 1);
    EXPECT_TRUE(SoundSlotLooping[8]);
    EXPECT_GE(Volume(8), c.volume_min);
    EXPECT_LE(Volume(8), c.volume_max);
    EXPECT_GE(Hz(8), c.hz_min);
    EXPECT_LE(Hz(8), c.hz_max);
    // The test sets only the coordinates; the distance is stored in the traffic record by the
    // model.
    EXPECT_FLOAT_EQ(PlatzVerkehr[1][0].AugenAbstand, c.d);
  }
}

TEST_F(TowEngine, FarAwayItStopsOnlyItsOwnLoop) {
  // Near: the loop plays.  300 m away: stopped.  Back within 260 m: the
  // loop starts again from its beginning.
  TowAt(100);
  UpdateTowEngineSound();
  EXPECT_EQ(SoundSlotIdle(8), 0);
  // Half a second into the 1 second loop. Without this step, position 0 further down could not
  // tell a restart from a loop that simply went on.
  g_ns += 500'000'000;
  TowAt(300);
  UpdateTowEngineSound();
  EXPECT_EQ(SchleppSoundAktiv, 0);
  EXPECT_EQ(SoundSlotIdle(8), 1);
  TowAt(200);
  UpdateTowEngineSound();
  EXPECT_EQ(SoundSlotIdle(8), 0);
  EXPECT_NEAR(SlotBufferPosition(8), 0, 1e-9);

  // The gong at the touchdown takes slot 8: far away, the tow model leaves
  // it playing frame after frame.
  PlaySoundSlot(SoundGong, 8, 1, 80, 80, -1);
  // Playing another sound in slot 8 clears the flag that marks the loop as the tow model's own.
  // That is what keeps the model from stopping the gong when the plane is far away.
  EXPECT_EQ(SchleppSoundAktiv, 0);
  TowAt(1000);
  for (int i = 0; i < 20; ++i) UpdateTowEngineSound();
  EXPECT_EQ(SoundSlotIdle(8), 0);
  EXPECT_TRUE(SoundSlotLoaded[8]);
  // Near again, the engine waits for the gong's end, then loops again.
  TowAt(100);
  for (int i = 0; i < 20; ++i) UpdateTowEngineSound();
  // 22050 Hz at 80 % are still the gong's values, so the model has not adjusted the foreign sound
  // either, although the plane is near.
  EXPECT_EQ(Hz(8), 22050);
  EXPECT_EQ(Volume(8), 80);
  EXPECT_FALSE(SoundSlotLooping[8]);
  // 2.1 seconds go past the end of the 2 second gong, which frees the slot; a single update is
  // then enough to start the loop.
  g_ns += 2'100'000'000;
  UpdateTowEngineSound();
  EXPECT_EQ(SchleppSoundAktiv, 1);
  EXPECT_TRUE(SoundSlotLooping[8]);
  EXPECT_EQ(SoundSlotIdle(8), 0);
}

TEST_F(TowEngine, OnlyWithATowLaunchOrATowAirfield) {
  // Either a tow launch or a tow airfield is enough for the engine to sound, so both are switched
  // off here.
  StartartSchlepp = 0;
  Flugplaetze[1].Startart = 1;
  TowAt(50);
  for (int i = 0; i < 20; ++i) UpdateTowEngineSound();
  EXPECT_EQ(SchleppSoundAktiv, 0);
  EXPECT_EQ(SoundSlotIdle(8), 1);
  // An airfield index from nowhere is no airfield.
  AktFlugplatz = 9999;
  SchleppFlugplatz = -3;
  // The tow launch is switched on again so that the invalid airfield indices are the only reason
  // left for silence.
  StartartSchlepp = 1;
  for (int i = 0; i < 20; ++i) UpdateTowEngineSound();
  EXPECT_EQ(SchleppSoundAktiv, 0);
}

TEST_F(SoundModelle, AuxiliaryEngine) {
  // The frequency is 16000 + 15 * MotorTon: 200 gives 19000 and 120 gives 17800. 3302.4 gives
  // 65536, one more than 16 bits hold, hence the wrap to 0. At 24 m the quarter percent per metre
  // takes off 6, and twice that is 12, so the outside row would be 66 without distance.
  const struct {
    const char* name;
    Byte sound_on, cockpit;
    float camera, ton, drehzahl;
    long hz;
    int volume;
  } cases[] = {
      {"cockpit", 1, 1, 0, 200, 100, 19000, 52},
      {"outside, attenuated twice", 1, 0, 24, 200, 100, 19000, 54},
      {"idle rpm", 1, 1, 0, 120, 10, 17800, 50},
      {"sound off", 0, 1, 0, 200, 100, 22050, 0},
      {"a tone beyond the word wraps to 0 Hz, sent as 1", 1, 1, 0, 3302.4f, 100, 1, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoundOn = c.sound_on;
    Cockpitsicht = c.cockpit;
    CameraDistance = c.camera;
    MotorTon = c.ton;
    Drehzahl = c.drehzahl;
    UpdateAuxEngineSound();
    EXPECT_EQ(Hz(9), c.hz);
    EXPECT_EQ(Volume(9), c.volume);
  }
}

TEST_F(SoundModelle, AFlightStateOutOfAllRangesSendsVolumesAndFrequenciesWithinThem) {
  const float nan = std::nanf("");
  ACRecord.Einziehfahrwerk = 1;
  FahrwerkAus = 1;
  // A multiple of five, as the gear wind is updated only every fifth frame; on another frame slot
  // 5 would be checked without having been set.
  FrameZaehler = 5;
  BremsklappenMax = 1;
  MaxLastvielfaches = 5;
  VarioOhneTE = 1;
  for (float wert : {nan, 1e30f, -1e30f}) {
    SCOPED_TRACE(wert);
    for (Byte cockpit : {0, 1}) {
      Cockpitsicht = cockpit;
      CameraDistance = cockpit == 0 ? wert : 0;
      Fahrt = wert;
      // Forces the wind to be sent, whatever the comparison with an extreme or NaN speed would
      // decide.
      WindSoundFahrt = 9999;
      Schiebewinkel = wert;
      // The brakes stay positive and are never NaN, so the brake sound is really computed in every
      // pass.
      Bremsklappen = std::isnan(wert) ? 1 : std::fabs(wert);
      Lastvielfaches = wert;
      FFBUeberfahrt = wert > 0 ? 1 : 0;
      VarioRaw = wert;
      MotorTon = wert;
      Drehzahl = wert;
      UpdateFlightSounds();
      UpdateVarioSound();
      UpdateAuxEngineSound();
      for (int slot : {1, 2, 4, 5, 9, 10}) {
        SCOPED_TRACE(slot);
        const float gain = SlotBufferGain(slot), pitch = SlotBufferPitch(slot);
        // Written as plain comparisons so that NaN fails too, since any comparison with it is
        // false. The pitch limits are 1 Hz and 65000 Hz relative to the 22050 Hz files.
        EXPECT_TRUE(gain >= 0 && gain <= 1) << gain;
        EXPECT_TRUE(pitch >= 1.0f / 22050 && pitch <= 65000.0f / 22050) << pitch;
      }
    }
  }
}

}  // namespace
