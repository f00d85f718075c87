// The faces of a .DDD model handed to the vertex arrays (render/
// ObjektStapel.h) by the model drawers: lines, outlines and triangles of a
// face from the model's points in the view frame.
#pragma once

#include <array>
#include <cstdint>

#include "render/ObjektStapel.h"
#include "world/DDD.h"

namespace gw::modell {

struct Farbe4 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
inline Farbe4 Flaechenfarbe(const DDDFlaeche& f, float alpha) {
  return {Farbbyte(f.Rot), Farbbyte(f.Gruen), Farbbyte(f.Blau), Farbbyte(alpha)};
}
inline constexpr Farbe4 kWeiss{255, 255, 255, 255};

// The face's corners that are read lie on the model's points.
template <typename Modell>
bool EckenGueltig(const Modell& m, const DDDFlaeche& f) {
  if (f.Ecken == 0) return false;
  const int k = f.Ecken < 3 ? 2 : 3;
  for (int c = 0; c < k; ++c)
    if (f.Punkt[static_cast<std::size_t>(c)] >= m.AnzahlPunkte) return false;
  return true;
}

inline Ecke Punkt(const float* sicht, std::uint16_t i, float u, float v, const Farbe4& c) {
  return EckeAusSicht(sicht + 3 * static_cast<std::size_t>(i), u, v, c.r, c.g, c.b, c.a);
}

inline void Gib(bool stapel, const FlaechenArt& art, const Ecke& a, const Ecke& b) {
  if (stapel)
    StapelLinie(art, a, b);
  else
    Zeichenlauf::Linie(art, a, b);
}
inline void Gib(bool stapel, const FlaechenArt& art, const Ecke& a, const Ecke& b, const Ecke& c) {
  if (stapel)
    StapelDreieck(art, a, b, c);
  else
    Zeichenlauf::Dreieck(art, a, b, c);
}

// A face of fewer than three corners: the line from its first to its second
// corner (a one-cornered face from that corner to itself).
inline void Linie(bool stapel, FlaechenArt art, const float* sicht, const DDDFlaeche& f, const Farbe4& c) {
  art.textur = 0;
  art.linien = 1;
  const std::uint16_t b = f.Ecken >= 2 ? f.Punkt[1] : f.Punkt[0];
  Gib(stapel, art, Punkt(sicht, f.Punkt[0], 0, 0, c), Punkt(sicht, b, 0, 0, c));
}

// The line loop through a triangle's three corners.
inline void Umriss(bool stapel, FlaechenArt art, const float* sicht, const DDDFlaeche& f, const Farbe4& c) {
  art.textur = 0;
  art.linien = 1;
  for (int k = 0; k < 3; ++k)
    Gib(stapel, art, Punkt(sicht, f.Punkt[static_cast<std::size_t>(k)], 0, 0, c),
        Punkt(sicht, f.Punkt[static_cast<std::size_t>((k + 1) % 3)], 0, 0, c));
}

// The filled triangle; with art.textur != 0 the texture coordinates of the
// model's textured face `i`.
template <typename Modell>
void Dreieck(bool stapel, const FlaechenArt& art, const Modell& m, const float* sicht, const DDDFlaeche& f,
             int i, const Farbe4& c) {
  std::array<Ecke, 3> e;
  const bool uv = art.textur != 0 && i < m.AnzahlTexturFlaechen;
  for (int k = 0; k < 3; ++k) {
    float u = 0, v = 0;
    if (uv) {
      const std::uint16_t t = m.TexturFlaechen[static_cast<std::size_t>(i)].Index[static_cast<std::size_t>(k)];
      if (t < m.AnzahlTexturPunkte) {
        u = m.TexturPunkte[t].u;
        v = m.TexturPunkte[t].v;
      }
    }
    e[static_cast<std::size_t>(k)] = Punkt(sicht, f.Punkt[static_cast<std::size_t>(k)], u, v, c);
  }
  Gib(stapel, art, e[0], e[1], e[2]);
}

// The animation step of an owner whose frame runs -1, -2, ..., -frames:
// when its switch count is below IdleZaehler the next frame begins.
void Animationsschritt(std::int32_t& bild, std::int32_t& zaehler, std::int32_t bilder, std::int32_t zyklus);

}  // namespace gw::modell
