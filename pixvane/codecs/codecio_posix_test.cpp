// JPEG and PNG through the handle interface against Debian's tools: files
// made by cjpeg, jpegtran and pnmtopng are detected and decoded into
// handles (by name and from memory) with djpeg's pixels within the inverse
// DCT's tolerance and pngtopnm's exactly; handles saved as JPEG and PNG are
// read back by djpeg, pngcheck and pngtopnm.
#include <gtest/gtest.h>

#include <cstdlib>

#include "imgdec.h"
#include "imgreduce.h"
#include "imghdl.h"
#include "imgsave.h"
#include "imgset.h"
#include "imgtype.h"
#include "pixtest_util.h"
#include "tooltest.h"

namespace codecio_posix_test {

using namespace tooltest;
using pixtest::Hdl_Hdr;
using pixtest::Hdl_Rgb;

namespace {

// The largest and the mean sample difference between a handle and a tool's PNM.
int Max_Diff(ImgHdl aHdl, const Pnm &aRef, double *aMean = nullptr) {
  int worst = 0;
  long sum = 0;
  for (int y = 0; y < aRef.mH; y++)
    for (int x = 0; x < aRef.mW; x++) {
      uint32_t rgb = Hdl_Rgb(aHdl, x, y);
      for (int c = 0; c < 3; c++) {
        int ours = int(rgb >> (16 - 8 * c)) & 255;
        int ref = aRef.mChan == 1 ? aRef.At(x, y, 0) : aRef.At(x, y, c);
        worst = std::max(worst, std::abs(ours - ref));
        sum += std::abs(ours - ref);
      }
    }
  if (aMean) *aMean = double(sum) / (3.0 * aRef.mW * aRef.mH);
  return worst;
}

Pnm Tool_Pnm(const std::string &aCmd) {
  Pnm p;
  EXPECT_EQ(0, Shell(aCmd + " > " + Scratch() + "ref.pnm")) << aCmd;
  EXPECT_TRUE(Pnm_Parse(Load(Scratch() + "ref.pnm"), &p)) << aCmd;
  return p;
}

TEST(CodecHandles, ToolFilesDecodeIntoHandles) {
  struct Case {
    const char *mName, *mMake, *mRef;   // the tools run on the source PNM and on the file
    int mChan, mBits, mTolerance, mType;
    const char *mMakeTail = "";         // after the source PNM
  } cases[] = {
      {"base.jpg", "cjpeg -quality 85", "djpeg -dct int -nosmooth -pnm", 3, 24, 4, 13},
      {"h1v1.jpg", "cjpeg -sample 1x1 -quality 95", "djpeg -dct int -nosmooth -pnm", 3, 24, 4, 13},
      {"prog.jpg", "cjpeg -progressive -restart 2", "djpeg -dct int -nosmooth -pnm", 3, 24, 4, 13},
      {"grey.jpg", "cjpeg -grayscale", "djpeg -dct int -nosmooth -pnm", 1, 8, 4, 13},
      {"rgb.png", "pnmtopng", "pngtopnm", 3, 24, 0, 43},
      {"inter.png", "pnmtopng -interlace", "pngtopnm", 3, 24, 0, 43},
      {"grey.png", "pnmtopng", "pngtopnm", 1, 8, 0, 43},
      {"rgba.png", "convert", "pngtopnm", 3, 24, 0, 43, " -alpha set -channel A -evaluate set 40% PNG32:-"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    std::string src = Scratch() + c.mName + ".pnm", file = Scratch() + c.mName;
    Pnm_Write(src, Picture(67, 45, c.mChan, true));
    ASSERT_EQ(0, Shell(std::string(c.mMake) + " " + src + c.mMakeTail + " > " + file));
    EXPECT_EQ(c.mType, IMGLOW_get_filetype(file.c_str()));
    Pnm ref = Tool_Pnm(std::string(c.mRef) + " " + file);
    ImgHdl byName = IMG_decompress_bitmap(file.c_str());
    std::vector<uint8_t> bytes = Load(file);
    ImgHdl inMem = IMG_create_handle(bytes.data(), bytes.size());
    for (ImgHdl h : {byName, inMem}) {
      ASSERT_GE(h, 0);
      EXPECT_EQ(c.mBits, Hdl_Hdr(h).mBits);
      EXPECT_EQ(67, Hdl_Hdr(h).mWidth);
      EXPECT_EQ(45, Hdl_Hdr(h).mHeight);
      EXPECT_LE(Max_Diff(h, ref), c.mTolerance);
      EXPECT_EQ(ImgErr_No_Transp, IMGLOW_get_transp_color(h));
      IMG_delete_bitmap(h);
    }
  }
}

// A BMP whose rows are a JPEG stream goes through the JPEG reader.
TEST(CodecHandles, JpegInsideBmp) {
  std::string src = Scratch() + "inbmp.ppm", jpg = Scratch() + "inbmp.jpg", bmp = Scratch() + "inbmp.bmp";
  Pnm_Write(src, Picture(30, 20, 3, true, 3));
  ASSERT_EQ(0, Shell("cjpeg " + src + " > " + jpg));
  std::vector<uint8_t> j = Load(jpg), f(54, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) f[at + i] = uint8_t(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, uint32_t(54 + j.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 30);
  put32(22, 20);
  f[26] = 1;
  f[28] = 24;
  memcpy(&f[30], "JPEG", 4);   // the rows are a JPEG stream
  put32(34, uint32_t(j.size()));
  f.insert(f.end(), j.begin(), j.end());
  Save(bmp, f.data(), f.size());
  EXPECT_EQ(0, IMGLOW_get_image_orientation(bmp.c_str()));
  ImgHdl h = IMG_decompress_bitmap(bmp.c_str());
  ASSERT_GE(h, 0);
  EXPECT_EQ(24, Hdl_Hdr(h).mBits);
  EXPECT_LE(Max_Diff(h, Tool_Pnm("djpeg -dct int -nosmooth -pnm " + jpg)), 4);
  IMG_delete_bitmap(h);
  // The orientation stored in the stream's first APP1 segment.
  const uint8_t app1[] = {0xFF, 0xE1, 0x00, 0x0C, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0};
  f.insert(f.begin() + 56, app1, app1 + sizeof app1);
  Save(bmp, f.data(), f.size());
  EXPECT_EQ(180, IMGLOW_get_image_orientation(bmp.c_str()));
}

// A decode that fails half way, or one of another kind, leaves nothing
// behind for the next: the same file decodes the same after them.
TEST(CodecHandles, NoStateCarriesOverBetweenDecodes) {
  std::string src = Scratch() + "state.ppm";
  Pnm_Write(src, Picture(40, 33, 3, true, 11));
  ASSERT_EQ(0, Shell("cjpeg -sample 2x2 " + src + " > " + Scratch() + "s_base.jpg"));
  ASSERT_EQ(0, Shell("cjpeg -progressive -sample 1x1 " + src + " > " + Scratch() + "s_prog.jpg"));
  ASSERT_EQ(0, Shell("pnmtopng -interlace " + src + " > " + Scratch() + "s.png"));
  std::vector<uint8_t> base = Load(Scratch() + "s_base.jpg"), prog = Load(Scratch() + "s_prog.jpg"),
                       png = Load(Scratch() + "s.png");
  auto pixels = [](const std::vector<uint8_t> &aFile) {
    ImgHdl h = IMG_create_handle(aFile.data(), aFile.size());
    std::vector<uint32_t> v;
    for (int y = 0; h >= 0 && y < 33; y++)
      for (int x = 0; x < 40; x++) v.push_back(Hdl_Rgb(h, x, y));
    IMG_delete_bitmap(h);
    return v;
  };
  std::vector<uint32_t> first = pixels(base), firstPng = pixels(png);
  ASSERT_EQ(first.size(), 40u * 33u);
  pixels(prog);
  for (const std::vector<uint8_t> *f : {&prog, &png}) {
    std::vector<uint8_t> cut(f->begin(), f->begin() + f->size() / 2);
    EXPECT_LT(IMG_create_handle(cut.data(), cut.size()), 0);
  }
  EXPECT_EQ(0, Img_Handle_Slots());   // the failed decodes left no handle
  EXPECT_EQ(first, pixels(base));
  EXPECT_EQ(firstPng, pixels(png));
}

TEST(CodecHandles, SavedJpegAndPngReadBackInTheTools) {
  std::string src = Scratch() + "save.ppm";
  Pnm_Write(src, Picture(53, 31, 3, false, 5));
  ASSERT_EQ(0, Shell("pnmtopng " + src + " > " + Scratch() + "save_src.png"));
  ImgHdl h = IMG_decompress_bitmap((Scratch() + "save_src.png").c_str());
  ASSERT_GE(h, 0);
  Pnm orig;
  ASSERT_TRUE(Pnm_Parse(Load(src), &orig));

  std::string png = Scratch() + "out.png", jpg = Scratch() + "out.JPG";
  ASSERT_EQ(0, IMG_save_bitmap(h, png.c_str(), -1));
  EXPECT_EQ(0, Shell("pngcheck -q " + png + " >/dev/null"));
  Pnm back = Tool_Pnm("pngtopnm " + png);
  EXPECT_EQ(0, Max_Diff(h, back));

  // pnmtopng stored the drawing's two colours (neither white) as a 1-bit
  // palette: the PNG written back keeps them, and JPEG takes no 1 bit.
  ASSERT_EQ(1, Hdl_Hdr(h).mBits);
  EXPECT_EQ(ImgErr_Depth, IMG_save_bitmap(h, jpg.c_str(), -1));
  EXPECT_NE(0, Shell("test -e " + jpg));

  std::string photo = Scratch() + "photo.ppm";
  Pnm_Write(photo, Picture(53, 31, 3, true, 5));
  ASSERT_EQ(0, Shell("pnmtopng " + photo + " > " + Scratch() + "photo.png"));
  ImgHdl p = IMG_decompress_bitmap((Scratch() + "photo.png").c_str());
  ASSERT_GE(p, 0);
  ASSERT_EQ(0, IMGLOW_set_comp_quality(99));
  ASSERT_EQ(0, IMG_save_bitmap(p, jpg.c_str(), -1));
  Pnm jback = Tool_Pnm("djpeg -dct int -nosmooth -pnm " + jpg);
  ASSERT_EQ(53, jback.mW);
  ASSERT_EQ(31, jback.mH);
  // Chroma is halved by taking the even column, so the picture's sharp
  // colour edges cost single pixels much; on the whole it stays close.
  double mean = 0;
  Max_Diff(p, jback, &mean);
  EXPECT_LE(mean, 4.0);
  std::vector<uint8_t> j = Load(jpg);
  ImgHdl q = IMG_create_handle(j.data(), j.size());
  ASSERT_GE(q, 0);
  EXPECT_LE(Max_Diff(q, jback), 4);
  IMG_delete_bitmap(q);
  // A short write reports -9.
  static uint8_t room[64];
  EXPECT_EQ(ImgErr_Write, IMG_save_bitmap_mem(p, room, sizeof room, 13));
  EXPECT_EQ(ImgErr_Write, IMG_save_bitmap_mem(p, room, sizeof room, 43));
  IMG_delete_bitmap(p);

  // A crop rectangle saves only its part.
  ASSERT_EQ(0, IMG_set_croprect(h, 10, 5, 20, 12));
  ASSERT_EQ(0, IMG_save_bitmap(h, png.c_str(), 43));
  Pnm crop = Tool_Pnm("pngtopnm " + png);
  ASSERT_EQ(20, crop.mW);
  ASSERT_EQ(12, crop.mH);
  for (int y = 0; y < 12; y++)
    for (int x = 0; x < 20; x++)
      for (int c = 0; c < 3; c++) ASSERT_EQ(orig.At(x + 10, y + 5, c), crop.At(x, y, c)) << x << "," << y;
  IMG_delete_bitmap(h);
}

// The program reduces colour pictures before it saves them with a palette.
TEST(CodecHandles, OctreeReducedHandleSavesAsPalettePng) {
  std::string src = Scratch() + "oct.ppm";
  Pnm_Write(src, Picture(64, 48, 3, true, 9));
  ASSERT_EQ(0, Shell("pnmtopng " + src + " > " + Scratch() + "oct.png"));
  ImgHdl h = IMG_decompress_bitmap((Scratch() + "oct.png").c_str());
  ASSERT_GE(h, 0);
  int32_t n = IMG_octree_color(h, 8, nullptr, 256);
  ASSERT_GT(n, 0);
  ASSERT_LE(n, 256);
  EXPECT_EQ(8, Hdl_Hdr(h).mBits);
  std::string out = Scratch() + "oct_out.png";
  ASSERT_EQ(0, IMG_save_bitmap(h, out.c_str(), 43));
  EXPECT_EQ(0, Shell("pngcheck -q " + out + " >/dev/null"));
  EXPECT_EQ(0, Max_Diff(h, Tool_Pnm("pngtopnm " + out)));
  Pnm orig;
  ASSERT_TRUE(Pnm_Parse(Load(src), &orig));
  EXPECT_LE(Max_Diff(h, orig), 64);
  IMG_delete_bitmap(h);
}

}  // namespace

}  // namespace codecio_posix_test
