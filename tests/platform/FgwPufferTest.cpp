#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Fgw.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The three bytes of kit pixel (x, y) as they lie in memory.
const std::uint8_t* Mem(int handle, int x, int y) {
  gw::FgwBufferInfo b;
  gw::FgwVBInfo(handle, b);
  return b.pixels + (b.height - 1 - y) * b.stride + x * b.bytesPerPixel;
}

// Fills a buffer with colour (x, y, 7) at every pixel.
void Pattern(int handle) {
  gw::FgwBufferInfo b;
  gw::FgwVBInfo(handle, b);
  gw::FgwVBSelect(handle);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) gw::FgwWritePixel(x, y, gw::FgwMapRGB(x, y, 7));
}

TEST(FgwPuffer, LayoutIsBottomUpBgrWithRowsPaddedToFourBytes) {
  struct Case {
    int depth, width, stride;
  } cases[] = {{24, 1, 4},      {24, 2, 8}, {24, 3, 12}, {24, 4, 12}, {24, 5, 16},
               {24, 640, 1920}, {16, 1, 4}, {16, 2, 4},  {16, 3, 8},  {16, 5, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits, width " << c.width);
    gw::FgwVBSetDepth(c.depth);
    int h = gw::FgwVBAlloc(c.width, 3);
    ASSERT_GT(h, 0);
    gw::FgwBufferInfo info;
    ASSERT_TRUE(gw::FgwVBInfo(h, info));
    EXPECT_EQ(info.stride, c.stride);
    EXPECT_EQ(info.depth, c.depth);
    EXPECT_EQ(info.pixels, gw::FgwVBAddress(h));
    for (int i = 0; i < info.stride * 3; ++i) ASSERT_EQ(info.pixels[i], 0) << "a new buffer is black";
    gw::FgwVBFree(h);
  }
  gw::FgwVBSetDepth(24);
  int h = gw::FgwVBAlloc(3, 2);
  gw::FgwVBSelect(h);
  gw::FgwWritePixel(0, 0, gw::FgwMapRGB(10, 20, 30));  // top-left: the last row in memory
  gw::FgwWritePixel(2, 1, gw::FgwMapRGB(40, 50, 60));  // bottom-right: the first row
  const std::uint8_t* mem = gw::FgwVBAddress(h);
  EXPECT_EQ(mem[12 + 0], 30);
  EXPECT_EQ(mem[12 + 1], 20);
  EXPECT_EQ(mem[12 + 2], 10);
  EXPECT_EQ(mem[6], 60);
  EXPECT_EQ(mem[7], 50);
  EXPECT_EQ(mem[8], 40);
  EXPECT_EQ(mem[9] | mem[10] | mem[11], 0) << "padding untouched";
}

TEST(FgwPuffer, HandlesSelectionAndFreeing) {
  EXPECT_EQ(gw::FgwVBSelected(), 0);
  int a = gw::FgwVBAlloc(4, 4), b = gw::FgwVBAlloc(4, 4);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_EQ(gw::FgwVBSelect(a), 0);
  EXPECT_EQ(gw::FgwVBSelect(999), -1);
  EXPECT_EQ(gw::FgwVBSelect(-2), -1);
  EXPECT_EQ(gw::FgwVBSelected(), a) << "a refused selection keeps the old one";
  gw::FgwVBFree(a);
  EXPECT_EQ(gw::FgwVBSelected(), 0);
  EXPECT_FALSE(gw::FgwVBValid(a));
  EXPECT_EQ(gw::FgwVBAlloc(2, 2), a) << "the freed handle is used again";

  EXPECT_EQ(gw::FgwVBAlloc(0, 10), -2);
  EXPECT_EQ(gw::FgwVBAlloc(10, -1), -2);
  EXPECT_EQ(gw::FgwVBAlloc(40000, 40000), -2);
  std::vector<int> all;
  for (int h; (h = gw::FgwVBAlloc(1, 1)) > 0;) all.push_back(h);
  EXPECT_EQ(gw::FgwVBAlloc(1, 1), -1);
  EXPECT_EQ(static_cast<int>(all.size()) + 2, gw::kFgwMaxBuffers);
  gw::FgwVBSelect(b);
  gw::FgwVBFree(-1);
  EXPECT_EQ(gw::FgwVBSelected(), 0);
  EXPECT_FALSE(gw::FgwVBValid(b));
  EXPECT_EQ(gw::FgwVBAddress(b), nullptr);
  EXPECT_GT(gw::FgwVBAlloc(1, 1), 0);
}

TEST(FgwPuffer, ColourValuesByDepth) {
  struct Case {
    int depth, r, g, b, value, r2, g2, b2;
  } cases[] = {
      {24, 255, 0, 0, 0xFF0000, 255, 0, 0},
      {24, 1, 2, 3, 0x010203, 1, 2, 3},
      {24, 0, 0, 0, 0, 0, 0, 0},
      {16, 255, 0, 0, 0xF800, 248, 0, 0},
      {16, 0, 255, 0, 0x07E0, 0, 252, 0},
      {16, 0, 0, 255, 0x001F, 0, 0, 248},
      {16, 100, 150, 200, (12 << 11) | (37 << 5) | 25, 96, 148, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits " << c.r << "," << c.g << "," << c.b);
    gw::FgwVBSetDepth(c.depth);
    int h = gw::FgwVBAlloc(2, 2);
    gw::FgwVBSelect(h);
    EXPECT_EQ(gw::FgwMapRGB(c.r, c.g, c.b), c.value);
    gw::FgwSetColor(c.value);
    gw::FgwSetClip(0, 1, 0, 1);
    gw::FgwPutPixel(1, 0);
    EXPECT_EQ(gw::FgwGetPixel(1, 0), c.value);
    int r, g, b;
    gw::FgwSplitRGB(gw::FgwGetPixel(1, 0), r, g, b);
    EXPECT_EQ(r, c.r2);
    EXPECT_EQ(g, c.g2);
    EXPECT_EQ(b, c.b2);
    gw::FgwVBFree(h);
  }
}

TEST(FgwPuffer, PixelWritesStayInsideTheBufferAndTheClip) {
  int h = gw::FgwVBAlloc(3, 3);
  gw::FgwVBSelect(h);
  int white = gw::FgwMapRGB(255, 255, 255);
  gw::FgwSetColor(white);
  gw::FgwSetClip(1, 2, 0, 1);
  gw::FgwPutPixel(0, 0);  // left of the clip
  gw::FgwPutPixel(1, 2);  // below the clip
  gw::FgwPutPixel(2, 1);  // inside
  EXPECT_EQ(gw::FgwGetPixel(0, 0), 0);
  EXPECT_EQ(gw::FgwGetPixel(1, 2), 0);
  EXPECT_EQ(gw::FgwGetPixel(2, 1), white);
  gw::FgwSetClip(-10, 10, -10, 10);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}}) {
    gw::FgwPutPixel(x, y);
    gw::FgwWritePixel(x, y, white);
    EXPECT_EQ(gw::FgwGetPixel(x, y), 0);
  }
  gw::FgwBufferInfo b;
  gw::FgwVBInfo(h, b);
  for (int row = 0; row < 3; ++row)
    for (int i = 9; i < 12; ++i) EXPECT_EQ(b.pixels[row * 12 + i], 0) << "padding of row " << row;
  gw::FgwErase();
  EXPECT_EQ(gw::FgwGetPixel(2, 1), 0);
  gw::FgwVBSelect(0);
  EXPECT_EQ(gw::FgwGetPixel(0, 0), 0);
}

TEST(FgwPuffer, GetAndPutImageWorkFromTheCursorUpward) {
  int h = gw::FgwVBAlloc(4, 3);
  Pattern(h);
  // The whole buffer: lower-left corner (0, 2); rows come bottom-up.
  Bytes img(4 * 3 * 3, 0xEE);
  gw::FgwMove(0, 2);
  gw::FgwGetImage(img.data(), 4, 3);
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE(testing::Message() << "row " << r << " x " << x);
      const std::uint8_t* p = &img[(r * 4 + x) * 3];
      EXPECT_EQ(p[0], 7);      // blue
      EXPECT_EQ(p[1], 2 - r);  // green = kit y
      EXPECT_EQ(p[2], x);      // red = kit x
    }
  // A block reaching over the top-right corner: the outside stays as it was.
  Bytes part(3 * 3 * 3, 0xEE);
  gw::FgwMove(2, 1);
  gw::FgwGetImage(part.data(), 3, 3);
  EXPECT_EQ(part[0 * 3 + 2], 2);  // row 0 = kit y 1, x 2
  EXPECT_EQ(part[0 * 3 + 1], 1);
  EXPECT_EQ(part[2 * 3], 0xEE);             // x 4 is outside
  EXPECT_EQ(part[(1 * 3 + 1) * 3 + 1], 0);  // row 1 = kit y 0
  EXPECT_EQ(part[(2 * 3 + 0) * 3], 0xEE);   // row 2 = kit y -1 is outside

  // Put a 3 x 2 block so that it hangs over the right and the bottom edge.
  gw::FgwVBFree(h);
  h = gw::FgwVBAlloc(3, 3);
  gw::FgwVBSelect(h);
  Bytes block(3 * 2 * 3);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(100 + i);
  gw::FgwMove(1, 3);  // lower-left corner below the buffer
  gw::FgwPutImage(block.data(), 3, 2);
  // Block row 0 (y 3) is outside; row 1 lands on y 2, columns 1 and 2 only.
  EXPECT_EQ(Mem(h, 1, 2)[0], 100 + 9);
  EXPECT_EQ(Mem(h, 2, 2)[0], 100 + 12);
  EXPECT_EQ(gw::FgwGetPixel(0, 2), 0);
  EXPECT_EQ(gw::FgwGetPixel(1, 1), 0);
  gw::FgwBufferInfo b;
  gw::FgwVBInfo(h, b);
  for (int row = 0; row < 3; ++row)
    for (int i = 9; i < 12; ++i) EXPECT_EQ(b.pixels[row * 12 + i], 0) << "padding of row " << row;
}

TEST(FgwPuffer, FlipCutPasteAndScaleOfPackedImages) {
  // A 3 x 2 image, pixel (c, r) = bytes (c, r, 0).
  auto img = [](int w, int h) {
    Bytes v(w * h * 3);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        v[(r * w + c) * 3] = static_cast<std::uint8_t>(c);
        v[(r * w + c) * 3 + 1] = static_cast<std::uint8_t>(r);
        v[(r * w + c) * 3 + 2] = 0;
      }
    return v;
  };
  Bytes a = img(3, 3);
  gw::FgwFlipImage(a.data(), 3, 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(a[(r * 3 + 1) * 3 + 1], 2 - r);
  Bytes odd = img(2, 2);
  gw::FgwFlipImage(odd.data(), 2, 1);  // one row: unchanged
  EXPECT_EQ(odd, img(2, 2));

  struct CutCase {
    int x, y, w, h;
    int firstC, firstR;  // source pixel that lands at dest (0, 0); -1 = left as it was
    int lastC, lastR;    // source pixel at dest (w-1, h-1)
  } cuts[] = {
      {1, 1, 2, 2, 1, 1, 2, 2},
      {3, 2, 2, 2, 3, 2, -1, -1},   // reaches past the right and top of the 4 x 3 source
      {-1, 0, 2, 1, -1, -1, 0, 0},  // starts left of the source
  };
  Bytes src = img(4, 3);
  for (const auto& c : cuts) {
    SCOPED_TRACE(testing::Message() << "cut at " << c.x << "," << c.y);
    Bytes dst(c.w * c.h * 3, 0xEE);
    gw::FgwCutImage(src.data(), dst.data(), 4, 3, c.x, c.y, c.w, c.h);
    auto check = [&](int i, int col, int row) {
      if (col < 0) {
        EXPECT_EQ(dst[i * 3], 0xEE);
      } else {
        EXPECT_EQ(dst[i * 3], col);
        EXPECT_EQ(dst[i * 3 + 1], row);
      }
    };
    check(0, c.firstC, c.firstR);
    check(c.w * c.h - 1, c.lastC, c.lastR);
  }

  Bytes into(4 * 3 * 3, 0xEE);
  Bytes piece = img(2, 2);
  gw::FgwPasteImage(piece.data(), into.data(), 2, 2, 4, 3, 3, 2);  // only (0, 0) of the piece fits
  EXPECT_EQ(into[(2 * 4 + 3) * 3], 0);
  EXPECT_EQ(into[(2 * 4 + 3) * 3 + 1], 0);
  EXPECT_EQ(into[(2 * 4 + 2) * 3], 0xEE);
  gw::FgwPasteImage(piece.data(), into.data(), 2, 2, 4, 3, 0, 0);
  EXPECT_EQ(into[(1 * 4 + 1) * 3], 1);
  EXPECT_EQ(into[(1 * 4 + 1) * 3 + 1], 1);

  // Nearest neighbour: 2 x 2 up to 4 x 4 doubles every pixel; 4 x 3 down to 2 x 1.
  Bytes up(4 * 4 * 3);
  gw::FgwScaleImage(piece.data(), up.data(), 2, 2, 4, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(up[(r * 4 + c) * 3], c / 2);
      EXPECT_EQ(up[(r * 4 + c) * 3 + 1], r / 2);
    }
  Bytes down(2 * 1 * 3);
  gw::FgwScaleImage(src.data(), down.data(), 4, 3, 2, 1);
  EXPECT_EQ(down[0], 0);
  EXPECT_EQ(down[3], 2);
  EXPECT_EQ(down[1], 0);
}

TEST(FgwPuffer, CopyBetweenBuffersByLowerLeftCorner) {
  int s = gw::FgwVBAlloc(4, 4), d = gw::FgwVBAlloc(3, 3);
  Pattern(s);
  gw::FgwVBSelect(d);
  // Source rows 1..2, columns 1..3 to a destination with lower-left (1, 1):
  // it covers x 1..3 (x 3 is outside), y 0..1.
  gw::FgwVBCopy(1, 3, 1, 2, 1, 1, s, d);
  int r, g, b;
  gw::FgwSplitRGB(gw::FgwGetPixel(1, 0), r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 1);
  gw::FgwSplitRGB(gw::FgwGetPixel(2, 1), r, g, b);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(gw::FgwGetPixel(0, 0), 0);
  EXPECT_EQ(gw::FgwGetPixel(1, 2), 0);
  gw::FgwBufferInfo info;
  gw::FgwVBInfo(d, info);
  for (int row = 0; row < 3; ++row)
    for (int i = 9; i < 12; ++i) EXPECT_EQ(info.pixels[row * 12 + i], 0);

  // Within one buffer, moving a block down by one row copies the old rows.
  gw::FgwVBCopy(0, 3, 0, 2, 0, 3, s, s);
  gw::FgwVBSelect(s);
  for (int y = 1; y <= 3; ++y) {
    gw::FgwSplitRGB(gw::FgwGetPixel(2, y), r, g, b);
    EXPECT_EQ(g, y - 1) << "row " << y;
  }
  // Buffers of different depth are not mixed.
  gw::FgwVBSetDepth(16);
  int d16 = gw::FgwVBAlloc(4, 4);
  gw::FgwVBCopy(0, 3, 0, 3, 0, 3, s, d16);
  gw::FgwVBSelect(d16);
  EXPECT_EQ(gw::FgwGetPixel(2, 2), 0);
}

TEST(FgwKit, ProjectionWindowScalesByTheViewportWidth) {
  gw::FgwSet3DViewport(0, 799, 0, 599, 1.0f);
  EXPECT_FLOAT_EQ(gw::FgwProjectionScale(), 400.0f);
  int sx, sy;
  gw::FgwProject3D(0, 0, 10, sx, sy);
  EXPECT_EQ(sx, 400);
  EXPECT_EQ(sy, 300);
  gw::FgwProject3D(5, -2.5f, 10, sx, sy);  // right and down
  EXPECT_EQ(sx, 600);
  EXPECT_EQ(sy, 400);
  gw::FgwSet3DViewport(0, 1023, 0, 767, 0.93f);
  gw::FgwProject3D(-1, 1, 1, sx, sy);
  EXPECT_EQ(sx, 512 - 476);
  EXPECT_EQ(sy, 384 - 476);
}

}  // namespace
