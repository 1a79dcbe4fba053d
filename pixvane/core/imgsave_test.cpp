// Saving a handle: crop rectangles, named files and what a failed save
// leaves behind.
#include "imgsave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "imgrender.h"   // the tone table a display of the handle uses
#include "imgset.h"
#include "imgtype.h"
#include "imgxform.h"
#include "os.h"
#include "pixtest_file.h"

namespace imgsave_test {

using namespace pixtest;
namespace fs = std::filesystem;

namespace {

TEST(ImgSave, CropRectangle) {
  Pic p = Make_Pic(120, 80, 8);
  ImgHdl h = Decode(Make_Bmp(p));
  Img_Handle_Rec(h)->mCropRect = ImgRect{10, 20, 100, 50};
  ImgHdl back = Decode(Save_Mem(h, 1));
  ASSERT_GE(back, 0);
  EXPECT_EQ(Hdl_Hdr(back).mWidth, 100);
  EXPECT_EQ(Hdl_Hdr(back).mHeight, 50);
  EXPECT_EQ(Hdl_Pixel(back, 0, 0), p.At(10, 20));
  EXPECT_EQ(Hdl_Pixel(back, 99, 49), p.At(109, 69));
  IMG_delete_bitmap(back);
  // A crop reaching past the image is cut to it.
  Img_Handle_Rec(h)->mCropRect = ImgRect{100, 70, 500, 500};
  back = Decode(Save_Mem(h, 1));
  EXPECT_EQ(Hdl_Hdr(back).mWidth, 20);
  EXPECT_EQ(Hdl_Hdr(back).mHeight, 10);
  IMG_delete_bitmap(back);
  IMG_delete_bitmap(h);
  Pic b = Make_Pic(40, 4, 1);
  h = Decode(Make_Bmp(b));
  Img_Handle_Rec(h)->mCropRect = ImgRect{3, 0, 16, 4};
  back = Decode(Save_Mem(h, 1));
  EXPECT_EQ(Hdl_Pixel(back, 0, 0), b.At(8, 0)) << "a 1-bit crop starts at the next byte";
  IMG_delete_bitmap(back);
  IMG_delete_bitmap(h);
}

TEST(ImgSave, TransparentIndexTravelsInColoursUsed) {
  ImgHdl h = Decode(Make_Bmp(Make_Pic(4, 4, 8)));
  Img_Handle_Rec(h)->mTranspSet = 1;
  Img_Handle_Rec(h)->mTranspColor = 7;
  Bytes dib = Save_Mem(h, 48);
  EXPECT_EQ(Bytes_Get_U32(dib.data() + 32, Byte_Little), 0u) << "BMP files store no flag";
  IMG_delete_bitmap(h);
}

TEST(ImgSave, MemoryTooSmallIsAShortWrite) {
  ImgHdl h = Decode(Make_Bmp(Make_Pic(100, 100, 24)));
  Bytes small(10000);
  EXPECT_EQ(IMG_save_bitmap_mem(h, small.data(), small.size(), 1), ImgErr_Write);
  EXPECT_EQ(IMG_save_bitmap_mem(h, small.data(), small.size(), 45), ImgErr_Type);
  EXPECT_EQ(IMG_save_bitmap_mem(7, small.data(), small.size(), 1), ImgErr_Handle);
  EXPECT_EQ(Img_Temp_Count(), 0);
  IMG_delete_bitmap(h);
}

int32_t wSaveCalls;
int32_t Cancel_Second(void *, int32_t aTotal) {
  EXPECT_EQ(aTotal, 6);
  return ++wSaveCalls == 2 ? -5 : 0;
}

TEST(ImgSave, CancelIsAnErrorAndKeepsTheOldFile) {
  TempDir d;
  ImgHdl h = Decode(Make_Bmp(Make_Pic(5, 6, 8)));
  std::string path = d.Path("old.bmp");
  Bytes old = {'o', 'l', 'd'};
  Write_File(path, old);
  IMG_set_statusbar(nullptr, Cancel_Second, 1);
  EXPECT_EQ(IMG_save_bitmap(h, path.c_str(), 1), -5);
  wSaveCalls = 0;
  Bytes mem(100000);
  EXPECT_EQ(IMG_save_bitmap_mem(h, mem.data(), mem.size(), 12), -5);
  IMG_set_statusbar(nullptr, nullptr, 0);
  EXPECT_EQ(Read_File(path), old);
  IMG_delete_bitmap(h);
}

TEST(ImgSave, NamedFiles) {
  TempDir d;
  Pic p = Make_Pic(9, 7, 4);
  ImgHdl h = Decode(Make_Bmp(p));
  std::string bmp = d.Path("pic.BMP");
  EXPECT_EQ(IMG_save_bitmap(h, bmp.c_str(), -1), 0);
  EXPECT_EQ(IMGLOW_get_filetype(bmp.c_str()), 1);
  uint8_t info[40];
  EXPECT_EQ(IMGLOW_get_fileinfo(bmp.c_str(), info), 0);
  EXPECT_EQ(Bytes_Get_U32(info + 4, Byte_Little), 9u);
  ImgHdl back = IMG_decompress_bitmap(bmp.c_str());
  EXPECT_EQ(Compare_Rgb(back, p), "");
  IMG_delete_bitmap(back);
  // Saving twice gives one BMP, not two.
  size_t once = Read_File(bmp).size();
  EXPECT_EQ(IMG_save_bitmap(h, bmp.c_str(), 1), 0);
  EXPECT_EQ(Read_File(bmp).size(), once);
  EXPECT_EQ(IMGLOW_get_pages(bmp.c_str()), 1);
  IMG_delete_bitmap(h);
}

TEST(ImgSave, FailedSavesLeaveExistingFilesAlone) {
  TempDir d;
  ImgHdl h = Decode(Make_Bmp(Make_Pic(30, 20, 24)));
  Bytes old = {'k', 'e', 'e', 'p'};
  struct Case {
    const char *name;
    int32_t type;
    int32_t want;
  } cases[] = {{"a.xyz", -1, ImgErr_Type}, {"b.gif", -1, ImgErr_No_Lzw}, {"c.bmp", 45, ImgErr_Type},
               {"d.ico", -1, ImgErr_Depth}};
  for (const Case &c : cases) {
    std::string path = d.Path(c.name);
    Write_File(path, old);
    EXPECT_EQ(IMG_save_bitmap(h, path.c_str(), c.type), c.want) << c.name;
    EXPECT_EQ(Read_File(path), old) << c.name;
  }
  // A write that fails on the disk is -9, and the old file stays whole.
  std::string path = d.Path("e.bmp");
  Write_File(path, old);
  for (long nth = 1; nth <= 3; ++nth) {
    Os_Fault_Set(Os_Fault_Write, nth);
    EXPECT_EQ(IMG_save_bitmap(h, path.c_str(), 1), ImgErr_Write) << nth;
    Os_Fault_Clear();
    EXPECT_EQ(Read_File(path), old) << nth;
  }
  size_t files = 0;
  for (auto &e : fs::directory_iterator(d.mDir)) files += e.is_regular_file();
  EXPECT_EQ(files, 5u) << "no scratch file left behind";
  // A new file that fails is not left half-written.
  std::string fresh = d.Path("f.bmp");
  Os_Fault_Set(Os_Fault_Write, 2);
  EXPECT_EQ(IMG_save_bitmap(h, fresh.c_str(), 1), ImgErr_Write);
  Os_Fault_Clear();
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(IMG_save_bitmap(h, "", 1), ImgErr_Create);
  EXPECT_EQ(IMG_save_bitmap(h, d.Path("no/dir/x.bmp").c_str(), 1), ImgErr_Create);
  IMG_delete_bitmap(h);
}

// Brightness and contrast set on a handle shape what is saved, with the
// gamma left out: a colour table that has colour takes them in its entries,
// gray tables and true colour in the pixels. The handle itself is unchanged.
TEST(ImgSave, BrightnessAndContrastShapeTheSavedImage) {
  struct Case {
    int32_t bits;
    bool gray;
  } cases[] = {{8, true}, {8, false}, {24, false}, {4, true}, {1, true}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(9, 5, c.bits, 3);
    // A gray ramp; the pixels of 1- and 4-bit images are indices, toned
    // through their table whatever it holds.
    uint32_t n = uint32_t(p.mTable.size());
    if (c.gray)
      for (uint32_t i = 0; i < n; ++i) p.mTable[i] = i * 255 / (n - 1) * 0x010101u;
    Guard g(Decode(Make_Bmp(p)));
    ASSERT_GE(g.mH, 0);
    ASSERT_EQ(IMG_set_lut(g.mH, 64, 10), 0);
    ImgHdlRec *rec = Img_Handle_Rec(g.mH);
    int32_t gamma = rec->mGamma;
    uint8_t t[256];
    IMG_set_gamma(g.mH, 100);
    img_tone_table(g.mH, t);
    IMG_set_gamma(g.mH, gamma);
    Guard back(Decode(Save_Mem(g.mH, 1)));
    ASSERT_GE(back.mH, 0);
    auto toned = [&](uint32_t rgb) {
      return uint32_t(t[rgb & 0xFF]) | uint32_t(t[(rgb >> 8) & 0xFF]) << 8 | uint32_t(t[rgb >> 16]) << 16;
    };
    int32_t wrong = 0;
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x) {
        wrong += Hdl_Rgb(back.mH, x, y) != toned(Pic_Rgb(p, x, y));
        if (c.bits == 8) wrong += Hdl_Pixel(back.mH, x, y) != (c.gray ? t[p.At(x, y)] : p.At(x, y));
      }
    EXPECT_EQ(wrong, 0) << c.bits << " bits, " << (c.gray ? "gray" : "colour");
    EXPECT_EQ(Compare_Rgb(g.mH, p), "") << "saving never changes the handle";
    EXPECT_EQ(rec->mGamma, gamma);
  }
}


// With scrambling on, every writer's file reads back through the same key,
// including the fixed bytes a writer keeps as constants (headers, end
// marks, padding): those are scrambled on their way out, never in place.
TEST(ImgSave, ScrambledFilesOfEveryWriterReadBack) {
  struct Case {
    int32_t type, bits;
  } cases[] = {{0, 8}, {1, 8}, {12, 8}, {5, 8}, {6, 8}, {26, 8}, {37, 1}, {37, 8}, {2, 8}, {3, 24}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(13, 6, c.bits, 5);
    Guard g(Decode(Make_Bmp(p)));
    ASSERT_GE(g.mH, 0);
    IMG_set_encrypt(1, 0x1234);
    int32_t err = 0;
    Bytes file = Save_Mem(g.mH, c.type, &err);
    Guard back(err < 0 ? ImgHdl(err) : IMG_decompress_bitmap_mem(file.data(), file.size(), 0));
    IMG_set_encrypt(0, 0);
    ASSERT_EQ(err, 0) << "type " << c.type;
    ASSERT_GE(back.mH, 0) << "type " << c.type;
    EXPECT_EQ(Compare_Rgb(back.mH, p), "") << "type " << c.type;
  }
}

}  // namespace

}  // namespace imgsave_test
