#include "app/Cockpitfenster.h"

#include <array>
#include <string>

#include "app/Lebenszyklus.h"
#include "cockpit/Panel.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/TexturText.h"
#include "world/PlacedObjects.h"
#include "world/TexturCache.h"

namespace gw {

namespace {

// The model texture cache belongs to the main window's context: what the
// cockpit loads into the second context must not take its slots.
struct CacheStand {
  std::array<std::int32_t, MaxTexturen> slots;
  std::int32_t anzahl, cursor;
  void Merken() {
    slots = TexturSlots;
    anzahl = AnzahlTexturen;
    cursor = TexturCursor;
  }
  void Zurueck() const {
    TexturSlots = slots;
    AnzahlTexturen = anzahl;
    TexturCursor = cursor;
  }
};

void OhneZweitesFenster(const std::string& grund) {
  ReportWarning("the cockpit window cannot be opened (" + grund + "); the flight goes on in one window");
  if (DC2 != 0) CloseWindow(DC2);
  DC2 = RC2 = 0;
  ZweitesFenster = 0;
  MakeCurrent(DC1, RC1);
}

}  // namespace

void Form2FormCreate() {
  // 1. Right of the main window, or on the second display.
  int x = BildBreite, y = 0, w = 0, h = 0;
  if (DisplayCount() >= 2) GetDisplayBounds(1, x, y, w, h);
  // 2. The window.
  DC2 = OpenWindow("Cockpitfenster", x, y, BildBreite, BildHoehe, Farbtiefe);
  if (DC2 == 0) return OhneZweitesFenster("no window");
  ShowWindow(DC2);
  // 3. Its own context, current.
  RC2 = CreateGLContext(DC2);
  if (RC2 == 0) return OhneZweitesFenster("no OpenGL context");
  // 4. Default state.
  SetzeGLGrundzustand();
  // 6. The cockpit into the second context.
  CacheStand cache;
  cache.Merken();
  GW_CALL(LoadCockpitBitmap);
  GW_CALL(LoadCockpitPanel);
  GW_CALL(LoadCockpitHebel);
  GW_CALL(LoadTextFont2);
  cache.Zurueck();
  // 7. The warm-up turn once more, drawn with the main window's context.
  MakeCurrent(DC1, RC1);
  RundumVorladen();
  // 8.
  Cockpitbewegung = 0;
  // 9.
  MakeCurrent(DC1, RC1);
}

}  // namespace gw
