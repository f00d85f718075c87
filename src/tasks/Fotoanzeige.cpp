#include "tasks/Fotoanzeige.h"

#include <algorithm>
#include <new>

#include "controls/ForceFeedback.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "platform/Dateien.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Tastatur.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "sound/SoundU.h"

namespace gw {

namespace {

constexpr int kScanEsc = 0x01, kScanP = 0x19, kScanSpace = 0x39;
constexpr int kArial16 = 7;       // FontHandles index
constexpr int kBildwechsel = 40;  // passes of 100 ms between two photos
// A PCX file of the largest photo cannot be larger: two bytes per byte of
// its three plane lines, and the header and palette.
constexpr std::int64_t kMaxFotoBytes = 2LL * 3 * (kFotoMaxBreite + 1) * kFotoMaxHoehe + 128 + 769;

std::vector<std::uint8_t> g_geladen, g_skaliert;

bool Laden(const std::string& datei) {
  FgwPcxHeader kopf;
  if (FgwReadPcxHeader(datei, kopf) != 0) return false;
  int w = 0, h = 0;
  FgwPcxSize(kopf, w, h);
  if (w < 1 || h < 1 || w > kFotoMaxBreite || h > kFotoMaxHoehe) return false;
  const std::int64_t bytes = FileSize(datei);
  if (bytes < 0 || bytes > kMaxFotoBytes) return false;
  // A buffer of the photo's own size.
  const int puffer = FgwVBAlloc(w, h);
  if (puffer <= 0) return false;
  LadePCX(puffer, datei, 0);
  bool ok = BildLadeStatus == 0;
  if (ok) {
    try {
      g_geladen.resize(static_cast<std::size_t>(w) * h * 3);
      g_skaliert.resize(static_cast<std::size_t>(BildBreite) * BildHoehe * 3);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  if (ok) {
    FgwVBSelect(puffer);
    FgwMove(0, h - 1);
    FgwGetImage(g_geladen.data(), w, h);
    FgwScaleImage(g_geladen.data(), g_skaliert.data(), w, h, BildBreite, BildHoehe);
    FgwVBSelect(VBHaupt);
    FgwMove(0, BildHoehe - 1);
    FgwPutImage(g_skaliert.data(), BildBreite, BildHoehe);
  }
  FgwVBFree(puffer);
  FgwVBSelect(VBHaupt);
  return ok;
}

void Hinweis() {
  const std::int32_t cx = BildBreite / 2, y = BildHoehe - 20;
  FgFillRect(cx - 180, y - 20, cx + 180, y + 10, 241, 246, 255);
  FgTextXY(cx, y, 0, 255, 5, 5, TextB[4]);
}

// VBHaupt to the window in true colours: its bytes are exchanged for the
// transfer, which reads them as red, green, blue.
void Zeigen() {
  FgwBufferInfo b;
  if (FgwVBInfo(VBHaupt, b) && b.bytesPerPixel == 3) {
    for (int y = 0; y < b.height; ++y) {
      std::uint8_t* p = b.pixels + static_cast<std::size_t>(y) * b.stride;
      for (int x = 0; x < b.width; ++x, p += 3) std::swap(p[0], p[2]);
    }
  }
  ZeigeVirtualBufferGL();
  SwapWindow(DC1);
}

bool Unten(int code) {
  return FgwKeyDown(code) != 0;
}

}  // namespace

bool FotoZeigen(const std::vector<std::string>& fotos, std::size_t& cursor) {
  for (std::size_t versuch = 0; versuch < fotos.size(); ++versuch) {
    const std::size_t i = cursor % fotos.size();
    cursor = (i + 1) % fotos.size();
    if (Laden(FotoPfad + fotos[i])) return true;
  }
  return false;
}

bool PauseEndet(bool p, bool esc, bool& pLosgelassen) {
  if (!p) pLosgelassen = true;
  return esc || (p && pLosgelassen);
}

void ShowPhotos() {
  PauseSounds();
  FFB_PauseEffekte();
  const std::vector<std::string> fotos = ListFiles(FotoPfad, ".PCX");
  const std::int32_t font = FgfSelectedFont();
  FgfSelectFont(FontHandles[kArial16]);
  FgwVBSelect(VBHaupt);
  std::size_t cursor = 0;
  int zaehler = 0;
  bool pLosgelassen = false;
  for (;;) {
    PumpKeyboard();
    if (QuitRequested()) break;
    if (zaehler == 0) {
      if (!FotoZeigen(fotos, cursor)) FgwErase();
      Hinweis();
      Zeigen();
    }
    Warte(100);
    PumpKeyboard();
    zaehler = zaehler < kBildwechsel ? zaehler + 1 : 0;
    if (Unten(kScanSpace)) zaehler = 0;
    if (PauseEndet(Unten(kScanP), Unten(kScanEsc), pLosgelassen)) break;
  }
  // The keys that ended the pause are let go before the flight goes on.
  while ((Unten(kScanP) || Unten(kScanEsc)) && !QuitRequested()) {
    Warte(20);
    PumpKeyboard();
  }
  std::vector<std::uint8_t>().swap(g_geladen);
  std::vector<std::uint8_t>().swap(g_skaliert);
  FgfSelectFont(font);
  Warte(200);
  TexturesReloaded = 1;
  ResumeLoopSounds();
  FFB_ResumeEffekte();
}

}  // namespace gw
