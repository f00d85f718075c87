// Video recording in a real window (under Xvfb; skipped without a display):
// the frame is read back, scaled to an odd video size and written, the
// recording paused and resumed into the same file, which ffprobe reads; the
// disk budget and the format's size limit end it for good; the start file's
// video values are checked.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/StartInfo.h"
#include "platform/AviSchreiber.h"
#include "platform/Fenster.h"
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
    AviBreite = 321;
    AviHoehe = 241;
    AviBildrate = 10;
    AviQualitaet = 80;
    AviCodec = kAviCodecDIB;
  }
  void TearDown() override {
    AviStop();
    SetAviMaxBytes(0);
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

TEST_F(Video, TheBudgetAndTheSizeLimitEndTheRecordingForGood) {
  struct Fall {
    const char* name;
    std::int64_t budget, grenze;
    int frames;  // written before the end
  } faelle[] = {
      {"no disk space beyond the budget", std::numeric_limits<std::int64_t>::max(), 0, 0},
      {"the file's size limit", 0, 600000, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    VideoBudget = f.budget;
    SetAviMaxBytes(f.grenze);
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
    // In the frame the end is noticed the recording is still on (the overlay
    // announces it); the next frame switches it off, and so after every J.
    EXPECT_EQ(VideoAufnahme, 1);
    Frame(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(VideoAufnahme, 0);
    VideoAufnahme = 1;
    Frame(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(VideoAufnahme, 0);
    EXPECT_EQ(AviFrameAnzahl, f.frames);
    AviStop();
  }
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
