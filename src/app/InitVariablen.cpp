/*
 * Sets the program's global state to its start values in one pass, from the random seed and file
 * names through the screen, terrain and weather to the controls and caches. Some values are
 * derived from start settings such as LandschaftName, StartZeit and MaxFPS, so those have to be
 * filled in beforehand. The order of the steps matters: the seed precedes the random draws, and
 * the terrain detail is brought into range before the near grid is sized and the view distances
 * are worked out.
 */
#include "app/InitVariablen.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Winde.h"
#include "platform/Fgw.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/NearMesh.h"
#include "render/ObjektCache.h"
#include "traffic/Staub.h"
#include "world/TexturCache.h"

namespace gw {

namespace {

// Names are joined by plain concatenation, so each folder string ends in a backslash and BasisPfad
// must end in a separator too. LandschaftPfad, AllgemeinesPfad and ObjektePfad have to be set
// before the names built on them.
void SetPaths() {
  LandschaftPfad = BasisPfad + "daten\\Landschaften\\" + LandschaftName + "\\";
  FotoPfad = BasisPfad + "daten\\Fotos\\";
  SoundPfad = BasisPfad + "daten\\Sound\\";
  ACDatenPfad = BasisPfad + "Daten\\AC-Daten\\" + FlugzeugTyp + "\\";
  AllgemeinesPfad = BasisPfad + "Daten\\Allgemeines\\";
  ObjektePfad = BasisPfad + "Daten\\Objekte\\";
  HiResPatchPfad = LandschaftPfad + "HiRespatches\\";
  HRSatPfad = LandschaftPfad + "HRSat\\";
  LRSatPfad = LandschaftPfad + "LRSat\\";
  FontPfad = AllgemeinesPfad + "Fonts\\";
  NotlandeplaetzeDatei = LandschaftPfad + "Notlandeplaetze.txt";
  AutogenDefinitionDatei = LandschaftPfad + "AutoGenDefinition.txt";
  AutogenKarteDatei = LandschaftPfad + "AutoGenKarte.PCX";
  AutogenObjekteDatei = LandschaftPfad + "AutoGenObjekte.txt";
  HeightsDatei = LandschaftPfad + "heights.txh";
  PatchInfoDatei = LandschaftPfad + "patchinfo.txt";
  PlacedObjectsDatei = LandschaftPfad + "placedobjects.txt";
  AirportinfoDatei = LandschaftPfad + "Airportinfo.txt";
  // The scenery name is part of the file name as well as of the folder: "Tal" gives LRTal.tei and
  // HRTal.tei.
  LRTeiDatei = LandschaftPfad + "LR" + LandschaftName + ".tei";
  HRTeiDatei = LandschaftPfad + "HR" + LandschaftName + ".tei";
  HorizontDatei = LandschaftPfad + "horizont.PCX";
  HimmelDatei = LandschaftPfad + "himmel_hell.PCX";
  ICAOInfoDatei = LandschaftPfad + LandschaftName + "ICAO.inf";
  MoveObjectsDatei = LandschaftPfad + "MoveObjects.txt";
  // A WolkenBild other than 0 or 1 leaves the cloud file name empty.
  if (WolkenBild == 0)
    WolkenDatei = LandschaftPfad + "wolke128.pcx";
  else if (WolkenBild == 1)
    WolkenDatei = LandschaftPfad + "wolke128rund.pcx";
  else
    WolkenDatei.clear();
  KumpelinfoDatei = ObjektePfad + "Kumpelinfo.txt";
  AirportObjectsDatei = ObjektePfad + "airportobjects.txt";
  TrackDatei = AllgemeinesPfad + "flightpath.trs";
  ErgebnisDatei = AllgemeinesPfad + "results.txt";
  LogoDatei = AllgemeinesPfad + "Logo.pcx";
  LadeBildDatei = AllgemeinesPfad + "schreibtisch.jpg";
  // From here on the names carry no folder, unlike those above.
  TexturFontDatei = "Font6_12_9.PCX";
  Flare1Datei = "Flare1.PCX";
  Flare2Datei = "Flare2.PCX";
  Flare3Datei = "Flare3.PCX";

  SoundPieps = "5pieps.wav";
  SoundJipi = "jipi.wav";
  SoundWind = "windnoise.wav";
  SoundCamera = "camera.wav";
  SoundVarioDauer = "variodauer.wav";
  SoundRollen = "rollen.wav";
  SoundVarioBeep = "variobeep.wav";
  SoundRumps = "rumps.wav";
  SoundButton = "button.wav";
  SoundJubel = "jubel.wav";
  SoundUC = "UC.wav";
  SoundAusein = "ausein.wav";
  SoundUCUp = "UCUP.wav";
  SoundAusklin = "ausklin.wav";
  SoundUCDown = "UCDOWN.wav";
  SoundVoegel = "voegel.wav";
  SoundAirbrake = "airbrake.wav";
  SoundBlip = "blip.wav";
  SoundKnarren = "knarren.wav";
  SoundTock = "tock.wav";
  SoundBumm = "bumm.wav";
  SoundMotor = "motor.wav";
  SoundKreisch = "kreisch.wav";
  SoundGong = "gong.wav";
  SoundHilfsmotorAn = "hilfsmotor_an_13s.wav";
  SoundHilfsmotorAus = "hilfsmotor_aus_13s.wav";
  SoundHilfsmotor = "Hilfsmotor.wav";
}

}  // namespace

void InitVariablen() {
  // 1. Random seed.
  if (Zufallsstart >= 0) {
    // A start value of 0 or more makes the random draws repeatable from run to run.
    RandSeed = static_cast<std::uint32_t>(Zufallsstart);
    ZufallsstartWirksam = Zufallsstart;
  } else {
    RandSeed = static_cast<std::uint32_t>(MillisekundenDesTages());
    // Keeps the seed taken from the clock. Milliseconds of a day stay below 86,400,000, so the
    // value fits the signed type and can serve as a Zufallsstart to repeat the run.
    ZufallsstartWirksam = static_cast<std::int32_t>(RandSeed);
  }

  // 2. Paths and file names.
  SetPaths();

  // 3. Flags.  Everything else starts cleared: the state is static storage and
  // this runs once, before any subsystem has touched it.
  Cockpitsicht = 1;
  SichtNormal = 1;
  Cockpitbewegung = 1;
  VarioSoundOn = 1;
  BoeenAn = 1;
  TurbulenzAn = 1;
  WolkenschattenAn = 1;
  SurfaceOverlayAn = 1;
  LinearFilter = 1;
  ThermikKarteLaden = 1;

  // 4. Force feedback by the input kind.
  ForceFeedback = (EingabeModus == 3 || EingabeModus == 4) ? 1 : 0;

  // 5. Sound.
  SoundOn = SoundAvailable;

  // 6. Screen and clip.
  ClipMinX = 0;
  // The clip bounds are inclusive: a width of 1024 gives 0 to 1023.
  ClipMaxX = BildBreite - 1;
  ClipMinY = 0;
  ClipMaxY = BildHoehe - 1;
  FgwSetClip(ClipMinX, ClipMaxX, ClipMinY, ClipMaxY);
  Seitenverhaeltnis =
      BildHoehe != 0 ? static_cast<float>(BildBreite) / static_cast<float>(BildHoehe) : 4.0f / 3.0f;

  // 7. Terrain sizes.  The near mesh's tables hold 131 x 131 points: a detail
  // level beyond what they hold (or below 0) is brought into 0 .. 14.
  if (TerrainDetail < 0 || TerrainDetail > 14) {
    // The message is built before the correction below, so it shows the rejected value.
    ReportWarning("terrain detail " + std::to_string(TerrainDetail) +
                  " is outside 0 .. 14, the range the near terrain holds; " +
                  (TerrainDetail < 0 ? "0" : "14") + " is used");
    TerrainDetail = TerrainDetail < 0 ? 0 : 14;
  }
  NahgitterGroesse();
  FarMeshPoints = 40;
  FarMeshCells = 39;
  WolkenSichtweite = NearTerrainRadius + 3000.0f;

  // 8. Counters and clock.
  AnzahlPlacedObjects = 0;
  // The frame loop ties start-up events to frame numbers 2, 3 and 10, so another start value would
  // shift or skip them.
  FrameZaehler = 1;
  // This is the number of sub-steps per frame; at 0 the world would stand still.
  Zeitraffer = 1;
  SimZeit = static_cast<double>(StartZeit);
  LetzteFPSMessung = static_cast<float>(MillisekundenDesTages());

  // 9. Day curve of convection: the two draws follow the seeding directly.
  // A negative weather level (only 0 is corrected by the start file) gets an
  // empty random range instead of a negative one; the draw still happens.
  {
    // 64-bit arithmetic keeps an extreme level from overflowing before the range is capped for
    // Random. Level 3 gives 1300 plus a draw over 150; level -2 gives 800 with an empty range.
    const std::int64_t stufe = WetterStufe;
    const std::int64_t bereich = std::min<std::int64_t>(std::max<std::int64_t>(0, 50 * stufe), INT32_MAX);
    KonvektionsMax = static_cast<float>(1000 + 100 * stufe + Random(static_cast<std::int32_t>(bereich)));
  }
  KonvektionsZeit = static_cast<float>(58000 - Random(8000));
  {
    // The base rises in proportion to the time until T, then falls as T / t. With T = 54000 and H
    // = 1300, a start at 46800 (13:00) gives about 1127 and one at 60000 gives 1170. The result is
    // then held within 700 to 3200.
    double t = static_cast<double>(StartZeit), T = KonvektionsZeit, H = KonvektionsMax;
    double basis = t < T ? t / T * H : T / t * H;
    Wolkenbasis = static_cast<float>(std::min(std::max(basis, 700.0), 3200.0));
  }

  // 10. Wind vector.
  WindX = static_cast<float>(Windstaerke * std::sin(Windrichtung));
  // Windrichtung is in radians: 0 gives a vector along negative y, a quarter turn one along
  // positive x.
  WindY = static_cast<float>(-Windstaerke * std::cos(Windrichtung));

  // 11. Numeric defaults.
  Framerate = 15.0f;
  FramerateInt = 15;
  MittlereFramerate = 15.0f;
  AveragerZeit = 30;
  RollSoundSlot = 7;
  HorizontFarbe = {0.972549f, 0.992157f, 0.988235f};
  DunstFarbe = {0.882353f, 0.921569f, 0.921569f};
  WolkenschattenFarbe = {0.196078f, 0.196078f, 0.196078f, 0.196078f};
  ThermikSichtTakt = 10;
  Lagefaktor = 1.0f;
  KnueppelFrei = 1.0f;
  NearestFieldToHome = 1;
  VarioVolume = 50;
  VarioMittelRoh = 70;
  VarioMittelTE = 50;
  LuftdruckNN = 1020.0f;
  Hoehenmessereinstellung = 1020.0f;
  StartAbstandMax = 5000.0f;
  Blickschritt = 0.08726f;
  ComputerPage = 1;
  UhrModus = 1;
  PadlockZiel = 1;
  AutogenDetail = 4;
  FFBStaerke = 1.0f;
  LogoTextur = 9999;
  Drehzahl = 10.0f;
  WindeGehalten = -1;
  ACRecord.FadenAuslenkung = 0.003f;
  JoyTotzoneX = 70;
  JoyTotzoneY = 70;
  JoyTotzoneZ = 100;
  JoyBereichX = 1000;
  JoyBereichY = 1000;
  JoyBereichRuder = 1000;

  // 12. Touchdown sink-rate limit.
  MaxSinkLandung = LandeToleranz == 1 ? -6.0f : -3.0f;

  // 13. Terrain constants.
  InitTerrainConstants();

  // 14. View ranges: from here on distances in metres.
  {
    // k is 0 at a near radius of 7000 and grows by 1 for every further 10 m.
    float k = (NearTerrainRadius - 7000.0f) / 10.0f;
    // The setting is overwritten by its distance: at a radius of 8000, k is 100 and a setting of
    // 20 becomes 4000. A second run would scale the result again.
    ObjektSichtweite = k * ObjektSichtweite + 2000.0f;
    AutogenRange = k * AutogenRange + 3000.0f;
    // Uses the range already converted to metres, so it must follow the line above.
    AutogenDetailRange = AutogenRange / 2.0f;
  }

  // 15.
  NearMeshDepthLimit = -336.25357f;

  // 16. Palette entry 0 black, index flag.
  FgwSetPaletteEntry(0, 0, 0, 0);
  FgwSetIndexFlag(0, 1);

  // 17. Table resets.
  for (auto& m : CockpitMessages) m.expiry = -1;
  for (auto& p : EigenStaub) p = StaubPartikel{};
  for (auto& p : SchlepperStaub) p = StaubPartikel{};
  TexturSlots.fill(-1);

  // 18. Counts, cursors and task times.
  AnzahlObjektTypen = AnzahlFlugzeugModelle = AnzahlKumpeltypen = 0;
  // AnzahlTexturen and TexturCursor belong to the slots just filled with -1, so the three are
  // reset together.
  AnzahlTexturen = TexturCursor = PatchCursor = AutogenInstanceCount = AutogenCursor = IdleZaehler = 0;
  ObjektCacheBelegt = 0;
  Abflugzeit = WP1Zeit = WP2Zeit = Ankunftszeit = Aufgabenstrecke = 0;
  MacCready = Bremsklappen = Motorlaufzeit = 0;
  // The flight sub-step runs its full dynamics only while this is 0.
  Landezustand = 0;
  VarioBeepActive = 0;

  // 19. Frame limiter.
  MinFrameZeit = MaxFPS > 0 ? 1000000 / MaxFPS : 0;
}

}  // namespace gw
