// Picture files of the 2D kit: BMP, PCX and JPEG readers that load into the
// selected virtual buffer, the PCX writer, and the header readers.
//
// A reader puts the picture's top-left pixel at the buffer's top-left corner
// (flags 0, the only value in use); a picture larger than the buffer is cut
// at the buffer's edges, and the part of the buffer it does not cover keeps
// its content.
//
// Every size a header promises is checked before anything is decoded: a
// picture of no pixels, or of more pixel data than the file can hold (for
// PCX also a line length that does not fit the width), gives 2; a picture
// larger than kFgwBildMaxSeite a side (or than the buffer, where that is
// larger) gives 4.  Such a refusal is reported as a warning naming the file;
// the buffer is left as it was.  A reader returns 0 only when it has put the
// picture into the buffer.  Result codes:
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

inline constexpr int kFgwBildOk = 0;
inline constexpr int kFgwBildNichtOffen = 1;      // the file cannot be opened
inline constexpr int kFgwBildFalschesFormat = 2;  // not a file of that format
inline constexpr int kFgwBildVariante = 3;        // a variant of the format that is not supported
inline constexpr int kFgwBildSpeicher = 4;        // not enough memory (or the picture too large)

// The largest picture side the readers take when the buffer is not larger;
// the header readers, which load into no buffer, take no more.
inline constexpr int kFgwBildMaxSeite = 16384;

// BMP: uncompressed only (1, 4, 8, 16, 24 or 32 bits per pixel).
int FgwLoadBMP(const std::string& file, int flags);
// PCX: version 5 with run-length encoding, 8-bit palette or three 8-bit planes.
int FgwLoadPCX(const std::string& file, int flags);
// JPEG: baseline only.
int FgwLoadJPEG(const std::string& file, int flags);

// The 128-byte PCX header: 0, 1 (cannot open), 2 (not a PCX file, or its size
// fields refused), 4 (larger than kFgwBildMaxSeite a side).  FgwPcxSize gives
// a usable size only after 0.
using FgwPcxHeader = std::array<std::uint8_t, 128>;
int FgwReadPcxHeader(const std::string& file, FgwPcxHeader& header);
void FgwPcxSize(const FgwPcxHeader& header, int& width, int& height);
// The picture size from a JPEG file's frame header: 0, 1 (cannot open),
// 2 (not a JPEG file, or its size refused), 3 (not baseline), 4 (larger than
// kFgwBildMaxSeite a side); width and height stay 0 unless 0 is returned.
int FgwJpegSize(const std::string& file, int& width, int& height);

// Writes the rectangle minx..maxx, miny..maxy of the selected buffer as a PCX
// file (version 5, run-length encoded, three 8-bit planes).  0, or 1 when the
// file cannot be written (or no buffer is selected / the rectangle is empty).
int FgwSavePCX(int minx, int maxx, int miny, int maxy, const std::string& file);

}  // namespace gw
