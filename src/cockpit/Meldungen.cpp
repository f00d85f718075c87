/*
 * Prints short messages into an off-screen panel and shows that panel while a message is alive.
 * ShowCockpitMessage writes at once and, on request, stores the text with an expiry counted in
 * frames. Each frame DrawCockpitMessages restores the panel's background, prints the stored lines
 * again through the same function and copies the panel to the screen. Both select VBHaupt again
 * after using the panel.
 */
#include "cockpit/Meldungen.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <limits>

#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/Puffer2D.h"
#include "tasks/Video.h"

namespace gw {

// The slot number is the line number, so a new kept message replaces the one on its line.
std::array<CockpitMessage, 6> CockpitMessages{};

namespace {

bool Live(const CockpitMessage& m) {
  return FrameZaehler < m.expiry;
}

}  // namespace

void ShowCockpitMessage(std::int32_t line, std::int32_t align, std::int32_t colour, std::string_view text,
                        std::int32_t keep) {
  // While the free camera or a recording is active the message is dropped, not stored for later.
  if (SichtFreieKamera != 0 || VideoAufnahme != 0) return;
  if (line < 0 || line >= static_cast<std::int32_t>(CockpitMessages.size())) return;

  // Printed at once.  The panel goes to the screen with its blue and red
  // bytes read the other way round, so red is written as (10, 10, 255).
  if (FgwVBSelect(VBMeldungen) == 0) {
    FgfSelectFont(FontHandles[5]);
    // The text starts at the left edge for -1 and is otherwise placed at half the panel's width.
    const std::int32_t x = align == -1 ? 0 : ACRecord.MeldungsRechteck[2] / 2;
    if (colour == 1)
      FgTextXY(x, 30 + 16 * line, align == -1 ? -1 : 0, 10, 10, 255, text.substr(0, 38));
    else
      FgTextXY(x, 30 + 16 * line, align == -1 ? -1 : 0, 10, 10, 10, text.substr(0, 38));
  }
  if (keep == 1) {
    auto& m = CockpitMessages[static_cast<std::size_t>(line)];
    m.line = line;
    // A message lives for about two seconds: at 50 frames per second it expires 100 frames from
    // now.
    m.expiry = FrameZaehler + static_cast<std::int32_t>(Round(2.0 * Framerate));
    m.text = text;
    m.colour = colour;
    m.align = align;
  }
  FgwVBSelect(VBHaupt);
}

void DrawCockpitMessages() {
  bool live = false;
  for (const auto& m : CockpitMessages) live = live || Live(m);
  if (!live || !FgwVBValid(VBMeldungen)) {
    FgwVBSelect(VBHaupt);
    return;
  }
  const auto& r = ACRecord.MeldungsRechteck;  // x, y, width, height on the cockpit bitmap
  const std::int32_t w = r[2], h = r[3];
  // Copying the background first wipes the previous frame's text, which would otherwise show
  // through the new one.
  FgwVBCopy(r[0], r[0] + w - 1, r[1], r[1] + h - 1, 0, h - 1, VBCockpitBitmap, VBMeldungen);
  // The 0 for keep matters: storing the message again here would renew its expiry on each frame.
  for (const auto& m : CockpitMessages)
    if (Live(m)) ShowCockpitMessage(m.line, m.align, m.colour, m.text.view(), 0);

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, BildBreite - 1, 0, BildHoehe - 1);
  ZeigePuffer2D(VBMeldungen, BildBreite - 360, BildHoehe - 30 - h);
  FgwVBSelect(VBHaupt);
}

void ShiftMessageExpiries(std::int32_t frames) {
  for (auto& m : CockpitMessages) {
    // The sum is formed in 64 bits and then clamped, because a 32-bit overflow would be undefined;
    // an expiry near the maximum stops there.
    m.expiry = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(m.expiry) + frames, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
  }
}

}  // namespace gw
