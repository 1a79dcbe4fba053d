// The sample sheet: one page of everything the graphics library draws
// (palette, patterns, lines, frames, ovals, polygons, dotted and XOR
// drawing, text, metafiles, icons and bitmaps), drawn on an offscreen
// canvas and saved as a PNG among the build tree's test outputs for a
// person to look at. The saved file is read back and must hold the canvas.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gr_testutil.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grgeom.h"
#include "grpict.h"
#include "grshape.h"
#include "grtext.h"
#include "imgcodec.h"
#include "pngread.h"
#include "pngwrite.h"
#include "str.h"

namespace {
constexpr int kW = 640, kH = 480;

void Label(int16_t x, int16_t y, const char *aText, int16_t aPoints = 9, uint8_t aStyle = 0, int32_t aColor = 0) {
  Gr_Set_Text_Font(-12, aPoints, aStyle, false);
  Gr_Set_Color_Index(aColor);
  cStr s(aText);
  Str_Draw(&s, x, y);
}

void Palette_And_Patterns() {
  Label(12, 46, "Palette 0-15");
  for (int16_t i = 0; i < 16; ++i) {
    Rect r{int16_t(12 + i * 38), 52, int16_t(42 + i * 38), 72};
    Gr_Set_Color_Index(i);
    Gr_Paint_Rect(r);
    Gr_Pen_Normal();
    Gr_Frame_Rect(r);
    char n[4];
    snprintf(n, sizeof n, "%d", i);
    Label(int16_t(r.left + 10), 86, n, 8);
  }
  Label(12, 104, "The 56 fill patterns in menu order");
  for (int16_t item = 1; item <= 56; ++item) {
    int16_t k = int16_t((item - 1) % 28), row = int16_t((item - 1) / 28);
    Rect r{int16_t(12 + k * 22), int16_t(110 + row * 22), int16_t(30 + k * 22), int16_t(128 + row * 22)};
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(Gr_MenuItem_To_Pat(item));
    if (Gr_MenuItem_To_Pat(item) != 0) Gr_Paint_Rect(r);
    Gr_Pen_Normal();
    Gr_Frame_Rect(r);
  }
}

void Lines_Frames_Ovals_Polygon() {
  Label(12, 178, "Lines, 8 directions");
  const int dirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (int i = 0; i < 8; ++i) {
    Gr_Set_Color_Index(2 + i % 6);
    Gr_Draw_Line(80, 235, int16_t(80 + 50 * dirs[i][0]), int16_t(235 + 50 * dirs[i][1]));
  }
  Label(160, 178, "Frames, pens 1-4");
  const Rect frames[4] = {{160, 190, 220, 230}, {230, 190, 290, 230}, {160, 240, 220, 280}, {230, 240, 290, 280}};
  for (int16_t i = 0; i < 4; ++i) {
    Gr_Set_Color_Index(int16_t(10 + i));
    Gr_Set_Pen_Size(int16_t(i + 1));
    Gr_Frame_Rect(frames[i]);
  }
  Gr_Pen_Normal();
  Label(310, 178, "Ovals, round rects");
  Gr_Set_Color_Index(2);
  Gr_Paint_Oval(Rect{310, 190, 370, 230});
  Gr_Set_Color_Index(12);
  Gr_Set_Pen_Size(2);
  Gr_Frame_Oval(Rect{380, 190, 440, 230});
  Gr_Set_Color_Index(4);
  Gr_Set_Pat(4);
  Gr_Paint_RoundRect(Rect{310, 240, 370, 280}, 14);
  Gr_Pen_Normal();
  Gr_Frame_RoundRect(Rect{380, 240, 440, 280}, 14);
  Label(470, 178, "Polygon");
  const Pt star[] = {{545, 188}, {558, 222}, {595, 222}, {565, 244}, {577, 280},
                     {545, 258}, {513, 280}, {525, 244}, {495, 222}, {532, 222}, {545, 188}};
  Hdl poly = Gr_Open_Poly(star[0]);
  for (size_t i = 1; i < sizeof star / sizeof star[0]; ++i) poly = Gr_Add_Poly_Point(poly, star[i]);
  Gr_Draw_Poly(poly, 200, 1, 12, 22, 11);
  Gr_Dispose_Poly(poly);
}

void Dotted_Xor_Text() {
  Gr_Pen_Normal();
  Label(12, 310, "Dotted, cross, shadow");
  Gr_Frame_Dotted_Rect(Rect{12, 320, 72, 360});
  Gr_Pen_Normal();
  Gr_Frame_Rect(Rect{82, 320, 142, 360});
  Gr_Draw_Cross_Rect(Rect{82, 320, 142, 360});
  Gr_Frame_Shadow_Rect(Rect{12, 368, 72, 398}, 3);

  Label(160, 310, "XOR once; twice below");
  Gr_Set_Color_Index(13);
  Gr_Paint_Rect(Rect{160, 320, 290, 398});
  Gr_XOR_Pat_Frame_Rect(Rect{170, 330, 280, 388}, 2);
  Gr_XOR_Frame_Oval(Rect{180, 340, 270, 378}, 1);
  Gr_XOR_Bracket_Rect(Rect{200, 348, 250, 370});
  Gr_Set_Color_Index(8);
  Gr_Paint_Rect(Rect{160, 404, 290, 430});
  Gr_XOR_Pat_Frame_Rect(Rect{165, 408, 285, 426}, 3);
  Gr_XOR_Pat_Frame_Rect(Rect{165, 408, 285, 426}, 3);

  Label(310, 310, "Text");
  Label(310, 330, "9 pt plain", 9);
  Label(310, 352, "12 pt bold", 12, 1, 12);
  Label(310, 376, "14 pt italic", 14, 2, 10);
  Label(310, 404, "18 pt under", 18, 4, 11);
  Gr_Set_Text_Font(-12, 12, 0, true);
  cStr s("measured box");
  GrFontInfo info;
  Gr_Get_Font_Info(&info);
  int32_t w = Str_Get_Width(&s);
  Gr_Set_Color_Index(0);
  Str_Draw(&s, 310, 440);
  Gr_Set_Color_Index(9);
  Gr_Frame_Rect(Rect{310, int16_t(440 - info.mAscent), int16_t(310 + w), int16_t(440 + info.mDescent)});
}

Hdl Record_House(bool aEnhanced) {
  const Rect frame{0, 0, 60, 50};
  if (aEnhanced)
    Gr_Begin_EMF_Port(frame, nullptr, false);
  else
    Gr_Begin_WMF_Port(frame, false, nullptr);
  Gr_Set_Color_Index(7);
  Gr_Paint_Rect(Rect{8, 22, 52, 48});
  Gr_Set_Color_Index(0);
  Gr_Frame_Rect(Rect{8, 22, 52, 48});
  Gr_Set_Color_Index(10);
  Hdl roof = Gr_Open_Poly(Pt{4, 22});
  roof = Gr_Add_Poly_Point(roof, Pt{30, 2});
  roof = Gr_Add_Poly_Point(roof, Pt{56, 22});
  Gr_Draw_Poly(roof, 100, 1, 0, 1, 10);
  Gr_Dispose_Poly(roof);
  Gr_Set_Color_Index(4);
  Gr_Paint_Rect(Rect{24, 32, 36, 48});
  return aEnhanced ? Gr_End_EMF_Port() : Gr_End_WMF_Port(frame);
}

void Pictures_Icons_Bitmaps(HDC aCanvas) {
  Hdl wmf = Record_House(false);
  Hdl emf = Record_House(true);
  Gr_Set_Port(nullptr, aCanvas);
  Label(470, 310, "WMF, EMF, WMF x 1.5");
  Gr_Play_WMF_Bits(wmf, Rect{470, 320, 531, 371});
  Rect b = Gr_Bits_Bounds(emf);   // played into its own bounds: as drawn
  Gr_Play_EMF_Bits(emf, Rect{int16_t(550 + b.left), int16_t(320 + b.top), int16_t(550 + b.right), int16_t(320 + b.bottom)});
  Gr_Play_WMF_Bits(wmf, Rect{490, 380, 581, 456});
  Gr_Bits_Free(wmf);
  Gr_Bits_Free(emf);
  Gr_Pen_Normal();
  Label(12, 418, "Icons, bitmap");
  for (int16_t k = 0; k < 5; ++k) Gr_Plot_Icon(32512 + k, Pt{int16_t(12 + 36 * k), 424});
  Gr_Draw_Bitmap_Res(1009, Rect{200, 436, 233, 469});
}

struct CanvasRows {
  const Canvas *mCanvas;
};

int32_t Canvas_Row(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  const Canvas &c = *static_cast<CanvasRows *>(aCtx)->mCanvas;
  for (int x = 0; x < c.mW && 3 * x + 2 < aBytes; ++x) {
    uint32_t p = c.At(x, aRow);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

std::string Output_Folder() {
  const char *dir = getenv("VARNEL_TEST_OUT");
  return dir && *dir ? std::string(dir) + "/" : std::string();
}
}  // namespace

TEST(GrSheet, SampleSheetSavedAsPng) {
  Canvas c(kW, kH);
  GrPort.mFlags |= GrFlag_NotScreen;
  Label(12, 24, "Graphics library: sample sheet", 14, 1);
  Palette_And_Patterns();
  Lines_Frames_Ovals_Polygon();
  Dotted_Xor_Text();
  Pictures_Icons_Bitmaps(c.mDC);
  Gr_Release_Port();

  ImgHeader hdr;
  hdr.mWidth = kW;
  hdr.mHeight = kH;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  CanvasRows rows{&c};
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, Canvas_Row, &rows, &out), 0);
  std::string path = Output_Folder() + "grlib_sample_sheet.png";
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);

  ImgDib back;
  ASSERT_EQ(Img_Dib_Decode(Png_Read_Mem, out.Data(), out.Size(), &back, true), 0);
  ASSERT_EQ(back.mHdr.mWidth, kW);
  ASSERT_EQ(back.mHdr.mHeight, kH);
  int wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint8_t *p = back.Row(y) + 3 * x;
      wrong += (uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]) != c.At(x, y);
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(c.Count_Ink(), kW * kH / 10) << "the sheet is not blank";
}
