/*
 * Draws the pilot's own aircraft. Exterior and cockpit go to the general model renderer, which
 * calls TransformSegelflugzeug back for the bent and ground-clamped vertices of model 0. Stick,
 * boxes and levers are drawn here: their points are placed in the body frame in g_koerper, turned
 * into the head frame in g_kopf, and sent from there by Ecke. Both arrays hold one model at a
 * time, so a model's faces must be drawn before the next one is placed.
 */
#include "render/Segelflugzeug.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "render/DDDObjekt.h"
#include "render/Primitive.h"
#include "render/Transform.h"
#include "world/DDD.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"
#include "world/TexturCache.h"

namespace gw {

std::array<std::int32_t, 2> StickTexturFehlversuch{};

namespace {

// Working storage for one lever model: body-frame and head-frame points.
std::array<float, 3 * MaxObjektPunkte> g_koerper{}, g_kopf{};

// A type must lie within the number of types in use and within the table itself.
bool TypGueltig(std::int32_t t) {
  return t >= 0 && t < AnzahlObjektTypen && t < MaxObjektTypen;
}

// Checks the corners that are drawn, the first three. Ecke reads g_kopf without a test of its own,
// so a face has to pass here first; otherwise it could pick up points left by an earlier model.
bool EckeGueltig(const ObjektTyp& m, const DDDFlaeche& f) {
  for (int c = 0; c < std::min<int>(f.Ecken, 3); ++c)
    if (f.Punkt[static_cast<std::size_t>(c)] >= m.AnzahlPunkte) return false;
  return f.Ecken >= 3;
}

void Ecke(std::uint16_t i) {
  const float* h = &g_kopf[3 * static_cast<std::size_t>(i)];
  GLVertexSicht(h[0], h[1], h[2]);
}

// Fetches the stick's textures on first use. A slot that is already filled is left alone, so
// calling this in each frame costs little.
void StickTexturen(ObjektTyp& m) {
  if (m.Texturgroesse == 0) return;
  for (int k = 0; k < 2; ++k) {
    const auto& name = k == 0 ? m.Textur1 : m.Textur2;
    // A second name shorter than two characters counts as no second texture.
    if (k == 1 && name.size() < 2) continue;
    auto& slot = m.TexturSlot[static_cast<std::size_t>(k)];
    if (slot >= 0) continue;
    auto& fehl = StickTexturFehlversuch[static_cast<std::size_t>(k)];
    // At a frame rate of 30, a failure in frame 1000 blocks new tries until frame 1300. A frame
    // counter below the stored frame, as after a restart of the count, allows a try at once.
    if (fehl != 0 && FrameZaehler >= fehl && FrameZaehler - fehl < Round(10.0 * Framerate)) continue;
    std::string n(name.view());
    // A texture that is already loaded is shared; the file is read only when the search finds
    // none.
    slot = FindTextur(ACDatenPfad + n);
    if (slot < 0) slot = LoadTextur(m.Texturgroesse, m.Glaetten, m.Mipmap, ACDatenPfad, n);
    // Stores at least 1, because 0 means that no failure is pending.
    fehl = slot < 0 ? std::max<std::int32_t>(FrameZaehler, 1) : 0;
  }
}

// The faces of a box or lever, as polygons in their colour; two-sided faces
// switch culling off for themselves when `zweiseitig`.
void Flaechen(const ObjektTyp& m, bool zweiseitig) {
  // Remembers whether culling is off, so it is switched only where the sidedness changes from one
  // drawn face to the next. Culling must be on at entry for this to hold.
  bool aus = false;
  for (std::uint16_t i = 0; i < m.AnzahlFlaechen; ++i) {
    const DDDFlaeche& f = m.Flaechen[i];
    if (!EckeGueltig(m, f)) continue;
    if (zweiseitig) {
      if (f.Zweiseitig == 1 && !aus) {
        glDisable(GL_CULL_FACE);
        aus = true;
      } else if (f.Zweiseitig != 1 && aus) {
        glEnable(GL_CULL_FACE);
        aus = false;
      }
    }
    glBegin(GL_POLYGON);
    glColor3f(f.Rot, f.Gruen, f.Blau);
    for (int c = 0; c < std::min<int>(f.Ecken, 3); ++c) Ecke(f.Punkt[static_cast<std::size_t>(c)]);
    glEnd();
  }
  if (aus) glEnable(GL_CULL_FACE);
}

// The box is only shifted to its place, not rotated; its model is used in the attitude in which it
// is stored.
void Kasten(std::int32_t typ, const Punkt3& lage) {
  if (!TypGueltig(typ)) return;
  const ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(typ)];
  for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
    g_koerper[3 * i] = m.Punkte[i].x + lage.x;
    g_koerper[3 * i + 1] = m.Punkte[i].y + lage.y;
    g_koerper[3 * i + 2] = m.Punkte[i].z + lage.z;
  }
  TransformCockpitPunkte(m.AnzahlPunkte, g_koerper.data(), g_kopf.data());
  glEnable(GL_CULL_FACE);
  Flaechen(m, true);
}

// A lever sliding along its own x axis by (T/2 - s T) x S, tilted by its
// box's angles, standing in the box.
void Hebel(std::int32_t typ, const Punkt3& lage, const Matrix3& M, float s, float T, float S) {
  // With T = 0.2 and S = 1 the lever stands at +0.1 for s = 0, at 0 for s = 0.5 and at -0.1 for s
  // = 1. S scales the travel along with the model.
  if (!TypGueltig(typ)) return;
  const ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(typ)];
  for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
    const float p0 = (m.Punkte[i].x - s * T + T / 2) * S, p1 = m.Punkte[i].y * S, p2 = m.Punkte[i].z * S;
    for (int j = 0; j < 3; ++j)
      g_koerper[3 * i + static_cast<std::size_t>(j)] = p0 * M[static_cast<std::size_t>(j)] +
                                                       p1 * M[static_cast<std::size_t>(3 + j)] +
                                                       p2 * M[static_cast<std::size_t>(6 + j)];
    g_koerper[3 * i] += lage.x;
    g_koerper[3 * i + 1] += lage.y;
    g_koerper[3 * i + 2] += lage.z;
  }
  TransformCockpitPunkte(m.AnzahlPunkte, g_koerper.data(), g_kopf.data());
  // Two-sided marks are ignored here, so culling stays as it was before the call.
  Flaechen(m, false);
}

void Knueppel() {
  if (!TypGueltig(StickTyp)) return;
  ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(StickTyp)];
  StickTexturen(m);
  const Punkt3& lage = ACRecord.KnueppelPunkt;
  for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
    g_koerper[3 * i] = m.Punkte[i].x;
    g_koerper[3 * i + 1] = m.Punkte[i].y;
    g_koerper[3 * i + 2] = m.Punkte[i].z;
  }
  // The same array is source and target, so RotateKnueppelPunkte must be able to work in place.
  // The mount point is added afterwards, which keeps it out of the tilt.
  RotateKnueppelPunkte(m.AnzahlPunkte, g_koerper.data(), g_koerper.data());
  for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
    g_koerper[3 * i] += lage.x;
    g_koerper[3 * i + 1] += lage.y;
    g_koerper[3 * i + 2] += lage.z;
  }
  TransformCockpitPunkte(m.AnzahlPunkte, g_koerper.data(), g_kopf.data());

  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  // This last switch counts for the stick: its faces show from both sides. The winding and cull
  // side set above matter again once culling is back on.
  glDisable(GL_CULL_FACE);
  for (std::uint16_t i = 0; i < m.AnzahlFlaechen; ++i) {
    const DDDFlaeche& f = m.Flaechen[i];
    if (!EckeGueltig(m, f)) continue;
    // Texture numbers 1 and 2 map to slots 0 and 1. With any other number, an unloaded texture or
    // no texture face of the same index, the face is drawn in its plain colour.
    std::int32_t slot = -1;
    if (f.Textur >= 1 && f.Textur <= 2 && m.Texturgroesse > 0) slot = m.TexturSlot[f.Textur - 1u];
    if (slot < 0 || slot >= MaxTexturen || i >= m.AnzahlTexturFlaechen) {
      glDisable(GL_TEXTURE_2D);
      glBegin(GL_TRIANGLES);
      glColor3f(f.Rot, f.Gruen, f.Blau);
      for (int c = 0; c < 3; ++c) Ecke(f.Punkt[static_cast<std::size_t>(c)]);
      glEnd();
    } else {
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, TexturIDs[static_cast<std::size_t>(slot)]);
      // Notes this frame as the texture's last use.
      TexturZeit[static_cast<std::size_t>(slot)] = FrameZaehler;
      const DDDPolygon& uv = m.TexturFlaechen[i];
      glBegin(GL_TRIANGLES);
      for (int c = 0; c < 3; ++c) {
        const std::uint16_t u = uv.Index[static_cast<std::size_t>(c)];
        // Without a valid coordinate the previous one stays current, and the corner is still sent
        // so that the triangle keeps its three points.
        if (u < m.AnzahlTexturPunkte) glTexCoord2f(m.TexturPunkte[u].u, m.TexturPunkte[u].v);
        Ecke(f.Punkt[static_cast<std::size_t>(c)]);
      }
      glEnd();
    }
  }
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
}

}  // namespace

// Differs from the cockpit call in the fourth argument, 0 against 1, and in passing Kameraabstand
// where the cockpit passes 0.
void DrawSegelflugzeug() {
  DrawDDDObjekt(0, 0, 0, 0, 1, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ, Kurs, Querlage, Bahnwinkel,
                Kameraabstand, 5000, 350);
}

void DrawCockpitModell() {
  DrawDDDObjekt(0, 0, 0, 1, 1, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ, Kurs, Querlage, Bahnwinkel, 0,
                5000, 350);
}

void TransformSegelflugzeug(float* Punkte) {
  // Two gust terms, one a wing, centred on no gust: the wings flex both
  // ways in gusts.
  const float g1 = static_cast<float>((Random() - 0.5) * BoeFluegelbiegung / 4);
  // Drawn anew on each call but shared by the points of one side, so that a wing moves as a whole.
  const float g2 = static_cast<float>((Random() - 0.5) * BoeFluegelbiegung / 4);
  const float f = Fluegelbiegung / 150.0f;
  const FlugzeugModell& m = FlugzeugModelle[0];
  const bool klemmen = Abgehoben == 1 || Landezustand != 0;
  for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
    const Punkt3& v = m.Punkte[i];
    float z = v.z;
    // The inner 2 m on either side of the centre line stay rigid; d is the distance beyond them.
    // For y = 7, d is 5: after touchdown the point hangs 1.5 m lower, while in flight with load
    // factor 1, no gust and f = 0.01 it rises 0.25 m.
    const float d = std::fabs(v.y) - 2.0f;
    if (d > 0) {
      if (Aufgesetzt == 1)
        z += 0.3f * d;
      else
        z -= d * d * (Lastvielfaches + (v.y > 0 ? g1 : g2)) * f;
    }
    float* q = Punkte + 3 * static_cast<std::size_t>(i);
    KoerperZuWelt(v.x, v.y, z, q[0], q[1], q[2]);
    if (klemmen) {
      const float t = GetTerrainHeight(q[0], q[1]);
      // In state 3 points end at least 10 cm above the ground; otherwise only those below it are
      // lifted. With ground at -200, a point at -200.05 moves to -200.1 in state 3 and stays put
      // otherwise.
      if (Landezustand == 3)
        q[2] = std::min(q[2], t - 0.1f);
      else if (q[2] > t)
        q[2] = t - 0.1f;
    }
  }
}

void DrawCockpitHebel() {
  if (ZweitesFenster == 1) return;
  glDisable(GL_TEXTURE_2D);
  Knueppel();
  const TACRecord& ac = ACRecord;
  Kasten(SpoilerboxTyp, ac.BremsklappenkastenPunkt);
  // A maximum of 0 leaves the lever at the start instead of dividing by zero; 30 of 60 gives 0.5,
  // the middle of the travel.
  const float sb = BremsklappenMax > 0 ? std::clamp(Bremsklappen / BremsklappenMax, 0.0f, 1.0f) : 0.0f;
  Hebel(SpoilerleverTyp, ac.BremsklappenkastenPunkt, SpoilerboxMatrix, sb, ac.BremshebelWeg,
        ac.BremshebelMassstab);
  if (ac.Woelbklappenhebel == 1) {
    Kasten(FlapboxTyp, ac.KlappenkastenPunkt);
    // One flap setting: the lever stands at the start of its travel.
    const float sk =
        AnzWoelbklappen > 1
            ? std::clamp(static_cast<float>(Woelbklappe - 1) / static_cast<float>(AnzWoelbklappen - 1), 0.0f,
                         1.0f)
            : 0.0f;
    // Settings count from 1: setting 3 of 5 gives (3 - 1) / (5 - 1) = 0.5.
    Hebel(FlapleverTyp, ac.KlappenkastenPunkt, FlapboxMatrix, sk, ac.KlappenhebelWeg,
          ac.KlappenhebelMassstab);
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace gw
