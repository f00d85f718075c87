// Building ".DDD" models in code for the demo data: vertices, triangles
// wound clockwise seen from the side they face (as the renderer culls),
// lines, textured triangles and the ground-shadow triangles, written in the
// layout the model reader expects.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Demo.h"

namespace demo {

struct V3 {
  double x, y, z;
};
inline V3 operator-(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 Kreuz(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Punkt(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Farbe {
  int r, g, b;
};

// A model under construction, written in the .DDD layout.
class Modell {
 public:
  int P(double x, double y, double z) {
    punkte_.push_back({x, y, z});
    return static_cast<int>(punkte_.size()) - 1;
  }
  // A triangle facing along `aussen`: its corners are put in the order that
  // is clockwise seen from that side.
  void Dreieck(int a, int b, int c, V3 aussen, Farbe f, double alpha = 1, int tag = 0, int zweiseitig = 0) {
    const V3 n = Kreuz(punkte_[b] - punkte_[a], punkte_[c] - punkte_[a]);
    if (Punkt(n, aussen) > 0) std::swap(b, c);
    flaechen_.push_back({3, {a, b, c}, 0, zweiseitig, alpha, f, tag, {}});
  }
  void Viereck(int a, int b, int c, int d, V3 aussen, Farbe f, double alpha = 1, int tag = 0,
               int zweiseitig = 0) {
    Dreieck(a, b, c, aussen, f, alpha, tag, zweiseitig);
    Dreieck(a, c, d, aussen, f, alpha, tag, zweiseitig);
  }
  // A triangle facing away from the point `innen`.
  void DreieckVon(int a, int b, int c, V3 innen, Farbe f, double alpha = 1, int tag = 0, int zweiseitig = 0) {
    const V3 m{(punkte_[a].x + punkte_[b].x + punkte_[c].x) / 3,
               (punkte_[a].y + punkte_[b].y + punkte_[c].y) / 3,
               (punkte_[a].z + punkte_[b].z + punkte_[c].z) / 3};
    Dreieck(a, b, c, m - innen, f, alpha, tag, zweiseitig);
  }
  void ViereckVon(int a, int b, int c, int d, V3 innen, Farbe f, double alpha = 1, int tag = 0,
                  int zweiseitig = 0) {
    DreieckVon(a, b, c, innen, f, alpha, tag, zweiseitig);
    DreieckVon(a, c, d, innen, f, alpha, tag, zweiseitig);
  }
  void Linie(int a, int b, Farbe f, int tag = 0) { flaechen_.push_back({2, {a, b, 0}, 0, 0, 1, f, tag, {}}); }
  // A textured triangle with its corners' texture pixels, in the order given.
  void TexturDreieck(std::array<int, 3> e, std::array<std::array<double, 2>, 3> uv) {
    Flaeche f{3, e, 1, 0, 1, {255, 255, 255}, 0, {}};
    for (int k = 0; k < 3; ++k) {
      uvs_.push_back(uv[k]);
      f.uv[k] = static_cast<int>(uvs_.size()) - 1;
    }
    f.texturiert = true;
    flaechen_.push_back(f);
  }
  void Schatten(int a, int b, int c) { schatten_.push_back({a, b, c}); }
  const V3& Ecke(int i) const { return punkte_[i]; }

  // typ: the model's kind line ("1" plain; "-5 4 600" animated while the
  // winch runs, 4 frames in 600 ms).
  std::vector<std::string> Zeilen(const std::string& beschreibung, int texturgroesse, const std::string& t1,
                                  const std::string& t2, const std::string& typ = "1") const {
    std::vector<std::string> z = {beschreibung, typ, std::to_string(texturgroesse)};
    z.push_back(texturgroesse > 0 ? t1 : "");
    z.push_back(texturgroesse > 0 ? t2 : "");
    z.push_back("1 1");
    z.push_back(std::to_string(punkte_.size()));
    for (const auto& p : punkte_) z.push_back(Num(p.x, 3) + " " + Num(p.y, 3) + " " + Num(p.z, 3));
    z.push_back(std::to_string(flaechen_.size()));
    for (const auto& f : flaechen_) {
      std::string s = std::to_string(f.k);
      for (int c = 0; c < f.k; ++c) s += " " + std::to_string(f.e[c]);
      s += " " + std::to_string(f.textur) + " " + std::to_string(f.zweiseitig) + " " + Num(f.alpha, 2) + " " +
           std::to_string(f.farbe.r) + " " + std::to_string(f.farbe.g) + " " + std::to_string(f.farbe.b) +
           " " + std::to_string(f.tag);
      z.push_back(s);
    }
    z.push_back(std::to_string(uvs_.size()));
    for (const auto& uv : uvs_) z.push_back(Num(uv[0], 1) + " " + Num(uv[1], 1));
    // The i-th textured face belongs to the i-th face: every face gets an
    // entry, the untextured ones point at coordinate 0.
    z.push_back(std::to_string(uvs_.empty() ? 0 : flaechen_.size()));
    if (!uvs_.empty())
      for (const auto& f : flaechen_)
        z.push_back(f.texturiert ? "3 " + std::to_string(f.uv[0]) + " " + std::to_string(f.uv[1]) + " " +
                                       std::to_string(f.uv[2])
                                 : "3 0 0 0");
    z.push_back(std::to_string(schatten_.size()));
    for (const auto& s : schatten_)
      z.push_back("3 " + std::to_string(s[0]) + " " + std::to_string(s[1]) + " " + std::to_string(s[2]));
    return z;
  }

 private:
  struct Flaeche {
    int k;
    std::array<int, 3> e;
    int textur, zweiseitig;
    double alpha;
    Farbe farbe;
    int tag;
    std::array<int, 3> uv;
    bool texturiert = false;
  };
  std::vector<V3> punkte_;
  std::vector<Flaeche> flaechen_;
  std::vector<std::array<double, 2>> uvs_;
  std::vector<std::array<int, 3>> schatten_;
};

}  // namespace demo
