/*
 * Writes 24-bit frames one by one into AVI files, either as padded raw rows or as JPEG pictures.
 * Creating a file fills one of a fixed set of slots and writes provisional headers; each frame is
 * then built as a chunk in memory, appended to the file and noted in an index kept in memory. The
 * headers are rewritten from these running counts, and closing adds the index and the final
 * headers. Appending relies on the file position, so whatever rewrites the headers has to move it
 * back behind the frames.
 */
#include "platform/AviSchreiber.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Report.h"

namespace gw {
namespace {

// Fixed places of the file: the RIFF header, the header list with the main
// header and the one stream's list, then the frame list.
constexpr long kRiffGroesse = 4;
// These places follow from the sizes before them: 'avih' data at 32 plus 56 bytes ends at 88,
// where the stream's list begins. Changing one block's size moves all later ones.
constexpr long kAvih = 32;        // data of 'avih', 56 bytes
constexpr long kStrh = 108;       // data of 'strh', 56 bytes
constexpr long kStrf = 172;       // data of 'strf', 40 bytes
constexpr long kMoviListe = 212;  // 'LIST' of the frames
constexpr long kMovi = 220;       // its 'movi'; index offsets count from here
constexpr long kErsterFrame = 224;
constexpr std::uint32_t kAvifHasIndex = 0x10;
constexpr std::uint32_t kAviifKeyframe = 0x10;

// The offset counts from the 'movi' tag, so the first frame has 224 - 220 = 4. The size is the
// chunk's data without its 8 header bytes and without the pad byte.
struct IndexEintrag {
  std::uint32_t offset, groesse;
};

// One open video. It owns the file handle, the surface and the stream, but has no destructor for
// them, so Freigeben and fclose must run before it is dropped.
struct Datei {
  std::FILE* f = nullptr;
  std::string name;
  std::int32_t codec = kAviCodecDIB;
  int breite = 0, hoehe = 0, fps = 0, qualitaet = 75;
  std::uint32_t zeile = 0;      // bytes of a DIB row (padded to 4)
  std::uint32_t bildBytes = 0;  // bytes of an uncompressed frame
  // Counts the headers and the completely written frames. The next chunk's offset and the sizes in
  // the headers come from it.
  std::int64_t bytes = 0;       // file size so far
  std::uint32_t groessterFrame = 0;
  std::vector<IndexEintrag> index;
  std::vector<std::uint8_t> frame;  // the chunk being written (header, data, pad)
  SDL_Surface* bild = nullptr;      // the frame top-down for the JPEG writer
  SDL_RWops* ziel = nullptr;        // the JPEG writer's output into `frame`
  bool fehler = false;
};

// A handle is the slot number plus one, so 1 .. 8 are possible and 0 can stand for no file.
constexpr int kMaxDateien = 8;
std::array<std::unique_ptr<Datei>, kMaxDateien> g_dateien;
std::int64_t g_grenze = kAviMaxBytes;

// Gives null for a number out of range and also for a slot whose file has been closed.
Datei* Finde(std::int32_t context) {
  if (context < 1 || context > kMaxDateien) return nullptr;
  return g_dateien[static_cast<std::size_t>(context - 1)].get();
}

// Shifts instead of a memory copy give the little-endian order of RIFF on any machine.
void Put32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}
void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
void PutFourCC(std::uint8_t* p, const char* c) {
  std::memcpy(p, c, 4);
}
// A compressor code as the four characters of the file.
void PutCodec(std::uint8_t* p, std::int32_t code) {
  // The reverse byte order of Put32, because the first character sits in the top byte: 0x4D4A5047
  // is written as 4D 4A 50 47, "MJPG".
  const auto u = static_cast<std::uint32_t>(code);
  p[0] = static_cast<std::uint8_t>(u >> 24);
  p[1] = static_cast<std::uint8_t>(u >> 16);
  p[2] = static_cast<std::uint8_t>(u >> 8);
  p[3] = static_cast<std::uint8_t>(u);
}

std::uint32_t Frames(const Datei& d) {
  return static_cast<std::uint32_t>(d.index.size());
}

// The headers as they stand now (the whole first 224 bytes).
std::array<std::uint8_t, kErsterFrame> Kopf(const Datei& d, bool mitIndex) {
  // Starts zeroed; header fields that are not set below stay 0.
  std::array<std::uint8_t, kErsterFrame> k{};
  std::uint8_t* p = k.data();
  // Fits 32 bits because frames are refused beyond the size limit of at most 2^30 bytes.
  const std::uint32_t dateiOhneIndex = static_cast<std::uint32_t>(d.bytes);
  const std::uint32_t indexBytes = mitIndex ? 8 + 16 * Frames(d) : 0;
  PutFourCC(p, "RIFF");
  // RIFF sizes leave out the tag and the size field itself. With one raw frame of 2 x 2 pixels the
  // file has 224 + 8 + 16 = 248 bytes, giving 240 here, or 264 with the index of 8 + 16 bytes.
  Put32(p + kRiffGroesse, dateiOhneIndex + indexBytes - 8);
  PutFourCC(p + 8, "AVI ");
  PutFourCC(p + 12, "LIST");
  Put32(p + 16, kMoviListe - 20);
  PutFourCC(p + 20, "hdrl");
  PutFourCC(p + 24, "avih");
  Put32(p + 28, 56);
  std::uint8_t* a = p + kAvih;
  // Microseconds per frame, rounded down: 30 frames a second give 33333. The exact rate is in the
  // stream header as fps over 1.
  Put32(a + 0, static_cast<std::uint32_t>(1000000 / d.fps));
  // The data rate is estimated from the largest frame; the 1 keeps it above zero before the first
  // frame arrives.
  Put32(a + 4, std::max<std::uint32_t>(d.groessterFrame, 1) * static_cast<std::uint32_t>(d.fps));
  Put32(a + 12, mitIndex ? kAvifHasIndex : 0);
  Put32(a + 16, Frames(d));
  Put32(a + 24, 1);
  Put32(a + 28, d.groessterFrame);
  Put32(a + 32, static_cast<std::uint32_t>(d.breite));
  Put32(a + 36, static_cast<std::uint32_t>(d.hoehe));
  PutFourCC(p + 88, "LIST");
  Put32(p + 92, kMoviListe - 96);
  PutFourCC(p + 96, "strl");
  PutFourCC(p + 100, "strh");
  Put32(p + 104, 56);
  std::uint8_t* s = p + kStrh;
  PutFourCC(s + 0, "vids");
  if (d.codec == kAviCodecDIB)
    PutFourCC(s + 4, "DIB ");
  else
    PutCodec(s + 4, d.codec);
  Put32(s + 20, 1);
  Put32(s + 24, static_cast<std::uint32_t>(d.fps));
  Put32(s + 32, Frames(d));
  Put32(s + 36, d.groessterFrame);
  Put32(s + 40, 0xFFFFFFFFu);
  // Right and bottom edge of the picture rectangle; left and top stay 0. The largest side, 16384,
  // fits a signed 16-bit field.
  Put16(s + 52, static_cast<std::uint16_t>(d.breite));
  Put16(s + 54, static_cast<std::uint16_t>(d.hoehe));
  PutFourCC(p + 164, "strf");
  Put32(p + 168, 40);
  std::uint8_t* b = p + kStrf;
  Put32(b + 0, 40);
  Put32(b + 4, static_cast<std::uint32_t>(d.breite));
  Put32(b + 8, static_cast<std::uint32_t>(d.hoehe));  // positive: bottom-up rows
  Put16(b + 12, 1);
  Put16(b + 14, 24);
  if (d.codec != kAviCodecDIB) PutCodec(b + 16, d.codec);
  // Raw frames count their row padding, JPEG frames the plain pixel bytes. At the largest size
  // that is 16384 * 16384 * 3 = 805306368, which an int still holds.
  Put32(b + 20, d.codec == kAviCodecDIB ? d.bildBytes : static_cast<std::uint32_t>(d.breite * d.hoehe * 3));
  PutFourCC(p + kMoviListe, "LIST");
  // The list's size starts at its 'movi' tag, so a file without frames has 224 - 220 = 4.
  Put32(p + kMoviListe + 4, dateiOhneIndex - kMovi);
  PutFourCC(p + kMovi, "movi");
  return k;
}

// Leaves the file position behind the written bytes; a caller that goes on appending frames must
// seek first.
bool Schreibe(Datei& d, long at, const std::uint8_t* p, std::size_t n) {
  if (std::fseek(d.f, at, SEEK_SET) != 0 || std::fwrite(p, 1, n, d.f) != n) {
    d.fehler = true;
    return false;
  }
  return true;
}

// The headers brought up to date, the file left at its end and flushed.
bool KopfErneuern(Datei& d, bool mitIndex) {
  const auto k = Kopf(d, mitIndex);
  bool ok = Schreibe(d, 0, k.data(), k.size());
  // The seek and the flush stand left of the && so that they run even after a failed write.
  // Without the seek the next frame would land on top of the first ones.
  ok = std::fseek(d.f, 0, SEEK_END) == 0 && ok;
  ok = std::fflush(d.f) == 0 && ok;
  if (!ok) d.fehler = true;
  return ok;
}

// SDL_RWops that appends to a byte vector (the JPEG writer's output).
size_t RwWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  const auto* b = static_cast<const std::uint8_t*>(p);
  // SDL and the JPEG code are C interfaces, so the exception must not pass through them; 0 written
  // objects reports the failure instead.
  try {
    v->insert(v->end(), b, b + size * n);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return n;
}
size_t RwRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
Sint64 RwSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Nothing moves: output is only ever appended, so the position is the current end whatever was
// asked for.
Sint64 RwSeek(SDL_RWops* rw, Sint64, int) {
  return RwSize(rw);
}
// Frees the stream alone; the vector belongs to the Datei.
int RwClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// The frame as JPEG into d.frame after its 8 header bytes.
bool Jpeg(Datei& d, const std::uint8_t* pixels) {
  // Expects d.frame cut back to 8 bytes, since the stream appends to whatever it holds. The input
  // is bottom-up and the surface top-down: with 3 rows, surface row 0 takes input row 2. Rows are
  // copied singly because the surface's pitch may be wider than the packed row.
  SDL_Surface* s = d.bild;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const std::size_t zeile = static_cast<std::size_t>(d.breite) * 3;
  for (int y = 0; y < d.hoehe; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                pixels + static_cast<std::size_t>(d.hoehe - 1 - y) * zeile, zeile);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  // The 0 keeps SDL from closing the stream, which the next frame uses again.
  return IMG_SaveJPG_RW(s, d.ziel, 0, d.qualitaet) == 0;
}

// The output stream of the JPEG writer, made once for the file.
SDL_RWops* Ausgabe(std::vector<std::uint8_t>* v) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = v;
  rw->write = RwWrite;
  rw->read = RwRead;
  rw->size = RwSize;
  rw->seek = RwSeek;
  rw->close = RwClose;
  return rw;
}

// Copes with a half-made pair, as when only one of the two could be created, and clears the
// pointers against a second release.
void Freigeben(Datei& d) {
  if (d.bild) SDL_FreeSurface(d.bild);
  if (d.ziel) SDL_FreeRW(d.ziel);
  d.bild = nullptr;
  d.ziel = nullptr;
}

}  // namespace

int FgwAviCreate(const std::string& file, std::int32_t& context, std::int32_t compressor, int width,
                 int height, int bits, int quality, int fps) {
  // Set first, so every early return leaves the handle at 0. The new file enters its slot only
  // after all steps have succeeded.
  context = 0;
  if (width < 1 || height < 1 || width > kAviMaxSeite || height > kAviMaxSeite || bits != 24 || fps < 1)
    return kAviFalscheWerte;
  std::size_t frei = 0;
  while (frei < g_dateien.size() && g_dateien[frei]) ++frei;
  if (frei == g_dateien.size()) return kAviNichtOffen;
  auto d = std::make_unique<Datei>();
  d->name = file;
  d->codec = compressor;
  if (compressor != kAviCodecDIB && compressor != kAviCodecMJPG) {
    ReportWarning("video \"" + ToSlashes(file) + "\": compressor " + std::to_string(compressor) +
                  " is not available; MJPG (1296715847) is used");
    d->codec = kAviCodecMJPG;
  }
  d->breite = width;
  d->hoehe = height;
  d->fps = fps;
  d->qualitaet = std::clamp(quality, 0, 100);
  // Rounds up to a multiple of 4: a width of 5 has 15 bytes, and 18 with the low two bits cleared
  // is 16.
  d->zeile = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  d->bildBytes = d->zeile * static_cast<std::uint32_t>(height);
  try {
    // Room for 600 seconds of frames and one whole raw picture, so that recording seldom has to
    // allocate. Both vectors can still grow beyond it.
    d->index.reserve(static_cast<std::size_t>(fps) * 600);
    d->frame.reserve(8 + static_cast<std::size_t>(d->bildBytes) + 2);
  } catch (const std::bad_alloc&) {
    return kAviFalscheWerte;
  }
  if (d->codec == kAviCodecMJPG) {
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
      ReportWarning(std::string("video: the JPEG writer cannot be used: ") + IMG_GetError());
      return kAviKodierer;
    }
    d->bild = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
    // The stream keeps the address of the frame vector. It stays valid because the Datei lives on
    // the heap and only its owning pointer is moved into the slot.
    d->ziel = Ausgabe(&d->frame);
    if (!d->bild || !d->ziel) {
      Freigeben(*d);
      return kAviKodierer;
    }
  }
  // Opened after the JPEG writer is ready, because this mode empties an existing file of that
  // name.
  d->f = OpenFile(file, "w+b");
  if (!d->f) {
    Freigeben(*d);
    return kAviNichtOffen;
  }
  // Must precede the header write, which derives its sizes from it: 224 gives a RIFF size of 216.
  d->bytes = kErsterFrame;
  if (!KopfErneuern(*d, false)) {
    std::fclose(d->f);
    Freigeben(*d);
    return kAviSchreibfehler;
  }
  g_dateien[frei] = std::move(d);
  context = static_cast<std::int32_t>(frei + 1);
  return kAviOk;
}

int FgwAviWriteFrame(std::int32_t context, const std::uint8_t* pixels) {
  Datei* d = Finde(context);
  if (!d || !pixels) return kAviKeinKontext;
  // Clearing keeps the reserved memory; the 8 bytes are the place for tag and length.
  d->frame.clear();
  d->frame.resize(8);
  if (d->codec == kAviCodecDIB) {
    PutFourCC(d->frame.data(), "00db");
    const std::size_t zeile = static_cast<std::size_t>(d->breite) * 3;
    // The zero fill supplies the padding at the end of each row, which the row copies below leave
    // untouched.
    d->frame.resize(8 + d->bildBytes, 0);
    for (int y = 0; y < d->hoehe; ++y)
      std::memcpy(d->frame.data() + 8 + static_cast<std::size_t>(y) * d->zeile,
                  pixels + static_cast<std::size_t>(y) * zeile, zeile);
  } else {
    PutFourCC(d->frame.data(), "00dc");
    if (!Jpeg(*d, pixels)) return kAviKodierer;
  }
  const auto daten = static_cast<std::uint32_t>(d->frame.size() - 8);
  // Filled in only now because the length of a JPEG is known after encoding.
  Put32(d->frame.data() + 4, daten);
  if (daten % 2 == 1) d->frame.push_back(0);  // chunks start on even offsets
  // The frame, its index entry and the index's header must stay within the format's reach.
  const std::int64_t danach = d->bytes + static_cast<std::int64_t>(d->frame.size()) + 8 +
                              16 * (static_cast<std::int64_t>(d->index.size()) + 1);
  // Tested before writing, so a refused frame leaves the file as it was and the index still fits
  // at the close. A first chunk of 24 bytes needs 224 + 24 + 8 + 16 = 272.
  if (danach > g_grenze) return kAviVoll;
  if (std::fwrite(d->frame.data(), 1, d->frame.size(), d->f) != d->frame.size()) {
    d->fehler = true;
    // What was written of the frame is cut off again at the next header renewal.
    std::fseek(d->f, static_cast<long>(d->bytes), SEEK_SET);
    return kAviSchreibfehler;
  }
  // Uses the size before this frame is added, which is where its chunk starts. After a first chunk
  // of 24 bytes the second one gets 248 - 220 = 28.
  d->index.push_back({static_cast<std::uint32_t>(d->bytes - kMovi), daten});
  d->bytes += static_cast<std::int64_t>(d->frame.size());
  d->groessterFrame = std::max(d->groessterFrame, daten);
  if (d->index.size() % static_cast<std::size_t>(d->fps) == 0 && !KopfErneuern(*d, false))
    return kAviSchreibfehler;
  return kAviOk;
}

int FgwAviClose(std::int32_t& context) {
  Datei* d = Finde(context);
  if (!d) {
    context = 0;
    return kAviKeinKontext;
  }
  // The index goes directly behind the last counted frame, wherever earlier calls left the
  // position.
  bool ok = std::fseek(d->f, static_cast<long>(d->bytes), SEEK_SET) == 0;
  std::vector<std::uint8_t> idx(8 + 16 * d->index.size());
  PutFourCC(idx.data(), "idx1");
  Put32(idx.data() + 4, static_cast<std::uint32_t>(16 * d->index.size()));
  for (std::size_t i = 0; i < d->index.size(); ++i) {
    // Each entry has 16 bytes: the chunk's tag, the flags, the offset and the length, in frame
    // order.
    std::uint8_t* e = idx.data() + 8 + 16 * i;
    PutFourCC(e, d->codec == kAviCodecDIB ? "00db" : "00dc");
    Put32(e + 4, kAviifKeyframe);
    Put32(e + 8, d->index[i].offset);
    Put32(e + 12, d->index[i].groesse);
  }
  ok = ok && std::fwrite(idx.data(), 1, idx.size(), d->f) == idx.size();
  // The index goes out before the headers that announce it. Header renewal and fclose run even
  // after a failure, so the file is closed in every case.
  ok = KopfErneuern(*d, true) && ok;
  ok = std::fclose(d->f) == 0 && ok;
  Freigeben(*d);
  if (!ok) ReportWarning("video \"" + ToSlashes(d->name) + "\": writing failed; the file may be cut short");
  // The slot is emptied while the handle still holds its number.
  g_dateien[static_cast<std::size_t>(context - 1)].reset();
  context = 0;
  return ok ? kAviOk : kAviSchreibfehler;
}

std::int64_t FgwAviBytes(std::int32_t context) {
  const Datei* d = Finde(context);
  return d ? d->bytes : 0;
}

void SetAviMaxBytes(std::int64_t bytes) {
  // Zero, a negative value or one at or above kAviMaxBytes restores the full limit. It applies to
  // all open files from their next frame on.
  g_grenze = bytes > 0 && bytes < kAviMaxBytes ? bytes : kAviMaxBytes;
}

std::int32_t FgwAviCodec(std::int32_t context) {
  const Datei* d = Finde(context);
  // Without an open file the answer equals that of an uncompressed one.
  return d ? d->codec : kAviCodecDIB;
}

}  // namespace gw
