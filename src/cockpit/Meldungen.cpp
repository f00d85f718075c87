#include "cockpit/Meldungen.h"

#include <algorithm>
#include <limits>

#include "controls/Ansichten.h"
#include "core/Timing.h"
#include "platform/Zufall.h"
#include "tasks/Video.h"

namespace gw {

std::array<CockpitMessage, 6> CockpitMessages{};

void ShowCockpitMessage(std::int32_t line, std::int32_t align, std::int32_t colour, std::string_view text,
                        std::int32_t keep) {
  if (SichtFreieKamera != 0 || VideoAufnahme != 0) return;
  if (keep != 1 || line < 0 || line >= static_cast<std::int32_t>(CockpitMessages.size())) return;
  auto& m = CockpitMessages[static_cast<std::size_t>(line)];
  m.line = line;
  m.expiry = FrameZaehler + static_cast<std::int32_t>(Round(2.0 * Framerate));
  m.text = text;
  m.colour = colour;
  m.align = align;
}

void ShiftMessageExpiries(std::int32_t frames) {
  for (auto& m : CockpitMessages) {
    m.expiry = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(m.expiry) + frames, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
  }
}

}  // namespace gw
