/*
 * Draws one text line and swaps buffers at once, so it shows before the slow loading starts.
 */
#include "render/Ladehinweis.h"

#include "core/StartInfo.h"
#include "core/strings.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/TexturText.h"

namespace gw {

void ShowLoadingSceneryMsg() {
  GLText2D(BildBreite / 2, BildHoehe - 50, 16, 0, 0.9f, 0.98f, 0.23f, TextB[23].view());
  SwapWindow(DC1);
}

}  // namespace gw
