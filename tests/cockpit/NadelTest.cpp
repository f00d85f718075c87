// The needle angles of the cockpit instruments, read through the element
// drawer's observer: exact before the flight (airspeed law with its stops,
// altimeter with pressure-setting changes, vario limits and unit factors,
// heading, clock), and in flight jittering about the true reading with one
// random draw per needle and frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cockpit/Instrumente.h"
#include "cockpit/Sollfahrttools.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "render/Instrumentelemente.h"
#include "sound/SoundModelle.h"

namespace {

// Elements reported by the latest drawer call. Winkel empties the list before each call and leaves
// it filled afterwards, so a test can check pivot, type and length as well as the angles.
std::vector<gw::InstrumentElement> g_gesehen;

bool Merke(const gw::InstrumentElement& e) {
  g_gesehen.push_back(e);
  return false;
}

class Nadeln : public testing::Test {
 protected:
  void SetUp() override {
    g_gesehen.clear();
    // The observer is a global hook; TearDown takes it out again so that it does not stay
    // installed beyond this fixture.
    gw::g_instrument_element_observer = Merke;
    auto& in = gw::ACRecord.Instrumente;
    // Airspeed: 0.02 rad per km/h, -2.5 rad at zero, a small bend, 40 .. 280.
    in[0] = Satz(1, -2.5f, 0.02f, 40, 280, -1e-5f);
    in[1] = Satz(1, 0.1f, 0, 0, 0, 0);  // altimeter: zero angle 0.1
    in[2] = Satz(1, 0, 0, 0, 0, 0);
    // Every other record has length 30, so 17 shows that the altimeter's second hand takes its
    // length from this record.
    in[2].Laenge = 17;
    in[3] = Satz(1, 0, 10, -5, 5, 0.01f);  // main vario: 10 units a turn
    in[4] = Satz(1, 0, 0, 0, 0, 0);
    in[5] = Satz(1, 0, 0, 0, 0, 0);
    in[6] = Satz(1, -1.5708f, 10, -5, 5, 0);
    in[7] = Satz(1, 0, 10, -5, 5, 0);
    in[8] = Satz(1, 0, 10, -5, 5, 0.01f);
  }
  void TearDown() override { gw::g_instrument_element_observer = nullptr; }

  // Arguments run: unit, angle at zero, scale, lower stop, upper stop, bend. The geometry is the
  // same for all records, and 12 and 34 differ so that a swap of the pivot's coordinates would
  // show.
  static gw::Instrument Satz(std::int32_t art, float null, float skala, float min, float max, float biegung) {
    gw::Instrument in;
    in.Art = art;
    in.WinkelNull = null;
    in.Skalenwert = skala;
    in.Minimum = min;
    in.Maximum = max;
    in.WinkelQuadrat = biegung;
    in.MitteX = 12;
    in.MitteY = 34;
    in.Laenge = 30;
    in.Innenradius = 2;
    in.Breite = 1;
    in.Elementtyp = 3;
    return in;
  }
  // The angles of the elements one drawer draws.
  template <typename F>
  static std::vector<float> Winkel(F zeichne) {
    g_gesehen.clear();
    zeichne();
    std::vector<float> w;
    for (const auto& e : g_gesehen) w.push_back(e.a);
    return w;
  }
};

// Slightly less than two pi, and the altimeter and clock tests use 6.28329, slightly more. Do not
// unify them: at half a turn the exact value would move a vario needle by about 0.0002 rad, well
// over the tolerance of 1e-5.
constexpr float Kreis = 6.2827225f;

// The stops apply after conversion to the display unit. 500 km/h in unit 3 is 310.7 and is held at
// 280, while 0 km/h is held at 40 and gives -2.5 + 0.8 - 0.016 = -1.716 rad.
TEST_F(Nadeln, AirspeedFollowsItsLawBetweenItsStops) {
  auto& in = gw::ACRecord.Instrumente[0];
  struct Fall {
    float kmh;
    std::int32_t art;
    float anzeige;  // the value the law sees
  } faelle[] = {{0, 1, 40},    {100, 1, 100},           {280, 1, 280},
                {400, 1, 280}, {200, 2, 200 * 0.5396f}, {300, 3, 300 * 0.6214f},
                {500, 3, 280}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.kmh << " km/h, unit " << f.art);
    in.Art = f.art;
    gw::Fahrt = f.kmh / 3.6f;
    const auto w = Winkel(gw::DrawAirspeedNeedle);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NEAR(w[0], -2.5f + 0.02f * f.anzeige - 1e-5f * f.anzeige * f.anzeige, 1e-5);
    EXPECT_EQ(g_gesehen[0].dx, in.MitteX);
    EXPECT_EQ(g_gesehen[0].dy, in.MitteY);
    EXPECT_EQ(g_gesehen[0].Typ, in.Elementtyp);
  }
}

// Height is HoehenmesserNullZ minus SegelflugzeugZ, with z negative above ground level. A setting
// of 1010 against 1020 gives a zero of -87.6, so z = -1500 reads 1412.4 m.
TEST_F(Nadeln, AltimeterReadsTheHeightAboveThePressureSetting) {
  struct Fall {
    float qnh, z;
    std::int32_t art;
    float hoehe;  // indicated, in display units
  } faelle[] = {
      {1020, -1500, 1, 1500},
      {1010, -1500, 1, 1500 - 10 / 0.1142f},
      {1030, -800, 2, (800 + 10 / 0.1142f) * 3.281f},
      {1020, 0, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.qnh);
    gw::LuftdruckNN = 1020;
    gw::Hoehenmessereinstellung = f.qnh;
    // Derived here from setting and pressure, so it must be recomputed whenever one of the two
    // changes.
    gw::HoehenmesserNullZ = (f.qnh - gw::LuftdruckNN) / 0.1142f;
    gw::SegelflugzeugZ = f.z;
    gw::ACRecord.Instrumente[1].Art = f.art;
    const auto w = Winkel(gw::DrawAltimeter);
    ASSERT_EQ(w.size(), 2u);
    // One turn per 1000 units, and the other hand one per 10000. Angles are not reduced to a
    // single turn: the third case, 2912 feet, expects about 18.4 rad here.
    EXPECT_NEAR(w[0], f.hoehe * 6.28329f / 1000 + 0.1f, 2e-4);
    EXPECT_NEAR(w[1], f.hoehe * 6.28329f / 10000 + 0.1f, 2e-5);
    EXPECT_EQ(g_gesehen[1].L, 17) << "the second hand has its own look";
    EXPECT_EQ(g_gesehen[1].dx, 12) << "about the first hand's pivot";
  }
}

TEST_F(Nadeln, VariosClipInDisplayUnitsAndBendOnlyInVarioMode) {
  struct Fall {
    void (*zeichne)();
    int satz;
    float* signal;
    std::int32_t art;
    float faktor;
    bool biegung;
  } faelle[] = {
      {gw::DrawMainVarioNeedle, 3, &gw::VarioTE, 1, 1.0f, true},
      {gw::DrawMainVarioNeedle, 3, &gw::VarioTE, 3, 1.94256f, true},
      {gw::DrawMainVarioNeedle, 3, &gw::VarioTE, 2, 3.281f, true},
      {gw::DrawVarioNeedle2, 8, &gw::VarioTE, 2, 3.2816667f, true},
      {gw::DrawVarioNeedle3, 7, &gw::VarioRaw, 3, 1.94256f, false},
      {gw::DrawAveragerNeedle, 6, &gw::VarioAverager, 3, 1.94256f, false},
  };
  // Each drawer is held to its own factor. The 3.281 and 3.2816667 of the two varios in unit 2 are
  // kept apart on purpose, since at 1 m/s they differ by 0.0004 rad.
  for (const Fall& f : faelle) {
    for (float x : {1.0f, -2.0f, 4.0f, 9.0f, -9.0f}) {
      SCOPED_TRACE(testing::Message() << "record " << f.satz << " unit " << f.art << " at " << x << " m/s");
      // All three signals go to zero before the one under test is set, so a needle reading the
      // wrong signal shows zero instead of passing.
      gw::VarioTE = gw::VarioRaw = gw::VarioAverager = 0;
      *f.signal = x;
      auto& in = gw::ACRecord.Instrumente[static_cast<std::size_t>(f.satz)];
      in.Art = f.art;
      const auto w = Winkel(f.zeichne);
      ASSERT_EQ(w.size(), 1u);
      // The stops of 5 units are divided by the factor to get metres per second: in unit 3 the
      // needle stops at 2.574 m/s, so 4 and 9 give the same angle.
      const float wert = std::fmin(5 / f.faktor, std::fmax(-5 / f.faktor, x));  // limits in display units
      const float lin = wert * Kreis / in.Skalenwert * f.faktor;
      // The bend is subtracted as a square and so pulls both sides the same way: the main vario's
      // stops lie at about 3.043 and -3.240 rad.
      EXPECT_NEAR(w[0], lin + in.WinkelNull - (f.biegung ? in.WinkelQuadrat * lin * lin : 0), 1e-5);
    }
  }
  // In speed-to-fly mode the main vario shows the command without bend;
  // with the plain vario chosen it shows VarioRaw.
  gw::ACRecord.Instrumente[3].Art = 1;
  gw::VarioSollfahrtMode = 1;
  gw::SollfahrtSignal = 2;
  EXPECT_NEAR(Winkel(gw::DrawMainVarioNeedle)[0], 2 * Kreis / 10, 1e-5);
  // Speed-to-fly mode is still on, so this also shows that VarioOhneTE takes precedence over it
  // and brings the bend back.
  gw::VarioOhneTE = 1;
  gw::VarioRaw = 1;
  EXPECT_NEAR(Winkel(gw::DrawMainVarioNeedle)[0], Kreis / 10 - 0.01f * (Kreis / 10) * (Kreis / 10), 1e-5);
}

TEST_F(Nadeln, HeadingAndClock) {
  gw::Kompasskurs = 270;
  gw::Schiebewinkel = 0.1f;
  // The slip angle is in radians and the heading in degrees: 0.1 rad becomes 5.73 degrees, is
  // subtracted, and the result is turned back into radians.
  EXPECT_NEAR(Winkel(gw::DrawHeadingNeedle)[0], (270 - 5.73f) / 57.3f, 1e-5);

  gw::UhrModus = 1;
  gw::SimZeit = 45000.6;  // 12:30:00.6
  const auto w = Winkel(gw::DrawCockpitClock);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_NEAR(w[0], 45000.6 / 3600 * 6.28329 / 12, 1e-4) << "hour hand just past twelve";
  EXPECT_NEAR(w[1], 45000.6 / 60 * 6.28329 / 60, 1e-3) << "minute hand pointing down";
  // 45000.6 must round up to 45001; cutting it off would put the hand 0.105 rad behind. The angle
  // is about 4712 rad, where neighbouring floats lie 0.0005 apart, hence the wide tolerance.
  EXPECT_NEAR(w[2], 45001 * 6.28329 / 60, 1e-3) << "second hand on whole seconds";
  // Type 5 and inner radius -10 belong to the second hand itself; the records all say 3 and 2.
  EXPECT_EQ(g_gesehen[2].Typ, 5);
  EXPECT_EQ(g_gesehen[2].r0, -10);
  EXPECT_EQ(g_gesehen[0].L, 18) << "hour hand 0.6 of the length, rounded";
}

// In flight every jittering needle draws one random number per frame (the
// airspeed two) and jitters by (r - 0.5) A: on the mean it reads true.
TEST_F(Nadeln, InFlightTheJitterIsCentredOnTheReading) {
  // 1.5 m/s and 30 m/s (108 km/h) lie well between the stops, so clipping does not cut the jitter
  // on one side.
  gw::VarioTE = 1.5f;
  gw::Fahrt = 30;
  gw::TurbulenzAmplitude = 2;
  gw::WackelNick = 0;
  gw::HoehenmesserNullZ = 0;
  gw::SegelflugzeugZ = -1234;
  gw::Kompasskurs = 100;
  struct Fall {
    const char* name;
    void (*zeichne)();
    // Full width of the jitter in radians; the needle stays within half of it on either side. For
    // the airspeed it is 0.0045 + 0.0005 = 0.005.
    float A;
    int ziehungen;
  } faelle[] = {
      {"main vario", gw::DrawMainVarioNeedle, 0.012f, 1},
      {"vario 2", gw::DrawVarioNeedle2, 0.005f, 1},
      {"airspeed", gw::DrawAirspeedNeedle, 0.00015f * 30 + 2 / 4000.0f, 2},
      {"altimeter", gw::DrawAltimeter, 2 / 2000.0f + 0.004f, 1},
      {"heading", gw::DrawHeadingNeedle, 0.005f, 1},
      {"vario 3", gw::DrawVarioNeedle3, 0, 0},
      {"averager", gw::DrawAveragerNeedle, 0, 0},
      {"clock", gw::DrawCockpitClock, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gw::FlugGestartet = 0;
    // Before the flight the needle stands still, which gives the reading that the jitter is
    // measured against.
    const float wahr = Winkel(f.zeichne)[0];
    gw::FlugGestartet = 1;
    std::uint32_t s = gw::RandSeed;
    Winkel(f.zeichne);
    // Replays the generator's step on a copy of the seed, wrapping at 32 bits. With no draws
    // expected the seed must come out unchanged, so an additional draw anywhere in a drawer fails
    // here.
    for (int k = 0; k < f.ziehungen; ++k) s = s * 134775813u + 1u;
    EXPECT_EQ(gw::RandSeed, s) << "random draws per frame";
    // Needles without jitter stop here, because the strict comparisons below cannot hold with a
    // width of zero.
    if (f.A == 0) continue;
    double summe = 0, lo = 1e9, hi = -1e9;
    constexpr int N = 4000;
    for (int i = 0; i < N; ++i) {
      const double d = Winkel(f.zeichne)[0] - wahr;
      summe += d;
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    // For an even spread of width A the mean of 4000 draws scatters by about 0.005 A, so 0.03 A
    // leaves ample room for chance and still catches a shifted centre.
    EXPECT_LT(std::fabs(summe / N), 0.03 * f.A) << "mean off the reading";
    EXPECT_GE(lo, -0.5 * f.A - 1e-5);
    EXPECT_LE(hi, 0.5 * f.A + 1e-5);
    EXPECT_GT(hi - lo, 0.9 * f.A) << "it does jitter";
  }
}

}  // namespace
