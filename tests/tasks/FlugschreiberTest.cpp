// The flight recorder: its cadence at several frame rates and time
// accelerations, the full table, and the flight-path file byte for byte
// (fixed fields, negative and too-wide values, CR LF, the first and last
// lines), written whole or not at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Motor.h"
#include "flight/Position.h"
#include "platform/Dateien.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "support/TestSupport.h"
#include "tasks/Flugschreiber.h"

namespace {

using namespace gw;

std::int64_t g_counter_ns = 0;
std::int64_t Counter() {
  return g_counter_ns;
}

// The run's clock (ZeitMs) reads `ms`.
void Laufzeit(std::int64_t ms) {
  g_counter_ns = ms * 1000000;
  SetCounterSource(Counter);
}

// The frames at which samples fall when the recorder starts at frame 3 and
// the frame driver asks from frame 6 on.
std::vector<int> Sampleframes(float fps, int raffer, int frames) {
  Framerate = fps;
  Zeitraffer = raffer;
  std::vector<int> at;
  for (FrameZaehler = 1; FrameZaehler <= frames; ++FrameZaehler) {
    if (FrameZaehler == 3) StartFlugschreiber();
    if (FrameZaehler > 5) {
      const int vorher = FlugschreiberAnzahl;
      FlugschreiberSample();
      if (FlugschreiberAnzahl != vorher) at.push_back(FrameZaehler);
    }
  }
  return at;
}

TEST(Flugschreiber, CadenceByFrameRateAndTimeAcceleration) {
  struct Case {
    float fps;
    int raffer;
    int first, step;  // first sample frame, frames between samples
  } cases[] = {
      {25, 1, 53, 50},                         // 3 + 2 x 25, then every 50
      {25, 4, 53, 12},                         // 2 x trunc(6.25)
      {60, 1, 123, 120}, {59.9f, 4, 121, 28},  // 2 x trunc(59.9) = 118; 2 x trunc(14.975)
      {15, 4, 33, 6},    {3, 4, 9, 1},         // below one frame per sub-step interval: every frame
      {2, 1, 7, 4},
  };
  for (const auto& c : cases) {
    FlugschreiberAnzahl = 0;
    const auto at = Sampleframes(c.fps, c.raffer, 400);
    ASSERT_GE(at.size(), 3u) << c.fps << " x" << c.raffer;
    EXPECT_EQ(at[0], c.first) << c.fps << " x" << c.raffer;
    for (std::size_t i = 1; i < at.size(); ++i)
      ASSERT_EQ(at[i] - at[i - 1], c.step) << c.fps << " x" << c.raffer << " sample " << i;
    EXPECT_EQ(FlugschreiberAnzahl, static_cast<int>(at.size()) + 1);
  }
}

TEST(Flugschreiber, SampleHoldsTheGlidersStateAndAFullTableKeepsTheNewest) {
  SimZeit = 43200.4;
  SegelflugzeugBreite = 47.5f;
  SegelflugzeugLaenge = 11.25f;
  SegelflugzeugZ = -812.5f;
  Querlage = -0.1f;
  Bahnwinkel = 0.05f;
  Kurs = 6.5f;  // taken as it comes, beyond a full turn
  Fahrt = 28;
  Steigen = -0.7f;
  ThermikSteigen = 2.5f;
  Gelaendehoehe = -430;
  Motorleistung = 20;
  MotorAn = 1;
  MotorLaeuft = 1;
  FrameZaehler = 10;
  FlugschreiberAnzahl = 1;
  FlugschreiberSample();
  const FlugschreiberPunkt& p = FlugschreiberDaten[1];
  EXPECT_EQ(p.Zeit, 43200.4f);
  EXPECT_EQ(p.Breite, 47.5f);
  EXPECT_EQ(p.Laenge, 11.25f);
  EXPECT_EQ(p.Hoehe, 812.5f);
  EXPECT_FLOAT_EQ(p.QuerlageGrad, -5.73f);
  EXPECT_FLOAT_EQ(p.BahnwinkelGrad, 2.865f);
  EXPECT_FLOAT_EQ(p.KursGrad, 6.5f * 57.3f + 90);
  EXPECT_EQ(p.Fahrt, 28.0f);
  EXPECT_EQ(p.Steigen, -0.7f);
  EXPECT_EQ(p.Aufwind, 2.5f);
  EXPECT_EQ(p.Grundhoehe, 430.0f);
  EXPECT_EQ(p.Motor, 1.0f);
  EXPECT_EQ(FlugschreiberAnzahl, 2);
  MotorLaeuft = 0;  // switched on, not running
  FlugschreiberSample();
  EXPECT_EQ(FlugschreiberDaten[2].Motor, 0.0f);

  // Full: the last entry takes every further sample; nothing is written beyond it.
  FlugschreiberAnzahl = FlugschreiberGroesse;
  for (float f : {100.0f, 101.0f}) {
    Fahrt = f;
    FlugschreiberFrame = 0;
    FlugschreiberSample();
    EXPECT_EQ(FlugschreiberAnzahl, FlugschreiberGroesse);
    EXPECT_EQ(FlugschreiberDaten[FlugschreiberGroesse - 1].Fahrt, f);
    EXPECT_EQ(LetzterSample().Fahrt, f);
  }
}

std::string Zeile(int i, double zeit, double breite, double laenge, double hoehe, double grund, double quer,
                  double bahn, double kurs, double fahrt, double steigen, double aufwind, double motor) {
  char buf[400];
  std::snprintf(buf, sizeof buf,
                "%10d%10.0f%10.5f%10.5f%10.2f%10.2f%10.2f%10.2f%10.1f%10.2f%10.2f%10.2f%10.1f\r\n", i, zeit,
                breite, laenge, hoehe, grund, quer, bahn, kurs, fahrt, steigen, aufwind, motor);
  return buf;
}

TEST(Flugschreiber, FileBytes) {
  // Quit before frame 3: no samples at all; the run time, the task distance, the speed.
  Laufzeit(3723400);
  Aufgabenstrecke = 100000;
  EXPECT_EQ(TrackDateiText(), "0\r\n      3723  100000.0     96.69\r\n");
  // Quit after the start but before the first sample; a free flight's zero distance.
  FrameZaehler = 3;
  StartFlugschreiber();
  Aufgabenstrecke = 0;
  EXPECT_EQ(TrackDateiText(), "1\r\n      3723       0.0      0.00\r\n");
  // No run time measured: no speed, not "nan".
  Laufzeit(0);
  Aufgabenstrecke = 5000;
  EXPECT_EQ(TrackDateiText(), "1\r\n         0    5000.0      0.00\r\n");

  // Two samples: a negative bank in its field, an altitude wider than its
  // field (written whole, the rest moved right), the terrain in field 6.
  Laufzeit(7200000);
  FlugschreiberDaten[1] = {36000.4f, 47.123456f, 11.98765f, 1234.567f, -5.5f,  3.25f,
                           450.04f,  27.777f,    -1.234f,   0.5f,      432.1f, 0};
  FlugschreiberDaten[2] = {36002, -0.5f, -179.999995f, 12345678.0f, 62.5f, -0.004f, -90.05f,
                           -3,    0,     -12.345f,     -0.001f,     1};
  FlugschreiberAnzahl = 3;
  const std::string erwartet = "3\r\n" +
                               Zeile(1, 36000.4f, 47.123456f, 11.98765f, 1234.567f, 432.1f, -5.5f, 3.25f,
                                     450.04f, 27.777f, -1.234f, 0.5f, 0) +
                               Zeile(2, 36002, -0.5f, -179.999995f, 12345678.0f, -0.001f, 62.5f, -0.004f,
                                     -90.05f, -3, 0, -12.345f, 1) +
                               "      7200    5000.0      2.50\r\n";
  EXPECT_EQ(TrackDateiText(), erwartet);
  EXPECT_NE(erwartet.find("     -5.50"), std::string::npos);
  EXPECT_NE(erwartet.find("12345678.00"), std::string::npos);
}

TEST(Flugschreiber, FileIsWrittenWholeOrNotAtAll) {
  gwtest::BaseFolder base("track");
  gw::MakeFolders(base.Path("Daten/Allgemeines"));
  TrackDatei = base.root() + "Daten\\Allgemeines\\flightpath.trs";
  FlugschreiberAnzahl = 1;
  // The closing line holds the run time: a clock that stands still gives the
  // file and the text made after it the same one.
  Laufzeit(5904500);
  SchreibeTrackDatei();
  EXPECT_EQ(gwtest::ReadFile(base.Path("Daten/Allgemeines/flightpath.trs")), TrackDateiText());

  // A write that fails is reported, and the older file, which would pass for
  // this flight's path, is gone.
  gw::MakeFolders(base.Path("Daten/Allgemeines/flightpath.trs.tmp"));
  CaptureWarnings(true);
  SchreibeTrackDatei();
  EXPECT_NE(CapturedWarnings().find("flightpath.trs could not be written"), std::string::npos)
      << CapturedWarnings();
  EXPECT_FALSE(FileExists(base.Path("Daten/Allgemeines/flightpath.trs")));
}

}  // namespace
