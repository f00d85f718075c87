/*
 * Checks that SetLanguageTexts fills the global tables TextA, TextB and UnitText from two other
 * globals, Sprache for the texts and ImperialUnits for the unit labels. Fill sets both and refills
 * the tables, so a test calls it before it looks at an entry. The tables keep their contents
 * between calls, and several checks depend on what an earlier Fill left there.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/StartInfo.h"
#include "core/strings.h"

namespace gw {
namespace {

// SetLanguageTexts takes no arguments, so both globals must be set before the call. Without a
// second argument the units are metric.
void Fill(int sprache, int imperial = 0) {
  Sprache = sprache;
  ImperialUnits = static_cast<Byte>(imperial);
  SetLanguageTexts();
}

struct TextCase {
  char table;  // 'A' or 'B'
  int index;
  std::string_view german;
  std::string_view english;
};

// The view points into the table and shows new text after the next Fill; copy it to keep an entry.
std::string_view Entry(char table, int index) {
  return table == 'A' ? TextA[index].view() : TextB[index].view();
}

TEST(SetLanguageTexts, FillsEntriesByteExactInBothLanguages) {
  // Umlauts are single bytes. Some literals are split because a hex escape takes all hex digits
  // that follow: in "\xDCbe" the b and e would become part of the number.
  const TextCase cases[] = {
      {'A', 0, "Fahrwerk ist ausgefahren", "Undercarriage DOWN"},
      {'A', 7, "Cockpit fixiert", "Cockpit fixed"},
      {'A', 16,
       "\xDC"
       "berzogener Flugzustand!!",
       "STALL!!"},
      {'A', 49, "erreicht!!", ""},
      {'A', 74, "Kein Abflug registriert", " not yet departed!?"},
      {'A', 119,
       "Die allerbesten Fl\xFC"
       "ge mit Gleitwerk",
       "THE VERY BEST FLIGHTS WITH GLEITWERK"},
      {'A', 141, "Kurs[\xB0]:", "Hdg [\xB0]:"},
      {'A', 144, "   *** SEILRISS ***   ", "Rope break!!!"},
      {'A', 182,
       "ZU SCHNELL f\xFC"
       "r Motorstart",
       "TOO FAST for engine start"},
      {'A', 183,
       "Hier keine hochaufl\xF6"
       "senden Kacheln",
       "No hi-res tiles here"},
      {'A', 185, "Windenstart beendet: nicht abgehoben!", "Launch ended: you did not lift off!"},
      {'B', 0, "Nr.      Teilnehmer             AC-Typ       Durchschnitt     Punktwertung",
       "No.      Competitor            AC-Type           Average               Points"},
      {'B', 6,
       "Soll dieses sch\xF6"
       "ne Programm wirklich beendet werden???",
       "Will you definitely exit this nice programme???"},
      {'B', 15,
       "Nr        Pilot              Datum        Flugzeug           Flugart        KM       Zeit    "
       "Schnitt  Punkte",
       "No        Pilot              Date         A/C-Type        Comp-Type        Dist      Time    "
       "Average  Points"},
      {'B', 35, "(Die vorgesehene Videogroesse ist erreicht)", "(allocated videosize is reached)"},
  };
  Fill(1);
  for (const TextCase& c : cases) EXPECT_EQ(Entry(c.table, c.index), c.german) << c.table << c.index;
  // Copied as a string, since Fill(2) overwrites the table entry.
  const std::string germanCredit = TextB[3].str();
  Fill(2);
  for (const TextCase& c : cases) EXPECT_EQ(Entry(c.table, c.index), c.english) << c.table << c.index;
  // The credit line is the same in both languages and names the program.
  EXPECT_EQ(TextB[3].view(), germanCredit);
  EXPECT_NE(germanCredit.find("Gleitwerk"), std::string::npos);
  // Switching back replaces every entry, the empty English ones included.
  Fill(1);
  // Entry 49 is empty in English, so it returns only if the German filling writes it again.
  EXPECT_EQ(TextA[49].view(), "erreicht!!");
  EXPECT_EQ(TextA[16].view(),
            "\xDC"
            "berzogener Flugzustand!!");
}

TEST(SetLanguageTexts, FillsTheDocumentedEntriesOnly) {
  for (int sprache : {1, 2}) {
    Fill(sprache);
    for (int i = 0; i <= 185; ++i) {
      // These two have no English text; in German they must be filled like the rest.
      const bool emptyInEnglish = i == 49 || i == 137;
      EXPECT_EQ(TextA[i].empty(), sprache == 2 && emptyInEnglish) << "Sprache " << sprache << " TextA " << i;
    }
    for (int i = 186; i <= 200; ++i) EXPECT_TRUE(TextA[i].empty()) << "TextA " << i;
    for (int i = 0; i <= 35; ++i) EXPECT_FALSE(TextB[i].empty()) << "Sprache " << sprache << " TextB " << i;
  }
}

// An unknown code does not clear the tables, so the first part needs a process in which no
// language has been filled yet. The second part fills German first and expects codes 0, 3 and -1
// to keep it, while the units still switch from "sek" to "sec".
TEST(SetLanguageTexts, OtherLanguageCodesLeaveTheTextsAsTheyAre) {
  // At start-up the tables are empty; an unknown code keeps them so but fills the units.
  Fill(0);
  for (const auto& t : TextA) EXPECT_TRUE(t.empty());
  for (const auto& t : TextB) EXPECT_TRUE(t.empty());
  EXPECT_EQ(UnitText[1].view(), "sek");

  Fill(1);
  for (int sprache : {0, 3, -1}) {
    Fill(sprache, 1);
    EXPECT_EQ(TextA[0].view(), "Fahrwerk ist ausgefahren") << sprache;
    EXPECT_EQ(TextB[4].view(), "Pause!   Weiter durch > p <") << sprache;
    EXPECT_EQ(UnitText[1].view(), "sec") << sprache;
  }
}

// Even "sek" and "sec" depend on the units, not the language: German with imperial units gives
// "sec". Labels occupy indices 1 to 10, hence the i - 1 into the expected arrays; index 0 and 11
// to 20 stay empty.
TEST(SetLanguageTexts, UnitLabelsFollowTheUnitSystemInEitherLanguage) {
  const std::string_view metric[] = {"sek",    "km", "km/h", "H[m]", "v[km/h]",
                                     "w[m/s]", "m",  "\xB0", "m/s",  "hPa"};
  const std::string_view imperial[] = {"sec",     "nm", "kts",  "H[ft]", "v[kts]",
                                       "w[ft/s]", "ft", "\xB0", "ft/s",  "Torr"};
  for (int sprache : {1, 2}) {
    for (int units : {0, 1}) {
      Fill(sprache, units);
      for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(UnitText[i].view(), units == 0 ? metric[i - 1] : imperial[i - 1])
            << "Sprache " << sprache << " units " << units << " index " << i;
      }
      EXPECT_TRUE(UnitText[0].empty());
      for (int i = 11; i <= 20; ++i) EXPECT_TRUE(UnitText[i].empty()) << i;
    }
  }
}

}  // namespace
}  // namespace gw
