/*
 * Checks gw::LadeCockpitLayout against layout files generated on the fly. A Layout object builds
 * the text line by line, a test may overwrite single lines, and Lade writes the file, points the
 * globals in gw at it and runs the loader. The tests then read gw::ACRecord and globals such as
 * the eye position and panel scale. Since a generated number mostly encodes its own line and
 * column, a value that lands in the wrong field shows where it came from. Window settings and
 * warning capture have to be set before the load, because the loader acts on them while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/Transform.h"
#include "support/TestSupport.h"

namespace {

// A layout file with c instrument blocks (and the engine block when asked).
// Numbers name their place: the reals of the fixed lines after the blocks
// are line + 0.1, + 0.2, + 0.3 (line counted without the shift of the
// blocks), their integers line * 10 + 1, + 2, + 3.
struct Layout {
  gwtest::BaseFolder base{"layout"};
  std::vector<std::string> z;
  // Number of instrument blocks written; Zeile derives the shift of the later lines from it.
  int bloecke;

  static std::string R(double v) {
    char buf[32];
    // Four significant digits keep the tenth up to 999.9, enough for the highest real line with
    // the engine block (143.2), and print whole numbers without a decimal point.
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
  }
  void Reals(int zeile, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) s += (k > 1 ? " " : "") + R(zeile + k / 10.0);
    z.push_back(s + "   rest of line " + std::to_string(zeile));
  }
  void Ints(int zeile, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) s += (k > 1 ? " " : "") + std::to_string(zeile * 10 + k);
    z.push_back(s);
  }
  // The leading # means that a loader which miscounts and expects a number here meets text
  // instead, while the digits behind it are bait for one that searches the line for numbers.
  void Kommentar(int zeile) { z.push_back("# comment " + std::to_string(zeile) + " 1 2 3"); }

  // Pushes the lines strictly in file order, as their position is their only identity. Adding or
  // dropping one push shifts everything behind it and breaks the line numbers used in the tests.
  explicit Layout(int c, bool motor = false) : bloecke(c) {
    z = {"Test cockpit", "panel and eye", "----"};
    z.push_back("1.8 -0.25 -0.3");  // 4
    z.push_back("0.5 0 -0.9");      // 5
    for (int r = 1; r <= 10; ++r)
      z.push_back(R(50 + r) + " " + R(-r) + " " + R(r / 100.0) + " " + R(-r / 200.0));  // 6 .. 15
    Kommentar(16);
    // Each switch holds its own line number, so two swapped switches cannot go unnoticed as they
    // would with plain 0 and 1.
    for (int l = 17; l <= 36; ++l) z.push_back(std::to_string(l));
    Kommentar(37);
    Kommentar(38);
    z.push_back("1024 300");  // 39
    z.push_back(std::to_string(c));
    Kommentar(41);
    for (int k = 0; k < c; ++k) {
      z.push_back(std::to_string(k + 1));  // Art
      z.push_back("99.5");
      for (int f = 1; f <= 5; ++f) z.push_back(R(10 * k + f));  // MitteX .. Breite
      z.push_back(std::to_string(k % 7));
      // The three colour parts differ in the tens and the blocks in the units: block k = 1 gets
      // 101, 111, 121.
      for (int f = 0; f < 3; ++f) z.push_back(std::to_string(100 + 10 * f + k));
      z.push_back(R(k + 0.5));
      z.push_back(R(k + 0.25));
      z.push_back(R(-k));
      z.push_back(R(100 + k));
      z.push_back(R(0.01 * k));
      for (int f = 0; f < 3; ++f) z.push_back("7");
      z.push_back("# end of instrument " + std::to_string(k + 1));
    }
    Reals(62, 3);
    Ints(63, 1);
    Ints(64, 1);
    // Written out because the line-based pattern would give 651 to 653, which are no colour
    // values.
    z.push_back("255 0 0");  // 65
    Ints(66, 1);
    Kommentar(67);
    Ints(68, 2);
    Reals(69, 2);
    Reals(70, 1);
    Reals(71, 1);
    Reals(72, 1);
    Kommentar(73);
    Ints(74, 2);
    Ints(75, 2);
    Kommentar(76);
    Ints(77, 2);
    Ints(78, 2);
    Ints(79, 2);
    Kommentar(80);
    Ints(81, 2);
    Ints(82, 2);
    Reals(83, 2);
    Reals(84, 2);
    Reals(85, 1);
    Kommentar(86);
    Ints(87, 2);
    Ints(88, 2);
    Reals(89, 2);
    Reals(90, 2);
    Reals(91, 2);
    Kommentar(92);
    for (int l = 93; l <= 96; ++l) Ints(l, 2);
    Reals(97, 1);
    Kommentar(98);
    for (int l = 99; l <= 102; ++l) Ints(l, 2);
    Reals(103, 1);
    Kommentar(104);
    Reals(105, 2);
    Reals(106, 2);
    Reals(107, 3);
    Kommentar(108);
    Reals(109, 2);
    Reals(110, 2);
    Ints(111, 3);
    Kommentar(112);
    Ints(113, 2);
    Ints(114, 2);
    Ints(115, 3);
    Kommentar(116);
    Reals(117, 3);
    Reals(118, 3);
    Reals(119, 2);
    Kommentar(120);
    Reals(121, 3);
    Reals(122, 3);
    Reals(123, 2);
    Kommentar(124);
    Reals(125, 3);
    Reals(126, 3);
    Reals(127, 3);
    Kommentar(128);
    // The engine lines start at 129 for one instrument block. The counter l advances with each
    // push, so the numbers go on naming their line through groups of unequal length.
    if (motor) {
      int l = 129;
      for (int g = 0; g < 3; ++g) {
        Ints(l++, 2);
        Ints(l++, 2);
        Reals(l++, 2);
        Reals(l++, 2);
        // Only the first group has a third line of reals, which makes it six lines long and the
        // other two five: they start on 129, 135 and 140.
        if (g == 0) Reals(l++, 2);
        Kommentar(l++);
      }
      for (int g = 0; g < 3; ++g) {
        Ints(l++, 2);
        Kommentar(l++);
      }
      for (int g = 0; g < 2; ++g) {
        Ints(l++, 2);
        Ints(l++, 2);
        Kommentar(l++);
      }
    }
  }

  // The 1-based line of a fixed line after the instrument blocks.
  int Zeile(int ohneVersatz) const { return ohneVersatz + 20 * (bloecke - 1); }

  // Joins the lines with CR LF and sets every global that names the file before calling the
  // loader. The engine power is overwritten on each call, so an engine test has to pass it as the
  // argument; window width and second window are left as the test set them.
  void Lade(float motor = 0) {
    std::string s;
    for (const auto& l : z) s += l + "\r\n";
    base.Write("Daten/AC-Daten/Test/TestLayout.txt", s);
    gw::ACDatenPfad = base.Path("Daten\\AC-Daten\\Test\\");
    gw::FlugzeugTyp = "Test";
    gw::ACRecord.LayoutDatei = "TestLayout.txt";
    gw::Motorleistung = motor;
    gw::LadeCockpitLayout();
  }
};

TEST(LadeCockpitLayout, PanelSwitchesAndInstrumentsScaledToThePanelPicture) {
  Layout t(2);
  gw::BildBreite = 1152;  // no screen row: the eye stays as read
  t.Lade();
  const auto& ac = gw::ACRecord;
  EXPECT_FLOAT_EQ(ac.PanelPunkt.x, 1.8f);
  EXPECT_FLOAT_EQ(ac.PanelPunkt.z, -0.3f);
  EXPECT_FLOAT_EQ(gw::Pilotenauge.x, 0.5f);
  EXPECT_FLOAT_EQ(gw::Pilotenauge.z, -0.9f);
  EXPECT_FLOAT_EQ(gw::SichtwinkelTabelle[1], 51.0f);
  EXPECT_FLOAT_EQ(gw::KopfNickTabelle[10], -10.0f);
  EXPECT_FLOAT_EQ(gw::AugeVersatzX[3], 0.03f);
  EXPECT_FLOAT_EQ(gw::AugeVersatzZ[4], -0.02f);
  // The switches in the file's order.
  EXPECT_EQ(ac.InstFahrtmesser, 17);
  EXPECT_EQ(ac.Schalter2, 18);
  EXPECT_EQ(ac.InstHoehenmesser, 19);
  EXPECT_EQ(ac.InstVario1, 20);
  EXPECT_EQ(ac.InstUhr, 21);
  EXPECT_EQ(ac.InstKurs, 22);
  EXPECT_EQ(ac.InstKompass, 23);
  EXPECT_EQ(ac.InstMittelwert, 24);
  EXPECT_EQ(ac.InstSollfahrt, 25);
  EXPECT_EQ(ac.InstFaden, 26);
  EXPECT_EQ(ac.Einziehfahrwerk, 27);
  EXPECT_EQ(ac.Woelbklappenhebel, 28);
  EXPECT_EQ(ac.InstVario3, 29);
  EXPECT_EQ(ac.InstVario2, 30);
  EXPECT_EQ(ac.InstLeer, 31);
  EXPECT_EQ(ac.InstExtra1, 32);
  EXPECT_EQ(ac.InstExtra5, 36);
  EXPECT_EQ(ac.PanelBreite, 1024);
  EXPECT_EQ(ac.PanelHoehe, 300);
  // A 1024-pixel panel: two millimetres per pixel, so 41 mm become 82.
  EXPECT_FLOAT_EQ(gw::PanelMassstab, 2.0f);
  ASSERT_EQ(ac.InstrumentAnzahl, 2);
  // The second block, k = 1: its lengths are written as 11 to 15 and arrive doubled by the panel
  // scale, while type, colours, angles and scale limits arrive as written.
  const auto& in = ac.Instrumente[1];
  EXPECT_EQ(in.Art, 2);
  EXPECT_FLOAT_EQ(in.MitteX, 22.0f);
  EXPECT_FLOAT_EQ(in.MitteY, 24.0f);
  EXPECT_FLOAT_EQ(in.Innenradius, 26.0f);
  EXPECT_FLOAT_EQ(in.Laenge, 28.0f);
  EXPECT_FLOAT_EQ(in.Breite, 30.0f);
  EXPECT_EQ(in.Elementtyp, 1);
  EXPECT_EQ(in.Farbe[0], 101);
  EXPECT_EQ(in.Farbe[1], 111);
  EXPECT_EQ(in.Farbe[2], 121);
  EXPECT_FLOAT_EQ(in.WinkelNull, 1.5f);
  EXPECT_FLOAT_EQ(in.Skalenwert, 1.25f);
  EXPECT_FLOAT_EQ(in.Minimum, -1.0f);
  EXPECT_FLOAT_EQ(in.Maximum, 101.0f);
  EXPECT_FLOAT_EQ(in.WinkelQuadrat, 0.01f);
  // The entry behind the last instrument read has to stay empty.
  EXPECT_EQ(ac.Instrumente[2].Art, 0);
}

TEST(LadeCockpitLayout, TheLinesAfterTheInstrumentsWithTheirOrderAndScale) {
  Layout t(3);
  t.Lade();
  const auto& ac = gw::ACRecord;
  // Three blocks shift the later lines by 40; the values name their place
  // before the shift.
  EXPECT_FLOAT_EQ(ac.FadenPunkt.x, 62.1f);
  EXPECT_FLOAT_EQ(ac.FadenPunkt.z, 62.3f);
  EXPECT_EQ(ac.FadenFarbe[0], 255);  // a red yaw string
  EXPECT_EQ(ac.FadenFarbe[1], 0);
  EXPECT_EQ(ac.FadenFarbe[2], 0);
  EXPECT_EQ(ac.FadenWert, (66) * 10 + 1);
  EXPECT_EQ(ac.KompassWert2, (68) * 10 + 2);
  EXPECT_FLOAT_EQ(ac.KompassPunkt[1], 2 * (69.2f));
  EXPECT_FLOAT_EQ(ac.KompassGroesse[0], 2 * (71.1f));
  EXPECT_FLOAT_EQ(ac.KompassGroesse[1], 2 * (72.1f));
  EXPECT_EQ(ac.MeldungsRechteck[0], (74) * 10 + 1);
  EXPECT_EQ(ac.MeldungsRechteck[3], (75) * 10 + 2);
  EXPECT_EQ(ac.ComputerRechteck[2], (78) * 10 + 1);
  EXPECT_EQ(ac.ComputerTextPunkt[1], (79) * 10 + 2);
  EXPECT_EQ(ac.ExtraA.Int[2], (82) * 10 + 1);
  EXPECT_FLOAT_EQ(ac.ExtraA.Real[0], 2 * (83.1f));  // scaled
  EXPECT_FLOAT_EQ(ac.ExtraA.Real[3], 84.1f);        // single 4 first, not scaled
  EXPECT_FLOAT_EQ(ac.ExtraA.Real[2], 84.2f);
  EXPECT_FLOAT_EQ(ac.ExtraA.Real[4], 2 * (85.1f));
  EXPECT_FLOAT_EQ(ac.ExtraB.Real[3], 2 * (90.2f));
  EXPECT_FLOAT_EQ(ac.ExtraB.Real[5], 91.1f);  // single 6 first
  EXPECT_FLOAT_EQ(ac.ExtraB.Real[4], 91.2f);
  EXPECT_FLOAT_EQ(ac.ExtraE[3], 2 * (106.2f));
  EXPECT_FLOAT_EQ(ac.ExtraE[6], 107.3f);
  EXPECT_FLOAT_EQ(ac.HoehenmesserFeld[2], 2 * (110.1f));
  EXPECT_EQ(ac.ExtraF[3], (114) * 10 + 2);
  EXPECT_FLOAT_EQ(ac.BremsklappenkastenPunkt.y, 117.2f);
  EXPECT_FLOAT_EQ(ac.BremsklappenkastenWinkel[2], 118.3f);
  EXPECT_FLOAT_EQ(ac.BremshebelMassstab, 119.2f);
  EXPECT_FLOAT_EQ(ac.KlappenkastenPunkt.x, 121.1f);
  EXPECT_FLOAT_EQ(ac.KlappenkastenWinkel[0], 122.1f);
  EXPECT_FLOAT_EQ(ac.KlappenhebelWeg, 123.1f);
  EXPECT_FLOAT_EQ(ac.KnueppelPunkt.z, 125.3f);
  EXPECT_FLOAT_EQ(ac.KnueppelRuhewinkel[1], 126.2f);
  EXPECT_FLOAT_EQ(ac.KnueppelWeg1, 127.1f);
  EXPECT_FLOAT_EQ(ac.KnueppelWeg2, 127.2f);
  // The transform's copies of the fixed angles.
  EXPECT_EQ(gw::KnueppelRuhewinkel, ac.KnueppelRuhewinkel);
  EXPECT_EQ(gw::BremsklappenkastenWinkel, ac.BremsklappenkastenWinkel);
  EXPECT_EQ(gw::KlappenkastenWinkel, ac.KlappenkastenWinkel);
  EXPECT_EQ(ac.Motorinstrumente.Int1[0], 0);  // no engine: no engine block
}

TEST(LadeCockpitLayout, WithTheSecondWindowThePanelKeepsItsMillimetres) {
  Layout t(1);
  // The panel is still 1024 pixels wide, which gives scale 2 in the other tests; here the second
  // window alone brings it to 1.
  gw::ZweitesFenster = 1;
  t.Lade();
  EXPECT_FLOAT_EQ(gw::PanelMassstab, 1.0f);
  EXPECT_FLOAT_EQ(gw::ACRecord.Instrumente[0].MitteX, 1.0f);
  EXPECT_FLOAT_EQ(gw::ACRecord.KompassPunkt[0], 69.1f);
}

TEST(LadeCockpitLayout, NoInstrumentsPutTheYawStringRightAfterLine41) {
  Layout t(0);
  t.Lade();
  EXPECT_EQ(gw::ACRecord.InstrumentAnzahl, 0);
  EXPECT_FLOAT_EQ(gw::ACRecord.FadenPunkt.x, 62.1f);  // on line 42
  EXPECT_FLOAT_EQ(gw::ACRecord.KnueppelWeg2, 127.2f);
}

TEST(LadeCockpitLayout, MoreThanTenInstrumentsAreReadPastAfterTheTenth) {
  Layout t(12);
  gw::CaptureWarnings(true);
  t.Lade();
  EXPECT_NE(gw::CapturedWarnings().find("TestLayout.txt, line 40: 12 instruments, the record holds 10"),
            std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::ACRecord.InstrumentAnzahl, 10);
  EXPECT_EQ(gw::ACRecord.Instrumente[9].Art, 10);
  EXPECT_FLOAT_EQ(gw::ACRecord.FadenPunkt.x, 62.1f);
  EXPECT_FLOAT_EQ(gw::ACRecord.KnueppelWeg2, 127.2f);
}

TEST(LadeCockpitLayout, TheEngineBlockOfAMotorGlider) {
  Layout t(1, true);
  // An engine power above zero makes the loader go on to the engine block; the default of 0 in
  // Lade leaves it out.
  t.Lade(20.0f);
  const auto& m = gw::ACRecord.Motorinstrumente;
  EXPECT_EQ(m.Int1[0], 1291);
  EXPECT_EQ(m.Int1[3], 1302);
  EXPECT_FLOAT_EQ(m.Real1[0], 131.1f);
  EXPECT_FLOAT_EQ(m.Real1[3], 132.1f);  // second value first
  EXPECT_FLOAT_EQ(m.Real1[2], 132.2f);
  EXPECT_FLOAT_EQ(m.Real1[5], 133.2f);
  EXPECT_EQ(m.Int2[0], 1351);
  EXPECT_FLOAT_EQ(m.Real2[3], 138.1f);
  EXPECT_EQ(m.Int3[1], 1402);
  EXPECT_FLOAT_EQ(m.Real3[2], 143.2f);
  EXPECT_EQ(m.Int4[0], 1451);
  EXPECT_EQ(m.Int4[5], 1492);
  EXPECT_EQ(m.Int4[6], 1511);
  EXPECT_EQ(m.Int4[9], 1522);
  EXPECT_EQ(m.Int4[13], 1552);
}

// Width 1024 picks row 3: the eye moves to (0.53, 0, -0.915), the viewing angle becomes 53 and the
// head nod -3 / 57.3 rad. Both 1400 and 1600 use row 5. Width 1152 has no row, marked by 0, and
// must change nothing.
TEST(LadeCockpitLayout, ScreenRowsByWindowWidthAndTheTestTriangles) {
  struct Fall {
    std::int32_t breite;
    int reihe;
  } faelle[] = {{640, 1}, {800, 2}, {1024, 3}, {1280, 4}, {1400, 5}, {1600, 5}, {1152, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.breite);
    Layout t(1);
    gw::BildBreite = f.breite;
    // Start values that no row contains, so that the case without a row can show they were left
    // alone.
    gw::Sichtwinkel = 33;
    gw::KopfNickStandard = 0.5f;
    t.Lade();
    EXPECT_FLOAT_EQ(gw::Pilotenauge.x, 0.5f + f.reihe / 100.0f);
    EXPECT_FLOAT_EQ(gw::Pilotenauge.z, -0.9f - f.reihe / 200.0f);
    EXPECT_FLOAT_EQ(gw::Sichtwinkel, f.reihe ? 50.0f + f.reihe : 33.0f);
    EXPECT_FLOAT_EQ(gw::KopfNickStandard, f.reihe ? -f.reihe / 57.3f : 0.5f);
  }
  // The eye (0.5, 0, -0.9) moved by row 10's offsets (0.1, -0.05) gives
  // (0.6, 0, -0.95); triangle 0 then starts at (0.7, 0, -1.45).
  Layout t(1);
  t.z[5 + 2] = "60 -5 0.1 -0.05";  // row 3, line 8
  gw::BildBreite = 1024;
  t.Lade();
  EXPECT_FLOAT_EQ(gw::Pilotenauge.x, 0.6f);
  EXPECT_FLOAT_EQ(gw::Pilotenauge.z, -0.95f);
  // The triangles are laid out from the eye after its offset: 0.6 + 0.1 and -0.95 - 0.5. From the
  // unmoved eye the corner would be (0.6, 0, -1.4).
  EXPECT_FLOAT_EQ(gw::ACsurfaces[0][0].x, 0.7f);
  EXPECT_FLOAT_EQ(gw::ACsurfaces[0][0].y, 0.0f);
  EXPECT_FLOAT_EQ(gw::ACsurfaces[0][0].z, -1.45f);
  EXPECT_FLOAT_EQ(gw::ACsurfaces[5][2].y, 0.37f);
  EXPECT_FLOAT_EQ(gw::ACsurfaces[9][1].x, 0.55f);
  EXPECT_FLOAT_EQ(gw::ACsurfaces[9][1].z, -1.175f);
}

TEST(LadeCockpitLayout, GearIndicatorNeedsTheRetractableGearAndTheExtra) {
  struct Fall {
    std::string fahrwerk, extraB6;
    gw::Byte anzeige;
  } faelle[] = {{"1", "1.5", 1}, {"0", "1.5", 0}, {"1", "0", 0}, {"1", "-1", 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fahrwerk + " " + f.extraB6);
    Layout t(1);
    t.z[26] = f.fahrwerk;  // line 27
    // Zeile counts from 1 and z from 0, hence the - 1. The second number stays in place because
    // the line holds a pair.
    t.z[t.Zeile(91) - 1] = f.extraB6 + " 0";
    t.Lade();
    EXPECT_EQ(gw::FahrwerkAnzeige, f.anzeige);
  }
}

TEST(LadeCockpitLayout, AMissingLayoutIsReportedAndLeavesAnEmptyCockpit) {
  Layout t(1);
  // Sets the globals by hand, since Lade would write a file and put its own name into the record.
  gw::ACDatenPfad = t.base.Path("Daten\\AC-Daten\\Test\\");
  gw::FlugzeugTyp = "Test";
  gw::ACRecord.LayoutDatei = "Missing.txt";
  gw::CaptureWarnings(true);
  gw::LadeCockpitLayout();
  EXPECT_NE(gw::CapturedWarnings().find("Missing.txt not found"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::PanelMassstab, 0.0f);
  EXPECT_EQ(gw::ACRecord.InstFahrtmesser, 0);
  // Without a file the scale still depends on the window setting: 0 on the first load, 1 with the
  // second window.
  gw::ZweitesFenster = 1;
  gw::LadeCockpitLayout();
  EXPECT_EQ(gw::PanelMassstab, 1.0f);
}

TEST(LadeCockpitLayout, ANonNumberStopsTheReadingWithFileAndLine) {
  Layout t(1);
  t.z[38] = "wide 300";
  gw::CaptureWarnings(true);
  t.Lade();
  EXPECT_NE(gw::CapturedWarnings().find("TestLayout.txt, line 39"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::ACRecord.InstVario1, 20);
  EXPECT_EQ(gw::ACRecord.InstrumentAnzahl, 0);
  EXPECT_EQ(gw::PanelMassstab, 0.0f);
}

}  // namespace
