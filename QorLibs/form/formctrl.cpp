// The base form object and the small kinds (oval, line, data object, static
// text, picture): placement, hit tests, handle cursors, text rectangles,
// fonts and the stream records.
#include "formctrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fontmap.h"
#include "formlists.h"
#include "link.h"
#include "pict.h"
#include "qorform.h"
#include "rectpt.h"
#include "rwbf.h"
#include "shapehit.h"
#include "strlist.h"
#include "tablectrl.h"
#include "temeasure.h"

FormClick wFormClick = {0, false, {-32768, -32768}};

void FormClick_Reset() { wFormClick.mCount = 0; }

TEMeasure *wFormMeasure = nullptr;

namespace {
FormInvalProc gInvalProc = nullptr;

// A stored text offset of any 32-bit size, as a 16-bit inset.
int16_t Clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// Whether a point lies in a rectangle inset by offsets of any size.
bool Pt_In_Inset(Pt aPt, const Rect &r, int64_t dx, int64_t dy) {
  return aPt.x >= r.left + dx && aPt.x < r.right - dx && aPt.y >= r.top + dy && aPt.y < r.bottom - dy;
}
}

void Form_Set_Inval_Proc(FormInvalProc aProc) { gInvalProc = aProc; }

namespace {
FormResizeProc gResizeProc = nullptr;
uint32_t gResizeDatum = 0;
}  // namespace

void Form_Set_Resize_Proc(FormResizeProc aProc, uint32_t aDatum) {
  gResizeProc = aProc;
  gResizeDatum = aDatum;
}

bool Form_Resize_Proc(const Rect *aRect, Pt *aPt, int16_t aFlags, int16_t *aDx, int16_t *aDy) {
  if (!gResizeProc) return false;
  gResizeProc(aRect, aPt, aFlags, aDx, aDy, gResizeDatum);
  return true;
}

void Form_Inval_Rect(const Rect &aRect) {
  if (gInvalProc && !Rect_Is_Empty(aRect)) gInvalProc(aRect);
}

TEMeasure *Form_Measure() {
  static TEFixedMeasure fixed;
  return wFormMeasure ? wFormMeasure : &fixed;
}

cFormCtrl *Ctrl_Alloc_Kind(int16_t aKind) {
  switch (aKind) {
    case Ctrl_Rect: return new cFormCtrl;
    case Ctrl_DBText: return new DBTextCtrl;
    case Ctrl_StaticText: return new cStaticTextCtrl;
    case Ctrl_Circle: return new cCircleCtrl;
    case Ctrl_Line: return new cLineCtrl;
    case Ctrl_Table: return new cTableCtrl;
    case Ctrl_Image: return new cImageCtrl;
    default: return nullptr;
  }
}

cFormCtrl *Ctrl_New(cFormCtrl *aStorage, cQorForm *aForm) {
  cFormCtrl *c = static_cast<cFormCtrl *>(Obj_Finish_New(aStorage ? aStorage : new cFormCtrl));
  if (c) c->mForm = aForm;
  return c;
}

// ---- placement -------------------------------------------------------------------

bool cFormCtrl::Ctrl_Set_Rect(const Rect &aRect) {
  mRect = aRect;
  return true;
}

bool cFormCtrl::Ctrl_Set_Rect_From_View(const Rect &aRect) {
  if (!mForm) return false;
  Rect r;
  Rect_Map_Rect(aRect, mForm->Frame, mForm->QorForm_Get_Rect(), &r);
  return Ctrl_Set_Rect(r);
}

void cFormCtrl::Ctrl_Map_Frame(const Rect &aFrom, const Rect &aTo) {
  Ctrl_Frame_Moving();
  Rect r = Ctrl_Get_Rect();
  Pt tl;
  Pt_Map_Rect(Pt{r.left, r.top}, aFrom, aTo, &tl);
  Frame = Rect{tl.x, tl.y, static_cast<int16_t>(tl.x + (r.right - r.left)),
               static_cast<int16_t>(tl.y + (r.bottom - r.top))};
}

bool cFormCtrl::Ctrl_Set_Rect_Parts(int16_t aTop, int16_t aLeft, int16_t aBottom, int16_t aRight) {
  Rect r = mRect;
  if (aTop != NilShort) r.top = aTop;
  if (aLeft != NilShort) r.left = aLeft;
  if (aBottom != NilShort) r.bottom = aBottom;
  if (aRight != NilShort) r.right = aRight;
  if (!Ctrl_Set_Rect(r)) return false;
  if (mForm) Ctrl_Map_Frame(mForm->QorForm_Get_Rect(), mForm->Frame);
  return true;
}

int16_t cFormCtrl::Ctrl_Get_BorderSize(bool aRaw) const {
  if (BorderSize == NilShort) return 1;
  if (!aRaw && (BorderSize == -1 || BorderSize == -2)) return 1;
  return BorderSize;
}

Rect cFormCtrl::Ctrl_Get_Bounds() {
  Rect r = Frame;
  if (ShadowX > 0) r.right = static_cast<int16_t>(r.right + ShadowX);
  else r.left = static_cast<int16_t>(r.left + ShadowX);
  if (ShadowY > 0) r.bottom = static_cast<int16_t>(r.bottom + ShadowY);
  else r.top = static_cast<int16_t>(r.top + ShadowY);
  return r;
}

bool cFormCtrl::Ctrl_In_Design() const { return !mForm || mForm->QorForm_In_Design(); }

Rect cFormCtrl::Ctrl_Box_Text_Rect(const Rect &aFrame, int16_t aBoxStyle) const {
  Rect r = aFrame;
  int16_t w = Ctrl_Border_Width();
  if (aBoxStyle == 1 || aBoxStyle == 2) Rect_Inset(&r, 1, 1);
  else if ((aBoxStyle == 3 || aBoxStyle == 4) && w > 1) Rect_Inset(&r, static_cast<int16_t>(w - 1), static_cast<int16_t>(w - 1));
  return r;
}

// ---- text styles -------------------------------------------------------------------

void cFormCtrl::Ctrl_Get_TInfo(TInfo *aOut, bool aRaw) {
  *aOut = mTInfo;
  if (!aRaw && mForm && mForm->mFontMap) aOut->TFont = mForm->mFontMap->FontMap_Get_FontID(mTInfo.TFont);
}

void cFormCtrl::Ctrl_Set_TInfo(const TInfo &aInfo, bool aIsChange) {
  if (aIsChange) TInfo_Apply_Change(aInfo, &mTInfo, mForm ? mForm->mFontMap : nullptr);
  else mTInfo = aInfo;
}

static void Convert_TInfo_Font(TInfo *aInfo, FontMap *aMap, int16_t aMode, bool aCount) {
  if (!aMap) return;
  if (aMode == 1) {
    int16_t old = aInfo->TFont;
    aInfo->TFont = aMap->FontMap_Get_FontID(old);
    if (aCount) aMap->FontMap_Release(old);
  } else if (aMode == 2) {
    int16_t sys = aInfo->TFont;
    int16_t index = aMap->FontMap_Get_Index(sys, false);
    if (aCount) index = aMap->FontMap_Add_Ref(index, sys);
    aInfo->TFont = index;
  }
}

int32_t cFormCtrl::Ctrl_Text_Styles(TInfo **aOut) {
  aOut[0] = &mTInfo;
  return 1;
}

void cFormCtrl::Ctrl_Convert_Font(int16_t aMode, bool aCount) {
  TInfo *styles[Ctrl_Max_Styles];
  const int32_t n = Ctrl_Text_Styles(styles);
  for (int32_t i = 0; i < n; ++i) Convert_TInfo_Font(styles[i], mForm ? mForm->mFontMap : nullptr, aMode, aCount);
}

void Form_Convert_TInfo_Font(TInfo *aInfo, cQorForm *aForm, int16_t aMode, bool aCount) {
  Convert_TInfo_Font(aInfo, aForm ? aForm->mFontMap : nullptr, aMode, aCount);
}

cFormCtrl *cFormCtrl::Ctrl_Copy_To(cFormCtrl *aDest) {
  cQorForm *form = aDest ? aDest->mForm : nullptr;
  cFormCtrl *out = static_cast<cFormCtrl *>(Form_Copy_Obj(this, aDest));
  if (out) out->mForm = form;
  return out;
}

// ---- hit testing ------------------------------------------------------------------

// The band is walked one pixel inward per step of the border's width, but
// no further than the frame's middle: past it the shrinking frame holds no
// point, and a stored border of 32,767 pixels would cost as many steps for
// every point tested.
bool cFormCtrl::Ctrl_Hit_Band(Pt aPt, bool aOval, int16_t *aHandle) {
  Rect r = Frame;
  int32_t side = std::min(int32_t(Frame.right) - Frame.left, int32_t(Frame.bottom) - Frame.top);
  int32_t steps = std::min<int32_t>(Ctrl_Border_Width(), side / 2 + 3);
  for (int32_t k = steps; k >= 1; --k) {
    bool hit = aOval ? Oval_Hit_Handle(aPt, r, Oval_Max_Handles, aHandle)
                     : Rect_Hit_Handle(aPt, r, Rect_Max_Handles, aHandle);
    if (hit) return true;
    Rect_Inset(&r, 1, 1);
  }
  *aHandle = 0;
  return false;
}

bool cFormCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  int16_t h = 0;
  if (!Ctrl_Hit_Band(aPt, false, &h) && (FillPat == 0 || !Pt_In_Rect(aPt, Frame))) return false;
  aHit->mHandle = h;
  return Ctrl_Fill_Hit(aPt, aHit);
}

bool cFormCtrl::Ctrl_Design(FormHit *aHit, int16_t aHandle) {
  aHit->mCtrlID = CtrlID;
  if (wFormClick.mLeft && wFormClick.mCount == 2) {
    FormClick_Reset();
    aHit->mKind = FormHit_Double;
    return true;
  }
  aHit->mKind = FormHit_Design;
  aHit->mArea = Frame;
  aHit->mHandle = aHandle;
  aHit->mCursor = Ctrl_Get_Handle_Cursor(aHandle);
  return true;
}

bool cFormCtrl::Ctrl_Fill_Hit(Pt, FormHit *aHit) {
  if (Ctrl_In_Design()) return Ctrl_Design(aHit, aHit->mHandle);
  if (Show == CtrlShow_Print) return false;
  aHit->mCtrlID = CtrlID;
  aHit->mKind = FormHit_None;
  aHit->mCursor = 0;
  return true;
}

int16_t cFormCtrl::Ctrl_Get_Handle_Cursor(int16_t aHandle) {
  switch (aHandle) {
    case 1: case 4: return Cursor_DiagDown;
    case 2: case 3: return Cursor_DiagUp;
    case 5: case 6: return Cursor_HorzEdge;
    case 7: case 8: return Cursor_VertEdge;
    default: return Cursor_Move;
  }
}

// ---- oval ---------------------------------------------------------------------------

bool cCircleCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  int16_t h = 0;
  if (!Ctrl_Hit_Band(aPt, true, &h) && (FillPat == 0 || !Pt_In_Oval(aPt, Frame))) return false;
  aHit->mHandle = h;
  return Ctrl_Fill_Hit(aPt, aHit);
}

int16_t cCircleCtrl::Ctrl_Get_Handle_Cursor(int16_t aHandle) {
  switch (aHandle) {
    case 5: case 8: return Cursor_HorzEdge;
    case 6: case 7: return Cursor_VertEdge;
    default: return cFormCtrl::Ctrl_Get_Handle_Cursor(aHandle);
  }
}

// ---- line -----------------------------------------------------------------------------

Rect cLineCtrl::Rect_Of_Pts(Pt a, Pt b) { return Rect_From_Pts(a, b); }

bool cLineCtrl::Ctrl_Set_Rect(const Rect &aRect) {
  Rect old = Ctrl_Get_Rect();
  Pt a, b;
  Pt_Map_Rect(StartPt, old, aRect, &a);
  Pt_Map_Rect(EndPt, old, aRect, &b);
  StartPt = a;
  EndPt = b;
  mRect = Ctrl_Get_Rect();
  return true;
}

void cLineCtrl::Ctrl_Map_Frame(const Rect &aFrom, const Rect &aTo) {
  Ctrl_Frame_Moving();
  Pt a, b;
  Pt_Map_Rect(StartPt, aFrom, aTo, &a);
  Pt_Map_Rect(EndPt, aFrom, aTo, &b);
  mLineFrame = Rect_Of_Pts(a, b);
  Frame = mLineFrame;
  mRect = Ctrl_Get_Rect();
}

Rect cLineCtrl::Ctrl_Get_Frame() { return mLineFrame; }

void cLineCtrl::LineCtrl_Get_Frame_Pts(Pt *aStart, Pt *aEnd) {
  if (!mForm) {
    *aStart = StartPt;
    *aEnd = EndPt;
    return;
  }
  Pt_Map_Rect(StartPt, mForm->QorForm_Get_Rect(), mForm->Frame, aStart);
  Pt_Map_Rect(EndPt, mForm->QorForm_Get_Rect(), mForm->Frame, aEnd);
}

void cLineCtrl::LineCtrl_Set_Frame_Pts(Pt aStart, Pt aEnd) {
  if (mForm) {
    Pt_Map_Rect(aStart, mForm->Frame, mForm->QorForm_Get_Rect(), &StartPt);
    Pt_Map_Rect(aEnd, mForm->Frame, mForm->QorForm_Get_Rect(), &EndPt);
    Ctrl_Map_Frame(mForm->QorForm_Get_Rect(), mForm->Frame);
  } else {
    LineCtrl_Set_Pts(aStart, aEnd);
  }
}

void cLineCtrl::LineCtrl_Set_Pts(Pt aStart, Pt aEnd) {
  StartPt = aStart;
  EndPt = aEnd;
  mRect = Ctrl_Get_Rect();
}

int16_t cLineCtrl::LineCtrl_End_Cursor() {
  bool down = (EndPt.x - StartPt.x) * (EndPt.y - StartPt.y) >= 0;
  return down ? Cursor_DiagDown : Cursor_DiagUp;
}

Rect cLineCtrl::Ctrl_Get_Bounds() {
  Rect r = cFormCtrl::Ctrl_Get_Bounds();
  int16_t w = Ctrl_Border_Width();
  Rect_Inset(&r, static_cast<int16_t>(-w), static_cast<int16_t>(-w));
  return r;
}

bool cLineCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  Pt a, b;
  LineCtrl_Get_Frame_Pts(&a, &b);
  int16_t h = 0;
  if (!Line_Hit(a.x, a.y, b.x, b.y, aPt, static_cast<int16_t>(Ctrl_Border_Width() + 1), &h)) return false;
  aHit->mHandle = h;
  return Ctrl_Fill_Hit(aPt, aHit);
}

bool cLineCtrl::Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) {
  if (!Ctrl_In_Design()) return cFormCtrl::Ctrl_Fill_Hit(aPt, aHit);
  int16_t h = aHit->mHandle;
  Ctrl_Design(aHit, h);
  if (aHit->mKind == FormHit_Design) {
    Pt a, b;
    LineCtrl_Get_Frame_Pts(&a, &b);
    aHit->mArea = Rect_Of_Pts(a, b);
    aHit->mCursor = (h == 1 || h == 2) ? LineCtrl_End_Cursor() : int16_t(Cursor_Move);
  }
  return true;
}

// ---- data object ------------------------------------------------------------------------

Rect DBTextCtrl::DBTextCtrl_Get_Frame_Rect() { return Ctrl_Box_Text_Rect(Frame, BoxStyle); }

Rect DBTextCtrl::Ctrl_Get_Inval_Rect() {
  Rect r = DBTextCtrl_Get_Frame_Rect();
  Rect_Inset(&r, 1, 1);
  return r;
}

bool DBTextCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  int16_t h = 0;
  if (!Ctrl_Hit_Band(aPt, false, &h) && !Pt_In_Rect(aPt, Frame)) return false;
  aHit->mHandle = h;
  return Ctrl_Fill_Hit(aPt, aHit);
}

bool DBTextCtrl::Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) {
  if (Ctrl_In_Design()) return Ctrl_Design(aHit, aHit->mHandle);
  if (Show == CtrlShow_Print || !Enterable) return false;
  aHit->mCtrlID = CtrlID;
  if (mForm && FileID && FldID && mForm->QorForm_Fld_Handles_Click(FileID, FldID)) {
    aHit->mKind = FormHit_FldClick;
    aHit->mCursor = mForm->QorForm_Fld_Cursor(FileID, FldID, aPt);
  } else {
    aHit->mKind = FormHit_Text;
    aHit->mCursor = Cursor_IBeam;
  }
  return true;
}

void DBTextCtrl::DBTextCtrl_Get_Label(cStr *aOut) {
  aOut->Str_Clear();
  if (mForm) mForm->QorForm_Get_Fld_Label(FileID, FldID, aOut);
}

void DBTextCtrl::DBTextCtrl_Get_Text(cStr *aOut) {
  aOut->Str_Clear();
  if (Ctrl_In_Design()) {
    if (FileID && FldID) {
      cStr label;
      DBTextCtrl_Get_Label(&label);
      aOut->Str_Set_CStr("[");
      aOut->Str_Append(&label);
      aOut->Str_Append_CStr("]");
    } else {
      StrList_Get_Res_Str(aOut, 6, FormList_Placeholders, 1);
    }
    return;
  }
  if (FileID && FldID && mForm) mForm->QorForm_Get_FldVal_Str(FileID, FldID, 1, aOut);
}

// A field the document no longer holds (deleted while the object kept it,
// or named by a document from elsewhere) takes the text without storing it
// and marks no record changed. A link field has no data type of its own
// but is held all the same.
bool DBTextCtrl::Ctrl_Set_Value_Text(const cStr *aText) {
  if (!aText) return false;
  if (!FileID || !FldID || !mForm) return true;
  if (!mForm->QorForm_Get_Fld_DTyp(FileID, FldID) && !mForm->QorForm_Fld_Is_Link(FileID, FldID)) return true;
  if (!mForm->QorForm_Put_FldVal_Str(FileID, FldID, 1, aText)) return false;
  mForm->QorForm_UpDate_LRBf(FileID, FldID, 1);
  mForm->QorForm_Set_Changed();
  return true;
}

bool DBTextCtrl::Ctrl_Get_Tip(Pt, cStr *aOut) {
  if (aOut && mForm && FileID && FldID) mForm->QorForm_Get_Fld_Desc(FileID, FldID, aOut);
  return true;
}

bool DBTextCtrl::Ctrl_Data_Click(FormHit *, Pt aPt) {
  if (!mForm || !FileID || !FldID || !mForm->QorForm_Fld_Handles_Click(FileID, FldID)) return false;
  const bool took = mForm->QorForm_Fld_Click(FileID, FldID, 1, aPt, Frame, mTInfo);
  Form_Inval_Rect(Frame);
  return took;
}

bool DBTextCtrl::Ctrl_Context_Click(FormHit *, Pt aPt, cFormCtxView *aView) {
  if (!mForm || !aView) return false;
  if (mForm->QorForm_Fld_Is_Link(FileID, FldID)) return Form_Link_Menu(mForm, FileID, FldID, 1, aPt, aView);
  const int16_t item = aView->FormCtx_Track_Menu(FormCtx_Edit_List, aPt);
  if (!aView->FormCtx_Has_Editor()) return false;
  if (item >= FormCtx_Cut && item <= FormCtx_Delete) aView->FormCtx_Edit_Cmd(item);
  return true;
}

bool Form_Link_Menu(cQorForm *aForm, uint16_t aFileID, uint16_t aFldID, uint16_t aRow, Pt aPt, cFormCtxView *aView) {
  cLink *link = aForm && aView ? aForm->QorForm_Get_Link(aFileID, aFldID, aRow) : nullptr;
  if (!link) return false;
  const int16_t item = aView->FormCtx_Track_Menu(FormCtx_Link_List, aPt);
  bool stored = false;
  switch (item) {
    case FormCtx_Launch:
    case FormCtx_CopyLink:
    case FormCtx_Shortcut: aView->FormCtx_Link_Cmd(item, link); break;
    case FormCtx_EditLink:
      // The gate commits a pending entry of the field first, so the
      // dialog starts from the value that entry stored.
      if (!aView->FormCtx_Can_Edit()) break;
      Disp_Obj(link);
      link = aForm->QorForm_Get_Link(aFileID, aFldID, aRow);
      if (!link || !aView->FormCtx_Link_Cmd(item, link)) break;
      stored = aForm->QorForm_Put_Link(aFileID, aFldID, aRow, link);
      if (!stored) break;
      aForm->QorForm_Set_Changed();
      aForm->QorForm_UpDate_LRBf(aFileID, aFldID, aRow);
      aView->FormCtx_Value_Stored(aFileID, aFldID, aRow);
      break;
    default: Disp_Obj(link); return false;
  }
  if (!stored) Disp_Obj(link);
  return true;
}

// ---- static text ------------------------------------------------------------------------

Rect cStaticTextCtrl::Ctrl_Text_Rect() {
  Rect r = Frame;
  Rect_Inset(&r, Clamp16(TextX), Clamp16(TextY));
  return Ctrl_Box_Text_Rect(r, BoxStyle);
}

bool cStaticTextCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  int16_t h = 0;
  if (!Ctrl_Hit_Band(aPt, false, &h) && !Pt_In_Rect(aPt, Frame)) return false;
  aHit->mHandle = h;
  return Ctrl_Fill_Hit(aPt, aHit);
}

bool cStaticTextCtrl::Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) {
  if (!Ctrl_In_Design()) return cFormCtrl::Ctrl_Fill_Hit(aPt, aHit);
  if (wFormClick.mLeft && wFormClick.mCount >= 2) {
    FormClick_Reset();
    aHit->mCtrlID = CtrlID;
    const int64_t w = Ctrl_Border_Width();
    aHit->mKind = Pt_In_Inset(aPt, Frame, w + TextX + 1, w + TextY + 1) ? FormHit_Text : FormHit_Double;
    return true;
  }
  return Ctrl_Design(aHit, aHit->mHandle);
}

bool cStaticTextCtrl::Ctrl_Set_Value_Text(const cStr *aText) {
  if (!aText) return false;
  mText.Str_Set(aText);
  return true;
}

// ---- picture ----------------------------------------------------------------------------

void cImageCtrl::Obj_Init() {
  cFormCtrl::Obj_Init();
  mPict = Pict_New(nullptr);
  if (!mPict) mErr = ErrStream;
}

void cImageCtrl::Obj_Dispose() {
  Disp_Obj(mPict);
  mPict = nullptr;
  cFormCtrl::Obj_Dispose();
}

bool cImageCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  int16_t h = 0;
  if (!Ctrl_Hit_Band(aPt, false, &h) && !Pt_In_Rect(aPt, Frame)) return false;
  aHit->mHandle = h;
  return Ctrl_Fill_Hit(aPt, aHit);
}

void cImageCtrl::ImageCtrl_Fit_Picture() {
  if (!mPict || Rect_Is_Empty(mPict->mBounds)) return;
  Frame.right = static_cast<int16_t>(Frame.left + (mPict->mBounds.right - mPict->mBounds.left));
  Frame.bottom = static_cast<int16_t>(Frame.top + (mPict->mBounds.bottom - mPict->mBounds.top));
}

// ---- streams -----------------------------------------------------------------------------

ErrCd cFormCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = aBuf->RWBf_Put_Rect(mRect);
  if (!err) err = aBuf->RWBf_Put_Color(BorderColor);
  if (!err) err = aBuf->RWBf_Put_Short(BorderPat);
  if (!err) err = aBuf->RWBf_Put_Coord(BorderSize);
  if (!err) err = aBuf->RWBf_Put_Color(FillColor);
  if (!err) err = aBuf->RWBf_Put_Short(FillPat);
  if (!err) err = TInfo_Put_RWBf(aBuf, mTInfo);
  if (!err) err = aBuf->RWBf_Put_Color(ShadowColor);
  if (!err) err = aBuf->RWBf_Put_Short(ShadowPat);
  if (!err) err = aBuf->RWBf_Put_Coord(ShadowX);
  if (!err) err = aBuf->RWBf_Put_Coord(ShadowY);
  if (!err) err = aBuf->RWBf_Put_UChar(Locked);
  if (!err) err = aBuf->RWBf_Put_Short(Show);
  if (!err) err = aBuf->RWBf_Put_UShort(CtrlID);
  return mErr = err;
}

ErrCd cFormCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Rect(&mRect);
  if (!err) err = aBuf->RWBf_Get_Color(&BorderColor);
  if (!err) err = aBuf->RWBf_Get_Short(&BorderPat);
  if (!err) err = aBuf->RWBf_Get_Coord(&BorderSize);
  if (!err) err = aBuf->RWBf_Get_Color(&FillColor);
  if (!err) err = aBuf->RWBf_Get_Short(&FillPat);
  if (!err) err = TInfo_Get_RWBf(aBuf, &mTInfo);
  if (!err) err = aBuf->RWBf_Get_Color(&ShadowColor);
  if (!err) err = aBuf->RWBf_Get_Short(&ShadowPat);
  if (!err) err = aBuf->RWBf_Get_Coord(&ShadowX);
  if (!err) err = aBuf->RWBf_Get_Coord(&ShadowY);
  if (!err) err = aBuf->RWBf_Get_UChar(&Locked);
  if (!err) err = aBuf->RWBf_Get_Short(&Show);
  if (!err) err = aBuf->RWBf_Get_UShort(&CtrlID);
  return mErr = err;
}

ErrCd cCircleCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  return mErr = err;
}

ErrCd cCircleCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  uint16_t v = 0;
  ErrCd err = cFormCtrl::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&v);
  return mErr = err;
}

ErrCd cLineCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = aBuf->RWBf_Put_Point(StartPt);
  if (!err) err = aBuf->RWBf_Put_Point(EndPt);
  return mErr = err;
}

ErrCd cLineCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  uint16_t v = 0;
  ErrCd err = cFormCtrl::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&v);
  if (!err) err = aBuf->RWBf_Get_Point(&StartPt);
  if (!err) err = aBuf->RWBf_Get_Point(&EndPt);
  return mErr = err;
}

ErrCd DBTextCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = aBuf->RWBf_Put_UShort(FileID);
  if (!err) err = aBuf->RWBf_Put_UShort(FldID);
  if (!err) err = aBuf->RWBf_Put_Short(BoxStyle);
  if (!err) err = aBuf->RWBf_Put_UChar(Enterable);
  return mErr = err;
}

ErrCd DBTextCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mCtrlVersion);
  if (!err) err = aBuf->RWBf_Get_UShort(&FileID);
  if (!err) err = aBuf->RWBf_Get_UShort(&FldID);
  if (!err) err = aBuf->RWBf_Get_Short(&BoxStyle);
  if (!err) err = aBuf->RWBf_Get_UChar(&Enterable);
  return mErr = err;
}

ErrCd cStaticTextCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = mText.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Long(TextX);
  if (!err) err = aBuf->RWBf_Put_Long(TextY);
  if (!err) err = aBuf->RWBf_Put_Short(BoxStyle);
  return mErr = err;
}

ErrCd cStaticTextCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mCtrlVersion);
  if (!err) err = mText.Str_GetFrom_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Long(&TextX);
  if (!err) err = aBuf->RWBf_Get_Long(&TextY);
  if (!err) err = aBuf->RWBf_Get_Short(&BoxStyle);
  return mErr = err;
}

ErrCd cImageCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = aBuf->RWBf_Put_Short(BoxStyle);
  if (!err && mPict) {
    mPict->Obj_PutTo_RWBf(aBuf);   // its result stays in the buffer
    err = aBuf->mErr;
  }
  return mErr = err;
}

ErrCd cImageCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mCtrlVersion);
  if (!err) err = aBuf->RWBf_Get_Short(&BoxStyle);
  if (!err) err = Form_Get_Member(aBuf, mPict);
  return mErr = err;
}

// ---- resizing -----------------------------------------------------------------------------

void Ctrl_Resize_Mode(int16_t aHandle, bool aOval, bool aShift, int16_t *aCorner, int16_t *aFlags) {
  static const int16_t kRect[9][2] = {{4, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {2, 2}, {4, 2}};
  static const int16_t kOval[4][2] = {{1, 1}, {2, 2}, {3, 2}, {4, 1}};
  int16_t corner = 4, flags = 0;
  if (aOval && aHandle >= 5 && aHandle <= 8) {
    corner = kOval[aHandle - 5][0];
    flags = kOval[aHandle - 5][1];
  } else if (aHandle >= 0 && aHandle <= 8) {
    corner = kRect[aHandle][0];
    flags = kRect[aHandle][1];
  }
  if (aShift) {
    flags = 4;
    // A side handle of a rectangle drags the bottom-right corner.
    if (!aOval && aHandle > 4) corner = 4;
  }
  *aCorner = corner;
  *aFlags = flags;
}

Pt LineCtrl_Snap_End(Pt aFixed, Pt aMouse) {
  int32_t dx = aMouse.x - aFixed.x, dy = aMouse.y - aFixed.y;
  // Up-right and down-left measure from the vertical axis, the others
  // from the horizontal one.
  bool fromVertical = (dx > 0 && dy < 0) || (dx < 0 && dy > 0);
  double a = fromVertical ? std::atan2(std::abs(dx), std::abs(dy)) : std::atan2(std::abs(dy), std::abs(dx));
  Pt p = aMouse;
  bool onVertical;
  if (a < 0.52) {
    onVertical = fromVertical;
  } else if (a < 1.04) {
    int32_t n = std::abs(dx);
    p.y = static_cast<int16_t>(aFixed.y + (dy < 0 ? -n : n));
    return p;
  } else if (a < 1.57) {
    onVertical = !fromVertical;
  } else {
    return p;
  }
  if (onVertical) p.x = aFixed.x;
  else p.y = aFixed.y;
  return p;
}

Pt LineCtrl_Settle_End(Pt aFixed, Pt aEnd) {
  if (aEnd.y == aFixed.y - 1) aEnd.y = aFixed.y;
  if (aEnd.x == aFixed.x - 1) aEnd.x = aFixed.x;
  return aEnd;
}

void cFormCtrl::Ctrl_Finish_Resize(Rect aNewFrame, Rect *aOldBounds, Rect *aNewBounds) {
  Rect old = Ctrl_Get_Bounds();
  Ctrl_Resize_Done(&aNewFrame);
  Frame = aNewFrame;
  Rect r = aNewFrame;
  if (mForm) Rect_Offset(&r, static_cast<int16_t>(-mForm->Frame.left), static_cast<int16_t>(-mForm->Frame.top));
  Ctrl_Set_Rect(r);
  if (mForm) Ctrl_Map_Frame(mForm->QorForm_Get_Rect(), mForm->Frame);
  Rect now = Ctrl_Get_Bounds();
  Rect_Inset(&old, -2, -2);
  Rect_Inset(&now, -2, -2);
  if (aOldBounds) *aOldBounds = old;
  if (aNewBounds) *aNewBounds = now;
}
