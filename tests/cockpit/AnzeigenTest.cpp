// The text readouts of the panel (the altimeter's pressure window, the
// MacCready readout and the two engine readouts) in the cockpit view: each
// is written into its box of the layout, whose offsets and size are in
// millimetres, so that its text stands 1.8 box heights tall on the screen
// (the text drawer makes a text 1.8 times its box height).  The drawn quads
// are read back through OpenGL's feedback mode and compared with the box's
// edges on the screen.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "controls/Optionen.h"
#include "flight/Motor.h"
#include "support/Cockpitszene.h"

namespace {

// Window positions of the vertices of the polygons drawn in one colour.
struct Ecke {
  float x, y;
};

std::vector<float> Feedback(const std::function<void()>& zeichne) {
  std::vector<float> puffer(1 << 16);
  glFeedbackBuffer(static_cast<GLsizei>(puffer.size()), GL_3D_COLOR, puffer.data());
  glRenderMode(GL_FEEDBACK);
  zeichne();
  const GLint n = glRenderMode(GL_RENDER);
  puffer.resize(static_cast<std::size_t>(std::max(n, 0)));
  return puffer;
}

// The polygon corners (GL_3D_COLOR: x, y, z, r, g, b, a per vertex) in the
// colour (r, g, b); points, lines and pixel tokens are passed over.
std::vector<Ecke> PolygonEcken(const std::vector<float>& f, float r, float g, float b) {
  std::vector<Ecke> ecken;
  auto farbe = [&](std::size_t v) {
    return std::fabs(f[v + 3] - r) < 0.01f && std::fabs(f[v + 4] - g) < 0.01f &&
           std::fabs(f[v + 5] - b) < 0.01f;
  };
  for (std::size_t i = 0; i < f.size();) {
    const auto token = static_cast<GLenum>(f[i++]);
    if (token == GL_POLYGON_TOKEN) {
      const auto n = static_cast<std::size_t>(f[i++]);
      for (std::size_t k = 0; k < n; ++k, i += 7)
        if (farbe(i)) ecken.push_back({f[i], f[i + 1]});
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 14;
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      i += 1;
    } else {  // point, bitmap, draw and copy pixel: one vertex
      i += 7;
    }
  }
  return ecken;
}

// The window position of a panel point (mm right of and below the panel point).
Ecke AmSchirm(float rechts, float unten) {
  const std::vector<float> f = Feedback([&] {
    const gw::Punkt3& p = gw::ACRecord.PanelPunkt;
    float d, q, h;
    gw::KoerperZuKopf(p.x, p.y + rechts / 1000.0f, p.z + unten / 1000.0f, d, q, h);
    glBegin(GL_POINTS);
    gw::GLVertexSicht(d, q, h);
    glEnd();
  });
  EXPECT_EQ(f.size(), 8u);
  return f.size() >= 3 ? Ecke{f[1], f[2]} : Ecke{0, 0};
}

struct Anzeige {
  const char* name;
  float rechts, unten, breite, hoehe;  // the layout's box, mm
  float r, g, b;                       // its text colour
};

// The text's height on the screen over the box's.
void PruefeHoehe(const Anzeige& a, const std::vector<Ecke>& alle) {
  SCOPED_TRACE(a.name);
  const Ecke l = AmSchirm(a.rechts - a.breite / 2, a.unten), r = AmSchirm(a.rechts + a.breite / 2, a.unten);
  std::vector<Ecke> ecken;
  for (const Ecke& e : alle)
    if (e.x >= std::min(l.x, r.x) - 1 && e.x <= std::max(l.x, r.x) + 1) ecken.push_back(e);
  ASSERT_GE(ecken.size(), 4u) << "the text is drawn";
  const auto [lo, hi] =
      std::minmax_element(ecken.begin(), ecken.end(), [](const Ecke& p, const Ecke& q) { return p.y < q.y; });
  const float text = hi->y - lo->y;
  const float box =
      std::fabs(AmSchirm(a.rechts, a.unten - a.hoehe / 2).y - AmSchirm(a.rechts, a.unten + a.hoehe / 2).y);
  ASSERT_GT(box, 3) << "the box is large enough on the screen to measure";
  EXPECT_NEAR(text / box, 1.8, 0.02) << "text " << text << " px, box " << box << " px";
}

TEST(CockpitAnzeigen, ReadoutTextStandsOnePointEightBoxHeightsTall) {
  gwtest::CockpitFenster fenster;
  ASSERT_TRUE(gwtest::LadeDemoCockpit());
  if (!fenster.Oeffnen(1024, 768)) GTEST_SKIP() << "no display";
  fenster.LadeBilder();
  gwtest::CockpitBlick();
  gw::SetPerspektive(0.05f, 30.0f);
  gw::FrameZaehler = 20;
  auto& ac = gw::ACRecord;

  // The altimeter's pressure window.
  {
    const auto& f = ac.HoehenmesserFeld;
    const Anzeige a{"pressure window", f[0], f[1], f[2], f[3], 190 / 255.0f, 190 / 255.0f, 190 / 255.0f};
    gw::Hoehenmessereinstellung = 1013;
    gw::HoehenmesserVerstellen = 0;
    PruefeHoehe(a, PolygonEcken(Feedback(gw::DrawAltimeter), a.r, a.g, a.b));
  }
  // The extras: the MacCready readout and the two engine readouts, the
  // others switched off.
  ac.Einziehfahrwerk = ac.InstExtra1 = ac.InstExtra2 = ac.InstExtra3 = ac.InstExtra4 = 0;
  ac.InstSollfahrt = 1;
  ac.InstExtra5 = 1;
  auto& e = ac.ExtraE;
  e[4] = 250, e[5] = 20, e[6] = 200;
  auto& m = ac.Motorinstrumente.Int4;
  m[6] = -60, m[7] = 110, m[8] = 24, m[9] = 9;  // readout 1: right, down, width, height
  m[10] = 60, m[11] = 110, m[12] = 16, m[13] = 12;
  gw::MotorLaeuft = 0;
  gw::Kraftstoff = 12;
  gw::VarioSollfahrtMode = 1;
  gw::MacCready = 1.5f;
  const std::vector<float> f = Feedback(gw::DrawCockpitExtras);
  PruefeHoehe({"MacCready readout", e[0], e[1], e[2], e[3], 250 / 255.0f, 20 / 255.0f, 200 / 255.0f},
              PolygonEcken(f, 250 / 255.0f, 20 / 255.0f, 200 / 255.0f));
  const std::vector<Ecke> motor = PolygonEcken(f, 0.2f, 0.2f, 0.2f);
  PruefeHoehe({"engine readout 1", 1.0f * m[6], 1.0f * m[7], 1.0f * m[8], 1.0f * m[9], 0.2f, 0.2f, 0.2f},
              motor);
  PruefeHoehe({"engine readout 2", 1.0f * m[10], 1.0f * m[11], 1.0f * m[12], 1.0f * m[13], 0.2f, 0.2f, 0.2f},
              motor);
}

}  // namespace
