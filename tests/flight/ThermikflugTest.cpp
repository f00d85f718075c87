// Flying in a thermal with the model's own sub-steps: a glider circling
// centred in a thermal of known strength and age climbs at the profile's
// lift less its own sink in the same turn, its varios follow, and in wind
// thermal and glider drift together.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "cockpit/Sollfahrttools.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "flight/Steigprofil.h"
#include "flight/Turbulenz.h"
#include "platform/HPCounter.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "support/Luft.h"

namespace {

using namespace gw;

std::int64_t uhrNs = 0;
std::int64_t Uhr() {
  return uhrNs;
}

constexpr float Bank = 35 / 57.3f;
float kursVorher = 0;

// One sub-step of the frame loop's flight branch, the bank held.
void Schritt() {
  kursVorher = Kurs;
  Querlage = Bank;
  gwtest::SubStep();
  Turbulenz();
  UpdateThermiken();
  UpdateThermikSicht();
  ++FrameZaehler;
  uhrNs += static_cast<std::int64_t>(1e9 / Framerate);
}

// The centre of the circle the glider flies through the air: its turn
// radius to the right of its heading.
void Kreismitte(float& x, float& y) {
  const double omega = (static_cast<double>(Kurs) - kursVorher) * Framerate;
  const double r = Fahrt * CosBahnwinkel / omega;
  x = static_cast<float>(SegelflugzeugX - r * std::sin(Kurs));
  y = static_cast<float>(SegelflugzeugY + r * std::cos(Kurs));
}

TEST(Thermikflug, CirclingInAThermalClimbsAtItsLiftLessTheTurnsSink) {
  for (float wind : {0.0f, 5.0f}) {
    SCOPED_TRACE("wind " + std::to_string(wind));
    gwtest::SetzeGrundwerte(50);
    gwtest::SetzeSegelflugzeug();
    gwtest::SetzeLuft(50000, 50000, 5, 46800);
    gwtest::SetzeFlugplatz();
    SetCounterSource(&Uhr);
    FindFluegelspitzen();
    TurbulenzAn = 0;
    Turbulenzstaerke = 0;
    Windrichtung = 90 / 57.3f;  // toward the east
    Windstaerke = wind;
    WindX = wind;
    WindY = 0;
    Trimmung = 5 / 57.3f;
    Anstellwinkel = Trimmung;
    ErzeugeWolkenformen();
    ACRecord.InstMittelwert = 1;
    gwtest::Freiflug(800, 20000, 20000);

    // Still air first: settle into the turn and learn its sink.
    ThermikAnzahl = 0;
    double sinken = 0;
    const int n = 50 * 40, mittel = 50 * 10;
    for (int i = 0; i < n; ++i) {
      Schritt();
      if (i >= n - mittel) sinken += SteigenLuft / mittel;
    }
    ASSERT_LT(sinken, -0.5);
    ASSERT_GT(sinken, -2.0);

    // A thermal of 2.5 m/s in the middle of the circle, its top where the
    // cloud base puts it, mature; a second one far away keeps the count.
    float mx = 0, my = 0;
    Kreismitte(mx, my);
    const float tau = (Wolkenbasis + 150) / 2.5f;
    gwtest::SetzeThermik(0, 'a', mx, my, 2.5f, tau, 3);
    gwtest::SetzeThermik(1, 'a', 45000, 45000, 2.5f, tau, 3);
    ThermikXMin = ThermikYMin = 500;
    ThermikXMax = ThermikYMax = 49500;
    ThermikMax = 2;
    ThermikSoll = 2;
    ThermikSchrittAnzahl = 2;
    InitThermikListe(9999);
    ASSERT_EQ(AktThermik, 0);

    const float z0 = SegelflugzeugZ;
    double profil = 0, abstand = 0;
    const int m = 50 * 60;
    std::array<float, 50 * 60> hoehen{};
    for (int i = 0; i < m; ++i) {
      profil += Steigwert(0, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ) / Framerate;
      Schritt();
      hoehen[static_cast<std::size_t>(i)] = SegelflugzeugZ;
      float kx = 0, ky = 0;
      Kreismitte(kx, ky);
      abstand = std::max(abstand, static_cast<double>(Entfernung2D(kx, ky, Thermiken[0].X, Thermiken[0].Y)));
    }
    EXPECT_EQ(AktThermik, 0);
    const double gewonnen = z0 - SegelflugzeugZ;
    const double erwartet = profil + sinken * m / Framerate;
    EXPECT_GT(gewonnen, 30);
    EXPECT_NEAR(gewonnen, erwartet, 0.02 * gewonnen);
    // The glider flew within the core's flat part: 2 .. 2.5 m/s of lift.
    EXPECT_GT(profil / 60, 2.0);
    EXPECT_LT(profil / 60, 2.5);
    // The varios show the climb of their windows (70 and 600 samples).
    auto steigen = [&](int fenster) {
      return (hoehen[static_cast<std::size_t>(m - 1 - fenster)] - SegelflugzeugZ) * Framerate / fenster;
    };
    EXPECT_NEAR(VarioRaw, steigen(VarioMittelRoh), 0.02 * steigen(VarioMittelRoh));
    EXPECT_NEAR(VarioAverager, steigen(20 * AveragerZeit), 0.02 * steigen(20 * AveragerZeit));
    // Thermal and circle drifted together with the wind.
    EXPECT_NEAR(Thermiken[0].X - mx, wind * 60, 0.01 * wind * 60 + 0.01);
    EXPECT_LT(abstand, 15);
  }
}

}  // namespace
