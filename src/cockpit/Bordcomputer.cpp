/*
 * Draws the flight computer in two stages: first the whole display is composed in the off-screen
 * buffer VBComputerLCD, then that buffer is shown through an orthographic projection.
 * ComputerInPuffer makes no OpenGL calls; DrawFlightComputer decides whether to show anything and
 * sets the GL state. Both end with VBHaupt selected.
 */
#include "cockpit/Bordcomputer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <utility>

#include "cockpit/ComputerSeiten.h"
#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "platform/Fgw.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/Puffer2D.h"

namespace gw {

void ComputerInPuffer() {
  const auto& r = ACRecord.ComputerRechteck;  // x, y, width, height on the cockpit bitmap
  const std::int32_t w = r[2], h = r[3];
  // The ranges include both ends, hence the - 1: x = 20 with width 100 ends at 119.
  FgwVBCopy(r[0], r[0] + w - 1, r[1], r[1] + h - 1, 0, h - 1, VBCockpitBitmap, VBComputerLCD);
  ComputerSeiteFuellen(ComputerPage);
  if (FgwVBSelect(VBComputerLCD) == 0) {
    FgfSelectFont(FontHandles[0]);
    const std::int32_t tx = ACRecord.ComputerTextPunkt[0], ty = ACRecord.ComputerTextPunkt[1];
    for (int k = 1; k <= 10; ++k) {
      const auto text = ComputerZeilen[static_cast<std::size_t>(k)].view();
      if (!text.empty()) FgTextXY(tx, ty + 13 * k, -1, 40, 60, 40, text);
    }
  }
  // Red and blue exchanged, so the screen shows the true colours.
  FgwBufferInfo info;
  // Runs after the text is written, so background and letters are exchanged together.
  if (FgwVBInfo(VBComputerLCD, info) && info.depth == 24)
    for (int y = 0; y < info.height; ++y) {
      std::uint8_t* p = info.pixels + static_cast<std::size_t>(y) * info.stride;
      for (int x = 0; x < info.width; ++x, p += 3) std::swap(p[0], p[2]);
    }
  FgwVBSelect(VBHaupt);
}

void DrawFlightComputer() {
  // Even when nothing is shown, VBHaupt is selected before returning.
  if (ComputerOn != 1 || SichtFreieKamera == 1 || !FgwVBValid(VBComputerLCD)) {
    FgwVBSelect(VBHaupt);
    return;
  }
  ComputerInPuffer();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, BildBreite - 1, 0, BildHoehe - 1);
  ZeigePuffer2D(VBComputerLCD, 8, BildHoehe - 25 - ACRecord.ComputerRechteck[3]);
  FgwVBSelect(VBHaupt);
}

}  // namespace gw
