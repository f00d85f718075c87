// The render pass: which drawings run in which order for the map, the
// outside view, the cockpit, a special cockpit view and the second window,
// the clouds before or after the terrain by the eye's height; and in a real
// window the frame cleared to the haze colour, the far pass's own state and
// the depth ranges the passes leave.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RenderPass.h"
#include "controls/Ansichten.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "tasks/Karte.h"

namespace {

using namespace gw;

// Filled in call order by Merke while it is installed as the observer, and emptied at the start of
// each Pass.
std::vector<std::string> g_rufe;
bool Merke(const char* name) {
  g_rufe.emplace_back(name);
  return false;
}

// Records one RenderScene. The observer is removed before the list is returned, so calls made
// between two passes do not get into it, and the caller gets a copy that the next pass leaves
// alone.
std::vector<std::string> Pass() {
  g_rufe.clear();
  SetCallObserver(Merke);
  RenderScene();
  SetCallObserver(nullptr);
  return g_rufe;
}

using Folge = std::vector<std::string>;

// SetPerspektive stands at both ends: the far drawings run between two settings of the projection,
// and the near drawings follow the second one.
const Folge kFern = {"SetPerspektive", "DrawSkyBox", "DrawSunAndFlares", "DrawFarTerrain", "SetPerspektive"};
const Folge kNahEnde = {"DrawStartlinie", "DrawZiellinie",      "ZeigeThermikSaeulen",
                        "DrawWindenseil", "DrawSchlepperStaub", "MoveVerkehr"};

// Joins the parts in the order given. Duplicates stay, since the same name may rightly come twice
// in a frame, as SetPerspektive does.
Folge Zusammen(std::initializer_list<Folge> teile) {
  Folge f;
  for (const auto& t : teile) f.insert(f.end(), t.begin(), t.end());
  return f;
}

// Whole lists are compared, so a missing, an extra or a swapped drawing fails the case.
TEST(RenderPass, TheDrawingsOfEveryViewInTheirOrder) {
  // The two cloud lists hold the same three names and differ only in the place of ZeichneWolken:
  // last before the near scene from below, after it from the cloud base upwards.
  const Folge unterWolken = {"ZeichneWolken", "DrawNearScene", "DrawFlugplatzMarken"};
  const Folge ueberWolken = {"DrawNearScene", "DrawFlugplatzMarken", "ZeichneWolken"};
  const Folge aussen = {"DrawEigenStaub", "DrawSegelflugzeug",   "DrawRauchspur",     "DrawFlugspur",
                        "DrawHud",        "DrawCockpitMessages", "DrawFlightComputer"};
  // The trails still belong to the outside scene; the projection is set once more after them,
  // before the cockpit model.
  const Folge cockpit = {"DrawFlugspur",
                         "DrawRauchspur",
                         "SetPerspektive",
                         "DrawCockpitModell",
                         "DrawCockpitPanel",
                         "DrawCockpitInstruments",
                         "DrawAircraftSurfaceOverlay",
                         "DrawCockpitExtras",
                         "DrawCockpitHebel",
                         "DrawHud",
                         "DrawCockpitMessages",
                         "DrawFlightComputer"};
  const Folge sonder = {"DrawHud", "DrawCockpitMessages", "DrawFlightComputer"};
  // With the MakeCurrent that opens the frame, the context is switched three times: for the scene,
  // for the panel and back for the HUD and the texts.
  const Folge zweites = {
      "MakeCurrent",       "SetCockpitPerspektive", "DrawCockpitPanel", "DrawCockpitInstruments",
      "DrawCockpitExtras", "MakeCurrent",           "DrawHud",          "DrawCockpitMessages",
      "DrawFlightComputer"};
  // The flags overlap on purpose to show which one wins: the map case also has cockpit and normal
  // set, and the watched object turns a cockpit view into the outside list.
  struct Case {
    const char* name;
    Byte karte, cockpit, normal, objekt, zweitesFenster;
    // Z points down, so -500 is an eye 500 m up, below the base, and -1500 one above it.
    float augeZ;  // the cloud base is at 1000 m
    Folge folge;
  } cases[] = {
      {"the map: only the traffic moves", 1, 1, 1, 0, 0, -500, {"DrawWindenseil", "MoveVerkehr"}},
      {"outside, below the cloud base", 0, 0, 1, 0, 0, -500,
       Zusammen({kFern, unterWolken, kNahEnde, aussen})},
      {"outside, exactly at the cloud base", 0, 0, 1, 0, 0, -1000,
       Zusammen({kFern, ueberWolken, kNahEnde, aussen})},
      {"cockpit", 0, 1, 1, 0, 0, -500, Zusammen({kFern, unterWolken, kNahEnde, cockpit})},
      {"a special cockpit view", 0, 1, 0, 0, 0, -1500, Zusammen({kFern, ueberWolken, kNahEnde, sonder})},
      {"a traffic object watched from the cockpit view", 0, 1, 1, 1, 0, -500,
       Zusammen({kFern, unterWolken, kNahEnde, aussen})},
      {"the second window", 0, 1, 0, 0, 1, -500,
       Zusammen({{"MakeCurrent"}, kFern, unterWolken, kNahEnde, zweites})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KartenModus = c.karte;
    Cockpitsicht = c.cockpit;
    SichtNormal = c.normal;
    SichtObjekt = c.objekt;
    ZweitesFenster = c.zweitesFenster;
    Wolkenbasis = 1000;
    AugeZ = c.augeZ;
    // Set anew for each case, because the pass itself changes it to 60 when the second window is
    // on.
    Sichtwinkel = 45;
    EXPECT_EQ(Pass(), c.folge);
    EXPECT_EQ(Sichtwinkel, c.zweitesFenster == 1 ? 60 : 45)
        << "the main window shows 60 degrees beside the second";
  }
}

// The state the pass sees and leaves, in a real window.
class RenderPassGL : public testing::Test {
 protected:
  void SetUp() override {
    if (!AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
    DC1 = OpenWindow("Gleitwerk test", 0, 0, 64, 48, 24);
    ASSERT_GT(DC1, 0);
    RC1 = CreateGLContext(DC1);
    ASSERT_GT(RC1, 0);
    BildBreite = 64;
    BildHoehe = 48;
    Seitenverhaeltnis = 64.0f / 48;
    Sichtwinkel = 60;
    SetzeGLGrundzustand();
    DunstFarbe = {0.2f, 0.6f, 0.4f};
  }
  // Runs even after SetUp has skipped or failed, hence the check for a window.
  void TearDown() override {
    if (DC1 > 0) CloseWindow(DC1);
  }
};

// The starting values are the opposite of what the test expects, so a first round in which the sky
// is never announced fails.
struct Zustand {
  GLboolean nebel = GL_TRUE, tiefe = GL_TRUE;
  GLfloat modus = 0;
};
Zustand g_amHimmel;
// Reads the GL state at the moment the sky is announced; after the frame it would be too late, as
// depth testing is on again by then.
bool SiehHin(const char* name) {
  if (std::string(name) == "DrawSkyBox") {
    g_amHimmel.nebel = glIsEnabled(GL_FOG);
    g_amHimmel.tiefe = glIsEnabled(GL_DEPTH_TEST);
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &g_amHimmel.modus);
  }
  return false;
}

TEST_F(RenderPassGL, TheFrameStartsAsHazeAndEachPassSetsItsOwnState) {
  for (Byte cockpit : {0, 1}) {
    SCOPED_TRACE(int(cockpit));
    Cockpitsicht = cockpit;
    SichtNormal = 1;
    // What an earlier drawing may have left.
    glClearColor(1, 0, 0, 1);
    // Red is far from the haze colour, so a pass that did not clear the frame would show up in the
    // pixel read below.
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_FOG);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDepthRange(0.3, 0.6);
    SetCallObserver(SiehHin);
    RenderScene();
    SetCallObserver(nullptr);
    EXPECT_FALSE(g_amHimmel.nebel);
    EXPECT_FALSE(g_amHimmel.tiefe);
    EXPECT_EQ(g_amHimmel.modus, static_cast<GLfloat>(GL_REPLACE));
    unsigned char p[4] = {};
    glReadPixels(32, 24, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    // The haze colour in bytes: 0.2 * 255 = 51, 0.6 * 255 = 153, 0.4 * 255 = 102. Three different
    // values also reveal swapped channels; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(p[0], 51, 1);
    EXPECT_NEAR(p[1], 153, 1);
    EXPECT_NEAR(p[2], 102, 1);
    GLfloat bereich[2] = {};
    glGetFloatv(GL_DEPTH_RANGE, bereich);
    // Neither end may still be the 0.3 or 0.6 set before the pass. With the cockpit the range left
    // behind starts at 0.005, outside at 0.
    EXPECT_FLOAT_EQ(bereich[0], cockpit == 1 ? 0.005f : 0.0f);
    EXPECT_FLOAT_EQ(bereich[1], 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  }
}

}  // namespace
