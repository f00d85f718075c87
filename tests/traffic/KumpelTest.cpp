// The aircraft-type file: the records value by value, the name column, the
// registration of the models, and the files the reader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Variablen.h"
#include "platform/Report.h"
#include "support/TestSupport.h"
#include "traffic/Kumpel.h"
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

}  // namespace
