// Drawing the form and its objects on the current port of the graphics
// layer: page fill and background picture, the objects in position order,
// the border, the frame looks of data objects, static texts, pictures and
// tables, text through the text editor, and selection handles by inversion.
// Colours are palette indexes, patterns pattern numbers; the form's font map
// is the port's while the form draws.
#include <windows.h>

#include "geomdraw.h"
#include "grgeom.h"
#include "grclip.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "pict.h"
#include "qorform.h"
#include "rectpt.h"
#include "shapehit.h"
#include "tablectrl.h"
#include "te.h"
#include "temeasure.h"

namespace {

// The most tiles of a background picture drawn one by one.
constexpr int32_t Form_Max_Tiles = 100000;

void Paint(const Rect &r, uint32_t aColor, int16_t aPat) {
  Gr_Set_Color_Index(int32_t(aColor));
  Gr_Set_Pat(aPat);
  Gr_Paint_Rect(r);
}

void Paint_Sys(const Rect &r, int aSysColor) {
  Gr_Set_Color(GetSysColor(aSysColor));
  Gr_Set_Pat(1);
  Gr_Paint_Rect(r);
}

void Line_Sys(int aSysColor, int x1, int y1, int x2, int y2) {
  Gr_Set_Color(GetSysColor(aSysColor));
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

// A 2-pixel sunken edge inside r: shadow over highlight on the top and
// left, highlight and light on the bottom and right.
void Draw_Sunken(const Rect &r) {
  Gr_Pen_Normal();
  int l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
  Line_Sys(COLOR_3DSHADOW, l, t, rr, t);
  Line_Sys(COLOR_3DSHADOW, l, t, l, b);
  Line_Sys(COLOR_3DDKSHADOW, l + 1, t + 1, rr - 1, t + 1);
  Line_Sys(COLOR_3DDKSHADOW, l + 1, t + 1, l + 1, b - 1);
  Line_Sys(COLOR_3DHILIGHT, l, b, rr + 1, b);
  Line_Sys(COLOR_3DHILIGHT, rr, t, rr, b);
  Line_Sys(COLOR_3DLIGHT, l + 1, b - 1, rr, b - 1);
  Line_Sys(COLOR_3DLIGHT, rr - 1, t + 1, rr - 1, b - 1);
}

// A black frame around a raised face with a bevel of one pixel.
void Draw_Raised(const Rect &r) {
  Gr_Pen_Normal();
  Gr_Set_Color_Index(0);
  Gr_Frame_Rect(r);
  int l = r.left + 1, t = r.top + 1, rr = r.right - 2, b = r.bottom - 2;
  Line_Sys(COLOR_3DHILIGHT, l, t, rr, t);
  Line_Sys(COLOR_3DHILIGHT, l, t, l, b);
  Line_Sys(COLOR_3DSHADOW, l, b, rr + 1, b);
  Line_Sys(COLOR_3DSHADOW, rr, t, rr, b);
}

void Fill_Inset(const Rect &aFrame, uint32_t aColor, int16_t aPat, int aSysColor) {
  Rect in = aFrame;
  Rect_Inset(&in, 2, 2);
  if (aPat) Paint(in, aColor, aPat);
  else if (aSysColor >= 0) Paint_Sys(in, aSysColor);
}

// The box of an object with a box style: sunken over aSunkenFace (a system
// colour) or raised, each filled inside, or (3 and 4) the object's frame.
void Draw_Box(cFormCtrl *aCtrl, int16_t aBoxStyle, int aSunkenFace) {
  if (aBoxStyle == 1) {
    Draw_Sunken(aCtrl->Frame);
    Fill_Inset(aCtrl->Frame, aCtrl->FillColor, aCtrl->FillPat, aSunkenFace);
  } else if (aBoxStyle == 2) {
    Draw_Raised(aCtrl->Frame);
    Fill_Inset(aCtrl->Frame, aCtrl->FillColor, aCtrl->FillPat, -1);
  } else if (aBoxStyle == 3 || aBoxStyle == 4) {
    aCtrl->cFormCtrl::Ctrl_Draw();
  }
}

void Border_Pen(int16_t aSize) {
  if (aSize == NilShort) Gr_Set_Pen_Size(1);
  else if (aSize == -1) Gr_Set_Pen_Size_Frac(25, 100);
  else Gr_Set_Pen_Size(aSize);
}

// The pen, pattern and colour of an object's border, from a normal pen.
void Border_Set(int16_t aSize, int16_t aPat, uint32_t aColor) {
  Gr_Pen_Normal();
  Border_Pen(aSize);
  Gr_Set_Pat(aPat);
  Gr_Set_Color_Index(int32_t(aColor));
}

// A shape's handles; a locked object has a second set one pixel further out.
void Draw_Shape_Handles(void (*aDraw)(const Rect &, int16_t), int16_t aCount, const Rect &aFrame, bool aLocked) {
  aDraw(aFrame, aCount);
  if (aLocked) {
    Rect r = aFrame;
    Rect_Inset(&r, -1, -1);
    aDraw(r, aCount);
  }
}

// The text of an object drawn once through a text editor.
void Draw_Text(const TInfo &aInfo, const Rect &aDest, const Rect &aClip, const cStr *aText, bool aWrap,
               int16_t aKind, int16_t aExtraAbove) {
  EInfo e = EInfo_Make(aInfo, 0, 2, aExtraAbove, 0, aWrap, true, TE_Screen_Measure());
  e.EGrowKind = aKind;
  e.EMaxLen = TE_Max_Len;
  TE_Draw_Text(aInfo, e, aDest, aClip, aText, false);
}

Rect Text_Clip(cFormCtrl *c, const Rect &aOwn) { return Ctrl_Text_Clip(c, aOwn); }

}  // namespace

// ---- the base object and the shapes -----------------------------------------------------

void cFormCtrl::Ctrl_Draw() {
  Gr_Pen_Normal();
  if (ShadowX || ShadowY) {
    Rect s = Frame;
    Rect_Offset(&s, ShadowX, ShadowY);
    Paint(s, ShadowColor, ShadowPat);
  }
  if (FillPat) Paint(Frame, int32_t(FillColor) == NilLong ? 1 : FillColor, FillPat);
  if (BorderSize != -2) {
    Border_Set(BorderSize, BorderPat, BorderColor);
    Gr_Frame_Rect(Frame);
  } else if (Ctrl_In_Design() && FillPat == 0) {
    Gr_Pen_Normal();
    Gr_Set_Color_Index(9);
    Gr_Frame_Dotted_Rect(Frame);
  }
  Gr_Pen_Normal();
}

void cFormCtrl::Ctrl_Draw_Handles() { Draw_Shape_Handles(Rect_Draw_Handles, Rect_Max_Handles, Frame, Locked); }

void cCircleCtrl::Ctrl_Draw() {
  Gr_Pen_Normal();
  if (ShadowX || ShadowY) {
    Rect s = Frame;
    Rect_Offset(&s, ShadowX, ShadowY);
    Gr_Set_Color_Index(int32_t(ShadowColor));
    Gr_Set_Pat(ShadowPat);
    Gr_Paint_Oval(s);
  }
  if (FillPat) {
    Gr_Set_Color_Index(int32_t(FillColor));
    Gr_Set_Pat(FillPat);
    Gr_Paint_Oval(Frame);
  }
  if (BorderSize != -2) {
    Border_Set(BorderSize, BorderPat, BorderColor);
    Gr_Frame_Oval(Frame);
  }
  Gr_Pen_Normal();
}

void cCircleCtrl::Ctrl_Draw_Handles() { Draw_Shape_Handles(Oval_Draw_Handles, Oval_Max_Handles, Frame, Locked); }

void cLineCtrl::Ctrl_Draw() {
  Pt a, b;
  LineCtrl_Get_Frame_Pts(&a, &b);
  auto pen = [this] {
    if (BorderSize == NilShort) Gr_Set_Pen_Size(1);
    else if (BorderSize == -1 || BorderSize == -2) Gr_Set_Pen_Size_Frac(25, 100);
    else Gr_Set_Pen_Size(BorderSize);
  };
  Gr_Pen_Normal();
  if (ShadowX || ShadowY) {
    pen();
    Gr_Set_Color_Index(int32_t(ShadowColor));
    Gr_Set_Pat(ShadowPat);
    Gr_Draw_Line(int16_t(a.x + ShadowX), int16_t(a.y + ShadowY), int16_t(b.x + ShadowX), int16_t(b.y + ShadowY));
  }
  pen();
  Gr_Set_Color_Index(int32_t(BorderColor));
  Gr_Set_Pat(BorderPat);
  Gr_Draw_Line(a.x, a.y, b.x, b.y);
  Gr_Pen_Normal();
}

void cLineCtrl::Ctrl_Draw_Handles() {
  Pt a, b;
  LineCtrl_Get_Frame_Pts(&a, &b);
  Line_Draw_Handles(a.x, a.y, b.x, b.y);
  if (Locked) Line_Draw_Handles(int16_t(a.x - 1), int16_t(a.y - 1), int16_t(b.x - 1), int16_t(b.y - 1));
}

// ---- data object, static text, picture ---------------------------------------------------

void DBTextCtrl::Ctrl_Draw() {
  Draw_Box(this, BoxStyle, COLOR_WINDOW);
  cStr text;
  DBTextCtrl_Get_Text(&text);
  Rect dest = DBTextCtrl_Get_Frame_Rect();
  Draw_Text(mTInfo, dest, Text_Clip(this, dest), &text, false, 3, 1);
}

void cStaticTextCtrl::Ctrl_Draw() {
  Draw_Box(this, BoxStyle, COLOR_3DFACE);
  Rect dest = Ctrl_Text_Rect();
  Draw_Text(mTInfo, dest, Text_Clip(this, dest), &mText, true, 2, 1);
}

void cImageCtrl::Ctrl_Draw() {
  Rect r = Frame;
  --r.right;
  --r.bottom;
  if (BoxStyle == 1 || BoxStyle == 2) {
    if (BoxStyle == 1) Draw_Sunken(Frame);
    else Draw_Raised(Frame);
    Rect_Inset(&r, 2, 2);
  } else if (BoxStyle == 3 || BoxStyle == 4) {
    cFormCtrl::Ctrl_Draw();
    int16_t w = Ctrl_Border_Width();
    Rect_Inset(&r, w, w);
  }
  Pict_Draw(mPict, r);
}

// ---- table ------------------------------------------------------------------------------------

namespace {
int32_t Measure_Width(const cStr *aText, void *) {
  TEMeasure *m = TE_Screen_Measure();
  return aText && aText->mLen ? m->TEM_Width(static_cast<const UniChar *>(aText->Str_Text_Ptr()), aText->mLen) : 0;
}

void Hairline(uint32_t aColor, int x1, int y1, int x2, int y2) {
  Gr_Pen_Normal();
  Gr_Set_Pen_Size_Frac(25, 100);
  Gr_Set_Color_Index(int32_t(aColor));
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

void Plain_Line(uint32_t aColor, int x1, int y1, int x2, int y2) {
  Gr_Pen_Normal();
  Gr_Set_Color_Index(int32_t(aColor));
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}
}  // namespace

void cTableCtrl::Ctrl_Draw() {
  Draw_Box(this, BoxStyle, COLOR_WINDOW);
  Rect in = TableCtrl_Inner_Rect(), rows = TableCtrl_Row_Area();
  int32_t cols = TableCtrl_Get_NumCols();
  if (ShowTitles) {
    Rect t{in.left, in.top, in.right, int16_t(in.top + TitleHeight + 1)};
    Rect f = t;
    if (DoubleEdge) f.bottom = int16_t(f.bottom - 2);
    if (!UseAppFill && TitleFillPat) Paint(f, TitleFillColor, TitleFillPat);
    if (HLines || DoubleEdge) {
      Plain_Line(HLineColor, t.left + 1, t.bottom - 1, t.right - 2, t.bottom - 1);
      if (DoubleEdge) Plain_Line(HLineColor, t.left + 1, t.bottom - 3, t.right - 2, t.bottom - 3);
    }
    if (VLines)
      for (int32_t c = 1; c < cols; ++c) {
        int32_t x = TableCtrl_Col_Boundary(c);
        Hairline(VLineColor, x, t.top, x, f.bottom - 1);
      }
  }
  if (SumHeight) {
    int32_t y0 = in.bottom - SumHeight - 1;
    if (HLines || DoubleEdge) {
      Plain_Line(HLineColor, in.left + 1, y0, in.right - 2, y0);
      if (DoubleEdge) Plain_Line(HLineColor, in.left + 1, y0 + 2, in.right - 2, y0 + 2);
    }
    if (VLines)
      for (int32_t c = 1; c < cols; ++c) {
        int32_t x = TableCtrl_Col_Boundary(c);
        Hairline(VLineColor, x, y0 + (DoubleEdge ? 3 : 0), x, in.bottom - 1);
      }
  }
  if (VLines)
    for (int32_t c = 1; c < cols; ++c) {
      int32_t x = TableCtrl_Col_Boundary(c);
      Hairline(VLineColor, x, rows.top, x, rows.bottom - 1);
    }
  int32_t fit = TableCtrl_Get_NumRows(false);
  if (HLines)
    for (int32_t i = 1; i < fit; ++i) {
      int32_t y = rows.top + i * RowHeight;
      if (y >= rows.bottom) break;
      Hairline(HLineColor, in.left + 1, y, in.right - 2, y);
    }
  Gr_Pen_Normal();
  if (ShowTitles)
    for (int32_t c = 1; c <= cols; ++c) {
      cStr label;
      TableCtrl_Get_Col_Label(c, &label);
      Rect d = TableCtrl_Get_Col_Rect(c);
      d.bottom = int16_t(d.top + TitleHeight);
      Draw_Text(mTitleTInfo, d, Text_Clip(this, d), &label, true, 0, 1);
    }
  if (SumHeight) TableCtrl_Draw_Sums();
  TInfo cell = mTInfo;
  for (int32_t c = 1; c <= cols; ++c) {
    if (mForm) cell.TAlignment = mForm->QorForm_Get_Fld_Align(FileID, TableCtrl_Get_Col_FldID(c));
    for (int32_t r = 1; r <= fit; ++r) {
      cStr text;
      TableCtrl_Get_Cell_Text(c, r, &text);
      if (text.mLen == 0) continue;
      Rect d = TableCtrl_Get_Cell_Rect(c, r);
      Draw_Text(cell, d, mForm ? mForm->QorForm_Get_Clip_Rect(true) : Frame, &text, false, 3, 1);
    }
  }
}

void cTableCtrl::TableCtrl_Draw_Sums() {
  Rect in = TableCtrl_Inner_Rect();
  Rect clipIn = mForm ? mForm->QorForm_Get_Clip_Rect(true) : Frame;
  int16_t s = TableCtrl_Sum_Line_Height();
  TEMeasure *m = TE_Screen_Measure();
  m->TEM_Set_Font(mSumTInfo.TFont, mSumTInfo.TSize, mSumTInfo.TStyle);
  for (int32_t c = 1; c <= TableCtrl_Get_NumCols(); ++c) {
    Rect l = TableCtrl_Get_Col_Rect(c);
    l.top = int16_t(in.bottom - SumHeight - 1 + (DoubleEdge ? 1 : 0));
    Rect_Inset(&l, 1, 1);
    l.bottom = int16_t(l.top + s + 1);
    for (int16_t k = Sum_Count; k <= Sum_Max; ++k) {
      cStr value, label;
      if (!TableCtrl_Sum_Text(c, k, &value)) continue;
      Rect clip;
      if (!Rect_Intersect(l, clipIn, &clip)) clip = clipIn;
      int32_t v = Measure_Width(&value, nullptr);
      TInfo info = mSumTInfo;
      Gr_Set_Text_Font(info.TFont, info.TSize, uint8_t(info.TStyle), true);
      int16_t base = int16_t(Str_Calc_Baseline(info.TVAlign, l) - l.top);
      if (TableCtrl_Sum_Label(k, v, l.right - l.left, Measure_Width, nullptr, &label)) {
        info.TAlignment = -1;
        TInfo_Draw_String(info, 2, base, l, clip, &label);
        info.TAlignment = 1;
      }
      TInfo_Draw_String(info, 0, base, l, clip, &value);
      if (value.mLen) {
        l.top = int16_t(l.bottom - 1);
        l.bottom = int16_t(l.bottom + s);
      }
    }
  }
}

// ---- the form --------------------------------------------------------------------------------

void cQorForm::QorForm_Draw(bool aBackground, bool aBackgroundOnly, bool aPrinting) {
  FontMap *oldMap = GrPort.mFontMap;
  GrPort.mFontMap = mFontMap;
  Gr_Pen_Normal();
  Rect clip = QorForm_Get_Clip_Rect(true);
  Gr_Set_Clip_Rect(clip, false);
  bool bk = PrintBk || !aPrinting;
  if (aBackground) {
    if (FillPat && bk) Paint(Frame, FillColor, FillPat);
    if (bk && BkPict && !BkPict->Pict_Is_Empty()) {
      Rect b = BkPict->mBounds;
      int16_t w = int16_t(b.right - b.left), h = int16_t(b.bottom - b.top);
      if (BkPictMode == 1) {
        // Only the tiles the clip can show; a picture so small that even
        // those are too many to draw one by one is drawn once, stretched.
        int32_t n = QorForm_Tile_Origins(nullptr, 0, &clip);
        if (n > 0 && n <= Form_Max_Tiles) {
          Pt *pts = new Pt[size_t(n)];
          QorForm_Tile_Origins(pts, n, &clip);
          for (int32_t i = 0; i < n; ++i) Pict_Draw(BkPict, Rect{pts[i].x, pts[i].y, int16_t(pts[i].x + w), int16_t(pts[i].y + h)});
          delete[] pts;
        } else if (n > Form_Max_Tiles) {
          Pict_Draw(BkPict, Frame);
        }
      } else if (BkPictMode == 2) {
        Rect r{0, 0, w, h};
        Rect_Center_In(&r, Frame);
        Pict_Draw(BkPict, r);
      } else if (BkPictMode == 3) {
        Pict_Draw(BkPict, Frame);
      }
    }
    if (aBackgroundOnly) {
      GrPort.mFontMap = oldMap;
      return;
    }
  }
  for (int32_t pos = 1; pos <= QorForm_Get_NumCtrls(); ++pos) {
    cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(pos);
    if (!c) continue;
    if (c->Show == CtrlShow_Screen && aPrinting) continue;
    if (c->Show == CtrlShow_Print && !aPrinting && !NoRec) continue;
    Gr_Set_Clip_Rect(clip, false);
    c->Ctrl_Draw();
  }
  Gr_Set_Clip_Rect(QorForm_Get_Clip_Rect(false), false);
  QorForm_Draw_Border();
  Gr_Clip_To_Port();
  GrPort.mFontMap = oldMap;
}

void cQorForm::QorForm_Draw_Border() {
  if (BorderSize == -2) {
    if (!NoRec) return;
    Gr_Pen_Normal();
    Gr_Set_Color_Index(9);
    Gr_Frame_Dotted_Rect(Frame);
    return;
  }
  Border_Set(BorderSize, BorderPat, BorderColor);
  Gr_Frame_Rect(Frame);
  Gr_Pen_Normal();
}
