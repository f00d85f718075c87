// The main window's mouse handlers and its view toggle: the head in the
// cockpit (its clamps, the window's last column), the orbit and the free
// camera, the moving map, the buttons, and the toggle between cockpit and
// chase view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Hauptfenster.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Karte.h"

namespace {

using namespace gw;

constexpr int W = 800, H = 600;
constexpr int L = kShiftLeft, R = kShiftRight;

class Maus : public testing::Test {
 protected:
  void SetUp() override {
    BildBreite = W;
    BildHoehe = H;
    ClipMaxX = W - 1;
    ClipMaxY = H - 1;
  }
};

TEST_F(Maus, TheCockpitHeadFollowsTheCursorWithinItsLimits) {
  const float k = 170.0f / 400 / 57.3f;  // yaw per pixel
  struct Case {
    const char* name;
    int shift;
    Byte kopfmodus;
    int x, y;
    float gier, nick;
  } cases[] = {
      {"middle", L, 0, 400, 300, 0, std::max((300 * -95.0f / 300 + 80) / 57.3f, -0.2f)},
      {"top left", L, 0, 0, 0, 400 * k, 80 / 57.3f},
      {"the last column", L, 0, W - 1, 100, -399 * k, (100 * -95.0f / 300 + 80) / 57.3f},
      {"beyond the window", L, 0, W + 50, H + 50, -399 * k, -0.2f},
      {"left of it", L, 0, -50, 0, 400 * k, 80 / 57.3f},
      {"without a button, head mode", 0, 1, 200, 150, 200 * k, (150 * -95.0f / 300 + 80) / 57.3f},
      {"without a button", 0, 0, 200, 150, 0.1f, 0.05f},
      {"left with Shift", L | kShiftShift, 0, 200, 150, 0.1f, 0.05f},
      {"right", R, 0, 200, 150, 0.1f, 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cockpitsicht = 1;
    MausKopfModus = c.kopfmodus;
    KopfGier = 0.1f;
    KopfNick = 0.05f;
    mausbewegung(c.shift, c.x, c.y);
    EXPECT_NEAR(KopfGier, c.gier, 1e-5f);
    EXPECT_NEAR(KopfNick, c.nick, 1e-5f);
  }
  // The window's last column turns the head to -170 (W/2 - 1) / (W/2) degrees.
  mausbewegung(L, W - 1, 300);
  EXPECT_NEAR(KopfGier * 57.3f, -170.0f * 399 / 400, 1e-3f);
}

TEST_F(Maus, ALeftClickInTheCockpitKeepsTheHeadWhereItLooks) {
  Cockpitsicht = 1;
  KopfGier = 0.5f;
  KopfNick = 0.3f;
  maustaste(MouseButton::Left, L, 10, 10);
  EXPECT_EQ(LinkeMaustaste, 1);
  EXPECT_EQ(MausX, 400 - 67);
  EXPECT_EQ(MausY, 198);
  mausbewegung(L, MausX, MausY);
  EXPECT_NEAR(KopfGier, 0.5f, 0.01f);
  EXPECT_NEAR(KopfNick, 0.3f, 0.01f);
  // The right button looks straight ahead again.
  KopfGierStandard = 0;
  KopfNickStandard = 0.1f;
  maustaste(MouseButton::Right, R, 10, 10);
  EXPECT_EQ(RechteMaustaste, 1);
  EXPECT_EQ(KopfGier, 0);
  EXPECT_EQ(KopfNick, 0.1f);
  EXPECT_EQ(MausX, 400);
  EXPECT_EQ(MausY, 300);
  maustastelos(MouseButton::Right, 0, 10, 10);
  maustastelos(MouseButton::Left, 0, 10, 10);
  EXPECT_EQ(RechteMaustaste, 0);
  EXPECT_EQ(LinkeMaustaste, 0);
}

TEST_F(Maus, TheOrbitAndTheFreeCameraTurnAndZoom) {
  struct Case {
    const char* name;
    Byte frei;
    int shift, x, y;
    float gier, nick, abstand;
    int mausX, mausY;
  } cases[] = {
      {"orbit, left drag: half a degree a pixel", 0, L, 420, 290, 0.5f - 20 / 57.3f / 2,
       -0.1f - 10 / 57.3f / 2, 25, 420, 290},
      {"orbit, right drag: a metre a pixel", 0, R, 420, 340, 0.5f, -0.1f, 65, 420, 340},
      {"orbit, right drag stops at 250 m", 0, R, 400, 900, 0.5f, -0.1f, 250, 400, 900},
      {"orbit, right drag stops at 12 m", 0, R, 400, -300, 0.5f, -0.1f, 12, 400, -300},
      {"orbit, left with Ctrl", 0, L | kShiftCtrl, 420, 290, 0.5f, -0.1f, 25, 400, 300},
      {"orbit, both buttons", 0, L | R, 420, 290, 0.5f, -0.1f, 25, 400, 300},
      {"free: a quarter degree a pixel", 1, 0, 410, 290, 0.5f + 10 / 57.3f / 4, -0.1f + 10 / 57.3f / 4, 25,
       410, 290},
      {"free: the right edge pulls back", 1, 0, W - 2, 290, 0.5f, -0.1f, 25, 400, 300},
      {"free: the top edge pulls back", 1, 0, 410, 0, 0.5f, -0.1f, 25, 400, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cockpitsicht = 0;
    SichtFreieKamera = c.frei;
    KameraGier = 0.5f;
    KameraNick = -0.1f;
    Kameraabstand = 25;
    MausX = 400;
    MausY = 300;
    mausbewegung(c.shift, c.x, c.y);
    EXPECT_NEAR(KameraGier, c.gier, 1e-6f);
    EXPECT_NEAR(KameraNick, c.nick, 1e-6f);
    EXPECT_EQ(Kameraabstand, c.abstand);
    EXPECT_EQ(MausX, c.mausX);
    EXPECT_EQ(MausY, c.mausY);
  }
  // However far the mouse turns it, the yaw stays within one turn.
  SichtFreieKamera = 0;
  KameraGier = 3.1f;
  MausX = 400;
  for (int i = 0; i < 50; ++i) mausbewegung(L, MausX - 100, MausY);
  EXPECT_GE(KameraGier, -3.1416f);
  EXPECT_LE(KameraGier, 3.1416f);
  EXPECT_NEAR(std::remainder(KameraGier - (3.1f + 50 * 100 / 57.3f / 2), 6.2831853f), 0, 1e-3f);
}

TEST_F(Maus, ButtonsInTheOutsideViewsPutTheCursorInTheMiddle) {
  Cockpitsicht = 0;
  struct Case {
    const char* name;
    Byte frei;
    int shift;
    bool mitte;
  } cases[] = {{"orbit", 0, L, true},
               {"free, a plain double click", 1, L | kShiftDouble, true},
               {"free, a single click", 1, L, false},
               {"free, a double click with Shift", 1, L | kShiftDouble | kShiftShift, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SichtFreieKamera = c.frei;
    MausX = MausY = 7;
    maustaste(MouseButton::Left, c.shift, 10, 10);
    EXPECT_EQ(MausX, c.mitte ? 400 : 7);
    EXPECT_EQ(MausY, c.mitte ? 300 : 7);
  }
  SichtFreieKamera = 0;
  MausX = 7;
  Mausmitte();
  EXPECT_EQ(MausX, 7) << "the double click centres only the free camera";
  SichtFreieKamera = 1;
  Mausmitte();
  EXPECT_EQ(MausX, 400);
}

TEST_F(Maus, TheMovingMapMarksAndRecentres) {
  KartenModus = 1;
  KarteAusschnitt = {100, 900, 50, 650};
  KarteBreite = KarteHoehe = 2000;
  // The cursor over the map, and a left click marks the map pixel.
  mausbewegung(L, 33, 44);
  EXPECT_EQ(KartenMausX, 33);
  EXPECT_EQ(KartenMausY, 44);
  maustaste(MouseButton::Left, L, 10, 20);
  EXPECT_EQ(KartenMarkeX, 110);
  EXPECT_EQ(KartenMarkeY, 70);
  // A map that does not follow the glider centres on the mark; near the
  // map's top left corner the cursor moves off the screen's middle.
  PositionsHilfe = 0;
  KartenVersatzX = KartenVersatzY = 9;
  maustaste(MouseButton::Right, R, 10, 20);
  EXPECT_EQ(KartenMitteX, 110);
  EXPECT_EQ(KartenMitteY, 70);
  EXPECT_EQ(KartenMausX, 399 - 290);
  EXPECT_EQ(KartenMausY, 299 - 230);
  EXPECT_EQ(KartenVersatzX, 0);
  EXPECT_EQ(KartenVersatzY, 0);
  // Following the glider: its place on the picture.
  PositionsHilfe = 1;
  Aufgabentyp = 1;
  KarteXLinks = 0;
  KarteXRechts = 10000;
  KarteYOben = 0;
  KarteYUnten = 10000;
  KarteBreite = KarteHoehe = 1000;
  SegelflugzeugX = 5000;
  SegelflugzeugY = 5000;
  maustaste(MouseButton::Right, R, 10, 20);
  EXPECT_EQ(KartenMausX, 399);
  EXPECT_EQ(KartenMausY, 299);
  // A map of no extent has no place for the glider: nothing moves.
  KarteXRechts = KarteXLinks;
  KartenVersatzX = 9;
  maustaste(MouseButton::Right, R, 10, 20);
  EXPECT_EQ(KartenVersatzX, 9);
  EXPECT_EQ(KartenMausX, 399);
}

std::vector<std::string> g_rufe;
bool Merke(const char* name) {
  g_rufe.emplace_back(name);
  return false;
}

TEST_F(Maus, TheViewToggleSwitchesBetweenCockpitAndChaseView) {
  SichtwechselErlaubt = 0;
  Cockpitsicht = 1;
  switchview();
  EXPECT_EQ(Cockpitsicht, 1) << "outside views not allowed";

  SichtwechselErlaubt = 1;
  SichtHeck = 1;
  KartenModus = 1;
  switchview();
  EXPECT_EQ(Cockpitsicht, 0);
  EXPECT_EQ(SichtVerfolger, 1);
  EXPECT_EQ(SichtHeck, 0);
  EXPECT_EQ(KartenModus, 0);

  // Back into the cockpit from an object view: the eye returns to the glider.
  SichtObjekt = 1;
  ObjektWahl = 1;
  FotoModus = 1;
  FlugspurAn = 1;
  SegelflugzeugX = 100;
  SegelflugzeugY = 200;
  SegelflugzeugZ = -300;
  AugeKoerper = {1, 2, 3};
  KopfGierStandard = 0;
  KopfNickStandard = 0.1f;
  KopfGier = 0.4f;
  HudAn = 1;
  g_rufe.clear();
  SetCallObserver(Merke);
  switchview();
  SetCallObserver(nullptr);
  EXPECT_EQ(Cockpitsicht, 1);
  EXPECT_EQ(AugeX, 101);
  EXPECT_EQ(AugeY, 202);
  EXPECT_EQ(AugeZ, -297);
  EXPECT_EQ(SichtObjekt, 0);
  EXPECT_EQ(SichtVerfolger, 0);
  EXPECT_EQ(ObjektWahl, 0);
  EXPECT_EQ(FotoModus, 0);
  EXPECT_EQ(FlugspurAn, 0);
  EXPECT_EQ(WindSoundFahrt, 9999);
  EXPECT_EQ(SichtNormal, 1);
  EXPECT_EQ(KopfGier, 0);
  EXPECT_EQ(KopfNick, 0.1f);
  EXPECT_EQ(HudAn, 1) << "the head was turned: it is straightened, the head-up data stay";
  EXPECT_NE(std::find(g_rufe.begin(), g_rufe.end(), "BuildNearMesh"), g_rufe.end())
      << "the scenery is rebuilt";
  // Once more round with the head straight: now the head-up data go.
  switchview();
  switchview();
  EXPECT_EQ(Cockpitsicht, 1);
  EXPECT_EQ(HudAn, 0);
}

}  // namespace
