/*
 * Gives the program's shared global state its one storage place: paths, flags, tuning numbers,
 * flight state and input state that the subsystems read and write directly. The values here hold
 * only until start-up code and the simulation overwrite them, so for many numbers zero means "not
 * set yet" and is not a usable default. Including the header lets the compiler reject a definition
 * whose type differs from its extern declaration. The numbers are initialised before dynamic
 * initialisation begins, but the order relative to static objects in other files is not guaranteed
 * for the strings.
 */
#include "core/Variablen.h"

namespace gw {

std::string LandschaftPfad, FotoPfad, SoundPfad, ACDatenPfad, AllgemeinesPfad, ObjektePfad;
std::string HiResPatchPfad, HRSatPfad, LRSatPfad, FontPfad;
std::string NotlandeplaetzeDatei, AutogenDefinitionDatei, AutogenKarteDatei, AutogenObjekteDatei;
std::string HeightsDatei, PatchInfoDatei, PlacedObjectsDatei, AirportinfoDatei;
std::string LRTeiDatei, HRTeiDatei, HorizontDatei, HimmelDatei, ICAOInfoDatei, MoveObjectsDatei;
std::string WolkenDatei, KumpelinfoDatei, AirportObjectsDatei, TrackDatei, ErgebnisDatei;
std::string LogoDatei, LadeBildDatei, TexturFontDatei, Flare1Datei, Flare2Datei, Flare3Datei;

std::string SoundPieps, SoundJipi, SoundWind, SoundCamera, SoundVarioDauer, SoundRollen;
std::string SoundVarioBeep, SoundRumps, SoundButton, SoundJubel, SoundUC, SoundAusein;
std::string SoundUCUp, SoundAusklin, SoundUCDown, SoundVoegel, SoundAirbrake, SoundBlip;
std::string SoundKnarren, SoundTock, SoundBumm, SoundMotor, SoundKreisch, SoundGong;
std::string SoundHilfsmotorAn, SoundHilfsmotorAus, SoundHilfsmotor;

std::int32_t ZufallsstartWirksam = 0;

Byte Cockpitsicht = 0, SichtNormal = 0, Cockpitbewegung = 0, VarioSoundOn = 0, BoeenAn = 0;
Byte TurbulenzAn = 0, WolkenschattenAn = 0, SurfaceOverlayAn = 0, ThermikKarteLaden = 0;
Byte SoundOn = 0, ForceFeedback = 0;

std::int32_t ClipMinX = 0, ClipMaxX = 0, ClipMinY = 0, ClipMaxY = 0;
float Seitenverhaeltnis = 0;

// The sizes depend on each other: a TerrainDetail of 5 gives a radius of 400 * 5 + 9000 = 11000 m
// and a cloud range of 14000 m, so a changed detail level needs both worked out again.
float NearTerrainRadius = 0;
std::int32_t FarMeshPoints = 0, FarMeshCells = 0;
std::int32_t NearCellsX = 0, NearCellsY = 0, NearPointsX = 0, NearPointsY = 0;
float WolkenSichtweite = 0, NearMeshDepthLimit = 0, AutogenDetailRange = 0;

// Wolkenbasis counts upward while world z counts downward: a base at 1500 m lies at z = -1500, so
// flip the sign before comparing it with a position.
float KonvektionsMax = 0, KonvektionsZeit = 0, Wolkenbasis = 0;
float WindX = 0, WindY = 0;

std::int32_t AveragerZeit = 0, RollSoundSlot = 0;
std::array<float, 3> HorizontFarbe{}, DunstFarbe{};
std::array<float, 4> WolkenschattenFarbe{};
std::int32_t ThermikSichtTakt = 0;
float Lagefaktor = 0, KnueppelFrei = 0;
std::int32_t NearestFieldToHome = 0;
float MaxSinkLandung = 0;
std::int32_t VarioVolume = 0, VarioMittelRoh = 0, VarioMittelTE = 0;
float LuftdruckNN = 0, Hoehenmessereinstellung = 0, StartAbstandMax = 0, Blickschritt = 0;
std::int32_t ComputerPage = 0, UhrModus = 0, PadlockZiel = 0, AutogenDetail = 0;
float FFBStaerke = 0;
// Zero does not mean "no logo" here; the marker for a texture that is not loaded is 9999.
std::int32_t LogoTextur = 0;
float Drehzahl = 0;
std::int32_t JoyTotzoneX = 0, JoyTotzoneY = 0, JoyTotzoneZ = 0;
std::int32_t JoyBereichX = 0, JoyBereichY = 0, JoyBereichRuder = 0;

std::int32_t AnzahlObjektTypen = 0, AnzahlFlugzeugModelle = 0, AnzahlKumpeltypen = 0, AnzahlPlacedObjects = 0;
std::int32_t AnzahlTexturen = 0, TexturCursor = 0, PatchCursor = 0, AutogenInstanceCount = 0,
             AutogenCursor = 0;
std::int32_t IdleZaehler = 0;
float Abflugzeit = 0, WP1Zeit = 0, WP2Zeit = 0, Ankunftszeit = 0, Aufgabenstrecke = 0;
float MacCready = 0, Bremsklappen = 0;
Byte VarioBeepActive = 0;

float SegelflugzeugX = 0, SegelflugzeugY = 0, SegelflugzeugZ = 0;
float Fahrt = 0, Steigen = 0, Bahnwinkel = 0, Kurs = 0, Querlage = 0, Anstellwinkel = 0, Schiebewinkel = 0;
// Negative in the air: 200 m above ground reads -200, so climbing makes the number smaller,
// whereas Steigen is positive in a climb.
float HoeheUeberGrund = 0;
Byte FlugGestartet = 0, Abgehoben = 0, Gelandet = 0, Ausgeklinkt = 0, Trudeln = 0, Ueberzogen = 0;
Byte Strukturbruch = 0, Absturz = 0, FlugEnde = 0, Ausgerollt = 0;
std::int32_t Landezustand = 0;

float AugeX = 0, AugeY = 0, AugeZ = 0;
std::array<float, 3> AugeKoerper{};
float KopfVersatzZ = 0, Lastvielfaches = 0;

Byte Aussenlandung = 0, StartartSchlepp = 0, StartartWinde = 0, StartKursSetzen = 0;
float StartKurs = 0, VRefKlappe = 0, HoehenmesserNullZ = 0;
Byte Motorsegler = 0, LogoAnzeigen = 0;
float KopfGier = 0, KopfNick = 0, KopfGierStandard = 0, KopfNickStandard = 0;
float KopfGierIst = 0, KopfNickIst = 0, SichtGier = 0, SichtNick = 0;
Byte LinkeMaustaste = 0, RechteMaustaste = 0;
std::int32_t MausX = 0, MausY = 0;
Byte MausKopfModus = 0;
Byte Beenden = 0, BeendenGewaehlt = 0;
std::int32_t Aufgabentyp = 0, StartFrame = 0;
float BahnwinkelAlt = 0, Trimmung = 0;
// Flap notches count from 1, so 0 is not a valid notch.
std::int32_t Woelbklappe = 0, WoelbklappeVon = 0, WoelbklappeZiel = 0;
float KlappenUebergang = 0, Gewicht = 0, Masse = 0, Abhebefahrt = 0, StartFahrt = 0, Hangneigung = 0;
float Grundgeschwindigkeit = 0, Kompasskurs = 0, Gelaendehoehe = 0, ThermikSteigen = 0, HangSteigen = 0;
Byte FahrwerkAus = 0, FahrwerkVorher = 0, HudAn = 0, ShowGroundMarks = 0, Autopilot = 0;
std::int32_t SchleppFlugplatz = 0;
float StartPunktX = 0, StartPunktY = 0;
Byte SeilrissMoeglich = 0, Seilriss = 0;
// Seilrisshoehe shares the downward sign: a break 150 m above ground is stored as -150.
float Seilrisshoehe = 0, WindSoundFahrt = 0;

}  // namespace gw
