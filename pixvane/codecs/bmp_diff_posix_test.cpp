// BMP and ICO against independent tools: files that netpbm, ImageMagick and
// icoutils write decode to the same pixels here, and files written here are
// read back by them to the same pixels. 1, 4, 8 and 24 bits, run-length 4
// and 8, bottom-up and top-down rows, odd widths. The tools must be
// installed: a missing one fails the test.
#include <gtest/gtest.h>

#include <string>

#include "bmp.h"
#include "pixtest_tool.h"

namespace bmp_diff_posix_test {

using namespace pixtest;

namespace {

class BmpDiff : public ToolDiff {
 protected:
  void SetUp() override { Need({"ppmtobmp", "bmptopnm", "pnmtopnm", "convert", "icotool"}); }
};

struct Geometry {
  int32_t w, h, bits;
};
const Geometry kGeoms[] = {{1, 1, 1}, {13, 5, 1}, {33, 3, 1}, {7, 4, 4}, {10, 6, 4}, {1, 9, 8},
                           {31, 7, 8}, {3, 2, 24}, {17, 9, 24}, {64, 3, 24}};

TEST_F(BmpDiff, NetpbmFilesDecodeToTheSamePixels) {
  for (const Geometry &g : kGeoms) {
    Pic p = Palette_Pic(g.w, g.h, g.bits, uint32_t(g.w * 7 + g.bits));
    Write_Ppm(p, Path("src.ppm"));
    ASSERT_EQ(Shell("ppmtobmp -windows -bpp " + std::to_string(g.bits) + " " + Path("src.ppm") + " > " +
                  Path("nb.bmp")),
              0);
    Bytes file = Read_File(Path("nb.bmp"));
    ImgHdl h = Decode(file);
    ASSERT_GE(h, 0) << g.w << "x" << g.h << "x" << g.bits;
    EXPECT_EQ(Hdl_Hdr(h).mBits, g.bits);
    EXPECT_EQ(Compare_Rgb(h, p), "") << g.w << "x" << g.h << "x" << g.bits;
    IMG_delete_bitmap(h);
  }
}

// The same rows stored top row first, with a negative height.
Bytes Flip_To_Top_Down(const Bytes &aBmp) {
  Bytes b = aBmp;
  uint32_t off = Bytes_Get_U32(b.data() + 10, Byte_Little);
  int32_t w = int32_t(Bytes_Get_U32(b.data() + 18, Byte_Little));
  int32_t h = int32_t(Bytes_Get_U32(b.data() + 22, Byte_Little));
  int32_t bits = Bytes_Get_U16(b.data() + 28, Byte_Little);
  size_t rb = size_t(img_bytes_per_row(w, bits));
  for (int32_t y = 0; y < h; ++y)
    memcpy(b.data() + off + size_t(y) * rb, aBmp.data() + off + size_t(h - 1 - y) * rb, rb);
  Bytes_Put_U32(b.data() + 22, uint32_t(-h), Byte_Little);
  return b;
}

TEST_F(BmpDiff, TopDownRowsAgreeWithNetpbm) {
  for (const Geometry &g : kGeoms) {
    Pic p = Palette_Pic(g.w, g.h, g.bits, uint32_t(g.h * 5 + g.bits));
    Write_Ppm(p, Path("src.ppm"));
    ASSERT_EQ(Shell("ppmtobmp -windows -bpp " + std::to_string(g.bits) + " " + Path("src.ppm") + " > " +
                  Path("nb.bmp")),
              0);
    Bytes td = Flip_To_Top_Down(Read_File(Path("nb.bmp")));
    Write_File(Path("td.bmp"), td);
    ASSERT_EQ(Shell("bmptopnm " + Path("td.bmp") + " > " + Path("td.pnm")), 0);
    EXPECT_EQ(Compare_Pnm(Path("td.pnm"), p), "") << "netpbm, " << g.w << "x" << g.h << "x" << g.bits;
    ImgHdl h = Decode(td);
    ASSERT_GE(h, 0);
    EXPECT_EQ(Compare_Rgb(h, p), "") << g.w << "x" << g.h << "x" << g.bits;
    IMG_delete_bitmap(h);
  }
}

TEST_F(BmpDiff, FilesWrittenHereReadBackByNetpbmAndImageMagick) {
  struct Case {
    int32_t type;
    Geometry g;
  } cases[] = {{1, {13, 5, 1}}, {1, {7, 4, 4}}, {1, {31, 7, 8}}, {1, {17, 9, 24}}, {1, {1, 1, 24}},
               {12, {31, 7, 8}}, {12, {300, 4, 8}}, {12, {10, 6, 4}}, {12, {64, 5, 4}}, {12, {9, 3, 4}}};
  for (const Case &c : cases) {
    Pic p = Palette_Pic(c.g.w, c.g.h, c.g.bits, uint32_t(c.g.w + c.type));
    if (c.g.w == 300)
      for (int32_t x = 0; x < 280; ++x) p.At(x, 2) = 5;   // a run longer than 255
    ImgHdl h = Decode(Make_Bmp(p));
    ASSERT_GE(h, 0);
    int32_t err = 0;
    Write_File(Path("ours.bmp"), Save_Mem(h, c.type, &err));
    IMG_delete_bitmap(h);
    ASSERT_EQ(err, 0);
    std::string what = "type " + std::to_string(c.type) + " " + std::to_string(c.g.w) + "x" +
                       std::to_string(c.g.h) + "x" + std::to_string(c.g.bits);
    ASSERT_EQ(Shell("bmptopnm " + Path("ours.bmp") + " > " + Path("ours.pnm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("ours.pnm"), p), "") << "netpbm, " << what;
    ASSERT_EQ(Shell("convert " + Path("ours.bmp") + " -depth 8 ppm:" + Path("im.ppm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("im.ppm"), p), "") << "ImageMagick, " << what;
  }
}

// A packed DIB file (type 48) is a BMP without its 14-byte file header:
// given one in front, netpbm and ImageMagick read it to the same pixels.
TEST_F(BmpDiff, PackedDibFilesReadBehindAFileHeader) {
  for (const Geometry &g : {Geometry{13, 5, 1}, Geometry{7, 4, 4}, Geometry{1, 1, 8}, Geometry{17, 9, 24}}) {
    Pic p = Palette_Pic(g.w, g.h, g.bits, uint32_t(g.w + 48));
    ImgHdl h = Decode(Make_Bmp(p));
    ASSERT_GE(h, 0);
    int32_t err = 0;
    Bytes dib = Save_Mem(h, 48, &err);
    IMG_delete_bitmap(h);
    ASSERT_EQ(err, 0);
    ASSERT_GE(dib.size(), 40u);
    uint32_t table = g.bits <= 8 ? 4u << g.bits : 0;
    Bytes file(14, 0);
    file[0] = 'B';
    file[1] = 'M';
    Bytes_Put_U32(file.data() + 2, uint32_t(14 + dib.size()), Byte_Little);
    Bytes_Put_U32(file.data() + 10, 14 + 40 + table, Byte_Little);
    file.insert(file.end(), dib.begin(), dib.end());
    Write_File(Path("ours.bmp"), file);
    std::string what = std::to_string(g.w) + "x" + std::to_string(g.h) + "x" + std::to_string(g.bits);
    ASSERT_EQ(Shell("bmptopnm " + Path("ours.bmp") + " > " + Path("ours.pnm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("ours.pnm"), p), "") << "netpbm, " << what;
    ASSERT_EQ(Shell("convert " + Path("ours.bmp") + " -depth 8 ppm:" + Path("im.ppm")), 0) << what;
    EXPECT_EQ(Compare_Pnm(Path("im.ppm"), p), "") << "ImageMagick, " << what;
  }
}

TEST_F(BmpDiff, ImageMagickRunLength8DecodesToTheSamePixels) {
  for (const Geometry &g : {Geometry{31, 7, 8}, Geometry{300, 3, 8}, Geometry{5, 5, 8}}) {
    Pic p = Palette_Pic(g.w, g.h, 8, uint32_t(g.w));
    for (int32_t x = 0; x < g.w / 2; ++x) p.At(x, 1) = 9;
    Write_Ppm(p, Path("src.ppm"));
    ASSERT_EQ(Shell("convert " + Path("src.ppm") + " -type Palette -compress RLE BMP3:" + Path("im.bmp")), 0);
    Bytes file = Read_File(Path("im.bmp"));
    ASSERT_EQ(Bytes_Get_U32(file.data() + 30, Byte_Little), 1u) << "ImageMagick wrote run-length 8";
    ImgHdl h = Decode(file);
    ASSERT_GE(h, 0);
    EXPECT_EQ(Compare_Rgb(h, p), "") << g.w;
    IMG_delete_bitmap(h);
  }
}

TEST_F(BmpDiff, ImageMagickLongHeadersAndDeepPixels) {
  Pic p = Palette_Pic(13, 6, 24, 11);
  Write_Ppm(p, Path("src.ppm"));
  struct Case {
    const char *args;
    uint32_t hdrSize;
    int bits;
  } cases[] = {{"", 124, 24}, {"-alpha on", 124, 32}, {"-define bmp:subtype=RGB555", 124, 16},
               {"-define bmp:subtype=RGB565", 124, 16}};
  for (const Case &c : cases) {
    ASSERT_EQ(Shell("convert " + Path("src.ppm") + " " + c.args + " BMP:" + Path("im.bmp")), 0) << c.args;
    Bytes file = Read_File(Path("im.bmp"));
    ASSERT_EQ(Bytes_Get_U32(file.data() + 14, Byte_Little), c.hdrSize) << c.args;
    ASSERT_EQ(Bytes_Get_U16(file.data() + 28, Byte_Little), c.bits) << c.args;
    ImgHdl h = Decode(file);
    ASSERT_GE(h, 0) << c.args;
    // The peer's own reading of its file is the reference.
    ASSERT_EQ(Shell("convert " + Path("im.bmp") + " -alpha off -depth 8 ppm:" + Path("im.ppm")), 0);
    int32_t w = 0, ht = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(Read_Pnm(Path("im.ppm"), &w, &ht, &px));
    // Five- and six-bit channels: the peer widens them by repeating their
    // high bits, this library by shifting, so only those bits compare.
    uint32_t mask = c.bits == 16 ? 0xF8F8F8 : 0xFFFFFF;
    bool same = w == 13 && ht == 6;
    for (int32_t y = 0; same && y < ht; ++y)
      for (int32_t x = 0; x < w; ++x)
        same = same && (Hdl_Pixel(h, x, y) & mask) == (px[size_t(y * w + x)] & mask);
    EXPECT_TRUE(same) << c.args;
    IMG_delete_bitmap(h);
  }
}

TEST_F(BmpDiff, IconsAgreeWithIcoutils) {
  // Icons written here, taken apart by icotool.
  for (const Geometry &g : {Geometry{32, 32, 1}, Geometry{16, 16, 4}, Geometry{64, 64, 4}}) {
    Pic p = Palette_Pic(g.w, g.h, g.bits, uint32_t(g.w + g.bits));
    ImgHdl h = Decode(Make_Bmp(p));
    int32_t err = 0;
    Write_File(Path("ours.ico"), Save_Mem(h, 25, &err));
    IMG_delete_bitmap(h);
    ASSERT_EQ(err, 0);
    Shell("rm -f " + Path("ours_*.png"));
    ASSERT_EQ(Shell("cd " + Dir() + " && icotool -x ours.ico"), 0);
    ASSERT_EQ(Shell("convert " + Dir() + "/ours_1_*.png -alpha off -depth 8 ppm:" + Path("ico.ppm")), 0);
    EXPECT_EQ(Compare_Pnm(Path("ico.ppm"), p), "") << g.w << "x" << g.bits;
  }
  // An icon made by icotool from a picture (32-bit pixels) reads back here.
  Pic p = Palette_Pic(32, 32, 24, 3);
  Write_Ppm(p, Path("src.ppm"));
  ASSERT_EQ(Shell("convert " + Path("src.ppm") + " " + Path("src.png")), 0);
  ASSERT_EQ(Shell("icotool -c -o " + Path("made.ico") + " " + Path("src.png")), 0);
  ImgHdl h = Decode(Read_File(Path("made.ico")));
  ASSERT_GE(h, 0);
  EXPECT_EQ(Compare_Rgb(h, p), "");
  IMG_delete_bitmap(h);
}

}  // namespace

}  // namespace bmp_diff_posix_test
