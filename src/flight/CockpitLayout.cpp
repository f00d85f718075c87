/*
 * Reads the text file that describes a glider's cockpit and turns it into the panel, needle, lever
 * and eye data used for drawing. LadeCockpitLayout finds and opens the file, LeseLayout walks
 * through it, and Leser hands out the values one after another. The format has no keys, so a value
 * is known only by its position, and lines without use must still be consumed. Results go straight
 * into ACRecord and the globals below. The panel scale has to be known before the first size is
 * scaled, and the eye must be final before the test triangles are built around it.
 */
#include "flight/CockpitLayout.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/StartInfo.h"
#include "flight/AC.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "render/Display.h"
#include "render/Transform.h"

namespace gw {

float PanelMassstab = 0;
Punkt3 Pilotenauge;
Byte FahrwerkAnzeige = 0;
std::array<float, 11> SichtwinkelTabelle{}, KopfNickTabelle{}, AugeVersatzX{}, AugeVersatzZ{};
std::array<std::array<Punkt3, 3>, 10> ACsurfaces{};

namespace {

// Reads the layout file value by value; every data line is read and its
// rest skipped, a comment line is skipped whatever it holds.
class Leser {
 public:
  // Keeps only a reference: the caller owns the file, opens and closes it, and must keep it alive
  // as long as the reader.
  Leser(TextDatei& f) : f_(f) {}
  void Kommentar() { f_.SkipLine(); }
  void Punkt(Punkt3& p) {
    p.x = f_.ReadReal();
    p.y = f_.ReadReal();
    p.z = f_.ReadReal();
    f_.SkipLine();
  }
  template <std::size_t N>
  void Reals(std::array<float, N>& a) {
    for (auto& v : a) v = f_.ReadReal();
    f_.SkipLine();
  }
  // Values into the given places, then the rest of the line.
  template <typename... T>
  void Zeile(T&... ziele) {
    (Lies(ziele), ...);
    // The comma fold above runs from left to right, so the order of the arguments is the order of
    // the numbers on the line. Callers use this to store swapped pairs.
    f_.SkipLine();
  }
  float Real() { return f_.ReadlnReal(); }
  std::int32_t Int() { return f_.ReadlnInt(); }
  bool Ende() { return f_.SeekEof(); }

 private:
  void Lies(float& v) { v = f_.ReadReal(); }
  void Lies(std::int32_t& v) { v = f_.ReadInt(); }
  // The value is read as a number, not as a character, and then narrowed to a Byte, so colour
  // parts have to lie in 0 .. 255.
  void Lies(Byte& v) { v = static_cast<Byte>(f_.ReadInt()); }
  TextDatei& f_;
};

// Changes the value in place, so each size may pass through here once only, and only after
// PanelMassstab is set. With a panel 768 wide the scale is 1.5 and a length of 20 becomes 30.
void Skaliere(float& v) {
  v *= PanelMassstab;
}

// Consumes exactly 20 lines: 19 values, one per line, and a closing comment line. The sizes are
// left unscaled; the caller scales the blocks it keeps.
void LeseInstrument(Leser& l, Instrument& in) {
  in.Art = l.Int();
  l.Real();  // not used
  in.MitteX = l.Real();
  in.MitteY = l.Real();
  in.Innenradius = l.Real();
  in.Laenge = l.Real();
  in.Breite = l.Real();
  in.Elementtyp = l.Int();
  for (auto& c : in.Farbe) c = static_cast<Byte>(l.Int());
  in.WinkelNull = l.Real();
  in.Skalenwert = l.Real();
  in.Minimum = l.Real();
  in.Maximum = l.Real();
  in.WinkelQuadrat = l.Real();
  for (int i = 0; i < 3; ++i) l.Real();  // not used
  l.Kommentar();
}

// reals is a bare pointer because the groups differ in size: four values, or six with dritteZeile.
// Passing true for a four-value array would write past its end.
void LeseMotorgruppe(Leser& l, std::array<std::int32_t, 4>& ints, float* reals, bool dritteZeile) {
  l.Zeile(ints[0], ints[1]);
  l.Zeile(ints[2], ints[3]);
  l.Zeile(reals[0], reals[1]);
  l.Zeile(reals[3], reals[2]);  // second value first
  if (dritteZeile) l.Zeile(reals[4], reals[5]);
  l.Kommentar();
}

void LeseLayout(TextDatei& f, const std::string& datei, bool& massstabGesetzt) {
  TACRecord& ac = ACRecord;
  Leser l(f);
  // Throwaway targets for numbers that must be read to keep the position but are not stored.
  std::int32_t i1 = 0, i2 = 0, i3 = 0;
  float r1 = 0;

  for (int i = 0; i < 3; ++i) l.Kommentar();
  l.Punkt(ac.PanelPunkt);  // 4
  l.Punkt(Pilotenauge);    // 5
  for (int r = 1; r <= 10; ++r)
    l.Zeile(SichtwinkelTabelle[r], KopfNickTabelle[r], AugeVersatzX[r], AugeVersatzZ[r]);
  l.Kommentar();  // 16
  for (std::int32_t* s :
       {&ac.InstFahrtmesser, &ac.Schalter2,         &ac.InstHoehenmesser, &ac.InstVario1,    &ac.InstUhr,
        &ac.InstKurs,        &ac.InstKompass,       &ac.InstMittelwert,   &ac.InstSollfahrt, &ac.InstFaden,
        &ac.Einziehfahrwerk, &ac.Woelbklappenhebel, &ac.InstVario3,       &ac.InstVario2,    &ac.InstLeer,
        &ac.InstExtra1,      &ac.InstExtra2,        &ac.InstExtra3,       &ac.InstExtra4,    &ac.InstExtra5})
    *s = l.Int();  // 17 .. 36
  l.Kommentar();
  l.Kommentar();
  l.Zeile(ac.PanelBreite, ac.PanelHoehe);  // 39
  PanelMassstab = ZweitesFenster == 1 ? 1.0f : static_cast<float>(ac.PanelBreite) / 512.0f;
  // Reported through the reference parameter because an exception may leave this function later,
  // and the caller must still know that the scale is valid.
  massstabGesetzt = true;

  const std::int32_t c = l.Int();  // 40
  if (c > MaxInstrumente) {
    ReportWarning(datei + ", line 40: " + std::to_string(c) + " instruments, the record holds " +
                  std::to_string(MaxInstrumente) + "; the blocks after the tenth are read past");
  } else if (c < 0) {
    ReportWarning(datei + ", line 40: " + std::to_string(c) + " instruments refused");
  }
  // The stored count is limited to the array, while the loop below runs to the file's own count.
  // For 12, ten blocks are kept and two are read into a dummy, so the fields after them are still
  // found. A negative count reads no block.
  ac.InstrumentAnzahl = std::clamp<std::int32_t>(c, 0, MaxInstrumente);
  l.Kommentar();  // 41
  for (std::int32_t k = 0; k < c; ++k) {
    if (k < MaxInstrumente) {
      Instrument& in = ac.Instrumente[k];
      LeseInstrument(l, in);
      Skaliere(in.MitteX);
      Skaliere(in.MitteY);
      Skaliere(in.Innenradius);
      Skaliere(in.Laenge);
      Skaliere(in.Breite);
    } else {
      // Guards against a count far larger than the file: the surplus blocks stop at its end.
      if (l.Ende()) break;
      Instrument weg;
      LeseInstrument(l, weg);
    }
  }

  l.Punkt(ac.FadenPunkt);  // 62 + d
  l.Int();
  l.Int();
  l.Zeile(ac.FadenFarbe[0], ac.FadenFarbe[1], ac.FadenFarbe[2]);
  ac.FadenWert = l.Int();
  l.Kommentar();  // 67
  l.Zeile(ac.KompassWert1, ac.KompassWert2);
  l.Reals(ac.KompassPunkt);
  l.Real();  // 70
  ac.KompassGroesse[0] = l.Real();
  ac.KompassGroesse[1] = l.Real();
  for (float& v : ac.KompassPunkt) Skaliere(v);
  for (float& v : ac.KompassGroesse) Skaliere(v);
  l.Kommentar();  // 73
  l.Zeile(ac.MeldungsRechteck[0], ac.MeldungsRechteck[1]);
  l.Zeile(ac.MeldungsRechteck[2], ac.MeldungsRechteck[3]);
  l.Kommentar();  // 76
  l.Zeile(ac.ComputerRechteck[0], ac.ComputerRechteck[1]);
  l.Zeile(ac.ComputerRechteck[2], ac.ComputerRechteck[3]);
  l.Zeile(ac.ComputerTextPunkt[0], ac.ComputerTextPunkt[1]);
  l.Kommentar();  // 80

  auto& a = ac.ExtraA;
  l.Zeile(a.Int[0], a.Int[1]);
  l.Zeile(a.Int[2], a.Int[3]);
  l.Zeile(a.Real[0], a.Real[1]);
  // The fourth value stands before the third on this line. Neither is scaled below, unlike values
  // 1, 2 and 5.
  l.Zeile(a.Real[3], a.Real[2]);
  a.Real[4] = l.Real();  // 85
  Skaliere(a.Real[0]);
  Skaliere(a.Real[1]);
  Skaliere(a.Real[4]);
  l.Kommentar();  // 86

  auto& b = ac.ExtraB;
  l.Zeile(b.Int[0], b.Int[1]);
  l.Zeile(b.Int[2], b.Int[3]);
  l.Zeile(b.Real[0], b.Real[1]);
  l.Zeile(b.Real[2], b.Real[3]);
  // The sixth value comes first here; LadeCockpitLayout tests it for the gear indicator.
  l.Zeile(b.Real[5], b.Real[4]);  // 91
  for (int k = 0; k < 4; ++k) Skaliere(b.Real[k]);
  l.Kommentar();  // 92

  for (int k = 0; k < 4; ++k) l.Zeile(i1, i2);  // 93 .. 96
  l.Real();                                     // 97
  l.Kommentar();                                // 98
  for (int k = 0; k < 4; ++k) l.Zeile(i1, i2);  // 99 .. 102
  l.Real();                                     // 103
  l.Kommentar();                                // 104

  auto& e = ac.ExtraE;
  l.Zeile(e[0], e[1]);
  l.Zeile(e[2], e[3]);
  l.Zeile(e[4], e[5], e[6]);  // 107
  for (int k = 0; k < 4; ++k) Skaliere(e[k]);
  l.Kommentar();  // 108
  auto& h = ac.HoehenmesserFeld;
  l.Zeile(h[0], h[1]);
  l.Zeile(h[2], h[3]);
  for (float& v : h) Skaliere(v);
  l.Zeile(i1, i2, i3);  // 111
  l.Kommentar();        // 112
  l.Zeile(ac.ExtraF[0], ac.ExtraF[1]);
  l.Zeile(ac.ExtraF[2], ac.ExtraF[3]);
  l.Zeile(ac.BallastFarbe[0], ac.BallastFarbe[1], ac.BallastFarbe[2]);  // 115
  l.Kommentar();        // 116

  l.Punkt(ac.BremsklappenkastenPunkt);  // 117
  l.Reals(ac.BremsklappenkastenWinkel);
  l.Zeile(ac.BremshebelWeg, ac.BremshebelMassstab);
  l.Kommentar();                   // 120
  l.Punkt(ac.KlappenkastenPunkt);  // 121
  l.Reals(ac.KlappenkastenWinkel);
  l.Zeile(ac.KlappenhebelWeg, ac.KlappenhebelMassstab);
  l.Kommentar();              // 124
  l.Punkt(ac.KnueppelPunkt);  // 125
  l.Reals(ac.KnueppelRuhewinkel);
  l.Zeile(ac.KnueppelWeg1, ac.KnueppelWeg2, r1);  // 127
  l.Kommentar();                                  // 128

  // Motorleistung must already be set when the layout is read. Without an engine the reading ends
  // here and the engine records are left untouched.
  if (Motorleistung > 0) {  // 129 .. 156
    auto& m = ac.Motorinstrumente;
    LeseMotorgruppe(l, m.Int1, m.Real1.data(), true);
    LeseMotorgruppe(l, m.Int2, m.Real2.data(), false);
    LeseMotorgruppe(l, m.Int3, m.Real3.data(), false);
    for (int k = 0; k < 6; k += 2) {
      l.Zeile(m.Int4[k], m.Int4[k + 1]);
      l.Kommentar();
    }
    // Int4 is filled in two layouts: the loop above takes entries 0 .. 5 in pairs, this one 6 ..
    // 13 in fours, with a comment line after each group.
    for (int k = 6; k < 14; k += 4) {
      l.Zeile(m.Int4[k], m.Int4[k + 1]);
      l.Zeile(m.Int4[k + 2], m.Int4[k + 3]);
      l.Kommentar();
    }
  }
}

// The offsets are relative to the eye in x and z only; y is taken as it stands, from the body's
// centre line. With the eye at x = 0.5 and z = -0.8, the first corner lies at (0.6, 0, -1.3), half
// a metre above the eye, as z points down.
void BaueACsurfaces() {
  const float px = Pilotenauge.x, pz = Pilotenauge.z;
  auto p = [&](float dx, float y, float dz) { return Punkt3{px + dx, y, pz + dz}; };
  ACsurfaces = {{
      {p(0.1f, 0, -0.5f), p(0.05f, 0.05f, -0.5f), p(0.05f, -0.05f, -0.5f)},
      {p(0.2f, 0, -0.49f), p(0.15f, 0.05f, -0.5f), p(0.15f, -0.05f, -0.5f)},
      {p(0.31f, 0, -0.44f), p(0.26f, 0.05f, -0.45f), p(0.26f, -0.05f, -0.45f)},
      {p(0.43f, 0, -0.41f), p(0.38f, 0.05f, -0.42f), p(0.38f, -0.05f, -0.42f)},
      {p(0.1f, 0.4f, -0.2f), p(0.05f, 0.4f, -0.23f), p(0.04f, 0.4f, -0.17f)},
      {p(0.2f, 0.38f, -0.19f), p(0.15f, 0.37f, -0.21f), p(0.13f, 0.37f, -0.16f)},
      {p(0, 0.4f, -0.2f), p(-0.05f, 0.4f, -0.225f), p(-0.05f, 0.4f, -0.165f)},
      {p(0.1f, -0.4f, -0.2f), p(0.05f, -0.4f, -0.23f), p(0.04f, -0.4f, -0.17f)},
      {p(0.2f, -0.38f, -0.19f), p(0.15f, -0.37f, -0.21f), p(0.13f, -0.37f, -0.16f)},
      {p(0, -0.4f, -0.2f), p(-0.05f, -0.4f, -0.225f), p(-0.05f, -0.4f, -0.165f)},
  }};
}

}  // namespace

// Matches exact widths only; 1920, for example, gives 0. That can't be mistaken for a row because
// the table starts at 1.
int Bildschirmzeile(std::int32_t breite) {
  switch (breite) {
    case 640:
      return 1;
    case 800:
      return 2;
    case 1024:
      return 3;
    case 1280:
      return 4;
    case 1400:
    case 1600:
      return 5;
    default:
      return 0;
  }
}

void LadeCockpitLayout() {
  const std::string quelle = ACDatenPfad + FlugzeugTyp + "ACdata.txt";
  bool massstabGesetzt = false;
  std::optional<std::string> pfad;
  if (ACRecord.LayoutDatei.empty())
    ReportWarning(quelle + " names no cockpit layout file; the cockpit has no instruments");
  else
    pfad = DataFilePath(ACDatenPfad, ACRecord.LayoutDatei.view(), "cockpit layout", quelle);
  TextDatei f;
  if (pfad && !f.Open(*pfad))
    ReportWarning("cockpit layout " + *pfad + " not found; the cockpit has no instruments");
  // The file stays closed when no name is given, no path results or opening fails. The read is
  // then skipped, but the steps after it still run.
  if (f.IsOpen()) {
    f.SetChecked(true);
    try {
      LeseLayout(f, *pfad, massstabGesetzt);
    } catch (const TextDateiFehler& e) {
      ReportWarning(std::string(e.what()) + "; the layout values after it stay 0");
    }
    f.Close();
  }
  if (!massstabGesetzt) PanelMassstab = ZweitesFenster == 1 ? 1.0f : 0.0f;

  // For a width without a row, the eye stays as the file gave it, and Sichtwinkel and
  // KopfNickStandard keep their earlier values.
  if (int r = Bildschirmzeile(BildBreite); r > 0) {
    Pilotenauge.x += AugeVersatzX[r];
    Pilotenauge.z += AugeVersatzZ[r];
    Sichtwinkel = SichtwinkelTabelle[r];
    // The table holds degrees, the default head pitch radians: 10 becomes about 0.175.
    KopfNickStandard = KopfNickTabelle[r] / 57.3f;
  }
  FahrwerkAnzeige = (ACRecord.ExtraB.Real[5] > 0 && ACRecord.Einziehfahrwerk == 1) ? 1 : 0;
  // Has to follow the eye offsets above, or the triangles would sit around the unshifted eye.
  BaueACsurfaces();

  // The transform keeps its own copies of the fixed lever and stick angles.
  KnueppelRuhewinkel = ACRecord.KnueppelRuhewinkel;
  BremsklappenkastenWinkel = ACRecord.BremsklappenkastenWinkel;
  KlappenkastenWinkel = ACRecord.KlappenkastenWinkel;
}

}  // namespace gw
