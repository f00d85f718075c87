// The start-parameter file "Daten\startinfo.txt", written by the selection
// program: the flight's landscape, glider, weather, launch, task and
// competitors, the screen, input, sound, video and display options and the
// language.  ReadStartInfo is the very first step of start-up.
//
// The one reach above the core: the start airfield read here becomes the
// world's current airfield (world/AktuellerFlugplatz.h) before any scenery is
// loaded, so the reader sets it where it checks the index.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"
#include "platform/ShortString.h"

namespace gw {

// The base folder: the parent of the folder the program was started in,
// with a trailing separator.  From the start-parameter reading on it is the
// current folder.
extern std::string BasisPfad;

// One competitor (21 records).  The start file fills Typ, Koennen and Name.
struct KonkurrentErgebnis {
  std::int32_t Typ = 0;        // index into KumpelDefinitionen
  std::int32_t Koennen = 0;    // skill
  float Startzeit = 0;         // SimZeit of the departure; 0 = not departed
  float Schnitt = 0;           // average speed, km/h: set at a turnpoint, the finish, an out-landing
  float Strecke = 0;           // distance flown, m
  Byte ImZiel = 0;             // finished
  float Punktfaktor = 0;       // points factor of the aircraft type
  ShortString<15> Name;        // pilot name, padded with blanks to 15
  ShortString<10> TypName;     // name of the aircraft type
  Byte Aussengelandet = 0;     // landed out
};
inline constexpr int MaxKonkurrenten = 21;
extern std::array<KonkurrentErgebnis, MaxKonkurrenten> KonkurrentErgebnisse;

// Fixed lines of the file, in file order.
extern std::string ErgebnisText1, ErgebnisText2, ErgebnisText3;  // passed to the result file
extern std::int32_t BildBreite, BildHoehe;                        // window size, pixels
extern std::string LandschaftName;                                // landscape folder
extern std::string FlugzeugTyp;                                   // glider type folder and prefix
extern std::int32_t WetterStufe;
extern float Windstaerke;       // m/s
extern float Windrichtung;      // rad (degrees in the file)
extern float Turbulenzstaerke;
extern std::int64_t StartZeit;  // seconds of the day
extern float Wasserballast;     // kg
extern Byte SoundAvailable;
extern std::int32_t Zufallsstart;  // seed; negative = from the clock
extern std::int32_t Trainingsmodus, PositionsHilfe, WendepunktModus, StartArt;
extern std::int32_t StartFlugplatz, ZielFlugplatz;
extern float StartBreite, StartLaenge, WP1Breite, WP1Laenge, WP2Breite, WP2Laenge;  // degrees
extern float MaxAbflughoehe;            // m above ground
extern float KonkurrentZielParameter;   // finish value of the competitors' routes
extern std::int32_t EingabeModus;       // 0 keyboard .. 4 force-feedback joystick and rudder
extern std::int32_t DebugWert;          // 99 lets exceptions through
extern std::int32_t AnzahlKonkurrenten;
extern std::int32_t SichtwechselErlaubt, Wettbewerb, ThermikAnzeigeErlaubt, LandeToleranz;
extern std::int32_t TrudelnMoeglich, Einfachmodus, ZweitesFensterWunsch, Lautstaerke, Sprache;
extern Byte ImperialUnits;
// Display factors: [0] heights m->ft, [1] airspeed km/h->kt, [2] vertical
// speeds m/s->ft/s, [3] task distances and speeds km->NM, km/h->kt,
// [4] pressure hPa->Torr; all 1 in metric.
extern std::array<float, 5> Umrechnungsfaktoren;
extern Byte AbflugPerTaste, AufgabenMarker;
extern std::int32_t SeitenblickRichtung;  // 0 = +90 degrees, other = -90 degrees
extern std::int32_t MitPassagier, SeilrissStufe, WolkenBild, Animationen, TerrainDetail;
extern float ObjektSichtweite;  // setting; metres after InitVariablen
extern std::int32_t ObjektDichte;
extern Byte ZAchseBremsklappen;
extern std::int32_t ZeitrafferGesperrt;
extern float RuderFaktor;
extern float AutogenRange;    // setting; metres after InitVariablen
extern float AutogenDensity;
extern std::int32_t AviBreite, AviHoehe, AviBildrate, AviQualitaet;
extern std::int64_t VideoReserveMB;
extern std::int32_t AviCodec;
extern Byte AutoSichtanpassung;
extern std::string VideoDatei;
extern Byte ReduzierteObjektdetails;
extern float KopfBewegungsfaktor;
extern Byte Haubeneffekt, MotorstartPerTaste, MotorErlaubt;
extern std::int32_t Farbtiefe, MaxFPS, TexEdgeMode, ZweitesFensterModus, GrasObjekteAn;

// Derived while reading.
extern Byte ZweitesFenster;   // the second (cockpit) window opens
extern Byte LinearFilter;     // linear texture filtering (InitVariablen sets 1)
extern Byte TerrainMipmaps;
extern std::string VideoLaufwerk;  // the mount point that holds VideoDatei
extern std::int64_t VideoBudget;   // bytes video recording may fill
extern std::int32_t KonkurrentZielFlugplatz;
extern Byte WindVorhanden;

// Reads the start file below the base folder found from the current folder.
// Throws StartupError naming the file and the line when it cannot be read.
void ReadStartInfo();
// The start file's path as messages show it (with "/").
std::string StartFileShown();
// Once the airfields are read: a start or finish airfield at or beyond the
// `anzahl` airfields of the landscape falls back to 0 with a message naming
// the start file's line; the current airfield follows the start airfield.
void CheckAirfieldsRead(std::int32_t anzahl, const std::string& airfieldFile);

}  // namespace gw
