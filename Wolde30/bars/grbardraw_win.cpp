// Time bars on the current port: body, point shapes, labels and the
// inverted drag outline.
#include <windows.h>

#include "grbardraw.h"
#include "grclip.h"
#include "grgeom.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "imsrpt.h"
#include "imsrptbar.h"
#include "rectpt.h"
#include "teinfo.h"

namespace {

constexpr int16_t kOutlineXORStyle = 2;

bool Has_Outline(int16_t aWidth100, int16_t aPat) { return aWidth100 > 0 && aPat != 0; }

void Set_Fill(int16_t aPat, int32_t aColor) {
  Gr_Set_Color_Index(aColor);
  Gr_Set_Pat(aPat);
}

void Set_Outline(int16_t aWidth100, int16_t aPat, int32_t aColor) {
  Gr_Set_Color_Index(aColor);
  Gr_Set_Pat(aPat);
  Gr_Set_Pen_Size_Frac(aWidth100, 100);
}

void Draw_Body(const GrBarDraw &d) {
  const GrBarLook &l = d.BodyLook;
  Rect r;
  if (!GrBar_Body_Rect(d.StartX, d.FinishX, d.CenterY, l.Height, &r) || !GrBar_Port_Meets(r)) return;
  Gr_Pen_Normal();
  if (l.FillPat) {
    Set_Fill(l.FillPat, l.FillColor);
    Gr_Paint_Rect(r);
  }
  if (Has_Outline(l.OutlineWth, l.OutlinePat)) {
    Set_Outline(l.OutlineWth, l.OutlinePat, l.OutlineColor);
    Gr_Frame_Rect(r);
  }
  Gr_Pen_Normal();
}

void Draw_Poly(const GrShapeData &aData, uint16_t aKind, const GrBarPointLook &l, Rect r) {
  Hdl poly = GrBarShape_Scratch(aData);
  if (!poly) return;
  Rect bounds = Gr_Poly_Bounds(poly);
  if (l.OutlineWth > 0) {
    --r.right;
    --r.bottom;
  }
  Rect to = aKind == GrShape_FitPoly ? Rect_Fit_In(Pt{bounds.left, bounds.top}, Pt{bounds.right, bounds.bottom}, r, true)
                                     : r;
  Gr_Map_Poly(poly, bounds, to);
  Gr_Draw_Poly(poly, l.OutlineWth, l.OutlinePat, static_cast<int16_t>(l.OutlineColor), l.FillPat,
               static_cast<int16_t>(l.FillColor));
}

void Draw_Picture(const GrShapeData &aData, const GrBarPointLook &l, const Rect &r) {
  Hdl bits = GrBarShape_Scratch(aData);
  if (!bits) return;
  Rect frame = Gr_Bits_Bounds(bits);
  Rect to = Rect_Is_Empty(frame) ? r : Rect_Fit_In(Pt{frame.left, frame.top}, Pt{frame.right, frame.bottom}, r, true);
  Gr_Play_WMF_Bits(bits, to);
  if (l.OutlineWth >= 1 && l.OutlinePat) {
    Set_Outline(l.OutlineWth, l.OutlinePat, l.OutlineColor);
    Gr_Frame_Rect(to);
  }
}

void Draw_Box(uint16_t aKind, const GrBarPointLook &l, const Rect &r) {
  if (l.FillPat) {
    Set_Fill(l.FillPat, l.FillColor);
    aKind == GrShape_Oval ? Gr_Paint_Oval(r) : Gr_Paint_Rect(r);
  }
  if (l.OutlineWth >= 1 && l.OutlinePat) {
    Set_Outline(l.OutlineWth, l.OutlinePat, l.OutlineColor);
    aKind == GrShape_Oval ? Gr_Frame_Oval(r) : Gr_Frame_Rect(r);
  }
}

void Draw_Point(uint16_t aKind, const GrShapeData &aData, const GrBarPointLook &l, int16_t x, int16_t y) {
  Rect r;
  if (!aKind || l.Size <= 0) return;
  if (!GrBar_Point_Rect(x, y, l.Size, l.XOffset, l.YOffset, &r) || !GrBar_Port_Meets(r)) return;
  Gr_Pen_Normal();
  switch (aKind) {
    case GrShape_FitPoly:
    case GrShape_StretchPoly: Draw_Poly(aData, aKind, l, r); break;
    case GrShape_Picture: Draw_Picture(aData, l, r); break;
    case GrShape_Rect:
    case GrShape_Oval: Draw_Box(aKind, l, r); break;
    default: break;
  }
  Gr_Pen_Normal();
}

}  // namespace

bool GrBar_Port_Meets(const Rect &aRect) {
  // Metafiles keep everything; a port scaled by hand has no clip in these
  // coordinates.
  if (!GrPort.mDC || GrPort.mMetafile || GrPort.mDevUnits || GrPort.mPrintScale) return true;
  RECT r{aRect.left, aRect.top, aRect.right, aRect.bottom};
  return RectVisible(GrPort.mDC, &r) != FALSE;
}

void GrBarDraw_Draw(const GrBarDraw &aRec) {
  if (!GrPort.mDC) return;
  Draw_Body(aRec);
  Draw_Point(aRec.StartShape, aRec.StartData, aRec.StartLook, aRec.StartX, aRec.CenterY);
  Draw_Point(aRec.FinishShape, aRec.FinishData, aRec.FinishLook, aRec.FinishX, aRec.CenterY);
}

void GrBarDraw_XOR_Outline(const GrBarDraw &aRec) {
  if (!GrPort.mDC) return;
  Rect s, b, f;
  GrBarDraw_Outline_Rects(aRec, &s, &b, &f);
  Gr_Pen_Normal();
  for (const Rect &r : {s, b, f})
    if (!Rect_Is_Empty(r) && r.right > r.left && r.bottom > r.top) Gr_XOR_Pat_Frame_Rect(r, kOutlineXORStyle);
  Gr_Pen_Normal();
}

void GrBarLabel_Draw(const GrBarLabel &aLabel, const GrBarDraw &aRec, const cStr *aText) {
  if (!GrPort.mDC || !aText || aText->mLen == 0) return;
  TInfo ti = TInfo_From_Stored(aLabel.Style);
  Gr_Set_Text_Font(ti.TFont, ti.TSize, static_cast<uint8_t>(ti.TStyle), false);
  Gr_Set_Color_Index(static_cast<int32_t>(RptStl_Color(aLabel.Style) & 0x0F));
  GrFontInfo fi;
  Gr_Get_Font_Info(&fi);
  int32_t w = Str_Get_Width(aText);
  Rect r;
  if (!GrBarLabel_Rect(aLabel, aRec, fi.mAscent, fi.mDescent, static_cast<int16_t>(w > INT16_MAX ? INT16_MAX : w),
                       &r) ||
      !GrBar_Port_Meets(r))
    return;
  SetBkMode(GrPort.mDC, aLabel.Transparent ? TRANSPARENT : OPAQUE);
  Str_Draw(aText, r.left, static_cast<int16_t>(r.top + fi.mAscent));
  SetBkMode(GrPort.mDC, OPAQUE);
  Gr_Set_Color_Index(0);
}

void GrBar_Draw_Labels(cIMSRpt *aRpt, const GrBarLine &aDef, const GrBarDraw &aRec, uint16_t aStartItem,
                       uint16_t aFinishItem) {
  struct End {
    int16_t which;
    const GrBarPoint *point;
    uint16_t item;
  } ends[] = {{GrBar_Start, &aDef.Start, aStartItem}, {GrBar_Finish, &aDef.Finish, aFinishItem}};
  for (const End &e : ends) {
    if (!e.point->LabelFile) continue;
    GrBarLabel label;
    IMSRpt_Get_Bar_Label_Look(aRpt, &label, aRec, e.which);
    cStr text;
    IMSRpt_Get_Bar_Label_Text(aRpt, &text, *e.point, e.item);
    GrBarLabel_Draw(label, aRec, &text);
  }
}
