// X pixmaps: round trips, the text the writer makes, colour values, names
// from "rgb.txt", the palette's repeats, keys and lines the reader takes or
// refuses, and hostile input.
#include "xpm.h"

#include <gtest/gtest.h>

#include <string>

#include "imgio.h"
#include "pixtest_file.h"
#include "pixtest_hostile.h"

namespace xpm_test {

using namespace pixtest;

namespace {


const std::string kHead = "/* XPM */\nstatic char *x[] = {\n";

// "rgb.txt" is opened by that name; the tests hand the library their own
// through file operations that open another file in its place.
std::string wNames;
ImgFileOps wDefault;
ImgFd Names_Open(const char *aPath, int aMode) {
  return wDefault.mOpen(strcmp(aPath, "rgb.txt") == 0 ? wNames.c_str() : aPath, aMode);
}
struct NamesFile {
  ImgFileOps mOps;
  explicit NamesFile(const std::string &aPath) {
    wNames = aPath;
    Img_Set_File_Ops(nullptr);
    wDefault = mOps = *Img_Get_File_Ops();
    mOps.mOpen = Names_Open;
    Img_Set_File_Ops(&mOps);
  }
  ~NamesFile() { Img_Set_File_Ops(nullptr); }
};

TEST(Xpm, RoundTrip) {
  for (int32_t bits : {1, 4, 8})
    for (int32_t w : {1, 7, 40}) {
      Pic p = Make_Pic(w, 3, bits, uint32_t(w + bits));
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes f = Save_Mem(src.mH, 35, &err);
      ASSERT_EQ(err, 0);
      Guard back(Decode(f));
      ASSERT_GE(back.mH, 0) << bits << " " << w;
      EXPECT_EQ(Hdl_Hdr(back.mH).mBits, 8);
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << bits << " " << w;
    }
  int32_t err = 0;
  Written(Make_Pic(2, 2, 24), 35, &err);
  EXPECT_EQ(err, ImgErr_Depth);
}

TEST(Xpm, WrittenText) {
  Pic p = Make_Pic(3, 2, 1);
  p.mTable = {0x000000, 0xFFFFFF};
  p.mPix = {1, 0, 0, 0, 1, 1};
  Guard h(Decode(Make_Bmp(p)));
  EXPECT_EQ(Bytes_Text(Save_Mem(h.mH, 35)), "/* XPM */\nstatic char *untitled[] = {\n"
                                      "/* width height ncolors cpp [x_hot] [y_hot] */\n\"3 2 2 1 -1 -1\",\n"
                                      "/* colors */\n\"^\tc #000000\",\n\"_\tc #FFFFFF\",\n/* pixels */\n"
                                      "\"_^^\",\n\"^__\"};\n");
  Pic q = Make_Pic(2, 1, 4);
  q.mPix = {15, 3};
  q.mTable[15] = 0xA0B0C0;
  Guard h4(Decode(Make_Bmp(q)));
  std::string t4 = Bytes_Text(Save_Mem(h4.mH, 35));
  EXPECT_NE(t4.find("\"2 1 16 1 -1 -1\",\n"), std::string::npos);
  EXPECT_NE(t4.find("\"m\tc #A0B0C0\",\n"), std::string::npos);
  EXPECT_NE(t4.find("\"ma\"};\n"), std::string::npos);
  Pic r = Make_Pic(2, 1, 8);
  r.mPix = {255, 33};
  Guard h8(Decode(Make_Bmp(r)));
  std::string t8 = Bytes_Text(Save_Mem(h8.mH, 35));
  EXPECT_NE(t8.find("\"2 1 256 2 -1 -1\",\n"), std::string::npos);
  EXPECT_NE(t8.find("\"e}\tc #"), std::string::npos);
  EXPECT_NE(t8.find("\"e}__\"};\n"), std::string::npos);
}

TEST(Xpm, ColoursAndPalette) {
  struct Case {
    const char *what;
    std::string body;   // after the declaration
    std::vector<uint32_t> px;     // 0xRRGGBB of the first pixels
  } cases[] = {
      {"six and twelve digits", "\"2 1 2 1\",\n\"a c #FF8000\",\n\"b c #FFFF80000000\",\n\"ab\"};\n",
       {0xFF8000, 0xFF8000}},
      {"other digit counts are black", "\"2 1 2 1\",\n\"a c #FFF\",\n\"b c #12345\",\n\"ab\"};\n", {0, 0}},
      {"blank keys, comments and blank lines between",
       "/* values */\n\"3 1 2 2\",\n/* colours */\n\"  c #010203\",\n\". m #FFFFFF c #040506\",\n\n/* pixels */\n"
       "\"  . . \"};\n",
       {0x010203, 0x040506, 0x040506}},
      {"grey used without a colour, mono without either",
       "\"2 1 2 1\",\n\"a m #111111 g #222222\",\n\"b s name m #333333\",\n\"ab\"};\n", {0x222222, 0x333333}},
      {"an unknown key is colour 0", "\"2 1 2 1\",\n\"b c #0000FF\",\n\"a c #00FF00\",\n\"zb\"};\n",
       {0x00FF00, 0x0000FF}},
  };
  for (const Case &c : cases) {
    Guard h(Decode(Text_Bytes(kHead + c.body)));
    ASSERT_GE(h.mH, 0) << c.what;
    for (size_t x = 0; x < c.px.size(); ++x) EXPECT_EQ(Hdl_Rgb(h.mH, int32_t(x), 0), c.px[x]) << c.what << " " << x;
  }
  // Palettes: 16 colours repeat at 240, 3 colours all the way, 2 not.
  auto table = [](ImgHdl aH, int aK) {
    const uint8_t *e = Img_Handle_Rec(aH)->mDib + 40 + 4 * aK;
    return uint32_t(e[0]) | uint32_t(e[1]) << 8 | uint32_t(e[2]) << 16;
  };
  for (int n : {2, 3, 16}) {
    std::string body = "\"1 1 " + std::to_string(n) + " 1\",\n";
    for (int i = 0; i < n; ++i) {
      char line[32];
      snprintf(line, sizeof line, "\"%c c #0000%02X\",\n", 'A' + i, i + 1);
      body += line;
    }
    Guard h(Decode(Text_Bytes(kHead + body + "\"A\"};\n")));
    ASSERT_GE(h.mH, 0) << n;
    EXPECT_EQ(table(h.mH, 1), uint32_t(2)) << n;
    // Entry 241 repeats entry 1 for 16 colours, entry 4 for 3; 2 colours leave the rest 0.
    int32_t k = n == 16 ? 241 : n == 3 ? 4 : 3;
    EXPECT_EQ(table(h.mH, k), n == 2 ? 0u : table(h.mH, 1)) << n;
  }
  // More than 256 colours give 24-bit pixels.
  std::string big = "\"2 1 300 2\",\n";
  for (int i = 0; i < 300; ++i) {
    char line[32];
    snprintf(line, sizeof line, "\"%c%c c #%06X\",\n", 'A' + i / 26, 'a' + i % 26, i * 3);
    big += line;
  }
  Guard b(Decode(Text_Bytes(kHead + big + "\"AbLn\"};\n")));
  ASSERT_GE(b.mH, 0);
  EXPECT_EQ(Hdl_Hdr(b.mH).mBits, 24);
  EXPECT_EQ(Hdl_Pixel(b.mH, 0, 0), 3u);
  EXPECT_EQ(Hdl_Pixel(b.mH, 1, 0), uint32_t((11 * 26 + 13) * 3));
}

TEST(Xpm, NamesFromTheColourFile) {
  TempDir d;
  std::string path = d.Path("names.txt");
  Write_File(path, Text_Bytes("! a comment\n255 128   0\t\torange peel\n  0 200 100\t\tsea\n"));
  std::string body = "\"3 1 3 1\",\n\"a c sea\",\n\"b c Sea\",\n\"c c None\",\n\"abc\"};\n";
  {
    NamesFile names(path);
    Guard h(Decode(Text_Bytes(kHead + body)));
    ASSERT_GE(h.mH, 0);
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0x00C864u);
    EXPECT_EQ(Hdl_Rgb(h.mH, 1, 0), 0u) << "names are found by their exact spelling";
    EXPECT_EQ(Hdl_Rgb(h.mH, 2, 0), 0u);
  }
  NamesFile none(d.Path("missing.txt"));
  Guard h(Decode(Text_Bytes(kHead + body)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0u);
}

TEST(Xpm, RefusedTexts) {
  const std::string colours = "\"a c #FF0000\",\n\"b c #00FF00\",\n";
  struct Case {
    std::string text;
    int32_t want;
  } cases[] = {
      {"/* XPM */\nstatic int *x[] = {\n\"1 1 1 1\",\n\"a c #000000\",\n\"a\"};\n", ImgErr_Invalid},
      {kHead + "1 1 2 1,\n" + colours + "\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"1 1 2\",\n" + colours + "\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"1 1 2 33\",\n" + colours + "\"a\"};\n", ImgErr_Invalid},   // keys above 32 characters
      {kHead + "\"1 1 2 1\",\n\"a x #FF0000\",\n\"b c #00FF00\",\n\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"1 1 2 1\",\n\"a d #FF0000\",\n\"b c #00FF00\",\n\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"1 1 2 1\",\n\"a c\",\n\"b c #00FF00\",\n\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"3 1 2 1\",\n" + colours + "\"ab\"};\n", ImgErr_Invalid},     // a row too short
      {kHead + "\"1 2 2 1\",\n" + colours + "\"a\"};\n", ImgErr_Invalid},      // a row missing
      {kHead + "\"1 1 0 1\",\n\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"30000 30000 2 1\",\n" + colours + "\"a\"};\n", ImgErr_Memory},
      {kHead + "\"3000 3000 2 1\",\n" + colours + "\"a\"};\n", ImgErr_Invalid},
      {kHead + "\"1 1 100000000 1\",\n" + colours + "\"a\"};\n", ImgErr_Invalid},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode(Text_Bytes(c.text)), c.want) << c.text;
}

class XpmHostile : public HostileLimits {};

TEST_F(XpmHostile, TruncatedAndFlippedFiles) {
  Bytes f = Written(Make_Pic(5, 3, 4, 2), 35);
  Hostile_Truncations("written", f, false);
  Hostile_Flips(f);
  Bytes two = Text_Bytes(kHead + "\"3 2 3 2\",\n\"  c #010203\",\n\"a. g #040506\",\n\"zz m #070809\",\n"
                           "\"  a.zz\",\n/* row */\n\"zza.  \"};\n");
  Hostile_Truncations("two", two, false);
  Hostile_Flips(two);
}

}  // namespace

}  // namespace xpm_test
