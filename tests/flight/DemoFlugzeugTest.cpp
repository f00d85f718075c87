// The demo glider type read end to end: aircraft data and cockpit layout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/InitVariablen.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "world/DDD.h"
#include "world/ModellTabellen.h"

namespace {

void LadeDemoFlugzeug() {
  ASSERT_EQ(::chdir((std::string(GW_DEMO_DIR) + "/EXE").c_str()), 0);
  gw::ReadStartInfo();
  gw::InitVariablen();
  gw::LadeACdata();
  gw::LadeCockpitLayout();
}

// Linear interpolation in rows of rising x, held at the ends.
template <typename Rows, typename X, typename Y>
double Tabelle(const Rows& rows, double arg, X x, Y y) {
  if (arg <= x(rows.front())) return y(rows.front());
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (x(rows[i]) > arg) {
      const auto &a = rows[i - 1], &b = rows[i];
      return y(a) + (y(b) - y(a)) * (arg - x(a)) / (x(b) - x(a));
    }
  return y(rows.back());
}

TEST(DemoFlugzeug, AircraftDataOfAFifteenMetreSingleSeater) {
  gw::CaptureWarnings(true);
  LadeDemoFlugzeug();
  EXPECT_EQ(gw::CapturedWarnings(), "");
  EXPECT_EQ(gw::ACName, "Demo LS 4");
  EXPECT_EQ(gw::AnzWoelbklappen, 1);
  EXPECT_EQ(gw::Woelbklappe, 1);
  EXPECT_FLOAT_EQ(gw::Flaeche, 10.5f);
  EXPECT_FLOAT_EQ(gw::Leermasse, 361.0f);
  EXPECT_FLOAT_EQ(gw::VneKlappe[1], 75.0f);
  EXPECT_FLOAT_EQ(gw::MaxLastvielfaches, 5.3f);
  EXPECT_FLOAT_EQ(gw::MaxWasserballast, 140.0f);
  EXPECT_EQ(gw::Doppelsitzer, 0);
  EXPECT_EQ(gw::Motorsegler, 0);
  EXPECT_EQ(gw::ACRecord.LayoutDatei, "DemoLayout.txt");
  EXPECT_EQ(gw::AussenModellDatei, "DemoAussen.DDD");
  EXPECT_EQ(gw::CockpitModellDatei, "DemoCockpit.DDD");
  EXPECT_FLOAT_EQ(gw::ACRecord.SchleppKupplung.x, 2.75f);
  EXPECT_FLOAT_EQ(gw::ACRecord.WindenKupplung.z, 0.55f);

  const auto& kurve = gw::PolarTabellen[1].AuftriebsKurve;
  EXPECT_FLOAT_EQ(kurve.CAmax, 1.45f);
  EXPECT_FLOAT_EQ(kurve.Abrisswinkel, 10.0f / 57.3f);
  float groesste = -9;
  for (const auto& p : kurve.Punkte) groesste = std::max(groesste, p.CA);
  EXPECT_FLOAT_EQ(groesste, kurve.CAmax);  // the curve tops at CAmax ...
  auto ca = [&](double a) {
    return Tabelle(
        kurve.Punkte, a, [](auto& r) { return r.Alpha; }, [](auto& r) { return r.CA; });
  };
  EXPECT_NEAR(ca(kurve.Abrisswinkel), 1.45, 1e-6);  // ... at the stall angle
  EXPECT_NEAR(ca(-6 / 57.3), 0.0, 1e-6);            // zero lift at -6 degrees
  // With the trim neutral (angle of attack 0) the glider carries its weight
  // at about 108 km/h, as a real one does: left alone after a launch it
  // flies on at a sensible speed.
  const double qS = 0.5 * 1.225 * 10.5;
  EXPECT_NEAR(std::sqrt(361 * 9.81 / (qS * ca(0))) * 3.6, 108, 3);

  // The published speed polar comes back out of the tables: at each speed the
  // lift carries the weight along the glide path, the polar gives the drag.
  const double W = 361 * 9.81, rhoS = 1.225 * 10.5;
  const auto& polar = gw::PolarTabellen[1].WiderstandsPolare;
  const double punkte[][2] = {{80, 0.60}, {120, 0.93}, {180, 2.30}, {100, 0.70}};
  for (const auto& pt : punkte) {
    SCOPED_TRACE(pt[0]);
    const double V = pt[0] / 3.6;
    double gamma = 0, cl = 0, cd = 0;
    for (int it = 0; it < 5; ++it) {
      cl = 2 * W * std::cos(gamma) / (rhoS * V * V);
      cd = Tabelle(
          polar, cl, [](auto& r) { return r.CA; }, [](auto& r) { return r.CW; });
      gamma = std::atan(cd / cl);
    }
    EXPECT_NEAR(V * std::sin(gamma), pt[1], 0.02 * pt[1]);
  }
}

TEST(DemoFlugzeug, CockpitLayoutForTheStartFilesScreen) {
  LadeDemoFlugzeug();
  const auto& ac = gw::ACRecord;
  EXPECT_EQ(gw::BildBreite, 1024);
  EXPECT_FLOAT_EQ(gw::PanelMassstab, 1.0f);
  EXPECT_EQ(ac.InstrumentAnzahl, 9);
  EXPECT_EQ(ac.InstFahrtmesser, 1);
  EXPECT_EQ(ac.InstVario1, 1);
  EXPECT_EQ(ac.Einziehfahrwerk, 1);
  EXPECT_EQ(ac.Woelbklappenhebel, 0);
  EXPECT_EQ(gw::FahrwerkAnzeige, 1);
  EXPECT_FLOAT_EQ(ac.Instrumente[0].Maximum, 280.0f);
  EXPECT_FLOAT_EQ(ac.Instrumente[3].MitteX, -82.0f);  // mm right of the panel's top centre
  EXPECT_EQ(ac.Instrumente[6].Farbe[0], 250);
  EXPECT_EQ(ac.FadenFarbe[0], 220);
  EXPECT_FLOAT_EQ(ac.KnueppelRuhewinkel[1], 6.0f);
  EXPECT_FLOAT_EQ(gw::Sichtwinkel, 50.0f);
  EXPECT_FLOAT_EQ(gw::KopfNickStandard, -8.0f / 57.3f);
  EXPECT_FLOAT_EQ(gw::Pilotenauge.x, 1.15f);
  EXPECT_FLOAT_EQ(gw::ACsurfaces[0][0].x, 1.25f);
  // The panel lies ahead of the eye and below it.
  EXPECT_GT(ac.PanelPunkt.x, gw::Pilotenauge.x + 0.3f);
  EXPECT_GT(ac.PanelPunkt.z, gw::Pilotenauge.z);
}

}  // namespace

namespace {

TEST(DemoFlugzeug, ExteriorAndCockpitModels) {
  gw::CaptureWarnings(true);
  LadeDemoFlugzeug();
  gw::FlugzeugModelle[0].Dateiname = gw::AussenModellDatei;
  gw::FlugzeugModelle[1].Dateiname = gw::CockpitModellDatei;
  testing::internal::CaptureStdout();
  gw::LoadDDDFlugzeug(0);
  gw::LoadDDDFlugzeug(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(gw::CapturedWarnings(), "");

  const auto& a = gw::FlugzeugModelle[0];
  ASSERT_GT(a.AnzahlPunkte, 100);
  // The reference point 0.86 m above the bottom of the wheel.
  EXPECT_FLOAT_EQ(a.Bodenversatz, -0.86f);
  EXPECT_FLOAT_EQ(gw::Bodenabstand, -0.82f);
  // Wing tips as the rest-on-the-ground search finds them: raised more than
  // 0.2 m above the ground point, within 0.2 m of the outermost span.
  const float G = a.Punkte[1].z;
  float maxY = 0, minY = 0;
  for (int i = 0; i < a.AnzahlPunkte; ++i)
    if (a.Punkte[i].z < G - 0.2f) {
      maxY = std::max(maxY, a.Punkte[i].y);
      minY = std::min(minY, a.Punkte[i].y);
    }
  EXPECT_FLOAT_EQ(maxY, 7.5f);
  EXPECT_FLOAT_EQ(minY, -7.5f);
  int rad = 0, aussen = 0, texturiert = 0;
  for (int i = 0; i < a.AnzahlFlaechen; ++i) {
    const auto& f = a.Flaechen[i];
    rad += f.Tag == 2;
    aussen += f.Tag == 3;
    if (f.Textur == 1) {
      ++texturiert;
      for (int c = 0; c < 3; ++c) {
        const auto& uv = a.TexturPunkte[a.TexturFlaechen[i].Index[c]];
        EXPECT_GT(uv.u, 0.0f);
        EXPECT_LT(uv.v, 1.0f);
      }
    }
  }
  EXPECT_GT(rad, 0);         // the main wheel
  EXPECT_GT(aussen, 0);      // the outer wing panels
  EXPECT_EQ(texturiert, 4);  // the fin, both sides
  EXPECT_EQ(a.AnzahlTexturFlaechen, a.AnzahlFlaechen);
  EXPECT_GT(a.AnzahlSchatten, 4);
  EXPECT_TRUE(gw::FileExists(gw::ACDatenPfad + a.Textur1.str()));

  const auto& c = gw::FlugzeugModelle[1];
  int glas = 0, linien = 0;
  for (int i = 0; i < c.AnzahlFlaechen; ++i) {
    glas += c.Flaechen[i].Tag == 8 && c.Flaechen[i].Alpha < 1;
    linien += c.Flaechen[i].Ecken == 2;
  }
  EXPECT_GT(glas, 0);
  EXPECT_GT(linien, 0);
  EXPECT_EQ(c.Texturgroesse, 0);
}

}  // namespace
