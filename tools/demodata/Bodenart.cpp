/*
 * Classifies a ground point in layers: natural ground, river, villages, estates, roads, then
 * runways. A later layer overwrites an earlier one, so the order of the blocks in the
 * four-argument BodenartBei is their priority. The natural ground is set aside before the river,
 * so callers get it along with the top kind. The two-argument form finds height and slope itself
 * and returns only the top kind.
 */
#include "Bodenart.h"

#include <cmath>

#include "Landschaft.h"

namespace demo {

using namespace land;

namespace {

double StrasseTalX(double y) {
  return FlussX(y) + 900 + 200 * std::sin(y / 3000);
}
double StrasseQuerY(double x) {
  return 44500 + 1500 * std::sin(x / 7000);
}

// Returns the first village whose circle holds the point, edge included, or null outside them all.
const Dorf* DorfBei(double x, double y) {
  for (const auto& d : Doerfer())
    if (std::hypot(x - d.x, y - d.y) <= d.r) return &d;
  return nullptr;
}

}  // namespace

const std::vector<Werk>& Werke() {
  // Every third village has its estate just outside it, on level ground off
  // the river and the airfields.
  static const std::vector<Werk> w = [] {
    std::vector<Werk> l;
    const auto& d = Doerfer();
    for (std::size_t k = 0; k < d.size(); k += 3) {
      const double a = Hash(static_cast<int>(k), 4, 11) * 6.2831853;
      // The estate's half diagonal is about 230 m, so a centre 260 m beyond the village edge keeps
      // it clear of the circle by some 30 m.
      const double cx = d[k].x + (d[k].r + 260) * std::cos(a), cy = d[k].y + (d[k].r + 260) * std::sin(a);
      bool frei = std::fabs(cx - FlussX(cy)) > 600;
      for (const auto& p : Plaetze()) frei = frei && std::hypot(cx - p.x, cy - p.y) > 3000;
      if (frei) l.push_back({cx - 190, cy - 130, cx + 190, cy + 130});
    }
    return l;
  }();
  return w;
}

void Parzelle(const Dorf& d, double x, double y, int& pi, int& pj) {
  // Floor, not a plain cast: 5 m west of the centre gives -1, where truncation would give 0 and
  // merge the plots on both sides.
  pi = static_cast<int>(std::floor((x - d.x) / 22));
  pj = static_cast<int>(std::floor((y - d.y) / 22));
}

Bodenart BodenartBei(double x, double y) {
  double gx = 0, gy = 0;
  const double e = GitterHoehe(x, y, &gx, &gy);
  return BodenartBei(x, y, e, std::hypot(gx, gy)).art;
}

Befund BodenartBei(double x, double y, double e, double hang) {
  Bodenart art = Bodenart::Feld;

  // Woods: patches on the hills, every steep face and the ridge's flanks.
  const double w = Rauschen(x, y, 1800, 3) + 0.35 * Rauschen(x, y, 600, 4);
  bool wald = w > 0.24 || hang > 0.17 || (e > 900 && e < 1230);
  for (const auto& p : Plaetze()) wald = wald && std::hypot(x - p.x, y - p.y) > p.laenge / 2 + 500;
  if (wald) art = Bodenart::Wald;
  // From 1230 up this replaces woods too, however steep the face.
  if (e >= 1230) art = hang > 0.22 ? Bodenart::Fels : Bodenart::Alm;
  const Bodenart grund = art;

  // River and its bank trees.
  const double fluss = std::fabs(x - FlussX(y));
  if (fluss < 45) art = Bodenart::Ufer;
  if (fluss < 16) art = Bodenart::Fluss;

  // Villages: roofs and gardens on 22 m plots, a street grid.
  if (const Dorf* d = DorfBei(x, y)) {
    const double r = std::hypot(x - d->x, y - d->y);
    int pi = 0, pj = 0;
    Parzelle(*d, x, y, pi, pj);
    // The share of roofs falls from 0.85 at the centre to 0.25 at the edge.
    const double dichte = 0.85 - 0.6 * r / d->r;
    // Distances are mirrored about the centre, so the central streets are 12 m wide and the others
    // 6 m.
    if (std::fmod(std::fabs(x - d->x), 88.0) < 6 || std::fmod(std::fabs(y - d->y), 110.0) < 6)
      art = Bodenart::Dorfstrasse;
    else if (Hash(pi, pj, 13) < dichte)
      art = Bodenart::Dach;
    else
      art = Bodenart::Garten;
  }

  // Industrial estates: halls on concrete.
  for (const auto& k : Werke()) {
    if (x < k.x0 || x > k.x1 || y < k.y0 || y > k.y1) continue;
    // Cells of 95 x 65 m split the 380 x 260 m estate into 4 x 4 halls of 68 x 42 m.
    const double u = std::fmod(x - k.x0, 95.0), v = std::fmod(y - k.y0, 65.0);
    art = u > 12 && u < 80 && v > 10 && v < 52 ? Bodenart::Werkshalle : Bodenart::Werkshof;
  }

  // Roads.
  if (std::fabs(x - StrasseTalX(y)) < 5 || (x < 52000 && std::fabs(y - StrasseQuerY(x)) < 5))
    art = Bodenart::Strasse;

  // Runways and their mown margins.
  for (const auto& p : Plaetze()) {
    const double h = p.kursA / 57.3;
    // Unit vector along the runway with y growing southward: course 0 gives (0, -1), course 90
    // about (1, 0).
    const double fx = std::sin(h), fy = -std::cos(h);
    const double dx = x - p.x, dy = y - p.y;
    const double laengs = dx * fx + dy * fy, quer = -dx * fy + dy * fx;
    if (std::fabs(laengs) < p.laenge / 2 + 80 && std::fabs(quer) < p.breite / 2 + 60)
      art = Bodenart::Platzrand;
    // Tested after the wider margin, which would otherwise cover the runway.
    if (std::fabs(laengs) < p.laenge / 2 && std::fabs(quer) < p.breite / 2) art = Bodenart::Piste;
  }
  return {art, grund};
}

}  // namespace demo
