#include "traffic/Kumpel.h"

#include <cstdio>
#include <string>

#include "core/Variablen.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace gw {

std::array<KumpelDefinition, MaxKumpeltypen> KumpelDefinitionen{};

namespace {

// Characters 3 to 22 of the 23 after the type's first integer, without the
// blanks around them, as exactly 10 characters.
std::string Typname(const std::string& feld) {
  std::string name = feld.size() > 2 ? TextDatei::Trim(feld.substr(2, 20)) : std::string();
  name.resize(10, ' ');
  return name;
}

void RegistriereModell(KumpelDefinition& k, int nr, int zeile) {
  if (k.Modellart == 0) {
    for (std::int32_t i = 0; i < AnzahlObjektTypen; ++i) {
      if (ObjektTypen[static_cast<std::size_t>(i)].Dateiname.view() == k.Modelldatei) {
        k.Modell = i;
        return;
      }
    }
    // At most 400 types: the object-type table always has room.
    ObjektTypen[static_cast<std::size_t>(AnzahlObjektTypen)].Dateiname = k.Modelldatei;
    k.Modell = AnzahlObjektTypen++;
    return;
  }
  if (AnzahlFlugzeugModelle >= MaxFlugzeugModelle) {
    ReportWarning(KumpelinfoDatei + ", line " + std::to_string(zeile) + ": aircraft type " +
                  std::to_string(nr) + " (\"" + k.Typname.str() +
                  "\") refused: the aircraft-model table holds " + std::to_string(MaxFlugzeugModelle) +
                  " models, two of them the own glider's");
    k.Modell = -1;
    return;
  }
  FlugzeugModelle[static_cast<std::size_t>(AnzahlFlugzeugModelle)].Dateiname = k.Modelldatei;
  k.Modell = AnzahlFlugzeugModelle++;
}

// What an aircraft of any kind that the traffic flies can have, for each
// value the types carry.  The values whose meaning depends on the kind of
// aircraft take the widest range of their kinds.
struct Bereich {
  const char* was;
  const char* einheit;
  float min, max;
};
constexpr Bereich Sichtbereich{"drawing range", "m", 0, 1.0e6f};
constexpr Bereich Umrissbereich{"outline range", "m", 0, 1.0e6f};
constexpr Bereich Fahrtbereich{"speed", "m/s", 0, KumpelMaxFahrt};
constexpr Bereich Sinkbereich{"sink", "m/s", -KumpelMaxSinken, KumpelMaxSinken};
// The airfield glider's circling-radius reduction (m), the tow plane's mass
// (kg), the winch's pull factor (N), the route object's skill.
constexpr Bereich Wort19bereich{"word 19 (mass, pull, radius reduction or skill)", "", -1.0e6f, 1.0e6f};
// The tow plane's thrust (N), the flying mass (kg) of the others.
constexpr Bereich Wort20bereich{"word 20 (flying mass or thrust)", "", 0, 1.0e6f};
// The pitch standing on the ground (rad), the competitors' points factor.
constexpr Bereich Wort21bereich{"word 21 (ground pitch or points factor)", "", -1000, 1000};
constexpr Bereich Wort22bereich{"word 22 (mass with full water ballast)", "kg", 0, 1.0e6f};
constexpr Bereich Wort23bereich{"word 23 (ground pitch)", "degrees", -90, 90};

class Typleser {
 public:
  Typleser(TextDatei& f, std::int32_t nr) : f_(f), nr_(nr) {}
  void Name(const std::string& name) { name_ = name; }
  // A value of the record; one outside its range is refused and read as 0,
  // as a value the file does not hold.
  float Wert(const Bereich& b, const std::string& welcher = "") {
    const float v = f_.ReadReal();
    if (v >= b.min && v <= b.max) return v;
    const std::string einheit = *b.einheit ? std::string(" ") + b.einheit : "";
    Verwerfen(f_.LineNumber(), welcher + b.was + " " + WarnZahl(v) + " is not one an aircraft can have (" +
                                   WarnZahl(b.min) + " .. " + WarnZahl(b.max) + einheit + ")");
    return 0;
  }
  void Verwerfen(int zeile, const std::string& warum) {
    ReportWarning(KumpelinfoDatei + ", line " + std::to_string(zeile) + ": aircraft type " + std::to_string(nr_) +
                  " (\"" + TextDatei::Trim(name_) + "\"): " + warum + "; 0 is used");
  }

 private:
  TextDatei& f_;
  std::int32_t nr_;
  std::string name_;
};

}  // namespace

bool HatSeglerpolare(const KumpelDefinition& k) {
  for (const auto& punkt : k.Polare)
    if (!(punkt[0] > 0 && punkt[0] <= KumpelMaxFahrt && punkt[1] > 0 && punkt[1] <= KumpelMaxSinken))
      return false;
  return true;
}

void ReadKumpelinfo() {
  AnzahlObjektTypen = 0;
  AnzahlFlugzeugModelle = 2;
  ObjektSuchStart = 0;
  TextDatei f;
  if (!f.Open(KumpelinfoDatei))
    throw StartupError("The aircraft-type file \"" + KumpelinfoDatei + "\" cannot be read.");
  f.SetChecked(true);
  try {
    f.SkipLine();
    std::int32_t n = f.ReadlnInt();
    if (n > MaxKumpeltypen) {
      ReportWarning(KumpelinfoDatei + ", line 2: " + std::to_string(n) + " aircraft types, the table holds " +
                    std::to_string(MaxKumpeltypen) + "; the rest are not read");
      n = MaxKumpeltypen;
    }
    AnzahlKumpeltypen = n > 0 ? n : 0;
    f.SkipLine();
    for (std::int32_t t = 0; t < AnzahlKumpeltypen; ++t) {
      KumpelDefinition k;
      Typleser w(f, t);
      k.Modell = f.ReadInt();
      const int zeile = f.LineNumber();
      k.Typname = Typname(f.ReadText(23));
      w.Name(k.Typname.str());
      k.Kennzahl = f.ReadInt();
      k.Modellart = f.ReadInt();
      k.Sichtweite = w.Wert(Sichtbereich);
      k.Umrissweite = w.Wert(Umrissbereich);
      k.Wort11 = f.ReadReal();  // not used
      for (std::size_t p = 0; p < k.Polare.size(); ++p) {
        const std::string punkt = "polar point " + std::to_string(p + 1) + " ";
        k.Polare[p][0] = w.Wert(Fahrtbereich, punkt);
        k.Polare[p][1] = w.Wert(Sinkbereich, punkt);
      }
      k.Wort19 = w.Wert(Wort19bereich);
      k.Wort20 = w.Wert(Wort20bereich);
      k.Wort21 = w.Wert(Wort21bereich);
      k.Wort22 = w.Wert(Wort22bereich);
      const int zeile22 = f.LineNumber();
      // The water ballast may at most treble the flying mass: beyond that
      // the competitors' polar would scale past any glider's.
      if (k.Wort20 > 0 && k.Wort22 > KumpelMaxBallastfaktor * k.Wort20) {
        w.Verwerfen(zeile22, std::string(Wort22bereich.was) + " " + WarnZahl(k.Wort22) + " kg is more than " +
                                 WarnZahl(KumpelMaxBallastfaktor) + " times the flying mass (word 20, " +
                                 WarnZahl(k.Wort20) + " kg)");
        k.Wort22 = 0;
      }
      k.Wort23 = w.Wert(Wort23bereich);
      k.Modelldatei = TextDatei::Trim(f.ReadRestOfLine());
      RegistriereModell(k, t, zeile);
      KumpelDefinitionen[static_cast<std::size_t>(t)] = k;
    }
  } catch (const TextDateiFehler& e) {
    throw StartupError(std::string("The aircraft-type file cannot be read: ") + e.what());
  }
}

}  // namespace gw
