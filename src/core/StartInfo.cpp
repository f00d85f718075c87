/*
 * Reads the start-parameter file into the global settings, then corrects them and derives further
 * values. A value is known by its position in the file alone, so the order of the reads is the
 * file format. Numbers out of range are mostly replaced, many with a warning, while an unreadable
 * file or a refused folder name ends the start with a StartupError. The airfield numbers are
 * checked twice: ReadStartInfo holds them within the table's room, and CheckAirfieldsRead, called
 * once the airfields are loaded, holds them below the real count.
 */
#include "core/StartInfo.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "world/AktuellerFlugplatz.h"

namespace gw {

// Ends with a slash, so file names are appended to it directly; it is empty until ReadStartInfo
// has run.
std::string BasisPfad;
std::array<KonkurrentErgebnis, MaxKonkurrenten> KonkurrentErgebnisse{};

std::string ErgebnisText1, ErgebnisText2, ErgebnisText3;
std::int32_t BildBreite = 0, BildHoehe = 0;
std::string LandschaftName, FlugzeugTyp;
std::int32_t WetterStufe = 0;
float Windstaerke = 0, Windrichtung = 0, Turbulenzstaerke = 0;
std::int64_t StartZeit = 0;
float Wasserballast = 0;
Byte SoundAvailable = 0;
std::int32_t Zufallsstart = 0;
std::int32_t Trainingsmodus = 0, PositionsHilfe = 0, WendepunktModus = 0, StartArt = 0;
std::int32_t StartFlugplatz = 0, ZielFlugplatz = 0;
float StartBreite = 0, StartLaenge = 0, WP1Breite = 0, WP1Laenge = 0, WP2Breite = 0, WP2Laenge = 0;
float MaxAbflughoehe = 0, KonkurrentZielParameter = 0;
std::int32_t EingabeModus = 0, DebugWert = 0, AnzahlKonkurrenten = 0;
std::int32_t SichtwechselErlaubt = 0, Wettbewerb = 0, ThermikAnzeigeErlaubt = 0, LandeToleranz = 0;
std::int32_t TrudelnMoeglich = 0, Einfachmodus = 0, ZweitesFensterWunsch = 0, Lautstaerke = 0, Sprache = 0;
Byte ImperialUnits = 0;
// All factors are 0 until SetUnits has run, so nothing may be converted before the start file is
// read.
std::array<float, 5> Umrechnungsfaktoren{};
Byte AbflugPerTaste = 0, AufgabenMarker = 0;
std::int32_t SeitenblickRichtung = 0;
std::int32_t MitPassagier = 0, SeilrissStufe = 0, WolkenBild = 0, Animationen = 0, TerrainDetail = 0;
float ObjektSichtweite = 0;
std::int32_t ObjektDichte = 0;
Byte ZAchseBremsklappen = 0;
std::int32_t ZeitrafferGesperrt = 0;
float RuderFaktor = 0, AutogenRange = 0, AutogenDensity = 0;
std::int32_t AviBreite = 0, AviHoehe = 0, AviBildrate = 0, AviQualitaet = 0;
std::int64_t VideoReserveMB = 0;
std::int32_t AviCodec = 0;
Byte AutoSichtanpassung = 0;
std::string VideoDatei;
Byte ReduzierteObjektdetails = 0;
float KopfBewegungsfaktor = 0;
Byte Haubeneffekt = 0, MotorstartPerTaste = 0, MotorErlaubt = 0;
std::int32_t Farbtiefe = 0, MaxFPS = 0, TexEdgeMode = 0, ZweitesFensterModus = 0, GrasObjekteAn = 0;

Byte ZweitesFenster = 0, LinearFilter = 0, TerrainMipmaps = 0;
std::string VideoLaufwerk;
// In bytes; negative when the reserve is larger than the space available.
std::int64_t VideoBudget = 0;
std::int32_t KonkurrentZielFlugplatz = 0;
Byte WindVorhanden = 0;

namespace {

constexpr int MaxFlugplaetzeImStartfile = 100;  // room of the airfield table
constexpr int MaxKumpeltypen = 400;             // room of the aircraft-type table

// Window sizes by resolution code 1 .. 6 (-1 .. -6 give the same).
bool SetResolution(std::int32_t code) {
  static const int sizes[6][2] = {{640, 480},   {800, 600},   {1024, 768},
                                  {1280, 1024}, {1400, 1050}, {1600, 1200}};
  std::int32_t c = code < 0 ? -code : code;
  // A refused code leaves BildBreite and BildHoehe as they were, so the caller must set a size
  // itself. Code -3 is turned into 3 and gives 1024 x 768.
  if (c < 1 || c > 6) return false;
  BildBreite = sizes[c - 1][0];
  BildHoehe = sizes[c - 1][1];
  return true;
}

// Only 1 selects metric units, where factors of 1 leave values unchanged; any other number, 0
// included, selects imperial.
void SetUnits(std::int32_t v) {
  if (v == 1) {
    ImperialUnits = 0;
    Umrechnungsfaktoren.fill(1.0f);
  } else {
    ImperialUnits = 1;
    Umrechnungsfaktoren = {3.281f, 0.5396f, 3.2816668f, 0.5396f, 0.75024f};
  }
}

// The base folder: characters are removed from the end of the current folder
// until its last character is a separator, so the parent remains (the root
// stays the root).
std::string BaseFolderOf(std::string cur) {
  // A closing slash is dropped first, or the loop would stop at once and return the folder itself:
  // "/spiele/gw/bin/" must become "/spiele/gw/".
  if (cur.size() > 1 && cur.back() == '/') cur.pop_back();
  while (!cur.empty() && cur.back() != '/') cur.pop_back();
  if (cur.empty()) cur = "/";
  return cur;
}

// The video path test: the file must be writable.  It is opened for
// appending, so an existing video is never truncated; a missing one is
// created empty, as before.
bool VideoPathWritable(const std::string& path) {
  std::FILE* f = OpenFile(path, "ab");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Keeps the closing slash, so "Videos/a.avi" gives "Videos/"; a bare file name gives the current
// folder. Backslashes are converted first because the search looks for forward slashes alone.
std::string FolderOf(const std::string& path) {
  std::string p = ToSlashes(path);
  auto slash = p.find_last_of('/');
  if (slash == std::string::npos) return "./";
  return p.substr(0, slash + 1);
}

// Changes the caller's variable in place: 99 stays, while 100 or -1 becomes 0 with a warning.
void CheckAirfieldIndex(std::int32_t& index, const char* what, int line, const std::string& file) {
  if (index < 0 || index >= MaxFlugplaetzeImStartfile) {
    ReportWarning(file + ", line " + std::to_string(line) + ": " + what + " " + std::to_string(index) +
                  " is outside the airfield table (0 .. 99); airfield 0 is used");
    index = 0;
  }
}

}  // namespace

// The path as messages show it. It is built from BasisPfad, so that must be set before the first
// call.
std::string StartFileShown() {
  return ToSlashes(BasisPfad + "Daten\\startinfo.txt");
}

// The earlier check knows just the table's room. With 40 airfields loaded, number 57 passes that
// one and is replaced by 0 here. With none loaded even 0 is reported, and the index ends as 0.
void CheckAirfieldsRead(std::int32_t anzahl, const std::string& airfieldFile) {
  auto ausserhalb = [&](std::int32_t& index, const char* what, int line) {
    if (index >= 0 && index < anzahl) return false;
    ReportWarning(StartFileShown() + ", line " + std::to_string(line) + ": " + what + " " +
                  std::to_string(index) + " is beyond the " + std::to_string(anzahl) + " airfields of " +
                  ToSlashes(airfieldFile) + (anzahl > 0 ? "; airfield 0 is used" : "; there is none to use"));
    index = 0;
    return true;
  };
  // ReadStartInfo copied the start airfield into these two, so a replaced number must be copied
  // again; a valid one leaves them untouched.
  if (ausserhalb(StartFlugplatz, "start airfield", 19)) {
    AktFlugplatz = StartFlugplatz;
    VorigerFlugplatz = static_cast<float>(AktFlugplatz);
  }
  if (ausserhalb(ZielFlugplatz, "finish airfield", 20)) KonkurrentZielFlugplatz = ZielFlugplatz;
}

// Runs in a fixed order: base folder, file, folder names, video budget, then corrections that
// build on each other. Call it once: it ends by making the base folder current, and a second call
// would take the parent of that folder as the base.
void ReadStartInfo() {
  // 1. Base folder and resets.
  BasisPfad = BaseFolderOf(CurrentFolder());
  Animationen = 0;
  // This reset matters because the reading below can set the flag to 1 but never back to 0.
  ZweitesFenster = 0;
  GrasObjekteAn = 0;

  const std::string datei = BasisPfad + "Daten\\startinfo.txt";
  const std::string shown = StartFileShown();
  TextDatei f;
  f.Open(datei);  // unchecked: a missing file leaves its error pending

  try {
    ErgebnisText1 = TextDatei::Trim(f.ReadlnText(20));
    ErgebnisText2 = TextDatei::Trim(f.ReadlnText(35));
    ErgebnisText3 = f.ReadlnText(20);
    std::int32_t aufloesung = f.ReadlnInt();
    // While a read error is pending the code does not come from the file, so the fallback size is
    // taken without a warning.
    if (!SetResolution(aufloesung)) {
      // Without a size nothing could be drawn (and the aspect ratio would
      // divide by zero): fall back to 1024 x 768.
      if (!f.ErrorPending())
        ReportWarning(shown + ", line 4: resolution code " + std::to_string(aufloesung) +
                      " is not one of 1 .. 6 (or -1 .. -6); 1024 x 768 is used");
      BildBreite = 1024;
      BildHoehe = 768;
    }
    LinearFilter = 0;
    TerrainMipmaps = 1;

    LandschaftName = TextDatei::Trim(f.ReadlnText(20));
    FlugzeugTyp = TextDatei::Trim(f.ReadlnText(20));
    WetterStufe = f.ReadlnInt();
    // Level 0 counts as 1; a flight with competitors may raise the level again at the end.
    if (WetterStufe == 0) WetterStufe = 1;
    Windstaerke = f.ReadlnReal();
    // Degrees in the file, radians in the program: 90 / 57.3 is about 1.571.
    Windrichtung = f.ReadlnReal() / 57.3f;
    Turbulenzstaerke = f.ReadlnReal();
    // Zero counts as 1 and the value is halved later, so 0 and 1 in the file both end as 0.5.
    if (Turbulenzstaerke == 0) Turbulenzstaerke = 1.0f;
    StartZeit = f.ReadlnInt64();
    Wasserballast = f.ReadlnReal();
    // Exactly 1 switches this on; any other number means off.
    SoundAvailable = f.ReadlnInt() == 1 ? 1 : 0;
    Zufallsstart = f.ReadlnInt();
    Trainingsmodus = f.ReadlnInt();
    PositionsHilfe = f.ReadlnInt();
    WendepunktModus = f.ReadlnInt();
    StartArt = f.ReadlnInt();
    StartFlugplatz = f.ReadlnInt();
    ZielFlugplatz = f.ReadlnInt();
    // Unused lines must still be read, or every later value would come from the wrong line.
    f.ReadlnReal();  // line 21, not used
    f.ReadlnReal();  // line 22, not used
    StartBreite = f.ReadlnReal();
    StartLaenge = f.ReadlnReal();
    WP1Breite = f.ReadlnReal();
    WP1Laenge = f.ReadlnReal();
    WP2Breite = f.ReadlnReal();
    WP2Laenge = f.ReadlnReal();
    MaxAbflughoehe = f.ReadlnReal();
    KonkurrentZielParameter = f.ReadlnReal();
    EingabeModus = f.ReadlnInt();
    DebugWert = f.ReadlnInt();
    AnzahlKonkurrenten = f.ReadlnInt();

    // The competitor lines: a 15-column name, then type and skill.  Every
    // line is read, so the fixed lines after them stay where they are, but
    // only 21 fit the table.
    const int anzahl_zeilen = AnzahlKonkurrenten;
    // The loop below runs on the count as listed, taken before this limit: with 25 competitors all
    // 25 lines are consumed, but 21 are stored and AnzahlKonkurrenten becomes 21.
    if (AnzahlKonkurrenten > MaxKonkurrenten) {
      ReportWarning(shown + ", line 33: " + std::to_string(AnzahlKonkurrenten) +
                    " competitors listed; only the first 21 fit and are flown");
      AnzahlKonkurrenten = MaxKonkurrenten;
    } else if (AnzahlKonkurrenten < 0) {
      ReportWarning(shown + ", line 33: competitor count " + std::to_string(AnzahlKonkurrenten) +
                    " is negative; no competitors");
      AnzahlKonkurrenten = 0;
    }
    for (int i = 0; i < anzahl_zeilen; ++i) {
      // Lines beyond the table are only skipped: once the file has ended (or
      // an error stops its reading) there is nothing left to skip.
      if (i >= MaxKonkurrenten && (f.Eof() || f.ErrorPending())) break;
      // Taken before the line is finished, so that a warning names this competitor's own line.
      int zeile = f.LineNumber();
      std::string name = f.ReadText(15);
      // A shorter name is padded with blanks, so stored names have exactly 15 characters.
      name.resize(15, ' ');
      std::int32_t typ = f.ReadInt();
      std::int32_t koennen = f.ReadInt();
      f.SkipLine();
      // This must stay ahead of the checks and the storing: it keeps i inside the table and spares
      // warnings about competitors that do not fly.
      if (i >= MaxKonkurrenten) continue;
      if (typ < 0 || typ >= MaxKumpeltypen) {
        ReportWarning(shown + ", line " + std::to_string(zeile) + ": aircraft type " + std::to_string(typ) +
                      " of competitor " + TextDatei::Trim(name) +
                      " is outside the type table (0 .. 399); type 0 is used");
        typ = 0;
      }
      if (koennen < 0 || koennen > 10) {
        ReportWarning(shown + ", line " + std::to_string(zeile) + ": skill " + std::to_string(koennen) +
                      " of competitor " + TextDatei::Trim(name) + " is outside 0 .. 10; " +
                      (koennen < 0 ? "0" : "10") + " is used");
        // A skill of 12 becomes 10 and -3 becomes 0, whereas a bad type falls back to 0 in either
        // direction.
        koennen = std::clamp(koennen, 0, 10);
      }
      KonkurrentErgebnisse[i].Name = name;
      KonkurrentErgebnisse[i].Typ = typ;
      KonkurrentErgebnisse[i].Koennen = koennen;
    }

    SichtwechselErlaubt = f.ReadlnInt();
    Wettbewerb = f.ReadlnInt();
    ThermikAnzeigeErlaubt = f.ReadlnInt();
    LandeToleranz = f.ReadlnInt();
    TrudelnMoeglich = f.ReadlnInt();
    Einfachmodus = f.ReadlnInt();
    ZweitesFensterWunsch = f.ReadlnInt();
    Lautstaerke = f.ReadlnInt();
    f.SkipLine();  // line 42, skipped without being read
    Sprache = f.ReadlnInt();
    SetUnits(f.ReadlnInt());
    AbflugPerTaste = f.ReadlnInt() == 1 ? 1 : 0;
    AufgabenMarker = f.ReadlnInt() == 1 ? 1 : 0;
    SeitenblickRichtung = f.ReadlnInt();
    MitPassagier = f.ReadlnInt();
    SeilrissStufe = f.ReadlnInt();
    // Read without ending the line, so that LineNumber in the warning still points at it; SkipLine
    // then moves on. The odd value itself is kept.
    WolkenBild = f.ReadInt();
    if (WolkenBild != 0 && WolkenBild != 1)
      ReportWarning(
          shown + ", line " + std::to_string(f.LineNumber()) + ": cloud picture " +
          std::to_string(WolkenBild) +
          " is neither the soft (0) nor the round sprite (1); no clouds and no cloud shadows are drawn");
    f.SkipLine();
    Animationen = f.ReadlnInt();
    TerrainDetail = f.ReadlnInt();
    ObjektSichtweite = f.ReadlnReal();
    ObjektDichte = f.ReadlnInt();
    // Inverted against the other switches: 1 in the file clears the flag, any other number sets
    // it.
    ZAchseBremsklappen = f.ReadlnInt() == 1 ? 0 : 1;
    f.ReadlnInt();  // line 56, not used
    ZeitrafferGesperrt = f.ReadlnInt();
    RuderFaktor = f.ReadlnReal();
    AutogenRange = f.ReadlnReal();
    AutogenDensity = f.ReadlnReal();
    AviBreite = f.ReadlnInt();
    AviHoehe = f.ReadlnInt();
    AviBildrate = f.ReadlnInt();
    AviQualitaet = f.ReadlnInt();
    VideoReserveMB = f.ReadlnInt64();
    AviCodec = f.ReadlnInt();
    AutoSichtanpassung = f.ReadlnInt() == 1 ? 1 : 0;

    // 2. Video path.
    const std::string standard_video = BasisPfad + "daten\\Videos\\Gleitwerk.avi";
    std::string video = TextDatei::Trim(f.ReadlnText(80));
    // A path of one character or none counts as not given.
    if (video.size() > 1) {
      VideoDatei = video;
      bool writable = VideoPathWritable(VideoDatei);
      int pending = f.IOResult();  // the test reads and clears the pending error
      // An error still pending from earlier lines also leads to the standard file, even if the
      // given path is writable.
      if (!writable || pending != IoOk) VideoDatei = standard_video;
    } else {
      VideoDatei = standard_video;
    }

    // Lines 69 to 78 and the closing are read with checking.
    f.SetChecked(true);
    // Any number but 0 switches this on, unlike the switches that ask for exactly 1.
    ReduzierteObjektdetails = f.ReadlnInt() == 0 ? 0 : 1;
    KopfBewegungsfaktor = f.ReadlnReal();
    Haubeneffekt = f.ReadlnInt() == 1 ? 1 : 0;
    MotorstartPerTaste = f.ReadlnInt() == 1 ? 1 : 0;
    MotorErlaubt = f.ReadlnInt() == 1 ? 1 : 0;
    Farbtiefe = f.ReadlnInt();
    if (Farbtiefe <= 0) Farbtiefe = 16;
    MaxFPS = f.ReadlnInt();
    TexEdgeMode = f.ReadlnInt();
    ZweitesFensterModus = f.ReadlnInt();
    // The second window needs both the wish, read further up, and a mode above 0.
    if (ZweitesFensterWunsch == 1 && ZweitesFensterModus > 0) ZweitesFenster = 1;
    GrasObjekteAn = f.ReadlnInt();
    f.Close();
  } catch (const TextDateiFehler& e) {
    // A missing file gets its own text, since it has no faulty line to name.
    if (e.code() == IoFileNotFound)
      throw StartupError(
          "The start-parameter file " + shown +
          " was not found or cannot be read.\nThe selection program writes it before it starts the flight.");
    throw StartupError("The start-parameter file " + shown + " cannot be read: line " +
                       std::to_string(e.line()) +
                       (e.code() == IoBadNumber ? " does not hold a valid number." : " could not be read."));
  }

  // The landscape and the glider type name folders below the base folder.
  for (const auto& [name, zeile, was] :
       {std::tuple{&LandschaftName, 5, "landscape"}, std::tuple{&FlugzeugTyp, 6, "glider type"}}) {
    // An empty reason means the name is accepted. A refused name stops the start instead of being
    // replaced, as no default folder is provided.
    const std::string grund = UnsafeNameReason(*name);
    if (!grund.empty())
      throw StartupError("The start-parameter file " + shown + ", line " + std::to_string(zeile) + ": the " +
                         was + " \"" + *name + "\" is refused: " + grund + ".");
  }

  // 3. After closing.
  if (ZweitesFenster == 1) WendepunktModus = 2;
  // A negative factor selects the default of 7, while 0 is kept as a valid setting.
  if (KopfBewegungsfaktor < 0) KopfBewegungsfaktor = 7.0f;
  {
    // The existing video's size is counted as available space on top of the free space; a missing
    // file or a failed query counts as 0.
    std::int64_t alt = FileExists(VideoDatei) ? FileSize(VideoDatei) : 0;
    if (alt < 0) alt = 0;
    VideoLaufwerk = FolderOf(VideoDatei);
    std::int64_t frei = FreeDiskBytes(VideoLaufwerk);
    if (frei < 0) frei = 0;
    // In wide arithmetic: an absurd reserve from the file must not overflow.
    const __int128 budget =
        static_cast<__int128>(frei) - static_cast<__int128>(VideoReserveMB) * 1048576 + alt - 1048576;
    // With 5000 MB free, a reserve of 1000 MB and an old video of 200 MB the budget is 5000 - 1000
    // + 200 - 1 = 4199 MB, in bytes. Limiting it before the cast keeps extreme values from
    // wrapping round.
    VideoBudget =
        budget > INT64_MAX ? INT64_MAX : (budget < INT64_MIN ? INT64_MIN : static_cast<std::int64_t>(budget));
    ChangeFolder(BasisPfad);
  }

  // 5. Remaining corrections and derived values.
  if (Windstaerke == 0) Windstaerke = 0.1f;
  Turbulenzstaerke = Turbulenzstaerke / 2.0f;
  RuderFaktor = RuderFaktor / 10.0f;
  // Dividing by 6.0 keeps the fraction for the rounding: 100 gives 16.67 and so 17.
  Lautstaerke = static_cast<std::int32_t>(Round(Lautstaerke / 6.0));
  // These start types finish where they start. The copy is checked below like the original, so a
  // bad number becomes 0 in both.
  if (StartArt >= 3 && StartArt <= 6) ZielFlugplatz = StartFlugplatz;
  CheckAirfieldIndex(StartFlugplatz, "start airfield", 19, shown);
  CheckAirfieldIndex(ZielFlugplatz, "finish airfield", 20, shown);
  // The copies follow the checks, so they take the corrected numbers.
  AktFlugplatz = StartFlugplatz;
  VorigerFlugplatz = static_cast<float>(AktFlugplatz);
  KonkurrentZielFlugplatz = ZielFlugplatz;
  // With competitors these start types need at least weather level 6: 2 becomes 6, 8 stays. The
  // count is already limited here, so a negative one counts as none.
  if (StartArt >= 1 && StartArt <= 7 && AnzahlKonkurrenten > 0) WetterStufe = std::max(WetterStufe, 6);
  // A wind of 0 has become 0.1 by now, so it gives 1 here; a negative strength gives 0.
  WindVorhanden = Windstaerke > 0 ? 1 : 0;
}

}  // namespace gw
