// The ".wav" reader on files built byte by byte: the canonical layout, the
// chunk layouts other writers produce (a LIST chunk before the data, longer
// and extensible format chunks, odd chunk sizes, the data before the format),
// float samples, streamed and truncated files, and the files it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/Wav.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF wants it on any host: 0x1234 becomes 34 12. Bits above the 16th are
// dropped.
void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Takes exactly four characters, so shorter names need their blank, as in "fmt ".
void PutId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(id[i]));
}

struct Chunk {
  const char* id;
  Bytes body;
  std::uint32_t size = kOwnSize;  // the size field, its own length unless given
  // A marker that Riff replaces by the body's length. It differs from 0xFFFFFFFF so that a
  // streamed file's size can still be written as it is.
  static constexpr std::uint32_t kOwnSize = 0xFFFFFFF0u;
};

Bytes Riff(const std::vector<Chunk>& chunks) {
  Bytes b;
  PutId(b, "RIFF");
  Put32(b, 0);  // readers must not rely on it
  PutId(b, "WAVE");
  for (const auto& c : chunks) {
    PutId(b, c.id);
    Put32(b, c.size == Chunk::kOwnSize ? static_cast<std::uint32_t>(c.body.size()) : c.size);
    b.insert(b.end(), c.body.begin(), c.body.end());
    // An odd body gets a pad byte that its size field does not count. A chunk with a size of its
    // own gets none, so the file ends exactly with the body.
    if (c.body.size() % 2 == 1 && c.size == Chunk::kOwnSize) b.push_back(0);
  }
  return b;
}

Bytes Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  Bytes b;
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  // Multiplying before dividing keeps formats below 8 bits right: 22050 x 1 x 4 / 8 is 11025,
  // while 4 / 8 taken first would give 0.
  Put32(b, rate * channels * bits / 8);
  Put16(b, channels * bits / 8);
  Put16(b, bits);
  return b;
}

// The extensible format with a sub-format GUID of the given tag (or a
// foreign GUID).
Bytes FmtExt(std::uint16_t subtag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
             bool foreign = false) {
  // Tag 0xFFFE says that the real format stands in the first two bytes of the sub-format GUID. The
  // chunk comes to 16 + 2 + 2 + 4 + 16 = 40 bytes.
  Bytes b = Fmt(0xFFFE, channels, rate, bits);
  Put16(b, 22);    // extra size
  Put16(b, bits);  // valid bits
  Put32(b, channels == 2 ? 3 : 4);
  Put16(b, subtag);
  const std::uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  for (std::uint8_t r : rest) b.push_back(r);
  // Only the last byte changes and the tag stays valid, so a reader that looks at the tag alone
  // would wrongly accept the file.
  if (foreign) b.back() ^= 0xFF;
  return b;
}

Bytes Samples16(std::initializer_list<int> v) {
  Bytes b;
  // The step through int16 gives the two's complement pattern: -2 becomes 0xFFFE and is stored as
  // FE FF.
  for (int s : v) Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  return b;
}

Bytes Floats(std::initializer_list<float> v) {
  Bytes b;
  for (float f : v) {
    std::uint32_t u = 0;
    // Copies the bit pattern, not the value; Put32 then fixes the byte order.
    std::memcpy(&u, &f, sizeof u);
    Put32(b, u);
  }
  return b;
}

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

struct Case {
  const char* name;
  Bytes file;
  // What the sound holds after loading, not what the file says: 32-bit float files expect 16 here.
  std::int32_t channels, bits;
  std::int64_t rate;
  Bytes samples;        // expected bytes
  // Taken off after the file is built, so the size fields go on claiming the full length.
  std::size_t cut = 0;  // bytes taken off the file's end
};

TEST(Wav, ChunkLayoutsAndSampleFormatsThatPlay) {
  // Both signs, a value wider than one byte and the lowest possible sample. The 8 bytes also
  // divide into whole stereo frames for the extensible case.
  const Bytes pcm = Samples16({1, -2, 300, -32768});
  Bytes fmt18 = Fmt(1, 1, 22050, 16);
  Put16(fmt18, 0);  // a format chunk of 18 bytes with an empty extra part
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Floats are scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384, 0.25 gives 8191.75 and
  // so 8192. Values beyond full scale are clamped, 2 to 32767 and -3 to -32767, and a NaN becomes
  // silence. The truncated case claims 100 bytes but has 6, and all three samples present are
  // kept.
  const Case cases[] = {
      {"canonical", Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"data", pcm}}), 1, 16, 22050, pcm},
      {"8-bit stereo",
       Riff({{"fmt ", Fmt(1, 2, 11025, 8)}, {"data", {0, 255, 128, 127}}}),
       2,
       8,
       11025,
       {0, 255, 128, 127}},
      {"LIST holding the text data before the data, odd sizes padded",
       Riff({{"fmt ", Fmt(1, 1, 22050, 16)},
             {"LIST", Text("INFOICMT\x05\x00\x00\x00"
                           "data\x00")},
             {"junk", Text("abc")},
             {"data", pcm}}),
       1, 16, 22050, pcm},
      {"format chunk of 18 bytes", Riff({{"fmt ", fmt18}, {"data", pcm}}), 1, 16, 22050, pcm},
      {"data before the format", Riff({{"data", pcm}, {"fmt ", Fmt(1, 1, 8000, 16)}}), 1, 16, 8000, pcm},
      {"extensible PCM", Riff({{"fmt ", FmtExt(1, 2, 44100, 16)}, {"data", pcm}}), 2, 16, 44100, pcm},
      {"float to 16 bits",
       Riff({{"fmt ", Fmt(3, 1, 22050, 32)}, {"data", Floats({0, 1, -1, 0.5f, 2, -3, nan})}}), 1, 16, 22050,
       Samples16({0, 32767, -32767, 16384, 32767, -32767, 0})},
      {"extensible float", Riff({{"fmt ", FmtExt(3, 2, 48000, 32)}, {"data", Floats({0.25f, -0.25f})}}), 2,
       16, 48000, Samples16({8192, -8192})},
      // A streamed file: the size is unknown, 7 bytes follow (one whole
      // stereo frame and 3 bytes of the next).
      {"streamed size",
       Riff({{"fmt ", Fmt(1, 2, 22050, 16)}, {"data", Samples16({5, 6, 7, 8}), 0xFFFFFFFFu}}), 2, 16, 22050,
       Samples16({5, 6}), 1},
      {"truncated data", Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"data", Samples16({9, 8, 7}), 100}}), 1, 16,
       22050, Samples16({9, 8, 7})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = c.file;
    file.resize(file.size() - c.cut);
    gw::WavSound k;
    std::string fehler;
    ASSERT_TRUE(gw::ParseWav(file, k, fehler)) << fehler;
    EXPECT_EQ(k.Channels, c.channels);
    EXPECT_EQ(k.Bits, c.bits);
    EXPECT_EQ(k.Rate, c.rate);
    EXPECT_EQ(k.Samples, c.samples);
  }
}

TEST(Wav, FilesThatStaySilentSayWhy) {
  const Bytes pcm = Samples16({1, 2});
  Bytes kopf_ab = Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"data", pcm}});
  // The RIFF header takes 12 bytes and the chunk header 8, so 10 of the 16 format bytes remain,
  // the number the expected reason names.
  kopf_ab.resize(30);  // ends inside the format chunk
  // Each reason is a fragment of the message. Where it carries figures, it also shows that the
  // reader took the right fields from the header. In the case with less than one frame, 3 bytes
  // stand against the 4 of a 16-bit stereo frame, so nothing playable is left.
  const struct {
    const char* name;
    Bytes file;
    const char* reason;
  } cases[] = {
      {"no data chunk", Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"LIST", Text("data")}}), "has no data chunk"},
      {"no format chunk", Riff({{"data", pcm}}), "has no format chunk"},
      {"cut in the format chunk", kopf_ab, "has a format chunk of only 10 bytes"},
      {"rate 0", Riff({{"fmt ", Fmt(1, 1, 0, 16)}, {"data", pcm}}), "has a sample rate of 0"},
      {"24 bits", Riff({{"fmt ", Fmt(1, 1, 22050, 24)}, {"data", Samples16({1, 2, 3})}}),
       "holds samples of format 1 with 24 bits"},
      {"ADPCM", Riff({{"fmt ", Fmt(2, 1, 22050, 4)}, {"data", pcm}}),
       "holds samples of format 2 with 4 bits"},
      {"three channels", Riff({{"fmt ", Fmt(1, 3, 22050, 16)}, {"data", Samples16({1, 2, 3})}}),
       "has 3 channels"},
      {"foreign extensible", Riff({{"fmt ", FmtExt(1, 1, 22050, 16, true)}, {"data", pcm}}),
       "unknown sub-format"},
      {"empty data", Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"data", {}}}), "holds no samples"},
      {"less than one frame", Riff({{"fmt ", Fmt(1, 2, 22050, 16)}, {"data", {1, 2, 3}}}),
       "holds no samples"},
      {"not RIFF", Text("RIFX\x10\x00\x00\x00WAVEfmt "), "is not a RIFF WAVE file"},
      {"too short", Text("RIFF"), "is not a RIFF WAVE file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gw::WavSound k;
    std::string fehler;
    EXPECT_FALSE(gw::ParseWav(c.file, k, fehler));
    EXPECT_NE(fehler.find(c.reason), std::string::npos) << fehler;
    // The sound is new for each case, so this shows that a refused file leaves no partial samples
    // behind.
    EXPECT_TRUE(k.Samples.empty());
  }
}

TEST(Wav, ReadsThroughTheFileLayer) {
  gwtest::BaseFolder base("wav");
  const Bytes pcm = Samples16({3, 4});
  const Bytes file = Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"data", pcm}});
  // Stored under other letter case and separators than it is asked for below, so the load depends
  // on the file layer's name matching.
  base.Write("daten/Sound/Tock.WAV", std::string(file.begin(), file.end()));
  gw::WavSound k;
  std::string fehler;
  ASSERT_TRUE(gw::LoadWav(base.Path("Daten\\sound\\tock.wav"), k, fehler)) << fehler;
  EXPECT_EQ(k.Samples, pcm);
  // 4 bytes at 2 bytes per mono frame.
  EXPECT_EQ(k.Frames(), 2);
  EXPECT_FALSE(gw::LoadWav(base.Path("Daten\\sound\\missing.wav"), k, fehler));
  // Compared as a whole, unlike the reasons above: a file that cannot be opened is told apart from
  // one with bad contents.
  EXPECT_EQ(fehler, "cannot be read");
}

}  // namespace
