/*
 * Loads the own glider's data from a text file whose values are known by line position alone, and
 * stores them in the globals below and in ACRecord. LadeACdata opens the file and lets LeseDatei
 * read it from top to bottom; afterwards it checks the file names, fills in defaults and derives
 * further values. A missing file or a missing flap count ends the start with StartupError, while a
 * later reading error gives a warning and keeps what was read so far. The start settings must be
 * in place before, because the glider type, ballast, passenger and engine permission are used
 * here.
 */
#include "flight/AC.h"

#include <algorithm>
#include <cmath>

#include "core/StartInfo.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"

namespace gw {

TACRecord ACRecord;

std::string ACName;
std::int32_t AnzWoelbklappen = 0;
// One entry more than the largest flap number, so that settings 1 to 6 index it directly.
std::array<float, MaxWoelbklappen + 1> VneKlappe{};
std::array<TPolarTabelle, MaxWoelbklappen + 1> PolarTabellen{};
float TrimmungMin = 0, TrimmungMax = 0, Seitenkraftfaktor = 0, Flaeche = 0, Leermasse = 0;
float BremsklappenMax = 0, BremsklappenSchritt = 0, MaxWasserballast = 0, Rolltraegheit = 0, MaxNickrate = 0;
float ACNickrate = 0, ACRollrate = 0, ACRollschritt = 0, StabileQuerlage = 0, ACSeitenruderMax = 0;
float ACSeitenruderRate = 0, ACRuderrollen = 0, ACNegWendemoment = 0, TrudelAbstand = 0, BuffetAbstand = 0;
float TrudelGierSchwelle = 0, TrudelGierrate = 0;
std::int32_t Trudeltyp = 0;
float TrudelNickZuwachs = 0, TrudelRollZuwachs = 0, FFBFederFaktor = 0, AbrissNickrate = 0, Bodenlage = 0;
float MaxLastvielfaches = 0, Schubwinkel = 0, Schiebewiderstand = 0, Fluegelbiegung = 0;
float ACPunktfaktor = 0, WindgeraeuschFaktor = 0;
std::int32_t ACKennzahl = 0, Doppelsitzer = 0;
std::string CockpitModellDatei, AussenModellDatei;
float Motorleistung = 0, MaxFahrtMotorstart = 0, Kraftstoff = 0;
float CosStabileQuerlage = 0, Zusatzmasse = 0;

namespace {

// Degrees per radian, rounded; angles in degrees are divided by it, so 10 degrees become about
// 0.1745 rad.
constexpr float Grad = 57.3f;

void LesePunkt(TextDatei& f, Punkt3& p) {
  p.x = f.ReadReal();
  p.y = f.ReadReal();
  p.z = f.ReadReal();
  f.SkipLine();
}

// A file name of the data: trimmed; refused (empty) when it would leave the
// glider's folder.
std::string Dateiname(const std::string& roh, const std::string& datei, int zeile) {
  std::string name = TextDatei::Trim(roh);
  std::string grund = UnsafeNameReason(name);
  if (!grund.empty()) {
    ReportWarning(datei + ", line " + std::to_string(zeile) + ": file name \"" + name +
                  "\" refused: " + grund);
    // A refused name is not fatal: the caller receives an empty name and loading goes on.
    name.clear();
  }
  return name;
}

// The file's values up to line 130.  Numbers on one line are read value by
// value; the polar lines hold one number more than there are flap settings.
void LeseDatei(TextDatei& f, const std::string& datei, std::array<std::string, 5>& namen) {
  ACName = f.ReadlnLine();
  for (int i = 0; i < 3; ++i) f.SkipLine();

  const std::int32_t n = f.ReadlnInt();  // line 5
  // Thrown before AnzWoelbklappen is assigned, so the count is still 0 and LadeACdata turns other
  // errors up to here into a start failure too.
  if (n < 1) {
    throw StartupError(datei + ", line 5: " + std::to_string(n) +
                       " flap settings; the aircraft data need 1 to 6 drag polars and lift curves");
  }
  if (n > MaxWoelbklappen) {
    ReportWarning(datei + ", line 5: " + std::to_string(n) + " flap settings, the tables hold " +
                  std::to_string(MaxWoelbklappen) + "; the columns of the settings above are not used");
  }
  // From here on the count is a valid index into the per-flap tables, whose last entry is 6.
  AnzWoelbklappen = std::min(n, MaxWoelbklappen);
  const int N = AnzWoelbklappen;
  // Counts to n, the number in the file, and stores up to N. With 8 settings, columns 1 to 6 are
  // stored and 7 and 8 are read and dropped.
  auto flaps = [&](auto&& je) {  // one value per flap of the file; settings above 6 are read past
    for (int k = 1; k <= n; ++k) {
      // A missing surplus column is tolerated at the end of the file; a missing column that is
      // needed still goes to ReadReal.
      if (k > N && f.SeekEof()) break;  // nothing left to read past
      const float v = f.ReadReal();
      if (k <= N) je(k, v);
    }
    f.SkipLine();
  };

  flaps([](int k, float v) { VneKlappe[k] = v; });  // line 6
  for (int i = 0; i < PolarZeilen; ++i) {           // lines 7 .. 37
    // The first number of the line is shared by the flap settings: with 3 flaps a line holds 4
    // numbers. The call below reads the rest and ends the line.
    const float ca = f.ReadReal();
    flaps([&](int k, float cw) { PolarTabellen[k].WiderstandsPolare[i] = {ca, cw}; });
  }
  flaps([](int k, float v) { PolarTabellen[k].AuftriebsKurve.Abrisswinkel = v / Grad; });  // line 38
  flaps([](int k, float v) { PolarTabellen[k].AuftriebsKurve.CAmax = v; });                // line 39
  for (int j = 0; j < AuftriebsZeilen; ++j) {                                              // lines 40 .. 80
    const float alpha = f.ReadReal() / Grad;
    flaps([&](int k, float ca) { PolarTabellen[k].AuftriebsKurve.Punkte[j] = {alpha, ca}; });
  }

  TrimmungMin = f.ReadReal() / Grad;  // line 81
  TrimmungMax = f.ReadReal() / Grad;
  f.SkipLine();
  // The value is dropped, but its line must be consumed, or each later value would come from the
  // wrong line.
  f.ReadlnReal();  // 82
  Seitenkraftfaktor = f.ReadlnReal();
  f.ReadlnReal();  // 84
  f.ReadlnReal();  // 85
  Flaeche = f.ReadlnReal();
  f.ReadlnReal();  // 87
  Leermasse = f.ReadlnReal();
  BremsklappenMax = f.ReadlnReal();
  BremsklappenSchritt = f.ReadlnReal();
  MaxWasserballast = f.ReadlnReal();
  Rolltraegheit = f.ReadlnReal();
  MaxNickrate = f.ReadlnReal();
  ACNickrate = f.ReadlnReal();
  ACRollrate = f.ReadlnReal();
  ACRollschritt = f.ReadlnReal();
  StabileQuerlage = f.ReadlnReal();
  ACSeitenruderMax = f.ReadlnReal();
  ACSeitenruderRate = f.ReadlnReal();
  ACRuderrollen = f.ReadlnReal();
  ACNegWendemoment = f.ReadlnReal();
  TrudelAbstand = f.ReadlnReal();
  BuffetAbstand = f.ReadlnReal();
  TrudelGierSchwelle = f.ReadlnReal();
  TrudelGierrate = f.ReadlnReal();
  Trudeltyp = f.ReadlnInt();
  TrudelNickZuwachs = f.ReadlnReal();
  TrudelRollZuwachs = f.ReadlnReal();
  f.ReadlnReal();  // 109
  FFBFederFaktor = f.ReadlnReal();
  AbrissNickrate = f.ReadlnReal();
  Bodenlage = f.ReadlnReal();
  MaxLastvielfaches = f.ReadlnReal();  // 113
  // Still in degrees here; LadeACdata converts it once after reading.
  Schubwinkel = f.ReadlnReal();
  Schiebewiderstand = f.ReadlnReal();
  Fluegelbiegung = f.ReadlnReal();
  LesePunkt(f, ACRecord.WindenKupplung);   // 117
  LesePunkt(f, ACRecord.SchleppKupplung);  // 118
  ACPunktfaktor = f.ReadlnReal();
  WindgeraeuschFaktor = f.ReadlnReal();
  ACKennzahl = f.ReadlnInt();
  Doppelsitzer = f.ReadlnInt();  // 122
  // The limit of 25 matches the ShortString<25> fields that receive the first three names.
  namen[0] = f.ReadlnText(25);   // 123 cockpit picture
  namen[1] = f.ReadlnText(25);   // 124 layout file
  namen[2] = f.ReadlnText(25);   // 125 panel picture
  namen[3] = f.ReadlnLine();     // 126 cockpit model
  namen[4] = f.ReadlnLine();     // 127 exterior model
  Motorleistung = f.ReadlnReal();
  MaxFahrtMotorstart = f.ReadlnReal();
  Kraftstoff = f.ReadlnReal();  // 130; lines 131 and 132 are not read
}

}  // namespace

void LadeACdata() {
  const std::string datei = ACDatenPfad + FlugzeugTyp + "ACdata.txt";
  TextDatei f;
  if (!f.Open(datei)) {
    // Most often a misspelt type in the start file: name its line.
    throw StartupError("The start-parameter file " + StartFileShown() + ", line 6: the glider type \"" +
                       FlugzeugTyp + "\" cannot be flown: its aircraft data file \"" + ToSlashes(datei) +
                       "\" cannot be read.");
  }
  f.SetChecked(true);
  std::array<std::string, 5> namen;
  // Reset before reading, because the handler below uses it to tell whether the flap count was
  // reached.
  AnzWoelbklappen = 0;
  try {
    LeseDatei(f, datei, namen);
  } catch (const TextDateiFehler& e) {
    // An error before the flap count is as much a file without flap settings
    // as a count of 0.
    if (AnzWoelbklappen < 1)
      throw StartupError(std::string(e.what()) +
                         "; the aircraft data need 1 to 6 drag polars and lift curves");
    ReportWarning(std::string(e.what()) + "; the aircraft values after it stay 0");
  }
  f.Close();

  ACRecord.CockpitBildDatei = Dateiname(namen[0], datei, 123);
  ACRecord.LayoutDatei = Dateiname(namen[1], datei, 124);
  ACRecord.PanelBildDatei = Dateiname(namen[2], datei, 125);
  CockpitModellDatei = Dateiname(namen[3], datei, 126);
  AussenModellDatei = Dateiname(namen[4], datei, 127);

  if (MaxLastvielfaches < 3) MaxLastvielfaches = 7.0f;
  Motorsegler = (Motorleistung > 0 && MotorErlaubt == 1) ? 1 : 0;
  // Indexed by the flap count, so entry 0 is a filler: 4 settings start at flap 3, 6 settings at
  // flap 4.
  static constexpr std::int32_t Grundstellung[] = {0, 1, 1, 2, 3, 3, 4};  // by N
  if (AnzWoelbklappen >= 1 && AnzWoelbklappen <= MaxWoelbklappen) {
    // Current, from and target setting are made equal, so no flap movement is under way at the
    // start.
    Woelbklappe = WoelbklappeVon = WoelbklappeZiel = Grundstellung[AnzWoelbklappen];
    KlappenUebergang = 0;
  }
  if (BuffetAbstand == 0) BuffetAbstand = -0.5f;
  // Cuts the chosen ballast to what the glider holds: 200 with a maximum of 150 becomes 150.
  Wasserballast = std::min(Wasserballast, MaxWasserballast);
  if (MaxWasserballast == 0) Wasserballast = 0;
  // StabileQuerlage is already in radians in the file, so it is not divided by Grad.
  CosStabileQuerlage = std::cos(StabileQuerlage);
  Schubwinkel = Schubwinkel / Grad;
  Zusatzmasse = (MitPassagier == 1 && Doppelsitzer == 1) ? 90.0f : 0.0f;
}

}  // namespace gw
