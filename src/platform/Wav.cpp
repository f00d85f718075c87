/*
 * Turns the bytes of a sound file into whole interleaved frames ready for playing. ParseWav first
 * walks the chunks and only notes where the samples lie, so format and data may come in either
 * order; then it checks the format, and last it copies PCM bytes or converts floats. The helpers
 * read numbers byte by byte, independent of the machine's byte order. The result is filled after
 * the last check, so a refused file leaves it empty.
 */
#include "platform/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Dateien.h"

namespace gw {

namespace {

constexpr std::uint16_t kPCM = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Bytes 2 .. 15 of the sub-format GUIDs of the extensible format
// (xxxxxxxx-0000-0010-8000-00aa00389b71); bytes 0 and 1 hold the format tag.
constexpr std::uint8_t kGuidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const std::uint8_t* p) {
  // Widened before the shift: a top byte of 128 or more would not fit a signed int.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Id(const std::uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
};

// The format chunk's body of `len` bytes (those present).
bool ReadFormat(const std::uint8_t* p, std::uint64_t len, Format& f, std::string& error) {
  if (len < 16) {
    error = "has a format chunk of only " + std::to_string(len) + " bytes";
    return false;
  }
  f.tag = U16(p);
  f.channels = U16(p + 2);
  f.rate = U32(p + 4);
  // Bytes 8 to 13, the byte rate and frame size, are ignored; ParseWav works out the frame size
  // from channels and bits.
  f.bits = U16(p + 14);
  if (f.tag == kExtensible) {
    if (len < 40) {
      error = "has an extensible format chunk of only " + std::to_string(len) + " bytes";
      return false;
    }
    const std::uint8_t* guid = p + 24;
    if (std::memcmp(guid + 2, kGuidRest, sizeof kGuidRest) != 0) {
      error = "has an extensible format of an unknown sub-format";
      return false;
    }
    // The real tag replaces the marker, so ParseWav tests plain and extensible files alike.
    f.tag = U16(guid);
  }
  return true;
}

}  // namespace

bool ParseWav(std::span<const std::uint8_t> bytes, WavSound& sound, std::string& error) {
  sound = WavSound{};
  const std::uint8_t* b = bytes.data();
  const std::uint64_t n = bytes.size();
  if (n < 12 || !Id(b, "RIFF") || !Id(b + 8, "WAVE")) {
    error = "is not a RIFF WAVE file";
    return false;
  }

  // The chunks, each an id, a 32-bit size and the body (padded to an even
  // length), within the bytes present whatever the RIFF size says.
  Format format;
  bool have_format = false, have_data = false;
  std::uint64_t data_at = 0, data_len = 0;
  std::uint64_t pos = 12;
  while (pos + 8 <= n) {
    const std::uint64_t size = U32(b + pos + 4);
    const std::uint64_t body = pos + 8;
    // The loop condition keeps body within n, so the difference cannot wrap. A size of 0xFFFFFFFF
    // with 1000 bytes left gives 1000.
    const std::uint64_t present = std::min(size, n - body);
    if (!have_format && Id(b + pos, "fmt ")) {
      if (!ReadFormat(b + body, present, format, error)) return false;
      have_format = true;
    } else if (!have_data && Id(b + pos, "data")) {
      have_data = true;
      data_at = body;
      data_len = present;
    }
    // An odd size has one pad byte: size 5 moves 6 on. In 64 bits the sum does not wrap, so pos
    // keeps growing and the loop ends.
    pos = body + size + (size & 1);
  }
  if (!have_format) {
    error = "has no format chunk";
    return false;
  }
  if (!have_data) {
    error = "has no data chunk";
    return false;
  }
  if (format.channels < 1 || format.channels > 2) {
    error = "has " + std::to_string(format.channels) + " channels (1 or 2 are played)";
    return false;
  }
  if (format.rate == 0) {
    error = "has a sample rate of 0";
    return false;
  }
  const bool pcm = format.tag == kPCM && (format.bits == 8 || format.bits == 16);
  const bool floating = format.tag == kFloat && format.bits == 32;
  if (!pcm && !floating) {
    error = "holds samples of format " + std::to_string(format.tag) + " with " + std::to_string(format.bits) +
            " bits (8- or 16-bit PCM or 32-bit float are played)";
    return false;
  }

  // The format test above leaves at least 1 byte per sample, so the divisor is never 0. 16-bit
  // stereo has 4-byte frames: 1003 bytes give 250 frames, and the last 3 bytes are dropped.
  const std::uint64_t frame = static_cast<std::uint64_t>(format.channels) * (format.bits / 8);
  const std::uint64_t frames = data_len / frame;
  if (frames == 0) {
    error = "holds no samples";
    return false;
  }
  sound.Channels = format.channels;
  sound.Rate = format.rate;
  const std::uint8_t* d = b + data_at;
  if (pcm) {
    sound.Bits = format.bits;
    sound.Samples.assign(d, d + frames * frame);
    return true;
  }
  // 32-bit float to 16-bit: full scale is +-1; what lies beyond is cut, a
  // value that is not a number is silence.
  sound.Bits = 16;
  const std::uint64_t values = frames * format.channels;
  sound.Samples.resize(values * 2);
  for (std::uint64_t i = 0; i < values; ++i) {
    const std::uint32_t u = U32(d + 4 * i);
    float v = 0;
    std::memcpy(&v, &u, sizeof v);
    // Must come before the clamp, which would let NaN through to lround, whose result is then
    // unspecified.
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, -1.0f, 1.0f);
    // 0.5 gives 16383.5, rounded away from zero to 16384; -1 gives -32767, stored as the bytes
    // 0x01, 0x80.
    const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    const auto us = static_cast<std::uint16_t>(s);
    sound.Samples[2 * i] = static_cast<std::uint8_t>(us & 0xFF);
    sound.Samples[2 * i + 1] = static_cast<std::uint8_t>(us >> 8);
  }
  return true;
}

bool LoadWav(std::string_view path, WavSound& sound, std::string& error) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) {
    sound = WavSound{};
    error = "cannot be read";
    return false;
  }
  return ParseWav(*bytes, sound, error);
}

}  // namespace gw
