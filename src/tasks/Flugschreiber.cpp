/*
 * Records the glider's state at frame intervals into a fixed table and turns the table into the
 * flight-path text. StartFlugschreiber sets the count and the first due frame, FlugschreiberSample
 * then fills entries and moves the due frame on, and the readers rely on the count being one above
 * the last stored entry. A restart resets the count but does not clear the table, so entries at or
 * beyond the count may be stale.
 */
#include "tasks/Flugschreiber.h"

#include <algorithm>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Motor.h"
#include "flight/Position.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/SdlMath.h"
#include "platform/Zufall.h"

namespace gw {

std::array<FlugschreiberPunkt, FlugschreiberGroesse> FlugschreiberDaten{};
std::int32_t FlugschreiberAnzahl = 0;
std::int32_t FlugschreiberFrame = 0;
std::int32_t FlugschreiberStarts = 0;

namespace {

// Truncation comes before doubling, so the interval is even: 30.7 frames per second give 60
// frames. Below 1 it is 0, and a sample is due at every call.
std::int32_t Intervall(double frames) {
  return static_cast<std::int32_t>(2 * Trunc(frames));
}

}  // namespace

void StartFlugschreiber() {
  FlugschreiberFrame = FrameZaehler + Intervall(Framerate);
  FlugschreiberAnzahl = 1;
  ++FlugschreiberStarts;
}

void FlugschreiberSample() {
  if (FrameZaehler < FlugschreiberFrame) return;
  // A full table keeps its newest sample in the last entry.
  const std::int32_t i = std::min(std::max(FlugschreiberAnzahl, 1), FlugschreiberGroesse - 1);
  FlugschreiberPunkt& p = FlugschreiberDaten[i];
  p.Zeit = static_cast<float>(SimZeit);
  p.Breite = SegelflugzeugBreite;
  p.Laenge = SegelflugzeugLaenge;
  // World z points down, so the sign is turned for altitudes, here and for the ground.
  p.Hoehe = -SegelflugzeugZ;
  p.QuerlageGrad = static_cast<float>(Querlage * 57.3);
  p.BahnwinkelGrad = static_cast<float>(Bahnwinkel * 57.3);
  p.KursGrad = static_cast<float>(Kurs * 57.3 + 90.0);
  p.Fahrt = Fahrt;
  p.Steigen = Steigen;
  p.Aufwind = ThermikSteigen;
  p.Grundhoehe = -Gelaendehoehe;
  p.Motor = Motorleistung > 0 && MotorAn == 1 && MotorLaeuft == 1 ? 1.0f : 0.0f;
  FlugschreiberAnzahl = i + 1;
  // Time compression shortens the frame interval to keep the simulated spacing: 30 frames per
  // second at factor 4 give 2 x trunc(7.5) = 14 frames. A factor of 0 or less counts as 1.
  const std::int32_t raffer = Zeitraffer > 0 ? Zeitraffer : 1;
  FlugschreiberFrame = FrameZaehler + Intervall(static_cast<double>(Framerate) / raffer);
}

const FlugschreiberPunkt& ErsterSample() {
  return FlugschreiberAnzahl >= 2 ? FlugschreiberDaten[1] : FlugschreiberDaten[0];
}

const FlugschreiberPunkt& LetzterSample() {
  if (FlugschreiberAnzahl < 2) return FlugschreiberDaten[0];
  // The count is one past the newest sample: a count of 5 means entry 4.
  return FlugschreiberDaten[std::min(FlugschreiberAnzahl, FlugschreiberGroesse) - 1];
}

std::string TrackDateiText() {
  const std::int32_t anzahl = std::min(FlugschreiberAnzahl, FlugschreiberGroesse);
  std::string t;
  // A sample line is 13 fields of 10 characters plus CR LF, 132 bytes; the 64 cover the count and
  // the closing line.
  t.reserve(static_cast<std::size_t>(std::max(anzahl, 1)) * 132 + 64);
  t += std::to_string(FlugschreiberAnzahl) + "\r\n";
  auto feld = [&t](double v, int d) { t += SdlFloatToStr(v, 10, d); };
  for (std::int32_t i = 1; i < anzahl; ++i) {
    const FlugschreiberPunkt& p = FlugschreiberDaten[i];
    feld(i, 0);
    feld(p.Zeit, 0);
    feld(p.Breite, 5);
    feld(p.Laenge, 5);
    feld(p.Hoehe, 2);
    feld(p.Grundhoehe, 2);
    feld(p.QuerlageGrad, 2);
    feld(p.BahnwinkelGrad, 2);
    feld(p.KursGrad, 1);
    feld(p.Fahrt, 2);
    feld(p.Steigen, 2);
    feld(p.Aufwind, 2);
    feld(p.Motor, 1);
    t += "\r\n";
  }
  const double laufzeit = static_cast<double>(ZeitMs()) / 1000.0;
  // Once ErgebnisDateiText has run, this is the distance flown and no longer the planned one, so
  // the order of the two files matters.
  const double strecke = Aufgabenstrecke;
  // A run of no measurable time has no average speed.
  const double schnitt = laufzeit > 0 ? (strecke / 1000.0) / (laufzeit / 3600.0) : 0.0;
  feld(laufzeit, 0);
  feld(strecke, 1);
  feld(schnitt, 2);
  t += "\r\n";
  return t;
}

void SchreibeTrackDatei() {
  const std::string fehler = WriteFileReplacing(TrackDatei, TrackDateiText());
  if (fehler.empty()) return;
  // An older file would be taken for this flight's path.
  RemoveFile(TrackDatei);
  ReportWarning("the flight-path file " + ToSlashes(TrackDatei) + " could not be written: " + fehler);
}

}  // namespace gw
