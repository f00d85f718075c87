// The demo's sound folder: every file the program plays is there, canonical
// 16-bit mono at the slots' neutral 22050 Hz, the loops wrap around without
// a click, and the start file asks for sound at 80 %.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/InitVariablen.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Dateien.h"
#include "platform/Wav.h"

namespace {

using namespace gw;

std::vector<int> Samples(const WavSound& k) {
  std::vector<int> s;
  for (std::size_t i = 0; i + 1 < k.Samples.size(); i += 2)
    s.push_back(static_cast<std::int16_t>(k.Samples[i] | (k.Samples[i + 1] << 8)));
  return s;
}

TEST(DemoSounds, EveryFileThatIsPlayedIsThere) {
  ASSERT_EQ(::chdir((std::string(GW_DEMO_DIR) + "/EXE").c_str()), 0);
  ReadStartInfo();
  InitVariablen();
  EXPECT_EQ(SoundAvailable, 1);
  EXPECT_EQ(Lautstaerke, 80);

  const struct {
    const std::string& name;
    bool loop;
  } files[] = {
      {SoundWind, true},     {SoundVarioDauer, true},    {SoundVarioBeep, true},      {SoundAirbrake, true},
      {SoundUC, true},       {SoundRollen, true},        {SoundMotor, true},          {SoundHilfsmotor, true},
      {SoundKnarren, true},  {SoundHilfsmotorAn, false}, {SoundHilfsmotorAus, false}, {SoundTock, false},
      {SoundButton, false},  {SoundBlip, false},         {SoundCamera, false},        {SoundUCUp, false},
      {SoundUCDown, false},  {SoundAusklin, false},      {SoundAusein, false},        {SoundVoegel, false},
      {SoundJipi, false},    {SoundJubel, false},        {SoundRumps, false},         {SoundBumm, false},
      {SoundKreisch, false}, {SoundGong, false},         {SoundPieps, false},
  };
  std::int64_t gesamt = 0;
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string pfad = SoundPfad + f.name;
    const std::int64_t groesse = FileSize(pfad);
    WavSound k;
    std::string fehler;
    ASSERT_TRUE(LoadWav(pfad, k, fehler)) << fehler;
    EXPECT_EQ(k.Channels, 1);
    EXPECT_EQ(k.Bits, 16);
    EXPECT_EQ(k.Rate, 22050);
    EXPECT_EQ(groesse, 44 + static_cast<std::int64_t>(k.Samples.size()));  // the canonical header
    gesamt += groesse;

    const std::vector<int> s = Samples(k);
    int spitze = 0;
    double schritt = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      spitze = std::max(spitze, std::abs(s[i]));
      if (i > 0) schritt += std::abs(s[i] - s[i - 1]);
    }
    EXPECT_GT(spitze, 8000);  // audible
    if (f.loop) {
      // The step from the last sample to the first is one like the others.
      schritt /= static_cast<double>(s.size() - 1);
      EXPECT_LE(std::abs(s.front() - s.back()), 4 * schritt + 50);
    }
  }
  // The engine's start and stop last their 13 seconds.
  WavSound an;
  std::string fehler;
  ASSERT_TRUE(LoadWav(SoundPfad + SoundHilfsmotorAn, an, fehler));
  EXPECT_EQ(an.Frames(), 13 * 22050);
  EXPECT_GT(gesamt, 2'000'000);
  EXPECT_LT(gesamt, 3'200'000);
}

}  // namespace
