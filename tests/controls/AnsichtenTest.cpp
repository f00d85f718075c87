// The camera views: the bearing construction, the fixed, fly-by and chase
// cameras, the padlocks, the resets and the keys that choose a view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "controls/Optionen.h"
#include "controls/Tastatur.h"
#include "controls/Tasten.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/Bodenkontakt.h"
#include "flight/Flugphysik.h"
#include "render/Transform.h"
#include "support/Segelflugzeug.h"
#include "tasks/Flugaufgaben.h"
#include "world/Landefelder.h"

namespace {

using namespace gw;
using namespace gwtest;

constexpr double kPi = 3.14159265358979;

// The difference of two angles brought into -pi .. pi.
double Winkelabstand(double a, double b) {
  return std::remainder(a - b, 2 * kPi);
}

class Ansichten : public ::testing::Test {
 protected:
  void SetUp() override {
    SetzeGrundwerte(40);
    SetzeSegelflugzeug();
    SetzeLandschaft();
    SetzeFlugplatz();
    Freiflug(500);
    // Level flight toward east: the body axes are the world axes.
    Bahnwinkel = 0;
    Anstellwinkel = 0;
    Schiebewinkel = 0;
    Querlage = 0;
    Kurs = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
    SichtwechselErlaubt = 1;
    TastenZeit.fill(0);
    for (Byte* f :
         {&Cockpitsicht, &SichtVerfolger, &SichtHeck, &SichtVorbeiflug, &SichtLandefeld, &SichtFesteKamera,
          &SichtZiel, &SichtObjekt, &SichtFreieKamera, &SichtPadlockLandefeld, &SichtPadlockWendepunkt})
      *f = 0;
  }
  void Auge(float dx, float dy, float dz) {
    AugeX = SegelflugzeugX + dx;
    AugeY = SegelflugzeugY + dy;
    AugeZ = SegelflugzeugZ + dz;
  }
};

TEST_F(Ansichten, BearingsAgreeWithTheTwoArgumentArcTangentInEveryDirection) {
  AugeX = 5000;
  AugeY = 7000;
  for (float k : {57.2958f, 57.3f}) {
    for (int i = 0; i < 16; ++i) {
      const double theta = i * kPi / 8;  // the axes and both halves of every octant
      const float tx = AugeX + static_cast<float>(1000 * std::cos(theta));
      const float ty = AugeY + static_cast<float>(1000 * std::sin(theta));
      const double gier = KameraGierZu(tx, ty, k);
      EXPECT_NEAR(Winkelabstand(gier, std::atan2(ty - AugeY, tx - AugeX)), 0, 5e-4)
          << "k " << k << ", direction " << i * 22.5 << " degrees";
      EXPECT_GE(gier, 0);
      EXPECT_LE(gier, 2.5 * kPi + 0.01);  // the construction may give more than a turn
    }
  }
  // The eye on the target: a finite direction.
  EXPECT_TRUE(std::isfinite(KameraGierZu(AugeX, AugeY, 57.2958f)));
}

TEST_F(Ansichten, FixedCameraAimsAtTheGliderFromAnyPoint) {
  struct Fall {
    const char* name;
    float dx, dy, dz;
    double nick, abstand;
    bool gierPruefen;
    double gier;
  };
  const Fall faelle[] = {
      {"eye on the glider", 0, 0, 0, 0, 5, false, 0},
      {"eye 50 m above", 0, 0, -50, -kPi / 2, 50, false, 0},
      {"eye 100 m east", 100, 0, 0, 0, 100, true, kPi},
      {"eye 100 m south, 100 m up", 0, 100, -100, -kPi / 4, 141.421, true, 1.5 * kPi},
      {"eye 2 km west", -2000, 0, 0, 0, 250, true, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Auge(f.dx, f.dy, f.dz);
    SichtNormal = 1;
    FesteKamera();
    EXPECT_TRUE(std::isfinite(KameraGier));
    EXPECT_NEAR(KameraNick, f.nick, 1e-4);
    if (f.gierPruefen) {
      EXPECT_NEAR(Winkelabstand(KameraGier, f.gier), 0, 1e-3);
    }
    EXPECT_NEAR(Kameraabstand, f.abstand, 1e-2);
    EXPECT_EQ(SichtNormal, 0);
    EXPECT_NEAR(SichtKurs, KameraGier * 57.3 + 90, 1e-3);
  }
}

TEST_F(Ansichten, FlyByCameraJumpsAheadOnlyWhenTheGliderIsFar) {
  Vorbeiflugabstand = 250;
  // 300 m behind: the camera jumps 230 m ahead, within 20 m either way.
  Auge(-300, 0, 0);
  Vorbeiflugsicht();
  EXPECT_GE(AugeX - SegelflugzeugX, 210);
  EXPECT_LE(AugeX - SegelflugzeugX, 250);
  EXPECT_LE(std::fabs(AugeY - SegelflugzeugY), 20);
  EXPECT_NEAR(CameraDistance, EntfernungVonAuge3D(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ), 1e-3);
  // Passing right through the camera: it stays and looks level.
  Auge(0, 0, 0);
  Vorbeiflugsicht();
  EXPECT_EQ(AugeX, SegelflugzeugX);
  EXPECT_TRUE(std::isfinite(KameraGier));
  EXPECT_EQ(KameraNick, 0);
  // Straight below the camera: it looks down.
  Auge(0, 0, -10);
  Vorbeiflugsicht();
  EXPECT_NEAR(KameraNick, -kPi / 2, 1e-4);
}

TEST_F(Ansichten, ChaseCameraStaysAboveTheGround) {
  const float boden = GetTerrainHeight(SegelflugzeugX, SegelflugzeugY);
  SegelflugzeugZ = boden - 10;
  Kameraabstand = 30;
  KameraGier = 0;
  KameraNick = -0.3f;  // looking down from above
  Verfolgersicht();
  EXPECT_NEAR(AugeZ, SegelflugzeugZ + 30 * std::sin(-0.3f), 1e-3);
  EXPECT_NEAR(AugeX, SegelflugzeugX - 30 * std::cos(-0.3f), 1e-3);
  KameraNick = 0.5f;  // looking up from below the glider: under the ground
  Verfolgersicht();
  EXPECT_FLOAT_EQ(AugeZ, boden - 3);
}

TEST_F(Ansichten, PadlocksTurnTheHeadTowardTheTarget) {
  const float B = Blickschritt;
  struct Fall {
    const char* name;
    float tx, ty;  // target relative to the glider
    bool feld;     // an out-landing field with distance 0 at the eye's height
    float gier, nick;
  };
  const Fall faelle[] = {
      {"ahead, far below", 1000, 0, false, 0, -2 * B},
      {"behind", -1000, 0, false, -30 * B, -2 * B},
      {"to the right", 0, 1000, false, static_cast<float>(-90 / 57.3), -2 * B},
      {"field under the eye, distance 0", 0, 0, true, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    Auge(0, 0, 0);
    const float tx = SegelflugzeugX + f.tx, ty = SegelflugzeugY + f.ty;
    if (f.feld) {
      LandefelderMarkieren = 1;
      AnzahlOutlandingFields = 2;
      NearestFieldToHome = 2;
      OutlandingFields[2].Mitte = {tx, ty, GetTerrainHeight(tx, ty)};
      OutlandingFields[2].Entfernung = 0;
      AugeZ = GetTerrainHeight(tx, ty);
      SichtPadlockLandefeld = 1;
      PadlockLandefeld();
    } else {
      PadlockZiel = 0;
      StartPunkt = {tx, ty, 0};
      SichtPadlockWendepunkt = 1;
      PadlockWendepunkt();
      EXPECT_EQ(SichtPadlockWendepunkt, 1) << "the glider is 500 m up";
    }
    EXPECT_NEAR(KopfGierIst, f.gier, 2e-3);
    EXPECT_NEAR(KopfNickIst, f.nick, 1e-5);
    EXPECT_FLOAT_EQ(SichtGier, -KopfGierIst);
    EXPECT_EQ(CameraDistance, 0);
  }
}

// With the out-landing fields marked but no field generated there is no
// target: the field view leaves the camera and the padlock the head where
// they are, whatever NearestFieldToHome holds.
TEST_F(Ansichten, WithoutAnOutLandingFieldTheFieldViewAndPadlockHaveNoTarget) {
  for (std::int32_t naechstes : {kKeinFeld, 1, 0}) {
    SCOPED_TRACE(naechstes);
    SetUp();
    LandefelderMarkieren = 1;
    AnzahlOutlandingFields = 0;
    NearestFieldToHome = naechstes;
    OutlandingFields[1] = Landefeld{};  // the empty entry at the scenery's corner
    EXPECT_FALSE(Landefeldpunkt().gefunden);
    Auge(100, 50, -20);
    const float x = AugeX, y = AugeY, z = AugeZ;
    SichtLandefeld = 1;
    Landefeldsicht();
    EXPECT_EQ(AugeX, x);
    EXPECT_EQ(AugeY, y);
    EXPECT_EQ(AugeZ, z);
    KopfGierIst = 0.25f;
    KopfNickIst = 0.125f;
    SichtPadlockLandefeld = 1;
    PadlockLandefeld();
    EXPECT_EQ(KopfGierIst, 0.25f);
    EXPECT_EQ(KopfNickIst, 0.125f);
    EXPECT_EQ(SichtPadlockLandefeld, 1);
  }
  // Once a field is generated it is the target.
  AnzahlOutlandingFields = 1;
  NearestFieldToHome = 1;
  OutlandingFields[1].Mitte = {SegelflugzeugX + 3000, SegelflugzeugY, 0};
  OutlandingFields[1].Entfernung = 3000;
  const LandefeldZiel ziel = Landefeldpunkt();
  EXPECT_TRUE(ziel.gefunden);
  EXPECT_FLOAT_EQ(ziel.entfernung, 3000);
}

TEST_F(Ansichten, CockpitResetsAndTheVerdictsChaseView) {
  BildBreite = 1024;
  KopfNickTabelle[3] = 12;
  Cockpitsicht = 0;
  SichtFesteKamera = 1;
  SichtNormal = 0;
  KopfGier = 0.5f;
  KopfVersatzZ = 0.2f;
  FrameZaehler = 77;
  CockpitsichtZuruecksetzen();
  EXPECT_EQ(Cockpitsicht, 1);
  EXPECT_EQ(SichtFesteKamera, 0);
  EXPECT_EQ(SichtNormal, 1);
  EXPECT_EQ(TastenZeit[SlotF1], 77);
  EXPECT_FLOAT_EQ(KopfNickStandard, 12 / 57.3f);
  EXPECT_EQ(KopfGier, KopfGierStandard);
  EXPECT_FLOAT_EQ(KopfVersatzZ, 0.2f) << "the first reset turns the head";
  CockpitsichtZuruecksetzen();
  EXPECT_EQ(KopfVersatzZ, 0) << "the second one clears the seat offset";
  EXPECT_EQ(Kameraabstand, 30);

  Landezustand = 3;
  ResetAnsicht();
  EXPECT_EQ(Cockpitsicht, 0);
  EXPECT_EQ(SichtVerfolger, 1);
  EXPECT_EQ(Kameraabstand, 25);
}

TEST_F(Ansichten, ViewKeysLeaveOneViewOn) {
  StartArt = 3;
  Aufgabentyp = 3;
  struct Fall {
    std::vector<int> keys;
    std::vector<std::string> an;  // the view flags that are on afterwards
    std::int32_t padlockZiel;
  };
  const std::vector<Fall> faelle = {
      {{0x3E}, {"Verfolger"}, 1},                    // F4
      {{0x3F}, {"Landefeld"}, 1},                    // F5
      {{0x40}, {"Heck"}, 1},                         // F6
      {{kF7}, {"Vorbeiflug"}, 1},                    // F7
      {{kF8}, {"FesteKamera"}, 1},                   // F8
      {{kCtrl, 0x03}, {"Cockpit", "PadlockWP"}, 0},  // Ctrl+2
      {{kAlt, 0x04}, {"Ziel"}, 2},                   // Alt+3
      {{kCtrl, 0x05}, {"Heck"}, 1},                  // Ctrl+4: no second turnpoint on this task
      {{0x3B}, {"Cockpit"}, 1},                      // F1
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "case with " << f.an.front());
    SetUp();
    StartArt = 3;
    PadlockZiel = 1;
    SichtHeck = 1;
    FrameZaehler = 1000;
    Tippe(f.keys);
    const std::map<std::string, Byte> flaggen = {
        {"Cockpit", Cockpitsicht},     {"Verfolger", SichtVerfolger},
        {"Heck", SichtHeck},           {"Vorbeiflug", SichtVorbeiflug},
        {"Landefeld", SichtLandefeld}, {"FesteKamera", SichtFesteKamera},
        {"Ziel", SichtZiel},           {"PadlockWP", SichtPadlockWendepunkt},
        {"Objekt", SichtObjekt},       {"Frei", SichtFreieKamera},
    };
    std::vector<std::string> an;
    for (const auto& [name, wert] : flaggen) {
      if (wert == 1) an.push_back(name);
    }
    std::vector<std::string> erwartet = f.an;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(an, erwartet);
    EXPECT_EQ(PadlockZiel, f.padlockZiel);
  }
}

}  // namespace
