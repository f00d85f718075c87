// The build of the auto-generated scenery on a small class map: the
// neighbour rules of the rule classes, the transitions, red cells, the
// airfields, the density, hand-placed objects, and missing or faulty files.
//
// The two rule classes hold one variant whose column c is catalogue number
// c (woods) or 10 + c (villages), so an object names the column the rules
// chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fgw.h"
#include "platform/FgwBild.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/StatischeObjekte.h"
#include "world/AutogenBuild.h"
#include "world/FlacheSzenerie.h"
#include "world/Flugplaetze.h"

namespace {

using gwtest::FlacheSzenerie;

struct Rgb {
  int r, g, b;
};
// Exact in RGB565.
constexpr Rgb F{248, 252, 248}, A{0, 128, 0}, B{192, 64, 0}, C{128, 128, 128}, D{0, 0, 248}, E{0, 252, 0},
    Rot{248, 0, 0};
constexpr std::int32_t kFeld = 65535, kWald = 1024, kGrau = 33808;

constexpr int W = 24, H = 24;

class Klassenkarte : public testing::Test {
 protected:
  void SetUp() override {
    for (auto& z : karte_)
      for (auto& p : z) p = F;
    // Woods: a full block, a lone cell, a cell with a wood south of it and
    // its neighbour, and a corner.
    Block(1, 1, 3, 3, A);
    Setze(6, 1, A);
    Setze(9, 1, A);
    Setze(9, 2, A);
    Setze(13, 2, A);
    Setze(13, 1, A);
    Setze(14, 1, A);
    Setze(14, 2, A);
    Setze(14, 3, A);
    // Transitions: enclosed by woods; mostly villages; seven of eight
    // (woods, then villages, the south open); the north-west of no rule
    // class.
    Ring(2, 6, {A, A, A, A, A, A, A, A});
    Ring(6, 6, {B, B, B, B, B, A, A, A});
    Ring(10, 6, {A, A, A, A, A, F, A, A});
    Ring(13, 6, {B, B, B, B, B, F, B, B});
    Ring(2, 10, {C, A, A, A, A, A, A, A});
    Setze(6, 10, Rot);
    Setze(9, 10, C);
    // Two classes of one colour; catalogue numbers beyond the catalogue; a
    // cell with hand-placed objects; an airfield; the map's edge.
    Setze(3, 13, D);
    Setze(6, 13, E);
    Setze(6, 14, A);
    Setze(13, 14, A);
    Setze(0, 15, A);
    Setze(0, 14, A);
    Setze(1, 15, A);
    Setze(1, 14, A);
    // The other open sides, and an open corner.
    Ring(2, 21, {A, F, A, A, A, A, A, A});
    Ring(6, 21, {B, F, B, B, B, B, B, B});
    Ring(10, 21, {A, A, A, A, A, A, A, F});
    Ring(14, 21, {B, B, B, F, B, B, B, B});
    Ring(18, 21, {A, A, F, A, A, A, A, A});
    s_.Modell("M.DDD");
    s_.base.Write(
        "Objekte/T.DDD",
        "textured\n-2 3 900\n128\nLaub.bmp\nx\n1 1\n3\n0 0 0\n0 0 0\n1 0 0\n0\n1\n127 63.5\n0\n0\n");
  }

  void Setze(int x, int y, Rgb c) { karte_[y][x] = c; }
  void Block(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Setze(x, y, c);
  }
  // The eight neighbours NW, N, NE, E, SE, S, SW, W of (x, y).
  void Ring(int x, int y, std::array<Rgb, 8> n) {
    const int dx[8] = {-1, 0, 1, 1, 1, 0, -1, -1}, dy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
    for (int k = 0; k < 8; ++k) Setze(x + dx[k], y + dy[k], n[static_cast<std::size_t>(k)]);
  }

  void SchreibeKarte() {
    std::filesystem::create_directories(gw::LandschaftPfad);
    gw::FgwVBSetDepth(24);
    const int vb = gw::FgwVBAlloc(W, H);
    ASSERT_GT(vb, 0);
    gw::FgwVBSelect(vb);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const Rgb c = karte_[y][x];
        gw::FgwWritePixel(x, y, gw::FgwMapRGB(c.r, c.g, c.b));
      }
    ASSERT_EQ(gw::FgwSavePCX(0, W - 1, 0, H - 1, gw::AutogenKarteDatei), 0);
    gw::FgwVBFree(vb);
  }
  void SchreibeKatalog() {
    std::string z = "217\ntitle\n";
    for (int k = 0; k < 217; ++k)
      z += std::to_string(k) + (k == 0 ? " 90 -45 -1 2 3 4 1.5 T.DDD\n" : " 0 0 0 1 1 1 1 M.DDD\n");
    gwtest::WriteFile(gw::AutogenObjekteDatei, z);
  }
  void SchreibeKlassen() {
    std::string z = "7\n";
    z += "1024\n1 10 1 0\n0 1 2 3 4 5 6 7 8 9\n";             // woods: rule class L1
    z += "49664\n1 10 1 0\n10 11 12 13 14 15 16 17 18 19\n";  // villages: L2
    z += "33808\n1 1 0 1\n30\n";                              // grey: one column, every cell
    z += "31\n1 1 0 1\n50\n31\n1 1 0 1\n51\n";                // two classes of one colour
    z += "2016\n45 1 0 1\n";                                  // beyond the tables and the catalogue
    for (int r = 0; r < 45; ++r) z += "400\n";
    z += "9999\n1 1 0 0\n40\n";  // the default class
    gwtest::WriteFile(gw::AutogenDefinitionDatei, z);
  }
  void Baue(float dichte) {
    gw::CaptureWarnings(true);
    gw::AutogenDensity = dichte;
    testing::internal::CaptureStdout();
    gw::BuildAutogen();
    stdout_ = testing::internal::GetCapturedStdout();
  }
  static std::int32_t Objekt(int ci, int cj) { return gw::AutogenGrid[ci][cj].Objekt; }
  static std::int32_t Wert(int ci, int cj) { return gw::AutogenKlassenKarte[ci][cj]; }

  FlacheSzenerie s_{W * 223.080215 + 1, H * 231.899023 + 1};
  std::array<std::array<Rgb, W>, H> karte_{};
  std::string stdout_;
};

TEST_F(Klassenkarte, EveryRuleAndCellKindAtFullDensity) {
  SchreibeKarte();
  SchreibeKatalog();
  SchreibeKlassen();
  gw::AnzahlFlugplaetze = 1;
  gw::Flugplaetze[0].Zentrum = {static_cast<float>(13 * 223.080215 + 300),
                                static_cast<float>(14 * 231.899023), 0};
  gw::ObjectCellMap[6][14] = 1;
  Baue(10);
  struct Fall {
    const char* was;
    int ci, cj;
    std::int32_t objekt, wert;
  } faelle[] = {
      {"inside a wood: column 0", 2, 2, 0, kWald},
      {"a lone wood cell: column 5", 6, 1, 5, kWald},
      {"wood to the south: column 6", 9, 1, 6, kWald},
      {"wood to the north: column 7", 9, 2, 7, kWald},
      {"a north-east corner: column 1", 13, 2, 1, kWald},
      {"enclosed by woods", 2, 6, 92, kFeld},
      {"enclosed mostly by villages", 6, 6, 91, kFeld},
      {"open to the south, woods north", 10, 6, 213, kFeld},
      {"open to the south, villages north", 13, 6, 209, kFeld},
      {"north-west of no rule class: the default class", 2, 10, 40, 9999},
      {"open land: the default class", 8, 8, 40, 9999},
      {"red: no scenery", 6, 10, -1, 9999},
      {"a one-column class", 9, 10, 30, kGrau},
      {"two classes of one colour: the later", 3, 13, 51, 31},
      {"catalogue numbers beyond the catalogue", 6, 13, -1, 2016},
      {"hand-placed objects: left out", 6, 14, -1, 0},
      {"near an airfield", 13, 14, -1, 0},
      {"open to the north, woods south", 2, 21, 214, kFeld},
      {"open to the north, villages south", 6, 21, 210, kFeld},
      {"open to the west, woods east", 10, 21, 215, kFeld},
      {"open to the east, villages west", 14, 21, 212, kFeld},
      {"open to the north-east: no transition, the default class", 18, 21, 40, 9999},
      {"the map's edge: off-map neighbours are of no class", 0, 15, 9, kWald},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(Objekt(f.ci, f.cj), f.objekt);
    EXPECT_EQ(Wert(f.ci, f.cj), f.wert);
    EXPECT_EQ(gw::AutogenGrid[f.ci][f.cj].Instanz, -1);
  }
  EXPECT_EQ(Objekt(W, 0), -1) << "beyond the scenery";
  const std::string& w = gw::CapturedWarnings();
  EXPECT_NE(w.find("45 variants of 1 columns"), std::string::npos) << w;
  EXPECT_NE(w.find("catalogue numbers beyond the 217 objects"), std::string::npos) << w;

  // The catalogue entry as read: degrees to radians, the random value, the
  // model with its texture coordinates over (size - 1).
  ASSERT_EQ(gw::AutogenObjectCount, 217);
  const gw::AutogenObjekt& o = gw::AutogenObjects[0];
  EXPECT_FLOAT_EQ(o.Roll, 90 / 57.3f);
  EXPECT_FLOAT_EQ(o.Nick, -45 / 57.3f);
  EXPECT_FLOAT_EQ(o.Kurs, -1);
  EXPECT_FLOAT_EQ(o.SkalaZ, 4);
  EXPECT_FLOAT_EQ(o.Reichweite, 1.5f);
  EXPECT_EQ(o.Modell.Dateiname, "T.DDD");
  EXPECT_EQ(o.Modell.Anfang5, "T.DDD");
  EXPECT_EQ(o.Modell.AnzahlBilder, 3);
  EXPECT_FLOAT_EQ(o.Modell.TexturPunkte[0].u, 1.0f);
  EXPECT_FLOAT_EQ(o.Modell.TexturPunkte[0].v, 0.5f);
  EXPECT_EQ(o.Modell.TexturSlot[0], -1);
  for (int k = 0; k < 217; ++k)
    ASSERT_TRUE(gw::AutogenObjects[k].Zufallswert >= 0 && gw::AutogenObjects[k].Zufallswert < 4);
  EXPECT_EQ(gw::AutogenClassCount, 7);
  EXPECT_EQ(gw::AutogenClasses[5].Varianten, 41);
}

TEST_F(Klassenkarte, AtDensityZeroOnlyTheTransitions) {
  SchreibeKarte();
  SchreibeKatalog();
  SchreibeKlassen();
  const std::uint32_t saat = gw::RandSeed = 99;
  Baue(0);
  EXPECT_EQ(Objekt(2, 2), -1);
  EXPECT_EQ(Wert(2, 2), kWald) << "the class is found, its objects are not placed";
  EXPECT_EQ(Objekt(9, 10), -1);
  EXPECT_EQ(Objekt(8, 8), -1);
  EXPECT_EQ(Wert(8, 8), 0);
  EXPECT_EQ(Objekt(2, 6), 92);
  EXPECT_EQ(Objekt(10, 6), 213);
  // One draw per catalogue entry, none in the map pass.
  gw::RandSeed = saat;
  for (int k = 0; k < 217; ++k) gw::Random(4);
  const std::uint32_t nachKatalog = gw::RandSeed;
  gw::RandSeed = saat;
  Baue(0);
  EXPECT_EQ(gw::RandSeed, nachKatalog);
}

TEST_F(Klassenkarte, DensityRarityAndTheSameSeedTheSameGrid) {
  SchreibeKarte();
  SchreibeKatalog();
  SchreibeKlassen();
  auto zaehle = [] {
    int n = 0;
    for (int ci = 0; ci < W; ++ci)
      for (int cj = 0; cj < H; ++cj) n += Objekt(ci, cj) == 40;
    return n;
  };
  gw::RandSeed = 7;
  Baue(10);
  const int voll = zaehle();
  gw::RandSeed = 7;
  Baue(2.5f);  // rounds to 2: a chance of 1 / 9
  const int neuntel = zaehle();
  std::vector<std::int32_t> erste;
  for (int ci = 0; ci < W; ++ci)
    for (int cj = 0; cj < H; ++cj) erste.push_back(Objekt(ci, cj));
  EXPECT_GT(voll, 100);
  EXPECT_GT(neuntel, voll / 30);
  EXPECT_LT(neuntel, voll / 4);
  gw::RandSeed = 7;
  Baue(2.5f);
  std::vector<std::int32_t> zweite;
  for (int ci = 0; ci < W; ++ci)
    for (int cj = 0; cj < H; ++cj) zweite.push_back(Objekt(ci, cj));
  EXPECT_EQ(erste, zweite);
  gw::RandSeed = 7;
  Baue(-3);  // clamped to 0
  EXPECT_EQ(zaehle(), 0);
}

TEST_F(Klassenkarte, LowDensitiesPlaceAtTheChanceOfDensityZeroPointFive) {
  // Every cell of one one-column class, rarity 1: a density above 0 that
  // rounds to 0 places an object in about one cell of eleven, with the
  // draws Random(11), Random(rarity), Random(variants) per cell.
  for (auto& z : karte_)
    for (auto& p : z) p = C;
  SchreibeKarte();
  SchreibeKatalog();
  gwtest::WriteFile(gw::AutogenDefinitionDatei, "1\n33808\n1 1 0 1\n30\n");
  for (float dichte : {0.3f, 0.5f, 1e-6f}) {
    SCOPED_TRACE(dichte);
    const std::uint32_t saat = gw::RandSeed = 4711;
    Baue(dichte);
    const std::uint32_t nachBau = gw::RandSeed;
    // The same draws, made here in the order of the build.
    gw::RandSeed = saat;
    for (int k = 0; k < 217; ++k) gw::Random(4);
    int erwartet = 0;
    for (int cj = 0; cj < H; ++cj)
      for (int ci = 0; ci < W; ++ci) {
        std::int32_t soll = -1;
        if (gw::Random(11) == 0 && gw::Random(1) == 0) {
          gw::Random(1);
          soll = 30;
          ++erwartet;
        }
        ASSERT_EQ(Objekt(ci, cj), soll) << ci << " " << cj;
        ASSERT_EQ(Wert(ci, cj), kGrau);
      }
    EXPECT_EQ(nachBau, gw::RandSeed) << "the sequence after the build";
    EXPECT_GT(erwartet, W * H / 11 / 2);
    EXPECT_LT(erwartet, W * H / 11 * 2);
  }
}

// Damaged counts of the two text files: the reading ends at the end of the
// file or at the table's room, with one message naming the file and line,
// and the build goes on with what was read, quickly.
TEST_F(Klassenkarte, CountsAreBelievedOnlyAsFarAsTheFileAndTheTablesHold) {
  SchreibeKarte();
  std::string zwanzigzwei = "22\n";
  for (int c = 0; c < 22; ++c) zwanzigzwei += std::to_string(100 + c) + "\n1 1 0 1\n30\n";
  std::string katalog400 = "400\ntitle\n";
  for (int k = 0; k < 400; ++k) katalog400 += std::to_string(k) + " 0 0 0 1 1 1 1 M.DDD\n";
  std::string katalogLang = "2147483647\ntitle\n";
  for (int k = 0; k < 217; ++k) katalogLang += std::to_string(k) + " 0 0 0 1 1 1 1 M.DDD\n";
  struct Fall {
    const char* was;
    std::string katalog, klassen;  // empty: the fixture's file
    const char* meldung;
    std::int32_t objekte, klassenzahl;
    int klasse;  // the class whose rows are looked at, -1 none
    std::int32_t varianten, spalten;
  } faelle[] = {
      {"a class count of 2^31 - 1", "", "2147483647\n1024\n1 1 0 1\n5\n9999\n1 1 0 1\n6\n",
       "AutoGenDefinition.txt, line 1: 2147483647 classes, the file ends after 2", 217, 2, -1, 0, 0},
      {"more classes than the table holds", "", zwanzigzwei,
       "AutoGenDefinition.txt, line 1: 22 classes, the table holds 20; the rest are not read", 217, 20, 19, 1,
       1},
      {"2^31 - 1 variants", "", "2\n1024\n2147483647 1 0 1\n5\n6\n",
       "AutoGenDefinition.txt, line 3: 2147483647 variants of 1 columns, the file ends after 2 rows", 217, 1,
       0, 2, 1},
      {"2^31 - 1 columns", "", "1\n1024\n1 2147483647 0 1\n5 6 7\n8\n",
       "AutoGenDefinition.txt, line 3: 1 variants of 2147483647 columns, the file ends after 1 row", 217, 1,
       0, 1, 21},
      {"a colour line written twice", "", "2\n1024\n1 1 0 1\n5\n9999\n9999\n2 1 0 10\n22\n23\n",
       "AutoGenDefinition.txt, line 6: 9999 variants of 2 columns, the file ends after 1 row", 217, 2, 1, 1,
       2},
      {"a catalogue count of 2^31 - 1", katalogLang, "",
       "AutoGenObjekte.txt, line 1: 2147483647 catalogue objects, the file ends after 217", 217, 7, -1, 0, 0},
      {"more catalogue objects than the table holds", katalog400, "",
       "AutoGenObjekte.txt, line 1: 400 catalogue objects, the table holds 350; the rest are not read", 350,
       7, -1, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.katalog.empty())
      SchreibeKatalog();
    else
      gwtest::WriteFile(gw::AutogenObjekteDatei, f.katalog);
    if (f.klassen.empty())
      SchreibeKlassen();
    else
      gwtest::WriteFile(gw::AutogenDefinitionDatei, f.klassen);
    const auto start = std::chrono::steady_clock::now();
    Baue(10);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(sekunden, 0.5);
    const std::string& w = gw::CapturedWarnings();
    EXPECT_NE(w.find(f.meldung), std::string::npos) << w;
    EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), f.klassen.empty() ? 3 : 1) << w;
    EXPECT_EQ(gw::AutogenObjectCount, f.objekte);
    EXPECT_EQ(gw::AutogenClassCount, f.klassenzahl);
    for (int c = 0; c < gw::AutogenClassCount; ++c) {
      EXPECT_LE(gw::AutogenClasses[c].Varianten, gw::MaxAutogenVarianten);
      EXPECT_LE(gw::AutogenClasses[c].Spalten, gw::MaxAutogenSpalten);
    }
    if (f.klasse >= 0) {
      EXPECT_EQ(gw::AutogenClasses[f.klasse].Varianten, f.varianten);
      EXPECT_EQ(gw::AutogenClasses[f.klasse].Spalten, f.spalten);
    }
    gw::CaptureWarnings(false);
  }
  // The file's rows as read: the cut class keeps the numbers it has.
  gwtest::WriteFile(gw::AutogenDefinitionDatei, "1\n1024\n1 2147483647 0 1\n5 6 7\n8\n");
  SchreibeKatalog();
  Baue(10);
  const auto& zeile = gw::AutogenClasses[0].Tabelle[0];
  EXPECT_EQ(std::vector<std::int32_t>(zeile.begin(), zeile.begin() + 5),
            (std::vector<std::int32_t>{5, 6, 7, 8, -1}));
  gw::CaptureWarnings(false);
}

// Catalogue lines with scales or range factors no object can have: refused
// with file and line; the object keeps its number and random draw but has
// no model, so nothing infinite is drawn.  Sound values stay.
TEST_F(Klassenkarte, ScalesAnObjectCannotHaveAreRefusedWithFileAndLine) {
  SchreibeKarte();
  SchreibeKlassen();
  struct Fall {
    const char* zeile;    // the numbers after the line's index, before the model name
    const char* meldung;  // empty: kept
  } faelle[] = {
      {"0 0 0 -3.4e38 1 1 1", "scale x -3.4e+38 refused"},
      {"0 0 0 1 0 1 1", "scale y 0 refused"},
      {"0 0 0 1 1 -2 1", "scale z -2 refused"},
      {"0 0 0 1 1 1e30 1", "scale z 1e+30 refused"},
      {"0 0 0 1 1 1 -1", "range factor -1 refused"},
      {"0 0 0 1 1 1 3.4e38", "range factor 3.4e+38 refused"},
      {"0 0 0 0.01 1000 1 0", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    std::string z = "217\ntitle\n";
    for (int k = 0; k < 217; ++k)
      z += std::to_string(k) + " " + (k == 5 ? f.zeile : "0 0 0 1 1 1 1") + " T.DDD\n";
    gwtest::WriteFile(gw::AutogenObjekteDatei, z);
    const std::uint32_t saat = gw::RandSeed = 5;
    Baue(10);
    const gw::AutogenObjekt& o = gw::AutogenObjects[5];
    const std::string& w = gw::CapturedWarnings();
    if (*f.meldung) {
      EXPECT_NE(w.find(std::string("AutoGenObjekte.txt, line 8: ") + f.meldung), std::string::npos) << w;
      EXPECT_NE(w.find("object 5 (T.DDD) is not drawn"), std::string::npos) << w;
      EXPECT_EQ(o.Modell.AnzahlPunkte, 0);
      EXPECT_EQ(o.SkalaX, 1);
      EXPECT_EQ(o.SkalaY, 1);
      EXPECT_EQ(o.SkalaZ, 1);
    } else {
      EXPECT_EQ(w.find("AutoGenObjekte.txt"), std::string::npos) << w;
      EXPECT_EQ(o.Modell.AnzahlPunkte, 3);
      EXPECT_FLOAT_EQ(o.SkalaX, 0.01f);
      EXPECT_FLOAT_EQ(o.SkalaY, 1000);
    }
    EXPECT_EQ(gw::AutogenObjectCount, 217);
    EXPECT_EQ(gw::AutogenObjects[6].Modell.AnzahlPunkte, 3);
    // The random value of every entry is drawn all the same.
    gw::RandSeed = saat;
    for (int k = 0; k < 217; ++k) ASSERT_EQ(gw::AutogenObjects[k].Zufallswert, gw::Random(4)) << k;
    gw::CaptureWarnings(false);
  }
}

TEST_F(Klassenkarte, AMissingFileLeavesEveryCellEmpty) {
  struct Fall {
    const char* was;
    bool karte, katalog, klassen;
    const char* meldung;
  } faelle[] = {
      {"no catalogue", true, false, true, " Data not found !!??\n"},
      {"no classes", true, true, false, " Data not found !!??\n"},
      {"no class map", false, true, true, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    FlacheSzenerie neu{W * 223.080215 + 1, H * 231.899023 + 1};
    neu.Modell("M.DDD");
    if (f.karte) SchreibeKarte();
    if (f.katalog) SchreibeKatalog();
    if (f.klassen) SchreibeKlassen();
    // A grid left over from an earlier build must not show through.
    gw::AutogenGrid[2][2].Objekt = 0;
    Baue(10);
    if (*f.meldung) {
      EXPECT_NE(stdout_.find(f.meldung), std::string::npos) << stdout_;
    } else {
      EXPECT_NE(gw::CapturedWarnings().find("class map"), std::string::npos) << gw::CapturedWarnings();
    }
    for (int ci = 0; ci < gw::kZellenX; ++ci)
      for (int cj = 0; cj < gw::kZellenY; ++cj) ASSERT_EQ(Objekt(ci, cj), -1) << ci << " " << cj;
    gw::CaptureWarnings(false);
  }
}

}  // namespace
