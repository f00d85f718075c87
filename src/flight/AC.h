// The own glider's aircraft data (ACDatenPfad + FlugzeugTyp + "ACdata.txt")
// and its aircraft and cockpit record ACRecord.
//
// Flap settings are numbered 1 .. AnzWoelbklappen (at most 6), as the file
// and the flight model number them; the per-flap tables are indexed by that
// number, entry 0 stays empty.  Angles are stored in radians (the file gives
// the polar angles, trim range and thrust-line angle in degrees).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"
#include "flight/CockpitLayout.h"
#include "platform/ShortString.h"
#include "world/Gelaende.h"

namespace gw {

inline constexpr int MaxWoelbklappen = 6;
inline constexpr int PolarZeilen = 31;      // rows of a drag polar
inline constexpr int AuftriebsZeilen = 41;  // rows of a lift curve

// Drag polar of one flap setting: drag coefficient CW at lift coefficient CA,
// 31 rows in file order (rising CA in well-formed data).
struct TWiderstandsPunkt {
  float CA = 0;
  float CW = 0;
};
using TWiderstandsPolare = std::array<TWiderstandsPunkt, PolarZeilen>;

// Lift curve of one flap setting: CA at the angle of attack Alpha (rad),
// 41 rows in file order (rising Alpha), with the largest CA and the stall angle.
struct TAuftriebsPunkt {
  float Alpha = 0;
  float CA = 0;
};
struct TAuftriebsKurve {
  float CAmax = 0;
  float Abrisswinkel = 0;  // rad
  std::array<TAuftriebsPunkt, AuftriebsZeilen> Punkte{};
};

struct TPolarTabelle {
  TWiderstandsPolare WiderstandsPolare{};
  TAuftriebsKurve AuftriebsKurve{};
};

// The own glider's record, fields in the order of the layout file's
// description.  Filled by LadeACdata (hooks, the three file names) and
// LadeCockpitLayout (the rest); PanelRahmen by the panel loader, Seilkupplung
// and FadenAuslenkung at run time.
struct TACRecord {
  Punkt3 PanelPunkt;  // panel reference point; the panel plane is x = PanelPunkt.x
  ShortString<25> LayoutDatei;
  ShortString<25> CockpitBildDatei;
  ShortString<25> PanelBildDatei;
  std::int32_t PanelBreite = 0, PanelHoehe = 0;    // panel picture, pixels
  std::array<float, 6> PanelRahmen{};              // x, x, y from, y to, z from, z to
  std::array<std::int32_t, 4> MeldungsRechteck{};  // message lines on the cockpit picture: x, y, w, h
  std::array<std::int32_t, 4> ComputerRechteck{};  // flight-computer display: x, y, w, h
  std::array<std::int32_t, 2> ComputerTextPunkt{};
  std::int32_t InstrumentAnzahl = 0;  // instrument blocks read, at most 10

  // The 20 instrument switches (1 = the cockpit has the item).
  std::int32_t InstFahrtmesser = 0;
  std::int32_t Schalter2 = 0;  // read, not used
  std::int32_t InstHoehenmesser = 0;
  std::int32_t InstVario1 = 0;
  std::int32_t InstVario2 = 0;
  std::int32_t InstUhr = 0;
  std::int32_t InstVario3 = 0;
  std::int32_t InstKurs = 0;
  std::int32_t InstMittelwert = 0;
  std::int32_t InstKompass = 0;
  std::int32_t InstSollfahrt = 0;
  std::int32_t InstLeer = 0;
  std::int32_t InstFaden = 0;
  std::int32_t Einziehfahrwerk = 0;  // retractable gear
  std::int32_t Woelbklappenhebel = 0;
  std::int32_t InstExtra1 = 0, InstExtra2 = 0, InstExtra3 = 0, InstExtra4 = 0, InstExtra5 = 0;

  std::array<Instrument, MaxInstrumente> Instrumente{};

  Punkt3 FadenPunkt;          // yaw string
  float FadenAuslenkung = 0;  // current yaw-string deflection (0.003 at start)
  std::array<Byte, 3> FadenFarbe{};
  std::int32_t FadenWert = 0;
  std::int32_t KompassWert1 = 0, KompassWert2 = 0;
  std::array<float, 2> KompassPunkt{};    // mm (scaled)
  std::array<float, 2> KompassGroesse{};  // mm (scaled)
  TExtraA ExtraA;
  TExtraB ExtraB;
  Punkt3 BremsklappenkastenPunkt;
  std::array<float, 3> BremsklappenkastenWinkel{};  // degrees
  float BremshebelWeg = 0, BremshebelMassstab = 0;
  Punkt3 KlappenkastenPunkt;
  std::array<float, 3> KlappenkastenWinkel{};  // degrees
  float KlappenhebelWeg = 0, KlappenhebelMassstab = 0;
  Punkt3 KnueppelPunkt;
  std::array<float, 3> KnueppelRuhewinkel{};  // degrees: roll, pitch, yaw
  float KnueppelWeg1 = 0, KnueppelWeg2 = 0;
  std::array<float, 7> ExtraE{};            // 1 .. 4 scaled
  std::array<float, 4> HoehenmesserFeld{};  // mm (scaled)
  std::array<std::int32_t, 4> ExtraF{};
  std::array<Byte, 3> BallastFarbe{};  // colour of the extra F bar (R, G, B)
  TMotorinstrumente Motorinstrumente;  // only with an engine
  Punkt3 Seilkupplung;                 // rope attachment in use
  Punkt3 WindenKupplung;               // winch hook
  Punkt3 SchleppKupplung;              // aero-tow hook
};

extern TACRecord ACRecord;

// --- Values of the aircraft data file, in file order ------------------------------
extern std::string ACName;                                // aircraft name for the result file
extern std::int32_t AnzWoelbklappen;                      // flap settings N, 1 .. 6
extern std::array<float, MaxWoelbklappen + 1> VneKlappe;  // never-exceed speed per flap, m/s
extern std::array<TPolarTabelle, MaxWoelbklappen + 1> PolarTabellen;
extern float TrimmungMin, TrimmungMax;  // trim range, rad
extern float Seitenkraftfaktor;         // side-force coefficient per slip angle
extern float Flaeche;                   // wing area, m^2
extern float Leermasse;                 // mass without water and passenger, kg
extern float BremsklappenMax;           // largest airbrake extension
extern float BremsklappenSchritt;       // airbrake extension step
extern float MaxWasserballast;          // kg, 0 = none
extern float Rolltraegheit;             // roll and pitch damping time constant, s
extern float MaxNickrate;               // largest path-angle rate, rad/s
extern float ACNickrate;                // elevator rate while stalled, thermal pitch gain
extern float ACRollrate;                // largest aileron roll rate, rad/s
extern float ACRollschritt;             // aileron roll-rate step, rad/s
extern float StabileQuerlage;           // bank up to which the glider rolls back toward level, rad
extern float ACSeitenruderMax;          // largest rudder deflection, rad
extern float ACSeitenruderRate;         // rudder rate, rad/s
extern float ACRuderrollen;             // roll from rudder gain
extern float ACNegWendemoment;          // adverse-yaw gain
extern float TrudelAbstand;             // spin-test margin below the stall angle, degrees
extern float BuffetAbstand;             // buffet margin to the stall angle, degrees, negative
extern float TrudelGierSchwelle;        // yaw input above which a spin can start
extern float TrudelGierrate;            // yaw-rate threshold of the spin entry, per second
extern std::int32_t Trudeltyp;          // spin type 1, 2, 3, 4 or 99
extern float TrudelNickZuwachs;         // path-angle change per second of a developing spin
extern float TrudelRollZuwachs;         // roll-rate increment of a developing spin
extern float FFBFederFaktor;            // strength of the force-feedback centring spring
extern float AbrissNickrate;            // pitch-down rate of a stall, rad/s
extern float Bodenlage;                 // angle of attack standing on the ground, rad
extern float MaxLastvielfaches;         // load-factor limit (below 3 in the file: 7)
extern float Schubwinkel;               // thrust-line angle added to the angle of attack, rad
extern float Schiebewiderstand;         // drag coefficient per slip angle squared
extern float Fluegelbiegung;            // wing flex factor
extern float ACPunktfaktor;             // points factor for the result file
extern float WindgeraeuschFaktor;       // wind-noise factor
extern std::int32_t ACKennzahl;         // written unchanged to the result file
extern std::int32_t Doppelsitzer;       // 1 = two-seater
extern std::string CockpitModellDatei;  // ".DDD" of the cockpit (aircraft model 1)
extern std::string AussenModellDatei;   // ".DDD" of the exterior (aircraft model 0)
extern float Motorleistung;             // engine power; > 0 = auxiliary engine
extern float MaxFahrtMotorstart;        // highest airspeed for an engine start, m/s
extern float Kraftstoff;                // fuel of the auxiliary engine

// Derived at the end of the reading.
extern float CosStabileQuerlage;  // cos(StabileQuerlage)
extern float Zusatzmasse;         // 90 kg for the passenger of a two-seater, else 0

// Reads the aircraft data file and sets the derived values (Motorsegler, the
// default flap setting, ballast limit, passenger mass).  Runs once at
// start-up after the start file and InitVariablen.  Throws StartupError when
// the file cannot be read or gives no flap setting.
void LadeACdata();

}  // namespace gw
