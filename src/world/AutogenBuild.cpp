#include "world/AutogenBuild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "render/StatischeObjekte.h"
#include "world/Autogen.h"
#include "world/Flugplaetze.h"

namespace gw {

std::array<AutogenObjekt, MaxAutogenObjekte> AutogenObjects;
std::int32_t AutogenObjectCount = 0;
std::array<AutogenKlasse, MaxAutogenKlassen> AutogenClasses;
std::int32_t AutogenClassCount = 0;
Zellkarte<AutogenZelle> AutogenGrid{};
Zellkarte<std::int32_t> AutogenKlassenKarte{};

namespace {

// The class map while the build runs: its pixels as RGB565 values.
struct Karte {
  const std::uint8_t* pixel = nullptr;  // rows bottom-up, 2 bytes a pixel
  int breite = 0, hoehe = 0, abstand = 0;
};
Karte g_karte;

// Draws r := Random(variants) and returns the class's entry in row r,
// column `spalte` (-1 beyond its table).
std::int32_t Eintrag(const AutogenKlasse& k, int spalte) {
  const std::int32_t r = Random(std::max<std::int32_t>(k.Varianten, 0));
  if (r < 0 || r >= MaxAutogenVarianten || spalte < 0 || spalte >= MaxAutogenSpalten) return -1;
  return k.Tabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(spalte)];
}

// The chance draws of a one-column class: 1 / (11 - round(density)), then
// 1 / rarity, each made only when the one before gave 0.  A negative rarity
// places nothing (and draws no more).  `stufe` is the rounded density; a
// density above 0 that rounds to 0 still draws, at a chance of 1 / 11.
bool Zufallstreffer(const AutogenKlasse& k, std::int32_t stufe) {
  if (Random(11 - stufe) != 0) return false;
  if (k.Seltenheit < 0) return false;
  return Random(k.Seltenheit) == 0;
}

// Catalogue numbers outside the catalogue leave the cell empty.
std::int32_t ImKatalog(std::int32_t n) {
  return n >= 0 && n < AutogenObjectCount ? n : -1;
}

bool IstRegelfarbe(std::int32_t farbe) {
  for (std::int32_t k = 0; k < AutogenClassCount; ++k)
    if (AutogenClasses[static_cast<std::size_t>(k)].Nachbarregel == 1 &&
        AutogenClasses[static_cast<std::size_t>(k)].Farbe == farbe)
      return true;
  return false;
}

// The neighbours of (ci, cj) in the order NW, N, NE, E, SE, S, SW, W.
struct Nachbarn {
  std::int32_t C, NW, N, NE, E, SE, S, SW, W;
  std::array<std::int32_t, 8> alle() const { return {NW, N, NE, E, SE, S, SW, W}; }
  int Anzahl(std::int32_t farbe) const {
    int n = 0;
    for (std::int32_t p : alle()) n += p == farbe;
    return n;
  }
};
Nachbarn Umgebung(std::int32_t ci, std::int32_t cj) {
  return {AutogenPixel(ci, cj),         AutogenPixel(ci - 1, cj - 1), AutogenPixel(ci, cj - 1),
          AutogenPixel(ci + 1, cj - 1), AutogenPixel(ci + 1, cj),     AutogenPixel(ci + 1, cj + 1),
          AutogenPixel(ci, cj + 1),     AutogenPixel(ci - 1, cj + 1), AutogenPixel(ci - 1, cj)};
}

// --- Reading -----------------------------------------------------------------------

// The largest scale and range factor an object may have: a metre of its
// model drawn a kilometre large, shown a thousand times the autogen range.
constexpr float kGroessterMassstab = 1000;

// What is wrong with the numbers of a catalogue line; empty when they are
// sound.  A scale at or below 0 turns the model inside out or to a point.
std::string KatalogFehler(const AutogenObjekt& o) {
  const std::pair<const char*, float> skalen[] = {
      {"scale x", o.SkalaX}, {"scale y", o.SkalaY}, {"scale z", o.SkalaZ}};
  for (const auto& [name, wert] : skalen)
    if (!(wert > 0 && wert <= kGroessterMassstab))
      return std::string(name) + " " + WarnZahl(wert) + " refused: a scale lies above 0 and up to " +
             WarnZahl(kGroessterMassstab);
  if (!(o.Reichweite >= 0 && o.Reichweite <= kGroessterMassstab))
    return "range factor " + WarnZahl(o.Reichweite) + " refused: it lies between 0 and " +
           WarnZahl(kGroessterMassstab);
  return {};
}

// The catalogue.  Its count is believed as far as the table and the file
// hold.  An object whose numbers are refused keeps its catalogue number and
// its random value but no model, so it draws nothing.
bool Katalog() {
  TextDatei f;
  if (!f.Open(AutogenObjekteDatei)) {
    std::fputs(" Data not found !!??\n", stdout);
    return false;
  }
  f.SetChecked(true);
  const std::string& datei = AutogenObjekteDatei;
  std::int32_t gelesen = 0;
  try {
    const std::int32_t n = f.ReadlnInt();
    const std::int32_t anzahl = std::clamp<std::int32_t>(n, 0, MaxAutogenObjekte);
    f.SkipLine();
    bool ende = false;
    for (std::int32_t k = 0; k < anzahl; ++k) {
      if (f.SeekEof()) {
        ReportWarning(datei + ", line 1: " + std::to_string(n) + " catalogue objects, the file ends after " +
                      std::to_string(k));
        ende = true;
        break;
      }
      AutogenObjekt& o = AutogenObjects[static_cast<std::size_t>(k)];
      o = AutogenObjekt{};
      o.Modell.TexturSlot = {-1, -1};
      f.ReadInt();
      const int zeile = f.LineNumber();
      o.Roll = f.ReadReal() / 57.3f;
      o.Nick = f.ReadReal() / 57.3f;
      o.Kurs = f.ReadReal();
      o.SkalaX = f.ReadReal();
      o.SkalaY = f.ReadReal();
      o.SkalaZ = f.ReadReal();
      o.Reichweite = f.ReadReal();
      const std::string name = TextDatei::Trim(f.ReadRestOfLine().substr(0, 50));
      f.SkipLine();
      o.Zufallswert = Random(4);
      gelesen = k + 1;
      const std::string fehler = KatalogFehler(o);
      if (!fehler.empty()) {
        ReportWarning(datei + ", line " + std::to_string(zeile) + ": " + fehler + "; object " +
                      std::to_string(k) + " (" + name + ") is not drawn");
        const std::int32_t zufall = o.Zufallswert;
        o = AutogenObjekt{};
        o.Modell.TexturSlot = {-1, -1};
        o.Zufallswert = zufall;
        continue;
      }
      LoadAutogenObject(ObjektePfad, name, k);
    }
    AutogenObjectCount = gelesen;
    if (!ende && n > MaxAutogenObjekte)
      ReportWarning(datei + ", line 1: " + std::to_string(n) + " catalogue objects, the table holds " +
                    std::to_string(MaxAutogenObjekte) + "; the rest are not read");
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string(e.what()) + "; the catalogue keeps the " + std::to_string(gelesen) +
                  " objects read before");
    AutogenObjectCount = gelesen;
  }
  return true;
}

// The classes.  Every count is believed only as far as the file and the
// tables hold: the reading ends at the end of the file with one message, and
// the classes read before stay; a class keeps the rows the file gives it.
bool Klassen() {
  TextDatei f;
  if (!f.Open(AutogenDefinitionDatei)) {
    std::fputs(" Data not found !!??\n", stdout);
    return false;
  }
  f.SetChecked(true);
  const std::string& datei = AutogenDefinitionDatei;
  std::int32_t gelesen = 0;
  try {
    const std::int32_t n = f.ReadlnInt();
    const std::int32_t klassen = std::clamp<std::int32_t>(n, 0, MaxAutogenKlassen);
    bool ende = false;  // the file ended inside a class (reported there)
    for (std::int32_t c = 0; c < klassen && !ende; ++c) {
      if (f.SeekEof()) {
        ReportWarning(datei + ", line 1: " + std::to_string(n) + " classes, the file ends after " +
                      std::to_string(c));
        ende = true;
        break;
      }
      AutogenKlasse k;
      for (auto& zeile : k.Tabelle) zeile.fill(-1);
      k.Farbe = f.ReadlnInt();
      const int zeile = f.LineNumber();
      const std::int32_t v = f.ReadInt(), s = f.ReadInt();
      k.Nachbarregel = f.ReadInt();
      k.Seltenheit = f.ReadInt();
      f.SkipLine();
      const std::int32_t zeilen = std::max<std::int32_t>(v, 0), spalten = std::max<std::int32_t>(s, 0);
      k.Spalten = std::min<std::int32_t>(spalten, MaxAutogenSpalten);
      int ausserhalb = 0;
      // The rows the file gives: a row cut by the end of the file keeps the
      // numbers it has.
      std::int32_t r = 0;
      while (r < zeilen && !ende) {
        std::int32_t sp = 0;
        for (; sp < spalten; ++sp) {
          if (f.SeekEof()) {
            ende = true;
            break;
          }
          const std::int32_t nr = f.ReadInt();
          if (r >= MaxAutogenVarianten || sp >= MaxAutogenSpalten) continue;
          const std::int32_t gueltig = nr < 0 ? -1 : ImKatalog(nr);
          if (nr >= 0 && gueltig < 0) ++ausserhalb;
          k.Tabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(sp)] = gueltig;
        }
        if (sp > 0 || spalten == 0) ++r;
        if (ende) break;
        f.SkipLine();
        ende = r < zeilen && f.Eof();
      }
      k.Varianten = std::min<std::int32_t>(r, MaxAutogenVarianten);
      if (ende)
        ReportWarning(datei + ", line " + std::to_string(zeile) + ": " + std::to_string(v) + " variants of " +
                      std::to_string(s) + " columns, the file ends after " + std::to_string(r) +
                      (r == 1 ? " row" : " rows") + "; the reading ends there");
      else if (v > MaxAutogenVarianten || s > MaxAutogenSpalten || v < 0 || s < 0)
        ReportWarning(datei + ", line " + std::to_string(zeile) + ": " + std::to_string(v) + " variants of " +
                      std::to_string(s) + " columns; a class holds " + std::to_string(MaxAutogenVarianten) +
                      " of " + std::to_string(MaxAutogenSpalten) + ", the rest are read past");
      if (ausserhalb > 0)
        ReportWarning(datei + ", class of line " + std::to_string(zeile) + ": " + std::to_string(ausserhalb) +
                      " catalogue numbers beyond the " + std::to_string(AutogenObjectCount) +
                      " objects of the catalogue leave their cells empty");
      AutogenClasses[static_cast<std::size_t>(c)] = k;
      gelesen = c + 1;
    }
    if (!ende && n > MaxAutogenKlassen)
      ReportWarning(datei + ", line 1: " + std::to_string(n) + " classes, the table holds " +
                    std::to_string(MaxAutogenKlassen) + "; the rest are not read");
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string(e.what()) + "; the " + std::to_string(gelesen) + " classes read before stay");
  }
  AutogenClassCount = gelesen;
  return true;
}

// The transition numbers the catalogue may not hold.
std::int32_t Uebergang(std::int32_t n) {
  return ImKatalog(n);
}

}  // namespace

std::int32_t AutogenPixel(std::int32_t ci, std::int32_t cj) {
  if (!g_karte.pixel || ci < 0 || cj < 0 || ci >= g_karte.breite || cj >= g_karte.hoehe)
    return kKeinePixelfarbe;
  const std::uint8_t* p =
      g_karte.pixel +
      static_cast<std::size_t>(g_karte.hoehe - 1 - cj) * static_cast<std::size_t>(g_karte.abstand) +
      2 * static_cast<std::size_t>(ci);
  return p[0] | p[1] << 8;
}

void LoadAutogenObject(const std::string& Ordner, const std::string& Name, std::int32_t k) {
  if (k < 0 || k >= MaxAutogenObjekte) return;
  AutogenObjekt& o = AutogenObjects[static_cast<std::size_t>(k)];
  o.Modell.Dateiname = TextDatei::Trim(Name);
  o.Modell.Anfangsbuchstabe = o.Modell.Dateiname.view().substr(0, 1);
  o.Modell.Anfang5 = o.Modell.Dateiname.view().substr(0, 5);
  o.Modell.TexturSlot = {-1, -1};
  if (o.Modell.Dateiname.empty()) return;
  LoadDDDAutogen(Ordner, o.Modell, "autogen object " + std::to_string(k));
  o.Modell.TexturSlot = {-1, -1};
}

std::int32_t ChooseAutogenVariant(std::int32_t Klasse, std::int32_t ci, std::int32_t cj) {
  if (Klasse < 0 || Klasse >= AutogenClassCount) return -1;
  const AutogenKlasse& k = AutogenClasses[static_cast<std::size_t>(Klasse)];
  std::int32_t ergebnis = Eintrag(k, 0);
  if (k.Nachbarregel != 1) return ergebnis;
  const Nachbarn n = Umgebung(ci, cj);
  // O0 the cell's own colour, O1 .. Om the other rule classes' colours.
  std::array<std::int32_t, MaxAutogenKlassen + 1> O{};
  int m = 0;
  O[0] = n.C;
  for (std::int32_t q = 0; q < AutogenClassCount; ++q) {
    const AutogenKlasse& a = AutogenClasses[static_cast<std::size_t>(q)];
    if (a.Nachbarregel == 1 && a.Farbe != n.C) O[static_cast<std::size_t>(++m)] = a.Farbe;
  }
  int gleich = 0;
  for (int q = 0; q <= m; ++q) gleich += n.Anzahl(O[static_cast<std::size_t>(q)]);
  if (gleich == 0) return Eintrag(k, 5);
  if (gleich == 8) return Eintrag(k, 0);
  auto eineVon = [&](std::int32_t p) {
    for (int q = 0; q <= m; ++q)
      if (O[static_cast<std::size_t>(q)] == p) return true;
    return false;
  };
  if (gleich <= 3) {
    if (eineVon(n.S)) ergebnis = Eintrag(k, 6);
    if (eineVon(n.N)) ergebnis = Eintrag(k, 7);
    if (eineVon(n.W)) ergebnis = Eintrag(k, 8);
    if (eineVon(n.E)) ergebnis = Eintrag(k, 9);
    return ergebnis;
  }
  if (m == 0) return ergebnis;
  auto ecke = [&](bool gilt, std::int32_t a, std::int32_t b, std::int32_t c, int spalte) {
    if (!gilt) return;
    for (int q = 1; q <= m; ++q) {
      const std::int32_t o = O[static_cast<std::size_t>(q)];
      if (o != a && o != b && o != c) ergebnis = Eintrag(k, spalte);
    }
  };
  const std::int32_t C = n.C;
  ecke(C == n.N && C != n.W && C != n.S, n.W, n.SW, n.S, 1);
  ecke(C == n.N && C != n.E && C != n.S, n.E, n.SE, n.S, 2);
  ecke(C == n.S && C != n.N && C != n.W, n.NW, n.N, n.W, 3);
  ecke(C == n.S && C != n.N && C != n.E, n.N, n.NE, n.E, 4);
  return ergebnis;
}

std::int32_t ChooseAutogenTransition(std::int32_t ci, std::int32_t cj) {
  std::int32_t L1 = kKeinePixelfarbe, L2 = kKeinePixelfarbe;
  int gefunden = 0;
  for (std::int32_t q = 0; q < AutogenClassCount && gefunden < 2; ++q) {
    const AutogenKlasse& a = AutogenClasses[static_cast<std::size_t>(q)];
    if (a.Nachbarregel != 1) continue;
    (gefunden == 0 ? L1 : L2) = a.Farbe;
    ++gefunden;
  }
  const Nachbarn n = Umgebung(ci, cj);
  if (!IstRegelfarbe(n.NW)) return -1;
  const int a = n.Anzahl(L1), b = L2 == kKeinePixelfarbe ? 0 : n.Anzahl(L2);
  if (a + b == 8) return Uebergang(b > a ? 91 : 92);
  if (a + b != 7) return -1;
  auto anders = [&](std::int32_t p) { return p != L1 && (L2 == kKeinePixelfarbe || p != L2); };
  if (anders(n.S)) return Uebergang(n.N == L1 ? 213 : 209);
  if (anders(n.N)) return Uebergang(n.S == L1 ? 214 : 210);
  if (anders(n.W)) return Uebergang(n.E == L1 ? 215 : 211);
  if (anders(n.E)) return Uebergang(n.W == L1 ? 216 : 212);
  return -1;
}

void BuildAutogen() {
  // No cell holds an object until the build says so, whatever stops it.
  for (auto& spalte : AutogenGrid) spalte.fill(AutogenZelle{-1, -1, 0, -1, 0});
  for (auto& spalte : AutogenKlassenKarte) spalte.fill(0);
  AutogenObjectCount = 0;
  AutogenClassCount = 0;
  FreeAlleAutogenInstanzen();

  if (!Katalog() || !Klassen()) return;

  // The class map, into a 16-bit buffer of its size.
  FgwPcxHeader kopf{};
  if (FgwReadPcxHeader(AutogenKarteDatei, kopf) != 0) {
    ReportWarning("the class map \"" + AutogenKarteDatei +
                  "\" cannot be read; the landscape has no auto-generated scenery");
    return;
  }
  int breite = 0, hoehe = 0;
  FgwPcxSize(kopf, breite, hoehe);
  FgwVBSetDepth(16);
  const std::int32_t puffer = FgwVBAlloc(breite, hoehe);
  FgwVBSetDepth(24);
  FgwBufferInfo info;
  bool gut = puffer > 0 && FgwVBInfo(puffer, info) && info.depth == 16;
  if (gut) {
    LadePCX(puffer, AutogenKarteDatei, 0);
    gut = BildLadeStatus == 0;
  }
  if (!gut) {
    ReportWarning("the class map \"" + AutogenKarteDatei +
                  "\" cannot be loaded; the landscape has no auto-generated scenery");
    if (puffer > 0) FgwVBFree(puffer);
    FgwVBSelect(VBHaupt);
    FgwVBSetDepth(24);
    return;
  }
  g_karte = {info.pixels, info.width, info.height, info.stride};

  // Whether anything is placed asks the density itself; the chance draws
  // take it rounded, so a density of 0.3 places about one cell in eleven.
  const double dichte =
      std::isfinite(AutogenDensity) ? std::clamp(static_cast<double>(AutogenDensity), 0.0, 10.0) : 0.0;
  const bool platzieren = dichte > 0;
  const auto stufe = static_cast<std::int32_t>(Round(dichte));
  const SzenerieZellen z = AktuelleSzenerieZellen();
  const std::int32_t plaetze = std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, MaxFlugplaetze);
  for (std::int32_t cj = 0; cj < z.ny; ++cj) {
    for (std::int32_t ci = 0; ci < z.nx; ++ci) {
      AutogenZelle* zelle = ZelleIn(AutogenGrid, z, ci, cj);
      std::int32_t* wert = ZelleIn(AutogenKlassenKarte, z, ci, cj);
      if (!zelle || !wert) continue;
      if (Zellwert(ObjectCellMap, z, ci, cj, 0) != 0) continue;
      // A cell the picture does not reach has no scenery.
      if (ci >= g_karte.breite || cj >= g_karte.hoehe) continue;
      *wert = 0;
      zelle->Objekt = -1;
      zelle->Instanz = -1;
      zelle->Belegt = 0;
      const float nx = static_cast<float>(SceneryXMin + ci * 223.080215);
      const float ny = static_cast<float>(SceneryYMin + cj * 231.899023);
      bool nahePlatz = false;
      for (std::int32_t a = 0; a < plaetze && !nahePlatz; ++a) {
        const Punkt3& m = Flugplaetze[static_cast<std::size_t>(a)].Zentrum;
        nahePlatz = Entfernung2D(nx, ny, m.x, m.y) < 1000.0f;
      }
      if (nahePlatz) continue;
      const std::int32_t p = AutogenPixel(ci, cj);
      if (p == kAutogenRot) {
        *wert = kAutogenStandard;
        continue;
      }
      bool klasse = false;
      for (std::int32_t q = 0; q < AutogenClassCount; ++q) {
        const AutogenKlasse& k = AutogenClasses[static_cast<std::size_t>(q)];
        if (k.Farbe != p) continue;
        klasse = true;
        if (k.Spalten > 1) {
          if (platzieren) zelle->Objekt = ChooseAutogenVariant(q, ci, cj);
        } else if (platzieren && Zufallstreffer(k, stufe)) {
          zelle->Objekt = Eintrag(k, 0);
        }
        *wert = p;
      }
      if (klasse) continue;
      const std::int32_t u = ChooseAutogenTransition(ci, cj);
      if (u != -1) {
        zelle->Objekt = u;
        *wert = p;
        continue;
      }
      for (std::int32_t q = 0; q < AutogenClassCount && zelle->Objekt < 0 && platzieren; ++q) {
        const AutogenKlasse& k = AutogenClasses[static_cast<std::size_t>(q)];
        if (k.Farbe != kAutogenStandard || !Zufallstreffer(k, stufe)) continue;
        zelle->Objekt = Eintrag(k, 0);
        *wert = kAutogenStandard;
      }
    }
  }
  g_karte = {};
  FgwVBFree(puffer);
  FgwVBSelect(VBHaupt);
  FgwVBSetDepth(24);
}

}  // namespace gw
