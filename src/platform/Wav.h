// Our own reader of ".wav" sound files (RIFF WAVE).  It walks the file's
// chunks within the bytes present and takes the "fmt " and "data" chunks
// wherever they stand; other chunks (LIST, fact, cue, ...) are stepped over.
//
// Played are PCM samples (format tag 1, or the extensible format 0xFFFE with
// the PCM sub-format) of 8 or 16 bits, and 32-bit floating-point samples
// (tag 3, or extensible with the float sub-format), which are converted to
// 16 bits; one or two channels.  A data size beyond the bytes present (a
// streamed file says 0xFFFFFFFF) is cut to the bytes present and to whole
// frames.  Anything else is refused with the reason.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct WavSound {
  std::int32_t Channels = 0;          // 1 or 2
  std::int32_t Bits = 0;              // 8 (unsigned) or 16 (signed), per sample
  std::int64_t Rate = 0;              // frames per second, > 0
  std::vector<std::uint8_t> Samples;  // whole frames, little-endian, channels interleaved

  std::int64_t FrameBytes() const { return static_cast<std::int64_t>(Channels) * (Bits / 8); }
  std::int64_t Frames() const {
    return FrameBytes() > 0 ? static_cast<std::int64_t>(Samples.size()) / FrameBytes() : 0;
  }
};

// The sound of a file's bytes.  False with the reason in `error` (a phrase
// such as "has no data chunk", to follow the file's name) when it cannot be
// played.
bool ParseWav(std::span<const std::uint8_t> bytes, WavSound& sound, std::string& error);

// The same for a file, found through the file layer; a file that cannot be
// read gives "cannot be read".
bool LoadWav(std::string_view path, WavSound& sound, std::string& error);

}  // namespace gw
