/*
 * Draws the full-screen pictures around a flight into VBHaupt: the loading picture with its status
 * panel, the zoom from that panel to the first scene, and the quit dialog. ShowLoadProgress copies
 * LadeBildVB under a freshly drawn panel and leaves the panel's corners in the LadePanel globals,
 * from which StartTransition starts its zoom, so a progress call has to come first. ShowQuitDialog
 * just fills VBHaupt, while QuitDialogWait blocks until a key or a closing window answers and
 * passes a quit on through BeendenGewaehlt.
 */
#include "app/Ladebildschirm.h"

#include <GL/gl.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/Tastatur.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/TexturText.h"

namespace gw {

// They stay 0 for a window width without a panel; StartTransition then grows the scene out of the
// top-left corner.
std::int32_t LadePanelLinks = 0, LadePanelOben = 0, LadePanelRechts = 0, LadePanelUnten = 0;

namespace {

// Work area of LoadJpgScaled: the largest loading picture it takes.
constexpr int kJpgMaxBreite = 1600, kJpgMaxHoehe = 1200;

// FontHandles indices of the fonts the screens use.
constexpr int kArial8 = 3, kArial10 = 4, kArial12 = 5, kArial14 = 6;

void SchriftWaehlen(int index) {
  FgfSelectFont(FontHandles[static_cast<std::size_t>(index)]);
}

// Whole-picture copy between two buffers of the window size.
void GanzKopieren(std::int32_t von, std::int32_t nach) {
  // The bounds are inclusive, hence the - 1; the target is named by its lower-left corner (0,
  // BildHoehe - 1).
  FgwVBCopy(0, BildBreite - 1, 0, BildHoehe - 1, 0, BildHoehe - 1, von, nach);
}

// Waits `ms` milliseconds while the keyboard state follows the window events.
void WarteMitTastatur(int ms) {
  // The steady clock keeps the wait right when the system time is changed meanwhile.
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < ende) {
    PumpKeyboard();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Scales the packed picture `bild` (w x h) to dw x dh and puts it into the
// selected buffer with its lower-left corner at (x, y).
void SkaliertEinsetzen(const std::vector<std::uint8_t>& bild, int w, int h, int dw, int dh, int x, int y,
                       std::vector<std::uint8_t>& arbeit) {
  // An empty target is normal: without a panel StartTransition's first rectangle has no size.
  if (dw <= 0 || dh <= 0) return;
  // Three bytes per pixel, rows without padding. The caller owns arbeit, so the zoom steps can
  // reuse its memory.
  arbeit.resize(static_cast<std::size_t>(dw) * dh * 3);
  FgwScaleImage(bild.data(), arbeit.data(), w, h, dw, dh);
  FgwMove(x, y);
  FgwPutImage(arbeit.data(), dw, dh);
}

}  // namespace

// --- Loading screen ----------------------------------------------------------------

bool LadePanelFuerBreite(std::int32_t breite, LadePanelLayout& l) {
  switch (breite) {
    // The y values are still relative here: for 640 the loop below turns titelY 28 into 57 + 28 =
    // 85 and the bar's 41 to 59 into 98 to 116, one pixel inside the frame at 97 to 117.
    case 640:
      l = {177, 57, 344, 185, kArial10, 28, kArial8, 90, "resolution 640x480", 105, 40, 60, 41, 59};
      break;
    case 800:
      l = {221, 71, 430, 231, kArial12, 35, kArial10, 100, "800x600", 120, 50, 70, 51, 69};
      break;
    case 1024:
      l = {283, 91, 550, 296, kArial14, 45, kArial12, 115, "1024x768", 154, 64, 90, 65, 89};
      break;
    case 1280:
      l = {350, 112, 700, 400, kArial14, 56, kArial12, 144, "1280x1024", 193, 64, 90, 65, 89};
      break;
    case 1400:
      l = {380, 120, 760, 410, kArial14, 56, kArial12, 144, "1400x1050", 193, 64, 90, 65, 89};
      break;
    case 1600:
      l = {440, 130, 900, 430, kArial14, 56, kArial12, 144, "1600x1200", 193, 64, 90, 65, 89};
      break;
    default:
      // The layout stays untouched, so a caller must not read it after false.
      return false;
  }
  // The y values of the table are offsets from the panel's top.
  for (int* y : {&l.titelY, &l.rendererY, &l.aufloesungY, &l.rahmenOben, &l.rahmenUnten, &l.balkenOben,
                 &l.balkenUnten})
    *y += l.y1;
  return true;
}

// For the 1280 panel at 50 %: 700 - 350 - 40 = 310, half of it is 155, and the bar ends at 350 +
// 20 + 155 = 525. Prozent is not clamped, so it has to stay within 0 to 100.
std::int32_t LadeBalkenEnde(const LadePanelLayout& l, std::int32_t Prozent) {
  return l.x1 + 20 +
         static_cast<std::int32_t>(Round(static_cast<double>(l.x2 - l.x1 - 40) * Prozent / 100.0));
}

void LoadJpgScaled(std::int32_t& Puffer, const std::string& Datei) {
  int w = 0, h = 0;
  // The size is read before any buffer is allocated, so an unreadable or too large picture ends
  // here.
  const int kopf = FgwJpegSize(Datei, w, h);
  if (kopf != kFgwBildOk || w <= 0 || h <= 0) {
    ReportWarning("loading picture " + Datei + " cannot be read (code " + std::to_string(kopf) + ")");
    return;
  }
  if (w > kJpgMaxBreite || h > kJpgMaxHoehe) {
    ReportWarning("loading picture " + Datei + " is " + std::to_string(w) + "x" + std::to_string(h) +
                  ", larger than " + std::to_string(kJpgMaxBreite) + "x" + std::to_string(kJpgMaxHoehe) +
                  "; not shown");
    return;
  }
  const std::int32_t temp = FgwVBAlloc(kJpgMaxBreite, kJpgMaxHoehe);
  if (temp <= 0) {
    ReportWarning("no memory for the loading picture " + Datei);
    return;
  }
  LadeJPG(temp, Datei, 0);
  // The outcome of the load is read from this global, so no other picture may be loaded in
  // between.
  if (BildLadeStatus == kFgwBildOk) {
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(w) * h * 3), arbeit;
    FgwVBSelect(temp);
    // The image is read upwards from its bottom row, h - 1, with the picture in the work area's
    // top-left corner.
    FgwMove(0, h - 1);
    FgwGetImage(bild.data(), w, h);
    if (FgwVBSelect(Puffer) == 0)
      SkaliertEinsetzen(bild, w, h, BildBreite, BildHoehe, 0, BildHoehe - 1, arbeit);
  } else {
    ReportWarning("loading picture " + Datei + " cannot be read (code " + std::to_string(BildLadeStatus) +
                  ")");
  }
  FgwVBFree(temp);
  // The freed work area may still be the selected buffer, so later drawing needs a valid target
  // again.
  FgwVBSelect(VBHaupt);
}

void ShowLoadProgress(std::int32_t Prozent) {
  // Copying the whole picture first erases the text and bar of the call before.
  GanzKopieren(LadeBildVB, VBHaupt);
  FgwVBSelect(VBHaupt);
  LadePanelLayout l;
  if (LadePanelFuerBreite(BildBreite, l)) {
    LadePanelLinks = l.x1;
    LadePanelOben = l.y1;
    LadePanelRechts = l.x2;
    LadePanelUnten = l.y2;
    const std::int32_t cx = (l.x1 + l.x2) / 2;
    SchriftWaehlen(l.titelFont);
    FgTextXY(cx, l.titelY, 0, 255, 255, 255, TextA[142].view());
    SchriftWaehlen(l.rendererFont);
    FgTextXY(cx, l.rendererY, 0, 255, 255, 255, RendererName);
    FgTextXY(cx, l.aufloesungY, 0, 255, 255, 255, l.aufloesung);
    FgFrameBox(l.x1 + 20, l.rahmenOben, l.x2 - 20, l.rahmenUnten, 1, 1, 255, 255, 255);
    FgFillRect(l.x1 + 21, l.balkenOben, LadeBalkenEnde(l, Prozent), l.balkenUnten, 0, 255, 0);
  }
  ZeigeVirtualBuffer(VBHaupt);
}

void StartTransition() {
  const int W = BildBreite, H = BildHoehe;
  const std::int32_t temp = FgwVBAlloc(W, H);
  // Without memory the zoom is dropped and the flight simply starts.
  if (temp <= 0) return;
  // OpenGL then pads each row to a multiple of 4 bytes: a width of 1366 gives 4098 bytes of colour
  // in a row of 4100. FgwGetImage below fetches the same picture packed, as the scaling needs it.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, W, H, GL_BGR, GL_UNSIGNED_BYTE, FgwVBAddress(temp));
  std::vector<std::uint8_t> bild(static_cast<std::size_t>(W) * H * 3), arbeit;
  FgwVBSelect(temp);
  FgwMove(0, H - 1);
  FgwGetImage(bild.data(), W, H);

  GanzKopieren(LadeBildVB, VBHaupt);
  FgwVBSelect(VBHaupt);
  const int x1 = LadePanelLinks, y1 = LadePanelOben, x2 = LadePanelRechts, y2 = LadePanelUnten;
  SkaliertEinsetzen(bild, W, H, x2 - x1, y2 - y1, x1, y2 - 1, arbeit);
  ZeigeVirtualBuffer(VBHaupt);
  Warte(2000);
  for (int i = 1; i <= 10; ++i) {
    // The four edges move in tenths from the panel to the window border. At 640x480 step 5 gives
    // links 177 - 88 = 89 and rechts 344 + 148 = 492; step 10 gives exactly 0 and 640. Since each
    // picture covers the one before, the background need not be copied again.
    const int links = x1 - x1 * i / 10, rechts = x2 + (W - x2) * i / 10;
    const int oben = y1 - y1 * i / 10, unten = y2 + (H - y2) * i / 10;
    FgwVBSelect(VBHaupt);
    SkaliertEinsetzen(bild, W, H, rechts - links, unten - oben, links, unten - 1, arbeit);
    ZeigeVirtualBuffer(VBHaupt);
  }
  FgwVBFree(temp);
  FgwVBSelect(VBHaupt);
}

// --- Quit dialog --------------------------------------------------------------------

void ShowQuitDialog() {
  const int W = BildBreite, H = BildHoehe;
  FgwVBSelect(VBHaupt);
  SchriftWaehlen(kArial12);
  FgFillRect(0, 0, W - 1, H - 1, 170, 170, 170);
  for (int i = 0; i < 201; ++i) {
    // One draw after the other: x, y, red, green, blue.
    const std::int32_t x = Random(W);
    // Separate variables fix this order, because C++ leaves the order in which call arguments are
    // evaluated open.
    const std::int32_t y = Random(H);
    const std::int32_t r = Random(256);
    const std::int32_t g = Random(256);
    const std::int32_t b = Random(256);
    FgTextXY(x, y, 0, r, g, b, TextB[8].view());
  }
  // The box is filled after the scattered texts so that it covers those behind the question.
  FgFillRect(W / 2 - 250, H / 2 - 40, W / 2 + 250, H / 2 + 30, 255, 255, 255);
  FgFrameBox(W / 2 - 250, H / 2 - 40, W / 2 + 250, H / 2 + 30, 2, 2, 0, 0, 0);
  FgTextXY(W / 2, H / 2 - 18, 0, 50, 50, 50, TextB[6].view());
  FgTextXY(W / 2 - 200, H / 2 + 10, -1, 50, 50, 50, TextB[7].view());
  FgTextXY(W / 2 + 200, H / 2 + 10, 1, 50, 50, 50, TextB[9].view());
}

std::int32_t QuitDialogAntwort(int (*keyDown)(int scanCode)) {
  std::int32_t antwort = 0;
  const bool enter = keyDown(28) != 0;
  // Separate tests, not an else chain: Enter passes all of the last four and so gives 5, and Esc
  // together with 1 gives 2.
  if (keyDown(1) || keyDown(49)) antwort = 1;
  if (enter || keyDown(2)) antwort = 2;
  if (enter || keyDown(3)) antwort = 3;
  if (enter || keyDown(4)) antwort = 4;
  if (enter || keyDown(5)) antwort = 5;
  return antwort;
}

void QuitDialogWait() {
  // Gives the keys pressed before the dialog time to come up; one still down would count as an
  // answer at once.
  WarteMitTastatur(200);
  std::int32_t antwort = 0;
  for (;;) {
    PumpKeyboard();
    // Closing the window while the dialog waits is an answer too: quit.
    if (QuitRequested() || ApplicationTerminated()) {
      antwort = 2;
      break;
    }
    antwort = QuitDialogAntwort(FgwKeyDown);
    if (antwort != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Answers 2 to 5 all end up as the same flag, the number itself is not kept. AppIdle does not
  // look at this flag but at Beenden.
  if (antwort >= 2) {
    BeendenGewaehlt = 1;
  } else {
    // The Esc or N that closed the dialog should be released before the flight reads the keys
    // again.
    WarteMitTastatur(200);
  }
}

}  // namespace gw
