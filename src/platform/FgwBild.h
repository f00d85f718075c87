// Picture files of the 2D kit: BMP, PCX and JPEG readers that load into the
// selected virtual buffer, the PCX writer, and the header readers.
//
// A reader puts the picture's top-left pixel at the buffer's top-left corner
// (flags 0, the only value in use); a picture larger than the buffer is cut
// at the buffer's edges, and the part of the buffer it does not cover keeps
// its content.  Result codes:
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

inline constexpr int kFgwBildOk = 0;
inline constexpr int kFgwBildNichtOffen = 1;      // the file cannot be opened
inline constexpr int kFgwBildFalschesFormat = 2;  // not a file of that format
inline constexpr int kFgwBildVariante = 3;        // a variant of the format that is not supported
inline constexpr int kFgwBildSpeicher = 4;        // not enough memory

// BMP: uncompressed only (1, 4, 8, 16, 24 or 32 bits per pixel).
int FgwLoadBMP(const std::string& file, int flags);
// PCX: version 5 with run-length encoding, 8-bit palette or three 8-bit planes.
int FgwLoadPCX(const std::string& file, int flags);
// JPEG: baseline only.
int FgwLoadJPEG(const std::string& file, int flags);

// The 128-byte PCX header: 0, 1 (cannot open), 2 (not a PCX file).
using FgwPcxHeader = std::array<std::uint8_t, 128>;
int FgwReadPcxHeader(const std::string& file, FgwPcxHeader& header);
void FgwPcxSize(const FgwPcxHeader& header, int& width, int& height);
// The picture size from a JPEG file's frame header: 0, 1 (cannot open),
// 2 (not a JPEG file), 3 (not baseline: the size is not read).
int FgwJpegSize(const std::string& file, int& width, int& height);

// Writes the rectangle minx..maxx, miny..maxy of the selected buffer as a PCX
// file (version 5, run-length encoded, three 8-bit planes).  0, or 1 when the
// file cannot be written (or no buffer is selected / the rectangle is empty).
int FgwSavePCX(int minx, int maxx, int miny, int maxy, const std::string& file);

}  // namespace gw
