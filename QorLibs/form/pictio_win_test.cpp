// Pictures on the clipboard under Wine: each kind put and taken back, the
// order of the formats taken, the fallback to any kind, foreign bits
// refused, and a DIB that does not hold its rows refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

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
