// A glider and a landscape set up in code for the flight-model tests: a
// 15 m single-seater whose drag polar and lift curve are derived from a
// three-point speed polar, over flat ground with one winch airfield.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/InitVariablen.h"
#include "app/Startsituation.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "flight/Ruhelage.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "support/Demoordner.h"
#include "traffic/Kumpel.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"

namespace gwtest {

// The speed polar the test glider is derived from (m/s; sink negative):
// 0.5 m/s at 21 m/s, 0.75 m/s at 30 m/s, 2.0 m/s at 45 m/s, at 300 kg and
// 10.5 m^2 in air of 1.225 kg/m^3.
struct Polar3 {
  double v1 = 21, w1 = -0.5, v2 = 30, w2 = -0.75, v3 = 45, w3 = -2.0;
  // w(v) = a v^2 + b v + c through the three points.
  double a() const {
    return ((v2 - v3) * (w1 - w3) + (v3 - v1) * (w2 - w3)) /
           (v1 * v1 * (v2 - v3) + v2 * v2 * (v3 - v1) + v3 * v3 * (v1 - v2));
  }
  double b() const { return ((w2 - w3) - (v2 * v2 - v3 * v3) * a()) / (v2 - v3); }
  double c() const { return w3 - a() * v3 * v3 - b() * v3; }
  double w(double v) const { return a() * v * v + b() * v + c(); }
};

inline constexpr double TestMasse = 300, TestFlaeche = 10.5, Rho0 = 1.225;
inline constexpr double Bodenz = -300;  // flat ground 300 m above height zero

// Lift curve: CL = 0.1 per degree from -10 to 30 degrees, held at 1.4 (the
// stall angle 13 degrees); drag polar from the speed polar at each CL.
inline void SetzeSegelflugzeug() {
  using namespace gw;
  const Polar3 p;
  AnzWoelbklappen = 1;
  Woelbklappe = WoelbklappeVon = WoelbklappeZiel = 1;
  auto& t = PolarTabellen[1];
  for (int i = 0; i < 31; ++i) {
    const double cl = -1.0 + 0.1 * i;
    t.WiderstandsPolare[static_cast<std::size_t>(i)].CA = static_cast<float>(cl);
    const double cla = std::max(std::fabs(cl), 0.05);
    const double v = std::sqrt(2 * TestMasse * 9.81 / (Rho0 * TestFlaeche * cla));
    t.WiderstandsPolare[static_cast<std::size_t>(i)].CW = static_cast<float>(cla * -p.w(v) / v);
  }
  for (int j = 0; j < 41; ++j) {
    const double deg = -10.0 + j;
    t.AuftriebsKurve.Punkte[static_cast<std::size_t>(j)].Alpha = static_cast<float>(deg / 57.3);
    t.AuftriebsKurve.Punkte[static_cast<std::size_t>(j)].CA =
        static_cast<float>(std::min(0.1 * deg + 0.1, 1.4));
  }
  t.AuftriebsKurve.CAmax = 1.4f;
  t.AuftriebsKurve.Abrisswinkel = 13.0f / 57.3f;
  Leermasse = static_cast<float>(TestMasse);
  Flaeche = static_cast<float>(TestFlaeche);
  TrimmungMin = -5.0f / 57.3f;
  TrimmungMax = 10.0f / 57.3f;
  Rolltraegheit = 1.0f;
  MaxNickrate = 0.5f;
  ACRollrate = 0.8f;
  ACRollschritt = 0.2f;
  StabileQuerlage = 0.5f;
  CosStabileQuerlage = std::cos(0.5f);
  Bodenlage = 6.0f / 57.3f;
  Schiebewiderstand = 0.2f;
  BremsklappenSchritt = 0.1f;
  BremsklappenMax = 0.5f;
  VneKlappe[1] = 70;
  MaxLastvielfaches = 7;
  BuffetAbstand = -0.5f;

  // Exterior model: origin 1 m above the wheel, wing tips at +-7.5 m,
  // 0.8 m above the wheel.
  auto& m = FlugzeugModelle[0];
  m.AnzahlPunkte = 6;
  m.Punkte[0] = {0, 0, -1.0f};
  m.Punkte[1] = {0, 0, 0};
  m.Punkte[2] = {0.3f, 7.5f, -0.8f};
  m.Punkte[3] = {0.3f, -7.5f, -0.8f};
  m.Punkte[4] = {4.0f, 0, -0.5f};
  m.Punkte[5] = {-5.0f, 0, -1.2f};
  Bodenabstand = -1.0f + 0.04f;
  Pilotenauge = {0.5f, 0, -0.9f};
}

// Flat ground at Bodenz over the whole grid; the scenery corner at the
// origin, a flyable area of 100 km.
inline void SetzeLandschaft() {
  using namespace gw;
  for (auto& row : HeightGrid) row.fill(static_cast<float>(Bodenz));
  SceneryXMin = 0;
  SceneryYMin = 0;
  FlyLimitXMin = -100000;
  FlyLimitXMax = 100000;
  FlyLimitYMin = -100000;
  FlyLimitYMax = 100000;
}

// One airfield: runway heading north (0), 800 m long, 30 m wide, reference
// point at (1000, 2000), winch launch; its runway outline and start area.
inline void SetzeFlugplatz(std::int32_t startart = 1) {
  using namespace gw;
  AnzahlFlugplaetze = 1;
  auto& A = Flugplaetze[0];
  A.Pistenrichtung = 0;
  A.Bezugspunkt = {1000, 2000, static_cast<float>(Bodenz)};
  A.Pistenstart = {985, 1995, static_cast<float>(Bodenz)};
  A.Startart = startart;
  A.Platzrundenseite = 1;
  AktFlugplatz = 0;
  StartFlugplatz = 0;
  const float L = 800, w = 30;
  auto& f = OutlandingFields[0];
  // Outline: 60 m behind to L - 60 ahead (north is -y), 0.66 w left (-x), 0.33 w right.
  f.Ecken[0] = {1000 - 0.66f * w, 2000 + 60, 0};
  f.Ecken[1] = {1000 - 0.66f * w, 2000 - (L - 60), 0};
  f.Ecken[2] = {1000 + 0.33f * w, 2000 - (L - 60), 0};
  f.Ecken[3] = {1000 + 0.33f * w, 2000 + 60, 0};
  StartAreaRect[1] = {990, 2005, 0};
  StartAreaRect[2] = {990, 1940, 0};
  StartAreaRect[3] = {1010, 1940, 0};
  StartAreaRect[4] = {1010, 2005, 0};
  NearestFieldToHome = 1;
}

// The defaults of a run: the start-up's global values without a start file.
inline void SetzeGrundwerte(float framerate = 50) {
  using namespace gw;
  Framerate = framerate;
  FramerateInt = static_cast<std::int32_t>(std::lround(framerate));
  GemesseneFPS = framerate;
  Lagefaktor = 1;
  KnueppelFrei = 1;
  MaxSinkLandung = -3;
  Blickschritt = 0.08726f;
  Cockpitsicht = 1;
  SichtNormal = 1;
  Cockpitbewegung = 1;
  KopfBewegungsfaktor = 7;
  VarioMittelRoh = 70;
  VarioMittelTE = 50;
  AveragerZeit = 30;
  RollSoundSlot = 7;
  Schrittzeit = 1 / framerate;
}

// One flight sub-step in the frame loop's order.
inline void SubStep() {
  using namespace gw;
  Fluglage();
  Flugphysik();
  ComputeSollfahrt();
  UpdateWinkelSinCos();
  BuildMatrizen();
  Positionsberechnung();
  UpdateVarioSignals();
}

// Free flight from (x, y) at `hoehe` m above the ground on heading Kurs 0.
inline void Freiflug(float hoehe, float x = 20000, float y = 20000) {
  using namespace gw;
  SegelflugzeugX = x;
  SegelflugzeugY = y;
  SegelflugzeugZ = GetTerrainHeight(x, y) - hoehe;
  AugeX = x;
  AugeY = y;
  AugeZ = SegelflugzeugZ;
  Abgehoben = 1;
  Ausgeklinkt = 1;
  FlugGestartet = 1;
  FrameZaehler = 100;
  Bahnwinkel = -0.034904f;
  Gewicht = static_cast<float>(TestMasse * 9.81);
  Fahrt = 25;
  HoeheUeberGrund = -hoehe;
  UpdateWinkelSinCos();
  BuildMatrizen();
}

// The demo glider type "Demo" of the demo base folder: the generator derives
// its tables from the LS 4's published speed polar at 361 kg.
struct LS4Polar : Polar3 {
  LS4Polar() {
    v1 = 80 / 3.6;
    w1 = -0.60;
    v2 = 120 / 3.6;
    w2 = -0.93;
    v3 = 180 / 3.6;
    w3 = -2.30;
  }
};

// Start file, global defaults, elevation grid, tile index and the demo
// glider's aircraft data and cockpit layout, as the start-up reads them.
inline void LadeDemotyp() {
  if (!LadeDemoLandschaft()) throw std::runtime_error("no demo folder at " GW_DEMO_DIR);
  gw::LadeACdata();
  gw::LadeCockpitLayout();
}

// The demo's start-up up to the airfield traffic, with the glider on the
// ground at airfield `platz` for its launch, carrying `wasser` kg of water
// ballast, and no rope break, and the airfield's runway outline and start
// area laid out as the start-up lays them out: the frames before the pilot's
// SPACE.
inline void LadeDemoStart(std::int32_t platz, float wasser = 0) {
  using namespace gw;
  LadeDemotyp();
  // The water is on board before the polars are prepared, as the start
  // file's is: the stall speeds, and the winch's pull speed with them, are
  // those of the glider as it launches.
  Wasserballast = std::min(wasser, MaxWasserballast);
  StartFlugplatz = ZielFlugplatz = AktFlugplatz = platz;
  ReadKumpelinfo();
  PreparePolars();
  FlugzeugModelle[0].Dateiname = AussenModellDatei;
  LoadDDDFlugzeug(0);
  FindFluegelspitzen();
  ReadAirportinfo();
  InitStartSituation();
  SeilrissMoeglich = 0;
  MakePlatzRouten();
  InitPlatzVerkehr();
  SetFlugplatzMarken(platz);
}

}  // namespace gwtest
