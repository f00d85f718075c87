#include "platform/FgwBild.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Fgw.h"

namespace gw {
namespace {

using Bytes = std::vector<std::uint8_t>;

int Word(const std::uint8_t* p) {
  return p[0] | (p[1] << 8);
}
std::uint32_t Dword(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Reads the file; 0 or the result code.
int ReadFile(const std::string& file, Bytes& data) {
  try {
    std::optional<Bytes> content = ReadWholeFile(file);
    if (!content) return kFgwBildNichtOffen;
    data = std::move(*content);
  } catch (const std::bad_alloc&) {
    return kFgwBildSpeicher;
  }
  return kFgwBildOk;
}

// The variant checks of the headers, before anything is decoded.
int CheckBmp(const Bytes& d) {
  if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return kFgwBildFalschesFormat;
  std::uint32_t infoSize = Dword(&d[14]);
  int bits;
  std::uint32_t compression = 0;
  if (infoSize == 12) {  // OS/2 core header
    bits = Word(&d[24]);
  } else {
    if (infoSize < 40 || d.size() < 54) return kFgwBildFalschesFormat;
    bits = Word(&d[28]);
    compression = Dword(&d[30]);
  }
  if (compression != 0 && compression != 3) return kFgwBildVariante;  // RLE, embedded JPEG/PNG
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return kFgwBildVariante;
  return kFgwBildOk;
}

int CheckPcx(const Bytes& d) {
  if (d.size() < 128 || d[0] != 0x0A) return kFgwBildFalschesFormat;
  int version = d[1], encoding = d[2], bits = d[3], planes = d[65];
  if (version != 5 || encoding != 1) return kFgwBildVariante;
  if (bits != 8 || (planes != 1 && planes != 3)) return kFgwBildVariante;
  if (Word(&d[8]) < Word(&d[4]) || Word(&d[10]) < Word(&d[6])) return kFgwBildFalschesFormat;
  return kFgwBildOk;
}

// Finds the frame header of a JPEG stream: its marker, width and height.
int ScanJpeg(const Bytes& d, int& marker, int& width, int& height) {
  if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return kFgwBildFalschesFormat;
  std::size_t i = 2;
  while (i + 4 <= d.size()) {
    if (d[i] != 0xFF) return kFgwBildFalschesFormat;
    int m = d[i + 1];
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
      i += 2;
      continue;
    }
    if (m == 0xD9 || m == 0xDA) return kFgwBildFalschesFormat;  // no frame header before the scan
    std::size_t len = (static_cast<std::size_t>(d[i + 2]) << 8) | d[i + 3];
    if (len < 2 || i + 2 + len > d.size()) return kFgwBildFalschesFormat;
    bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (sof) {
      if (len < 7) return kFgwBildFalschesFormat;
      marker = m;
      height = (d[i + 5] << 8) | d[i + 6];
      width = (d[i + 7] << 8) | d[i + 8];
      return kFgwBildOk;
    }
    i += 2 + len;
  }
  return kFgwBildFalschesFormat;
}

int CheckJpeg(const Bytes& d) {
  int marker = 0, w = 0, h = 0;
  int rc = ScanJpeg(d, marker, w, h);
  if (rc != kFgwBildOk) return rc;
  if (marker != 0xC0) return kFgwBildVariante;  // progressive, lossless, arithmetic, ...
  if (w <= 0 || h <= 0) return kFgwBildFalschesFormat;
  return kFgwBildOk;
}

// Puts a decoded picture into the selected buffer, top-left at (0, 0), cut
// at the buffer's edges.
int PutSurface(SDL_Surface* decoded) {
  FgwBufferInfo b;
  if (!FgwSelectedInfo(b)) return kFgwBildSpeicher;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return kFgwBildSpeicher;
  if (SDL_MUSTLOCK(rgb)) SDL_LockSurface(rgb);
  int w = std::min(rgb->w, b.width);
  int h = std::min(rgb->h, b.height);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src =
        static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch;
    std::uint8_t* dst = b.pixels + static_cast<std::size_t>(b.height - 1 - y) * b.stride;
    if (b.bytesPerPixel == 3) {
      for (int x = 0; x < w; ++x) {
        dst[3 * x] = src[3 * x + 2];
        dst[3 * x + 1] = src[3 * x + 1];
        dst[3 * x + 2] = src[3 * x];
      }
    } else {
      for (int x = 0; x < w; ++x) {
        int v = ((src[3 * x] >> 3) << 11) | ((src[3 * x + 1] >> 2) << 5) | (src[3 * x + 2] >> 3);
        dst[2 * x] = static_cast<std::uint8_t>(v & 255);
        dst[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
      }
    }
  }
  if (SDL_MUSTLOCK(rgb)) SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return kFgwBildOk;
}

enum class Kind { Bmp, Pcx, Jpeg };

int Load(const std::string& file, Kind kind) {
  if (!FgwVBValid(FgwVBSelected())) return kFgwBildSpeicher;
  Bytes data;
  int rc = ReadFile(file, data);
  if (rc != kFgwBildOk) return rc;
  rc = kind == Kind::Bmp ? CheckBmp(data) : kind == Kind::Pcx ? CheckPcx(data) : CheckJpeg(data);
  if (rc != kFgwBildOk) return rc;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (!rw) return kFgwBildSpeicher;
  SDL_Surface* s = kind == Kind::Bmp   ? SDL_LoadBMP_RW(rw, 0)
                   : kind == Kind::Pcx ? IMG_LoadPCX_RW(rw)
                                       : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (!s) return kFgwBildFalschesFormat;  // damaged or cut short
  rc = PutSurface(s);
  SDL_FreeSurface(s);
  return rc;
}

// Run-length encoding of one plane line of a PCX file.
void EncodeLine(const std::uint8_t* line, int n, Bytes& out) {
  int i = 0;
  while (i < n) {
    std::uint8_t v = line[i];
    int run = 1;
    while (i + run < n && run < 63 && line[i + run] == v) ++run;
    if (run > 1 || v >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
    out.push_back(v);
    i += run;
  }
}

}  // namespace

int FgwLoadBMP(const std::string& file, int) {
  return Load(file, Kind::Bmp);
}
int FgwLoadPCX(const std::string& file, int) {
  return Load(file, Kind::Pcx);
}
int FgwLoadJPEG(const std::string& file, int) {
  return Load(file, Kind::Jpeg);
}

int FgwReadPcxHeader(const std::string& file, FgwPcxHeader& header) {
  header.fill(0);
  std::FILE* f = OpenFile(file, "rb");
  if (!f) return kFgwBildNichtOffen;
  std::size_t n = std::fread(header.data(), 1, header.size(), f);
  std::fclose(f);
  if (n < header.size() || header[0] != 0x0A) return kFgwBildFalschesFormat;
  return kFgwBildOk;
}

void FgwPcxSize(const FgwPcxHeader& header, int& width, int& height) {
  width = Word(&header[8]) - Word(&header[4]) + 1;
  height = Word(&header[10]) - Word(&header[6]) + 1;
}

int FgwJpegSize(const std::string& file, int& width, int& height) {
  width = height = 0;
  Bytes data;
  int rc = ReadFile(file, data);
  if (rc != kFgwBildOk) return rc;
  int marker = 0, w = 0, h = 0;
  rc = ScanJpeg(data, marker, w, h);
  if (rc != kFgwBildOk) return rc;
  if (marker != 0xC0) return kFgwBildVariante;
  width = w;
  height = h;
  return kFgwBildOk;
}

int FgwSavePCX(int minx, int maxx, int miny, int maxy, const std::string& file) {
  FgwBufferInfo b;
  if (!FgwSelectedInfo(b)) return 1;
  minx = std::max(minx, 0);
  miny = std::max(miny, 0);
  maxx = std::min(maxx, b.width - 1);
  maxy = std::min(maxy, b.height - 1);
  if (maxx < minx || maxy < miny) return 1;
  int w = maxx - minx + 1, h = maxy - miny + 1;
  int bpl = (w + 1) & ~1;  // even bytes per plane line
  Bytes out(128, 0);
  out[0] = 0x0A;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
  auto put16 = [&](int at, int v) {
    out[at] = static_cast<std::uint8_t>(v & 255);
    out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 255);
  };
  put16(8, w - 1);
  put16(10, h - 1);
  put16(12, 96);
  put16(14, 96);
  out[65] = 3;
  put16(66, bpl);
  put16(68, 1);
  std::vector<std::uint8_t> plane(static_cast<std::size_t>(bpl) * 3, 0);
  for (int y = miny; y <= maxy; ++y) {
    const std::uint8_t* row = b.pixels + static_cast<std::size_t>(b.height - 1 - y) * b.stride;
    for (int x = minx; x <= maxx; ++x) {
      int r, g, bl;
      if (b.bytesPerPixel == 3) {
        const std::uint8_t* p = row + 3 * x;
        bl = p[0];
        g = p[1];
        r = p[2];
      } else {
        int v = row[2 * x] | (row[2 * x + 1] << 8);
        r = ((v >> 11) & 31) << 3;
        g = ((v >> 5) & 63) << 2;
        bl = (v & 31) << 3;
      }
      plane[x - minx] = static_cast<std::uint8_t>(r);
      plane[bpl + x - minx] = static_cast<std::uint8_t>(g);
      plane[2 * bpl + x - minx] = static_cast<std::uint8_t>(bl);
    }
    for (int p = 0; p < 3; ++p) EncodeLine(&plane[static_cast<std::size_t>(p) * bpl], bpl, out);
  }
  std::FILE* f = OpenFile(file, "wb");
  if (!f) return 1;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : 1;
}

}  // namespace gw
