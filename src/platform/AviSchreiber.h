// The kit's AVI writer: RIFF AVI 1.0 files with one video stream of key
// frames and an index, uncompressed ("DIB ": 24-bit rows bottom-up, each
// padded to 4 bytes) or Motion JPEG ('MJPG': every frame a JPEG picture from
// SDL2_image's writer).
//
// The headers are brought up to date once a second of video (every `fps`
// frames), so a file whose writing is cut short (the program killed, the
// disk full) still plays up to that point; the index follows at the close.
// A file never grows beyond kAviMaxBytes, the reach of the format's 1.0
// variant that every player opens.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

// Compressor codes: the four characters as an integer, the first in the
// most significant byte.
inline constexpr std::int32_t kAviCodecDIB = 0;
inline constexpr std::int32_t kAviCodecMJPG = 0x4D4A5047;  // 'M' 'J' 'P' 'G' = 1296715847
inline constexpr std::int64_t kAviMaxBytes = std::int64_t{1} << 30;
inline constexpr int kAviMaxSeite = 16384;  // largest frame side

// Results of the calls.
inline constexpr int kAviOk = 0;
inline constexpr int kAviNichtOffen = -1;     // the file cannot be created
inline constexpr int kAviFalscheWerte = -2;   // size, depth or frame rate unusable
inline constexpr int kAviKodierer = -3;       // the JPEG writer cannot be used / failed
inline constexpr int kAviSchreibfehler = -4;  // writing to the file failed
inline constexpr int kAviVoll = -5;           // the frame would take the file beyond kAviMaxBytes
inline constexpr int kAviKeinKontext = -6;    // no open file of that handle

// Creates `file` (replacing an old one) for frames of width x height pixels
// at 24 bits per pixel, `fps` frames a second, every frame a key frame;
// quality 0 .. 100 for MJPG (clamped).  A compressor other than DIB and MJPG
// falls back to MJPG with a message.  On success the handle (> 0) goes to
// `context`; on failure it is 0.
int FgwAviCreate(const std::string& file, std::int32_t& context, std::int32_t compressor, int width,
                 int height, int bits, int quality, int fps);
// Appends one frame: a packed image of the opening's size, rows bottom-up,
// three bytes per pixel blue, green, red, no row padding.
int FgwAviWriteFrame(std::int32_t context, const std::uint8_t* pixels);
// Writes the index, the final headers and closes the file; context := 0.
// 0, or kAviSchreibfehler when the last writes failed.
int FgwAviClose(std::int32_t& context);
// Bytes the file holds so far (without the index the close adds); 0 for no file.
std::int64_t FgwAviBytes(std::int32_t context);
// Tests: a smaller size limit than kAviMaxBytes (0 restores it).
void SetAviMaxBytes(std::int64_t bytes);
// The compressor an open file uses (after the fallback).
std::int32_t FgwAviCodec(std::int32_t context);

}  // namespace gw
