#include "tasks/Video.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "platform/AviSchreiber.h"
#include "platform/Dateien.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"

namespace gw {

Byte VideoAufnahme = 0, AviOffen = 0, VideoVoll = 0;
std::int32_t AviFrameAnzahl = 0, AviStatus = 0, AviKontext = 0;
double AviZeit = 0, AviEndeAnzeige = 0;
std::vector<std::uint8_t> AviPuffer1, AviPuffer2;

namespace {

constexpr std::int32_t kStandardBildrate = 15;
// How long the overlay announces the end of the recording: one frame is
// gone before the pilot can read it.
constexpr double kEndeAnzeigeSekunden = 3.0;
// A video frame whose start lies closer than this share of a frame to the
// end of a program frame belongs to the next one: at the video's own rate
// the summed frame times, a little off by rounding, still give one video
// frame per program frame.
constexpr double kZeitToleranz = 1e-6;

constexpr std::int64_t kMiB = 1048576;

// The bytes the video may take: the size the start file allows and one MiB
// more.  Counted in the file's own bytes: the free space of the drive would
// also count whatever else is written there meanwhile, and a busy disk would
// end a recording before its first frame.
std::int64_t ErlaubteBytes() {
  const __int128 b = static_cast<__int128>(VideoReserveMB) * kMiB + kMiB;
  return b > INT64_MAX ? INT64_MAX : (b < 0 ? 0 : static_cast<std::int64_t>(b));
}

// Video frames that begin before `sekunden` of screen time.
std::int64_t FramesBis(double sekunden) {
  return static_cast<std::int64_t>(std::ceil(sekunden * AviBildrate - kZeitToleranz));
}

// The recording is over for this run; the overlay shows it (VideoVoll with
// VideoAufnahme) and the report says why, also when no frame was written.
void Voll(const std::string& grund) {
  VideoVoll = 1;
  AviEndeAnzeige = 0;
  ReportWarning("video \"" + ToSlashes(VideoDatei) + "\": " + grund + "; the recording ends with " +
                std::to_string(AviFrameAnzahl) + " frames");
}

// The start file's video values as the writer can take them, each fault
// reported once with the value used instead.
void PruefeWerte() {
  const std::string quelle = "video settings of the start file: ";
  if (AviBildrate <= 0) {
    ReportWarning(quelle + "frame rate " + std::to_string(AviBildrate) + " is not positive; " +
                  std::to_string(kStandardBildrate) + " is used");
    AviBildrate = kStandardBildrate;
  }
  if (AviBreite < 1 || AviHoehe < 1 || AviBreite > kAviMaxSeite || AviHoehe > kAviMaxSeite) {
    ReportWarning(quelle + "size " + std::to_string(AviBreite) + " x " + std::to_string(AviHoehe) +
                  " is not usable; the screen's " + std::to_string(BildBreite) + " x " +
                  std::to_string(BildHoehe) + " is used");
    AviBreite = BildBreite;
    AviHoehe = BildHoehe;
  }
  if (AviQualitaet < 0 || AviQualitaet > 100) {
    const std::int32_t q = std::clamp(AviQualitaet, 0, 100);
    ReportWarning(quelle + "quality " + std::to_string(AviQualitaet) + " is not a percentage; " +
                  std::to_string(q) + " is used");
    AviQualitaet = q;
  }
}

bool PufferBereit() {
  const std::size_t bild = static_cast<std::size_t>(std::max(BildBreite, 0)) * std::max(BildHoehe, 0) * 3;
  const std::size_t video = static_cast<std::size_t>(AviBreite) * AviHoehe * 3;
  try {
    if (AviPuffer1.size() != bild) AviPuffer1.assign(bild, 0);
    if (AviPuffer2.size() != video) AviPuffer2.assign(video, 0);
  } catch (const std::bad_alloc&) {
    ReportWarning("video: not enough memory for the frame buffers; no video is recorded");
    return false;
  }
  return bild > 0;
}

// The finished frame from the back buffer into AviPuffer1, packed.
void FrameLesen() {
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, BildBreite, BildHoehe, GL_BGR, GL_UNSIGNED_BYTE, AviPuffer1.data());
  glPopClientAttrib();
}

}  // namespace

void AviStart() {
  PruefeWerte();
  AviOffen = 0;
  if (PufferBereit()) {
    const int rc =
        FgwAviCreate(VideoDatei, AviKontext, AviCodec, AviBreite, AviHoehe, 24, AviQualitaet, AviBildrate);
    if (rc == kAviOk)
      AviOffen = 1;
    else
      ReportWarning("video \"" + ToSlashes(VideoDatei) + "\" cannot be created (" + std::to_string(rc) +
                    "); recording is off");
  }
  if (AviOffen == 0) VideoAufnahme = 0;
  AviFrameAnzahl = 0;
  AviStatus = kAviOk;
  AviZeit = 0;
  AviEndeAnzeige = 0;
}

void AviFrame() {
  if (AviOffen == 0) {
    AviStart();
    return;
  }
  if (VideoAufnahme != 1) {
    VideoAufnahme = 0;
    return;
  }
  // The video shows what was on the screen at the pace it was there: each
  // frame stood on the screen for the frame time the frame loop advances the
  // flight by, 1 / Framerate.  Under time acceleration the screen showed the
  // flight four times as fast, and so does the video; the simulated clock
  // would stretch that part to four times the length the pilot watched.
  const double frameZeit = 1.0 / static_cast<double>(std::max(Framerate, 2.0f));
  if (VideoVoll != 0) {
    // The end stays announced for a while; then the recording is off, and
    // every later J shows the announcement again.
    AviEndeAnzeige += frameZeit;
    if (AviEndeAnzeige >= kEndeAnzeigeSekunden - kZeitToleranz) {
      VideoAufnahme = 0;
      AviEndeAnzeige = 0;
    }
    return;
  }
  // The video frames that begin while this frame is shown: none when the
  // program runs faster than the video's rate, the same picture repeated
  // when it runs slower, so that the file plays as long as it was flown.
  const std::int64_t faellig = FramesBis(AviZeit + frameZeit) - FramesBis(AviZeit);
  AviZeit += frameZeit;
  if (faellig <= 0) return;
  // The drive itself full: no frame could be written, nor anything else.
  const std::int64_t frei = FreeDiskBytes(VideoLaufwerk);
  if (frei >= 0 && frei <= kMiB) {
    Voll("its drive is full");
    return;
  }
  FrameLesen();
  const bool skalieren = AviBreite != BildBreite || AviHoehe != BildHoehe;
  if (skalieren)
    FgwScaleImage(AviPuffer1.data(), AviPuffer2.data(), BildBreite, BildHoehe, AviBreite, AviHoehe);
  const std::uint8_t* bild = skalieren ? AviPuffer2.data() : AviPuffer1.data();
  for (std::int64_t k = 0; k < faellig; ++k) {
    if (FgwAviBytes(AviKontext) >= ErlaubteBytes()) {
      Voll("it has taken the " + std::to_string(VideoReserveMB) + " MiB the start file allows");
      return;
    }
    const int rc = FgwAviWriteFrame(AviKontext, bild);
    if (rc == kAviVoll) {
      // The file holds what the format reaches: as at the end of the budget.
      Voll("the file has reached the size an AVI file can hold");
      return;
    }
    if (rc == kAviOk)
      ++AviFrameAnzahl;
    else if (AviStatus == kAviOk)
      // Once for a run of failures: the recording goes on, the video misses frames.
      ReportWarning("video \"" + ToSlashes(VideoDatei) + "\": a frame cannot be written (" +
                    std::to_string(rc) + "); the video misses frames");
    AviStatus = rc;
  }
}

void AviStop() {
  if (AviOffen != 1) return;
  FgwAviClose(AviKontext);
  AviOffen = 0;
  std::vector<std::uint8_t>().swap(AviPuffer1);
  std::vector<std::uint8_t>().swap(AviPuffer2);
}

}  // namespace gw
