// The loading screen, the start transition and the quit dialog: the
// program's own full-screen 2D screens, drawn with the 2D kit into VBHaupt.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

// The loading screen's status panel (pixels, y from the top), chosen by the
// window width in ShowLoadProgress and kept for StartTransition.
extern std::int32_t LadePanelLinks, LadePanelOben, LadePanelRechts, LadePanelUnten;

// Layout of the status panel for one window width.
struct LadePanelLayout {
  std::int32_t x1, y1, x2, y2;
  int titelFont, titelY;        // FontHandles index, baseline y
  int rendererFont, rendererY;  // the renderer name
  const char* aufloesung;       // resolution text (renderer font)
  int aufloesungY;
  int rahmenOben, rahmenUnten;  // white frame
  int balkenOben, balkenUnten;  // green bar
};
// False for a width without a panel (the picture is shown alone).
bool LadePanelFuerBreite(std::int32_t breite, LadePanelLayout& layout);
// Right edge of the progress bar: x1 + 20 + Round((x2 - x1 - 40) * Prozent / 100);
// the bar starts at x1 + 21, so 0 % draws none and 100 % ends at x2 - 20.
std::int32_t LadeBalkenEnde(const LadePanelLayout& layout, std::int32_t Prozent);

// Loads a JPEG picture scaled to the window size into Puffer.  A picture
// larger than the 1600 x 1200 work area, or one that cannot be read, leaves
// Puffer as it was.
void LoadJpgScaled(std::int32_t& Puffer, const std::string& Datei);
void ShowLoadProgress(std::int32_t Prozent);
void StartTransition();
void ShowQuitDialog();
void QuitDialogWait();

// The quit dialog's answer from the keys down now (set-1 scan codes), later
// matches overriding earlier ones: Esc or N -> 1; Enter or 1 -> 2; Enter or
// 2 -> 3; Enter or 3 -> 4; Enter or 4 -> 5; 0 while none of them is down.
std::int32_t QuitDialogAntwort(int (*keyDown)(int scanCode));

}  // namespace gw
