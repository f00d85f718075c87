// The padlock views and the smart view of the cockpit: the head turns by
// itself toward the landing place, a task point or the course ahead.
#include <algorithm>
#include <cmath>

#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/CockpitLayout.h"
#include "flight/Turbulenz.h"
#include "render/Transform.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Landefelder.h"

namespace gw {

namespace {

constexpr double kGrad = 57.3;

// Yaw (degrees) of a body-frame direction (bx forward, by right): 0 ahead,
// negative to the right, +-180 behind.
double GierImKoerper(float bx, float by) {
  if (std::fabs(bx) < 0.0001f) bx = 0.0001f;
  double g = -kGrad * std::atan(static_cast<double>(by) / bx);
  if (bx < 0) g += by >= 0 ? -180.0 : 180.0;
  return g;
}

// The head turned toward T, d metres away horizontally (d > 0).
void KopfZu(const Punkt3& T, float d) {
  float bx = 0, by = 0, bz = 0;
  PunktZuKoerper(T.x, T.y, T.z, bx, by, bz);
  const double g = GierImKoerper(bx, by);
  const double n = kGrad * std::atan(-static_cast<double>(bz) / d);
  KopfNickIst = std::clamp(static_cast<float>(n / kGrad), -2.0f * Blickschritt, 15.0f * Blickschritt);
  KopfGierIst = std::clamp(static_cast<float>(g / kGrad), -30.0f * Blickschritt, 30.0f * Blickschritt);
  SichtNick = KopfNickIst - WackelNick;
  SichtGier = -KopfGierIst;
  AugeKoerper = {Pilotenauge.x, Pilotenauge.y, Pilotenauge.z};
  KoerperZuWelt(AugeKoerper[0], AugeKoerper[1], AugeKoerper[2], AugeX, AugeY, AugeZ);
  CameraDistance = 0;
}

void Padlock(const Punkt3& T, float d) {
  // Within 10 m of the target's ground the padlock ends.
  if (T.z - SegelflugzeugZ < 10.0f) CockpitsichtZuruecksetzen();
  KopfZu(T, d > 0 ? d : 0.1f);
}

}  // namespace

void PadlockLandefeld() {
  LandefeldZiel ziel = Landefeldpunkt();
  if (!ziel.gefunden) return;
  if (ziel.aussenlandefeld) ziel.punkt.z = GetTerrainHeight(ziel.punkt.x, ziel.punkt.y);
  Padlock(ziel.punkt, ziel.entfernung);
}

void PadlockWendepunkt() {
  Punkt3 T = AufgabenpunktZiel();
  T.z = GetTerrainHeight(T.x, T.y);
  Padlock(T, Entfernung2D(SegelflugzeugX, SegelflugzeugY, T.x, T.y));
}

void Smartview() {
  const float a = Kompasskurs / static_cast<float>(kGrad) + SichtGier;
  const float px = AugeX + 10000.0f * std::sin(a);
  const float py = AugeY - 10000.0f * std::cos(a);
  float bx = 0, by = 0, bz = 0;
  PunktZuKoerper(px, py, HoeheUeberGrund, bx, by, bz);
  const double g = GierImKoerper(bx, by);
  const double n = std::atan(-static_cast<double>(bz) / 10000.0);
  SmartNick = std::clamp(static_cast<float>(n), -1.0f * Blickschritt, 15.0f * Blickschritt);
  SmartGier = std::clamp(static_cast<float>(g / kGrad), -30.0f * Blickschritt, 30.0f * Blickschritt);
}

}  // namespace gw
