// The cockpit message lines: six numbered lines of a small panel, each shown
// for about two seconds (counted in frames), near the top-right corner of the
// screen over a background cut from the cockpit bitmap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ShortString.h"

namespace gw {

struct CockpitMessage {
  std::int32_t line = 0;    // 0 .. 5, equal to the slot index
  std::int32_t expiry = 0;  // FrameZaehler from which the line is no longer shown
  ShortString<38> text;
  std::int32_t colour = 0;  // 0 dark grey, 1 red
  std::int32_t align = 0;   // 0 centred, -1 left-aligned
};

extern std::array<CockpitMessage, 6> CockpitMessages;

// Shows a text on message line `line` (align 0 centred, -1 left; colour 0
// dark grey, 1 red): it is printed into the panel buffer VBMeldungen at
// once, and keep = 1 stores it in that line's slot for two seconds.  Nothing
// happens while the free camera is on or a video is recorded, nor for a
// line outside 0 .. 5.
void ShowCockpitMessage(std::int32_t line, std::int32_t align, std::int32_t colour, std::string_view text,
                        std::int32_t keep);
// Moves every slot's expiry frame by `frames` (the frame counter restarts at
// the start of the flight: each line keeps its remaining time).
void ShiftMessageExpiries(std::int32_t frames);

// Once per frame after the text overlay: while a line is live, rebuilds the
// panel from its background and the live lines and puts it on the screen,
// its left edge 360 pixels left of the right edge and its top 30 pixels
// below the top.
void DrawCockpitMessages();

}  // namespace gw
