// The air set up in code for the thermal tests: a scenery of a given size
// over the flat ground of Segelflugzeug.h, one thermal-map class everywhere,
// the day curve of convection, and thermals placed by hand.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "flight/ThermikKarte.h"
#include "render/KachelIndex.h"
#include "render/NearMesh.h"
#include "support/Segelflugzeug.h"

namespace gwtest {

// A scenery breite x hoehe metres from the origin over flat ground at Bodenz,
// the map at class `klasse` everywhere, weather level W, time of day t (s).
inline void SetzeLuft(float breite, float hoehe, std::int32_t W, double t, std::uint16_t klasse = 4) {
  using namespace gw;
  SetzeLandschaft();
  SceneryXMax = breite;
  SceneryYMax = hoehe;
  for (auto& spalte : ThermikKarte) spalte.fill(klasse);
  WetterStufe = W;
  StartZeit = static_cast<std::int64_t>(t);
  SimZeit = t;
  KonvektionsMax = 1500;
  KonvektionsZeit = 54000;
  Wolkenbasis = WolkenbasisZurZeit(t);
  NearTerrainRadius = 9800;
  WolkenSichtweite = NearTerrainRadius + 3000;
  FogRadius = NearTerrainRadius;
  ThermikSichtTakt = 10;
  WolkenschattenAn = 1;
  if (Framerate <= 0) Framerate = 50;
}

// Thermal i of a hand-made table: at (x, y) with strength s, rise time tau
// (its top at -tau x s), age alter x tau, both radius factors rf and life
// factor L.  The table then holds i + 1 thermals.
inline gw::Thermik& SetzeThermik(std::int32_t i, char typ, float x, float y, float s, float tau, float alter,
                                 float rf = 1.2f, float L = 6) {
  using namespace gw;
  Thermik& t = Thermiken[static_cast<std::size_t>(i)];
  t = Thermik{};
  t.Typ = typ;
  t.X = x;
  t.Y = y;
  t.Staerke = s;
  t.Obergrenze = -tau * s;
  t.Steigzeit = tau;
  t.Alter = alter * tau;
  t.RadiusFaktorUnten = rf;
  t.RadiusFaktorOben = rf;
  t.Lebensfaktor = L;
  t.Klasse = 4;
  t.Drehrichtung = i % 2 == 1 ? 1 : -1;
  t.SaeulenKopf = -s * t.Alter;
  t.SaeulenFuss = tau * L * s + t.SaeulenKopf;
  ThermikAnzahl = i + 1;
  return t;
}

}  // namespace gwtest
