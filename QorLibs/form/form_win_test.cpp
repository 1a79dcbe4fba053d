// A form with an object of every kind and a table drawn through the
// graphics layer on an offscreen bitmap: the pixels the drawing rules fix
// (fills, borders, shadows, the dotted guide frames of the design look,
// print-only objects, sunken edges, the table's title, row and column
// lines, a picture), in the design look and in data entry; both looks are
// saved side by side as a PNG among the build tree's test outputs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "form_testkit.h"
#include "gr_testutil.h"
#include "grport.h"
#include "grstate.h"
#include "imgcodec.h"
#include "pngwrite.h"
#include "te.h"

namespace {

constexpr int kW = 440, kH = 340;
constexpr Rect kPort{0, 0, kW, kH};

struct FormWin_Sample {
  cTestForm *f = New_Test_Form();
  cFormCtrl *rect, *hollow, *printOnly;
  cCircleCtrl *oval;
  cLineCtrl *line;
  DBTextCtrl *data;
  cStaticTextCtrl *text;
  cTableCtrl *table;
  cImageCtrl *image;

  template <class T> T *Add(int16_t aKind, Rect r) {
    T *c = static_cast<T *>(f->QorForm_New_Ctrl(aKind));
    c->Ctrl_Set_Rect(r);
    f->QorForm_Add_Ctrl(c, 0);
    return c;
  }
  FormWin_Sample() {
    f->Width = 419;
    f->Height = 319;
    f->BorderSize = 2;
    f->mFlds[1] = TestFld{"Item", DTyp_Text, {"Doors", "Frames"}};
    f->mFlds[2] = TestFld{"Cost", DTyp_Double, {"120", "80"}};
    f->mFlds[3] = TestFld{"Job", DTyp_Text, {"North wing"}};
    f->mNumRows = 2;
    rect = Add<cFormCtrl>(Ctrl_Rect, Rect{20, 20, 100, 60});
    rect->FillColor = 2;   // red
    rect->ShadowX = 4;
    rect->ShadowY = 4;
    rect->ShadowColor = 8;
    hollow = Add<cFormCtrl>(Ctrl_Rect, Rect{120, 20, 200, 60});
    hollow->FillPat = 0;
    hollow->BorderSize = -2;
    oval = Add<cCircleCtrl>(Ctrl_Circle, Rect{220, 20, 300, 60});
    oval->FillColor = 4;
    line = Add<cLineCtrl>(Ctrl_Line, Rect{0, 0, 1, 1});
    line->LineCtrl_Set_Pts(Pt{320, 20}, Pt{400, 60});
    line->BorderSize = 2;
    data = Add<DBTextCtrl>(Ctrl_DBText, Rect{20, 80, 200, 104});
    data->FileID = 1;
    data->FldID = 3;
    text = Add<cStaticTextCtrl>(Ctrl_StaticText, Rect{220, 80, 400, 104});
    cStr title("Weekly site report");
    text->StaticText_Set_Text(&title);
    text->BorderSize = -2;
    text->FillPat = 0;
    text->mTInfo.TSize = 12;
    table = Add<cTableCtrl>(Ctrl_Table, Rect{20, 120, 300, 250});
    table->OneToManyFldID = 9;
    table->FileID = 2;
    table->TableCtrl_Add_Col(1, 160);   // a new column goes first
    table->TableCtrl_Add_Col(2, 80);
    table->TableCtrl_Set_Col_Sum(1, Sum_Count, 1);
    table->TableCtrl_Set_Col_Sum(1, Sum_Total, 1);
    image = Add<cImageCtrl>(Ctrl_Image, Rect{320, 120, 400, 200});
    image->mPict->Pict_Set_Bits(3, Rect{0, 0, 2, 2}, Blue_Dib());
    printOnly = Add<cFormCtrl>(Ctrl_Rect, Rect{320, 220, 400, 250});
    printOnly->FillColor = 3;
    printOnly->Show = CtrlShow_Print;
  }
  ~FormWin_Sample() { Disp_Obj(f); }

  // A 2 x 2 packed DIB of pure blue, 24 bits, rows padded to 8 bytes.
  static Hdl Blue_Dib() {
    Hdl h = Hdl_New(40 + 16);
    BITMAPINFOHEADER bi{};
    bi.biSize = 40;
    bi.biWidth = 2;
    bi.biHeight = 2;
    bi.biPlanes = 1;
    bi.biBitCount = 24;
    memcpy(h, &bi, 40);
    uint8_t px[16] = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0};
    memcpy(h + 40, px, 16);
    return h;
  }

  // Draws the form at (10, 10) of an offscreen port; the packed DIB.
  Hdl Draw(bool aDesign, bool aSelected = false) {
    f->QorForm_Set_CurRec(aDesign ? Form_NoRec : 1, false);
    f->QorForm_Set_Frame(kPort, Pt{10, 10}, true);
    GrOffscreen off;
    if (!Gr_Begin_Offscreen_Port(kPort, &off, f->mFontMap)) return nullptr;
    f->QorForm_Draw(true, false, false);
    if (aSelected) {   // as the editor shows a selection
      oval->Ctrl_Draw_Handles();
      line->Ctrl_Draw_Handles();
      table->Ctrl_Draw_Handles();
    }
    return Gr_End_Offscreen_Port(&off);
  }
};

struct Dib {
  Hdl mBits;
  explicit Dib(Hdl aBits) : mBits(aBits) {}
  ~Dib() { Disp_Hdl(mBits); }
  uint32_t At(int x, int y) const { return Dib24_At(mBits, kW, kH, x, y); }
};

uint32_t Rgb_Of(int32_t aIndex) {
  COLORREF c = Gr_Index_To_Color(aIndex);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

uint32_t Sys_Rgb(int aIndex) {
  COLORREF c = GetSysColor(aIndex);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

class FormDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    Gr_Init_Screen_Res();
    TE_Win_Init();
  }
};

TEST_F(FormDraw, ObjectsOfEveryKindShowTheirFillsBordersAndLines) {
  FormWin_Sample s;
  Dib d(s.Draw(false));
  ASSERT_NE(d.mBits, nullptr);
  const uint32_t white = 0xFFFFFF, black = 0;
  // The form's border: two pixels inside Frame (10, 10, 430, 330).
  EXPECT_EQ(d.At(10, 100), black);
  EXPECT_EQ(d.At(11, 100), black);
  EXPECT_EQ(d.At(12, 100), white);
  EXPECT_EQ(d.At(429, 200), black);
  EXPECT_EQ(d.At(9, 100), white) << "nothing outside the form";
  // The rectangle: red inside, a black border inside its frame, the shadow
  // beyond its bottom right.
  EXPECT_EQ(d.At(70, 50), Rgb_Of(2));
  EXPECT_EQ(d.At(30, 30), black);
  EXPECT_EQ(d.At(109, 50), black);
  EXPECT_EQ(d.At(112, 60), Rgb_Of(8));
  EXPECT_EQ(d.At(112, 33), white) << "the shadow starts 4 pixels down";
  EXPECT_EQ(d.At(112, 34), Rgb_Of(8));
  // In data entry the hollow borderless rectangle shows nothing.
  for (int x = 130; x < 210; ++x) ASSERT_EQ(d.At(x, 30), white) << x;
  // The oval: its fill at the centre, white at the box's corner.
  EXPECT_EQ(d.At(270, 50), Rgb_Of(4));
  EXPECT_EQ(d.At(231, 31), white);
  // The line from (330, 30) to (410, 70), two pixels wide.
  EXPECT_EQ(d.At(370, 50), black);
  EXPECT_EQ(d.At(370, 40), white);
  // The data object's sunken edge, its value inside.
  EXPECT_EQ(d.At(30, 90), Sys_Rgb(COLOR_3DSHADOW));
  EXPECT_EQ(d.At(209, 113), Sys_Rgb(COLOR_3DHILIGHT));
  int ink = 0;
  for (int y = 93; y < 112; ++y)
    for (int x = 33; x < 150; ++x) ink += d.At(x, y) != Sys_Rgb(COLOR_WINDOW);
  EXPECT_GT(ink, 20) << "the value is drawn";
  // The table (frame 30, 130, 310, 260; titles 20 high; rows of 16): the
  // double edge under the titles, the column boundary, the row lines.
  Rect in = s.table->TableCtrl_Inner_Rect();
  ASSERT_EQ(in.top, 130);
  EXPECT_EQ(d.At(100, in.top + 20), black) << "T.bottom - 1";
  EXPECT_EQ(d.At(100, in.top + 19), white);
  EXPECT_EQ(d.At(100, in.top + 18), black) << "T.bottom - 3, the double edge";
  int32_t x1 = s.table->TableCtrl_Col_Boundary(1);
  EXPECT_EQ(x1, 30 + 80);
  EXPECT_EQ(d.At(x1, in.top + 40), black);
  Rect rows = s.table->TableCtrl_Row_Area();
  EXPECT_EQ(d.At(60, rows.top + 16), black);
  EXPECT_EQ(d.At(60, rows.top + 15), white);
  int strip = s.table->SumHeight;
  EXPECT_GT(strip, 0);
  EXPECT_EQ(d.At(60, in.bottom - strip - 1), black) << "the line over the summaries";
  int sumInk = 0;
  for (int y = in.bottom - strip + 2; y < in.bottom; ++y)
    for (int x = in.left + 2; x < x1; ++x) sumInk += d.At(x, y) != white;
  EXPECT_GT(sumInk, 30) << "labels and values of the count and total";
  // The picture stretched inside its border: blue.
  EXPECT_EQ(d.At(370, 170), 0x0000FFu);
  // The print-only object is not drawn in data entry.
  EXPECT_EQ(d.At(370, 245), white);
}

TEST_F(FormDraw, DesignLookShowsGuidesAndPrintOnlyObjects) {
  FormWin_Sample s;
  Dib d(s.Draw(true));
  ASSERT_NE(d.mBits, nullptr);
  int grey = 0;
  for (int x = 130; x < 210; ++x) grey += d.At(x, 30) != 0xFFFFFF;
  EXPECT_GT(grey, 10) << "a dotted guide frame";
  EXPECT_LT(grey, 80) << "dotted, not solid";
  EXPECT_EQ(d.At(370, 245), Rgb_Of(3)) << "print-only objects show in the design look";
  s.f->BorderSize = -2;
  Dib d2(s.Draw(true));
  int dots = 0;
  for (int y = 20; y < 300; ++y) dots += d2.At(10, y) != 0xFFFFFF;
  EXPECT_GT(dots, 20);
  EXPECT_LT(dots, 280);
  Dib d3(s.Draw(false));
  for (int y = 20; y < 300; ++y) ASSERT_EQ(d3.At(10, y), 0xFFFFFFu) << y;
}

struct TwoDibs {
  const Dib *mA, *mB;
};

int32_t FormWin_Row_Of(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  auto *t = static_cast<TwoDibs *>(aCtx);
  for (int x = 0; x < 2 * kW && 3 * x + 2 < aBytes; ++x) {
    uint32_t p = x < kW ? t->mA->At(x, aRow) : t->mB->At(x - kW, aRow);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

TEST_F(FormDraw, BothLooksSavedAsPng) {
  FormWin_Sample s;
  Dib design(s.Draw(true, true));
  Dib data(s.Draw(false));
  ASSERT_NE(design.mBits, nullptr);
  ASSERT_NE(data.mBits, nullptr);
  ImgHeader hdr;
  hdr.mWidth = 2 * kW;
  hdr.mHeight = kH;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  TwoDibs both{&design, &data};
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, FormWin_Row_Of, &both, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + "form_sample.png";
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);
}

}  // namespace

namespace {

TEST_F(FormDraw, HandlesAreInvertedAndALockedObjectShowsASecondSet) {
  FormWin_Sample s;
  s.f->QorForm_Set_CurRec(Form_NoRec, false);
  s.f->QorForm_Set_Frame(kPort, Pt{10, 10}, true);
  Canvas c(kW, kH);
  s.f->QorForm_Draw(true, false, false);
  std::vector<uint32_t> before = Pixels(c);
  s.rect->Ctrl_Draw_Handles();
  std::vector<uint32_t> one = Pixels(c);
  EXPECT_NE(one, before);
  s.rect->Ctrl_Draw_Handles();
  EXPECT_EQ(Pixels(c), before) << "drawing the handles again removes them";
  s.rect->Locked = 1;
  s.rect->Ctrl_Draw_Handles();
  std::vector<uint32_t> locked = Pixels(c);
  EXPECT_NE(locked, one) << "a second set, one pixel further out, inverted over the first";
  EXPECT_NE(locked, before);
  s.rect->Ctrl_Draw_Handles();
  EXPECT_EQ(Pixels(c), before);
  // Without a button held the tracking loops end at once and change nothing.
  Rect frame = s.oval->Frame;
  EXPECT_FALSE(s.oval->Ctrl_Track_Resize(8, Pt{frame.right, frame.top}, s.f->Frame, s.f->Frame));
  EXPECT_TRUE(Rect_Is_Equal(s.oval->Frame, frame));
  EXPECT_FALSE(s.line->Ctrl_Track_Resize(2, Pt{410, 70}, s.f->Frame, s.f->Frame));
  EXPECT_EQ(s.line->EndPt.x, 400);
  EXPECT_FALSE(s.rect->Ctrl_Track_Resize(4, Pt{110, 70}, s.f->Frame, s.f->Frame)) << "locked";
}

}  // namespace

namespace {

// A square packed DIB of pure blue, 24 bits, rows padded to 4 bytes.
Hdl FormWin_Blue_Square(int aSide) {
  const int row = (3 * aSide + 3) & ~3;
  Hdl h = Hdl_New(40 + row * aSide);
  BITMAPINFOHEADER bi{};
  bi.biSize = 40;
  bi.biWidth = aSide;
  bi.biHeight = aSide;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  memcpy(h, &bi, 40);
  memset(h + 40, 0, size_t(row * aSide));
  for (int y = 0; y < aSide; ++y)
    for (int x = 0; x < aSide; ++x) h[40 + y * row + 3 * x] = 255;
  return h;
}

// A page-sized form tiled with a picture of a few pixels: however many
// copies the tiling takes, the page shows the picture, not a blank page.
TEST_F(FormDraw, TinyTiledPicturesCoverAPageSizedForm) {
  for (int side : {1, 2, 3, 4, 8}) {
    cTestForm *f = New_Test_Form();
    ASSERT_EQ(f->Width, 767);
    ASSERT_EQ(f->Height, 1007);
    f->FillPat = 0;
    f->BorderSize = -2;
    f->BkPictMode = 1;
    f->BkPict->Pict_Set_Bits(3, Rect{0, 0, int16_t(side), int16_t(side)}, FormWin_Blue_Square(side));
    f->QorForm_Set_CurRec(1, false);
    f->QorForm_Set_Frame(kPort, Pt{10, 10}, true);
    GrOffscreen off;
    ASSERT_TRUE(Gr_Begin_Offscreen_Port(kPort, &off, f->mFontMap));
    f->QorForm_Draw(true, false, false);
    Dib d(Gr_End_Offscreen_Port(&off));
    ASSERT_NE(d.mBits, nullptr);
    EXPECT_EQ(d.At(5, 5), 0xFFFFFFu) << side << ": nothing outside the form";
    for (Pt p : {Pt{12, 12}, Pt{200, 150}, Pt{430, 330}})
      EXPECT_EQ(d.At(p.x, p.y), 0x0000FFu) << side << " at " << p.x << "," << p.y;
    Disp_Obj(f);
  }
}

}  // namespace
