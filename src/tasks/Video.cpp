#include "tasks/Video.h"

#include <GL/gl.h>

#include <algorithm>
#include <new>
#include <string>

#include "core/StartInfo.h"
#include "platform/AviSchreiber.h"
#include "platform/Dateien.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"

namespace gw {

Byte VideoAufnahme = 0, AviOffen = 0, VideoVoll = 0;
std::int32_t AviFrameAnzahl = 0, AviStatus = 0, AviKontext = 0;
std::vector<std::uint8_t> AviPuffer1, AviPuffer2;

namespace {

constexpr std::int32_t kStandardBildrate = 15;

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
}

void AviFrame() {
  if (AviOffen == 0) {
    AviStart();
    return;
  }
  if (VideoAufnahme != 1 || VideoVoll != 0) {
    VideoAufnahme = 0;
    return;
  }
  const std::int64_t frei = FreeDiskBytes(VideoLaufwerk);
  if (frei >= 0 && frei <= VideoBudget) {
    VideoVoll = 1;
    return;
  }
  FrameLesen();
  const bool skalieren = AviBreite != BildBreite || AviHoehe != BildHoehe;
  if (skalieren)
    FgwScaleImage(AviPuffer1.data(), AviPuffer2.data(), BildBreite, BildHoehe, AviBreite, AviHoehe);
  AviStatus = FgwAviWriteFrame(AviKontext, skalieren ? AviPuffer2.data() : AviPuffer1.data());
  if (AviStatus == kAviVoll) {
    // The file holds what the format reaches: as at the end of the budget.
    VideoVoll = 1;
    return;
  }
  if (AviStatus == kAviOk) ++AviFrameAnzahl;
}

void AviStop() {
  if (AviOffen != 1) return;
  FgwAviClose(AviKontext);
  AviOffen = 0;
  std::vector<std::uint8_t>().swap(AviPuffer1);
  std::vector<std::uint8_t>().swap(AviPuffer2);
}

}  // namespace gw
