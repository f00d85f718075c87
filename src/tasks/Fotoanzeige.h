// The pause screen (key P): the flight stands still while the photos of the
// photo folder (every "*.PCX", in name order) are shown on the full screen
// one after the other, a new one about every four seconds or at once with
// Space, under a pause notice, until a fresh press of P or Esc.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gw {

// The largest photo the viewer takes (the largest screen).
inline constexpr int kFotoMaxBreite = 1600, kFotoMaxHoehe = 1200;

// Runs the pause screen; returns when the pause ends, once P and Esc are up
// again (so the frame that follows sees neither).
void ShowPhotos();

// The next readable photo from `cursor` on (at most one pass through the
// list), scaled to the screen into VBHaupt; the cursor then stands after it.
// Files whose header is bad, that are larger than the largest screen or
// than such a picture's file can be, or that do not load, are skipped.
// False when none of them could be shown.
bool FotoZeigen(const std::vector<std::string>& fotos, std::size_t& cursor);

// Whether a pass ends the pause: Esc, or P pressed again after it was
// released since the pause began (a P still held from opening does not end it).
bool PauseEndet(bool p, bool esc, bool& pLosgelassen);

}  // namespace gw
