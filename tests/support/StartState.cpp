// Every test starts from the state the program itself starts from: the
// global state block as static storage leaves it, no window open, no
// virtual buffer or font of the 2D kit taken, no key held, no hook
// installed, the current folder and the video driver of the test run.
//
// The first test to start takes a copy of every variable of the block;
// before each test the copy is put back.  ctest runs every test in a
// process of its own and each binary once more as a whole, a developer may
// run a binary by hand: all see the same tests pass.
//
// A variable added to the state block belongs in the list below.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Ladebildschirm.h"
#include "app/Lebenszyklus.h"
#include "cockpit/ComputerSeiten.h"
#include "cockpit/Meldungen.h"
#include "cockpit/Panel.h"
#include "cockpit/Sollfahrttools.h"
#include "cockpit/UnitEndanflug.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "controls/ForceFeedback.h"
#include "controls/Joysticktools.h"
#include "controls/Knueppel.h"
#include "controls/Optionen.h"
#include "controls/Tastatur.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Bodenkontakt.h"
#include "flight/CockpitLayout.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Grenzen.h"
#include "flight/Motor.h"
#include "flight/Position.h"
#include "flight/Ruhepause.h"
#include "flight/Schlepp.h"
#include "flight/Startvorgang.h"
#include "flight/ThermikKarte.h"
#include "flight/Turbulenz.h"
#include "flight/Winde.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/HPCounter.h"
#include "platform/Haptik.h"
#include "platform/Prozess.h"
#include "platform/Report.h"
#include "platform/SoundDevice.h"
#include "platform/Tastatur.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/DDDObjekt.h"
#include "render/Display.h"
#include "render/FarTerrain.h"
#include "render/GLZustand.h"
#include "render/Himmel.h"
#include "render/Instrumentelemente.h"
#include "render/KachelIndex.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/NearTerrain.h"
#include "render/ObjektCache.h"
#include "render/ObjektStapel.h"
#include "render/Patches.h"
#include "render/Segelflugzeug.h"
#include "render/StatischeObjekte.h"
#include "render/TexturText.h"
#include "render/ThermikSaeulen.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "tasks/Fotos.h"
#include "tasks/Karte.h"
#include "tasks/Video.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Staub.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"
#include "world/TexturCache.h"

namespace gwtest {
namespace {

// One variable of the state block together with its start value, seen without its type. The block
// mixes numbers, strings, arrays and tables, so a single list of them needs a common base:
// KeptAs<T> knows the type, while the loops in OnTestStart and RestoreStartState need nothing but
// Restore(). Once the function Kept() is declared further down, the bare name means that function,
// and the type has to be written "struct Kept" from there on.
struct Kept {
  // The list deletes its entries through unique_ptr<Kept>. Without a virtual destructor, deleting
  // a KeptAs<T> that way would be undefined behaviour, and the start value it owns might not be
  // freed.
  virtual ~Kept() = default;
  // Writes to the variable and leaves the copy alone, so it can be called any number of times.
  virtual void Restore() = 0;
};

// Ties a variable to a copy of its start value. T must be copy-constructible for the copy and
// copy-assignable for Restore(), so a const variable or a plain C array does not compile here,
// while a std::array of copyable elements does. The copy goes only as deep as T's own copying: for
// a pointer or a handle the value is kept, not the thing it refers to.
template <typename T>
struct KeptAs final : Kept {
  // The copy is made at construction, so the moment Keep() is called decides what counts as the
  // start value. It is built from v directly on the heap, and a table such as HeightGrid does not
  // pass through the stack as a temporary.
  explicit KeptAs(T& v) : variable(v), start(std::make_unique<T>(v)) {}
  // The whole value is assigned, so a string or a container gets its old contents and length back
  // even if a test has emptied or extended it. A pointer or an iterator into such a container,
  // taken before the call, need not be valid after it.
  void Restore() override { variable = *start; }
  // A reference to the global itself, which therefore has to exist whenever Restore() runs.
  // Destroying the entry does not touch the variable, so the order in which globals and list are
  // torn down at exit does not matter here.
  T& variable;
  // Const, because this one copy serves every later restore: a change to it would become the start
  // value of all the tests that follow.
  std::unique_ptr<const T> start;
};

using List = std::vector<std::unique_ptr<Kept>>;

// Appends one entry per argument, in the order given: the fold over the comma operator becomes one
// push_back after another, so Keep(l, SunX, SunY) adds two entries, each with its own type. The
// arguments have to be taken by reference. Taken by value, the entries would refer to parameters
// that are gone once Keep() returns, and Restore() would write to dead memory.
template <typename... T>
void Keep(List& l, T&... v) {
  (l.push_back(std::make_unique<KeptAs<T>>(v)), ...);
}

// Copies the block as it stands at the moment of the call, so it has to run before any test has
// changed anything. A variable left out goes unnoticed as long as each test has its own process.
// If ThermikAnzahl were not listed, a test calling SetzeThermik(2, ...) would leave it at 3, and
// the next test in the same process would start with three thermals that it never placed.
List TakeStartState() {
  using namespace gw;
  // The entries are grouped by the header that declares them, and that header has to be included
  // above. Their order has no effect, because each entry restores its own variable and reads no
  // other. A variable named twice would merely be given the same value twice.
  List l;
  // cockpit/ComputerSeiten.h
  Keep(l, ReferenzPunkt, EndanflugFahrt, EndanflugKurs, EndanflugSteigen, EndanflugReserve, EndanflugKlappe,
       EndanflugSeite, EndanflugZiel, EndanflugGezeigt, ComputerZeilen);
  // cockpit/Meldungen.h
  Keep(l, CockpitMessages);
  // cockpit/Panel.h
  Keep(l, PanelTex, CockpitAtlasTex, PanelGrid);
  // cockpit/Sollfahrttools.h
  Keep(l, VarioRohPuffer, VarioTEPuffer, AveragerPuffer, VarioRaw, VarioTE, VarioAverager, VarioSollfahrtMode,
       Sollfahrt, SollfahrtSinken, SollfahrtSignal, PolarA, PolarB, PolarC, PolarPoints);
  // cockpit/UnitEndanflug.h
  Keep(l, FlapCount, FlapPolarTable, FlapVne, EndanflugInduziert84, EndanflugInduziert85, EndanflugKf,
       EndanflugFlaeche, GleitTabelle, GleitMaxStufe, BestFlapList, BestFlapAnzahl, EndanflugMasse,
       EndanflugDichte, EndanflugVerfuegbar);
  // controls/Ansichten.h
  Keep(l, SichtObjekt, SichtFreieKamera, SichtVerfolger, SichtHeck, SichtVorbeiflug, SichtFesteKamera,
       SichtLandefeld, SichtZiel, SichtSmartview, SichtPadlockLandefeld, SichtPadlockWendepunkt, SmartNick,
       SmartGier, Kameraabstand, Vorbeiflugabstand, CameraDistance, SichtKurs, SichtObjektIndex, ObjektWahl,
       ObjektWahlIndex, KartenFramerate, KarteFlugplaetze);
  // controls/Blickwinkel.h
  Keep(l, KameraGier, KameraNick, KameraRoll);
  // controls/ForceFeedback.h
  Keep(l, FFBEffekte, FFBStossGespielt);
  // controls/Joysticktools.h
  Keep(l, JoystickVorhanden, JoystickZAchse, FFBVerfuegbar, JoystickCoolieHat, Ruder1, Ruder2, Ruder3,
       RuderVorhanden, JoystickAktiv, JoystickX, JoystickY, JoystickZ, JoystickRuder, JoystickPOV,
       JoystickKnopf1, JoystickKnopf2, JoystickMitteX, JoystickMitteY, RuderachsenGeschw);
  // controls/Knueppel.h
  Keep(l, KnueppelLaengs, KnueppelQuer);
  // controls/Optionen.h
  Keep(l, KonkurrentNamenAn, FramerateAnzeige, ComputerOn, HoeheUeberGrundAnzeige, LandefelderMarkieren,
       ThermikAnzeigeAn, HoehenmesserVerstellen);
  // controls/Tastatur.h
  Keep(l, Autokoordination, ZeitrafferAn, Schrittzeit, Ruderwirkung, RuderwirkungSchritt, HoehenruderMax,
       HoehenruderSchritt, QuerruderMax, QuerruderSchritt, SeitenruderMax, SeitenruderSchritt, TastenZeit);
  // core/CallTrace.h
  Keep(l, g_call_observer);
  // app/Ladebildschirm.h
  Keep(l, LadePanelLinks, LadePanelOben, LadePanelRechts, LadePanelUnten);
  // app/Lebenszyklus.h
  Keep(l, SavedDecimalSeparator);
  // core/StartInfo.h
  Keep(l, BasisPfad, KonkurrentErgebnisse, ErgebnisText1, ErgebnisText2, ErgebnisText3, BildBreite, BildHoehe,
       LandschaftName, FlugzeugTyp, WetterStufe, Windstaerke, Windrichtung, Turbulenzstaerke, StartZeit,
       Wasserballast, SoundAvailable, Zufallsstart, Trainingsmodus, PositionsHilfe, WendepunktModus, StartArt,
       StartFlugplatz, ZielFlugplatz, StartBreite, StartLaenge, WP1Breite, WP1Laenge, WP2Breite, WP2Laenge,
       MaxAbflughoehe, KonkurrentZielParameter, EingabeModus, DebugWert, AnzahlKonkurrenten,
       SichtwechselErlaubt, Wettbewerb, ThermikAnzeigeErlaubt, LandeToleranz, TrudelnMoeglich, Einfachmodus,
       ZweitesFensterWunsch, Lautstaerke, Sprache, ImperialUnits, Umrechnungsfaktoren, AbflugPerTaste,
       AufgabenMarker, SeitenblickRichtung, MitPassagier, SeilrissStufe, WolkenBild, Animationen,
       TerrainDetail, ObjektSichtweite, ObjektDichte, ZAchseBremsklappen, ZeitrafferGesperrt, RuderFaktor,
       AutogenRange, AutogenDensity, AviBreite, AviHoehe, AviBildrate, AviQualitaet, VideoReserveMB, AviCodec,
       AutoSichtanpassung, VideoDatei, ReduzierteObjektdetails, KopfBewegungsfaktor, Haubeneffekt,
       MotorstartPerTaste, MotorErlaubt, Farbtiefe, MaxFPS, TexEdgeMode, ZweitesFensterModus, GrasObjekteAn,
       ZweitesFenster, LinearFilter, TerrainMipmaps, VideoLaufwerk, VideoBudget, KonkurrentZielFlugplatz,
       WindVorhanden);
  // core/Timing.h
  Keep(l, HPCounter1, HPCounter2, Framerate, FramerateInt, MittlereFramerate, LetzteFPSMessung, FPSMessDauer,
       TexturesReloaded, SimZeit, Motorlaufzeit, MotorLaeuft, Zeitraffer, FrameZaehler, MinFrameZeit,
       FrameStart, LetzteZeit, FrameDauer, GemesseneFPS);
  // core/Variablen.h
  Keep(l, LandschaftPfad, FotoPfad, SoundPfad, ACDatenPfad, AllgemeinesPfad, ObjektePfad, HiResPatchPfad,
       HRSatPfad, LRSatPfad, FontPfad, NotlandeplaetzeDatei, AutogenDefinitionDatei, AutogenKarteDatei,
       AutogenObjekteDatei, HeightsDatei, PatchInfoDatei, PlacedObjectsDatei, AirportinfoDatei, LRTeiDatei,
       HRTeiDatei, HorizontDatei, HimmelDatei, ICAOInfoDatei, MoveObjectsDatei, WolkenDatei, KumpelinfoDatei,
       AirportObjectsDatei, TrackDatei, ErgebnisDatei, LogoDatei, LadeBildDatei, TexturFontDatei, Flare1Datei,
       Flare2Datei, Flare3Datei, SoundPieps, SoundJipi, SoundWind, SoundCamera, SoundVarioDauer, SoundRollen,
       SoundVarioBeep, SoundRumps, SoundButton, SoundJubel, SoundUC, SoundAusein, SoundUCUp, SoundAusklin,
       SoundUCDown, SoundVoegel, SoundAirbrake, SoundBlip, SoundKnarren, SoundTock, SoundBumm, SoundMotor,
       SoundKreisch, SoundGong, SoundHilfsmotorAn, SoundHilfsmotorAus, SoundHilfsmotor, ZufallsstartWirksam,
       Cockpitsicht, SichtNormal, Cockpitbewegung, VarioSoundOn, BoeenAn, TurbulenzAn, WolkenschattenAn,
       SurfaceOverlayAn, ThermikKarteLaden, SoundOn, ForceFeedback, ClipMinX, ClipMaxX, ClipMinY, ClipMaxY,
       Seitenverhaeltnis, NearTerrainRadius, FarMeshPoints, FarMeshCells, NearCellsX, NearCellsY, NearPointsX,
       NearPointsY, WolkenSichtweite, NearMeshDepthLimit, AutogenDetailRange, KonvektionsMax, KonvektionsZeit,
       Wolkenbasis, WindX, WindY, AveragerZeit, RollSoundSlot, HorizontFarbe, DunstFarbe, WolkenschattenFarbe,
       ThermikSichtTakt, Lagefaktor, KnueppelFrei, NearestFieldToHome, MaxSinkLandung, VarioVolume,
       VarioMittelRoh, VarioMittelTE, LuftdruckNN, Hoehenmessereinstellung, StartAbstandMax, Blickschritt,
       ComputerPage, UhrModus, PadlockZiel, AutogenDetail, FFBStaerke, LogoTextur, Drehzahl, JoyTotzoneX,
       JoyTotzoneY, JoyTotzoneZ, JoyBereichX, JoyBereichY, JoyBereichRuder, AnzahlObjektTypen,
       AnzahlFlugzeugModelle, AnzahlKumpeltypen, AnzahlPlacedObjects, AnzahlTexturen, TexturCursor,
       PatchCursor, AutogenInstanceCount, AutogenCursor, IdleZaehler, Abflugzeit, WP1Zeit, WP2Zeit,
       Ankunftszeit, Aufgabenstrecke, MacCready, Bremsklappen, VarioBeepActive, SegelflugzeugX,
       SegelflugzeugY, SegelflugzeugZ, Fahrt, Steigen, Bahnwinkel, Kurs, Querlage, Anstellwinkel,
       Schiebewinkel, HoeheUeberGrund, FlugGestartet, Abgehoben, Gelandet, Ausgeklinkt, Trudeln, Ueberzogen,
       Strukturbruch, Absturz, FlugEnde, Ausgerollt, Landezustand, AugeX, AugeY, AugeZ, AugeKoerper,
       KopfVersatzZ, Lastvielfaches, Aussenlandung, StartartSchlepp, StartartWinde, StartKursSetzen,
       StartKurs, VRefKlappe, HoehenmesserNullZ, Motorsegler, LogoAnzeigen, Aufgabentyp, StartFrame,
       BahnwinkelAlt, Trimmung, Woelbklappe, WoelbklappeVon, WoelbklappeZiel, KlappenUebergang, Gewicht,
       Masse, Abhebefahrt, StartFahrt, Hangneigung, Grundgeschwindigkeit, Kompasskurs, Gelaendehoehe,
       ThermikSteigen, HangSteigen, FahrwerkAus, FahrwerkVorher, HudAn, ShowGroundMarks, Autopilot,
       SchleppFlugplatz, StartPunktX, StartPunktY, SeilrissMoeglich, Seilriss, Seilrisshoehe, WindSoundFahrt,
       KopfGier, KopfNick, KopfGierStandard, KopfNickStandard, KopfGierIst, KopfNickIst, SichtGier, SichtNick,
       LinkeMaustaste, RechteMaustaste, MausX, MausY, MausKopfModus, Beenden, BeendenGewaehlt);
  // core/strings.h
  Keep(l, TextA, TextB, UnitText);
  // flight/AC.h
  Keep(l, ACRecord, ACName, AnzWoelbklappen, VneKlappe, PolarTabellen, TrimmungMin, TrimmungMax,
       Seitenkraftfaktor, Flaeche, Leermasse, BremsklappenMax, BremsklappenSchritt, MaxWasserballast,
       Rolltraegheit, MaxNickrate, ACNickrate, ACRollrate, ACRollschritt, StabileQuerlage, ACSeitenruderMax,
       ACSeitenruderRate, ACRuderrollen, ACNegWendemoment, TrudelAbstand, BuffetAbstand, TrudelGierSchwelle,
       TrudelGierrate, Trudeltyp, TrudelNickZuwachs, TrudelRollZuwachs, FFBFederFaktor, AbrissNickrate,
       Bodenlage, MaxLastvielfaches, Schubwinkel, Schiebewiderstand, Fluegelbiegung, ACPunktfaktor,
       WindgeraeuschFaktor, ACKennzahl, Doppelsitzer, CockpitModellDatei, AussenModellDatei, Motorleistung,
       MaxFahrtMotorstart, Kraftstoff, CosStabileQuerlage, Zusatzmasse);
  // flight/Aufwind.h
  Keep(l, Thermiken, ThermikAnzahl, AktThermik, ThermikAenderung, ThermikMax, ThermikSoll,
       ThermikSchrittAnzahl, ThermikZeiger, LetzteGeaenderteThermik, SichtbareThermiken,
       SichtbareThermikAnzahl, ThermikXMin, ThermikXMax, ThermikYMin, ThermikYMax);
  // flight/Bodenkontakt.h
  Keep(l, AufLandefeld, Aufrecht, Aufgesetzt, HartAufgeschlagen, EndeFrame, Rollgeschwindigkeit,
       Fluegelspitze1Z, Fluegelspitze2Z, BodenUnterFluegel1, BodenUnterFluegel2, FFBAufsetzen, FFBAbsturz,
       BodenRumpeln, Radbremse, StartAmBodenBeendet);
  // flight/CockpitLayout.h
  Keep(l, PanelMassstab, Pilotenauge, FahrwerkAnzeige, SichtwinkelTabelle, KopfNickTabelle, AugeVersatzX,
       AugeVersatzZ, ACsurfaces);
  // flight/Fluglage.h
  Keep(l, SchiebewinkelBasis, AnstellwinkelSoll, Querruder, Hoehenruder, Seitenruder, NegWendemoment,
       Ruderrollrate, Rollstabilitaet, GierEingabe, TrudelRollrate, SeilAnstellwinkel, EndAnstellwinkel,
       EndQuerlage, BodenlageKorrektur, BodenhoeheKorrektur, QuerruderAktiv, HoehenruderAktiv,
       SeitenruderAktiv, NegWendemomentAktiv, RuderrollenAktiv);
  // flight/Flugphysik.h
  Keep(l, Wenderate, Bahnwinkelrate, Gierrate, Luftdichte, CA, CW, CQ, Auftrieb, Widerstand, Seitenkraft,
       Schub, WindSchrittX, WindSchrittY, BahnwinkelGefaltet);
  // flight/Grenzen.h
  Keep(l, TrudelStartFrame, TrudelVorstufe, FFBBuffet, FFBUeberfahrt, TrudelEinstieg, TrudelRichtung,
       BuffetTon, BuffetWackeln, FFBBuffetGesetzt);
  // flight/Motor.h
  Keep(l, MotorAn, MotorStartet, MotorTon, Gashebel, MotorUebergangZeit);
  // flight/Position.h
  Keep(l, LuftGeschwX, LuftGeschwY, GrundGeschwX, GrundGeschwY, SteigenLuft, AugeUeberGrund,
       SegelflugzeugBreite, SegelflugzeugLaenge, Flugspur, FlugspurAn, RauchspurAn, PositionEingefroren);
  // flight/Ruhepause.h
  Keep(l, RestSecondRunning, RestSecondStart);
  // flight/Schlepp.h
  Keep(l, SchleppBahnwinkel, SchleppKurvenbefehl, VRefNachSchlepp, SeilDurchhang, Schlepperwake,
       SchlepperwakeAn, SchlepperAbsturz, SchleppNickStoerung, SchleppNickZiel, SchleppNickRate,
       SchleppRollStoerung, SchleppRollZiel, SchleppRollRate, SchleppGierStoerung, SchleppGierZiel,
       SchleppGierRate, SchleppNickAktiv, SchleppRollAktiv, SchleppGierAktiv, TrimmungPilot, TrimmungSchlepp,
       SchleppGetrimmt);
  // flight/Startvorgang.h
  Keep(l, Stillstandzeit);
  // flight/ThermikKarte.h
  Keep(l, ThermikKarte);
  // flight/Turbulenz.h
  Keep(l, BoeenSteigen, TurbulenzAmplitude, BoeQuerlage, BoeSchiebewinkel, BoeAnstellwinkel,
       BoeFluegelbiegung, ThermikNicken, ThermikRollen, WackelVersatz, WackelNick, BoeStaerke, BoeStartFrame,
       BoeMitteFrame, BoeEndeFrame, TurbulenzRollen, TurbulenzSchieben, TurbulenzNicken, WackelSteigend,
       WackelZiel, WackelStufe);
  // flight/Winde.h
  Keep(l, Seilwinkel, Windenzug, WindeAktiv, Ausklinkpunkt, WindeGehalten);
  // platform/Zufall.h
  Keep(l, RandSeed);
  // render/Bilder.h
  Keep(l, BildLadeStatus, FontHandles);
  // render/Instrumentelemente.h
  Keep(l, g_instrument_element_observer);
  // render/DDDObjekt.h
  Keep(l, KanzelFarbe);
  // render/Display.h
  Keep(l, DC1, RC1, DC2, RC2, TaskbarWnd, VBHaupt, VBHauptPixel, LadeBildVB, VB1024, VB2048, VBPatch, VBFoto,
       VBCockpitBitmap, VBPanel512, VBTextur128, VBTextur256, VBMeldungen, VBComputerLCD, RendererName,
       ViewportSkala, NebelFarbe, Sichtwinkel);
  // render/FarTerrain.h
  Keep(l, FarMesh, FarCells, FarCellColours, FarCentreX, FarCentreY);
  // render/GLZustand.h
  Keep(l, GLZustandswechsel);
  // render/Himmel.h
  Keep(l, HorizontTexturId, HimmelTexturId, FlareTexturIds, SunX, SunY);
  // render/KachelIndex.h
  Keep(l, LRTiles, LRTilesX, LRTilesY, LRTilePixels, HRTiles, HRTilesX, HRTilesY, HRTilePixels, SceneryXMin,
       SceneryXMax, SceneryYMin, SceneryYMax, LRReloadMarginX, LRReloadMarginY, FlyLimitXMin, FlyLimitXMax,
       FlyLimitYMin, FlyLimitYMax);
  // render/Kacheln.h
  Keep(l, HRTexturesOn, LRBlockI, LRBlockJ, LRBlockXMin, LRBlockXMax, LRBlockYMin, LRBlockYMax, LRBlockWidth,
       LRBlockHeight, HRBlockI, HRBlockJ, HRBlockXMin, HRBlockXMax, HRBlockYMin, HRBlockYMax, LRGeladenI,
       LRGeladenJ, HRGeladenI, HRGeladenJ, LRTileImages, LRTexIds, LRWindowColMin, LRWindowColMax,
       LRWindowRowMin, LRWindowRowMax, LRFensterSpalten, LRFensterZeilen, LRFensterGeladen, HRTexIds);
  // render/NearMesh.h
  Keep(l, NearMesh, NearCells, LRTexCoords, HRTexCoords, ViewPoints, NearCentreX, NearCentreY,
       FarViewDistance, FogRadius);
  // render/NearTerrain.h
  Keep(l, NearCullDepth, HRCullDepth, ViewConeScale, SichtkegelFaktor, LastLRTexture);
  // render/ObjektCache.h
  Keep(l, ObjektVertexCache, ObjektCacheBelegt);
  // render/ObjektStapel.h
  Keep(l, StapelGezeichnet, LaufDreiecke, LaufLinien);
  // render/Patches.h
  Keep(l, PatchTexInfos, AnzahlPatches, PatchCellMap, PatchSlots, PatchTexIds, FreePatchSlots, PatchImage);
  // render/StatischeObjekte.h
  Keep(l, ObjectCellMap, ObjectBuckets, BucketCounts, AnzahlBuckets, ObjektCacheCursor);
  // render/TexturText.h
  Keep(l, FontTexture, FontTexture2);
  // render/Segelflugzeug.h
  Keep(l, StickTexturFehlversuch);
  // render/Transform.h
  Keep(l, KameraMatrix, BahnMatrix, AnstroemMatrix, KoerperMatrix, SichtMatrix, CockpitSichtMatrix,
       KopfMatrix, KnueppelMatrix, ModellMatrix, SpoilerboxMatrix, FlapboxMatrix, SinKurs, CosKurs,
       SinQuerlage, CosQuerlage, SinBahnwinkel, CosBahnwinkel, SinSchubwinkel, CosSchubwinkel, SinSchiebe,
       CosSchiebe, SinKameraGier, CosKameraGier, SinKameraNick, CosKameraNick, SinKameraRoll, CosKameraRoll,
       SinSichtNick, CosSichtNick, SinSichtGier, CosSichtGier, SinKopfNick, CosKopfNick, SinKopfGier,
       CosKopfGier, SinKnueppelNick, CosKnueppelNick, SinKnueppelRoll, CosKnueppelRoll, SinKnueppelGier,
       CosKnueppelGier, SinModellGier, CosModellGier, SinModellNick, CosModellNick, SinModellRoll,
       CosModellRoll, KnueppelRuhewinkel, BremsklappenkastenWinkel, KlappenkastenWinkel);
  // render/Wolken.h
  Keep(l, WolkenFormen, Wolken, CloudTextureId, WolkenFarben, LetzteWolkenArt);
  // render/Wolkenschatten.h
  Keep(l, WolkenSchattenInfo, WolkenSchattenEcken);
  // sound/SoundModelle.h
  Keep(l, VarioOhneTE, SchleppSoundAktiv);
  // sound/SoundU.h
  Keep(l, SoundSlotLoaded, SoundSlotLooping, SoundSlotBadFile);
  // tasks/Flugaufgaben.h
  Keep(l, StartPunkt, WP1Punkt, WP2Punkt, ZielPunkt, ZielPunktHoehe, ZielLaenge, ZielBreite, Schenkel,
       AbflugAngemeldet, AufgabeGestartet, StartlinieAktiv, StartlinieA, StartlinieB, AbflugPfeil,
       AbflugWarnung, WP1Erreicht, WP2Erreicht, WPWarnung, ZielFreigegeben, ZiellinieAktiv, ZiellinieA,
       ZiellinieB, ZielErreicht, FotoGemacht, FotoModus, DraufsichtAktiv, DraufsichtErfolgt, KameraSicherung,
       FotoNamen, KameraGesichert);
  // tasks/Fotos.h
  Keep(l, FotoPufferAktuell, FotoPufferDraufsicht, FotoAngefordert);
  // tasks/Flugschreiber.h
  Keep(l, FlugschreiberDaten, FlugschreiberAnzahl, FlugschreiberFrame, FlugschreiberStarts);
  // tasks/Karte.h
  Keep(l, KartenModus, KarteFlugweg, KartenMausX, KartenMausY, KarteXLinks, KarteXRechts, KarteYOben,
       KarteYUnten, KarteBreite, KarteHoehe, KarteAusschnitt, KartenVersatzX, KartenVersatzY, KartenMarkeX,
       KartenMarkeY, KartenMitteX, KartenMitteY, KarteBildDatei, ICAOMapBuffer, KarteSpur, KarteSpurAnzahl,
       KarteSpurStart);
  // tasks/Video.h
  Keep(l, VideoAufnahme, AviOffen, VideoVoll, AviFrameAnzahl, AviStatus, AviKontext, AviZeit, AviEndeAnzeige,
       AviPuffer1, AviPuffer2);
  // traffic/Kumpel.h
  Keep(l, KumpelDefinitionen);
  // traffic/PlatzVerkehr.h
  Keep(l, PlatzVerkehr, SeilendeGeschw);
  // traffic/Verkehr.h
  Keep(l, WegBlockiert);
  // traffic/Staub.h
  Keep(l, EigenStaub, SchlepperStaub);
  // traffic/ZusatzVerkehr.h
  Keep(l, ZusatzVerkehr, AnzahlZusatzVerkehr);
  // world/AktuellerFlugplatz.h
  Keep(l, AktFlugplatz, VorigerFlugplatz, StartAreaRect);
  // world/Autogen.h
  Keep(l, AutogenInstances, OrtsbodenTyp1, OrtsbodenTyp2, FabrikbodenTyp);
  // world/AutogenBuild.h
  Keep(l, AutogenObjects, AutogenObjectCount, AutogenClasses, AutogenClassCount, AutogenGrid,
       AutogenKlassenKarte);
  // world/DDD.h
  Keep(l, Bodenabstand, DiamantTyp);
  // world/Flugplaetze.h
  Keep(l, Flugplaetze, AnzahlFlugplaetze);
  // world/Gelaende.h
  Keep(l, HeightsHeader, Lon0, Lat0, HeightGrid);
  // world/Landefelder.h
  Keep(l, OutlandingFields, AnzahlOutlandingFields, OutlandingFieldModels, AnzahlOutlandingFieldModels);
  // world/PlacedObjects.h
  Keep(l, PlacedObjects, ReservierteObjekte, WP1MarkerIndex, WP2MarkerIndex, ObjektSuchStart, StickTyp,
       SpoilerboxTyp, SpoilerleverTyp, FlapboxTyp, FlapleverTyp);
  // world/ModellTabellen.h
  Keep(l, ObjektTypen, FlugzeugModelle);
  // world/TexturCache.h
  Keep(l, TexturSlots, TexturIDs, TexturNamen, TexturZeit, TexturErsatz);
  // The list can be moved but not copied, since its elements are unique_ptrs. Moving it leaves the
  // entries where they are on the heap, and their references still point to the globals.
  return l;
}

// The state block as the program starts, taken before the first test runs.
List& Kept() {
  // Made empty on the first call and filled by the first OnTestStart. Being empty is the mark that
  // no copy has been taken yet, so nothing else may add entries to it before then. It is handed
  // out by reference because OnTestStart assigns the finished list to it.
  static List kept;
  return kept;
}

// Resets before a test, not after it, so a test that fails or returns early needs no clean-up for
// the block, and what the last test leaves behind stays until the process ends. A GLTestfenster
// that is local to a test has already closed its window by the time the next reset shuts the
// platform down. One that outlived its test would still hold the id of a window from before that
// shutdown.
class StartStateListener final : public ::testing::EmptyTestEventListener {
 public:
  // Google Test calls this before it constructs the fixture, so constructor, SetUp() and test body
  // all find the start state. SetUpTestSuite() runs earlier: what it writes to the block becomes
  // part of the copy if its suite is the first to run, and is overwritten if it is a later one.
  // Block values a test depends on therefore belong in SetUp() or in the test itself.
  void OnTestStart(const ::testing::TestInfo&) override {
    // True for the first test only, since the list has entries from then on. Waiting until now,
    // instead of copying while the binary starts, ensures that the globals of the other source
    // files have been initialised as well.
    if (Kept().empty()) {
      Kept() = TakeStartState();
      // An absolute path, so the way back works from whatever folder a test has changed to.
      folder_ = std::filesystem::current_path().string();
      // The pointer leads into the environment, and a later setenv() can invalidate it. That is
      // why the text is copied into a std::string at once.
      const char* driver = std::getenv("SDL_VIDEODRIVER");
      // A null pointer means the variable is not set, and that must stay distinct from any value:
      // it is later undone with unsetenv(), not with setenv(). Building a std::string from the
      // null pointer would be undefined behaviour, hence the test first.
      video_driver_ = driver ? std::optional<std::string>(driver) : std::nullopt;
    }
    // Runs for the first test too, where it writes back the values just copied. The helpers rely
    // on it: SetzeLuft() sets Framerate only if it is not positive, so after a test with
    // SetzeGrundwerte(25) the next one would keep 25 instead of getting its usual rate. The block
    // comes before the platform calls below, so those find start values in it, and anything they
    // write to it remains for the test.
    for (auto& k : Kept()) k->Restore();
    // Relative paths in a test depend on this folder. ADD_FAILURE() is not fatal: the test is
    // marked as failed but still runs, in whatever folder the process is in.
    if (::chdir(folder_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << folder_;

    // The platform's own state: no window and the video driver of the run,
    // the sound device closed (a silent engine with empty slots),
    // the kit's buffers, fonts and settings, the keys, the warning capture
    // and the hooks tests install.
    gw::AppShutdown();
    // Restoring the block resets variables such as SoundSlotLoaded, but it cannot reach the device
    // behind them. The device needs its own call, or the two would disagree.
    gw::CloseSoundDevice();
    // The platform's quit request is separate from Beenden and BeendenGewaehlt, which the block
    // restores. Left pending, it could end the frame loop of the next test.
    gw::ClearQuitRequest();
    // SDL chooses its driver from this variable when its video part starts, so the value has to be
    // right before the test opens a window. The last argument of setenv() is 1 so that a value set
    // by a test is replaced. With 0 an existing value would stay.
    if (video_driver_)
      ::setenv("SDL_VIDEODRIVER", video_driver_->c_str(), 1);
    else
      ::unsetenv("SDL_VIDEODRIVER");
    // The kit is finished before it is started again, so the buffers and fonts one test took are
    // not carried over to the next.
    gw::FgwFinish();
    gw::FgwInit();
    // Clip, DC and text justification are set explicitly once the kit has been restarted, so they
    // are the same for each test whether or not FgwInit() touches them. Placed before the restart,
    // they could be lost in it.
    gw::FgwSetClip(0, 0, 0, 0);
    gw::FgwSetDC(0);
    gw::FgfSetJustify(-1, -1);
    // A test that stops between pressing and releasing a key would otherwise leave it held, and
    // the next test would fly with it.
    gw::ReleaseAllKeys();
    // If a test left the capture on, the warnings of later tests would go into it as well.
    gw::CaptureWarnings(false);
    // From here on null takes out the hooks that tests install. A hook may refer to objects of the
    // test that set it, and those are gone now. The two observers, g_call_observer and
    // g_instrument_element_observer, are variables of the block and have been put back with it. A
    // new hook that is not such a variable needs its own line here.
    gw::SetCounterSource(nullptr);
    gw::SetTimeOfDaySource(nullptr);
    gw::SetDateSource(nullptr);
    gw::SetHapticLayer(nullptr);
    gw::SetProgramStarter(nullptr);
  }

 private:
  // Filled once, at the first test, and only read afterwards.
  std::string folder_;
  // Without a value if the run was started without the variable.
  std::optional<std::string> video_driver_;
};

// Installed while the test binary starts, before the first test runs.
const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartStateListener);
  // The value is of no interest: it gives the constant an initialiser, and running that
  // initialiser is what registers the listener. GetInstance() creates its object on first use, so
  // it can be called this early, and Append() takes ownership of the listener. The source file has
  // to be linked into the test binary itself. From a static library the linker takes it only if
  // something refers to a symbol in it.
  return true;
}();

}  // namespace

// For a test that needs the start values again midway, for instance to set up a second scenery
// without traces of the first. Only the block is put back: windows, folder, environment, keys and
// hooks stay as they are. A GLTestfenster can still close its window afterwards because it keeps
// the id itself, whereas handles in the block, such as DC1 and RC1, return to their start values.
void RestoreStartState() {
  // Before the first test has started the list is empty, and the call does nothing.
  for (auto& k : Kept()) k->Restore();
}

}  // namespace gwtest
