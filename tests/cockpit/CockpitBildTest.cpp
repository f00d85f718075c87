// The cockpit view of the demo glider before the start, drawn by the cockpit
// pass into a 1024 x 768 window (under Xvfb with Mesa), compared with a
// stored reference picture within a tolerance.  The reference is the picture
// downscaled by four (tests/fixtures/cockpit/vor_dem_start.ppm).  With
// GW_COCKPIT_BILD=<file.ppm> set, the test also writes the full picture
// there, and with GW_COCKPIT_REFERENZ=1 it writes a new reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cockpit/Bordcomputer.h"
#include "cockpit/Hud.h"
#include "cockpit/Meldungen.h"
#include "controls/Optionen.h"
#include "support/Cockpitszene.h"

namespace {

constexpr int W = 1024, H = 768, Faktor = 4;

void SchreibePPM(const std::string& datei, const std::vector<std::uint8_t>& px, int w, int h) {
  std::ofstream f(datei, std::ios::binary);
  f << "P6\n" << w << " " << h << "\n255\n";
  f.write(reinterpret_cast<const char*>(px.data()), static_cast<std::streamsize>(px.size()));
}

bool LiesPPM(const std::string& datei, std::vector<std::uint8_t>& px, int& w, int& h) {
  std::ifstream f(datei, std::ios::binary);
  std::string magic;
  int max = 0;
  if (!(f >> magic >> w >> h >> max) || magic != "P6" || max != 255) return false;
  f.get();
  px.resize(static_cast<std::size_t>(w) * h * 3);
  return static_cast<bool>(
      f.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size())));
}

// Means of Faktor x Faktor blocks.
std::vector<std::uint8_t> Verkleinert(const std::vector<std::uint8_t>& px, int w, int h) {
  const int kw = w / Faktor, kh = h / Faktor;
  std::vector<std::uint8_t> k(static_cast<std::size_t>(kw) * kh * 3);
  for (int y = 0; y < kh; ++y)
    for (int x = 0; x < kw; ++x)
      for (int c = 0; c < 3; ++c) {
        int s = 0;
        for (int dy = 0; dy < Faktor; ++dy)
          for (int dx = 0; dx < Faktor; ++dx)
            s += px[(static_cast<std::size_t>(y * Faktor + dy) * w + x * Faktor + dx) * 3 + c];
        k[(static_cast<std::size_t>(y) * kw + x) * 3 + c] = static_cast<std::uint8_t>(s / (Faktor * Faktor));
      }
  return k;
}

TEST(CockpitBild, TheCockpitBeforeTheStartMatchesItsReference) {
  gwtest::CockpitFenster fenster;
  ASSERT_TRUE(gwtest::LadeDemoCockpit());
  if (!fenster.Oeffnen(W, H)) GTEST_SKIP() << "no display";
  fenster.LadeBilder();
  gwtest::CockpitBlick();
  gw::FrameZaehler = 20;
  gw::ComputerOn = 1;
  gw::ComputerPage = 1;
  gw::ShowCockpitMessage(1, 0, 0, gw::TextA[4].view(), 1);
  gw::ShowCockpitMessage(2, 0, 1, "Airbrakes out", 1);
  gwtest::CockpitPass();
  gw::DrawHud();
  gw::DrawCockpitMessages();
  gw::DrawFlightComputer();
  const std::vector<std::uint8_t> bild = gwtest::Bildschirm(W, H);
  if (const char* d = std::getenv("GW_COCKPIT_BILD")) SchreibePPM(d, bild, W, H);

  // Down the view from the sky, beside the yaw string: the first thing below
  // it is the ground at the horizon, not the hood over the panel.
  {
    int y = 0;
    auto farbe = [&](int yy) {
      const std::uint8_t* p = &bild[(static_cast<std::size_t>(yy) * W + W / 2 + 80) * 3];
      return p[0] << 16 | p[1] << 8 | p[2];
    };
    const int himmel = farbe(H / 3);
    while (y < H && farbe(y) != himmel) ++y;  // past the overlays at the top
    while (y < H && farbe(y) == himmel) ++y;
    ASSERT_LT(y, H);
    const int boden = farbe(y + 1);
    EXPECT_NEAR(boden >> 16, 92, 3) << "the ground's colour below the sky, row " << y;
    EXPECT_NEAR((boden >> 8) & 255, 117, 3);
  }

  const std::vector<std::uint8_t> klein = Verkleinert(bild, W, H);
  const std::string referenz = std::string(GW_FIXTURES_DIR) + "/cockpit/vor_dem_start.ppm";
  if (std::getenv("GW_COCKPIT_REFERENZ") != nullptr) SchreibePPM(referenz, klein, W / Faktor, H / Faktor);
  std::vector<std::uint8_t> soll;
  int w = 0, h = 0;
  ASSERT_TRUE(LiesPPM(referenz, soll, w, h)) << referenz;
  ASSERT_EQ(w, W / Faktor);
  ASSERT_EQ(h, H / Faktor);
  // The renderer's rounding may differ a little from pixel to pixel; a
  // needle, a panel or a line in the wrong place differs in many.
  int abweichend = 0;
  double summe = 0;
  for (std::size_t i = 0; i < klein.size(); ++i) {
    const int d = std::abs(static_cast<int>(klein[i]) - static_cast<int>(soll[i]));
    summe += d;
    abweichend += d > 24;
  }
  EXPECT_LT(summe / static_cast<double>(klein.size()), 2.0);
  EXPECT_LT(abweichend, static_cast<int>(klein.size() / 200));
}

}  // namespace
