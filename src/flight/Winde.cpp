#include "flight/Winde.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Tastatur.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Startvorgang.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

float Seilwinkel = 0, Windenzug = 0;
Byte WindeAktiv = 0;
std::array<float, 3> Ausklinkpunkt{};
std::int32_t WindeGehalten = -1;

namespace {

constexpr float RechterWinkel = 1.5706806f;  // 90 / 57.3
// Holding the winch: the glider is on the runway or less than this high above it.
constexpr float HalteHoehe = 10.0f;

// An angle brought into -pi .. pi.
double ImHalbkreis(double w) {
  return std::remainder(w, 6.283185307179586);
}

void WindenAusklinken(std::int32_t platz, float tiefer) {
  Ausgeklinkt = 1;
  ShowCockpitMessage(1, 0, 0, TextA[38].view(), 1);
  PlaySoundSlot(SoundAusklin, 6, 1, 70, 70, -1);
  SeilendeFallenLassen(platz, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ + tiefer,
                       Seilwinkel - RechterWinkel, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
}

}  // namespace

void Windenstart() {
  const std::int32_t a = AktFlugplatz;
  if (!PlatzMitVerkehr(a)) return;
  Flugplatz& platz = Flugplaetze[static_cast<std::size_t>(a)];

  // 1. Ground run.
  if (Abgehoben == 0) {
    if (FrameZaehler == StartFrame + 14) {
      Bahnwinkel = Hangneigung;
    } else {
      Bahnwinkel = std::max(Bahnwinkel, Hangneigung);
      RollGeraeusch();
      BodenRumpeln = 1;
    }
    if (Bahnwinkel > Hangneigung + 0.01f)
      Abheben();
    else
      HoeheUeberGrund = 0;
  }

  // 2. Rope geometry.
  const float L =
      Entfernung2D(platz.Windenpunkt.x, platz.Windenpunkt.y, platz.Pistenstart.x, platz.Pistenstart.y);
  const float d = Entfernung2D(platz.Pistenstart.x, platz.Pistenstart.y, SegelflugzeugX, SegelflugzeugY);
  Seilwinkel = d == L ? RechterWinkel : std::atan(-HoeheUeberGrund / (L - d));

  // 3. Pull: it turns into a hold once the glider is faster than Vp.  A
  // flap without a stall speed in the data gives no pull at all.
  const float Vp = 1.7f * Stallfahrt(Woelbklappe);
  const float k = Abgehoben == 0 ? 0.4f : 1.5f;
  float F = Vp > 0 ? k * platz.Windenzugfaktor * (Vp - Fahrt) / Vp : 0.0f;

  // 4. Airborne.
  if (Abgehoben == 1) {
    F *= (std::cos(2.0f * Seilwinkel) + 1.0f) / 2.0f;
    const float Vb = Vp + Wasserballast / 20.0f;
    if (Fahrt >= Vb) F = Fahrt <= Vb + 10.0f ? F * (Vb + 10.0f - Fahrt) / 10.0f : 0.0f;
    const float grad = 57.3f * Seilwinkel;
    SeilAnstellwinkel = grad < 6.0f ? (6.0f - grad) / 57.3f / 2.0f : 0.0f;
  }
  Windenzug = F;

  // 5. Rope forces: the rope's weight holds the glider down throughout.
  Widerstand -= F * std::cos(Seilwinkel);
  Auftrieb = Auftrieb - F * std::sin(Seilwinkel) - 1000.0f;

  // 6., 7. Release: steep, off the line to the winch, near the winch, or a
  // launch that has not got the glider rolling.
  const float b = Richtung(SegelflugzeugX, SegelflugzeugY, platz.Windenpunkt.x, platz.Windenpunkt.y) / 57.3f;
  const double D = ImHalbkreis(static_cast<double>(b) - platz.Pistenrichtung);
  if (Bahnwinkel + Anstellwinkel + Seilwinkel > 1.5357766f || std::fabs(D) > 0.5235602 || d > L - 20.0f) {
    WindenAusklinken(a, 20.0f);
  } else if (StehtZuLange()) {
    WindenAusklinken(a, 0.0f);
  }

  // 8.
  platz.WindeBelegt = 1;
  WindeAktiv = 1;
}

void WindeHalten() {
  if (!PlatzMitVerkehr(AktFlugplatz)) return;
  if (HoeheUeberGrund > -HalteHoehe && AufDerPiste(AktFlugplatz, SegelflugzeugX, SegelflugzeugY)) {
    Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].WindeBelegt = 1;
    WindeGehalten = AktFlugplatz;
  }
}

float SeilZiehgrenze() {
  const auto k = static_cast<std::size_t>(std::clamp<std::int32_t>(Woelbklappe, 1, MaxWoelbklappen));
  const float A = PolarTabellen[k].AuftriebsKurve.Abrisswinkel;
  const float abstand = std::max(2.0f * std::fabs(BuffetAbstand), 3.0f) / 57.3f;
  return HoehenruderFuer(A - abstand);
}

void HoehenruderAmSeil() {
  if (Ausgeklinkt != 0) return;
  if (StartartWinde == 1) {
    Hoehenruder = std::min(Hoehenruder, SeilZiehgrenze());
  } else {
    Hoehenruder *= static_cast<float>(std::pow(0.8, 15.0 / Framerate));
  }
}

}  // namespace gw
