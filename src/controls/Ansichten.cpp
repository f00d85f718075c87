/*
 * Keeps the view flags and computes the eye position and camera angles behind them. Choosing a
 * view clears the flags and sets one; the view functions then work on the shared AugeX/Y/Z,
 * KameraGier and KameraNick. The chase views derive the eye from the angles and a distance, while
 * the fly-by and fixed cameras derive the angles from where the eye stands. The views around the
 * glider or a traffic object finish by storing SichtKurs and CameraDistance for the eye just
 * placed. Since z points down, std::min on AugeZ is what keeps an eye above a limit.
 */
#include "controls/Ansichten.h"

#include <algorithm>
#include <cmath>

#include "cockpit/ComputerSeiten.h"
#include "controls/Blickwinkel.h"
#include "controls/Optionen.h"
#include "controls/Tastatur.h"
#include "controls/Tastenzeilen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/Aufwind.h"
#include "flight/CockpitLayout.h"
#include "platform/Zufall.h"
#include "render/FarTerrain.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Karte.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"

namespace gw {

Byte SichtObjekt = 0;
Byte SichtFreieKamera = 0;
Byte SichtVerfolger = 0, SichtHeck = 0, SichtVorbeiflug = 0, SichtFesteKamera = 0, SichtLandefeld = 0,
     SichtZiel = 0;
Byte SichtSmartview = 0, SichtPadlockLandefeld = 0, SichtPadlockWendepunkt = 0;
float SmartNick = 0, SmartGier = 0;
float Kameraabstand = 0, Vorbeiflugabstand = 0, CameraDistance = 0, SichtKurs = 0;
std::int32_t SichtObjektIndex = 0;
Byte ObjektWahl = 0;
std::int32_t ObjektWahlIndex = 0;
float KartenFramerate = 0;
Byte KarteFlugplaetze = 0;

void SeitenverhaeltnisSetzen() {
  // A picture height of 0 keeps the previous ratio instead of dividing by zero; 1920 by 1080 gives
  // 1.78.
  if (BildHoehe > 0) Seitenverhaeltnis = static_cast<float>(BildBreite) / static_cast<float>(BildHoehe);
}

void SichtenAus() {
  Cockpitsicht = 0;
  SichtVerfolger = 0;
  SichtHeck = 0;
  SichtVorbeiflug = 0;
  SichtLandefeld = 0;
  SichtFesteKamera = 0;
  SichtPadlockLandefeld = 0;
  SichtPadlockWendepunkt = 0;
  SichtZiel = 0;
  KartenModus = 0;
}

void Ansichtsruecksetzung() {
  SichtenAus();
  SichtObjekt = 0;
  SichtFreieKamera = 0;
  FotoModus = 0;
}

void WaehleSicht(Byte& sicht) {
  // The reset has to come first: sicht is normally one of the flags it clears, so the reverse
  // order would wipe the choice again.
  Ansichtsruecksetzung();
  sicht = 1;
  SeitenverhaeltnisSetzen();
}

void Augensprung(float x, float y, float z) {
  // The eye moves before the two calls below, because both work from its new position.
  AugeX = x;
  AugeY = y;
  AugeZ = z;
  SzeneNeuAufbauen();
  ThermikAenderung = 0;
  UpdateThermikSicht();
}

float KameraGierZu(float tx, float ty, float k) {
  const double dx = static_cast<double>(AugeX) - tx;
  double dy = static_cast<double>(AugeY) - ty;
  // Keeps the quotient finite when eye and target share the same y; the arc tangent then comes out
  // just short of 90 degrees.
  if (dy == 0) dy = 0.1;
  const double a = k * std::atan(dx / dy);
  // A is the compass bearing from the target back to the eye, and the 90 added at the end turns it
  // into the yaw toward the target. A target due south has dx = 0 and dy < 0, so A = 0 and the yaw
  // is 90 degrees, 1.57 rad. One to the south-east at equal offsets has a = 45, A = 315 and a yaw
  // of 405 degrees, which is not wrapped.
  double A;
  if (dx >= 0 && dy >= 0)
    A = 180.0 - a;
  else if (dx >= 0)
    A = std::fabs(a);
  else if (dy > 0)
    A = 180.0 - a;
  else
    A = 360.0 - a;
  return static_cast<float>((A + 90.0) / 57.2958);
}

namespace {

constexpr float kGrad = 57.3f;

void SichtKursDerKamera() {
  // Yaw counts from east and a compass from north, hence the 90: yaw 0 shows 90, yaw 1.57 (south)
  // shows 180.
  SichtKurs = KameraGier * kGrad + 90.0f;
}

float AbstandZumSegler() {
  return EntfernungVonAuge3D(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
}

// The pitch from the eye down or up to a point at height z, d metres away
// horizontally; an eye straight above or below the point looks straight at
// it, one on the point looks level.
float NickZu(float z, float d) {
  // An eye 100 m above a point that is 100 m away gives atan2(-100, 100), a pitch of -45 degrees.
  return static_cast<float>(std::atan2(static_cast<double>(AugeZ) - z, static_cast<double>(d)));
}

// The chase camera behind the point (x, y, z) along the camera angles, at
// least 3 m above the terrain.
void Hinterher(float x, float y, float z) {
  AugeX = x - Kameraabstand * std::cos(KameraGier) * std::cos(KameraNick);
  AugeY = y - Kameraabstand * std::sin(KameraGier) * std::cos(KameraNick);
  // A camera looking down has a negative sine, which makes z smaller and so lifts the eye above
  // the point.
  AugeZ = std::min(z + Kameraabstand * std::sin(KameraNick), GetTerrainHeight(AugeX, AugeY) - 3.0f);
}

// Steps 2 to 6 of the fly-by cameras around the point (x, y, z).
void Vorbeiflug(float x, float y, float z) {
  KameraGier = KameraGierZu(x, y, 57.2958f);
  // Too large a height gap is cut by two thirds of Vorbeiflugabstand toward the point. With 300 m,
  // a gap of 150 m exceeds 100, so the eye moves 200 m and ends 50 m on the other side. Any gap up
  // to 300 m ends within the 100 m.
  if (std::fabs(z - AugeZ) > Vorbeiflugabstand / 3.0f)
    AugeZ += (z - AugeZ >= 0 ? 1.0f : -1.0f) * Vorbeiflugabstand / 1.5f;
  AugeZ = std::min(AugeZ, GetTerrainHeight(AugeX, AugeY) - 5.0f);
  KameraRoll = 0;
  // The pitch follows the height corrections above, as it must aim from the final eye height.
  KameraNick = NickZu(z, EntfernungVonAuge2D(x, y));
  SichtKursDerKamera();
  CameraDistance = EntfernungVonAuge3D(x, y, z);
}

// The landing-field and target cameras: behind the glider, looking over it
// toward the point T at horizontal distance d.
void UeberDenSegler(const Punkt3& T, float d) {
  // Guards the division in the pitch when the glider is exactly over the target.
  if (d == 0) d = 0.1f;
  // The bearing is taken from where the eye stood before this call; the eye is moved only
  // afterwards.
  KameraGier = KameraGierZu(T.x, T.y, 57.3f);
  KameraRoll = 0;
  KameraNick = static_cast<float>(std::atan(-(static_cast<double>(T.z) - SegelflugzeugZ) / d));
  // Adding 1.57 turns the sine into the cosine of the yaw, and the cosine below into its negative
  // sine, so this is the same offset behind the glider as in the chase camera.
  AugeX = SegelflugzeugX - Kameraabstand * std::sin(KameraGier + 1.57f) * std::cos(KameraNick);
  AugeY = SegelflugzeugY + Kameraabstand * std::cos(KameraGier + 1.57f) * std::cos(KameraNick);
  // The extra 10 m count only through the sine of the pitch: the steeper the look down, the higher
  // the eye rises over the glider.
  AugeZ = std::min(SegelflugzeugZ + (Kameraabstand + 10.0f) * std::sin(KameraNick),
                   GetTerrainHeight(AugeX, AugeY) - 3.0f);
  SichtKursDerKamera();
  CameraDistance = AbstandZumSegler();
}

const ZusatzObjekt* BetrachtetesObjekt() {
  // The index is checked against both the current count and the table size; on nullptr the callers
  // leave the camera as it was.
  if (SichtObjektIndex < 0 || SichtObjektIndex >= std::min(AnzahlZusatzVerkehr, MaxZusatzVerkehr))
    return nullptr;
  return &ZusatzVerkehr[static_cast<std::size_t>(SichtObjektIndex)];
}

}  // namespace

// The task point of the padlock and target views (x, y; z is left 0).
Punkt3 AufgabenpunktZiel() {
  switch (PadlockZiel) {
    case 0:
      return StartPunkt;
    case 2:
      return WP1Punkt;
    case 3:
      return WP2Punkt;
    // Takes 1 and also any value outside 0 .. 3, so a point is returned in every case.
    default:
      return Punkt3{ReferenzPunkt.x, ReferenzPunkt.y, 0};
  }
}

// --- The outside views -----------------------------------------------------------------

void Verfolgersicht() {
  AugeX = SegelflugzeugX - Kameraabstand * std::cos(KameraGier) * std::cos(KameraNick);
  AugeY = SegelflugzeugY - Kameraabstand * std::sin(KameraGier) * std::cos(KameraNick);
  // Two limits apply in turn: at most 0.5 m below height zero, then at least 3 m above the terrain
  // under the eye. The angles are only read here, unlike in the rear view, which sets them.
  AugeZ = std::min(SegelflugzeugZ + Kameraabstand * std::sin(KameraNick), 0.5f);
  AugeZ = std::min(AugeZ, GetTerrainHeight(AugeX, AugeY) - 3.0f);
  SichtKursDerKamera();
  CameraDistance = AbstandZumSegler();
}

void Hecksicht() {
  // The angles come from the glider's heading and flight path, replacing whatever the camera had
  // before.
  KameraGier = Kurs;
  KameraRoll = 0;
  KameraNick = Bahnwinkel;
  AugeX = SegelflugzeugX - Kameraabstand * std::cos(KameraGier) * std::cos(KameraNick);
  AugeY = SegelflugzeugY - Kameraabstand * std::sin(KameraGier) * std::cos(KameraNick);
  AugeZ = std::min(SegelflugzeugZ - 6.0f + Kameraabstand * std::sin(KameraNick), -5.0f);
  SichtKursDerKamera();
  CameraDistance = AbstandZumSegler();
}

void Vorbeiflugsicht() {
  CameraDistance = AbstandZumSegler();
  // The eye stays put while the glider passes and jumps only once it is farther off than the
  // limit. In level flight with a limit of 300 m it lands 280 m ahead, shifted by a random offset
  // in x and y. The height is left to Vorbeiflug.
  if (CameraDistance > Vorbeiflugabstand) {
    const float weg = (Vorbeiflugabstand - 20.0f) * std::cos(Bahnwinkel);
    const float r1 = static_cast<float>(Random());
    const float r2 = static_cast<float>(Random());
    AugeX = SegelflugzeugX + weg * std::cos(Kurs) + (0.5f - r1) * 40.0f;
    AugeY = SegelflugzeugY + weg * std::sin(Kurs) + (0.5f - r2) * 40.0f;
    CameraDistance = AbstandZumSegler();
  }
  Vorbeiflug(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
}

void FesteKamera() {
  // Only the angles change here; the eye itself is never moved.
  KameraGier = KameraGierZu(SegelflugzeugX, SegelflugzeugY, 57.2958f);
  KameraRoll = 0;
  KameraNick = NickZu(SegelflugzeugZ, EntfernungVonAuge2D(SegelflugzeugX, SegelflugzeugY));
  SichtKursDerKamera();
  CameraDistance = AbstandZumSegler();
  // The chase camera takes this distance over when it comes back: within the
  // range its keys allow.
  Kameraabstand = std::clamp(CameraDistance, 5.0f, 250.0f);
  SichtNormal = 0;
}

LandefeldZiel Landefeldpunkt() {
  if (LandefelderMarkieren == 0) {
    if (AktFlugplatz < 0 || AktFlugplatz >= MaxFlugplaetze) return {};
    const Punkt3& T = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].Bezugspunkt;
    return {true, false, T, Entfernung2D(SegelflugzeugX, SegelflugzeugY, T.x, T.y)};
  }
  // No generated field: no target.
  if (NearestFieldToHome < 1 || NearestFieldToHome > AnzahlOutlandingFields ||
      NearestFieldToHome >= MaxLandefelder)
    return {};
  const Landefeld& feld = OutlandingFields[static_cast<std::size_t>(NearestFieldToHome)];
  return {true, true, feld.Mitte, feld.Entfernung};
}

void Landefeldsicht() {
  const LandefeldZiel ziel = Landefeldpunkt();
  // Without a target the eye and angles keep their last values.
  if (ziel.gefunden) UeberDenSegler(ziel.punkt, ziel.entfernung);
}

void AussensichtZiel() {
  Punkt3 T = AufgabenpunktZiel();
  // The target is put on the ground, so that the pitch aims at the terrain there.
  T.z = GetTerrainHeight(T.x, T.y);
  UeberDenSegler(T, Entfernung2D(SegelflugzeugX, SegelflugzeugY, T.x, T.y));
}

void SichtObjektVerfolgen() {
  const ZusatzObjekt* o = BetrachtetesObjekt();
  if (o == nullptr) return;
  Hinterher(o->x, o->y, o->z);
  SichtKursDerKamera();
  CameraDistance = EntfernungVonAuge3D(o->x, o->y, o->z);
}

void SichtObjektVorbeiflug() {
  const ZusatzObjekt* o = BetrachtetesObjekt();
  if (o == nullptr) return;
  CameraDistance = EntfernungVonAuge3D(o->x, o->y, o->z);
  if (CameraDistance > Vorbeiflugabstand) {
    const float r1 = static_cast<float>(Random());
    const float r2 = static_cast<float>(Random());
    // Kurswinkel counts from north, so 1.57 is subtracted to reach the axes used here: heading 0
    // gives cosine 0 and sine -1, which is north.
    AugeX = o->x + std::cos(o->Kurswinkel - 1.57f) * (Vorbeiflugabstand - 20.0f) + (0.5f - r1) * 40.0f;
    AugeY = o->y + std::sin(o->Kurswinkel - 1.57f) * (Vorbeiflugabstand - 20.0f) + (0.5f - r2) * 40.0f;
    CameraDistance = EntfernungVonAuge3D(o->x, o->y, o->z);
  }
  Vorbeiflug(o->x, o->y, o->z);
}

void FreieKamera() {
  const float s = CtrlUnten() ? 20.0f : 1.0f;
  // Each call moves one step, or 20 with Ctrl; both buttons together cancel out. The horizontal
  // part is not shortened by the pitch, so a tilted camera covers more than s in all.
  if (LinkeMaustaste == 1) {
    AugeX += s * std::cos(KameraGier);
    AugeY += s * std::sin(KameraGier);
    AugeZ -= s * std::sin(KameraNick);
  }
  if (RechteMaustaste == 1) {
    AugeX -= s * std::cos(KameraGier);
    AugeY -= s * std::sin(KameraGier);
    AugeZ += s * std::sin(KameraNick);
  }
  // Holds the eye at least 1 m above the terrain at its new position and no higher than 2500 m
  // above height zero.
  AugeZ = std::max(std::min(AugeZ, GetTerrainHeight(AugeX, AugeY) - 1.0f), -2500.0f);
  ComputeFarMeshColours();
}

// --- Resets -----------------------------------------------------------------------------

void ResetAnsicht() {
  // Acts only from the cockpit with a non-zero Landezustand, and then changes to the chase camera
  // at 25 m.
  if (Cockpitsicht != 1 || Landezustand == 0) return;
  SichtVerfolger = 1;
  SichtVorbeiflug = 0;
  Cockpitsicht = 0;
  SichtHeck = 0;
  TexturesReloaded = 0;
  KartenModus = 0;
  SichtLandefeld = 0;
  SichtFesteKamera = 0;
  SichtObjekt = 0;
  FotoModus = 0;
  SeitenverhaeltnisSetzen();
  Kameraabstand = 25;
}

void CockpitsichtZuruecksetzen() {
  // The object views may have carried the eye far from the glider, so it jumps back with a scenery
  // rebuild. This must run before SichtObjekt is cleared below.
  if (SichtObjekt == 1) {
    Augensprung(SegelflugzeugX + AugeKoerper[0], SegelflugzeugY + AugeKoerper[1],
                SegelflugzeugZ + AugeKoerper[2]);
  }
  SeitenverhaeltnisSetzen();
  TastenZeit[SlotF1] = FrameZaehler;
  Cockpitsicht = 1;
  SichtHeck = 0;
  SichtVerfolger = 0;
  SichtVorbeiflug = 0;
  TexturesReloaded = 0;
  KartenModus = 0;
  SichtLandefeld = 0;
  SichtPadlockLandefeld = 0;
  SichtFesteKamera = 0;
  SichtObjekt = 0;
  ObjektWahl = 0;
  FotoModus = 0;
  SichtPadlockWendepunkt = 0;
  SichtZiel = 0;
  SichtFreieKamera = 0;
  WindSoundFahrt = 9999;
  // The table holds degrees; where no row greater than 0 is found the previous standard pitch
  // stays.
  if (const int r = Bildschirmzeile(BildBreite); r > 0) KopfNickStandard = KopfNickTabelle[r] / kGrad;
  // Works in two stages: a head turned away from the standard is first brought back, and only a
  // call that finds it already there clears KopfVersatzZ. The standard pitch has to be updated
  // before this comparison.
  if (KopfGier != KopfGierStandard || KopfNick != KopfNickStandard) {
    KopfGier = KopfGierStandard;
    KopfNick = KopfNickStandard;
  } else {
    KopfVersatzZ = 0;
  }
  SichtNormal = 1;
  Kameraabstand = 30;
  TexturesReloaded = 1;
}

}  // namespace gw
