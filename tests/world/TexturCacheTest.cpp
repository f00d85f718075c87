// The texture cache of the models: the key colour and the alpha of every
// other pixel, one slot for a texture many models use, the clean-up of
// textures not bound for 100 seconds, and pictures that cannot be read.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Fgw.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/KleineLandschaft.h"
#include "world/AutogenBuild.h"
#include "world/FlacheSzenerie.h"
#include "world/ModellTabellen.h"
#include "world/TexturCache.h"

namespace {

// An uncompressed 24-bit BMP of size x size pixels, each from `farbe`
// (x, y from the top-left corner) as 0xRRGGBB.
template <typename F>
std::string Bmp(int groesse, F farbe) {
  // BMP rows are padded to a multiple of 4 bytes. No padding is written here, so `groesse` has to
  // be a multiple of 4, as 128 (384 bytes a row) and 256 (768 bytes) are.
  const int zeile = groesse * 3;
  const std::uint32_t daten = static_cast<std::uint32_t>(zeile * groesse);
  std::string b(54, '\0');
  auto put = [&](int at, std::uint32_t v, int n) {
    // BMP numbers are little-endian, so the lowest byte goes first. For 128 pixels the file size
    // 54 + 49152 = 49206 (0xC036) is stored as 36 C0 00 00.
    for (int k = 0; k < n; ++k) b[static_cast<std::size_t>(at + k)] = static_cast<char>(v >> (8 * k) & 255);
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, 54 + daten, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(groesse), 4);
  // A positive height tells the reader that the rows run bottom-up, which the pixel loop below has
  // to match.
  put(22, static_cast<std::uint32_t>(groesse), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, daten, 4);
  for (int y = groesse - 1; y >= 0; --y)  // bottom-up
    for (int x = 0; x < groesse; ++x) {
      const std::uint32_t c = farbe(x, y);
      // The file wants blue, green, red: 0xC02020 is written as 20 20 C0.
      b += static_cast<char>(c & 255);
      b += static_cast<char>(c >> 8 & 255);
      b += static_cast<char>(c >> 16 & 255);
    }
  return b;
}

// Works on plain arrays, so it needs neither the fixture nor a GL context.
TEST(TexturPixel, KeyColourFromTheTopLeftAlphaFromTheBrightnessRowsBottomUp) {
  constexpr int n = 128;
  // A 24-bit picture as the kit holds it: rows bottom-up, blue green red.
  std::vector<std::uint8_t> bgr(n * n * 3, 0);
  auto setze = [&](int x, int yOben, int r, int g, int b) {
    // The picture's top row is the last one in the array: (5, 0) is pixel 127 * 128 + 5 = 16261,
    // which starts at byte 48783.
    std::uint8_t* p = &bgr[static_cast<std::size_t>((n - 1 - yOben) * n + x) * 3];
    p[0] = static_cast<std::uint8_t>(b);
    p[1] = static_cast<std::uint8_t>(g);
    p[2] = static_cast<std::uint8_t>(r);
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) setze(x, y, 200, 201, 202);
  // These pixels must be set after the fill above, which would overwrite them. Alpha is the mean
  // of the three channels, so (5, 0) gives (30 + 60 + 90) / 3 = 60.
  setze(0, 0, 10, 20, 30);  // the key colour
  setze(5, 0, 30, 60, 90);  // alpha 60
  setze(6, 0, 0, 0, 6);     // alpha at least 10
  setze(7, 9, 10, 20, 30);  // the key colour elsewhere
  // Differs from the key in blue alone and must stay visible: 61 / 3 gives alpha 20, so the key
  // has to match in all three channels.
  setze(8, 9, 10, 20, 31);  // one off it
  setze(9, 9, 1, 2, 2);     // (1 + 2 + 2) / 3 rounds to 2, then at least 10
  // Filled with 1, a value none of the checks expects, so an alpha that was never written cannot
  // pass for a transparent 0.
  std::vector<std::uint8_t> rgba(n * n * 4, 1);
  gw::TexturPixel(bgr.data(), n * 3, n, rgba.data());
  auto at = [&](int x, int yOben) { return &rgba[static_cast<std::size_t>((n - 1 - yOben) * n + x) * 4]; };
  EXPECT_EQ(at(0, 0)[3], 0);
  EXPECT_EQ(at(0, 0)[0], 10) << "the colour stays, only transparent";
  EXPECT_EQ(at(5, 0)[3], 60);
  // The input holds blue first and the output red first. Blue 90 at index 2 shows that the
  // channels were exchanged.
  EXPECT_EQ(at(5, 0)[2], 90);
  EXPECT_EQ(at(6, 0)[3], 10);
  EXPECT_EQ(at(7, 9)[3], 0);
  EXPECT_EQ(at(8, 9)[3], 20);
  EXPECT_EQ(at(9, 9)[3], 10);
  EXPECT_EQ(at(1, 1)[3], 201);
  // Indexes the array directly, because `setze` and `at` flip the rows with the same formula and a
  // shared mistake in them would cancel out.
  EXPECT_EQ(rgba[(n - 1) * n * 4 + 5 * 4 + 3], 60) << "the top picture row is the last array row";
}

// Gives each test two pictures on disk and three models that share one of them. The tests change
// single fields of these models to set up their own case.
class TexturCache : public gwtest::GLTest {
 protected:
  void SetUp() override {
    gwtest::GLTest::SetUp();
    // A skip in the base class only leaves the base's SetUp, so this one has to stop by itself
    // before it touches the cache.
    if (IsSkipped()) return;
    gw::VBTextur128 = gw::FgwVBAlloc(128, 128);
    gw::VBTextur256 = gw::FgwVBAlloc(256, 256);
    // Only the top-left pixel is black. That makes black the key colour and leaves the red pixels
    // visible.
    s_.base.Write("Objekte/Rot.bmp",
                  Bmp(128, [](int x, int y) { return x == 0 && y == 0 ? 0x000000u : 0xC02020u; }));
    s_.base.Write("Objekte/Laubbaeume.bmp", Bmp(256, [](int, int) { return 0x20A020u; }));
    // The age limit is counted in frames: at 30 frames a second, 100 seconds are 3000 frames.
    gw::Framerate = 30;
    // Registration starts from an empty table, so the tests can address A, B and C as types 0, 1
    // and 2.
    gw::AnzahlObjektTypen = 0;
    for (const char* name : {"A.DDD", "B.DDD", "C.DDD"}) {
      const std::int32_t t = gw::RegistriereObjektTyp(name, 0);
      gw::ObjektTyp& m = gw::ObjektTypen[static_cast<std::size_t>(t)];
      m.Texturgroesse = 128;
      m.Textur1 = "Rot.bmp";
      m.Glaetten = 1;
    }
  }
  gwtest::FlacheSzenerie s_;
};

// Two models name the same file. The second load must find the first one's slot, leaving the
// texture count at 1.
TEST_F(TexturCache, OneSlotForATextureSharedByModelsAndThePictureUploaded) {
  gw::LoadObjektTexturen(0, 0);
  gw::LoadObjektTexturen(1, 0);
  const std::int32_t slot = gw::ObjektTypen[0].TexturSlot[0];
  ASSERT_GE(slot, 0);
  EXPECT_EQ(gw::ObjektTypen[1].TexturSlot[0], slot);
  EXPECT_EQ(gw::AnzahlTexturen, 1);
  EXPECT_EQ(gw::TexturNamen[static_cast<std::size_t>(slot)], gw::ObjektePfad + "Rot.bmp");
  EXPECT_EQ(gw::FindTextur(gw::ObjektePfad + "Rot.bmp"), slot);
  EXPECT_EQ(gw::FindTextur(gw::ObjektePfad + "rot.bmp"), -1) << "names compare exactly";
  glBindTexture(GL_TEXTURE_2D, gw::TexturIDs[static_cast<std::size_t>(slot)]);
  std::vector<std::uint8_t> px(128 * 128 * 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // The texture keeps the bottom-up row order, so array row 127 is the top of the picture and
  // holds the transparent key pixel.
  const std::uint8_t* oben = &px[127 * 128 * 4];  // the top-left corner
  EXPECT_EQ(oben[3], 0);
  // Pixel 5 of the bottom row is plain red, 0xC0 = 192.
  EXPECT_EQ(px[4 * 5], 0xC0);
  EXPECT_EQ(px[4 * 5 + 3], 85) << "(192 + 32 + 32) / 3";
}

// The model's Glaetten is 1 from SetUp, LinearFilter is on and its own Mipmap is 0. The tree
// picture must still get mipmaps with nearest filtering, against all three settings.
TEST_F(TexturCache, TreeTexturesWithMipmapsAndNoSmoothing) {
  gw::TerrainMipmaps = 1;
  gw::LinearFilter = 1;
  gw::ObjektTyp& m = gw::ObjektTypen[2];
  // The size has to change together with the name, since this picture is 256 pixels wide and SetUp
  // gave the model 128.
  m.Texturgroesse = 256;
  m.Textur1 = "Laubbaeume.bmp";
  m.Mipmap = 0;
  gw::LoadObjektTexturen(2, 0);
  ASSERT_GE(m.TexturSlot[0], 0);
  glBindTexture(GL_TEXTURE_2D, gw::TexturIDs[static_cast<std::size_t>(m.TexturSlot[0])]);
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_NEAREST_MIPMAP_NEAREST);
}

TEST_F(TexturCache, ATextureNotBoundForAHundredSecondsIsDeletedUnlessTheOwnGliderUsesIt) {
  gw::LoadObjektTexturen(0, 0);
  gw::LoadObjektTexturen(1, 0);
  const std::int32_t slot = gw::ObjektTypen[0].TexturSlot[0];
  ASSERT_GE(slot, 0);
  gw::AutogenObjectCount = 1;
  // The slot sits in the second entry, so a clean-up that reset only first entries would fail the
  // check below.
  gw::AutogenObjects[0].Modell.TexturSlot = {-1, slot};
  gw::TexturZeit[static_cast<std::size_t>(slot)] = 1000;
  // MaxTexturen calls give every slot its turn, even if a single call looks at just one.
  auto runde = [] {
    for (int i = 0; i < gw::MaxTexturen; ++i) gw::TexturCacheAufraeumen();
  };
  gw::FrameZaehler = 4000;  // 3000 frames: not more than 100 seconds at 30
  runde();
  EXPECT_EQ(gw::AnzahlTexturen, 1);
  // The own glider's texture stays, however old.
  gw::FlugzeugModelle[1].TexturSlot[1] = slot;
  // 8000 frames are about 267 seconds, far past the limit, so only the own glider's reference can
  // keep the texture.
  gw::FrameZaehler = 9000;
  runde();
  EXPECT_EQ(gw::AnzahlTexturen, 1);
  gw::FlugzeugModelle[1].TexturSlot[1] = -1;
  // 3001 frames since the last use, one more than the limit. Together with frame 4000 above this
  // pins the boundary exactly.
  gw::FrameZaehler = 4001;
  runde();
  EXPECT_EQ(gw::AnzahlTexturen, 0);
  // The slot is free again, so a reference left behind would point to a deleted texture or, later,
  // to another picture put there. Hence each holder is checked for -1.
  EXPECT_EQ(gw::TexturSlots[static_cast<std::size_t>(slot)], -1);
  EXPECT_EQ(gw::ObjektTypen[0].TexturSlot[0], -1);
  EXPECT_EQ(gw::ObjektTypen[1].TexturSlot[0], -1);
  EXPECT_EQ(gw::AutogenObjects[0].Modell.TexturSlot[1], -1);
  EXPECT_EQ(gw::FindTextur(gw::ObjektePfad + "Rot.bmp"), -1);
  // The next draw loads it again.
  gw::LoadObjektTexturen(0, 0);
  EXPECT_GE(gw::ObjektTypen[0].TexturSlot[0], 0);
}

// Covers three failures: a missing file gets a shared substitute, an unsupported size gets no
// texture, and a full cache gives no slot.
TEST_F(TexturCache, APictureThatCannotBeReadIsANeutralTextureTriedOnce) {
  gw::LoadObjektTexturen(2, 0);  // the red picture goes through the 128 buffer first
  gw::ObjektTypen[0].Textur1 = "Fehlt.bmp";
  gw::ObjektTypen[1].Textur1 = "Fehlt.bmp";
  const std::int32_t d = gw::RegistriereObjektTyp("D.DDD", 0);
  gw::ObjektTypen[static_cast<std::size_t>(d)].Texturgroesse = 64;
  gw::ObjektTypen[static_cast<std::size_t>(d)].Textur1 = "Rot.bmp";
  // Capturing has to start before the loads whose warnings are counted at the end.
  gw::CaptureWarnings(true);
  gw::LoadObjektTexturen(0, 0);
  gw::LoadObjektTexturen(1, 0);
  gw::LoadObjektTexturen(d, 0);
  // The repeated load would add a second size warning if the first failure were not remembered.
  gw::LoadObjektTexturen(d, 0);
  const std::int32_t slot = gw::ObjektTypen[0].TexturSlot[0];
  ASSERT_GE(slot, 0);
  EXPECT_EQ(gw::ObjektTypen[1].TexturSlot[0], slot) << "not tried again";
  EXPECT_EQ(gw::TexturErsatz[static_cast<std::size_t>(slot)], 1);
  glBindTexture(GL_TEXTURE_2D, gw::TexturIDs[static_cast<std::size_t>(slot)]);
  std::vector<std::uint8_t> px(128 * 128 * 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // The red picture would give 192 and 32 here, so equal channels rule out leftover buffer
  // content.
  EXPECT_EQ(px[4 * 5], px[4 * 5 + 1]) << "grey, not the red picture the buffer held";
  // The substitute is fully opaque, where the red picture would have alpha 85.
  EXPECT_EQ(px[4 * 5 + 3], 255);
  EXPECT_EQ(gw::ObjektTypen[static_cast<std::size_t>(d)].TexturSlot[0], -1);
  EXPECT_EQ(gw::ObjektTypen[static_cast<std::size_t>(d)].Texturgroesse, 0)
      << "a size of 64: drawn untextured";
  const std::string& w = gw::CapturedWarnings();
  // Counts occurrences instead of only finding one, so a warning repeated for the second model or
  // the second load fails the test.
  auto zaehle = [&](const std::string& text) {
    int n = 0;
    for (std::size_t p = w.find(text); p != std::string::npos; p = w.find(text, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(zaehle("cannot be read"), 1) << w;
  EXPECT_EQ(zaehle("texture size 64"), 1) << w;
  // A full cache: no slot.
  gw::AnzahlTexturen = gw::MaxTexturen;
  // The count is set by hand without filling the slots, so this check comes last. The file itself
  // is readable, which leaves the full cache as the reason for -1.
  EXPECT_EQ(gw::LoadTextur(128, 0, 0, gw::ObjektePfad, "Rot.bmp"), -1);
}

}  // namespace
