// Model faces as vertex arrays.  The model drawers decide face by face what
// is drawn and how (texture, culling, blending, depth writes, lines), as
// their rules say, and hand each face here instead of issuing a glBegin /
// glEnd block of its own:
//
//  - Zeichenlauf collects the faces of one model and draws them in their
//    order, one glDrawArrays for each run of faces drawn alike (the model
//    renderer: the own glider, the cockpit, traffic and markers);
//  - the scenery stack collects what the near-terrain walk puts on the
//    ground in one frame (placed objects, out-landing field models and
//    outlines, auto-generated scenery, ground tiles and their shadows) and
//    draws it at the end of the walk, sorted by state: opaque faces by
//    texture, then the shadows, the lines and the translucent faces.  The
//    depth test makes the order of opaque faces invisible; translucent faces
//    (depth writes off) come after everything opaque.
//
// Faces are given in OpenGL eye coordinates (a view-frame point (depth,
// right, down) is the vertex (right, -down, -depth)).  Back faces of one-
// sided triangles, and faces wholly outside the view of the projection in
// use (read when a model or the stack begins), are left out here, as OpenGL
// would drop them after the vertex work.
#pragma once

#include <cstdint>

namespace gw {

struct Ecke {
  float x = 0, y = 0, z = 0;  // OpenGL eye coordinates
  float u = 0, v = 0;         // texture coordinates
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A view-frame point as an Ecke.
inline Ecke EckeAusSicht(const float* p, float u, float v, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                         std::uint8_t a) {
  return {p[1], -p[2], -p[0], u, v, r, g, b, a};
}
// A colour part 0 .. 1 as a byte.
std::uint8_t Farbbyte(float f);

// How a face is drawn.
struct FlaechenArt {
  std::uint32_t textur = 0;     // 0 untextured
  std::uint8_t linien = 0;      // GL_LINES (else triangles)
  std::uint8_t zweiseitig = 0;  // face culling off
  std::uint8_t mischen = 0;     // blending on
  std::uint8_t tiefe = 1;       // depth writes
  std::uint8_t haube = 0;       // texture environment GL_BLEND (the canopy sheen)
  std::uint8_t breite = 1;      // line width, pixels
  bool operator==(const FlaechenArt&) const = default;
};

// True when triangle (a, b, c) shows its back (front faces are clockwise
// on the screen) and would be culled.
bool Rueckseite(const Ecke& a, const Ecke& b, const Ecke& c);

// --- One model, drawn at once ---------------------------------------------------
namespace Zeichenlauf {
void Beginn();
void Dreieck(const FlaechenArt& art, const Ecke& a, const Ecke& b, const Ecke& c);
void Linie(const FlaechenArt& art, const Ecke& a, const Ecke& b);
// Draws the runs; the GL state cache must be in step (GLZustandAbgleichen).
// `haubeAlpha`: the opacity of the canopy sheen for faces drawn so.
void Zeichnen(float haubeAlpha);
}  // namespace Zeichenlauf
// Triangles and lines the model drawer has drawn so far (counters the tests
// and the benchmark read).
extern std::int64_t LaufDreiecke, LaufLinien;

// --- The frame's scenery stack ----------------------------------------------------
void StapelDreieck(const FlaechenArt& art, const Ecke& a, const Ecke& b, const Ecke& c);
void StapelLinie(const FlaechenArt& art, const Ecke& a, const Ecke& b);
// Draws what was stacked and empties the stack.  Fog, projection and depth
// test are the caller's; texturing, culling, blending and depth writes are
// set per group; afterwards texturing and blending are off, culling on,
// depth writes on, the colour array off.
void ZeichneObjektStapel();
// Faces in the stack now (tests and benchmark).
std::int32_t StapelDreiecke();
std::int32_t StapelLinien();
// Triangles and lines drawn from the stack so far (a counter the benchmark reads).
extern std::int64_t StapelGezeichnet;

}  // namespace gw
