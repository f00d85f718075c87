// The global state block of the core: data paths and file names, the flags
// and numbers whose start values InitVariablen gives, the flight state shared
// by all subsystems and the eye point.  Every variable starts at zero (static
// storage) unless InitVariablen gives it another start value.
//
// Types: bytes are flags (0 false, 1 true), int32/int64 integers, singles
// (float) for physical quantities, std::string for paths and file names.
// Units: metres, m/s, radians; world x east, y south, z down.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

using Byte = std::uint8_t;

// --- Data paths and file names (built by InitVariablen) -------------------
extern std::string LandschaftPfad, FotoPfad, SoundPfad, ACDatenPfad, AllgemeinesPfad, ObjektePfad;
extern std::string HiResPatchPfad, HRSatPfad, LRSatPfad, FontPfad;
extern std::string NotlandeplaetzeDatei, AutogenDefinitionDatei, AutogenKarteDatei, AutogenObjekteDatei;
extern std::string HeightsDatei, PatchInfoDatei, PlacedObjectsDatei, AirportinfoDatei;
extern std::string LRTeiDatei, HRTeiDatei, HorizontDatei, HimmelDatei, ICAOInfoDatei, MoveObjectsDatei;
extern std::string WolkenDatei, KumpelinfoDatei, AirportObjectsDatei, TrackDatei, ErgebnisDatei;
extern std::string LogoDatei, LadeBildDatei, TexturFontDatei, Flare1Datei, Flare2Datei, Flare3Datei;

// Sound file names, bare; the sound engine looks them up in SoundPfad.
extern std::string SoundPieps, SoundJipi, SoundWind, SoundCamera, SoundVarioDauer, SoundRollen;
extern std::string SoundVarioBeep, SoundRumps, SoundButton, SoundJubel, SoundUC, SoundAusein;
extern std::string SoundUCUp, SoundAusklin, SoundUCDown, SoundVoegel, SoundAirbrake, SoundBlip;
extern std::string SoundKnarren, SoundTock, SoundBumm, SoundMotor, SoundKreisch, SoundGong;
extern std::string SoundHilfsmotorAn, SoundHilfsmotorAus, SoundHilfsmotor;

// --- Random seed in effect (written to the result file) -------------------
extern std::int32_t ZufallsstartWirksam;

// --- Flags that start true -------------------------------------------------
extern Byte Cockpitsicht;       // the view is from the cockpit (0 = outside view)
extern Byte SichtNormal;        // the normal cockpit view (cockpit, panel, instruments drawn)
extern Byte Cockpitbewegung;    // cockpit and head movements allowed
extern Byte VarioSoundOn;       // vario audio on
extern Byte BoeenAn;            // a vertical gust is running
extern Byte TurbulenzAn;        // turbulence on
extern Byte WolkenschattenAn;   // cloud shadows drawn
extern Byte SurfaceOverlayAn;   // the aircraft surface overlay is drawn
extern Byte ThermikKarteLaden;  // the thermal map is sampled from its picture
extern Byte SoundOn;            // sound switched on (= SoundAvailable at start)
extern Byte ForceFeedback;      // force-feedback effects on (by EingabeModus)

// --- Screen and clip ---------------------------------------------------------
extern std::int32_t ClipMinX, ClipMaxX, ClipMinY, ClipMaxY;
extern float Seitenverhaeltnis;  // BildBreite / BildHoehe

// --- Terrain sizes -------------------------------------------------------------
extern float NearTerrainRadius;  // 400 * TerrainDetail + 9000 m
extern std::int32_t FarMeshPoints, FarMeshCells;
extern std::int32_t NearCellsX, NearCellsY, NearPointsX, NearPointsY;
extern float WolkenSichtweite;    // NearTerrainRadius + 3000 m
extern float NearMeshDepthLimit;  // -336.25357
extern float AutogenDetailRange;  // AutogenRange / 2

// Elevation-grid cell sizes (m), shared by the grid and the terrain meshes.
inline constexpr float GitterZelleX = 223.080215f;
inline constexpr float GitterZelleY = 231.899023f;

// --- Day curve of convection ---------------------------------------------------
extern float KonvektionsMax;   // m
extern float KonvektionsZeit;  // seconds of the day
extern float Wolkenbasis;      // cloud base, m, positive up

// --- Wind vector (m/s, x east, y south) ---------------------------------------
extern float WindX, WindY;

// --- Numeric defaults that are not zero ---------------------------------------
extern std::int32_t AveragerZeit;           // 30
extern std::int32_t RollSoundSlot;          // 7
extern std::array<float, 3> HorizontFarbe;  // far haze colour
extern std::array<float, 3> DunstFarbe;     // near haze and fog colour
extern std::array<float, 4> WolkenschattenFarbe;
extern std::int32_t ThermikSichtTakt;    // 10
extern float Lagefaktor;                 // cos(path angle) * cos(bank)
extern float KnueppelFrei;               // stick-free factor of the pitch axis
extern std::int32_t NearestFieldToHome;  // 1; -1 without fields (world/Landefelder.h)
extern float MaxSinkLandung;             // -3 m/s, -6 with LandeToleranz
extern std::int32_t VarioVolume;         // 50
extern std::int32_t VarioMittelRoh;      // 70
extern std::int32_t VarioMittelTE;       // 50
extern float LuftdruckNN;                // 1020 hPa
extern float Hoehenmessereinstellung;    // 1020 hPa, then the start airfield's
extern float StartAbstandMax;            // 5000 m
extern float Blickschritt;               // 0.08726 rad
extern std::int32_t ComputerPage;        // 1
extern std::int32_t UhrModus;            // 1
extern std::int32_t PadlockZiel;         // 1
extern std::int32_t AutogenDetail;       // 4
extern float FFBStaerke;                 // 1.0
extern std::int32_t LogoTextur;          // 9999 = not loaded
extern float Drehzahl;                   // engine rpm value, 10
extern std::int32_t JoyTotzoneX, JoyTotzoneY, JoyTotzoneZ;
extern std::int32_t JoyBereichX, JoyBereichY, JoyBereichRuder;

// --- Counts and cursors of the loaders, task times (start at 0) ---------------
extern std::int32_t AnzahlObjektTypen, AnzahlFlugzeugModelle, AnzahlKumpeltypen, AnzahlPlacedObjects;
extern std::int32_t AnzahlTexturen, TexturCursor, PatchCursor, AutogenInstanceCount, AutogenCursor;
extern std::int32_t IdleZaehler;
extern float Abflugzeit, WP1Zeit, WP2Zeit, Ankunftszeit, Aufgabenstrecke;
extern float MacCready;
extern float Bremsklappen;
extern Byte VarioBeepActive;

// --- Flight state (written by the flight model) ---------------------------------
extern float SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ;  // m
extern float Fahrt;                                           // airspeed, m/s
extern float Steigen;                                         // vertical speed, m/s, up positive
extern float Bahnwinkel;                                      // path angle, rad, climbing positive
extern float Kurs;                                            // heading, rad from +x (east) toward +y (south)
extern float Querlage;                                        // bank, rad
extern float Anstellwinkel;                                   // angle of attack, rad
extern float Schiebewinkel;                                   // slip, rad
extern float HoeheUeberGrund;                                 // m, negative in the air

// Flight-phase flags and the touchdown verdict.
extern Byte FlugGestartet, Abgehoben, Gelandet, Ausgeklinkt, Trudeln, Ueberzogen;
extern Byte Strukturbruch, Absturz, FlugEnde, Ausgerollt;
extern std::int32_t Landezustand;

// --- Eye point of the current view ---------------------------------------------
extern float AugeX, AugeY, AugeZ;
extern std::array<float, 3> AugeKoerper;  // the pilot's eye in the body frame
extern float KopfVersatzZ;                // vertical head offset in the body frame, m, down positive
extern float Lastvielfaches;              // load factor, lift / weight

// --- Outcome, launch and start heading -----------------------------------------
extern Byte Aussenlandung;       // landed outside a valid airfield area
extern Byte StartartSchlepp;     // the launch is an aero-tow
extern Byte StartartWinde;       // the launch is a winch launch
extern Byte StartKursSetzen;     // start-up turns an air start toward the best thermal
extern float StartKurs;          // heading at the start, rad
extern float VRefKlappe;         // reference speed of the current flap setting, m/s
extern float HoehenmesserNullZ;  // world z at which the altimeter reads zero
extern Byte Motorsegler;         // the glider has an engine it may use
extern Byte LogoAnzeigen;        // the logo is shown over the picture

// --- Flight set-up and shared flight state (the start situation sets them) -----
extern std::int32_t Aufgabentyp;  // 1 free flight, 2 goal, 3 out-and-return, 4 triangle, 5 orientation
extern std::int32_t StartFrame;   // frame at which a winch, tow or engine launch begins
extern float BahnwinkelAlt;       // path angle at the beginning of the forces step, rad
extern float Trimmung;            // trim, rad
extern std::int32_t Woelbklappe;  // selected flap notch, 1 .. AnzWoelbklappen
extern std::int32_t WoelbklappeVon, WoelbklappeZiel;  // a flap change runs from one notch to the other
extern float KlappenUebergang;                        // progress of a flap change in notches (signed)
extern float Gewicht, Masse;                          // weight (N) and mass (kg)
extern float Abhebefahrt;                             // lift-off speed, m/s
extern float StartFahrt;                              // airspeed at the start of an aero-tow, m/s
extern float Hangneigung;                  // terrain slope along the heading, rad, positive uphill ahead
extern float Grundgeschwindigkeit;         // ground speed, m/s
extern float Kompasskurs;                  // compass heading of the nose, degrees 0 .. 360
extern float Gelaendehoehe;                // ground z under the glider
extern float ThermikSteigen, HangSteigen;  // vertical air speed of the thermal and the ridge at the glider
extern Byte FahrwerkAus, FahrwerkVorher;   // the gear is extended; its state before the last change
extern Byte HudAn;                         // the head-up data are shown
extern Byte ShowGroundMarks;               // the airfield ground marks are shown
extern Byte Autopilot;                     // altitude hold
extern std::int32_t SchleppFlugplatz;      // the airfield whose tow plane tows the glider
extern float StartPunktX, StartPunktY;     // where the glider started
extern Byte SeilrissMoeglich, Seilriss;    // the rope may break / has broken
extern float Seilrisshoehe;                // height above ground (down-positive z) at which it breaks
extern float WindSoundFahrt;               // airspeed of the wind sound's last setting

// --- Head direction in the cockpit (rad) ---------------------------------------
extern float KopfGier, KopfNick, KopfGierStandard, KopfNickStandard;
extern float KopfGierIst, KopfNickIst;  // effective head yaw and pitch in the body frame
extern float SichtGier, SichtNick;      // cockpit view yaw and pitch relative to the flight path

// --- Mouse (the window's handlers set them) --------------------------------------
extern Byte LinkeMaustaste, RechteMaustaste;  // the left / right mouse button is held
extern std::int32_t MausX, MausY;             // reference cursor position for relative moves
extern Byte MausKopfModus;                    // the head follows the mouse without a button held

// --- Life cycle ------------------------------------------------------------------
extern Byte Beenden;          // shut down at the next idle call
extern Byte BeendenGewaehlt;  // the quit dialog's answer was to quit

}  // namespace gw
