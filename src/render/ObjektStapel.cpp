/*
 * Collects triangles and lines in eye coordinates in fixed global arrays and draws them from
 * client memory in as few calls as the order of faces allows. Both ways in drop what lies outside
 * the view or faces away before using any space, and both share Zustand for the GL state and
 * Zeiger for the array layout. Zeichenlauf needs Beginn, then the faces, then Zeichnen, and keeps
 * the order of the faces. The stack gives each face a kind number, and ZeichneObjektStapel groups
 * the faces by that number. A full buffer is drawn early, so one model or one frame may take more
 * than one flush.
 */
#include "render/ObjektStapel.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "render/GLZustand.h"

namespace gw {

std::int64_t StapelGezeichnet = 0;
std::int64_t LaufDreiecke = 0, LaufLinien = 0;

// The 0.5 turns the truncating cast into rounding: 0.5 gives 127.5 + 0.5 = 128. For 1.0 the sum is
// 255.5, which still truncates to 255, so the clamped range cannot overflow the byte.
std::uint8_t Farbbyte(float f) {
  const float c = std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f;
  return static_cast<std::uint8_t>(c);
}

bool Rueckseite(const Ecke& a, const Ecke& b, const Ecke& c) {
  // Normal of the counter-clockwise turn against the eye's direction to the
  // face: positive when the face runs clockwise as seen from the eye.
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  // The eye is the origin, so corner a is itself the direction from eye to face. With a = (0, 0,
  // -1), b = (1, 0, -1), c = (0, 1, -1) the normal is (0, 0, 1) and the sum -1: counter-clockwise,
  // a back face. Edge-on and degenerate triangles give 0 and count as back faces too.
  return nx * a.x + ny * a.y + nz * a.z <= 0;
}

namespace {

// The projection in use, to leave out triangles wholly outside the view
// (OpenGL would clip them, after the vertex work).
struct Pyramide {
  std::array<float, 16> p{};  // column-major, as OpenGL gives it
  // While this is false Draussen leaves nothing out, so a projection not yet read can cost time
  // but not faces.
  bool gueltig = false;
  void Lies() {
    glGetFloatv(GL_PROJECTION_MATRIX, p.data());
    gueltig = true;
  }
  // The outcode of a point: one bit for each clip plane it lies outside.
  unsigned Code(const Ecke& e) const {
    // Only the projection is applied, because the corners are already in eye coordinates.
    const float x = p[0] * e.x + p[4] * e.y + p[8] * e.z + p[12];
    const float y = p[1] * e.x + p[5] * e.y + p[9] * e.z + p[13];
    const float z = p[2] * e.x + p[6] * e.y + p[10] * e.z + p[14];
    const float w = p[3] * e.x + p[7] * e.y + p[11] * e.z + p[15];
    // Comparing with w instead of dividing by it keeps the test right for points behind the eye,
    // where w is not positive. A point with x = 12 and w = 10 sets bit 1.
    return (x > w ? 1u : 0u) | (x < -w ? 2u : 0u) | (y > w ? 4u : 0u) | (y < -w ? 8u : 0u) |
           (z > w ? 16u : 0u) | (z < -w ? 32u : 0u);
  }
  // The codes are combined with AND: the face goes only if one and the same plane has all its
  // corners outside. Codes 1, 2 and 0 give 0, and the face stays, since it may cross the view.
  bool Draussen(const Ecke& a, const Ecke& b, const Ecke& c) const {
    return gueltig && (Code(a) & Code(b) & Code(c)) != 0;
  }
  bool Draussen(const Ecke& a, const Ecke& b) const { return gueltig && (Code(a) & Code(b)) != 0; }
};
// Kept apart because a model and the stack read the projection at different times, and the stack's
// copy must outlast the models drawn in between.
Pyramide g_laufPyramide, g_stapelPyramide;

void Zustand(const FlaechenArt& art) {
  GLSchalten(GLSchalter::Textur2D, art.textur != 0);
  if (art.textur != 0) {
    GLBindeTextur(art.textur);
    GLTexturUmgebung(art.haube ? GL_BLEND : GL_REPLACE);
  }
  // The switch means culling on, so it is the reverse of zweiseitig.
  GLSchalten(GLSchalter::Rueckseiten, art.zweiseitig == 0);
  GLSchalten(GLSchalter::Mischen, art.mischen != 0);
  GLTiefeSchreiben(art.tiefe != 0);
  if (art.linien) GLLinienbreite(static_cast<float>(art.breite));
}

// The stride is a whole Ecke, so the first and count of glDrawArrays are in corners from e. OpenGL
// reads the memory at the draw call, so it must hold the corners until then.
void Zeiger(const Ecke* e) {
  glVertexPointer(3, GL_FLOAT, sizeof(Ecke), &e->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Ecke), &e->u);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Ecke), &e->r);
}

// --- Zeichenlauf -------------------------------------------------------------------

constexpr int kLaufEcken = 16384;
constexpr int kLaeufe = 2048;
// A stretch of g_laufEcken drawn with one state; erste and anzahl count corners, not faces.
struct Lauf {
  FlaechenArt art;
  int erste = 0, anzahl = 0;
};
std::array<Ecke, kLaufEcken> g_laufEcken;
std::array<Lauf, kLaeufe> g_laeufe;
int g_laufEckenZahl = 0, g_laufZahl = 0;

// Makes room for n corners and books them on the last run, or on a new one when the kind changes.
// It must run before the corners are stored, because a new run starts at the present
// g_laufEckenZahl. Two triangles of one kind and then a line give the runs (0, 6) and (6, 2).
void LaufPlatz(const FlaechenArt& art, int n) {
  if (g_laufEckenZahl + n > kLaufEcken || (g_laufZahl == kLaeufe && !(g_laeufe[kLaeufe - 1].art == art))) {
    // Not expected for a model of 1500 faces; draws what is there first.
    Zeichenlauf::Zeichnen(1.0f);
    Zeichenlauf::Beginn();
  }
  if (g_laufZahl == 0 || !(g_laeufe[static_cast<std::size_t>(g_laufZahl - 1)].art == art))
    g_laeufe[static_cast<std::size_t>(g_laufZahl++)] = {art, g_laufEckenZahl, 0};
  g_laeufe[static_cast<std::size_t>(g_laufZahl - 1)].anzahl += n;
}

// --- The scenery stack ---------------------------------------------------------------

constexpr int kStapelDreiecke = 1 << 16;  // 65536 triangles a flush
constexpr int kStapelLinien = 1 << 14;
// Kind numbers are stored in one byte per face, so this may not grow beyond 256.
constexpr int kArten = 48;

std::array<FlaechenArt, kArten> g_arten;
int g_artenZahl = 0;
// Kind found last, tried first because neighbouring faces are often alike. It goes back to -1 at a
// flush, when the numbers are given out anew.
int g_letzteArt = -1;

std::array<Ecke, 3 * kStapelDreiecke> g_dreiecke;
std::array<std::uint8_t, kStapelDreiecke> g_dreieckArt;
int g_dreieckZahl = 0;
std::array<Ecke, 2 * kStapelLinien> g_linien;
std::array<std::uint8_t, kStapelLinien> g_linieArt;
int g_linienZahl = 0;
// The sorted copies the flush draws from.
std::array<Ecke, 3 * kStapelDreiecke> g_sortiert;
std::array<Ecke, 2 * kStapelLinien> g_linienSortiert;

// Returns the number of a kind, entering it if it is new. With the table full it first flushes the
// whole stack, which sets the counts to 0, so callers must take their face index after this call.
int ArtNummer(const FlaechenArt& art) {
  if (g_letzteArt >= 0 && g_arten[static_cast<std::size_t>(g_letzteArt)] == art) return g_letzteArt;
  for (int k = 0; k < g_artenZahl; ++k)
    if (g_arten[static_cast<std::size_t>(k)] == art) return g_letzteArt = k;
  if (g_artenZahl == kArten) ZeichneObjektStapel();
  g_arten[static_cast<std::size_t>(g_artenZahl)] = art;
  return g_letzteArt = g_artenZahl++;
}

// The drawing order of a kind of face: opaque faces by texture, then the
// blended faces that write depth (shadows), lines, and last the translucent
// faces.
int Rang(const FlaechenArt& a) {
  // Lines are tested first, so a blended line still ranks 2.
  if (a.linien) return 2;
  if (!a.mischen) return 0;
  return a.tiefe ? 1 : 3;
}

}  // namespace

namespace Zeichenlauf {

// Faces collected but not drawn are discarded. The projection must be set before this call and
// stay the same until Zeichnen, as faces are left out against the copy read here.
void Beginn() {
  g_laufEckenZahl = 0;
  g_laufZahl = 0;
  g_laufPyramide.Lies();
}

void Dreieck(const FlaechenArt& art, const Ecke& a, const Ecke& b, const Ecke& c) {
  // Both tests come before LaufPlatz, so a face left out neither opens a run nor takes space.
  if (g_laufPyramide.Draussen(a, b, c)) return;
  if (!art.zweiseitig && Rueckseite(a, b, c)) return;
  LaufPlatz(art, 3);
  g_laufEcken[static_cast<std::size_t>(g_laufEckenZahl++)] = a;
  g_laufEcken[static_cast<std::size_t>(g_laufEckenZahl++)] = b;
  g_laufEcken[static_cast<std::size_t>(g_laufEckenZahl++)] = c;
}

void Linie(const FlaechenArt& art, const Ecke& a, const Ecke& b) {
  if (g_laufPyramide.Draussen(a, b)) return;
  LaufPlatz(art, 2);
  g_laufEcken[static_cast<std::size_t>(g_laufEckenZahl++)] = a;
  g_laufEcken[static_cast<std::size_t>(g_laufEckenZahl++)] = b;
}

// Draws the runs and empties them, so a second call draws nothing. The GL state stays as the last
// run set it, and the vertex arrays stay on.
void Zeichnen(float haubeAlpha) {
  if (g_laufZahl == 0) return;
  GLPunktFelder(true, true);
  Zeiger(g_laufEcken.data());
  bool haubenfarbe = false;
  for (int k = 0; k < g_laufZahl; ++k) {
    const Lauf& l = g_laeufe[static_cast<std::size_t>(k)];
    Zustand(l.art);
    // The colour is the same for each canopy run, so it is sent once, at the first of them.
    if (l.art.haube && !haubenfarbe) {
      const GLfloat farbe[4] = {1, 1, 1, haubeAlpha};
      glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, farbe);
      haubenfarbe = true;
    }
    glDrawArrays(l.art.linien ? GL_LINES : GL_TRIANGLES, l.erste, l.anzahl);
    if (l.art.linien)
      LaufLinien += l.anzahl / 2;
    else
      LaufDreiecke += l.anzahl / 3;
  }
  g_laufEckenZahl = 0;
  g_laufZahl = 0;
}

}  // namespace Zeichenlauf

void StapelDreieck(const FlaechenArt& art, const Ecke& a, const Ecke& b, const Ecke& c) {
  // Read at the first face after a flush, so a projection changed while faces are stacked goes
  // unnoticed until the next flush.
  if (!g_stapelPyramide.gueltig) g_stapelPyramide.Lies();
  if (g_stapelPyramide.Draussen(a, b, c)) return;
  if (!art.zweiseitig && Rueckseite(a, b, c)) return;
  if (g_dreieckZahl == kStapelDreiecke) ZeichneObjektStapel();
  // The number comes before the index: ArtNummer may flush, and an index taken earlier would point
  // past the emptied stack.
  const int n = ArtNummer(art);
  const std::size_t i = static_cast<std::size_t>(g_dreieckZahl++);
  g_dreiecke[3 * i] = a;
  g_dreiecke[3 * i + 1] = b;
  g_dreiecke[3 * i + 2] = c;
  g_dreieckArt[i] = static_cast<std::uint8_t>(n);
}

void StapelLinie(const FlaechenArt& art, const Ecke& a, const Ecke& b) {
  if (!g_stapelPyramide.gueltig) g_stapelPyramide.Lies();
  if (g_stapelPyramide.Draussen(a, b)) return;
  if (g_linienZahl == kStapelLinien) ZeichneObjektStapel();
  const int n = ArtNummer(art);
  const std::size_t i = static_cast<std::size_t>(g_linienZahl++);
  g_linien[2 * i] = a;
  g_linien[2 * i + 1] = b;
  g_linieArt[i] = static_cast<std::uint8_t>(n);
}

std::int32_t StapelDreiecke() {
  return g_dreieckZahl;
}
std::int32_t StapelLinien() {
  return g_linienZahl;
}

void ZeichneObjektStapel() {
  // Cleared before the early return, so the next frame reads its projection even when all faces of
  // this one were left out.
  g_stapelPyramide.gueltig = false;
  if (g_dreieckZahl == 0 && g_linienZahl == 0) {
    g_artenZahl = 0;
    g_letzteArt = -1;
    return;
  }
  StapelGezeichnet += g_dreieckZahl + g_linienZahl;
  GLZustandAbgleichen();
  GLModellGrundzustand();
  GLSchalten(GLSchalter::Alphatest, true);
  const GLFelder vorher = GLPunktFelderStand();
  GLPunktFelder(true, true);

  // Counting sort of the triangles by their kind, stable within a kind.
  std::array<int, kArten + 1> anfang{};
  // Each count goes one place higher, so that after the running sum anfang[k] is the first
  // triangle of kind k and anfang[k + 1] the end. Kinds 0, 1, 0 count as 0, 2, 1 and sum to 0, 2,
  // 3.
  for (int t = 0; t < g_dreieckZahl; ++t) ++anfang[static_cast<std::size_t>(g_dreieckArt[t]) + 1];
  for (int k = 0; k < kArten; ++k)
    anfang[static_cast<std::size_t>(k) + 1] += anfang[static_cast<std::size_t>(k)];
  // A copy moves on as triangles are placed; anfang must stay as it is for the draw loop. In the
  // example the third triangle goes to place 1, corners 3 to 5.
  std::array<int, kArten + 1> pos = anfang;
  for (int t = 0; t < g_dreieckZahl; ++t) {
    const std::size_t z = 3 * static_cast<std::size_t>(pos[g_dreieckArt[static_cast<std::size_t>(t)]]++);
    std::copy_n(&g_dreiecke[3 * static_cast<std::size_t>(t)], 3, &g_sortiert[z]);
  }

  // The kinds in drawing order: by rank, then texture.
  std::array<int, kArten> reihe{};
  for (int k = 0; k < g_artenZahl; ++k) reihe[static_cast<std::size_t>(k)] = k;
  // Only the list of numbers is sorted. The kinds keep their places in g_arten, as the faces refer
  // to them by number.
  std::stable_sort(reihe.begin(), reihe.begin() + g_artenZahl, [](int a, int b) {
    const FlaechenArt &x = g_arten[static_cast<std::size_t>(a)], &y = g_arten[static_cast<std::size_t>(b)];
    if (Rang(x) != Rang(y)) return Rang(x) < Rang(y);
    return x.textur < y.textur;
  });

  for (int r = 0; r < g_artenZahl; ++r) {
    const int k = reihe[static_cast<std::size_t>(r)];
    const FlaechenArt& art = g_arten[static_cast<std::size_t>(k)];
    if (art.linien) {
      // Lines of this kind, gathered in place (there are few).
      std::size_t n = 0;
      // The buffer is filled again for each kind of line, which works because glDrawArrays has
      // read the corners by the time it returns.
      for (int l = 0; l < g_linienZahl; ++l)
        if (g_linieArt[static_cast<std::size_t>(l)] == k) {
          g_linienSortiert[n++] = g_linien[2 * static_cast<std::size_t>(l)];
          g_linienSortiert[n++] = g_linien[2 * static_cast<std::size_t>(l) + 1];
        }
      if (n == 0) continue;
      Zustand(art);
      Zeiger(g_linienSortiert.data());
      glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(n));
      continue;
    }
    const int n = anfang[static_cast<std::size_t>(k) + 1] - anfang[static_cast<std::size_t>(k)];
    if (n == 0) continue;
    Zustand(art);
    Zeiger(g_sortiert.data());
    glDrawArrays(GL_TRIANGLES, 3 * anfang[static_cast<std::size_t>(k)], 3 * n);
  }

  GLSchalten(GLSchalter::Textur2D, false);
  GLSchalten(GLSchalter::Mischen, false);
  GLSchalten(GLSchalter::Rueckseiten, true);
  GLTiefeSchreiben(true);
  GLSchalten(GLSchalter::Alphatest, false);
  GLTexturUmgebung(GL_REPLACE);
  // Positions and texture coordinates go back to the caller's setting. OpenGL leaves the current
  // colour undefined after drawing with a colour array, so later drawing must set its own.
  GLPunktFelderSetzen({vorher.punkte, vorher.uv, false});
  g_dreieckZahl = 0;
  g_linienZahl = 0;
  g_artenZahl = 0;
  g_letzteArt = -1;
}

}  // namespace gw
