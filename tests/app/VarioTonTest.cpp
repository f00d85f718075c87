// What the pilot hears of the vario: the real start-up and frame loop on a
// copy of the demo base folder, started in the air, with OpenAL Soft's wave
// back-end recording the mix into a file.  With the plain vario's tone on
// (the Ctrl+V setting) the glider flies straight, is pulled up and let go;
// the tone's pitch, found in short windows of the recording, rises during
// the pull-up and falls after it.
//
// The pilot's hands are the test's: in the keyboard reader's place in the
// frame it starts the flight as Space does and holds the elevator through
// the flight state; the keyboard and joystick readers are left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "app/Lebenszyklus.h"
#include "cockpit/Sollfahrttools.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Fluglage.h"
#include "platform/Fenster.h"
#include "platform/Wav.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace gw;

// The pilot: in place of the keyboard reader, in its place in the frame.
bool g_space = false;     // Space pressed this frame
float g_hoehenruder = 0;  // elevator held (0: let go)

bool PilotsHands(const char* name) {
  const std::string n = name;
  if (n == "Joystickabfrage") return false;
  if (n != "Tastaturabfrage") return true;
  if (g_space && FlugGestartet == 0) {
    Seitenruder = 0;
    FlugGestartet = 1;
    FrameZaehler = 1;
    StopSoundSlot(6);
  }
  g_space = false;
  HoehenruderAktiv = g_hoehenruder != 0 ? 1 : 0;
  if (g_hoehenruder != 0) Hoehenruder = g_hoehenruder;
  return false;
}

// The start file with the free flight started in the air (line 18).
void LuftstartIn(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str(), neu;
  std::size_t pos = 0;
  for (int zeile = 1; pos < text.size(); ++zeile) {
    std::size_t ende = text.find("\r\n", pos);
    if (ende == std::string::npos) ende = text.size();
    neu += (zeile == 18 ? std::string("8") : text.substr(pos, ende - pos)) + "\r\n";
    pos = ende + 2;
  }
  std::ofstream(datei, std::ios::binary) << neu;
}

// Frames for `sekunden` of the flight's own time (SimZeit), however many a
// busy machine manages in them (fewer frames, each a longer step): the pull-up
// lasts as long and the glider has as long to slow after it at any frame
// rate.  `jeder` runs before each frame.
template <typename F>
void Fliege(double sekunden, F jeder) {
  const double ende = SimZeit + sekunden;
  while (SimZeit < ende) {
    jeder();
    PumpEvents();
    bool done = false;
    AppIdle(done);
  }
}

// The strongest frequency between 150 and 1600 Hz of a window, with its
// magnitude (a scan of single-bin transforms in 2 Hz steps).
std::pair<double, double> Spitze(const std::vector<float>& s, std::size_t ab, std::size_t n, double rate) {
  double beste = 0, bestf = 0;
  for (double f = 150; f <= 1600; f += 2) {
    const double w = 2 * M_PI * f / rate;
    double re = 0, im = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double fenster = 0.5 - 0.5 * std::cos(2 * M_PI * i / n);
      re += s[ab + i] * fenster * std::cos(w * i);
      im += s[ab + i] * fenster * std::sin(w * i);
    }
    const double m = std::sqrt(re * re + im * im) / n;
    if (m > beste) {
      beste = m;
      bestf = f;
    }
  }
  return {bestf, beste};
}

TEST(EndToEnd, VarioTonePitchRisesInAPullUpAndFallsAfter) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";

  const std::string base = gwtest::MakeTempFolder("vario");
  fs::copy(GW_DEMO_DIR, base, fs::copy_options::recursive);
  LuftstartIn(base + "Daten/startinfo.txt");
  const std::string aufnahme = base + "aufnahme.wav";
  gwtest::WriteFile(base + "alsoft.conf",
                    "[general]\ndrivers=wave\nchannels=mono\nfrequency=22050\n"
                    "sample-type=int16\n[wave]\nfile=" +
                        aufnahme + "\n");
  ::setenv("ALSOFT_CONF", (base + "alsoft.conf").c_str(), 1);
  ::unsetenv("ALSOFT_DRIVERS");
  ASSERT_EQ(::chdir((base + "EXE").c_str()), 0);

  AppInit("Gleitwerk");
  FormCreate();
  ASSERT_EQ(Abgehoben, 1) << "not an air start";
  SetCallObserver(PilotsHands);
  Fliege(2.5, [] {});  // the start transition

  // Space: the flight starts; Ctrl+V: the plain vario's continuous tone.
  g_space = true;
  VarioOhneTE = 1;
  std::vector<float> steigen;
  auto probe = [&] { steigen.push_back(VarioRaw); };
  Fliege(4.0, probe);  // straight flight
  ASSERT_EQ(FlugGestartet, 1);
  g_hoehenruder = 0.03f;
  Fliege(2.0, probe);  // pulled up
  g_hoehenruder = 0;
  Fliege(9.0, probe);  // let go
  SetCallObserver(nullptr);
  ReleaseSound();  // the recording is complete once the device is closed
  FormDestroy();
  AppShutdown();
  // The vario is an average over a number of frames: it goes on falling for
  // a while after the pull has begun, the longer the fewer frames a second
  // the machine makes.  The straight flight's sink is its lowest value
  // before the climb, the value the tone's lowest pitch before its peak is
  // heard at.
  const auto oben = std::max_element(steigen.begin(), steigen.end());
  const float hoechst = *oben;
  const float geradeaus = *std::min_element(steigen.begin(), oben);
  ASSERT_GT(hoechst, geradeaus + 1.0f) << "the pull-up did not make the vario climb";

  WavSound k;
  std::string fehler;
  ASSERT_TRUE(LoadWav(aufnahme, k, fehler)) << fehler;
  ASSERT_EQ(k.Channels, 1);
  ASSERT_EQ(k.Bits, 16);
  std::vector<float> s(static_cast<std::size_t>(k.Frames()));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(k.Samples[2 * i] | (k.Samples[2 * i + 1] << 8)) / 32768.0f;

  // The pitch in windows of 0.1 s where the tone sounds.
  const auto n = static_cast<std::size_t>(k.Rate / 10);
  std::vector<double> ton;
  for (std::size_t ab = 0; ab + n <= s.size(); ab += n) {
    const auto [f, m] = Spitze(s, ab, n, static_cast<double>(k.Rate));
    if (m > 0.002) ton.push_back(f);
  }
  ASSERT_GT(ton.size(), 80u) << "the vario tone was not heard";
  const auto spitze = std::max_element(ton.begin(), ton.end());
  const auto i = static_cast<std::size_t>(spitze - ton.begin());
  std::ostringstream verlauf;
  for (double f : ton) verlauf << f << " ";
  SCOPED_TRACE("pitch per 0.1 s: " + verlauf.str());
  // The 500 Hz tone plays at 22050 + 3000 Hz per m/s of the vario: the
  // straight flight's sink, the pull-up's climb and the fall after it are
  // heard at the vario's pitch.
  auto gehoert = [](double vario) { return 500.0 * (22050.0 + 3000.0 * vario) / 22050.0; };
  const double gerade = *std::min_element(ton.begin(), ton.begin() + static_cast<std::ptrdiff_t>(i));
  EXPECT_NEAR(gerade, gehoert(geradeaus), 15);
  EXPECT_NEAR(*spitze, gehoert(hoechst), 15);
  EXPECT_GT(*spitze, gerade + 68);
  EXPECT_LT(ton.back(), *spitze - 68);
  EXPECT_GT(i, 10u);
  EXPECT_LT(i, ton.size() - 10);
}

}  // namespace
