// The language text tables and their fill by language and unit system.
#include "core/strings.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/StartInfo.h"

namespace gw {

// The position in this array is the contract: readers pick a text by number, so a text may change
// its words but not its place. The array has 201 entries and kTextA has 186 rows. SetLanguageTexts
// therefore writes 0 to 185 and leaves 186 to 200 as they were.
std::array<ShortString<38>, 201> TextA;
// Has 36 entries, exactly as many as kTextB has rows, so there is no spare room here. A further
// long text needs a larger array in both the header and this definition, together with the row and
// the row count in the assert below.
std::array<ShortString<130>, 36> TextB;
// Numbered from 1, unlike TextA and TextB: row 0 of kUnitText lands in entry 1. SetLanguageTexts
// does not write entry 0 or entries 11 to 20.
std::array<ShortString<38>, 21> UnitText;

namespace {

// One entry in both forms: German and English, or metric and imperial.
struct TextPair {
  // The German form in kTextA and kTextB, the metric form in kUnitText. Swapping the two members
  // in a row compiles without complaint and shows the wrong form.
  std::string_view first;
  // The English or the imperial form. A comma must part it from the first form: adjacent literals
  // are joined by the compiler, so a forgotten comma would put both texts into the first member
  // and leave this one empty, with the row count unchanged.
  std::string_view second;
};

// Stands in both members of row 3 of kTextB, so the line reads the same in either language and is
// edited in one place. It is subject to the 130-character check like the other rows there.
constexpr std::string_view kCredit = "Gleitwerk - a glider flight simulator";

// clang-format off
constexpr TextPair kUnitText[] = {
    /*   1 */ {"sek", "sec"},
    /*   2 */ {"km", "nm"},
    /*   3 */ {"km/h", "kts"},
    /*   4 */ {"H[m]", "H[ft]"},
    /*   5 */ {"v[km/h]", "v[kts]"},
    /*   6 */ {"w[m/s]", "w[ft/s]"},
    /*   7 */ {"m", "ft"},
    /*   8 */ {"\xB0", "\xB0"},
    /*   9 */ {"m/s", "ft/s"},
    /*  10 */ {"hPa", "Torr"},
};

// The row order sets the index in TextB; the numbers in the comments are for the reader and the
// compiler does not check them. Inserting a row in the middle shifts the later texts to other
// numbers. Rows 0, 6 and 15 run over several source lines: neighbouring literals without a comma
// form one text, and the comma starts the English one. The runs of blanks in the headings of rows
// 0 and 15 are part of the text and set the distance between the columns.
constexpr TextPair kTextB[] = {
    /*   0 */ {"Nr.      Teilnehmer             AC-Typ       Durchschnitt     Punktwertung",
               "No.      Competitor            AC-Type           Average               Points"},
    /*   1 */ {"Frame-Rate[1/s]: ", "Frame-Rate[1/s]: "},
    /*   2 */ {"Gleitwerk Version --", "Gleitwerk Version --"},
    /*   3 */ {kCredit, kCredit},
    /*   4 */ {"Pause!   Weiter durch > p <", "Paused! Press > p < to continue"},
    /*   5 */ {"Zeitraffer ist eingeschaltet!!", "Time accelerated * 4!!"},
    /*   6 */ {"Soll dieses sch\xF6" "ne Programm wirklich beendet werden???",
               "Will you definitely exit this nice programme???"},
    /*   7 */ {"Ja leider...:   ENTER", "Sure...:  ENTER"},
    /*   8 */ {"Nein !!!", "NO !!!"},
    /*   9 */ {"Oh no  :  n / ESC", "Oh no  :  n / ESC"},
    /*  10 */ {"Position eingefroren!", "Position frozen!"},
    /*  11 */ {"H=Const eingeschaltet!", "Constant height enabled!"},
    /*  12 */ {"*** KEIN GEEIGNETER LANDEPLATZ ***", "*** NO VALID LANDING AREA ***"},
    /*  13 */ {"*** SCHRAEGLAGE ZU GROSS ***", "*** BANK ANGLE TOO LARGE ***"},
    /*  14 */ {"*** SINKRATE VIEL ZU GROSS ***", "*** UNACEPTABLE SINKRATE ***"},
    /*  15 */ {"Nr        Pilot              Datum        Flugzeug           "
               "Flugart        KM       Zeit    Schnitt  Punkte",
               "No        Pilot              Date         A/C-Type        "
               "Comp-Type        Dist      Time    Average  Points"},
    /*  16 */ {"*** GUTE LANDUNG ***", "*** NICE LANDING ***"},
    /*  17 */ {"*** UEBER PLATZGRENZE HINAUS GEROLLT ***", "*** OVERSHOT VALID FIELD BOUNDARIES ***"},
    /*  18 */ {"*** Autopilot eingeschaltet ***", "*** Autopilot active ***"},
    /*  19 */ {"Programm beenden durch >ESC<", "Exit program by pressing  >ESC<"},
    /*  20 */ {"*** BODENKONTAKT DES FLUEGELS ***", "*** GROUND CONTACT OF WING ***"},
    /*  21 */ {"*** FLUGZEUG GESCHREDDERT ***", "*** GLIDER DAMAGED ***"},
    /*  22 */ {"*** Programmstart durch > LEERTASTE < ***", "*** Start programme by pressing > SPACE < ***"},
    /*  23 */ {"*** lade Landschaftsdaten... ***", "*** loading landscape... ***"},
    /*  24 */ {"-> zur Nachbesprechung", "-> proceed to debriefing"},
    /*  25 */ {"-> zum Menue", "-> return to menu"},
    /*  26 */ {"-> wieder starten...", "-> start again..."},
    /*  27 */ {"-> zu Windows...", "-> back to desktop..."},
    /*  28 */ {":  n / ESC", ":  n / ESC"},
    /*  29 */ {":  1", ":  1"},
    /*  30 */ {":  2", ":  2"},
    /*  31 */ {":  3", ":  3"},
    /*  32 */ {":  4", ":  4"},
    /*  33 */ {"ACHTUNG: DIE BREMSKLAPPEN SIND DRAUSSEN!!!", "CAUTION: SPOILERS ARE DEPLOYED!!!"},
    /*  34 */ {"VIDEO-AUFNAHME BEENDET", "AVI-RECORDING FINISHED"},
    /*  35 */ {"(Die vorgesehene Videogroesse ist erreicht)", "(allocated videosize is reached)"},
};

// Row order is the index in TextA, as for the long texts. Rows 47 and 58 share their German text
// but differ in English, so equal-looking rows must not be merged. Characters outside ASCII are
// written as hex escapes, and the literal is split after them because an escape swallows the hex
// digits that follow. In row 16 the next letters are "be", both hex digits: without the split the
// compiler would read one oversized escape instead of one byte and two letters.
constexpr TextPair kTextA[] = {
    /*   0 */ {"Fahrwerk ist ausgefahren", "Undercarriage DOWN"},
    /*   1 */ {"Fahrwerk ist eingefahren", "Undercarriage UP"},
    /*   2 */ {"Autokoordination ist eingeschaltet", "Autocoordination enabled"},
    /*   3 */ {"Autokoordination ist ausgeschaltet", "Autocoordination disabled"},
    /*   4 */ {"Vario in Sollfahrt-Modus", "Vario mode: TARGET SPEED"},
    /*   5 */ {"Vario in Vario-Modus", "Vario mode: E-VARIO"},
    /*   6 */ {"Cockpitbewegungen erlaubt", "Cockpit movement enabled"},
    /*   7 */ {"Cockpit fixiert", "Cockpit fixed"},
    /*   8 */ {"keine Wolkenschatten", "NO cloud shadows"},
    /*   9 */ {"Wolkenschatten eingeschaltet", "Cloud shadows enabled"},
    /*  10 */ {"TRUDELN", "SPINNING!!"},
    /*  11 */ {"Thermikhilfen EIN", "Thermal indicator ON"},
    /*  12 */ {"Thermikhilfen AUS", "Thermal indicator OFF"},
    /*  13 */ {"langsamer fliegen!!", "SLOW DOWN!!"},
    /*  14 */ {"Knueppel nachlassen!!", "RELEASE STICK!!"},
    /*  15 */ {"Seitenruder gegensteuern!!", "Apply opposite rudder!!"},
    /*  16 */ {"\xDC" "berzogener Flugzustand!!", "STALL!!"},
    /*  17 */ {"Knueppel nach vorne druecken", "Push stick forward"},
    /*  18 */ {"Umschaltdistanz:", "Switch distance:"},
    /*  19 */ {"Seitenruder neutral!!", "STRAIGHT RUDDER!!"},
    /*  20 */ {"START/ZIEL", "START/FINISH"},
    /*  21 */ {"WP1", "WP1"},
    /*  22 */ {"WP2", "WP2"},
    /*  23 */ {"* ABFLUG UNGUELTIG *", "* DEPARTURE NOT VALID *"},
    /*  24 */ {"Hoehe ist groesser ", "Heigth larger "},
    /*  25 */ {"ABFLUG REGISTRIERT", "Departure notified"},
    /*  26 */ {"Zeit laeuft!", "Time started!"},
    /*  27 */ {"ACHTUNG:", "WARNING:"},
    /*  28 */ {"kein regelgerechter Abflug!", "no valid departure registrated!"},
    /*  29 */ {"Wendepunkt 1 gueltig registriert!", "Waypoint 1 registered!"},
    /*  30 */ {"Wendepunkt 2 gueltig registriert!!", "Waypoint 2 registered!"},
    /*  31 */ {"ANKUNFT REGISTRIERT", "ARRIVAL NOTIFIED"},
    /*  32 */ {"Zeit wurde angehalten", "Time stopped"},
    /*  33 */ {"START", "START"},
    /*  34 */ {"ZIEL", "FINISH"},
    /*  35 */ {"Gratulation, erfolgreiche Landung!", "Congratiolations, good landing!"},
    /*  36 */ {"Klasse Rul!", "Klasse Rul!"},
    /*  37 */ {"Na na na, wo ist Dein Fahrwerk?!", "He, what about your undercarriage?!"},
    /*  38 */ {"Schleppseil ist ausgeklinkt", "Towing released"},
    /*  39 */ {"Schleppseil einklinken", "Schleppseil einklinken"},
    /*  40 */ {"!!!!!  Schlepperunfall !!!!!!!!!", "!!!!!  TOWPLANE CRASH !!!!!!!!!"},
    /*  41 */ {"!!!!  Sofort landen  !!!!", "!!!!  LAND IMMIDATELY  !!!!"},
    /*  42 */ {"Flugbahn korrigieren!!", "CORRECT YOUR FLIGHTPATH!!"},
    /*  43 */ {"Schlepp abgebrochen:", "TOWING ABANDONED:"},
    /*  44 */ {"Position hinter Schlepper falsch!", "WRONG POSITION BEHIND TOWPLANE!"},
    /*  45 */ {"Tschuess.. GUTEN FLUG", "Bye bye.. Have a nice flight!!"},
    /*  46 */ {"Flugbahn falsch..", "Your flightpath is incorrect.."},
    /*  47 */ {"Konkurrent ", "Competitor "},
    /*  48 */ {"hat WP-No. ", "at WP-No. "},
    /*  49 */ {"erreicht!!", ""},
    /*  50 */ {"ist aussengelandet!!", "has surendered!!"},
    /*  51 */ {"hat Ziel erreicht!!", "has finished!!"},
    /*  52 */ {"Abflug von ", "Departure of "},
    /*  53 */ {"Abflug ist angemeldet", "Departure requested"},
    /*  54 */ {"Beim Ueberflug der Ziellinie wird", "Time starts with passing"},
    /*  55 */ {"die Zeit gestartet", "the starting line"},
    /*  56 */ {"Flugzeit (min)     : ", "Flighttime (min)     : "},
    /*  57 */ {"Zurueck", "Leave chart"},
    /*  58 */ {"Konkurrent ", "Competition "},
    /*  59 */ {" ist aussengelandet!", " landed outside"},
    /*  60 */ {" ist am Ziel (", " has finished("},
    /*  61 */ {"Restart von ", "Restart from "},
    /*  62 */ {"  Modus waehlen", "  Select Mode"},
    /*  63 */ {"gegenwaertige Position:", "current position:"},
    /*  64 */ {"Richtung    ", "Bearing     "},
    /*  65 */ {"Entfernung  ", "Distance    "},
    /*  66 */ {"Wegpunkt 1: ", "Waypoint 1: "},
    /*  67 */ {"Flugziel  : ", "Finish    : "},
    /*  68 */ {"Wegpunkt 2: ", "Waypoint 2: "},
    /*  69 */ {"Flugbereich drucken", "Print track"},
    /*  70 */ {"Drucken", "Print"},
    /*  71 */ {"Durchschnitt:", "Average:"},
    /*  72 */ {"zur Fotodokumentation", "view photographs"},
    /*  73 */ {"Flugbahn analysieren", "Analyse Flightpath"},
    /*  74 */ {"Kein Abflug registriert", " not yet departed!?"},
    /*  75 */ {"1234567890123456789012345678901234567", "1234567890123456789012345678901234567"},
    /*  76 */ {"Fahrt: ", "Speed: "},
    /*  77 */ {"Vario: ", "Vario: "},
    /*  78 */ {"Hoehe : ", "Height:"},
    /*  79 */ {"Kurs: ", "Hdg  : "},
    /*  80 */ {"Barographenausschrieb", "View Barograph"},
    /*  81 */ {"Flugdokumentation", "Flight Documentation"},
    /*  82 */ {"Wettbewerbsergebnis", "Results of Competition"},
    /*  83 */ {"Name", "Name"},
    /*  84 */ {"Highscoreliste", "List Highscore"},
    /*  85 */ {"Wendepunkt nicht im Sucher!", "Waypoint not in viewfinder!"},
    /*  86 */ {"Wendepunkt 2 zu weit entfernt!", "Waypoint 2 too far away!"},
    /*  87 */ {"Falscher Foto-Sektor!", "Wrong Photo-sector!"},
    /*  88 */ {"WP1 ist schon registriert!", "WP1 is already registrated!"},
    /*  89 */ {"zum Hauptmenue", "To Main Menue"},
    /*  90 */ {"Flugstrecke [km]", "Distance"},
    /*  91 */ {"Wertungspunkte", "Points          "},
    /*  92 */ {"freier Flug  ", "free flight  "},
    /*  93 */ {"Zielflug     ", "Target       "},
    /*  94 */ {"Ziel/Rueckkehr", "Out/In       "},
    /*  95 */ {"Dreieck      ", "Triangle     "},
    /*  96 */ {"Orientierung ", "Orientation  "},
    /*  97 */ {"WP2 ist schon registriert!", "WP2 is already registrated!"},
    /*  98 */ {"naechster Wendepunkt ist WP2", "next waypoint is WP2"},
    /*  99 */ {"noch unterwegs", "still on course"},
    /* 100 */ {"Wendepunkt 1 zu weit entfernt!", "Waypoint 1 too far away!"},
    /* 101 */ {"Status:", "Status:"},
    /* 102 */ {"aktuelle Reichweite", "current range"},
    /* 103 */ {"-ohne Thermik", "- no thermals"},
    /* 104 */ {"-Wind beruecksichtigt", "- wind corrected"},
    /* 105 */ {"Abfluganmeldung geloescht!!", "Departure request deleted!!"},
    /* 106 */ {"Landeplaetze werden angezeigt", "show possible landing areas"},
    /* 107 */ {"Landeplaetze nicht angezeigen", "hide possible landing areas"},
    /* 108 */ {"erlaubten Landebereich anzeigen", "show valid airfield area"},
    /* 109 */ {"erlaubten Landebereich nicht anzeigen", "hide valid airfield area"},
    /* 110 */ {"RECHTE MAUSTASTE druecken", "Press RIGHT MOUSE BUTTON over map"},
    /* 111 */ {"um Animation zu starten", "to start track-plot"},
    /* 112 */ {"LINKE MAUSTASTE druecken um", "Press LEFT MOUSE BUTTON over barograph"},
    /* 113 */ {"mit Maus aktuelle Position zu waehlen", "to select a track position"},
    /* 114 */ {"Nicht spezifiziert!", "Not specified!"},
    /* 115 */ {"Club-Klasse", "Club-class"},
    /* 116 */ {"Standard-Klasse", "Standard-class"},
    /* 117 */ {"FAI 15m Rennklasse", "FAI 15m class"},
    /* 118 */ {"Offene Klasse", "Open class"},
    /* 119 */ {"Die allerbesten Fl\xFC" "ge mit Gleitwerk", "THE VERY BEST FLIGHTS WITH GLEITWERK"},
    /* 120 */ {"Profi", "Profi"},
    /* 121 */ {"Amat.", "Amat."},
    /* 122 */ {"nein", "no"},
    /* 123 */ {"ja  ", "yes  "},
    /* 124 */ {"Luft   ", "in air "},
    /* 125 */ {"Winde  ", "Winch  "},
    /* 126 */ {"F-Schl.", "Towplane"},
    /* 127 */ {"Legende:", "Legende:"},
    /* 128 */ {"Hoehe   :", "Height  :"},
    /* 129 */ {"Fahrt   :", "Speed   :"},
    /* 130 */ {"Sinkrate:", "Sinkrate:"},
    /* 131 */ {"Thermik :", "Thermal :"},
    /* 132 */ {"Druckvorgang gestartet!", "Printing initiated!"},
    /* 133 */ {"Bitte etwas Geduld...", "Plaese be patient..."},
    /* 134 */ {"LINKE MAUSTASTE druecken und", "Press and hold LEFT MOUSE BUTTON,"},
    /* 135 */ {"festhalten, dabei Maus ", "then move mouse sideways"},
    /* 136 */ {"seitlich bewegen um Details", "to display track details"},
    /* 137 */ {"der Flugbahn anzuzeigen....", ""},
    /* 138 */ {"WP1 o.k.", "WP1 o.k."},
    /* 139 */ {"WP2 o.k.", "WP2 o.k."},
    /* 140 */ {"im Ziel", "did finish"},
    /* 141 */ {"Kurs[\xB0" "]:", "Hdg [\xB0" "]:"},
    /* 142 */ {"Gleitwerk wird geladen..", "loading Gleitwerk..."},
    /* 143 */ {"Nachflugbesprechung", "Debriefing"},
    /* 144 */ {"   *** SEILRISS ***   ", "Rope break!!!"},
    /* 145 */ {"max.Abflughoehe ", "departure height:"},
    /* 146 */ {"Kurs korr.  ", "Heading corr"},
    /* 147 */ {"H ueG : ", "H.a.g.:"},
    /* 148 */ {"Luftdruck am Platz: ", "Barometric pressure : "},
    /* 149 */ {"Referenzpunkt auf Karte:", "Referenzpoint at map:"},
    /* 150 */ {"dHoehe      ", "dHeight     "},
    /* 151 */ {"Kurs        ", "Heading     "},
    /* 152 */ {"Fahrt       ", "Speed       "},
    /* 153 */ {"Sinken      ", "Sink        "},
    /* 154 */ {"Ziel ausser Reichweite", "TARGET NOT IN RANGE!!"},
    /* 155 */ {"Flugzeit    ", "glide-time  "},
    /* 156 */ {"Sollfahrt   ", "speed       "},
    /* 157 */ {"Klappe      ", "flap pos    "},
    /* 158 */ {"Gleitzahl   ", "L/D         "},
    /* 159 */ {"    *** ABFLUG ***", " *** CRUISE ***"},
    /* 160 */ {"    *** KREISEN ***", "  *** CLIMB ***"},
    /* 161 */ {"Steigen     ", "climbrate   "},
    /* 162 */ {"Anflug mit  ", "approach    "},
    /* 163 */ {"Referenzpunkt", "reference point"},
    /* 164 */ {"Anflugrechnung unklar!", "calculation unsolved!"},
    /* 165 */ {"Force-Feedback Effekte AN!", "Force feedback effects ON!"},
    /* 166 */ {"Force-Feedback Effekts AUS", "Force feedback effects OFF"},
    /* 167 */ {"ausserhalb der Startlinie!!", "outside starting line!!"},
    /* 168 */ {"ANKUNFT NICHT GUELTIG", "ARRIVAL NOT VALID"},
    /* 169 */ {"ausserhalb Ziellinie", "outside arrival zone"},
    /* 170 */ {"Kurs          ", "Track         "},
    /* 171 */ {"automatische Sichtanpassung EIN", "automatic view reduction ON"},
    /* 172 */ {"automatische Sichtanpassung AUS", "automatic view reduction OFF"},
    /* 173 */ {"Smartview EIN", "smartview ON"},
    /* 174 */ {"Smartview AUS", "smartview OFF"},
    /* 175 */ {"reduzierte Objektdetails", "reduced object details"},
    /* 176 */ {"normale Objektdetails", "normal object details"},
    /* 177 */ {"reduzierte Ortschaftsdarstellung ", "reduced village occurance "},
    /* 178 */ {"alle Ortschaften werden dargestellt", "all villages shown"},
    /* 179 */ {"Latitude    ", "Latitude    "},
    /* 180 */ {"Longitude   ", "Longitude   "},
    /* 181 */ {"Deltakurs   ", "rel bearing "},
    /* 182 */ {"ZU SCHNELL f\xFC" "r Motorstart", "TOO FAST for engine start"},
    /* 183 */ {"Hier keine hochaufl\xF6" "senden Kacheln", "No hi-res tiles here"},
    /* 184 */ {"Schlepp beendet: nicht abgehoben!", "Tow ended: you did not lift off!"},
    /* 185 */ {"Windenstart beendet: nicht abgehoben!", "Launch ended: you did not lift off!"},
};
// clang-format on

static_assert(std::size(kUnitText) == 10);
// The copy loop in SetLanguageTexts runs over the rows of kTextB and indexes TextB with the same
// number, so a 37th row would be written past the end of the array. This stops the build first.
static_assert(std::size(kTextB) == 36);
// Catches a row added or dropped by mistake, which would move the texts behind it to wrong
// numbers. It cannot notice two rows that changed places. A text appended on purpose needs this
// count raised, and TextA has room for 15 more.
static_assert(std::size(kTextA) == 186);

// Takes the table by reference, so the compiler deduces the row count N and the loop below covers
// the whole array. Being constexpr, it can run inside the static_asserts, which makes an overlong
// text a build error and costs nothing at run time.
template <std::size_t N>
constexpr bool FitsWidth(const TextPair (&table)[N], std::size_t width) {
  // Goes through the rows until one is too long; which row it was is not reported, just that the
  // table fails.
  for (const TextPair& t : table) {
    // Both forms are tested because either may be chosen at run time. The size counts bytes
    // without a terminating zero, and a hex escape such as \xF6 counts as one. A text of exactly
    // the given width passes: 38 against 38 is accepted, 39 is not.
    if (t.first.size() > width || t.second.size() > width) return false;
  }
  // Reached when no row exceeded the width.
  return true;
}

// The width given here has to equal the ShortString size of the table that is filled, 38 for
// UnitText. If one of the two is changed, the other must follow, or the check measures against the
// wrong limit.
static_assert(FitsWidth(kUnitText, 38));
// The long table has its own limit of 130, the size of the TextB strings. The column headings in
// rows 0 and 15 are the reason a short 38-character string would not do.
static_assert(FitsWidth(kTextB, 130));
// The limit is already used up in places: the English text of row 112, "Press LEFT MOUSE BUTTON
// over barograph", has exactly 38 characters. One more letter there breaks the build, so a longer
// wording has to be shortened or spread over two rows.
static_assert(FitsWidth(kTextA, 38));

}  // namespace

// Makes two independent choices, the texts by Sprache and the unit labels by ImperialUnits. Both
// settings are looked at during the call, so they must be set before it, and a later change shows
// up in the tables after another call. Repeating the call with the same settings gives the same
// result.
void SetLanguageTexts() {
  // Without this test an unknown code would fall through to English, since the flag below just
  // asks for German. With Sprache at 3, for example, both text tables keep their contents and the
  // function goes straight on to the units.
  if (Sprache == 1 || Sprache == 2) {
    // Inside the guard the code is 1 or 2, so "not German" can be taken as English.
    const bool german = Sprache == 1;
    // The bound comes from the source table with its 186 rows, not from TextA with 201 entries;
    // running to the size of TextA would read past the end of kTextA.
    for (std::size_t i = 0; i < std::size(kTextA); ++i) {
      // Row and entry share the same number. For i = 0 the entry becomes "Fahrwerk ist
      // ausgefahren" with Sprache 1 and "Undercarriage DOWN" with Sprache 2.
      TextA[i] = german ? kTextA[i].first : kTextA[i].second;
    }
    // Here source and target have equal length, so the loop replaces the whole of TextB and
    // nothing of the former language remains.
    for (std::size_t i = 0; i < std::size(kTextB); ++i) {
      TextB[i] = german ? kTextB[i].first : kTextB[i].second;
    }
  }
  // Zero means metric and any other value means imperial. This stands outside the language test on
  // purpose of effect: the units are refilled even when the language code is unknown, and German
  // texts can go with knots and feet.
  const bool metric = ImperialUnits == 0;
  for (std::size_t i = 0; i < std::size(kUnitText); ++i) {
    // The shift by one keeps the labels on the numbers 1 to 10 noted beside the rows. For i = 1
    // entry 2 becomes "km" or "nm", and the last row, i = 9, goes to entry 10. Dropping the shift
    // would show each label under its neighbour's number.
    UnitText[i + 1] = metric ? kUnitText[i].first : kUnitText[i].second;
  }
}

}  // namespace gw
