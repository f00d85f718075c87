#include "traffic/Kumpel.h"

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

}  // namespace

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
      k.Modell = f.ReadInt();
      const int zeile = f.LineNumber();
      k.Typname = Typname(f.ReadText(23));
      k.Kennzahl = f.ReadInt();
      k.Modellart = f.ReadInt();
      k.Sichtweite = f.ReadReal();
      k.Umrissweite = f.ReadReal();
      k.Wort11 = f.ReadReal();
      for (auto& punkt : k.Polare) {
        punkt[0] = f.ReadReal();
        punkt[1] = f.ReadReal();
      }
      k.Wort19 = f.ReadReal();
      k.Wort20 = f.ReadReal();
      k.Wort21 = f.ReadReal();
      k.Wort22 = f.ReadReal();
      k.Wort23 = f.ReadReal();
      k.Modelldatei = TextDatei::Trim(f.ReadRestOfLine());
      RegistriereModell(k, t, zeile);
      KumpelDefinitionen[static_cast<std::size_t>(t)] = k;
    }
  } catch (const TextDateiFehler& e) {
    throw StartupError(std::string("The aircraft-type file cannot be read: ") + e.what());
  }
}

}  // namespace gw
