// Pictures on the clipboard under Wine: each kind put and taken back, the
// order of the formats taken, the fallback to any kind, foreign bits
// refused, and a DIB that does not hold its rows refused. Recording into
// each kind of picture, read back as pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "gr_testutil.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "pictio.h"
#include "tbxscrap.h"

namespace {

Hdl Dib_8x4() {
  const int32_t row = 24, n = 40 + row * 4;
  Hdl h = Hdl_New(n);
  memset(h, 0x7F, size_t(n));
  BITMAPINFOHEADER bi{};
  bi.biSize = 40;
  bi.biWidth = 8;
  bi.biHeight = 4;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  memcpy(h, &bi, 40);
  return h;
}

cPict *Emf_Pict() {
  Rect r{0, 0, 50, 30};
  Gr_Set_Port_Screen();
  EXPECT_EQ(Gr_Begin_EMF_Port(r, nullptr, true), 0);
  Gr_Paint_Rect(Rect{5, 5, 20, 20});
  Hdl bits = Gr_End_EMF_Port();
  cPict *p = Pict_New(nullptr);
  Hdl raw = Hdl_New_Copy(nullptr, 0, bits + Pict_Bits_Head, Hdl_Size(bits) - Pict_Bits_Head);
  p->Pict_Set_Bits(2, Gr_Bits_Bounds(bits), raw);
  Gr_Bits_Free(bits);
  return p;
}

void Put(cPict *aPict) {
  ASSERT_TRUE(Scrap_Open());
  Scrap_Empty();
  EXPECT_TRUE(Pict_Put_Scrap(aPict));
  Scrap_Close();
}

TEST(PictScrap, KindsOrderAndFallback) {
  cPict *dib = Pict_New(nullptr);
  Hdl d = Dib_8x4();
  ASSERT_TRUE(Pict_Set_DIB(dib, d, Hdl_Size(d)));
  EXPECT_EQ(dib->mBounds.right, 9);   // width + 1
  Put(dib);
  EXPECT_TRUE(Pict_Scrap_Has_Kind(3));
  EXPECT_FALSE(Pict_Scrap_Has_Kind(2));
  cPict *got = Pict_New(nullptr);
  EXPECT_FALSE(Pict_Get_Scrap(got, false, 1)) << "no metafile and no fallback";
  EXPECT_TRUE(Pict_Get_Scrap(got, true, 1)) << "the fallback takes the DIB";
  EXPECT_EQ(got->mKind, 3);
  EXPECT_EQ(Hdl_Size(got->mBits), Hdl_Size(d));

  // An enhanced metafile and a metafile picture: any takes the enhanced one.
  cPict *emf = Emf_Pict();
  ASSERT_TRUE(Scrap_Open());
  Scrap_Empty();
  EXPECT_TRUE(Pict_Put_Scrap(emf));
  Rect r{0, 0, 40, 40};
  Gr_Set_Port_Screen();
  ASSERT_EQ(Gr_Begin_WMF_Port(r, false, nullptr), 0);
  Gr_Paint_Rect(Rect{1, 1, 9, 9});
  Hdl wmf = Gr_End_WMF_Port(r);
  EXPECT_TRUE(Gr_Put_WMF_Scrap(wmf));
  Gr_Bits_Free(wmf);
  Scrap_Close();
  cPict *any = Pict_New(nullptr);
  EXPECT_TRUE(Pict_Get_Scrap(any, false, -1));
  EXPECT_EQ(any->mKind, 2);
  EXPECT_TRUE(Pict_Get_Scrap(any, false, 1));
  EXPECT_EQ(any->mKind, 1);

  // Foreign bits cannot be put.
  emf->mWinData = 0;
  ASSERT_TRUE(Scrap_Open());
  EXPECT_FALSE(Pict_Put_Scrap(emf));
  Scrap_Close();
  for (cPict *p : {dib, got, emf, any}) Disp_Obj(p);
  Disp_Hdl(d);
}

TEST(PictScrap, ADIBShorterThanItsRowsIsRefused) {
  Hdl d = Dib_8x4();
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 40 + 24 * 2);   // two rows of four
  memcpy(GlobalLock(g), d, 40 + 24 * 2);
  GlobalUnlock(g);
  ASSERT_TRUE(Scrap_Open());
  Scrap_Empty();
  ASSERT_TRUE(SetClipboardData(CF_DIB, g));
  Scrap_Close();
  cPict *p = Pict_New(nullptr);
  EXPECT_FALSE(Pict_Get_Scrap(p, true, 3));
  EXPECT_EQ(p->mKind, 0);
  EXPECT_EQ(p->mBits, nullptr);
  Disp_Obj(p);
  Disp_Hdl(d);
}

}  // namespace

namespace {

// Records a 40 x 40 picture at (10, 20): the left half black, the top
// right quarter red, the rest white.
void Record_Quarters(cPict *aPict, int32_t aKind) {
  Canvas ref(8, 8);   // the current port: the enhanced metafile's reference
  const Rect r{10, 20, 50, 60};
  ASSERT_TRUE(Pict_Begin_Record(aPict, r, nullptr, aKind));
  Gr_Pen_Normal();
  Gr_Set_Color_Index(0);
  Gr_Paint_Rect(Rect{10, 20, 30, 60});
  Gr_Set_Color_Index(2);
  Gr_Paint_Rect(Rect{30, 20, 50, 40});
  Gr_Set_Color_Index(0);
  EXPECT_TRUE(Pict_End_Record(aPict));
}

}  // namespace

TEST(PictRecord, EachKindDrawsWhatWasRecorded) {
  for (int32_t kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    cPict *p = Pict_New(nullptr);
    ASSERT_NE(p, nullptr);
    Record_Quarters(p, kind);
    EXPECT_EQ(p->mKind, kind);
    const Rect &b = p->mBounds;
    EXPECT_TRUE(b.left == 10 && b.top == 20 && b.right == 50 && b.bottom == 60);
    ASSERT_FALSE(p->Pict_Is_Empty());
    EXPECT_EQ(p->mRecord, nullptr);
    // Drawn at twice the size, away from where it was recorded.
    Canvas c(100, 100);
    Pict_Draw(p, Rect{10, 10, 90, 90});
    EXPECT_EQ(c.At(25, 50), 0x000000u) << "left half";
    EXPECT_EQ(c.At(70, 25), 0xFF0000u) << "top right quarter";
    EXPECT_EQ(c.At(70, 75), 0xFFFFFFu) << "bottom right quarter";
    EXPECT_EQ(c.At(5, 50), 0xFFFFFFu) << "nothing left of the rectangle";
    EXPECT_EQ(c.At(95, 25), 0xFFFFFFu) << "nothing right of it";
    // The stored form carries it unchanged.
    cPict *q = p->Pict_Copy_To(Pict_New(nullptr));
    Canvas d(100, 100);
    Pict_Draw(q, Rect{10, 10, 90, 90});
    EXPECT_EQ(Pixels(c), Pixels(d));
    Disp_Obj(q);
    Disp_Obj(p);
  }
}

TEST(PictRecord, TheBitmapIsAWholeDIBOfTheBounds) {
  cPict *p = Pict_New(nullptr);
  Record_Quarters(p, 3);
  const uint8_t *dib = p->mBits;
  ASSERT_NE(dib, nullptr);
  BITMAPINFOHEADER bi;
  memcpy(&bi, dib, sizeof bi);
  EXPECT_EQ(bi.biWidth, 40);
  EXPECT_EQ(bi.biHeight, 40);
  ASSERT_EQ(bi.biBitCount, 24) << "a true-colour display gives a 24-bit DIB";
  EXPECT_EQ(Hdl_Size(p->mBits), 40 + 40 * 120);
  EXPECT_EQ(Dib24_At(dib, 40, 40, 0, 0), 0x000000u);
  EXPECT_EQ(Dib24_At(dib, 40, 40, 19, 39), 0x000000u);
  EXPECT_EQ(Dib24_At(dib, 40, 40, 20, 0), 0xFF0000u);
  EXPECT_EQ(Dib24_At(dib, 40, 40, 39, 19), 0xFF0000u);
  EXPECT_EQ(Dib24_At(dib, 40, 40, 20, 20), 0xFFFFFFu);
  EXPECT_EQ(Dib24_At(dib, 40, 40, 39, 39), 0xFFFFFFu);

  // Kind -1 keeps the kind and records afresh.
  {
    Canvas ref(8, 8);
    ASSERT_TRUE(Pict_Begin_Record(p, Rect{0, 0, 8, 6}, nullptr, -1));
    EXPECT_TRUE(p->Pict_Is_Empty()) << "the old bitmap goes at the begin";
    Gr_Set_Color_Index(0);
    Gr_Paint_Rect(Rect{0, 0, 8, 6});
    Pict_End_Record(p);
  }
  EXPECT_EQ(p->mKind, 3);
  ASSERT_NE(p->mBits, nullptr);
  memcpy(&bi, p->mBits, sizeof bi);
  EXPECT_EQ(bi.biWidth, 8);
  EXPECT_EQ(bi.biHeight, 6);
  EXPECT_EQ(Dib24_At(p->mBits, 8, 6, 7, 5), 0x000000u);
  Disp_Obj(p);
}

namespace {

// An enhanced metafile of a header (a 50 x 50 frame), one record and the
// end record.
Hdl Emf_Bits(std::initializer_list<uint32_t> aRecord) {
  std::vector<uint32_t> v = {1,          88, 0, 0, 50, 50, 0, 0, 1000, 1000, 0x464D4520, 0x10000, 0, 3, 0, 0,
                             0,          1024, 768, 320, 240, 0};
  v.insert(v.end(), aRecord.begin(), aRecord.end());
  for (uint32_t x : {14u, 20u, 0u, 16u, 20u}) v.push_back(x);
  v[12] = uint32_t(v.size() * 4);
  Hdl h = Hdl_New(int32_t(v.size() * 4));
  for (size_t i = 0; i < v.size(); ++i)
    for (int b = 0; b < 4; ++b) h[4 * i + size_t(b)] = uint8_t(v[i] >> (8 * b));
  return h;
}

}  // namespace

// Pictures come from documents, files and the clipboard: one whose records
// claim more points or characters than they hold is not played (the system
// would read past the picture), and the program goes on.
TEST(PictDraw, RecordsThatOverreachAreNotPlayed) {
  struct Case {
    const char *what;
    Hdl bits;
  } cases[] = {
      {"polygon of 0x7FFFFFF points in 28 bytes", Emf_Bits({3, 28, 0, 0, 50, 50, 0x7FFFFFF})},
      {"16-bit polygon of 0x7FFFFFF points", Emf_Bits({86, 28, 0, 0, 50, 50, 0x7FFFFFF})},
      {"wide text of 0x100000 characters",
       Emf_Bits({84, 76, 0, 0, 50, 50, 1, 0, 0, 0, 0, 0x100000, 76, 0, 0, 0, 50, 50, 0})},
  };
  for (const Case &c : cases) {
    cPict *p = Pict_New(nullptr);
    p->Pict_Set_Bits(2, Rect{0, 0, 50, 50}, c.bits);
    Canvas canvas(60, 60);
    Pict_Draw(p, Rect{0, 0, 50, 50});
    EXPECT_EQ(canvas.Count_Ink(), 0) << c.what;
    Disp_Obj(p);
  }
}
