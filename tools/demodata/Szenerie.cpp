// The scenery lists of the demo landscape: the auto-generated scenery
// ("AutoGenKarte.PCX", one pixel per grid cell read from the same ground
// classifier as the photo tiles, "AutoGenDefinition.txt" and
// "AutoGenObjekte.txt"), the hand-placed objects ("placedobjects.txt":
// hangars, club houses, wind socks and circuit diamonds at both airfields,
// a church in every village, masts on the ridge, barns in the fields), the
// airfield objects ("Daten/Objekte/airportobjects.txt") and the out-landing
// field models ("Notlandeplaetze.txt").
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bodenart.h"
#include "Demo.h"
#include "Landschaft.h"
#include "platform/Fgw.h"
#include "platform/FgwBild.h"
#include "platform/FgwPuffer.h"

namespace demo {
namespace {

using namespace land;

const std::string kOrdner = "Daten/Landschaften/Demo/";

// The class colours, exact in RGB565: woods 0x0400, villages 0xC200,
// industrial estates 0x8410, farmland 0xFFFF (no class), no scenery 0xF800.
struct Rgb {
  int r, g, b;
};
constexpr Rgb kWald{0, 128, 0}, kDorf{192, 64, 0}, kWerk{128, 128, 128}, kFeld{248, 252, 248};
constexpr Rgb kKeine{248, 0, 0};
constexpr int Farbe565(Rgb c) {
  return (c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3);
}

// The class of a grid cell from 6 x 6 samples of the ground classifier.
Rgb Zellklasse(int ci, int cj) {
  int wald = 0, dorf = 0, werk = 0, keine = 0, platz = 0;
  constexpr int n = 6;
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      const double x = (ci + (a + 0.5) / n) * ZelleX, y = (cj + (b + 0.5) / n) * ZelleY;
      switch (BodenartBei(x, y)) {
        case Bodenart::Wald:
          ++wald;
          break;
        case Bodenart::Dach:
        case Bodenart::Garten:
        case Bodenart::Dorfstrasse:
          ++dorf;
          break;
        case Bodenart::Werkshof:
        case Bodenart::Werkshalle:
          ++werk;
          break;
        case Bodenart::Fluss:
        case Bodenart::Ufer:
        case Bodenart::Alm:
        case Bodenart::Fels:
          ++keine;
          break;
        case Bodenart::Piste:
        case Bodenart::Platzrand:
          ++platz;
          break;
        default:
          break;
      }
    }
  constexpr int alle = n * n;
  if (dorf * 100 >= 35 * alle) return kDorf;
  if (werk * 100 >= 35 * alle) return kWerk;
  if (keine * 100 >= 25 * alle || platz * 100 >= 10 * alle) return kKeine;
  if (wald * 2 >= alle) return kWald;
  return kFeld;
}

void Klassenkarte(const Out& out) {
  constexpr int seite = LRKacheln * LRZellen;
  gw::FgwVBSetDepth(24);
  const int vb = gw::FgwVBAlloc(seite, seite);
  if (vb <= 0 || gw::FgwVBSelect(vb) != 0) throw std::runtime_error("no buffer for the class map");
  for (int cj = 0; cj < seite; ++cj)
    for (int ci = 0; ci < seite; ++ci) {
      const Rgb c = Zellklasse(ci, cj);
      gw::FgwWritePixel(ci, cj, gw::FgwMapRGB(c.r, c.g, c.b));
    }
  const std::string datei = out.Path(kOrdner + "AutoGenKarte.PCX");
  const int fehler = gw::FgwSavePCX(0, seite - 1, 0, seite - 1, datei);
  gw::FgwVBFree(vb);
  if (fehler != 0) throw std::runtime_error("cannot write " + datei);
}

// --- The catalogue and the classes -----------------------------------------------------

struct Eintrag {
  int nr;
  const char* name;
  double kurs, reichweite;
};
// Catalogue numbers; the transitions stand at 91, 92 and 209 .. 216, the
// lines between them repeat the copse.
constexpr Eintrag kKatalog[] = {
    {0, "G_Laubwald_1.DDD", 0, 1.0},     {1, "G_Laubwald_2.DDD", 0, 1.0},     {2, "G_Nadelwald_1.DDD", 0, 1.0},
    {3, "G_Nadelwald_2.DDD", 0, 1.0},    {4, "G_Waldrand_N.DDD", 0, 1.0},     {5, "G_Waldrand_S.DDD", 0, 1.0},
    {6, "G_Waldrand_W.DDD", 0, 1.0},     {7, "G_Waldrand_O.DDD", 0, 1.0},     {8, "G_Waldecke_NO.DDD", 0, 1.0},
    {9, "G_Waldecke_NW.DDD", 0, 1.0},    {10, "G_Waldecke_SO.DDD", 0, 1.0},   {11, "G_Waldecke_SW.DDD", 0, 1.0},
    {12, "G_Gehoelz.DDD", -1, 0.8},      {13, "B_Dorf_1.DDD", 0, 1.0},        {14, "B_Dorf_2.DDD", 0, 1.0},
    {15, "B_Dorfrand_N.DDD", 0, 1.0},    {16, "B_Dorfrand_S.DDD", 0, 1.0},    {17, "B_Dorfrand_W.DDD", 0, 1.0},
    {18, "B_Dorfrand_O.DDD", 0, 1.0},    {19, "B_Weiler.DDD", -1, 0.9},       {20, "B_Fabrik_1.DDD", -1, 1.0},
    {21, "B_Fabrik_2.DDD", -1, 1.0},     {22, "B_Hof_1.DDD", -1, 0.8},        {23, "B_Hof_2.DDD", -1, 0.8},
    {91, "B_Dorf_2.DDD", 0, 1.0},        {92, "G_Laubwald_1.DDD", 0, 1.0},    {209, "B_Dorfrand_N.DDD", 0, 1.0},
    {210, "B_Dorfrand_S.DDD", 0, 1.0},   {211, "B_Dorfrand_O.DDD", 0, 1.0},   {212, "B_Dorfrand_W.DDD", 0, 1.0},
    {213, "G_Waldrand_N.DDD", 0, 1.0},   {214, "G_Waldrand_S.DDD", 0, 1.0},   {215, "G_Waldrand_O.DDD", 0, 1.0},
    {216, "G_Waldrand_W.DDD", 0, 1.0},
};
constexpr int kKatalogLaenge = 217;

void Katalog(const Out& out) {
  std::vector<std::string> z = {std::to_string(kKatalogLaenge),
                                "nr roll pitch heading scale-x scale-y scale-z range-factor model"};
  for (int k = 0; k < kKatalogLaenge; ++k) {
    Eintrag e{k, "G_Gehoelz.DDD", -1, 0.8};
    for (const Eintrag& a : kKatalog)
      if (a.nr == k) e = a;
    z.push_back(std::to_string(k) + " 0 0 " + Num(e.kurs, 0) + " 1 1 1 " + Num(e.reichweite, 2) + " " + e.name);
  }
  out.WriteText(kOrdner + "AutoGenObjekte.txt", z);
}

void Klassen(const Out& out) {
  std::vector<std::string> z = {"4"};
  auto klasse = [&](int farbe, int spalten, int regel, int seltenheit, const std::vector<std::string>& zeilen) {
    z.push_back(std::to_string(farbe));
    z.push_back(std::to_string(zeilen.size()) + " " + std::to_string(spalten) + " " + std::to_string(regel) + " " +
                std::to_string(seltenheit));
    for (const auto& r : zeilen) z.push_back(r);
  };
  // Woods, the first rule class: column 0 the whole wood, 1 .. 4 the corners
  // (NE, NW, SE, SW), 5 a copse on its own, 6 .. 9 the edges with the wood
  // to the south, north, west, east.
  klasse(Farbe565(kWald), 10, 1, 0,
         {"0 8 9 10 11 12 5 4 6 7", "1 8 9 10 11 12 5 4 6 7", "2 8 9 10 11 12 5 4 6 7", "3 8 9 10 11 12 5 4 6 7"});
  // Villages, the second: the core, the edges, a hamlet on its own.
  klasse(Farbe565(kDorf), 10, 1, 0, {"13 15 15 16 16 19 16 15 17 18", "14 15 15 16 16 19 16 15 17 18"});
  // Industrial estates: a factory in every cell.
  klasse(Farbe565(kWerk), 2, 0, 0, {"20 20", "21 21"});
  // The default class: a farmstead in one cell of fifty of the open land.
  klasse(9999, 1, 0, 10, {"22", "23"});
  out.WriteText(kOrdner + "AutoGenDefinition.txt", z);
}

// --- Placed objects ------------------------------------------------------------------

struct Objekt {
  double x, y, kurs;  // heading in degrees (the model's x axis from east toward south)
  double sichtweite, umrissweite;
  std::string name;
};

double RueckenX(double y) {
  return 53000 + 1800 * std::sin(y / 17000 + 1.0);
}

std::vector<Objekt> PlatzObjekte() {
  std::vector<Objekt> l;
  for (const auto& p : Plaetze()) {
    const double h = p.kursA / 57.3;
    const double fx = std::sin(h), fy = -std::cos(h);  // along the runway
    const double nx = std::cos(h), ny = std::sin(h);   // to its right
    // The start side: away from the circuit of direction A.
    const double s = p.seite > 0 ? -1 : 1;
    auto punkt = [&](double laengs, double quer) {
      return std::array<double, 2>{p.x + laengs * fx + s * quer * nx, p.y + laengs * fy + s * quer * ny};
    };
    // The models' doors (+y) face the runway.
    const double zurPiste = std::atan2(-s * ny, -s * nx) * 57.3 - 90;
    const auto halle = punkt(0.12 * p.laenge, p.breite / 2 + 85);
    l.push_back({halle[0], halle[1], zurPiste, 4000, 0, "Halle.DDD"});
    if (p.laenge >= 1000) {
      const auto zweite = punkt(0.12 * p.laenge - 48, p.breite / 2 + 85);
      l.push_back({zweite[0], zweite[1], zurPiste, 4000, 0, "Halle.DDD"});
    }
    const auto heim = punkt(0.12 * p.laenge + 45, p.breite / 2 + 70);
    l.push_back({heim[0], heim[1], zurPiste, 3000, 0, "Vereinsheim.DDD"});
    const auto sack = punkt(-0.25 * p.laenge, -(p.breite / 2 + 35));
    l.push_back({sack[0], sack[1], 0, 1500, 0, "Windsack.DDD"});
    const auto diamant = punkt(-0.42 * p.laenge, p.breite / 2 + 25);
    l.push_back({diamant[0], diamant[1], 0, 2000, 0, "M_Diamant.DDD"});
  }
  return l;
}

std::vector<Objekt> PlacedObjects() {
  std::vector<Objekt> wichtig = PlatzObjekte();
  // Masts along the ridge's crest.
  for (int k = 0; k < 10; ++k) {
    const double y = 12000 + 7400 * k;
    wichtig.push_back({RueckenX(y) + 300 * (Hash(k, 1, 21) - 0.5), y, 0, 8000, 1500, "T_Sendemast.DDD"});
  }
  std::vector<Objekt> bauten;
  for (std::size_t k = 0; k < Doerfer().size(); ++k) {
    const Dorf& d = Doerfer()[k];
    bauten.push_back({d.x, d.y, Hash(static_cast<int>(k), 5, 11) * 90, 6000, 0, "B_Kirche.DDD"});
  }
  // Barns in the open fields, off the villages and the airfields.
  for (int k = 0; wichtig.size() + bauten.size() < 145 && k < 5000; ++k) {
    const double x = 3000 + Hash(k, 1, 23) * 79000, y = 3000 + Hash(k, 2, 23) * 83000;
    if (BodenartBei(x, y) != Bodenart::Feld) continue;
    bool frei = true;
    for (const auto& d : Doerfer()) frei = frei && std::hypot(x - d.x, y - d.y) > d.r + 400;
    for (const auto& p : Plaetze()) frei = frei && std::hypot(x - p.x, y - p.y) > 1500;
    if (frei) bauten.push_back({x, y, Hash(k, 3, 23) * 180, 2500, 0, "B_Scheune.DDD"});
  }
  // The object density hides objects by their index (index mod 10 at or
  // above the density, halved for buildings "B..."): the airfields' objects
  // and the masts take the indices that show from density 6 on, the
  // buildings the others.
  std::vector<Objekt> l;
  std::size_t a = 0, b = 0;
  while (a < wichtig.size() || b < bauten.size()) {
    const bool frueh = l.size() % 10 < 6;
    if ((frueh && a < wichtig.size()) || b == bauten.size())
      l.push_back(wichtig[a++]);
    else
      l.push_back(bauten[b++]);
  }
  return l;
}

void WritePlacedObjects(const Out& out) {
  const std::vector<Objekt> l = PlacedObjects();
  std::vector<std::string> z = {std::to_string(l.size()),
                                "nr angle-A angle-B heading scale-x scale-y scale-z latitude longitude sink "
                                "view-range outline-range model"};
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Objekt& o = l[i];
    z.push_back(std::to_string(i) + " 0 0 " + Num(o.kurs, 1) + " 1 1 1 " + Num(YToLat(o.y), 7) + " " +
                Num(XToLon(o.x), 7) + " 0 " + Num(o.sichtweite, 0) + " " + Num(o.umrissweite, 0) + " " + o.name);
  }
  out.WriteText(kOrdner + "placedobjects.txt", z);
}

void WriteSzenerie(const Out& out) {
  out.Folder(kOrdner);
  Klassenkarte(out);
  Katalog(out);
  Klassen(out);
  WritePlacedObjects(out);
  out.WriteText("Daten/Objekte/airportobjects.txt",
                {"Pistenende.DDD", "Pistenende.DDD", "Startplatz.DDD", "Windsack.DDD"});
  out.WriteText(kOrdner + "Notlandeplaetze.txt",
                {"Out-landing field models of the Demo landscape", "2", "Notlandefeld_1.DDD", "Notlandefeld_2.DDD"});
}

Family reg(36, "scenery lists and class map", WriteSzenerie);

}  // namespace
}  // namespace demo
