/*
 * Draws simple shapes in two ways: straight through OpenGL, and through the Fgw kit into the
 * virtual buffer selected at the time. Most of the 3D functions take world positions, turn them
 * into depth, lateral and down, and pass these to GLVertexSicht; DrawLine3D expects view
 * coordinates already. The 2D rectangles replace the projection matrix. The kit calls work from a
 * current position and a current colour, so the buffer functions set both as needed before each
 * shape. Colours are 0 to 1 floats for the OpenGL lines and rectangles and 0 to 255 integers for
 * the kit.
 */
#include "render/Primitive.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/Zufall.h"
#include "render/Transform.h"
#include "tasks/Karte.h"
#include "world/Flugplaetze.h"

namespace gw {

namespace {

struct SichtPunkt {
  float d, l, h;  // depth, lateral, down
};

SichtPunkt InSicht(float x, float y, float z) {
  SichtPunkt p;
  PunktZuSicht(x, y, z, p.d, p.l, p.h);
  return p;
}

void Linie(const SichtPunkt& a, const SichtPunkt& b) {
  glBegin(GL_LINES);
  GLVertexSicht(a.d, a.l, a.h);
  GLVertexSicht(b.d, b.l, b.h);
  glEnd();
}

// Replaces the projection and leaves the matrix mode on GL_PROJECTION. Nothing is put back, so a
// caller that goes on in 3D must load its own projection again.
void Ortho2D() {
  glShadeModel(GL_FLAT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The origin is the lower left corner with y upward, unlike the virtual buffers, where y grows
  // downward.
  gluOrtho2D(0, BildBreite - 1, 0, BildHoehe - 1);
}

// Shared by the filled and the framed rectangle: the corners run round the outline, which suits
// both a polygon and a closed line loop. Blending is used only if alpha differs from exactly 1,
// and is then off afterwards whatever it was before.
void Rechteck2D(GLenum mode, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, float r,
                float g, float b, float alpha) {
  Ortho2D();
  const bool blend = alpha != 1.0f;
  if (blend) {
    glColor4f(r, g, b, alpha);
    glEnable(GL_BLEND);
  } else {
    glColor3f(r, g, b);
  }
  glBegin(mode);
  glVertex2i(x1, y1);
  glVertex2i(x2, y1);
  glVertex2i(x2, y2);
  glVertex2i(x1, y2);
  glEnd();
  if (blend) glDisable(GL_BLEND);
}

}  // namespace

// Takes view coordinates, not world positions. The line width and flat shading stay set
// afterwards.
void DrawLine3D(float d1, float l1, float h1, float d2, float l2, float h2, float width, float r, float g,
                float b) {
  glShadeModel(GL_FLAT);
  glColor3f(r, g, b);
  glLineWidth(width);
  Linie({d1, l1, h1}, {d2, l2, h2});
}

void DrawSoftLine3D(float x1, float y1, float z1, float x2, float y2, float z2, float width, float r, float g,
                    float b, float alpha) {
  const SichtPunkt a = InSicht(x1, y1, z1), e = InSicht(x2, y2, z2);
  glShadeModel(GL_FLAT);
  // The blend function is not set here; the one in force decides how alpha acts.
  if (alpha != 1.0f) {
    glEnable(GL_BLEND);
    glColor4f(r, g, b, alpha);
    glLineWidth(width);
    Linie(a, e);
    glDisable(GL_BLEND);
  } else {
    glColor3f(r, g, b);
    glLineWidth(width);
    Linie(a, e);
  }
}

void DrawSegmentedLine3D(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g,
                         float b, float alpha) {
  glShadeModel(GL_FLAT);
  glEnable(GL_BLEND);
  SichtPunkt s, e;
  // The line runs from the second point to the first, so s is the far end of the parameter list
  // and e, where the line is widest, is (x1, y1, z1).
  PunktZuCockpitSicht(x2, y2, z2, s.d, s.l, s.h);
  PunktZuCockpitSicht(x1, y1, z1, e.d, e.l, e.h);
  // Number of whole 5 m segments; a cable shorter than 5 m is one segment.
  const std::int32_t n = static_cast<std::int32_t>(
      std::max<std::int64_t>(Trunc(Entfernung3D(x2, y2, z2, x1, y1, z1) / 5.0f), 1));
  // n is at least 1, so even two equal points cause no division by zero.
  const SichtPunkt step{(e.d - s.d) / n, (e.l - s.l) / n, (e.h - s.h) / n};
  auto punkt = [&](std::int32_t k) {
    return SichtPunkt{s.d + k * step.d, s.l + k * step.l, s.h + k * step.h};
  };
  glColor4f(r, g, b, alpha);
  if (n >= 4) {
    glLineWidth(1);
    Linie(s, punkt(1));
  }
  // The last (up to) four segments toward E, 4 px wide at E.
  for (std::int32_t k = std::max<std::int32_t>(n - 4, 0); k < n; ++k) {
    // The width depends on the distance from E in segments: for n = 10 the segments 6 to 9 are 1,
    // 2, 3 and 4 pixels wide, for n = 2 the two are 3 and 4.
    glLineWidth(static_cast<float>(4 - (n - 1 - k)));
    Linie(punkt(k), punkt(k + 1));
  }
  glDisable(GL_BLEND);
}

// The size falls with the square of the remaining distance to 6000 m: 30 pixels at 0 m, 30 / 4 =
// 7.5 rounded to 8 at 3000 m, and the lower limit of 2 at 6000 m.
float PointSpriteSize(std::int32_t dp) {
  const double q = 6000.0 - dp;
  const double size = std::min(std::max(q * q / 36000000.0 * 30.0, 2.0), 50.0);
  return static_cast<float>(Round(size));
}

// Sets n points evenly from a to b, both ends included. The 6000 m limit is tested at a only.
void DrawPointSprite3D(std::int16_t n, float ax, float ay, float az, float bx, float by, float bz,
                       std::int32_t colour) {
  const float dA = EntfernungVonAuge3D(ax, ay, az);
  if (dA >= 6000 || n <= 1) return;
  const SichtPunkt a = InSicht(ax, ay, az), e = InSicht(bx, by, bz);
  if (a.d <= 5 && e.d <= 5) return;
  // n points have n - 1 gaps between them; the return above for n <= 1 keeps this from being 0.
  const float m = static_cast<float>(n - 1);
  const SichtPunkt step{(e.d - a.d) / m, (e.l - a.l) / m, (e.h - a.h) / m};
  glEnable(GL_BLEND);
  glEnable(GL_POINT_SMOOTH);
  // Red is in the lowest byte, then green, then blue.
  glColor3f(static_cast<float>(colour & 0xFF), static_cast<float>((colour >> 8) & 0xFF),
            static_cast<float>((colour >> 16) & 0xFF));
  for (std::int32_t i = 0; i < n; ++i) {
    const SichtPunkt p{a.d + i * step.d, a.l + i * step.l, a.h + i * step.h};
    // Points behind the eye or closer than 5 m in depth are skipped one by one, so a row that
    // passes the eye is drawn in part.
    if (p.d < 5) continue;
    const auto dp = static_cast<std::int32_t>(Round(std::sqrt(p.d * p.d + p.l * p.l + p.h * p.h)));
    // OpenGL does not accept glPointSize between glBegin and glEnd, so each point has a block of
    // its own.
    glPointSize(PointSpriteSize(dp));
    glBegin(GL_POINTS);
    GLVertexSicht(p.d, p.l, p.h);
    glEnd();
  }
  glDisable(GL_BLEND);
  glDisable(GL_POINT_SMOOTH);
}

void FillRect2D(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, float r, float g, float b,
                float alpha) {
  Rechteck2D(GL_POLYGON, x1, y1, x2, y2, r, g, b, alpha);
}

void FrameRect2D(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, float r, float g,
                 float b, float alpha) {
  Rechteck2D(GL_LINE_LOOP, x1, y1, x2, y2, r, g, b, alpha);
}

// --- 2D into the selected virtual buffer -------------------------------------------

namespace {

void Farbe(std::int32_t r, std::int32_t g, std::int32_t b) {
  FgwSetColor(FgwMapRGB(r, g, b));
}

// The point at distance d from (x, y) in direction h (radians, clockwise from up).
void Richtungspunkt(std::int32_t x, std::int32_t y, double d, double h, int& px, int& py) {
  // Sine goes to x and the cosine is subtracted from y, because y grows downward: direction 0
  // leads to (x, y - d), a quarter turn to (x + d, y).
  px = x + static_cast<int>(Round(d * std::sin(h)));
  py = y - static_cast<int>(Round(d * std::cos(h)));
}

// Triangle of the plane marker: base centre at `basis`, tip at `spitze`,
// half-width `halb`, in direction h (radians); tip, right corner, left corner.
std::array<int, 6> MarkerDreieck(std::int32_t x, std::int32_t y, double h, double basis, double spitze,
                                 double halb) {
  std::array<int, 6> p{};
  int cx, cy;
  Richtungspunkt(x, y, basis, h, cx, cy);
  Richtungspunkt(x, y, spitze, h, p[0], p[1]);
  // The base corners lie at right angles to the direction, on both sides of the base centre. At
  // (100, 100) with h = 0, basis 14, spitze 29 and halb 7 the tip is (100, 71) and the corners are
  // (107, 86) and (93, 86).
  const double rechts = h + 90 / GradProRad, links = h - 90 / GradProRad;
  Richtungspunkt(cx, cy, halb, rechts, p[2], p[3]);
  Richtungspunkt(cx, cy, halb, links, p[4], p[5]);
  return p;
}

}  // namespace

void FgTextXY(std::int32_t x, std::int32_t y, std::int32_t justify, std::int32_t r, std::int32_t g,
              std::int32_t b, std::string_view text) {
  FgfSetJustify(justify, -1);
  FgwMove(x, y);
  Farbe(r, g, b);
  FgfPrint(text, static_cast<int>(text.size()));
}

// Same steps as FgTextXY, but the text goes through the kit's clipped print.
void FgTextXY2(std::int32_t x, std::int32_t y, std::int32_t justify, std::int32_t r, std::int32_t g,
               std::int32_t b, std::string_view text) {
  FgfSetJustify(justify, -1);
  FgwMove(x, y);
  Farbe(r, g, b);
  FgfPrintClipped(text, static_cast<int>(text.size()));
}

void FgCircle(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t r, std::int32_t g,
              std::int32_t b) {
  // The kit's circle call takes only a radius; the centre is the current position, so the move
  // must come first.
  FgwMove(x, y);
  Farbe(r, g, b);
  FgwCircleAt(radius);
}

void FgCircleFilled(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t r, std::int32_t g,
                    std::int32_t b) {
  FgwMove(x, y);
  Farbe(r, g, b);
  FgwCircleFilledAt(radius);
}

void FgFillRect(std::int32_t minx, std::int32_t miny, std::int32_t maxx, std::int32_t maxy, std::int32_t r,
                std::int32_t g, std::int32_t b) {
  Farbe(r, g, b);
  // The kit wants both x limits before both y limits, while the parameters here come corner by
  // corner.
  FgwRectFill(minx, maxx, miny, maxy);
}

void FgFrameBox(std::int32_t minx, std::int32_t miny, std::int32_t maxx, std::int32_t maxy, std::int32_t bx,
                std::int32_t by, std::int32_t r, std::int32_t g, std::int32_t b) {
  // The border size is a setting of the kit, not an argument of the box call, so it has to be set
  // first.
  FgwSetBoxBorder(bx, by);
  Farbe(r, g, b);
  FgwDrawBox(minx, maxx, miny, maxy);
}

void FgLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t r,
            std::int32_t g, std::int32_t b) {
  FgwMove(x1, y1);
  Farbe(r, g, b);
  FgwDrawTo(x2, y2);
}

// The heading is in degrees here, whereas FgDrawArrowMarker takes radians.
void FgDrawPlaneMarker(std::int32_t x, std::int32_t y, float heading) {
  const double h = heading / GradProRad;
  // The position serves all three circles. The disc of radius 9 comes last and leaves the white
  // ring at 10 and the black one at 11 visible.
  FgwMove(x, y);
  Farbe(0, 0, 0);
  FgwCircleAt(11);
  Farbe(255, 255, 255);
  FgwCircleAt(10);
  // Red on the map screen, which shows the kit's colours with red and blue exchanged.
  Farbe(0, 0, 255);
  FgwCircleFilledAt(9);
  // Three nested triangles, each reaching further than the one before (tips at 27, 29 and 31),
  // give the filled arrow a white and then a black edge.
  std::array<int, 6> p = MarkerDreieck(x, y, h, 15, 27, 5.5);
  FgwPolygonFill(p.data(), 3);
  Farbe(255, 255, 255);
  p = MarkerDreieck(x, y, h, 14, 29, 7);
  FgwPolygonOutline(p.data(), 3);
  Farbe(0, 0, 0);
  p = MarkerDreieck(x, y, h, 12, 31, 9.3);
  FgwPolygonOutline(p.data(), 3);
}

void FgDrawArrowMarker(std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g, std::int32_t b,
                       float heading) {
  const double h = heading;
  std::array<int, 6> p{};
  Richtungspunkt(x, y, 20, h, p[0], p[1]);
  // The two added angles are about 120 and 240 degrees. At (100, 100) with heading 0 the tip is
  // (100, 80) and the rear corners are (109, 105) and (91, 105), so the longer tip shows the
  // direction.
  Richtungspunkt(x, y, 10, h + 2.094240837696335, p[2], p[3]);
  Richtungspunkt(x, y, 10, h + 4.18848167539267, p[4], p[5]);
  Farbe(r, g, b);
  FgwPolygonFill(p.data(), 3);
  Farbe(0, 0, 0);
  FgwPolygonOutline(p.data(), 3);
}

void FgDrawAirfieldMarkers() {
  const double spanneX = static_cast<double>(KarteXRechts) - KarteXLinks;
  const double spanneY = static_cast<double>(KarteYOben) - KarteYUnten;
  // A map section without width or height has no scale, so nothing is drawn.
  if (spanneX == 0 || spanneY == 0) return;
  // Positions this far off the buffer cannot touch it (the map pixels are
  // held within 2^30).
  constexpr std::int64_t kWeit = std::int64_t{1} << 29;
  // Held to the size of the table, so a wrong count cannot lead past its end.
  const std::int32_t n = std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, MaxFlugplaetze);
  for (std::int32_t i = 0; i < n; ++i) {
    const Punkt3& p = Flugplaetze[i].Bezugspunkt;
    // Map pixel less the section's offset gives the buffer position. The subtraction is done in 64
    // bits, as two large 32-bit values could overflow.
    const std::int64_t px = static_cast<std::int64_t>(MapPixelX(p.x)) - KarteAusschnitt[0];
    const std::int64_t py = static_cast<std::int64_t>(MapPixelY(p.y)) - KarteAusschnitt[2];
    // Besides saving work, this keeps both values small enough for the casts to int below.
    if (px < -kWeit || px > kWeit || py < -kWeit || py > kWeit) continue;
    FgwMove(static_cast<int>(px), static_cast<int>(py));
    Farbe(0, 0, 0);
    FgwCircleAt(7);
    Farbe(5, 240, 255);
    // One pixel smaller than the black circle, so that stays visible as an outline.
    FgwCircleFilledAt(6);
  }
}

}  // namespace gw
