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
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Id(const std::uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t kanaele = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
};

// The format chunk's body of `len` bytes (those present).
bool LeseFormat(const std::uint8_t* p, std::uint64_t len, Format& f, std::string& fehler) {
  if (len < 16) {
    fehler = "has a format chunk of only " + std::to_string(len) + " bytes";
    return false;
  }
  f.tag = U16(p);
  f.kanaele = U16(p + 2);
  f.rate = U32(p + 4);
  f.bits = U16(p + 14);
  if (f.tag == kExtensible) {
    if (len < 40) {
      fehler = "has an extensible format chunk of only " + std::to_string(len) + " bytes";
      return false;
    }
    const std::uint8_t* guid = p + 24;
    if (std::memcmp(guid + 2, kGuidRest, sizeof kGuidRest) != 0) {
      fehler = "has an extensible format of an unknown sub-format";
      return false;
    }
    f.tag = U16(guid);
  }
  return true;
}

}  // namespace

bool LeseWav(std::span<const std::uint8_t> bytes, WavKlang& klang, std::string& fehler) {
  klang = WavKlang{};
  const std::uint8_t* b = bytes.data();
  const std::uint64_t n = bytes.size();
  if (n < 12 || !Id(b, "RIFF") || !Id(b + 8, "WAVE")) {
    fehler = "is not a RIFF WAVE file";
    return false;
  }

  // The chunks, each an id, a 32-bit size and the body (padded to an even
  // length), within the bytes present whatever the RIFF size says.
  Format format;
  bool hat_format = false, hat_daten = false;
  std::uint64_t daten_ab = 0, daten_len = 0;
  std::uint64_t pos = 12;
  while (pos + 8 <= n) {
    const std::uint64_t groesse = U32(b + pos + 4);
    const std::uint64_t rumpf = pos + 8;
    const std::uint64_t vorhanden = std::min(groesse, n - rumpf);
    if (!hat_format && Id(b + pos, "fmt ")) {
      if (!LeseFormat(b + rumpf, vorhanden, format, fehler)) return false;
      hat_format = true;
    } else if (!hat_daten && Id(b + pos, "data")) {
      hat_daten = true;
      daten_ab = rumpf;
      daten_len = vorhanden;
    }
    pos = rumpf + groesse + (groesse & 1);
  }
  if (!hat_format) {
    fehler = "has no format chunk";
    return false;
  }
  if (!hat_daten) {
    fehler = "has no data chunk";
    return false;
  }
  if (format.kanaele < 1 || format.kanaele > 2) {
    fehler = "has " + std::to_string(format.kanaele) + " channels (1 or 2 are played)";
    return false;
  }
  if (format.rate == 0) {
    fehler = "has a sample rate of 0";
    return false;
  }
  const bool pcm = format.tag == kPCM && (format.bits == 8 || format.bits == 16);
  const bool gleitkomma = format.tag == kFloat && format.bits == 32;
  if (!pcm && !gleitkomma) {
    fehler = "holds samples of format " + std::to_string(format.tag) + " with " +
             std::to_string(format.bits) + " bits (8- or 16-bit PCM or 32-bit float are played)";
    return false;
  }

  const std::uint64_t frame = static_cast<std::uint64_t>(format.kanaele) * (format.bits / 8);
  const std::uint64_t frames = daten_len / frame;
  if (frames == 0) {
    fehler = "holds no samples";
    return false;
  }
  klang.Kanaele = format.kanaele;
  klang.Rate = format.rate;
  const std::uint8_t* d = b + daten_ab;
  if (pcm) {
    klang.Bits = format.bits;
    klang.Daten.assign(d, d + frames * frame);
    return true;
  }
  // 32-bit float to 16-bit: full scale is +-1; what lies beyond is cut, a
  // value that is not a number is silence.
  klang.Bits = 16;
  const std::uint64_t werte = frames * format.kanaele;
  klang.Daten.resize(werte * 2);
  for (std::uint64_t i = 0; i < werte; ++i) {
    const std::uint32_t u = U32(d + 4 * i);
    float v = 0;
    std::memcpy(&v, &u, sizeof v);
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, -1.0f, 1.0f);
    const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    const auto us = static_cast<std::uint16_t>(s);
    klang.Daten[2 * i] = static_cast<std::uint8_t>(us & 0xFF);
    klang.Daten[2 * i + 1] = static_cast<std::uint8_t>(us >> 8);
  }
  return true;
}

bool LadeWav(std::string_view pfad, WavKlang& klang, std::string& fehler) {
  auto bytes = ReadWholeFile(pfad);
  if (!bytes) {
    klang = WavKlang{};
    fehler = "cannot be read";
    return false;
  }
  return LeseWav(*bytes, klang, fehler);
}

}  // namespace gw
