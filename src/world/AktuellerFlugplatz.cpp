#include "world/AktuellerFlugplatz.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Geometrie.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "world/Flugplaetze.h"
#include "world/Landefelder.h"

namespace gw {

std::int32_t AktFlugplatz = 0;
float VorigerFlugplatz = 0;
std::array<Punkt3, 5> StartAreaRect{};

namespace {

constexpr double Rechts = 1.5706806;  // 90 / 57.3

std::int32_t Plaetze() {
  return std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, MaxFlugplaetze);
}
bool Gueltig(std::int32_t i) {
  return i >= 0 && i < Plaetze();
}

}  // namespace

void SetFlugplatzMarken(std::int32_t i) {
  if (!Gueltig(i)) {
    ReportWarning("runway marks: airfield " + std::to_string(i) + " refused, the landscape has " +
                  std::to_string(Plaetze()) + " airfields");
    return;
  }
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(i)];
  const Punkt3& R = p.Bezugspunkt;
  const double h = p.Pistenrichtung, L = p.Pistenlaenge, w = p.Pistenbreite;
  const double s = p.Platzrundenseite < 0 ? -Rechts : Rechts;
  // R + a along the runway + b toward the side `seite`, lifted above the ground.
  auto punkt = [&](double a, double b, double seite, float anheben) {
    Punkt3 q{static_cast<float>(R.x + a * std::sin(h) + b * std::sin(seite)),
             static_cast<float>(R.y - a * std::cos(h) - b * std::cos(seite)), 0};
    q.z = GetTerrainHeight(q.x, q.y) - anheben;
    return q;
  };

  Landefeld& piste = OutlandingFields[0];
  piste.Mitte = punkt(0, 0, 0, 0);
  piste.Ecken[0] = punkt(-60, -0.66 * w, h + s, 0.5f);
  piste.Ecken[1] = punkt(L - 60, -0.66 * w, h + s, 0.5f);
  piste.Ecken[2] = punkt(L - 60, -0.33 * w, h - s, 0.5f);
  piste.Ecken[3] = punkt(-60, -0.33 * w, h - s, 0.5f);

  StartAreaRect[0] = punkt(0, 0, 0, 0);
  StartAreaRect[1] = punkt(-5, -10, h + s, 0.3f);
  StartAreaRect[2] = punkt(60, -10, h + s, 0.3f);
  StartAreaRect[3] = punkt(60, -10, h - s, 0.3f);
  StartAreaRect[4] = punkt(-5, -10, h - s, 0.3f);
}

bool AufDerPiste(std::int32_t i, float x, float y) {
  if (!Gueltig(i)) return false;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(i)];
  const double h = p.Pistenrichtung, L = p.Pistenlaenge, w = p.Pistenbreite;
  const double s = p.Platzrundenseite < 0 ? -Rechts : Rechts;
  const double dx = x - p.Bezugspunkt.x, dy = y - p.Bezugspunkt.y;
  // Along the runway from R, and toward side(h + s) across it: the outline
  // reaches 60 m behind R to L - 60 ahead, 0.66 w toward side(h + s) and
  // 0.33 w toward the other side.
  const double laengs = dx * std::sin(h) - dy * std::cos(h);
  const double quer = dx * std::sin(h + s) - dy * std::cos(h + s);
  return laengs >= -60 && laengs <= L - 60 && quer >= -0.66 * w && quer <= 0.33 * w;
}

void SelectNaechstenFlugplatz() {
  float best = 9999999.0f;
  for (std::int32_t i = 0; i < Plaetze(); ++i) {
    Flugplatz& p = Flugplaetze[static_cast<std::size_t>(i)];
    p.AugenAbstand = Entfernung2D(SegelflugzeugX, SegelflugzeugY, p.Pistenstart.x, p.Pistenstart.y);
    if (p.AugenAbstand < best) {
      best = p.AugenAbstand;
      VorigerFlugplatz = static_cast<float>(AktFlugplatz);
      AktFlugplatz = i;
    }
    if (static_cast<float>(AktFlugplatz) != VorigerFlugplatz) SetFlugplatzMarken(AktFlugplatz);
  }
}

void NaechsterFlugplatzStep() {
  if (FrameZaehler % 112 != 0) return;
  for (std::int32_t i = 0; i < Plaetze(); ++i) {
    // A current airfield outside the table gives way to any airfield.
    const float aktuell = Gueltig(AktFlugplatz)
                              ? Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].AugenAbstand
                              : std::numeric_limits<float>::infinity();
    if (aktuell - 100 > Flugplaetze[static_cast<std::size_t>(i)].AugenAbstand) AktFlugplatz = i;
  }
  if (Gueltig(AktFlugplatz)) SetFlugplatzMarken(AktFlugplatz);
}

}  // namespace gw
