// Hi-res patches: the list file, the cell map, the load with its faded
// edges, a missing picture, the size the file claims, full slots and the
// release step.
#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "render/KleineLandschaft.h"
#include "render/Patches.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

// The longitude and latitude of world (x, y).
std::string Ort(double x, double y) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.9f %.9f", Lat0 - y / MeterProGradBreite, Lon0 + x / MeterProGradLaenge);
  return buf;
}
// The centre of grid cell (gi, gj).
std::string Zellmitte(int gi, int gj) {
  return Ort((gi + 0.5) * GitterZelleX, (gj + 0.5) * GitterZelleY);
}

struct Patchland : gwtest::KleineLandschaft {
  Patchland() {
    Lon0 = 10.0f;
    Lat0 = 48.0f;
    PatchInfoDatei = base.Path("patchinfo.txt");
  }
  void Liste(const std::vector<std::string>& zeilen) {
    std::string s = "patches\r\n" + std::to_string(zeilen.size()) + "\r\nheading\r\n";
    for (const auto& z : zeilen) s += z + "\r\n";
    gwtest::WriteFile(PatchInfoDatei, s);
  }
  // A 128 x 128 picture of one colour (w x h when given otherwise).
  void Bild(const std::string& name, int r, int g, int b, int w = 128, int h = 128) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGB(s->format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b)));
    gwtest::WriteFile(HiResPatchPfad + name, "");
    SDL_SaveBMP(s, (HiResPatchPfad + name).c_str());
    SDL_FreeSurface(s);
  }
};

TEST(Patches, TheListGivesLatitudeBeforeLongitude) {
  Patchland land;
  land.Liste({"7 128 128 " + Ort(1000, 2000) + " 0.5   feld.bmp  ",
              "8 256 128 " + Ort(10, 20) + " 0 ../weg.bmp", "9 128 128 " + Ort(30, 40) + " 0 /etc/passwd",
              "10 128 128 " + Ort(50, 60) + " 0"});
  CaptureWarnings(true);
  ReadPatchInfo();
  const std::string meldungen = CapturedWarnings();
  CaptureWarnings(false);
  ASSERT_EQ(AnzahlPatches, 4);
  const patchtexinfo& p = PatchTexInfos[0];
  EXPECT_EQ(p.Nummer, 7);
  EXPECT_NEAR(p.x, 1000, 0.1);
  EXPECT_NEAR(p.y, 2000, 0.1);
  EXPECT_NEAR(p.Breitengrad, 48.0 - 2000 / MeterProGradBreite, 1e-5);
  EXPECT_FLOAT_EQ(p.Wert6, 0.5f);
  EXPECT_EQ(p.Datei, "feld.bmp");
  EXPECT_EQ(p.Slot, -1);
  EXPECT_EQ(p.Geladen, 0);
  // Names that leave the folder, or none, are refused; a size other than
  // 128 is reported with its line.
  EXPECT_EQ(PatchTexInfos[1].Datei, "");
  EXPECT_EQ(PatchTexInfos[2].Datei, "");
  EXPECT_EQ(PatchTexInfos[3].Datei, "");
  EXPECT_NE(meldungen.find("line 5: patch size 256 x 128"), std::string::npos) << meldungen;
  EXPECT_NE(meldungen.find("\"../weg.bmp\" refused"), std::string::npos) << meldungen;
  EXPECT_NE(meldungen.find("line 7: patch picture \"\" refused: no name"), std::string::npos) << meldungen;
  EXPECT_EQ(FreePatchSlots, 100);

  // More than the table holds: the first 1000.
  std::vector<std::string> viele(1500, "1 128 128 " + Ort(10, 10) + " 0 a.bmp");
  land.Liste(viele);
  CaptureWarnings(true);
  ReadPatchInfo();
  CaptureWarnings(false);
  EXPECT_EQ(AnzahlPatches, 1000);
  // No list: no patches.
  PatchInfoDatei = land.base.Path("none.txt");
  ReadPatchInfo();
  EXPECT_EQ(AnzahlPatches, 0);
}

// A patch whose place cannot lie in the scenery is left out with file and
// line; the patches around it are read, and every position is finite.
TEST(Patches, PlacesOffTheEarthOrFarFromTheSceneryAreRefused) {
  struct Fall {
    const char* ort;      // latitude and longitude of the patch of line 5
    const char* meldung;  // empty: read
  } faelle[] = {
      {"3.4e38 10.5", "line 5: patch \"b.bmp\" refused: latitude 3.4e+38 cannot lie on the earth"},
      {"48.0 -3.4e38", "line 5: patch \"b.bmp\" refused: longitude -3.4e+38 cannot lie on the earth"},
      {"-91 10.5", "latitude -91 cannot lie on the earth"},
      {"48.0 180.5", "longitude 180.5 cannot lie on the earth"},
      {"48.0 14.0", "latitude 48, longitude 14 lies 188 km outside the scenery"},
      {"48.0 11.2", ""},  // 0.8 degrees east of the scenery's western edge: inside
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ort);
    Patchland land;
    land.Liste({"1 128 128 " + Zellmitte(10, 20) + " 0 a.bmp", std::string("2 128 128 ") + f.ort + " 0 b.bmp",
                "3 128 128 " + Zellmitte(11, 20) + " 0 c.bmp"});
    CaptureWarnings(true);
    ReadPatchInfo();
    const std::string w = CapturedWarnings();
    CaptureWarnings(false);
    for (int p = 0; p < AnzahlPatches; ++p)
      EXPECT_TRUE(std::isfinite(PatchTexInfos[p].x) && std::isfinite(PatchTexInfos[p].y)) << p;
    if (*f.meldung) {
      EXPECT_NE(w.find(f.meldung), std::string::npos) << w;
      EXPECT_NE(w.find("patchinfo.txt, line 5: "), std::string::npos) << w;
      ASSERT_EQ(AnzahlPatches, 2);
      EXPECT_EQ(PatchTexInfos[1].Datei, "c.bmp") << "the next line takes its place";
    } else {
      EXPECT_EQ(w, "");
      ASSERT_EQ(AnzahlPatches, 3);
      EXPECT_EQ(PatchTexInfos[1].Datei, "b.bmp");
    }
    EXPECT_EQ(PatchTexInfos[0].Datei, "a.bmp");
  }
}

TEST(Patches, EachPatchMarksTheCellThatHoldsItsPosition) {
  Patchland land;
  land.Liste({"1 128 128 " + Zellmitte(10, 20) + " 0 a.bmp", "2 128 128 " + Zellmitte(10, 20) + " 0 b.bmp",
              // on the eastern border of cell (30, 5) (set below): the next cell's
              "3 128 128 " + Ort(31 * GitterZelleX, 5.5 * GitterZelleY) + " 0 c.bmp",
              // outside the scenery
              "4 128 128 " + Ort(-100, 200) + " 0 d.bmp"});
  ReadPatchInfo();
  PatchTexInfos[2].x = static_cast<float>(31 * GitterZelleX + 0.01);
  for (auto& spalte : PatchCellMap) spalte.fill(0);  // what the scenery build leaves
  InitPatchCellMap();
  EXPECT_EQ(Zellwert(PatchCellMap, 10, 20, -7), 1) << "the later patch of a cell wins";
  EXPECT_EQ(Zellwert(PatchCellMap, 31, 5, -7), 2);
  EXPECT_EQ(Zellwert(PatchCellMap, 30, 5, -7), -1);
  EXPECT_EQ(Zellwert(PatchCellMap, 0, 0, -7), -1) << "no cell is left at 0, which would be patch 0";
  EXPECT_EQ(Zellwert(PatchCellMap, -1, 0, -7), -7) << "outside the scenery there is nothing";
  EXPECT_EQ(Zellwert(PatchCellMap, 385, 0, -7), -7);
  for (auto s : PatchSlots) EXPECT_EQ(s, -1);
  EXPECT_EQ(FreePatchSlots, 100);
}

class PatchLaden : public gwtest::GLTest {};

TEST_F(PatchLaden, EdgesTowardCellsWithoutAPatchFadeOut) {
  Patchland land;
  TexEdgeMode = 0;
  // Cell (10, 10) alone; cell (20, 10) with neighbours on all four sides;
  // cell (30, 11) with one to the west only.
  std::vector<std::string> z = {"1 128 128 " + Zellmitte(10, 10) + " 0 p.bmp"};
  for (auto [i, j] : {std::pair{20, 10}, {19, 10}, {21, 10}, {20, 9}, {20, 11}, {30, 11}, {29, 11}})
    z.push_back("1 128 128 " + Zellmitte(i, j) + " 0 p.bmp");
  land.Liste(z);
  land.Bild("p.bmp", 200, 100, 50);
  ReadPatchInfo();
  InitPatchCellMap();
  struct Case {
    int patch, gi, gj;
    Byte gefiedert;
    int x, y, alpha;
  } cases[] = {
      {0, 10, 10, 1, 0, 64, 0},   {0, 10, 10, 1, 15, 64, 240},   {0, 10, 10, 1, 16, 64, 255},
      {0, 10, 10, 1, 127, 64, 0}, {0, 10, 10, 1, 64, 0, 0},      {0, 10, 10, 1, 64, 112, 240},
      {0, 10, 10, 1, 3, 5, 48},   {0, 10, 10, 1, 127, 127, 0},   {0, 10, 10, 1, 64, 64, 255},
      {1, 20, 10, 0, 0, 0, 255},  {1, 20, 10, 0, 127, 127, 255}, {6, 30, 11, 1, 0, 64, 255},
      {6, 30, 11, 1, 127, 64, 0}, {6, 30, 11, 1, 64, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.patch << " at " << c.x << ", " << c.y);
    if (PatchTexInfos[c.patch].Geladen == 0) LoadPatchTexture(c.patch, c.gi, c.gj);
    ASSERT_EQ(PatchTexInfos[c.patch].Geladen, 1);
    EXPECT_EQ(PatchTexInfos[c.patch].Gefiedert, c.gefiedert);
    // The last load prepared this patch's picture: load again for each look.
    UnloadPatchTexture(c.patch);
    LoadPatchTexture(c.patch, c.gi, c.gj);
    const std::uint8_t* px = &PatchImage[(c.y * 128 + c.x) * 4];
    EXPECT_EQ(px[3], c.alpha);
    EXPECT_EQ(px[0], 200) << "red first";
    EXPECT_EQ(px[2], 50);
  }
}

TEST_F(PatchLaden, AMissingPictureIsNoPatchAndTheSizeIsAlways128) {
  Patchland land;
  land.Liste(
      {"1 128 128 " + Zellmitte(10, 10) + " 0 fehlt.bmp", "2 256 64 " + Zellmitte(12, 10) + " 0 q.bmp"});
  land.Bild("q.bmp", 10, 200, 10);
  ReadPatchInfo();
  InitPatchCellMap();
  CaptureWarnings(true);
  LoadPatchTexture(0, 10, 10);
  const std::string meldungen = CapturedWarnings();
  CaptureWarnings(false);
  EXPECT_EQ(PatchTexInfos[0].Geladen, 0);
  EXPECT_EQ(PatchTexInfos[0].Slot, -1);
  EXPECT_EQ(FreePatchSlots, 100) << "no slot taken";
  EXPECT_EQ(Zellwert(PatchCellMap, 10, 10, -7), -1) << "the cell shows its photo from now on";
  EXPECT_NE(meldungen.find("fehlt.bmp"), std::string::npos);
  EXPECT_EQ(std::count(meldungen.begin(), meldungen.end(), '\n'), 1);

  LoadPatchTexture(1, 12, 10);
  ASSERT_EQ(PatchTexInfos[1].Geladen, 1);
  EXPECT_EQ(FreePatchSlots, 99);
  GLint w = 0, h = 0;
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(PatchTexIds[PatchTexInfos[1].Slot]));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  EXPECT_EQ(w, 128);
  EXPECT_EQ(h, 128);
}

TEST_F(PatchLaden, FullSlotsLoadNothingUntilTheReleaseStepFreesOne) {
  Patchland land;
  std::vector<std::string> z;
  for (int k = 0; k < 101; ++k) z.push_back("1 128 128 " + Zellmitte(2 * k, 3) + " 0 p.bmp");
  land.Liste(z);
  land.Bild("p.bmp", 90, 90, 90);
  ReadPatchInfo();
  InitPatchCellMap();
  for (int k = 0; k < 100; ++k) LoadPatchTexture(k, 2 * k, 3);
  EXPECT_EQ(FreePatchSlots, 0);
  LoadPatchTexture(100, 200, 3);
  EXPECT_EQ(PatchTexInfos[100].Geladen, 0);
  EXPECT_EQ(PatchTexInfos[100].Slot, -1);
  // The eye far from patch 0 and near the others: one record a step.
  AugeX = 2 * 100 * static_cast<float>(GitterZelleX);
  AugeY = 3 * static_cast<float>(GitterZelleY);
  PatchCursor = 0;
  PatchUnloadStep();
  EXPECT_EQ(PatchCursor, 1);
  EXPECT_EQ(PatchTexInfos[0].Geladen, 0) << "more than 8000 m away";
  EXPECT_EQ(PatchTexInfos[99].Geladen, 1);
  EXPECT_EQ(FreePatchSlots, 1);
  LoadPatchTexture(100, 200, 3);
  EXPECT_EQ(PatchTexInfos[100].Geladen, 1);
  EXPECT_EQ(PatchTexInfos[100].Slot, 0) << "the freed slot";
  // The cursor goes round all 1000 records.
  PatchCursor = 999;
  PatchUnloadStep();
  EXPECT_EQ(PatchCursor, 0);
}

}  // namespace
