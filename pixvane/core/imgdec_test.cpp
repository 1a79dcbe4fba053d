// Decoding into a handle: depth reduction, the size squeeze, progress and
// cancel, the header query and the caller's decode limits.
#include "imgdec.h"

#include <gtest/gtest.h>

#include "imgtype.h"
#include "imgxform.h"
#include "os.h"
#include "pixtest_util.h"

namespace imgdec_test {

using namespace pixtest;

namespace {

struct Reduce {
  explicit Reduce(int32_t d) { IMGLOW_set_decomp_reduction(d); }
  ~Reduce() { IMGLOW_set_decomp_reduction(0); }
};

TEST(ImgDec, DefaultReduction) {
  struct Case {
    int32_t in, request, out;
  } cases[] = {{24, 8, 8}, {24, 4, 4}, {8, 4, 4}, {24, 1, 1}, {4, 1, 1}, {1, 8, 1}, {8, 8, 8}, {4, 4, 4}};
  for (const Case &c : cases) {
    Reduce r(c.request);
    Pic p = Make_Pic(13, 9, c.in);
    ImgHdl h = Decode(Make_Bmp(p));
    ASSERT_GE(h, 0);
    EXPECT_EQ(Hdl_Hdr(h).mBits, c.out) << c.in << " -> " << c.request;
    if (c.out == 8 && c.in == 24) {
      const uint8_t *t = Img_Handle_Rec(h)->mDib + 40;
      EXPECT_EQ(t[4 * 255 + 2], 255);   // "332": the last entry is white
      EXPECT_EQ(t[4 * 3], 255);         // entry 3 full blue
    }
    if (c.out == 4 && c.in != 4) {
      EXPECT_EQ(Img_Handle_Rec(h)->mDib[40 + 4 * 1 + 2], 200);   // "dither" red
    }
    IMG_delete_bitmap(h);
  }
}

TEST(ImgDec, ReducedBlackAndWhiteStayExact) {
  Pic p = Make_Pic(9, 2, 24);
  for (int32_t x = 0; x < 9; ++x) {
    p.At(x, 0) = 0xFFFFFF;
    p.At(x, 1) = 0;
  }
  for (int32_t d : {8, 1}) {
    Reduce r(d);
    ImgHdl h = Decode(Make_Bmp(p));
    for (int32_t x = 0; x < 9; ++x) {
      EXPECT_EQ(Hdl_Rgb(h, x, 0), 0xFFFFFFu) << d;
      EXPECT_EQ(Hdl_Rgb(h, x, 1), 0u) << d;
    }
    IMG_delete_bitmap(h);
  }
}

TEST(ImgDec, SqueezeOnlyWhenBothLimitsExceeded) {
  IMGLOW_set_decompsize(100, 100);
  struct Case {
    int32_t w, h, ow, oh;
  } cases[] = {{400, 300, 100, 100}, {400, 80, 400, 80}, {90, 300, 90, 300}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.w, c.h, 24);
    ImgHdl h = Decode(Make_Bmp(p));
    ASSERT_GE(h, 0);
    EXPECT_EQ(Hdl_Hdr(h).mWidth, c.ow);
    EXPECT_EQ(Hdl_Hdr(h).mHeight, c.oh);
    if (c.ow == 100) {
      EXPECT_EQ(Hdl_Pixel(h, 1, 1), p.At(4, 5));   // rows arrive bottom first
    }
    IMG_delete_bitmap(h);
  }
  IMGLOW_set_decompsize(0, 0);
}

int32_t wImgdecCalls;
int32_t Stop_Third(void *aCtx, int32_t aTotal) {
  EXPECT_EQ(aCtx, &wImgdecCalls);
  EXPECT_EQ(aTotal, 10);
  return ++wImgdecCalls == 3 ? -1 : 0;
}

TEST(ImgDec, ProgressCancelLeavesNoHandle) {
  IMG_set_statusbar(&wImgdecCalls, Stop_Third, 1);
  EXPECT_EQ(Decode(Make_Bmp(Make_Pic(5, 10, 8))), -1);
  IMG_set_statusbar(nullptr, nullptr, 0);
  EXPECT_EQ(wImgdecCalls, 3);
  EXPECT_EQ(Img_Handle_Slots(), 0);
  EXPECT_EQ(Img_Temp_Count(), 0);
}

TEST(ImgDec, DecodeLimitsRefuseBeforeAllocating) {
  Img_Set_Decode_Limits(1000, 0);
  EXPECT_EQ(Decode(Make_Bmp(Make_Pic(40, 30, 8))), ImgErr_Memory);
  Img_Set_Decode_Limits(0, 0);
  ImgHdl h = Decode(Make_Bmp(Make_Pic(40, 30, 8)));
  EXPECT_GE(h, 0);
  IMG_delete_bitmap(h);
  EXPECT_EQ(Img_Handle_Slots(), 0);
}

TEST(ImgDec, EmptyNameAndFileInfo) {
  EXPECT_EQ(IMG_decompress_bitmap(""), ImgErr_Open);
  EXPECT_EQ(IMG_decompress_bitmap("/no/such/file.bmp"), ImgErr_Open);
  EXPECT_EQ(Img_Handle_Slots(), 0);
  EXPECT_EQ(IMG_create_handle(nullptr, 10), ImgErr_Open);
}

TEST(ImgDec, DefaultPalettes) {
  uint8_t h[Dib_Hdr_Block] = {};
  h[14] = 4;
  img_default_palette(h, "tiff");
  EXPECT_EQ(h[40 + 4 * 15], 240);
  EXPECT_EQ(h[40 + 4 * 1 + 1], 16);
  img_default_palette(h, "pcx");
  EXPECT_EQ(h[40 + 4 * 8], 0);
  EXPECT_EQ(h[40 + 4 * 15 + 2], 255);
  EXPECT_EQ(h[40 + 4 * 4], 128);
  h[14] = 1;
  img_default_palette(h, "anything");
  EXPECT_EQ(h[40], 0);
  EXPECT_EQ(h[44], 255);
}

TEST(ImgDec, KeepHandleUsesTheCallersBitmap) {
  Pic p = Make_Pic(6, 4, 8);
  BmpOpts o;
  o.mFileHdr = false;
  Bytes dib = Make_Bmp(p, o);
  ImgHdl h = IMG_create_handle_keep(dib.data(), dib.size(), 0);
  ASSERT_GE(h, 0);
  EXPECT_EQ(Img_Handle_Rec(h)->mDib, dib.data());
  EXPECT_EQ(Compare_Rgb(h, p), "");
  EXPECT_EQ(IMG_delete_bitmap_keep(h), 0);
  EXPECT_EQ(IMG_create_handle_keep(dib.data(), 100, 0), ImgErr_Invalid);
}

// Bitmap blocks handed out and not yet freed.
int32_t wLiveDibs;
uint8_t *Counted_Dib_Alloc(size_t aSize, intptr_t *aMem) {
  uint8_t *p = static_cast<uint8_t *>(Os_Heap_Alloc(aSize, true));
  *aMem = reinterpret_cast<intptr_t>(p);
  if (p) ++wLiveDibs;
  return p;
}
void Counted_Dib_Free(intptr_t aMem) {
  --wLiveDibs;
  Os_Heap_Free(reinterpret_cast<void *>(aMem));
}

// A transform gives a keep handle a bitmap of the library's own; freeing
// the handle frees that bitmap too, and never the caller's.
TEST(ImgDec, KeepHandleFreesTheBitmapATransformGaveIt) {
  static const ImgDibOps kCounted = {Counted_Dib_Alloc, Counted_Dib_Free};
  Img_Set_Dib_Ops(&kCounted);
  wLiveDibs = 0;
  Pic p = Make_Pic(6, 4, 8);
  BmpOpts o;
  o.mFileHdr = false;
  Bytes dib = Make_Bmp(p, o);
  ImgHdl h = IMG_create_handle_keep(dib.data(), dib.size(), 0);
  ASSERT_GE(h, 0);
  ASSERT_EQ(IMG_rotate_bitmap(h, 90), 0);
  EXPECT_EQ(Hdl_Hdr(h).mWidth, 4);
  EXPECT_EQ(IMG_delete_bitmap_keep(h), 0);
  EXPECT_EQ(wLiveDibs, 0);
  Img_Set_Dib_Ops(nullptr);
}

}  // namespace

namespace {

TEST(ImgDec, EveryFailedAllocationLeavesNothingBehind) {
  Bytes b = Make_Bmp(Make_Pic(20, 10, 24));
  for (int32_t depth : {0, 8}) {
    Reduce r(depth);
    bool reachedEnd = false;
    for (long nth = 1; nth < 40 && !reachedEnd; ++nth) {
      Os_Fault_Set(Os_Fault_Alloc, nth);
      ImgHdl h = Decode(b);
      reachedEnd = h >= 0;
      Os_Fault_Clear();
      if (h >= 0) {
        IMG_delete_bitmap(h);
      } else {
        EXPECT_EQ(h, ImgErr_Memory) << nth;
      }
      EXPECT_EQ(Img_Handle_Slots(), 0) << nth;
      EXPECT_EQ(Img_Temp_Count(), 0) << nth;
    }
    EXPECT_TRUE(reachedEnd);
  }
}

}  // namespace

namespace {

TEST(ImgDec, ImageAtAnOffsetInsideAFile) {
  Pic p = Make_Pic(6, 5, 4);
  Bytes inner = Make_Bmp(p);
  Bytes outer(100 + inner.size(), 0xEE);
  memcpy(outer.data() + 100, inner.data(), inner.size());
  Img_Mem_Stream_Open_Read(outer.data(), outer.size());
  ImgHdl h = IMG_decompress_bitmap_fd(Img_Mem_Fd, 100, 0);
  ASSERT_GE(h, 0);
  EXPECT_EQ(Compare_Rgb(h, p), "");
  IMG_delete_bitmap(h);
  Img_Mem_Stream_Open_Read(outer.data(), outer.size());
  EXPECT_EQ(IMG_decompress_bitmap_fd(Img_Mem_Fd, int32_t(outer.size()) + 1, 0), ImgErr_Open);
  EXPECT_EQ(Img_Handle_Slots(), 0);
}

}  // namespace

}  // namespace imgdec_test
