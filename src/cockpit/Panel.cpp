/*
 * Turns two pictures of the glider type into textures and draws the instrument panel in the 3D
 * cockpit. The load functions fill a pixel buffer, copy 256 x 256 blocks out of it with black made
 * transparent, and hand them to MakeTexture. LoadCockpitPanel also works out nine body-frame
 * points from the aircraft data or, in the second window, from the pilot's eye. The draw functions
 * read those points, the tiles and ACRecord.PanelPunkt, so loading has to come first. Each frame
 * the points are turned into head coordinates, and the needles go on after the panel so that they
 * lie over it.
 */
#include "cockpit/Panel.h"

#include <GL/gl.h>

#include <optional>
#include <string>
#include <vector>

#include "cockpit/Instrumente.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/Transform.h"

namespace gw {

std::array<std::int32_t, 4> PanelTex{};
std::int32_t CockpitAtlasTex = 0;
std::array<std::array<Punkt3, 3>, 3> PanelGrid{};

namespace {

// A picture of the glider type's folder into a buffer, through the file
// layer; a missing or unreadable file is reported by name.
void LadeBild(std::int32_t puffer, std::string_view name, const char* was) {
  // Used only in messages, to say which data file the picture name came from.
  const std::string quelle = ACDatenPfad + FlugzeugTyp + "ACdata.txt";
  if (name.empty()) {
    ReportWarning(quelle + " names no " + was);
    return;
  }
  const std::optional<std::string> pfad = DataFilePath(ACDatenPfad, name, was, quelle);
  if (!pfad) return;
  const std::optional<std::string> datei = ResolvePath(*pfad);
  if (!datei) {
    ReportWarning(std::string(was) + " " + *pfad + " not found");
    return;
  }
  LadeBMP(puffer, *datei, 0);
  if (BildLadeStatus != 0)
    ReportWarning(std::string(was) + " " + *datei + " could not be read (code " +
                  std::to_string(BildLadeStatus) + ")");
}

}  // namespace

// rgba must have room for 256 * 256 * 4 = 262144 bytes, and all of them are written, whatever the
// buffer holds.
void SchwarzTransparent(std::int32_t Puffer, std::int32_t x0, std::int32_t y0, std::uint8_t* rgba) {
  FgwBufferInfo info;
  // Without a 24-bit buffer the whole block comes out transparent; otherwise only the pixels
  // beyond the picture's edges do.
  const bool da = FgwVBInfo(Puffer, info) && info.depth == 24;
  for (int r = 0; r < 256; ++r)
    for (int c = 0; c < 256; ++c) {
      std::uint8_t* q = rgba + 4 * (256 * r + c);
      const int x = x0 + c, y = y0 + r;
      if (!da || x < 0 || y < 0 || x >= info.width || y >= info.height) {
        q[0] = q[1] = q[2] = q[3] = 0;
        continue;
      }
      // Rows are kept bottom-up, each pixel blue, green, red.
      const std::uint8_t* p = info.pixels + static_cast<std::size_t>(info.height - 1 - y) * info.stride +
                              3 * static_cast<std::size_t>(x);
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
      // One step of any channel is enough to make a pixel opaque: (0, 0, 1) gets alpha 255, (0, 0,
      // 0) gets 0.
      q[3] = (p[0] | p[1] | p[2]) == 0 ? 0 : 255;
    }
}

void LoadCockpitBitmap() {
  LadeBild(VBCockpitBitmap, ACRecord.CockpitBildDatei.view(), "cockpit bitmap");
  std::vector<std::uint8_t> atlas(256 * 256 * 4);
  SchwarzTransparent(VBCockpitBitmap, 0, 224, atlas.data());
  MakeTexture(256, 256, 0, 0, GL_RGBA, GL_RGBA, atlas.data(), CockpitAtlasTex);
}

void LoadCockpitPanel() {
  LadeBild(VBPanel512, ACRecord.PanelBildDatei.view(), "panel picture");
  std::vector<std::uint8_t> kachel(256 * 256 * 4);
  for (int spalte = 0; spalte < 2; ++spalte)
    for (int zeile = 0; zeile < 2; ++zeile) {
      SchwarzTransparent(VBPanel512, 256 * spalte, 256 * zeile, kachel.data());
      // The index has to match the one DrawCockpitPanel binds: the lower left tile (zeile 1,
      // spalte 0) is 1, the upper right (0, 1) is 2.
      MakeTexture(256, 256, 1, 1, GL_RGBA, GL_RGBA, kachel.data(),
                  PanelTex[static_cast<std::size_t>(zeile + 2 * spalte)]);
    }

  // The panel's extent in the body frame.
  Punkt3& p = ACRecord.PanelPunkt;
  float halb, hoehe;
  if (ZweitesFenster == 1) {
    // A 0.512 m square one metre ahead of the seat, level with the eye.
    AugeKoerper[2] = Pilotenauge.z;
    // p refers to ACRecord itself, so the aircraft's own panel point is overwritten here and the
    // draw functions' distance tests use the new one.
    p.x = Pilotenauge.x + 1.0f;
    p.y = Pilotenauge.y;
    // z grows downward and p.z is the top edge. Mode 1 centres the square on the eye; otherwise
    // the offset shrinks with the window's shape, at 1024 x 768 to 0.192 m, while the height stays
    // 0.512 m.
    p.z = ZweitesFensterModus == 1
              ? AugeKoerper[2] - 0.256f
              : AugeKoerper[2] - 0.256f * static_cast<float>(BildHoehe) / static_cast<float>(BildBreite);
    halb = 0.256f;
    hoehe = 0.512f;
  } else {
    const float s = static_cast<float>(ACRecord.PanelBreite);
    // PanelBreite is in millimetres and the panel is square: 600 gives 0.3 m to each side and 0.6
    // m of height.
    halb = s / 2000.0f;
    hoehe = s / 1000.0f;
  }
  auto& e = ACRecord.PanelRahmen;  // x top, x bottom, y left, y right, z top, z bottom
  e = {p.x, p.x, p.y - halb, p.y + halb, p.z, p.z + hoehe};

  // The middle column lies at the panel point's y, so both halves keep
  // their width wherever the panel sits.
  const float xm = (e[0] + e[1]) / 2, zm = (e[4] + e[5]) / 2;
  const std::array<float, 3> ys{e[2], p.y, e[3]};
  for (int j = 0; j < 3; ++j) {
    PanelGrid[0][static_cast<std::size_t>(j)] = {e[0], ys[static_cast<std::size_t>(j)], e[4]};
    PanelGrid[1][static_cast<std::size_t>(j)] = {xm, ys[static_cast<std::size_t>(j)], zm};
    PanelGrid[2][static_cast<std::size_t>(j)] = {e[1], ys[static_cast<std::size_t>(j)], e[5]};
  }
}

void DrawCockpitPanel() {
  const Punkt3& p = ACRecord.PanelPunkt;
  float f, r, d;
  KoerperZuKopf(p.x, p.y, p.z, f, r, d);
  // Only the panel point, the middle of the top edge, is tested; at 0.2 or less the whole panel is
  // dropped.
  if (f <= 0.2f) return;

  // The inset of 0.002 is about half a texel of a 256-pixel tile, which keeps filtering from
  // reaching across the tile's edge.
  const float lo = TexEdgeMode == 1 ? 0.002f : 0.0f, hi = TexEdgeMode == 1 ? 0.998f : 1.0f;
  // Each grid point is transformed once and shared by the quads that meet there, so neighbouring
  // tiles have identical corners and no gap opens.
  std::array<std::array<std::array<float, 3>, 3>, 3> k{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const Punkt3& q = PanelGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      auto& h = k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      KoerperZuKopf(q.x, q.y, q.z, h[0], h[1], h[2]);
    }
  glEnable(GL_ALPHA_TEST);
  // Drops the fully transparent texels that SchwarzTransparent made from black.
  glAlphaFunc(GL_GREATER, 0.0f);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  auto ecke = [&](int i, int j, float s, float t) {
    const auto& h = k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    glTexCoord2f(s, t);
    GLVertexSicht(h[0], h[1], h[2]);
  };
  // a is the row and b the column; t runs downward because the tile's first row is its top.
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(PanelTex[static_cast<std::size_t>(a + 2 * b)]));
      glBegin(GL_QUADS);
      ecke(a, b, lo, lo);
      ecke(a, b + 1, hi, lo);
      ecke(a + 1, b + 1, hi, hi);
      ecke(a + 1, b, lo, hi);
      glEnd();
    }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
}

void DrawCockpitInstruments() {
  const Punkt3& p = ACRecord.PanelPunkt;
  float f, r, d;
  KoerperZuKopf(p.x, p.y, p.z, f, r, d);
  // The limit is larger than the panel's 0.2, so between the two the panel appears without
  // needles.
  if (f <= 0.3f) return;
  const TACRecord& ac = ACRecord;
  if (ac.InstFahrtmesser == 1) DrawAirspeedNeedle();
  if (ac.InstHoehenmesser == 1) DrawAltimeter();
  if (ac.InstVario1 == 1) DrawMainVarioNeedle();
  if (ac.InstVario2 == 1) DrawVarioNeedle2();
  if (ac.InstUhr == 1) DrawCockpitClock();
  if (ac.InstKurs == 1) DrawHeadingNeedle();
  if (ac.InstKompass == 1) DrawCompassDrum();
  if (ac.InstMittelwert == 1) DrawAveragerNeedle();
  if (ac.InstVario3 == 1) DrawVarioNeedle3();
  if (ac.InstLeer == 1) DrawInstrumentNone();
  if (ac.InstFaden == 1 && ZweitesFenster != 1) DrawYawString();
}

}  // namespace gw
