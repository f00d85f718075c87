#include "platform/FgwBild.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/Report.h"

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

// The largest picture the reader may decode, per side.
struct Limits {
  int width = kFgwBildMaxSeite, height = kFgwBildMaxSeite;
};

// The size a header promises.  A size the reader refuses comes with the
// reason, which the reader reports together with the file's name.
struct Header {
  std::int64_t width = 0, height = 0;
  std::string fault;
};

std::string Size(std::int64_t w, std::int64_t h) {
  return std::to_string(w) + " x " + std::to_string(h);
}

// The checks every promised size goes through: not empty, no more pixel data
// than the file can hold (`need` bytes of the `have` there are), and within
// the limits.
int CheckSize(Header& hd, std::uint64_t need, std::uint64_t have, const Limits& lim) {
  if (hd.width <= 0 || hd.height <= 0) {
    hd.fault = "the header claims " + Size(hd.width, hd.height) + " pixels";
    return kFgwBildFalschesFormat;
  }
  if (need > have) {
    hd.fault = "the header claims " + Size(hd.width, hd.height) + " pixels, more than the file's " +
               std::to_string(have) + " bytes of picture data can hold";
    return kFgwBildFalschesFormat;
  }
  if (hd.width > lim.width || hd.height > lim.height) {
    hd.fault = "the picture is " + Size(hd.width, hd.height) + " pixels, larger than the reader takes (" +
               Size(lim.width, lim.height) + ")";
    return kFgwBildSpeicher;
  }
  return kFgwBildOk;
}

// a * b, saturated at the largest value.
std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// The header checks, before anything is decoded: the variant, then the size.
int CheckBmp(const Bytes& d, const Limits& lim, Header& hd) {
  if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return kFgwBildFalschesFormat;
  std::uint32_t infoSize = Dword(&d[14]);
  int bits;
  std::uint32_t compression = 0;
  if (infoSize == 12) {  // OS/2 core header
    hd.width = Word(&d[18]);
    hd.height = Word(&d[20]);
    bits = Word(&d[24]);
  } else {
    if (infoSize < 40 || d.size() < 54) return kFgwBildFalschesFormat;
    hd.width = static_cast<std::int32_t>(Dword(&d[18]));
    hd.height = static_cast<std::int32_t>(Dword(&d[22]));
    bits = Word(&d[28]);
    compression = Dword(&d[30]);
  }
  if (compression != 0 && compression != 3) return kFgwBildVariante;  // RLE, embedded JPEG/PNG
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return kFgwBildVariante;
  // A negative height is a picture stored top row first.
  if (hd.height < 0) hd.height = -hd.height;
  // The rows, each padded to 4 bytes, from the pixel data's offset (or, when
  // that is not given, right after the header) to the end of the file.
  std::uint64_t offset = Dword(&d[10]);
  if (offset == 0) offset = 14 + static_cast<std::uint64_t>(infoSize);
  std::uint64_t have = offset < d.size() ? d.size() - offset : 0;
  std::uint64_t rowBytes =
      (static_cast<std::uint64_t>(std::max<std::int64_t>(hd.width, 0)) * bits + 31) / 32 * 4;
  return CheckSize(hd, Times(rowBytes, static_cast<std::uint64_t>(std::max<std::int64_t>(hd.height, 0))),
                   have, lim);
}

// The size fields of a 128-byte PCX header in a file of `fileSize` bytes.
int CheckPcxSize(const std::uint8_t* p, std::uint64_t fileSize, const Limits& lim, Header& hd) {
  hd.width = static_cast<std::int64_t>(Word(&p[8])) - Word(&p[4]) + 1;
  hd.height = static_cast<std::int64_t>(Word(&p[10])) - Word(&p[6]) + 1;
  int planes = p[65];
  std::int64_t lineBytes = Word(&p[66]);
  if (hd.width > 0 && hd.height > 0 && (lineBytes < hd.width || lineBytes > hd.width + 3)) {
    // Each plane line holds the width in bytes, padded by at most 3.
    hd.fault = "the header claims " + std::to_string(lineBytes) + " bytes per line for " +
               std::to_string(hd.width) + " pixels";
    return kFgwBildFalschesFormat;
  }
  // A run-length code yields at most 63 bytes from two bytes of the file.
  std::uint64_t decoded = static_cast<std::uint64_t>(lineBytes) * std::max(planes, 1) *
                          static_cast<std::uint64_t>(std::max<std::int64_t>(hd.height, 0));
  std::uint64_t have = fileSize > 128 ? fileSize - 128 : 0;
  return CheckSize(hd, (2 * decoded + 62) / 63, have, lim);
}

int CheckPcx(const Bytes& d, const Limits& lim, Header& hd) {
  if (d.size() < 128 || d[0] != 0x0A) return kFgwBildFalschesFormat;
  int version = d[1], encoding = d[2], bits = d[3], planes = d[65];
  if (version != 5 || encoding != 1) return kFgwBildVariante;
  if (bits != 8 || (planes != 1 && planes != 3)) return kFgwBildVariante;
  return CheckPcxSize(d.data(), d.size(), lim, hd);
}

// The frame header of a JPEG stream.
struct JpegFrame {
  int marker = 0;
  int width = 0, height = 0;
  // The 8 x 8 blocks of the component with the fewest; 0 when the list of
  // components is damaged.
  std::uint64_t blocks = 0;
};

// The blocks of the component with the fewest, from the frame header at p
// (its length field first, `len` bytes).
std::uint64_t FewestBlocks(const std::uint8_t* p, std::size_t len, int width, int height) {
  if (len < 8) return 0;
  int count = p[7];
  if (count < 1 || len < 8 + 3 * static_cast<std::size_t>(count)) return 0;
  int hMax = 1, vMax = 1;
  for (int c = 0; c < count; ++c) {
    int hs = p[9 + 3 * c] >> 4, vs = p[9 + 3 * c] & 15;
    if (hs < 1 || hs > 4 || vs < 1 || vs > 4) return 0;
    hMax = std::max(hMax, hs);
    vMax = std::max(vMax, vs);
  }
  std::uint64_t fewest = UINT64_MAX;
  for (int c = 0; c < count; ++c) {
    int hs = p[9 + 3 * c] >> 4, vs = p[9 + 3 * c] & 15;
    std::uint64_t w = (static_cast<std::uint64_t>(width) * hs + hMax - 1) / hMax;
    std::uint64_t h = (static_cast<std::uint64_t>(height) * vs + vMax - 1) / vMax;
    fewest = std::min(fewest, ((w + 7) / 8) * ((h + 7) / 8));
  }
  return fewest;
}

// Finds the frame header of a JPEG stream.
int ScanJpeg(const Bytes& d, JpegFrame& frame) {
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
      frame.marker = m;
      frame.height = (d[i + 5] << 8) | d[i + 6];
      frame.width = (d[i + 7] << 8) | d[i + 8];
      frame.blocks = FewestBlocks(&d[i + 2], len, frame.width, frame.height);
      return kFgwBildOk;
    }
    i += 2 + len;
  }
  return kFgwBildFalschesFormat;
}

// A baseline frame of a size the reader takes.  Its coded data holds at least
// two bits (a DC and an end-of-block code) for each block of every component,
// so at least that for the component with the fewest.
int CheckJpegFrame(const JpegFrame& frame, std::uint64_t fileSize, const Limits& lim, Header& hd) {
  if (frame.marker != 0xC0) return kFgwBildVariante;  // progressive, lossless, arithmetic, ...
  hd.width = frame.width;
  hd.height = frame.height;
  if (frame.blocks == 0 && frame.width > 0 && frame.height > 0) {
    hd.fault = "the frame header's list of components is damaged";
    return kFgwBildFalschesFormat;
  }
  return CheckSize(hd, (frame.blocks * 2 + 7) / 8, fileSize, lim);
}

int CheckJpeg(const Bytes& d, const Limits& lim, Header& hd) {
  JpegFrame frame;
  int rc = ScanJpeg(d, frame);
  if (rc != kFgwBildOk) return rc;
  return CheckJpegFrame(frame, d.size(), lim, hd);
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

void Refuse(const std::string& file, const Header& hd) {
  if (!hd.fault.empty()) ReportWarning("picture \"" + file + "\": " + hd.fault + "; not loaded");
}

int Load(const std::string& file, Kind kind) {
  FgwBufferInfo b;
  if (!FgwSelectedInfo(b)) return kFgwBildSpeicher;
  Bytes data;
  int rc = ReadFile(file, data);
  if (rc != kFgwBildOk) return rc;
  // A picture may be larger than the buffer (it is cut), but not larger than
  // the limit unless the buffer itself is.
  Limits lim{std::max(kFgwBildMaxSeite, b.width), std::max(kFgwBildMaxSeite, b.height)};
  Header hd;
  rc = kind == Kind::Bmp   ? CheckBmp(data, lim, hd)
       : kind == Kind::Pcx ? CheckPcx(data, lim, hd)
                           : CheckJpeg(data, lim, hd);
  if (rc != kFgwBildOk) {
    Refuse(file, hd);
    return rc;
  }
  if (data.size() > static_cast<std::size_t>(INT_MAX)) return kFgwBildSpeicher;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (!rw) return kFgwBildSpeicher;
  SDL_Surface* s = kind == Kind::Bmp   ? SDL_LoadBMP_RW(rw, 0)
                   : kind == Kind::Pcx ? IMG_LoadPCX_RW(rw)
                                       : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (!s) return kFgwBildFalschesFormat;  // damaged or cut short
  // The decoder reads some header fields its own way; a picture of another
  // size than the header's (or none at all) is not what the file promised.
  if (s->w != hd.width || s->h != hd.height) {
    hd.fault = "decoded " + Size(s->w, s->h) + " pixels, the header claims " + Size(hd.width, hd.height);
    Refuse(file, hd);
    SDL_FreeSurface(s);
    return kFgwBildFalschesFormat;
  }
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
  long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  std::fclose(f);
  if (n < header.size() || header[0] != 0x0A || size < 0) return kFgwBildFalschesFormat;
  Header hd;
  int rc = CheckPcxSize(header.data(), static_cast<std::uint64_t>(size), Limits{}, hd);
  Refuse(file, hd);
  return rc;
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
  JpegFrame frame;
  rc = ScanJpeg(data, frame);
  if (rc != kFgwBildOk) return rc;
  Header hd;
  rc = CheckJpegFrame(frame, data.size(), Limits{}, hd);
  if (rc != kFgwBildOk) {
    Refuse(file, hd);
    return rc;
  }
  width = frame.width;
  height = frame.height;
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
