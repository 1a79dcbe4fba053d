// X bitmaps: round trips, the text the writer makes, the texts the reader
// takes (byte and word arrays, hot spots, values on the declaration line)
// and what it refuses, and hostile input.
#include "xbm.h"

#include <gtest/gtest.h>

#include <string>

#include "pixtest_file.h"
#include "pixtest_hostile.h"

namespace xbm_test {

using namespace pixtest;

namespace {


Pic Xbm_Bits(int32_t aW, int32_t aH, uint32_t aSeed) {
  Pic p = Make_Pic(aW, aH, 1, aSeed);
  p.mTable = {0, 0xFFFFFF};
  return p;
}

TEST(Xbm, RoundTrip) {
  for (int32_t w : {1, 7, 8, 13, 16, 100})
    for (int32_t h : {1, 5}) {
      Pic p = Xbm_Bits(w, h, uint32_t(w * h));
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes f = Save_Mem(src.mH, 20, &err);
      ASSERT_EQ(err, 0);
      Guard back(Decode(f));
      ASSERT_GE(back.mH, 0) << w << "x" << h;
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << w << "x" << h;
    }
  int32_t err = 0;
  Written(Make_Pic(3, 3, 4), 20, &err);
  EXPECT_EQ(err, ImgErr_Depth);
}

TEST(Xbm, WrittenText) {
  const std::string head = "#define untitled_width 16\n#define untitled_height 3\nstatic char untitled_bits[] = {\n";
  // First pixel white, the rest black: the bits 0x7F of a row are written
  // reversed and inverted.
  Pic p = Xbm_Bits(16, 3, 1);
  for (auto &v : p.mPix) v = 0;
  p.At(0, 0) = 1;
  Guard h(Decode(Make_Bmp(p)));
  EXPECT_EQ(Bytes_Text(Save_Mem(h.mH, 20)), head + "    0xfe, 0xff, 0xff, 0xff, 0xff, 0xff};\n");
  // 24 values fill two lines; the second ends the array.
  Pic q = Xbm_Bits(16, 12, 2);
  for (auto &v : q.mPix) v = 1;
  Guard h2(Decode(Make_Bmp(q)));
  std::string line = "    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00";
  std::string want = "#define untitled_width 16\n#define untitled_height 12\nstatic char untitled_bits[] = {\n" +
                     line + ",\n" + line + "};\n";
  EXPECT_EQ(Bytes_Text(Save_Mem(h2.mH, 20)), want);
}

TEST(Xbm, TextsRead) {
  struct Case {
    const char *what;
    std::string text;
    int32_t w;
    std::vector<uint32_t> row0;   // pixels of the top row, 1 for black
  } cases[] = {
      {"bytes", "#define a_width 9\n#define a_height 1\nstatic char a_bits[] = {\n 0x01,0x01};\n", 9,
       {1, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"words, low byte left", "#define a_width 20\n#define a_height 1\nstatic short a_bits[] = {\n0x8001, 0x0004};\n",
       20, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
      {"hot spot, values on the declaration line, upper case",
       "#define a_width 4\n#define a_height 1\n#define a_x_hot 1\n#define a_y_hot 1\n"
       "static unsigned char a_bits[] = { 0X0A };\n", 4, {0, 1, 0, 1}},
      {"line ends anywhere",
       "#define a_width 8\r\n#define a_height 2\r\n\r\nstatic const char a_bits[] = {\r\n0x03,\r\n\r\n0x80\r\n};",
       8, {1, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    Guard h(Decode(Text_Bytes(c.text)));
    ASSERT_GE(h.mH, 0) << c.what;
    EXPECT_EQ(Hdl_Hdr(h.mH).mWidth, c.w) << c.what;
    for (size_t x = 0; x < c.row0.size(); ++x)
      EXPECT_EQ(Hdl_Pixel(h.mH, int32_t(x), 0), 1 - c.row0[x]) << c.what << " " << x;
  }
}

TEST(Xbm, RefusedTexts) {
  const std::string head = "#define a_width 8\n#define a_height 2\n";
  struct Case {
    std::string text;
    int32_t want;
  } cases[] = {
      {head + "static char a_bits[] = {\n0x01};\n", ImgErr_Invalid},                // a value missing
      {head + "static char a_bits[] = {\n0x01, 0xZ2};\n", ImgErr_Invalid},
      {head + "static char a_bits[] = {\n0x01, 0x123};\n", ImgErr_Invalid},          // three digits in a byte
      {head + "static char a_bits[] = {\n0x01, 12};\n", ImgErr_Invalid},
      {head + "static long a_bits[] = {\n0x01, 0x02};\n", ImgErr_Invalid},
      {"#define a_width 8\nstatic char a_bits[] = {\n0x01, 0x02};\n", ImgErr_Invalid},   // no height
      {head + "int x;\nstatic char a_bits[] = {\n0x01, 0x02};\n", ImgErr_Invalid},
      {"#define a_width 0\n#define a_height 2\nstatic char a_bits[] = {0x1,0x1};\n", ImgErr_Invalid},
      {"#define a_width 30000\n#define a_height 30000\nstatic char a_bits[] = {0x1,0x1};\n", ImgErr_Memory},
      {"#define a_width 3000\n#define a_height 3000\nstatic char a_bits[] = {0x1,0x1};\n", ImgErr_Invalid},
      {"#define a_width x\n#define a_height 2\nstatic char a_bits[] = {0x1,0x1};\n", ImgErr_Invalid},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode(Text_Bytes(c.text)), c.want) << c.text;
}

class XbmHostile : public HostileLimits {};

TEST_F(XbmHostile, TruncatedAndFlippedFiles) {
  Bytes f = Written(Xbm_Bits(13, 3, 4), 20);
  Hostile_Truncations("written", f, false);
  Hostile_Flips(f);
  Bytes words =
      Text_Bytes("#define a_width 20\n#define a_height 2\nstatic short a_bits[] = {\n0x8001, 0x0004,\n0x1,0xF};\n");
  Hostile_Truncations("words", words, false);
  Hostile_Flips(words);
}

}  // namespace

}  // namespace xbm_test
