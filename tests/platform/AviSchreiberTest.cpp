// The AVI writer, checked by ffprobe and ffmpeg (Debian's ffmpeg): round
// trips of both compressors at an odd frame size, a file cut short before
// its close, the fallback for an unknown compressor, refused values and the
// size limit of the format.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AviSchreiber.h"
#include "platform/Report.h"
#include "support/TestSupport.h"

namespace {

using namespace gw;

constexpr int W = 321, H = 241;

using gwtest::Ausgabe;

// What ffprobe reads of the video stream: codec, size, frames decoded, rate.
std::string Probe(const std::string& file) {
  return Ausgabe(
      "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
      "stream=codec_name,width,height,nb_read_frames,r_frame_rate -of default=nw=1 '" +
      file + "'");
}

// Frame k: a gradient with a moving bar, rows bottom-up, blue-green-red.
std::vector<std::uint8_t> Bild(int k) {
  std::vector<std::uint8_t> p(static_cast<std::size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      std::uint8_t* q = &p[(static_cast<std::size_t>(y) * W + x) * 3];
      const bool balken = (x / 20) % 16 == k % 16;
      q[0] = static_cast<std::uint8_t>(balken ? 255 : x * 255 / W);  // blue
      q[1] = static_cast<std::uint8_t>(y * 255 / H);                 // green
      q[2] = static_cast<std::uint8_t>(balken ? 0 : 200);            // red
    }
  return p;
}

class AviSchreiber : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v ffprobe >/dev/null 2>&1") != 0)
      FAIL() << "ffprobe is missing (scripts/install-deps.sh installs ffmpeg)";
    dir_ = gwtest::MakeTempFolder("avi");
  }
  void TearDown() override { SetAviMaxBytes(0); }
  std::string dir_;
};

TEST_F(AviSchreiber, RoundTripsOfBothCompressorsAtAnOddSize) {
  struct Fall {
    std::int32_t codec;
    const char* name;
    const char* probe;
    int toleranz;  // largest mean difference per byte after decoding
  } faelle[] = {
      {kAviCodecDIB, "dib.avi", "codec_name=rawvideo", 0},
      {kAviCodecMJPG, "mjpg.avi", "codec_name=mjpeg", 6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string file = dir_ + f.name;
    std::int32_t ctx = 0;
    ASSERT_EQ(FgwAviCreate(file, ctx, f.codec, W, H, 24, 90, 15), kAviOk);
    ASSERT_GT(ctx, 0);
    EXPECT_EQ(FgwAviCodec(ctx), f.codec);
    for (int k = 0; k < 12; ++k) ASSERT_EQ(FgwAviWriteFrame(ctx, Bild(k).data()), kAviOk);
    EXPECT_EQ(FgwAviClose(ctx), kAviOk);
    EXPECT_EQ(ctx, 0);
    const std::string probe = Probe(file);
    EXPECT_NE(probe.find(f.probe), std::string::npos) << probe;
    EXPECT_NE(probe.find("width=321\nheight=241"), std::string::npos) << probe;
    EXPECT_NE(probe.find("r_frame_rate=15/1"), std::string::npos) << probe;
    EXPECT_NE(probe.find("nb_read_frames=12"), std::string::npos) << probe;

    // Frame 5 decoded (top row first) against what went in (bottom row first).
    const std::string raw = dir_ + "frame.raw";
    Ausgabe("ffmpeg -v error -y -i '" + file +
            "' -vf 'select=eq(n\\,5)' -frames:v 1 -f rawvideo -pix_fmt bgr24 '" + raw + "'");
    const std::string bytes = gwtest::ReadFile(raw);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(W) * H * 3);
    const auto soll = Bild(5);
    long long summe = 0;
    for (int y = 0; y < H; ++y)
      for (int i = 0; i < W * 3; ++i)
        summe += std::abs(static_cast<unsigned char>(bytes[static_cast<std::size_t>(H - 1 - y) * W * 3 + i]) -
                          soll[static_cast<std::size_t>(y) * W * 3 + i]);
    EXPECT_LE(summe / (W * H * 3), f.toleranz);
    EXPECT_TRUE(f.toleranz > 0 || summe == 0) << summe;
  }
}

TEST_F(AviSchreiber, AFileCutShortPlaysUpToItsLastSecond) {
  const std::string file = dir_ + "lauf.avi";
  std::int32_t ctx = 0;
  ASSERT_EQ(FgwAviCreate(file, ctx, kAviCodecMJPG, W, H, 24, 75, 10), kAviOk);
  for (int k = 0; k < 25; ++k) ASSERT_EQ(FgwAviWriteFrame(ctx, Bild(k).data()), kAviOk);
  // The program dies here: the headers were last renewed after frame 20.
  const std::string kopie = dir_ + "abgebrochen.avi";
  std::filesystem::copy_file(file, kopie);
  FgwAviClose(ctx);
  const std::string probe = Probe(kopie);
  EXPECT_NE(probe.find("codec_name=mjpeg"), std::string::npos) << probe;
  EXPECT_NE(probe.find("nb_read_frames=2"), std::string::npos) << probe;  // 20 or more
  EXPECT_NE(Probe(file).find("nb_read_frames=25"), std::string::npos) << Probe(file);
}

TEST_F(AviSchreiber, UnknownCompressorFallsBackToMjpgAndBadValuesAreRefused) {
  CaptureWarnings(true);
  std::int32_t ctx = 0;
  ASSERT_EQ(FgwAviCreate(dir_ + "cvid.avi", ctx, 0x63766964, 64, 48, 24, 75, 25), kAviOk);
  EXPECT_EQ(FgwAviCodec(ctx), kAviCodecMJPG);
  EXPECT_NE(CapturedWarnings().find("MJPG"), std::string::npos) << CapturedWarnings();
  FgwAviClose(ctx);

  struct Fall {
    int w, h, bits, fps;
  } faelle[] = {{0, 48, 24, 25}, {64, -1, 24, 25}, {16385, 48, 24, 25}, {64, 48, 16, 25}, {64, 48, 24, 0}};
  for (const Fall& f : faelle) {
    ctx = 7;
    EXPECT_EQ(FgwAviCreate(dir_ + "x.avi", ctx, kAviCodecDIB, f.w, f.h, f.bits, 75, f.fps), kAviFalscheWerte);
    EXPECT_EQ(ctx, 0);
  }
  EXPECT_EQ(FgwAviCreate(dir_ + "kein/ordner.avi", ctx, kAviCodecDIB, 64, 48, 24, 75, 25), kAviNichtOffen);
  EXPECT_EQ(FgwAviWriteFrame(3, Bild(0).data()), kAviKeinKontext);
}

TEST_F(AviSchreiber, TheFileStopsBeforeTheSizeLimit) {
  // A DIB frame of 321 x 241 takes 232,764 bytes (rows padded to 964).
  SetAviMaxBytes(1000000);
  const std::string file = dir_ + "voll.avi";
  std::int32_t ctx = 0;
  ASSERT_EQ(FgwAviCreate(file, ctx, kAviCodecDIB, W, H, 24, 75, 15), kAviOk);
  int geschrieben = 0;
  while (FgwAviWriteFrame(ctx, Bild(geschrieben).data()) == kAviOk) ++geschrieben;
  EXPECT_EQ(geschrieben, 4);
  EXPECT_EQ(FgwAviWriteFrame(ctx, Bild(0).data()), kAviVoll);
  FgwAviClose(ctx);
  EXPECT_LE(std::filesystem::file_size(file), 1000000u);
  EXPECT_NE(Probe(file).find("nb_read_frames=4"), std::string::npos) << Probe(file);
}

}  // namespace
