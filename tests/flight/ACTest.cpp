/*
 * Loads made-up aircraft data files through LadeACdata and checks the globals it fills. ACDatei
 * builds a complete, valid file in memory; a test replaces single lines, sets the globals that the
 * load takes into account, such as the ballast, and then calls Lade, which writes the file, points
 * the path and type at it and runs the loader. The results stay in globals after the file object
 * is gone. The tests cover the order of the lines, the derived limits, and what a faulty line
 * costs: a warning, a refused name or a stopped start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "platform/Report.h"
#include "support/TestSupport.h"

namespace {

// An aircraft data file of N flap settings, line by line (1-based), with
// values that name their line: flap k's drag at row i is 0.01 + i / 1000 +
// k / 10000, and so on.  Single lines can be replaced before writing.
struct ACDatei {
  gwtest::BaseFolder base{"ac"};
  int N;
  std::map<int, std::string> zeilen;

  explicit ACDatei(int n) : N(n) {
    // Builds one row: a leading number, then one value for each flap setting. Rows without a
    // leading number are made by cutting it off with its blank, four characters for "200 " and two
    // for "0 ".
    auto reihe = [&](double erster, auto wert) {
      std::string s = Zahl(erster);
      for (int k = 1; k <= N; ++k) s += " " + Zahl(wert(k));
      return s;
    };
    zeilen[1] = "Test Glider 15m  ";
    zeilen[2] = "comment 7 8 9";
    zeilen[3] = "";
    zeilen[4] = "-----";
    zeilen[5] = std::to_string(N) + "   flap settings";
    zeilen[6] = reihe(200 + 0, [](int k) { return 200.0 + k; }).substr(4);  // N speeds only
    for (int i = 0; i <= 30; ++i)
      zeilen[7 + i] = reihe(-1.0 + 0.1 * i, [i](int k) { return 0.01 + i / 1000.0 + k / 10000.0; });
    zeilen[38] = reihe(0, [](int k) { return 10.0 + k; }).substr(2);
    zeilen[39] = reihe(0, [](int k) { return 1.3 + k / 10.0; }).substr(2);
    for (int j = 0; j <= 40; ++j)
      zeilen[40 + j] = reihe(-10.0 + j, [j](int k) { return -0.7 + 0.1 * j + k / 100.0; });
    zeilen[81] = "-4 12";
    for (int l = 82; l <= 122; ++l) zeilen[l] = Zahl(l / 10.0) + " value of line " + std::to_string(l);
    zeilen[106] = "2";
    zeilen[113] = "5.3";
    zeilen[117] = "0.3 0.01 0.5";
    zeilen[118] = "2.6 0 0.25";
    zeilen[121] = "108";
    zeilen[122] = "0";
    zeilen[123] = "  Cockpit.bmp  ";
    zeilen[124] = "TestLayout.txt";
    zeilen[125] = "Panel_with_a_name_longer_than_25.bmp";
    zeilen[126] = "   TestCockpit.DDD ";
    zeilen[127] = "TestAussen.DDD";
    zeilen[128] = "0";
    zeilen[129] = "30";
    zeilen[130] = "12.5";
    zeilen[131] = "free";
    zeilen[132] = "free";
  }

  static std::string Zahl(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
  }

  void Lade() {
    std::string s;
    // The map is walked in key order, so a replaced line keeps its place. An erased key leaves no
    // empty line behind; the lines after it would move up.
    for (const auto& [nr, text] : zeilen) s += text + "\r\n";
    base.Write("Daten/AC-Daten/Test/TestACdata.txt", s);
    gw::ACDatenPfad = base.Path("Daten\\AC-Daten\\Test\\");
    // The loader forms the file name from the type followed by "ACdata.txt", so the type must
    // match the name written above.
    gw::FlugzeugTyp = "Test";
    gw::LadeACdata();
  }
};

TEST(LadeACdata, FourFlapsFillTheirPolarsAndLiftCurves) {
  ACDatei d(4);
  d.Lade();
  EXPECT_EQ(gw::ACName, "Test Glider 15m  ");
  EXPECT_EQ(gw::AnzWoelbklappen, 4);
  EXPECT_EQ(gw::Woelbklappe, 3);
  EXPECT_EQ(gw::WoelbklappeVon, 3);
  EXPECT_EQ(gw::WoelbklappeZiel, 3);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(gw::VneKlappe[k], 200.0f + k);
    const auto& t = gw::PolarTabellen[k];
    EXPECT_FLOAT_EQ(t.WiderstandsPolare[0].CA, -1.0f);
    EXPECT_FLOAT_EQ(t.WiderstandsPolare[0].CW, 0.01f + k / 10000.0f);
    EXPECT_FLOAT_EQ(t.WiderstandsPolare[30].CA, 2.0f);
    EXPECT_FLOAT_EQ(t.WiderstandsPolare[30].CW, 0.04f + k / 10000.0f);
    // Angles are in degrees in the file and in radians in the tables, converted with 57.3; lift
    // and drag values are taken over unchanged.
    EXPECT_FLOAT_EQ(t.AuftriebsKurve.Abrisswinkel, (10.0f + k) / 57.3f);
    EXPECT_FLOAT_EQ(t.AuftriebsKurve.CAmax, 1.3f + k / 10.0f);
    EXPECT_FLOAT_EQ(t.AuftriebsKurve.Punkte[0].Alpha, -10.0f / 57.3f);
    EXPECT_FLOAT_EQ(t.AuftriebsKurve.Punkte[0].CA, -0.7f + k / 100.0f);
    EXPECT_FLOAT_EQ(t.AuftriebsKurve.Punkte[40].Alpha, 30.0f / 57.3f);
    EXPECT_FLOAT_EQ(t.AuftriebsKurve.Punkte[40].CA, 3.3f + k / 100.0f);
  }
  EXPECT_EQ(gw::PolarTabellen[5].AuftriebsKurve.CAmax, 0.0f);  // beyond N: unused
  EXPECT_FLOAT_EQ(gw::TrimmungMin, -4.0f / 57.3f);
  EXPECT_FLOAT_EQ(gw::TrimmungMax, 12.0f / 57.3f);
}

TEST(LadeACdata, TheLinesAfterThePolarsInFileOrder) {
  ACDatei d(1);
  gw::MitPassagier = 1;  // a single-seater carries no passenger
  d.Lade();
  // With one flap each polar line holds two numbers.
  EXPECT_FLOAT_EQ(gw::PolarTabellen[1].WiderstandsPolare[12].CA, 0.2f);
  EXPECT_FLOAT_EQ(gw::PolarTabellen[1].WiderstandsPolare[12].CW, 0.0221f);
  EXPECT_FLOAT_EQ(gw::PolarTabellen[1].AuftriebsKurve.Punkte[13].CA, 0.61f);
  EXPECT_FLOAT_EQ(gw::Seitenkraftfaktor, 8.3f);
  EXPECT_FLOAT_EQ(gw::Flaeche, 8.6f);
  EXPECT_FLOAT_EQ(gw::Leermasse, 8.8f);
  EXPECT_FLOAT_EQ(gw::BremsklappenMax, 8.9f);
  EXPECT_FLOAT_EQ(gw::BremsklappenSchritt, 9.0f);
  EXPECT_FLOAT_EQ(gw::MaxWasserballast, 9.1f);
  EXPECT_FLOAT_EQ(gw::Rolltraegheit, 9.2f);
  EXPECT_FLOAT_EQ(gw::MaxNickrate, 9.3f);
  EXPECT_FLOAT_EQ(gw::ACNickrate, 9.4f);
  EXPECT_FLOAT_EQ(gw::ACRollrate, 9.5f);
  EXPECT_FLOAT_EQ(gw::ACRollschritt, 9.6f);
  EXPECT_FLOAT_EQ(gw::StabileQuerlage, 9.7f);
  EXPECT_FLOAT_EQ(gw::CosStabileQuerlage, std::cos(9.7f));
  EXPECT_FLOAT_EQ(gw::ACSeitenruderMax, 9.8f);
  EXPECT_FLOAT_EQ(gw::ACSeitenruderRate, 9.9f);
  EXPECT_FLOAT_EQ(gw::ACRuderrollen, 10.0f);
  EXPECT_FLOAT_EQ(gw::ACNegWendemoment, 10.1f);
  EXPECT_FLOAT_EQ(gw::TrudelAbstand, 10.2f);
  EXPECT_FLOAT_EQ(gw::BuffetAbstand, 10.3f);
  EXPECT_FLOAT_EQ(gw::TrudelGierSchwelle, 10.4f);
  EXPECT_FLOAT_EQ(gw::TrudelGierrate, 10.5f);
  EXPECT_EQ(gw::Trudeltyp, 2);
  EXPECT_FLOAT_EQ(gw::TrudelNickZuwachs, 10.7f);
  EXPECT_FLOAT_EQ(gw::TrudelRollZuwachs, 10.8f);
  EXPECT_FLOAT_EQ(gw::FFBFederFaktor, 11.0f);
  EXPECT_FLOAT_EQ(gw::AbrissNickrate, 11.1f);
  EXPECT_FLOAT_EQ(gw::Bodenlage, 11.2f);
  EXPECT_FLOAT_EQ(gw::MaxLastvielfaches, 5.3f);
  EXPECT_FLOAT_EQ(gw::Schubwinkel, 11.4f / 57.3f);  // degrees in the file
  EXPECT_FLOAT_EQ(gw::Schiebewiderstand, 11.5f);
  EXPECT_FLOAT_EQ(gw::Fluegelbiegung, 11.6f);
  EXPECT_FLOAT_EQ(gw::ACRecord.WindenKupplung.x, 0.3f);
  EXPECT_FLOAT_EQ(gw::ACRecord.WindenKupplung.y, 0.01f);
  EXPECT_FLOAT_EQ(gw::ACRecord.WindenKupplung.z, 0.5f);
  EXPECT_FLOAT_EQ(gw::ACRecord.SchleppKupplung.x, 2.6f);
  EXPECT_FLOAT_EQ(gw::ACRecord.SchleppKupplung.z, 0.25f);
  EXPECT_FLOAT_EQ(gw::ACPunktfaktor, 11.9f);
  EXPECT_FLOAT_EQ(gw::WindgeraeuschFaktor, 12.0f);
  EXPECT_EQ(gw::ACKennzahl, 108);
  EXPECT_EQ(gw::Doppelsitzer, 0);
  EXPECT_EQ(gw::Zusatzmasse, 0.0f);
  // The file names, trimmed; the short-string lines take 25 characters.
  EXPECT_EQ(gw::ACRecord.CockpitBildDatei, "Cockpit.bmp");
  EXPECT_EQ(gw::ACRecord.LayoutDatei, "TestLayout.txt");
  EXPECT_EQ(gw::ACRecord.PanelBildDatei, "Panel_with_a_name_longer_");
  EXPECT_EQ(gw::CockpitModellDatei, "TestCockpit.DDD");
  EXPECT_EQ(gw::AussenModellDatei, "TestAussen.DDD");
  EXPECT_EQ(gw::Motorleistung, 0.0f);
  EXPECT_FLOAT_EQ(gw::MaxFahrtMotorstart, 30.0f);
  EXPECT_FLOAT_EQ(gw::Kraftstoff, 12.5f);
}

TEST(LadeACdata, DefaultFlapByTheNumberOfSettings) {
  // Indexed by the number of settings; entry 0 is only a filler, as the loop starts at 1.
  const int erwartet[] = {0, 1, 1, 2, 3, 3, 4};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ACDatei d(n);
    // A value other than zero, so that the check below proves the load resets it.
    gw::KlappenUebergang = 0.5f;
    d.Lade();
    EXPECT_EQ(gw::Woelbklappe, erwartet[n]);
    EXPECT_EQ(gw::KlappenUebergang, 0.0f);
  }
}

TEST(LadeACdata, LimitsAndDerivedValues) {
  struct Fall {
    std::string last, wasserMax;
    float ballast;
    std::string doppel, motor, buffet;
    std::int32_t passagier;
    gw::Byte motorErlaubt;
    float lastErwartet, ballastErwartet, zusatz, buffetErwartet;
    gw::Byte motorsegler;
  } faelle[] = {
      {"2.5", "0", 100, "0", "0", "0", 0, 1, 7.0f, 0, 0, -0.5f, 0},
      {"3.0", "80", 100, "1", "15", "-1.2", 1, 1, 3.0f, 80, 90, -1.2f, 1},
      {"5.3", "150", 100, "1", "15", "-2", 0, 0, 5.3f, 100, 0, -2.0f, 0},
      {"0", "150", 40, "0", "0", "0", 1, 1, 7.0f, 40, 0, -0.5f, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.last + " " + f.wasserMax + " " + f.motor);
    ACDatei d(2);
    d.zeilen[113] = f.last;
    d.zeilen[91] = f.wasserMax;
    d.zeilen[122] = f.doppel;
    d.zeilen[128] = f.motor;
    d.zeilen[103] = f.buffet;
    // These three are inputs of the load and have to be set before it; Wasserballast is also
    // changed by it.
    gw::Wasserballast = f.ballast;
    gw::MitPassagier = f.passagier;
    gw::MotorErlaubt = f.motorErlaubt;
    d.Lade();
    EXPECT_FLOAT_EQ(gw::MaxLastvielfaches, f.lastErwartet);
    EXPECT_FLOAT_EQ(gw::Wasserballast, f.ballastErwartet);
    EXPECT_FLOAT_EQ(gw::Zusatzmasse, f.zusatz);
    EXPECT_FLOAT_EQ(gw::BuffetAbstand, f.buffetErwartet);
    EXPECT_EQ(gw::Motorsegler, f.motorsegler);
  }
}

TEST(LadeACdata, AnEmptyLineBeforeANumberIsSkippedButShiftsTheTexts) {
  ACDatei d(1);
  d.zeilen[85] += "\r\n";   // numbers look past an empty line
  d.zeilen[122] += "\r\n";  // a text line is taken where it stands
  gw::CaptureWarnings(true);
  d.Lade();
  EXPECT_FLOAT_EQ(gw::Flaeche, 8.6f);
  EXPECT_EQ(gw::Doppelsitzer, 0);
  EXPECT_TRUE(gw::ACRecord.CockpitBildDatei.empty());
  EXPECT_EQ(gw::ACRecord.LayoutDatei, "Cockpit.bmp");
  // The empty line takes the place of the cockpit picture, and every later text moves down one
  // field.
  EXPECT_EQ(gw::AussenModellDatei, "TestCockpit.DDD");
  // The engine power now meets the exterior model's name.
  EXPECT_NE(gw::CapturedWarnings().find("TestACdata.txt, line 129"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::Kraftstoff, 0.0f);
}

TEST(LadeACdata, MoreThanSixFlapsAreCutToTheTables) {
  ACDatei d(8);
  gw::CaptureWarnings(true);
  d.Lade();
  EXPECT_NE(gw::CapturedWarnings().find("TestACdata.txt, line 5: 8 flap settings, the tables hold 6"),
            std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::AnzWoelbklappen, 6);
  EXPECT_EQ(gw::Woelbklappe, 4);
  // The seventh and eighth columns are read past: every row stays in step.
  EXPECT_FLOAT_EQ(gw::VneKlappe[6], 206.0f);
  // The last drag row gives 0.01 + 0.03 + 0.0006 for flap 6. It would be wrong if the two surplus
  // columns of an earlier row had been taken as the start of the next.
  EXPECT_FLOAT_EQ(gw::PolarTabellen[6].WiderstandsPolare[30].CW, 0.0406f);
  EXPECT_FLOAT_EQ(gw::PolarTabellen[6].AuftriebsKurve.Punkte[40].CA, 3.36f);
  EXPECT_FLOAT_EQ(gw::MaxLastvielfaches, 5.3f);
  EXPECT_EQ(gw::AussenModellDatei, "TestAussen.DDD");
}

TEST(LadeACdata, AHugeFlapCountInAShortFileStopsAtItsEnd) {
  // Only numbers after the count, and the file ends early: the surplus
  // columns are read past up to the end of the file, not two billion times.
  ACDatei d(1);
  d.zeilen[5] = "2000000000";
  d.zeilen[6] = "75";
  for (int l = 7; l <= 132; ++l) d.zeilen.erase(l);
  EXPECT_TRUE(gwtest::EndsWithin(20, [&] {
    gw::CaptureWarnings(true);
    d.Lade();
    // The one speed present is still stored, and the load limit falls back to 7 as its line is
    // missing.
    return gw::AnzWoelbklappen == 6 && gw::VneKlappe[1] == 75.0f && gw::MaxLastvielfaches == 7.0f &&
           gw::CapturedWarnings().find("line 5: 2000000000 flap settings") != std::string::npos;
  }));
}

TEST(LadeACdata, NoFlapSettingOrNoFileStopsTheStart) {
  // A count of 0, and a count that is no number at all.
  const char* faelle[][2] = {{"0", "TestACdata.txt, line 5: 0 flap settings"},
                             {"many", "TestACdata.txt, line 5: \"many\" is not a whole number"}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall[0]);
    ACDatei d(1);
    // Unlike a bad number further down, which only warns, a flap count that is zero or unreadable
    // throws, since no polar row can be read without it.
    d.zeilen[5] = fall[0];
    try {
      d.Lade();
      FAIL() << "no error";
    } catch (const gw::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find(fall[1]), std::string::npos) << e.what();
    }
  }
  // The folder holds no aircraft file, so this failure comes from opening it, not from its
  // contents.
  gwtest::BaseFolder leer("noac");
  gw::ACDatenPfad = leer.Path("Daten\\AC-Daten\\Nix\\");
  gw::FlugzeugTyp = "Nix";
  try {
    gw::LadeACdata();
    FAIL() << "no error";
  } catch (const gw::StartupError& e) {
    // The start file's line that names the type, and one style of path.
    const std::string w = e.what();
    EXPECT_NE(w.find("startinfo.txt, line 6: the glider type \"Nix\" cannot be flown"), std::string::npos) << w;
    EXPECT_NE(w.find("/Daten/AC-Daten/Nix/NixACdata.txt\" cannot be read"), std::string::npos) << w;
    EXPECT_EQ(w.find('\\'), std::string::npos) << w;
  }
}

TEST(LadeACdata, ANonNumberIsReportedWithFileAndLineAndTheRestStaysZero) {
  ACDatei d(1);
  d.zeilen[88] = "heavy";
  gw::Wasserballast = 50;
  gw::CaptureWarnings(true);
  d.Lade();
  EXPECT_NE(gw::CapturedWarnings().find("TestACdata.txt, line 88"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_FLOAT_EQ(gw::Flaeche, 8.6f);
  EXPECT_EQ(gw::Leermasse, 0.0f);
  EXPECT_EQ(gw::Rolltraegheit, 0.0f);
  EXPECT_TRUE(gw::ACRecord.LayoutDatei.empty());
  // The derived values are still set as for missing lines.
  EXPECT_FLOAT_EQ(gw::MaxLastvielfaches, 7.0f);
  EXPECT_FLOAT_EQ(gw::BuffetAbstand, -0.5f);
  // The ballast of 50 is cut to a maximum that was never read and is therefore 0.
  EXPECT_EQ(gw::Wasserballast, 0.0f);
  EXPECT_EQ(gw::Woelbklappe, 1);
}

TEST(LadeACdata, FileNamesThatLeaveTheFolderAreRefused) {
  ACDatei d(1);
  d.zeilen[124] = "..\\Other\\Layout.txt";
  d.zeilen[127] = "/etc/passwd";
  gw::CaptureWarnings(true);
  d.Lade();
  EXPECT_TRUE(gw::ACRecord.LayoutDatei.empty());
  EXPECT_TRUE(gw::AussenModellDatei.empty());
  EXPECT_EQ(gw::CockpitModellDatei, "TestCockpit.DDD");
  EXPECT_NE(gw::CapturedWarnings().find("line 124"), std::string::npos) << gw::CapturedWarnings();
  EXPECT_NE(gw::CapturedWarnings().find("line 127"), std::string::npos) << gw::CapturedWarnings();
}

}  // namespace
