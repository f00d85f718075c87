// Pictures written at test time by an independent tool (ImageMagick's
// convert) and read by the kit's readers, and pictures written by the kit's
// PCX writer and read back by that tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Fgw.h"
#include "platform/Report.h"
#include "support/TestSupport.h"

namespace {

struct Rgb {
  int r, g, b;
};

// The 5 x 3 test picture: every pixel a different colour, rows top to bottom.
constexpr int kW = 5, kH = 3;
// Red tells the column and green the row, so a swapped axis or a mirrored picture shows up in a
// single channel. For x 0..4 and y 0..2 the values stay within a byte: red 10..170, green 30..150,
// blue 70..250. A larger picture would need another function.
Rgb Colour(int x, int y) {
  return {40 * x + 10, 60 * y + 30, 250 - 20 * x - 50 * y};
}

// Writes a binary PPM: a text header with size and maximum value, then three raw bytes per pixel
// without row padding. The colour source is a plain function pointer, so a lambda passed here must
// capture nothing.
std::string WritePpm(const std::string& path, int w, int h, Rgb (*colour)(int, int)) {
  std::string s = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb c = colour(x, y);
      s += static_cast<char>(c.r);
      s += static_cast<char>(c.g);
      s += static_cast<char>(c.b);
    }
  gwtest::WriteFile(path, s);
  return path;
}

// Runs the tool through the shell and expects exit status 0. The assertion leaves only this
// helper, not the calling test, which goes on and then fails at its next check of the result file.
void Convert(const std::string& args) {
  std::string cmd = "convert " + args + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// Reads from whichever buffer is selected at the moment, so the caller must select the right one
// first. Splitting the value by channel lets a failed check name the channel that is off.
Rgb Pixel(int x, int y) {
  Rgb c;
  gw::FgwSplitRGB(gw::FgwGetPixel(x, y), c.r, c.g, c.b);
  return c;
}

// A buffer filled with a marker colour, selected.
int MarkedBuffer(int w, int h) {
  // The marker (1, 2, 3) differs in each channel and its red is below the 10 that the test picture
  // starts with. One channel is therefore enough to tell an untouched pixel from a loaded one. The
  // new buffer stays selected for the reader that follows.
  int vb = gw::FgwVBAlloc(w, h);
  gw::FgwVBSelect(vb);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) gw::FgwWritePixel(x, y, gw::FgwMapRGB(1, 2, 3));
  return vb;
}

class FgwBild : public testing::Test {
 protected:
  // Runs before each test, so every test starts with the source picture already written. File
  // names are appended to the folder without a separator, so the folder path has to end in one.
  void SetUp() override {
    dir_ = gwtest::MakeTempFolder("pictures");
    ppm_ = WritePpm(dir_ + "src.ppm", kW, kH, Colour);
  }
  std::string dir_, ppm_;
};

TEST_F(FgwBild, ReadsBmpAndPcxVariantsTopRowFirstInTrueColours) {
  // The options end in a format prefix such as "BMP3:" that is joined directly to the output path.
  // The prefix and not the file extension decides what the tool writes.
  struct Case {
    const char* file;
    const char* options;
    int (*reader)(const std::string&, int);
  } cases[] = {
      {"true.bmp", "-type TrueColor BMP3:", gw::FgwLoadBMP},
      {"palette.bmp", "-type Palette BMP3:", gw::FgwLoadBMP},
      {"true.pcx", "-type TrueColor PCX:", gw::FgwLoadPCX},
      {"palette.pcx", "-type Palette PCX:", gw::FgwLoadPCX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Convert(ppm_ + " " + c.options + dir_ + c.file);
    // Three columns and one row larger than the picture, so there is a margin in which stray
    // writes become visible.
    int vb = MarkedBuffer(8, 4);
    ASSERT_EQ(c.reader(dir_ + c.file, 0), gw::kFgwBildOk);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        Rgb got = Pixel(x, y), want = Colour(x, y);
        EXPECT_EQ(got.r, want.r) << x << "," << y;
        EXPECT_EQ(got.g, want.g) << x << "," << y;
        EXPECT_EQ(got.b, want.b) << x << "," << y;
      }
    // In memory the buffer's top row, which holds the picture's top row, comes last.
    const std::uint8_t* top = gw::FgwVBAddress(vb) + 3 * 24;  // row y 0 of a 4-row buffer
    // Bytes within a pixel lie in the order blue, green, red. Colour(0, 0) is (10, 30, 250), so
    // the first byte must be 250 and the third 10.
    EXPECT_EQ(top[0], Colour(0, 0).b);
    EXPECT_EQ(top[2], Colour(0, 0).r);
    // The rest of the buffer keeps its content.
    EXPECT_EQ(Pixel(5, 0).r, 1);
    EXPECT_EQ(Pixel(0, 3).g, 2);
    gw::FgwVBFree(vb);
  }
}

TEST_F(FgwBild, IntoASixteenBitBufferThePixelsBecomeFiveSixFiveValues) {
  Convert(ppm_ + " -type TrueColor PCX:" + dir_ + "class.pcx");
  // The depth applies to buffers allocated afterwards, so it has to be set before the allocation.
  gw::FgwVBSetDepth(16);
  int vb = gw::FgwVBAlloc(kW, kH);
  gw::FgwVBSelect(vb);
  ASSERT_EQ(gw::FgwLoadPCX(dir_ + "class.pcx", 0), gw::kFgwBildOk);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      Rgb c = Colour(x, y);
      // The low bits are cut off, not rounded. Pixel (1, 0) is (50, 30, 230), which gives 6, 7 and
      // 28, packed as 6 * 2048 + 7 * 32 + 28 = 12540.
      EXPECT_EQ(gw::FgwGetPixel(x, y), ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)) << x << "," << y;
    }
  // The depth is shared by the whole process, and the other tests count on three bytes per pixel.
  gw::FgwVBSetDepth(24);
}

TEST_F(FgwBild, ReadsBaselineJpegWithItsOrientation) {
  // 32 x 32 in quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
  auto quad = [](int x, int y) -> Rgb {
    if (y < 16) return x < 16 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
    return x < 16 ? Rgb{0, 0, 255} : Rgb{255, 255, 255};
  };
  WritePpm(dir_ + "quad.ppm", 32, 32, quad);
  // Sampling 1x1 keeps full colour resolution, so colours do not bleed over the quadrant borders,
  // and no interlacing keeps the file baseline. The borders at 16 fall on the edges of the 8 x 8
  // JPEG blocks, so each block holds one flat colour.
  Convert(dir_ + "quad.ppm -quality 95 -sampling-factor 1x1 -interlace none JPEG:" + dir_ + "quad.jpg");
  int w = 0, h = 0;
  EXPECT_EQ(gw::FgwJpegSize(dir_ + "quad.jpg", w, h), gw::kFgwBildOk);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 32);
  MarkedBuffer(40, 40);
  ASSERT_EQ(gw::FgwLoadJPEG(dir_ + "quad.jpg", 0), gw::kFgwBildOk);
  struct Probe {
    int x, y;
    Rgb want;
  } probes[] = {{4, 4, {255, 0, 0}}, {27, 4, {0, 255, 0}}, {4, 27, {0, 0, 255}}, {27, 27, {255, 255, 255}}};
  // JPEG is lossy, hence the tolerance of 12. A picture flipped or mirrored would still miss by
  // far, since the four quadrants differ by 255 in at least one channel.
  for (const auto& p : probes) {
    Rgb got = Pixel(p.x, p.y);
    EXPECT_NEAR(got.r, p.want.r, 12) << p.x << "," << p.y;
    EXPECT_NEAR(got.g, p.want.g, 12) << p.x << "," << p.y;
    EXPECT_NEAR(got.b, p.want.b, 12) << p.x << "," << p.y;
  }
  EXPECT_EQ(Pixel(35, 10).r, 1) << "outside the picture the buffer is unchanged";
}

TEST_F(FgwBild, PictureLargerThanTheBufferIsCutAtItsEdges) {
  Convert(ppm_ + " -type TrueColor BMP3:" + dir_ + "big.bmp");
  Convert(ppm_ + " -type TrueColor PCX:" + dir_ + "big.pcx");
  Convert(ppm_ + " -quality 100 -sampling-factor 1x1 JPEG:" + dir_ + "big.jpg");
  struct Case {
    const char* file;
    int (*reader)(const std::string&, int);
  } cases[] = {{"big.bmp", gw::FgwLoadBMP}, {"big.pcx", gw::FgwLoadPCX}, {"big.jpg", gw::FgwLoadJPEG}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The buffer is smaller than the 5 x 3 picture in both directions. A reader that failed to cut
    // would put the fourth pixel of a row exactly into the three padding bytes.
    int vb = gw::FgwVBAlloc(3, 2);  // 9 bytes of pixels and 3 of padding per row
    gw::FgwVBSelect(vb);
    ASSERT_EQ(c.reader(dir_ + c.file, 0), gw::kFgwBildOk);
    // The tolerance of 6 is there for the JPEG case. It still pins the position, because a
    // neighbouring column differs by 40 in red and a neighbouring row by 60 in green.
    EXPECT_NEAR(Pixel(2, 1).r, Colour(2, 1).r, 6);
    EXPECT_NEAR(Pixel(2, 1).g, Colour(2, 1).g, 6);
    EXPECT_NEAR(Pixel(0, 0).b, Colour(0, 0).b, 6);
    const std::uint8_t* mem = gw::FgwVBAddress(vb);
    for (int row = 0; row < 2; ++row)
      for (int i = 9; i < 12; ++i)
        EXPECT_EQ(mem[row * 12 + i], 0) << "row " << row << " written past its end";
    gw::FgwVBFree(vb);
  }
}

TEST_F(FgwBild, ResultCodes) {
  Convert(ppm_ + " -type Palette -compress RLE BMP3:" + dir_ + "rle.bmp");
  Convert(ppm_ + " -colors 2 -type Palette -depth 1 PCX:" + dir_ + "mono.pcx");  // 1 bit per pixel
  Convert(ppm_ + " -interlace Plane JPEG:" + dir_ + "progressive.jpg");
  Convert(ppm_ + " JPEG:" + dir_ + "plain.jpg");
  gwtest::WriteFile(dir_ + "text.txt", "this is no picture at all, not even close to one\n");
  std::string jpg = gwtest::ReadFile(dir_ + "plain.jpg");
  // Keeps the start of a valid JPEG, so the signature is right but the data ends early. This must
  // be reported as a wrong format, not as a partly loaded picture.
  gwtest::WriteFile(dir_ + "cut.jpg", jpg.substr(0, jpg.size() / 3));
  struct Case {
    const char* file;
    int (*reader)(const std::string&, int);
    int code;
  } cases[] = {
      {"missing.bmp", gw::FgwLoadBMP, gw::kFgwBildNichtOffen},
      {"missing.pcx", gw::FgwLoadPCX, gw::kFgwBildNichtOffen},
      {"missing.jpg", gw::FgwLoadJPEG, gw::kFgwBildNichtOffen},
      {"text.txt", gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"text.txt", gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"text.txt", gw::FgwLoadJPEG, gw::kFgwBildFalschesFormat},
      {"plain.jpg", gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"plain.jpg", gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"rle.bmp", gw::FgwLoadBMP, gw::kFgwBildVariante},
      {"mono.pcx", gw::FgwLoadPCX, gw::kFgwBildVariante},
      {"progressive.jpg", gw::FgwLoadJPEG, gw::kFgwBildVariante},
      {"cut.jpg", gw::FgwLoadJPEG, gw::kFgwBildFalschesFormat},
      {"plain.jpg", gw::FgwLoadJPEG, gw::kFgwBildOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    int vb = MarkedBuffer(8, 4);
    int code = c.reader(dir_ + c.file, 0);
    EXPECT_EQ(code, c.code);
    // Looks at the buffer only if the picture was refused and was meant to be. A wrongly accepted
    // picture is then reported once, by the code check above.
    if (code != gw::kFgwBildOk && c.code != gw::kFgwBildOk) {
      EXPECT_EQ(Pixel(0, 0).r, 1) << "a refused picture leaves the buffer unchanged";
    }
    gw::FgwVBFree(vb);
  }
  // Starting from -1 shows that a refused file sets the size to 0 and does not just leave the
  // variables alone.
  int w = -1, h = -1;
  EXPECT_EQ(gw::FgwJpegSize(dir_ + "progressive.jpg", w, h), gw::kFgwBildVariante);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(gw::FgwJpegSize(dir_ + "missing.jpg", w, h), gw::kFgwBildNichtOffen);
  // Without a selected buffer nothing is loaded.
  gw::FgwVBSelect(0);
  EXPECT_EQ(gw::FgwLoadJPEG(dir_ + "plain.jpg", 0), gw::kFgwBildSpeicher);
}

// Little-endian fields of hand-made headers.
void Put16(std::string& s, std::size_t at, int v) {
  s[at] = static_cast<char>(v & 255);
  s[at + 1] = static_cast<char>((v >> 8) & 255);
}
// The 64-bit parameter takes negative sizes as well as large unsigned ones. A width of -4 is
// stored as FC FF FF FF.
void Put32(std::string& s, std::size_t at, std::int64_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 255);
}

// A 24-bit BMP header (40-byte info header) followed by `data` bytes of pixels.
std::string Bmp(std::int64_t w, std::int64_t h, std::size_t data, std::uint32_t offset = 54) {
  std::string s(54 + data, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<std::int64_t>(s.size()));
  Put32(s, 10, offset);
  Put32(s, 14, 40);
  Put32(s, 18, w);
  Put32(s, 22, h);
  Put16(s, 26, 1);
  Put16(s, 28, 24);
  return s;
}

// A version 5 PCX header with 8-bit planes followed by `data` bytes.
std::string Pcx(int xmax, int ymax, int planes, int lineBytes, std::size_t data, int xmin = 0) {
  std::string s(128 + data, '\0');
  s[0] = 0x0A;
  s[1] = 5;
  s[2] = 1;
  s[3] = 8;
  Put16(s, 4, xmin);
  Put16(s, 8, xmax);
  Put16(s, 10, ymax);
  s[65] = static_cast<char>(planes);
  Put16(s, 66, lineBytes);
  return s;
}

// The start of a baseline JPEG (start of image, frame header with components
// sampled 1 x 1) followed by `data` bytes.
std::string Jpeg(int w, int h, std::size_t data, int components = 3) {
  std::string s("\xFF\xD8\xFF\xC0", 4);
  // The segment length counts its own two bytes, then precision, height, width and component
  // count, 8 in all, plus 3 per component. Three components give 17.
  int len = 8 + 3 * components;
  // JPEG stores numbers high byte first and the height before the width, unlike the two headers
  // above.
  for (int v : {len >> 8, len & 255, 8, h >> 8, h & 255, w >> 8, w & 255, components})
    s += static_cast<char>(v);
  // The braces build the string from a list of characters, so the final zero byte is kept. Each
  // component gets an id from 1 upwards, its sampling and table number 0.
  for (int c = 0; c < components; ++c) s += std::string{static_cast<char>(c + 1), '\x11', '\0'};
  return s + std::string(data, '\0');
}

TEST_F(FgwBild, HeadersPromisingMoreThanTheFileOrTheLimitAreRefusedBeforeDecoding) {
  // The two kinds of refusal are kept apart by the amount of data. "wide.bmp" carries all 60000
  // bytes its row needs, and the 700 bytes of "wide.pcx" could expand to 350 * 63 = 22050, enough
  // for 20000 pixels, so only the width limit is left to refuse them. "big.pcx" claims 768 million
  // bytes from 1000, which no run-length coding can deliver.
  struct Case {
    const char* file;
    std::string content;
    int (*reader)(const std::string&, int);
    int code;
  } cases[] = {
      {"huge.bmp", Bmp(60000, 60000, 12), gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"zero.bmp", Bmp(0, 5, 64), gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"negative.bmp", Bmp(-4, 3, 64), gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"deep.bmp", Bmp(4, -70000, 64), gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"short.bmp", Bmp(4, 4, 47), gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},  // 4 rows need 48
      {"offset.bmp", Bmp(1, 1, 64, 1000), gw::FgwLoadBMP, gw::kFgwBildFalschesFormat},
      {"wide.bmp", Bmp(20000, 1, 60000), gw::FgwLoadBMP, gw::kFgwBildSpeicher},
      {"huge.pcx", Pcx(65535, 65535, 3, 2, 64), gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"inverted.pcx", Pcx(3, 3, 3, 4, 64, 9), gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"linebytes.pcx", Pcx(9, 9, 3, 65000, 64), gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"narrowline.pcx", Pcx(9, 9, 3, 4, 64), gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"big.pcx", Pcx(15999, 15999, 3, 16000, 1000), gw::FgwLoadPCX, gw::kFgwBildFalschesFormat},
      {"wide.pcx", Pcx(19999, 0, 1, 20000, 700), gw::FgwLoadPCX, gw::kFgwBildSpeicher},
      {"zero.jpg", Jpeg(0, 5, 64), gw::FgwLoadJPEG, gw::kFgwBildFalschesFormat},
      {"huge.jpg", Jpeg(60000, 60000, 40), gw::FgwLoadJPEG, gw::kFgwBildFalschesFormat},
      {"nocomponents.jpg", Jpeg(16, 16, 64, 0), gw::FgwLoadJPEG, gw::kFgwBildFalschesFormat},
      {"wide.jpg", Jpeg(20000, 8, 1000), gw::FgwLoadJPEG, gw::kFgwBildSpeicher},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    gwtest::WriteFile(dir_ + c.file, c.content);
    int vb = MarkedBuffer(8, 4);
    gw::CaptureWarnings(true);
    EXPECT_EQ(c.reader(dir_ + c.file, 0), c.code);
    // The message has to name the file, and it is read before capturing is switched off again.
    EXPECT_NE(gw::CapturedWarnings().find(dir_ + c.file), std::string::npos) << gw::CapturedWarnings();
    gw::CaptureWarnings(false);
    EXPECT_EQ(Pixel(0, 0).r, 1) << "the buffer is left as it was";
    gw::FgwVBFree(vb);
  }

  // The header readers load into no buffer: the same limits, and no size for a refused header.
  gw::FgwPcxHeader header;
  // These checks reuse the files written in the loop above, so they must come after it.
  EXPECT_EQ(gw::FgwReadPcxHeader(dir_ + "huge.pcx", header), gw::kFgwBildFalschesFormat);
  EXPECT_EQ(gw::FgwReadPcxHeader(dir_ + "big.pcx", header), gw::kFgwBildFalschesFormat);
  EXPECT_EQ(gw::FgwReadPcxHeader(dir_ + "wide.pcx", header), gw::kFgwBildSpeicher);
  int w = -1, h = -1;
  EXPECT_EQ(gw::FgwJpegSize(dir_ + "zero.jpg", w, h), gw::kFgwBildFalschesFormat);
  EXPECT_EQ(gw::FgwJpegSize(dir_ + "huge.jpg", w, h), gw::kFgwBildFalschesFormat);
  EXPECT_EQ(gw::FgwJpegSize(dir_ + "wide.jpg", w, h), gw::kFgwBildSpeicher);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);

  // A buffer wider than the limit takes a picture of its own width.
  gw::FgwVBSelect(gw::FgwVBAlloc(20000, 1));
  // The same file was refused as too wide for the 8 x 4 buffer, so the limit depends on the
  // selected buffer.
  EXPECT_EQ(gw::FgwLoadBMP(dir_ + "wide.bmp", 0), gw::kFgwBildOk);
}

TEST_F(FgwBild, PcxHeaderGivesThePictureSize) {
  Convert(ppm_ + " -type TrueColor PCX:" + dir_ + "h.pcx");
  gw::FgwPcxHeader header;
  ASSERT_EQ(gw::FgwReadPcxHeader(dir_ + "h.pcx", header), gw::kFgwBildOk);
  int w = 0, h = 0;
  gw::FgwPcxSize(header, w, h);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  EXPECT_EQ(gw::FgwReadPcxHeader(dir_ + "none.pcx", header), gw::kFgwBildNichtOffen);
  // A PPM begins with "P6" and so lacks the PCX signature byte 0x0A.
  EXPECT_EQ(gw::FgwReadPcxHeader(ppm_, header), gw::kFgwBildFalschesFormat);
}

TEST_F(FgwBild, PcxWriterOutputReadsBackInTheToolAndTheKit) {
  // 70 x 4: long runs (longer than one run-length code holds), bytes of 0xC0
  // and more (which need a run code even alone), an odd width on the rectangle.
  auto colour = [](int x, int y) -> Rgb {
    // A run code holds at most 63 bytes, so this row of 70 equal bytes has to be split, for
    // instance into 63 and 7.
    if (y == 0) return {200, 200, 200};
    // Red alternates between 0xC0 and 0x3F, the values on either side of the border at which a
    // single byte needs a run code.
    if (y == 1) return {x % 2 ? 0xC0 : 0x3F, x, 255 - x};
    if (y == 2) return {x < 35 ? 0 : 255, 7, 0xC1};
    return {x * 3, y * 50, (x * 7) % 256};
  };
  int vb = gw::FgwVBAlloc(70, 4);
  gw::FgwVBSelect(vb);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 70; ++x) {
      Rgb c = colour(x, y);
      gw::FgwWritePixel(x, y, gw::FgwMapRGB(c.r, c.g, c.b));
    }
  // The second rectangle starts away from the corner and is 67 pixels wide, so the offsets into
  // the buffer and the odd line length both matter.
  struct Rect {
    int minx, maxx, miny, maxy;
  } rects[] = {{0, 69, 0, 3}, {2, 68, 1, 2}};
  for (const auto& r : rects) {
    SCOPED_TRACE(testing::Message() << r.minx << ".." << r.maxx);
    // The previous round selected its own buffer and freed it, which leaves none selected. Without
    // this line the second rectangle would have no source.
    gw::FgwVBSelect(vb);
    std::string pcx = dir_ + "written.pcx";
    ASSERT_EQ(gw::FgwSavePCX(r.minx, r.maxx, r.miny, r.maxy, pcx), 0);
    int w = r.maxx - r.minx + 1, h = r.maxy - r.miny + 1;
    Convert(pcx + " -depth 8 RGB:" + dir_ + "back.rgb");
    std::string rgb = gwtest::ReadFile(dir_ + "back.rgb");
    // Raw RGB has no header, so the size alone proves the dimensions: 840 bytes for the full
    // picture and 402 for the smaller rectangle.
    ASSERT_EQ(static_cast<int>(rgb.size()), w * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Rgb want = colour(r.minx + x, r.miny + y);
        // Read as unsigned, since a plain char may turn 200 into -56 and the comparison would
        // fail.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(rgb.data()) + (y * w + x) * 3;
        ASSERT_EQ(p[0], want.r) << x << "," << y;
        ASSERT_EQ(p[1], want.g) << x << "," << y;
        ASSERT_EQ(p[2], want.b) << x << "," << y;
      }
    int back = MarkedBuffer(w, h);
    ASSERT_EQ(gw::FgwLoadPCX(pcx, 0), gw::kFgwBildOk);
    // The last pixel is a good witness for the decoder: a run miscounted earlier in its line would
    // shift it.
    Rgb got = Pixel(w - 1, h - 1), want = colour(r.maxx, r.maxy);
    EXPECT_EQ(got.r, want.r);
    EXPECT_EQ(got.b, want.b);
    gw::FgwVBFree(back);
  }
  gw::FgwVBSelect(vb);
  // Both a file that cannot be created and a rectangle whose left edge lies beyond its right one
  // return 1.
  EXPECT_EQ(gw::FgwSavePCX(0, 69, 0, 3, dir_ + "no/such/folder/x.pcx"), 1);
  EXPECT_EQ(gw::FgwSavePCX(5, 4, 0, 3, dir_ + "empty.pcx"), 1);
}

}  // namespace
