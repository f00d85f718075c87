// Inside the keyboard command handler: the key state helpers and the
// actions of the key rows that live beside their concern (options, views,
// developer keys).  The handler (Tastatur.cpp) keeps the one ordered table
// of rows that calls them.
#pragma once

#include <cstdint>

#include "core/Variablen.h"
#include "platform/Tastatur.h"

namespace gw {

// Set-1 codes of the modifiers (the right Shift key is never tested).
inline constexpr int kTasteCtrl = 0x1D;
inline constexpr int kTasteAlt = 0x38;
inline constexpr int kTasteShift = 0x2A;

inline bool Unten(int code) {
  return FgwKeyDown(code) != 0;
}
inline bool CtrlUnten() {
  return Unten(kTasteCtrl);
}

// "tock.wav" once in slot 6 at volume 50.
void Klick();
// TextA[text] on a message line, centred, kept for two seconds; colour 0
// dark, 1 red.
void Meldung(std::int32_t zeile, std::int32_t text, std::int32_t farbe = 0);
// Seitenverhaeltnis := BildBreite / BildHoehe.
void SeitenverhaeltnisSetzen();
// Selects one view: every view flag, the map and the photo mode cleared,
// then `sicht` := 1 and the aspect ratio renewed.
void WaehleSicht(Byte& sicht);

// --- Options and toggles ---------------------------------------------------------
void TasteOberflaeche();
void TasteVarioModus();
void TasteMacCreadyPlus();
void TasteMacCreadyMinus();
void TasteLautPlus();
void TasteLautMinus();
void TasteVarioLautPlus();
void TasteVarioLautMinus();
void TasteAutokoordination();
void TasteNamen();
void TasteFramerate();
void TasteAltD();
void TasteUhr();
void TasteHRTexturen();
void TasteFilter();
void TasteSound();
void TasteComputer();
void TasteComputerSeite();
void TasteHoehenmesser();
void TasteDruckPlus();
void TasteDruckMinus();
void TasteThermik();
void TasteAbflug();
void TasteVarioTon();
void TasteHud();
void TasteCockpitbewegung();
void TasteCockpitSichtbar();
void TasteHoeheUeberGrund();
void TasteLuftdruck();
void TasteVarioQuelle();
void TasteForceFeedback();
void TasteSichtanpassung();
void TasteObjektdetails();
void TasteDeutsch();
void TasteEnglisch();
void TasteFlugspur();
void TasteBodenmarken();
void TasteOrtschaften();
void TasteLogo();
void TasteHaube();

// --- Views, camera, map, photo and recording ---------------------------------------
void TasteFoto();
void TasteF1();
void TasteCtrlF1();
void TasteF2();
void TasteF3();
void TasteCtrlF2();
void TasteCtrlF3();
void TasteF4();
void TasteF5();
void TasteCtrlF5();
void TasteF6();
void TasteCtrlF6();
// Padlock (Ctrl + digit) and target view (Alt + digit) on task point `ziel`.
void PadlockTaste(std::int32_t ziel);
void ZielTaste(std::int32_t ziel);
void TasteF7();
void TasteF8();
void TasteF9();
void TasteF10();
void TasteF11();
void TasteAltF11();
void TasteAltF12();
void TasteF12();
void TasteEnter();
void TasteKameraHoch();
void TasteKameraTief();
void TasteSmartview();
void TasteFreieKamera();
void TasteMausKopf();
void TasteKopfMitte();
void TasteKarte();
void TastePause();
void TasteKarteFlugplaetze();
void TasteKarteFlugweg();
void TasteVideo();

// --- Developer keys --------------------------------------------------------------------
void TasteEinfrieren();

}  // namespace gw
