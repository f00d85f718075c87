// Video recording in a real window (under Xvfb; skipped without a display):
// the frame is read back, scaled to an odd video size and written, the
// recording paused and resumed into the same file, which ffprobe reads;
// through the frame loop the video holds the screen time at its own rate,
// whatever rate the program runs at; the disk budget and the format's size
// limit end it for good, announced for seconds and reported; a failing
// write is reported; the start file's video values are checked.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "controls/Tastenzeilen.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "platform/AviSchreiber.h"
#include "platform/Fenster.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "support/GLTestfenster.h"
#include "support/TestSupport.h"
#include "tasks/Video.h"

namespace {

using namespace gw;

constexpr int W = 200, H = 150;

using gwtest::Ausgabe;

class Video : public testing::Test {
 protected:
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    glViewport(0, 0, W, H);
    glDrawBuffer(GL_BACK);
    BildBreite = W;
    BildHoehe = H;
    dir_ = gwtest::MakeTempFolder("video");
    VideoDatei = dir_ + "flug.avi";
    VideoLaufwerk = dir_;
    VideoBudget = 0;
    VideoReserveMB = 100;
    AviBreite = 321;
    AviHoehe = 241;
    AviBildrate = 10;
    Framerate = 10;  // a video frame for every frame
    AviQualitaet = 80;
    AviCodec = kAviCodecDIB;
  }
  void TearDown() override {
    AviStop();
    SetAviMaxBytes(0);
    SetCallObserver(nullptr);
    SetCounterSource(nullptr);
  }
  // A frame of one colour, as the render pass would leave it.
  static void Frame(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    AviFrame();
  }
  gwtest::GLTestfenster fenster_;
  std::string dir_;
};

TEST_F(Video, RecordingScaledToAnOddSizePausedAndResumed) {
  VideoAufnahme = 1;
  Frame(1, 0, 0);  // opens the file, writes nothing
  EXPECT_EQ(AviOffen, 1);
  EXPECT_EQ(AviFrameAnzahl, 0);
  // The scaled copy has the video's size, not the screen's.
  EXPECT_EQ(AviPuffer1.size(), static_cast<std::size_t>(W) * H * 3);
  EXPECT_EQ(AviPuffer2.size(), static_cast<std::size_t>(321) * 241 * 3);
  for (int k = 0; k < 4; ++k) Frame(1, 0, 0);
  VideoAufnahme = 0;  // J: paused, the file stays open
  for (int k = 0; k < 3; ++k) Frame(0, 1, 0);
  VideoAufnahme = 1;  // J again: on into the same file
  for (int k = 0; k < 2; ++k) Frame(0, 0, 1);
  EXPECT_EQ(AviFrameAnzahl, 6);
  AviStop();
  EXPECT_EQ(AviOffen, 0);
  EXPECT_TRUE(AviPuffer1.empty());

  const std::string probe = Ausgabe(
      "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
      "stream=codec_name,width,height,nb_read_frames -of default=nw=1 '" +
      VideoDatei + "'");
  EXPECT_NE(probe.find("codec_name=rawvideo\nwidth=321\nheight=241"), std::string::npos) << probe;
  EXPECT_NE(probe.find("nb_read_frames=6"), std::string::npos) << probe;
  // The last frame is blue all over, as drawn.
  const std::string raw = dir_ + "letzter.raw";
  Ausgabe("ffmpeg -v error -y -i '" + VideoDatei +
          "' -vf 'select=eq(n\\,5)' -frames:v 1 -f rawvideo -pix_fmt rgb24 '" + raw + "'");
  const std::string bytes = gwtest::ReadFile(raw);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(321) * 241 * 3);
  for (std::size_t i = 0; i < bytes.size(); i += 3)
    ASSERT_EQ(std::string(bytes, i, 3), std::string("\x00\x00\xff", 3)) << "byte " << i;
}

// Through the frame loop, the flight's clock advanced by a fake counter at
// the program's frame rate: the render pass paints every recorded frame in
// a colour of its own (its number among the recorded frames, plus one), J
// switches the recording on, off for a pause and on again.
struct Aufnahme {
  int frame = 0, an = -1, pause = -1, weiter = -1, aus = -1;  // frames of the J presses
  std::int64_t frameNs = 0;
  std::vector<int> aufgenommen;  // program frames recorded, in order
};
Aufnahme g_aufnahme;
std::int64_t g_jetztNs = 0;
std::int64_t Uhr() {
  return g_jetztNs;
}

bool Aufnahmebeobachter(const char* name) {
  const std::string n(name);
  Aufnahme& a = g_aufnahme;
  if (n == "Tastaturabfrage") {
    if (a.frame == a.an || a.frame == a.pause || a.frame == a.weiter || a.frame == a.aus) TasteVideo();
  } else if (n == "RenderScene") {
    const bool aufgenommen = AviOffen == 1 && VideoAufnahme == 1;
    const int farbe = aufgenommen ? static_cast<int>(a.aufgenommen.size()) + 1 : 0;
    if (aufgenommen) a.aufgenommen.push_back(a.frame);
    glClearColor(static_cast<float>(farbe & 255) / 255, static_cast<float>(farbe >> 8) / 255, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  return n == "AviFrame";
}

TEST_F(Video, TheVideoHoldsTheScreenTimeAtItsOwnRateThroughTheFrameLoop) {
  struct Fall {
    int fps;
    std::int32_t zeitraffer;
  } faelle[] = {{25, 1}, {60, 1}, {60, 4}, {15, 1}, {10, 1}};  // 10: slower than the video, repeated
  AviBildrate = 15;
  AviBreite = W;
  AviHoehe = H;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.fps << " frames a second, time acceleration " << f.zeitraffer);
    VideoDatei = dir_ + "flug" + std::to_string(f.fps) + "-" + std::to_string(f.zeitraffer) + ".avi";
    SetCounterSource(Uhr);
    g_jetztNs = 0;
    HPCounter1.Start();
    LetzteFPSMessung = 0;
    FlugGestartet = Abgehoben = Ausgeklinkt = 1;
    MaxFPS = 0;
    Zeitraffer = f.zeitraffer;
    Framerate = static_cast<float>(f.fps);
    FrameZaehler = 20;
    // 2 s recorded, 0.5 s paused, 1.5 s more.
    g_aufnahme = {};
    g_aufnahme.frameNs = 1'000'000'000 / f.fps;
    g_aufnahme.an = 0;
    g_aufnahme.pause = 1 + 2 * f.fps;
    g_aufnahme.weiter = g_aufnahme.pause + f.fps / 2;
    g_aufnahme.aus = g_aufnahme.weiter + 3 * f.fps / 2;
    SetCallObserver(Aufnahmebeobachter);
    const double simStart = SimZeit;
    for (; g_aufnahme.frame <= g_aufnahme.aus; ++g_aufnahme.frame) {
      DoFrame();
      g_jetztNs += g_aufnahme.frameNs;
    }
    SetCallObserver(nullptr);
    ASSERT_EQ(AviOffen, 1);
    const int n = static_cast<int>(g_aufnahme.aufgenommen.size());
    EXPECT_EQ(n, 2 * f.fps + 3 * f.fps / 2);
    const double gezeigt = n * 1e-9 * static_cast<double>(g_aufnahme.frameNs);  // seconds recorded
    EXPECT_NEAR(SimZeit - simStart, f.zeitraffer * (g_aufnahme.aus + 1) * 1e-9 * g_aufnahme.frameNs, 0.2);
    AviStop();

    // The file holds the recorded time at its stated rate, within a frame.
    const std::string probe = Ausgabe(
        "ffprobe -v error -select_streams v:0 -count_frames -show_entries stream=r_frame_rate,nb_read_frames "
        "-of default=nw=1 '" +
        VideoDatei + "'");
    EXPECT_NE(probe.find("r_frame_rate=15/1"), std::string::npos) << probe;
    const std::size_t p = probe.find("nb_read_frames=");
    ASSERT_NE(p, std::string::npos) << probe;
    const int frames = std::atoi(probe.c_str() + p + 15);
    EXPECT_NEAR(frames / 15.0, gezeigt, 1 / 15.0) << probe;
    // Video frame k shows what was on the screen k / 15 s into the recording.
    const std::string raw = dir_ + "ecke.raw";
    Ausgabe("ffmpeg -v error -y -i '" + VideoDatei + "' -vf crop=1:1:0:0 -f rawvideo -pix_fmt rgb24 '" + raw +
            "'");
    const std::string bytes = gwtest::ReadFile(raw);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(frames) * 3);
    for (int k = 0; k < frames; ++k) {
      const int farbe =
          static_cast<unsigned char>(bytes[3 * k]) | static_cast<unsigned char>(bytes[3 * k + 1]) << 8;
      // At the video's own rate every frame once, in order.
      const double soll = std::floor(k * f.fps / 15.0);
      ASSERT_NEAR(farbe - 1, soll, f.fps == 15 ? 0 : 1) << "video frame " << k;
    }
  }
}

// The size the start file allows counts the video's own bytes, not what
// else fills its drive meanwhile (VideoBudget, the drive's free space at the
// start, shrinks on a busy disk within seconds).
TEST_F(Video, TheAllowedSizeAFullDriveAndTheSizeLimitEndTheRecordingForGood) {
  struct Fall {
    const char* name;
    std::int64_t reserveMB, grenze;
    const char* laufwerk;  // "" the video's folder
    int frames;            // written before the end
    float fps;
    const char* meldung;
  } faelle[] = {
      // 224 header bytes and 232332 bytes a frame: the fifth frame passes 1 MiB.
      {"the size the start file allows", 0, 0, "", 5, 25, "it has taken the 0 MiB the start file allows"},
      {"a full drive", 100, 0, "/proc/", 0, 60, "its drive is full"},  // no free block there
      {"the file's size limit", 100, 600000, "", 2, 10, "the size an AVI file can hold"},
  };
  CaptureWarnings(true);
  // Whatever the drive had free at the start is used up by others.
  VideoBudget = std::numeric_limits<std::int64_t>::max();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    VideoReserveMB = f.reserveMB;
    VideoLaufwerk = *f.laufwerk ? f.laufwerk : dir_;
    SetAviMaxBytes(f.grenze);
    Framerate = f.fps;
    AviBildrate = static_cast<std::int32_t>(f.fps);
    VideoVoll = 0;
    VideoAufnahme = 1;
    Frame(0.5f, 0.5f, 0.5f);  // opens
    int n = 0;
    while (VideoVoll == 0 && n < 20) {
      Frame(0.5f, 0.5f, 0.5f);
      ++n;
    }
    EXPECT_EQ(AviFrameAnzahl, f.frames);
    EXPECT_EQ(VideoVoll, 1);
    // Said on the console too, with what the file holds.
    const std::string w = CapturedWarnings();
    EXPECT_NE(w.find(f.meldung), std::string::npos) << w;
    EXPECT_NE(w.find("the recording ends with " + std::to_string(f.frames) + " frames"), std::string::npos)
        << w;
    // The recording stays on while the overlay announces the end, three
    // seconds whatever the frame rate; then it is off, and so after every J.
    for (int j = 0; j < 2; ++j) {
      int ansage = 0;
      while (VideoAufnahme == 1 && ansage < 1000) {
        Frame(0.5f, 0.5f, 0.5f);
        ++ansage;
      }
      EXPECT_EQ(ansage, static_cast<int>(3 * f.fps));
      VideoAufnahme = 1;  // J
    }
    EXPECT_EQ(AviFrameAnzahl, f.frames);
    AviStop();
  }
}

// A disk that refuses the video's growth (here a limit on the file size, as
// a full disk would): the recording goes on, the failure is reported once.
TEST_F(Video, AFailingWriteIsReportedOnce) {
  CaptureWarnings(true);
  VideoAufnahme = 1;
  Frame(0, 0, 0);  // opens
  ASSERT_EQ(AviOffen, 1);
  rlimit alt{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit grenze = alt;
  grenze.rlim_cur = 300000;  // room for the headers and one frame of 321 x 241
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
  for (int k = 0; k < 4; ++k) Frame(0, 0, 0);
  setrlimit(RLIMIT_FSIZE, &alt);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(AviFrameAnzahl, 1);
  EXPECT_EQ(VideoAufnahme, 1);
  const std::string w = CapturedWarnings();
  const std::string meldung = "a frame cannot be written";
  ASSERT_NE(w.find(meldung), std::string::npos) << w;
  EXPECT_EQ(w.find(meldung, w.find(meldung) + 1), std::string::npos) << w;
}

TEST_F(Video, StartFileValuesAreCheckedAndAFileThatCannotBeMadeSwitchesOff) {
  CaptureWarnings(true);
  AviBildrate = 0;
  AviBreite = -5;
  AviQualitaet = 150;
  AviCodec = kAviCodecMJPG;
  VideoAufnahme = 1;
  Frame(0, 0, 0);
  EXPECT_EQ(AviOffen, 1);
  EXPECT_EQ(AviBildrate, 15);
  EXPECT_EQ(AviBreite, W);
  EXPECT_EQ(AviHoehe, H);
  EXPECT_EQ(AviQualitaet, 100);
  const std::string w = CapturedWarnings();
  EXPECT_NE(w.find("frame rate 0"), std::string::npos) << w;
  EXPECT_NE(w.find("size -5 x 241"), std::string::npos) << w;
  EXPECT_NE(w.find("quality 150"), std::string::npos) << w;
  // Screen size: no scaling, the second buffer is not used.
  Framerate = 15;
  Frame(0, 0, 0);
  EXPECT_EQ(AviFrameAnzahl, 1);
  AviStop();

  VideoDatei = dir_ + "fehlt/flug.avi";
  VideoAufnahme = 1;
  Frame(0, 0, 0);
  EXPECT_EQ(AviOffen, 0);
  EXPECT_EQ(VideoAufnahme, 0);
}

}  // namespace
