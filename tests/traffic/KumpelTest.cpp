// The aircraft-type file: the records value by value, the name column, the
// registration of the models, and the files the reader refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "support/Luft.h"
#include "support/TestSupport.h"
#include "traffic/Kumpel.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace {

using namespace gw;

// The 23-character name field: two blanks, the name column of 20, a blank.
std::string Feld(const std::string& name) {
  std::string f = "  " + name;
  f.resize(22, ' ');
  return f + " ";
}

// One record: the integer, the name field, identifier, kind, 14 reals, model file.
std::string Satz(const std::string& feld, int art, const std::string& datei, double w12 = 20) {
  return "0" + feld + " 7 " + std::to_string(art) + " 5000 400 0 " + std::to_string(w12) +
         " 0.7 28 0.9 45 2 800 3000 0.2 0 3 " + datei;
}

void Schreibe(const gwtest::BaseFolder& base, const std::string& anzahl,
              const std::vector<std::string>& saetze) {
  std::string s = "aircraft types\r\n" + anzahl + "\r\nheader\r\n";
  for (const auto& z : saetze) s += z + "\r\n";
  base.Write("Daten/Objekte/Kumpelinfo.txt", s);
  KumpelinfoDatei = base.Path("Daten\\Objekte\\Kumpelinfo.txt");
}

TEST(ReadKumpelinfo, RecordsNamesAndModels) {
  gwtest::BaseFolder base("kumpel");
  const std::string lang(60, 'L');
  Schreibe(base, "7",
           {
               Satz(Feld("ABCD"), 0, "Winde.DDD"),
               Satz(Feld("Ein sehr langer Name x"), 1, "Segler.DDD", 22.5),
               Satz(Feld("Zweiter"), 0, "Winde.DDD"),
               Satz(Feld(""), 1, "Segler.DDD"),
               Satz(Feld("Lang"), 0, lang),
               // A record spread over lines, the model file after the last value.
               "0" + Feld("Verteilt") +
                   "7 1\r\n 5000 400 0\r\n 21 0.6 27 0.8 44 2 9 10 11 12 13   Schlepper.DDD  ",
               Satz(Feld("Lang2"), 0, lang),
           });
  AnzahlObjektTypen = 99;
  ObjektSuchStart = 17;
  ReadKumpelinfo();
  EXPECT_EQ(AnzahlKumpeltypen, 7);
  EXPECT_EQ(ObjektSuchStart, 0);
  const auto& k = KumpelDefinitionen;
  EXPECT_EQ(k[0].Typname, "ABCD      ");
  EXPECT_EQ(k[1].Typname, "Ein sehr l");
  EXPECT_EQ(k[3].Typname, "          ");
  EXPECT_EQ(k[0].Kennzahl, 7);
  EXPECT_FLOAT_EQ(k[1].Polare[0][0], 22.5f);
  EXPECT_FLOAT_EQ(k[0].Polare[2][1], 2);
  EXPECT_FLOAT_EQ(k[0].Wort19, 800);
  EXPECT_FLOAT_EQ(k[0].Wort20, 3000);
  EXPECT_FLOAT_EQ(k[0].Wort21, 0.2f);
  EXPECT_FLOAT_EQ(k[0].Wort23, 3);
  EXPECT_FLOAT_EQ(k[5].Sichtweite, 5000);
  EXPECT_FLOAT_EQ(k[5].Wort23, 13);
  EXPECT_EQ(k[5].Modelldatei, "Schlepper.DDD");
  // Object types share a file; aircraft models do not, and start at 2.
  EXPECT_EQ(k[0].Modell, 0);
  EXPECT_EQ(k[2].Modell, 0);
  EXPECT_EQ(k[1].Modell, 2);
  EXPECT_EQ(k[3].Modell, 3);
  EXPECT_EQ(k[5].Modell, 4);
  EXPECT_EQ(FlugzeugModelle[2].Dateiname, "Segler.DDD");
  // A file name beyond 50 characters is registered cut, so it is not found again.
  EXPECT_EQ(k[4].Modell, 1);
  EXPECT_EQ(k[6].Modell, 2);
  EXPECT_EQ(ObjektTypen[1].Dateiname.view(), lang.substr(0, 50));
  EXPECT_EQ(AnzahlObjektTypen, 3);
  EXPECT_EQ(AnzahlFlugzeugModelle, 5);
}

TEST(ReadKumpelinfo, CountsBeyondTheTableAndTheFile) {
  struct Fall {
    std::string anzahl;
    int saetze, gelesen;
    bool warnung;
  } faelle[] = {{"450", 401, 400, true}, {"5", 3, 5, false}, {"0", 2, 0, false}, {"-3", 2, 0, false}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.anzahl);
    gwtest::BaseFolder base("kumpel");
    std::vector<std::string> saetze;
    for (int i = 0; i < c.saetze; ++i) saetze.push_back(Satz(Feld("T" + std::to_string(i)), 0, "T.DDD"));
    Schreibe(base, c.anzahl, saetze);
    KumpelDefinitionen[4].Polare[0][0] = 99;
    CaptureWarnings(true);
    ReadKumpelinfo();
    EXPECT_EQ(CapturedWarnings().find("the table holds 400") != std::string::npos, c.warnung);
    CaptureWarnings(false);
    EXPECT_EQ(AnzahlKumpeltypen, c.gelesen);
    if (c.anzahl == "5") {
      // Types 3 and 4 beyond the end of the file: zeros and blanks, the
      // model an object type of the empty name.
      EXPECT_EQ(KumpelDefinitionen[4].Polare[0][0], 0);
      EXPECT_EQ(KumpelDefinitionen[4].Typname, "          ");
      EXPECT_EQ(KumpelDefinitionen[4].Modelldatei, "");
      EXPECT_EQ(KumpelDefinitionen[3].Modell, KumpelDefinitionen[4].Modell);
    }
  }
}

// The aircraft-model table has room for 25 models, two of them the own
// glider's: the 24th aircraft type is refused with a message.
TEST(ReadKumpelinfo, AircraftTypesBeyondTheModelTableAreRefused) {
  gwtest::BaseFolder base("kumpel");
  std::vector<std::string> saetze;
  for (int i = 0; i < 24; ++i) saetze.push_back(Satz(Feld("Flieger"), 1, "F.DDD"));
  Schreibe(base, "24", saetze);
  CaptureWarnings(true);
  ReadKumpelinfo();
  EXPECT_NE(CapturedWarnings().find("Kumpelinfo.txt, line 27: aircraft type 23"), std::string::npos)
      << CapturedWarnings();
  CaptureWarnings(false);
  EXPECT_EQ(KumpelDefinitionen[22].Modell, 24);
  EXPECT_EQ(KumpelDefinitionen[23].Modell, -1);
  EXPECT_EQ(AnzahlFlugzeugModelle, 25);
}

TEST(ReadKumpelinfo, AMissingFileOrABadNumberStopsTheStartUp) {
  gwtest::BaseFolder base("kumpel");
  KumpelinfoDatei = base.Path("Daten\\Objekte\\Kumpelinfo.txt");
  try {
    ReadKumpelinfo();
    ADD_FAILURE() << "no error";
  } catch (const StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("Kumpelinfo.txt\" cannot be read"), std::string::npos) << e.what();
  }
  Schreibe(base, "2", {Satz(Feld("Gut"), 0, "A.DDD"), "0" + Feld("Schlecht") + "7 x 5000"});
  try {
    ReadKumpelinfo();
    ADD_FAILURE() << "no error";
  } catch (const StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("Kumpelinfo.txt, line 5"), std::string::npos) << e.what();
  }
  EXPECT_EQ(KumpelDefinitionen[0].Typname, "Gut       ");
}

// Two route objects of type 0 over flat ground: a glider on its final
// glide (sinking by the polar) and one flying cross-country with thermals
// (as the competitors do), moved for a minute.  True when everything they show stays finite.
bool FliegtEndlich() {
  gwtest::SetzeLuft(60000, 60000, 5, 46800);
  ThermikAnzahl = 0;
  Framerate = 50;
  Zeitraffer = 1;
  FrameZaehler = 1;
  AugeX = AugeY = 20000;
  AugeZ = -1000;
  AnzahlKonkurrenten = 0;
  AnzahlZusatzVerkehr = 2;
  for (std::int32_t i = 0; i < 2; ++i) {
    ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
    o = ZusatzObjekt{};
    o.Typ = 0;
    o.AnzahlPunkte = 2;
    for (std::size_t p = 0; p < 2; ++p) {
      RoutenPunkt& r = o.Punkte[p];
      r.x = 20000.0f + 20000.0f * static_cast<float>(p);
      r.y = 20000.0f + 5000.0f * static_cast<float>(i);
      r.z = -1500;
      // The cross-country one sets off at the slow point's speed.
      r.Fahrtmodus = r.Sinkmodus = i == 1 && p == 0 ? 1 : 3;
      r.Aktion = i == 0 ? 0 : 6;
      r.Mindesthoehe = -300;
    }
  }
  InitZusatzVerkehr();
  ZusatzVerkehr[0].Punkte[1].Beschleunigen = 1;
  VerkehrPolare(0);
  for (int k = 0; k < 50 * 60; ++k, ++FrameZaehler)
    for (std::int32_t i = 0; i < 2; ++i) ZusatzObjektSchritt(i);
  for (std::int32_t i = 0; i < 2; ++i) {
    const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
    for (float v : {o.x, o.y, o.z, o.Geschwindigkeit, o.Sinken, o.Nettosinken, o.Kurswinkel, o.Nickwinkel,
                    o.Rollwinkel, o.PolareA, o.PolareB, o.PolareC, o.Gleitzahl})
      if (!std::isfinite(v)) return false;
  }
  return true;
}

// A number no aircraft can have is refused with the file and the line and
// read as 0, the rest of the type is kept, and what flies the type stays
// finite.  The record runs over two lines: the drawing ranges, word 11 and
// polar points 1 and 2 on the first, the rest on the second.
TEST(ReadKumpelinfo, NumbersNoAircraftCanHaveAreRefusedWithTheirLine) {
  // An LS 4: words 9, 10, 11, 12 .. 17, 19 .. 23.
  const std::vector<std::string> werte = {"5000", "400", "0",   "22", "0.62", "30",  "0.85",
                                          "48",   "2.2", "4",   "361", "1.0", "525", "3"};
  struct Fall {
    std::size_t wort;  // index into werte
    std::string wert;
    std::string meldung;  // "" for none
  };
  const std::string typ = "aircraft type 0 (\"LS 4\"): ";
  const std::vector<Fall> faelle = {
      {0, "-1", "line 5: " + typ + "drawing range -1 is not one an aircraft can have (0 .. 1e+06 m); 0 is used"},
      {1, "1e30", "line 5: " + typ + "outline range 1e+30 is not one"},
      {2, "3.4e38", ""},  // word 11 is not used
      {3, "3.4e38", "line 5: " + typ + "polar point 1 speed 3.4e+38 is not one an aircraft can have (0 .. 300 m/s)"},
      {6, "-3.4e38", "line 5: " + typ + "polar point 2 sink -3.4e+38 is not one"},
      {7, "-48", "line 6: " + typ + "polar point 3 speed -48 is not one"},
      {8, "3.4e38", "line 6: " + typ + "polar point 3 sink 3.4e+38 is not one an aircraft can have (-50 .. 50 m/s)"},
      {9, "1e30", "line 6: " + typ + "word 19 (mass, pull, radius reduction or skill) 1e+30 is not one"},
      {10, "-361", "line 6: " + typ + "word 20 (flying mass or thrust) -361 is not one"},
      {11, "-3.4e38", "line 6: " + typ + "word 21 (ground pitch or points factor) -3.4e+38 is not one"},
      {12, "5000",
       "line 6: " + typ +
           "word 22 (mass with full water ballast) 5000 kg is more than 3 times the flying mass (word 20, 361 kg); "
           "0 is used"},
      {12, "1e30", "line 6: " + typ + "word 22 (mass with full water ballast) 1e+30 is not one"},
      {13, "400", "line 6: " + typ + "word 23 (ground pitch) 400 is not one an aircraft can have (-90 .. 90 degrees)"},
      // What the types of the traffic rightly hold: a climbing tow plane, a
      // balloon and a winch without a polar, a fast powered aircraft.
      {6, "-4", ""},
      {3, "0", ""},
      {9, "20000", ""},
      {7, "120", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wort) + " = " + f.wert);
    gwtest::BaseFolder base("kumpel");
    std::vector<std::string> w = werte;
    w[f.wort] = f.wert;
    std::string satz = "0" + Feld("LS 4") + "7 1\r\n";
    for (std::size_t k = 0; k < w.size(); ++k) satz += " " + w[k] + (k == 6 ? "\r\n" : "");
    Schreibe(base, "1", {satz + " LS4.DDD"});
    CaptureWarnings(true);
    EXPECT_TRUE(gwtest::EndsWithin(10, [] {
      ReadKumpelinfo();
      return true;
    }));
    CaptureWarnings(true);
    ReadKumpelinfo();
    const std::string warnungen = CapturedWarnings();
    if (f.meldung.empty())
      EXPECT_EQ(warnungen, "");
    else
      EXPECT_NE(warnungen.find("Kumpelinfo.txt, " + f.meldung), std::string::npos) << warnungen;
    ASSERT_EQ(AnzahlKumpeltypen, 1);
    const KumpelDefinition& k = KumpelDefinitionen[0];
    EXPECT_EQ(k.Modelldatei, "LS4.DDD");
    const std::vector<float> gelesen = {k.Sichtweite,   k.Umrissweite,  k.Wort11,       k.Polare[0][0],
                                        k.Polare[0][1], k.Polare[1][0], k.Polare[1][1], k.Polare[2][0],
                                        k.Polare[2][1], k.Wort19,       k.Wort20,       k.Wort21,
                                        k.Wort22,       k.Wort23};
    for (std::size_t j = 0; j < w.size(); ++j) {
      const float soll = j == f.wort && !f.meldung.empty() ? 0.0f : std::stof(w[j]);
      EXPECT_FLOAT_EQ(gelesen[j], soll) << "word index " << j;
    }
    EXPECT_TRUE(FliegtEndlich());
    CaptureWarnings(false);
  }
}

}  // namespace
