// The form model: construction, units, geometry, objects by CtrlID and
// position, tab order, hit tests and tab navigation, copying and the dump.
#include "qorform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bug.h"
#include "bugstr.h"
#include "fontmap.h"
#include "formmgr.h"
#include "laygrid.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "pict.h"
#include "printobj.h"
#include "rectpt.h"
#include "ruler.h"
#include "rwbf.h"
#include "shapehit.h"
#include "strlist.h"
#include "swap.h"
#include "tablectrl.h"
#include "watch.h"

namespace {
constexpr int16_t Ruler_ResID = 0;   // the application gives its own help topics
constexpr int16_t Grid_ResID = 0;

int16_t Trunc16(double v) {
  if (!(v == v)) return 0;   // not a number
  if (v >= 32767.0) return 32767;
  if (v <= -32768.0) return -32768;
  return static_cast<int16_t>(std::trunc(v));
}

uint32_t Line_U32(cVLT *aTbl, int32_t aLine) {
  uint32_t v = 0;
  if (aTbl) aTbl->VLT_Get_Line(aLine, &v);
  return v;
}

int32_t Find_U32(cVLT *aTbl, uint32_t aValue) {
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i)
    if (Line_U32(aTbl, i) == aValue) return i;
  return 0;
}
}  // namespace

// ---- units ---------------------------------------------------------------------

double Units_From_Pixels(double aValue, int16_t aUnits) {
  double p = wScreenPPI;
  if (aUnits == Units_Pixels) return aValue;
  if (aUnits == Units_Cm) return aValue / p * 2.54;
  return aValue / p;
}

// Centimetres convert in one step, rounded: truncating before the division
// would lose a pixel (2.54 cm must store one inch).
double Units_To_Pixels(double aValue, int16_t aUnits) {
  double p = wScreenPPI;
  if (aUnits == Units_Pixels) return aValue;
  if (aUnits == Units_Cm) return std::round(aValue * p / 2.54);
  return Trunc16(aValue * p);
}

// ---- creation -------------------------------------------------------------------

cQorForm *QorForm_New(cQorForm *aStorage, cFormMgr *aMgr) {
  cQorForm *f = static_cast<cQorForm *>(Obj_Finish_New(aStorage ? aStorage : new cQorForm));
  if (f) f->mFormMgr = aMgr;
  return f;
}

void cQorForm::Obj_Init() {
  cObj::Obj_Init();
  mName = new cStr;
  BkPict = Pict_New(nullptr);
  CtrlIOT = ObjVLT_New(new cObjVLT);
  PosTbl = VLT_New(new cVLT, 4);
  TabTbl = VLT_New(new cVLT, 4);
  mFontMap = FontMap_Init(new FontMap);
  mPrintObj = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
  mRuler = Ruler_New(nullptr, Ruler_ResID);
  mGrid = LayGrid_New(nullptr, Grid_ResID);
  if (!mName || !BkPict || !CtrlIOT || !PosTbl || !TabTbl || !mFontMap || !mPrintObj || !mRuler || !mGrid) {
    mErr = ErrStream;
    return;
  }
  Units = Units_Inches;
  QorForm_Default_Page();
}

void cQorForm::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  delete mName;
  Disp_Obj(BkPict);
  Disp_Obj(mLRBf);
  Disp_Obj(mRows);
  mLRBf = nullptr;
  mRows = nullptr;
  Disp_Obj(CtrlIOT);
  Disp_Obj(PosTbl);
  Disp_Obj(TabTbl);
  Disp_Obj(mRuler);
  Disp_Obj(mGrid);
  Disp_Obj(mFontMap);
  Disp_Obj(mPrintObj);
  mName = nullptr;
  BkPict = nullptr;
  CtrlIOT = nullptr;
  PosTbl = TabTbl = nullptr;
  mRuler = nullptr;
  mGrid = nullptr;
  mFontMap = nullptr;
  mPrintObj = nullptr;
  cObj::Obj_Dispose();
}

void cQorForm::QorForm_Default_Page() {
  Rect p, u;
  mPrintObj->PrintObj_Get_Page_Rects(&p, &u);
  Height = static_cast<int16_t>(u.bottom - u.top - 1);
  Width = static_cast<int16_t>(u.right - u.left - 1);
  XOffset = static_cast<int16_t>(u.left - p.left);
  YOffset = static_cast<int16_t>(u.top - p.top);
}

// ---- replaceable operations -----------------------------------------------------

void cQorForm::QorForm_UpDate_LRBf(uint16_t aFileID, uint16_t aFldID, uint16_t aRow) {
  Bug_Str_3Long("QorForm_UpDate_LRBf (FileID, FldID, Row) ", aFileID, aFldID, aRow);
}


cFormCtrl *cQorForm::QorForm_New_Ctrl(int16_t aKind) {
  cFormCtrl *c = Ctrl_Alloc_Kind(aKind);
  return c ? Ctrl_New(c, this) : nullptr;
}









// ---- name, picture and page -------------------------------------------------------

void cQorForm::QorForm_Get_Name(cStr *aOut) const {
  if (aOut && mName) aOut->Str_Set(mName);
}

void cQorForm::QorForm_Set_Name(const cStr *aName) {
  if (aName && mName) mName->Str_Set(aName);
}

void cQorForm::QorForm_Set_BkPict(cPict *aPict, bool aTake) {
  if (!aPict) return;
  if (aTake) {
    Disp_Obj(BkPict);
    BkPict = aPict;
  } else if (BkPict) {
    aPict->Pict_Copy_To(BkPict);
  }
}

void cQorForm::QorForm_Get_BkPict(cPict *aPict, bool aCopy) {
  if (aCopy && aPict && BkPict) BkPict->Pict_Copy_To(aPict);
}

bool cQorForm::QorForm_Get_Page_Rects(Rect *aPaper, Rect *aUsable, Rect *aPage) {
  if (!mPrintObj) return false;
  mPrintObj->PrintObj_Get_Page_Rects(aPaper, aUsable);
  *aPage = PrintObj_Inset_Margins(*aPaper, *aUsable, wScreenPPI, wScreenPPI, 0, 0, 0, 0);
  Bug_Str_4Long("PaperRPtr = ", aPaper->left, aPaper->top, aPaper->right, aPaper->bottom);
  Bug_Str_4Long("UseRPtr = ", aUsable->left, aUsable->top, aUsable->right, aUsable->bottom);
  return true;
}

// ---- measurements --------------------------------------------------------------------

double cQorForm::QorForm_Get_Measure(const int16_t &aField, bool aInUnits) const {
  return aInUnits ? Units_From_Pixels(aField, Units) : aField;
}

void cQorForm::QorForm_Set_Measure(int16_t *aField, double aValue, bool aInUnits) {
  *aField = Trunc16(aInUnits ? Units_To_Pixels(aValue, Units) : aValue);
}

void cQorForm::QorForm_Set_Size(const Rect &aRect) {
  Width = static_cast<int16_t>(aRect.right - aRect.left - 1);
  Height = static_cast<int16_t>(aRect.bottom - aRect.top - 1);
}

int16_t cQorForm::QorForm_Get_BorderSize(bool aRaw) const {
  if (!aRaw && (BorderSize == -1 || BorderSize == -2)) return 1;
  return BorderSize;
}

// ---- geometry ----------------------------------------------------------------------------

Rect cQorForm::QorForm_Get_Rect() const {
  return Rect{0, 0, static_cast<int16_t>(Width + 1), static_cast<int16_t>(Height + 1)};
}

void cQorForm::QorForm_Set_Frame(const Rect &aVisible, Pt aOrigin, bool aNoOffset) {
  VisRect = aVisible;
  Rect own = QorForm_Get_Rect();
  Frame = own;
  Rect_Offset(&Frame, aOrigin.x, aOrigin.y);
  if (!aNoOffset) Rect_Offset(&Frame, XOffset, YOffset);
  for (int32_t pos = QorForm_Get_NumCtrls(); pos >= 1; --pos) {
    cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(pos);
    if (c) c->Ctrl_Map_Frame(own, Frame);
  }
}

Rect cQorForm::QorForm_Get_Inner_Rect() const {
  Rect r = Frame;
  int16_t b = QorForm_Get_BorderSize(false);
  if (b > 1) Rect_Inset(&r, static_cast<int16_t>(b - 1), static_cast<int16_t>(b - 1));
  return r;
}

Rect cQorForm::QorForm_Get_Clip_Rect(bool aInner) const {
  Rect r = aInner ? QorForm_Get_Inner_Rect() : Frame;
  Rect out;
  return Rect_Intersect(r, VisRect, &out) ? out : r;
}

bool cQorForm::QorForm_Hit_Border(Pt aPt, const Rect &aRect, int16_t aNumHandles, int16_t *aHandle) const {
  Rect r = aRect;
  ++r.right;
  ++r.bottom;
  for (int16_t k = static_cast<int16_t>(QorForm_Get_BorderSize(false) + 1); k >= 1; --k) {
    if (Rect_Hit_Handle(aPt, r, aNumHandles, aHandle)) return true;
    Rect_Inset(&r, 1, 1);
  }
  return false;
}

// ---- objects ---------------------------------------------------------------------------------

int32_t cQorForm::QorForm_Get_NumCtrls() const { return PosTbl ? PosTbl->mNumLines : 0; }

uint32_t cQorForm::QorForm_Get_CtrlID(int32_t aPos) const {
  return PosTbl && PosTbl->VLT_Line_Valid(aPos) ? Line_U32(PosTbl, aPos) : 0;
}

int32_t cQorForm::QorForm_Get_Ctrl_Pos(uint32_t aCtrlID) const { return aCtrlID ? Find_U32(PosTbl, aCtrlID) : 0; }

cFormCtrl *cQorForm::QorForm_Get_Ctrl(uint32_t aCtrlID) const {
  if (!CtrlIOT || aCtrlID < 1 || aCtrlID > uint32_t(CtrlIOT->mNumLines)) return nullptr;
  return static_cast<cFormCtrl *>(CtrlIOT->ObjVLT_Get_Obj(int32_t(aCtrlID)));
}

cFormCtrl *cQorForm::QorForm_Get_Ctrl_At_Pos(int32_t aPos) const { return QorForm_Get_Ctrl(QorForm_Get_CtrlID(aPos)); }

void cQorForm::QorForm_Add_Ctrl(cFormCtrl *aCtrl, int32_t aPos) {
  if (!aCtrl || !CtrlIOT || !PosTbl || !TabTbl) return;
  if (aPos < 1 || aPos > QorForm_Get_NumCtrls()) aPos = 0;
  int32_t id = CtrlIOT->VLT_Find_First_Empty();
  if (id > 65535) return;   // CtrlIDs are 16-bit in the objects' own records
  if (!PosTbl->VLT_Insert_Value(aPos, uint32_t(id))) return;
  CtrlIOT->ObjVLT_Set_Obj(id, aCtrl);
  if (CtrlIOT->ObjVLT_Get_Obj(id) != aCtrl) {
    PosTbl->VLT_Delete_Line(aPos ? aPos : PosTbl->mNumLines);
    return;
  }
  if (aCtrl->Ctrl_Is_Data()) TabTbl->VLT_Insert_Value(0, uint32_t(id));
  aCtrl->CtrlID = static_cast<uint16_t>(id);
  aCtrl->mForm = this;
  aCtrl->Ctrl_Map_Frame(QorForm_Get_Rect(), Frame);
}

void cQorForm::QorForm_Delete_Ctrl(uint32_t aCtrlID, bool aForce) {
  if (aCtrlID < 1) return;
  cFormCtrl *c = QorForm_Get_Ctrl(aCtrlID);
  if (c && c->Locked && !aForce) return;
  // Whoever holds the object by its ID lets go before it leaves.
  Watch_Tell(this, aCtrlID, WatchEvt_Gone);
  if (c) {
    c->Ctrl_Convert_Font(1, true);
    Disp_Obj(c);
    CtrlIOT->ObjVLT_Set_Obj(int32_t(aCtrlID), nullptr);
  }
  int32_t pos = QorForm_Get_Ctrl_Pos(aCtrlID);
  if (pos) PosTbl->VLT_Delete_Line(pos);
  int32_t tab = Find_U32(TabTbl, aCtrlID);
  if (tab) TabTbl->VLT_Delete_Line(tab);
}

bool cQorForm::QorForm_Set_Ctrl_Rect(uint32_t aCtrlID, const Rect &aRect) {
  cFormCtrl *c = QorForm_Get_Ctrl(aCtrlID);
  if (!c || !c->Ctrl_Set_Rect(aRect)) return false;
  c->Ctrl_Map_Frame(QorForm_Get_Rect(), Frame);
  return true;
}

bool cQorForm::QorForm_Move_Ctrl_Pos(int32_t aFrom, int32_t aTo) {
  int32_t n = QorForm_Get_NumCtrls();
  if (aFrom < 1 || aFrom > n) return false;
  if (aTo < 1) aTo = 1;
  if (aTo > n) aTo = n;
  uint32_t id = 0;
  PosTbl->VLT_Pop_Line(aFrom, &id);
  return PosTbl->VLT_Insert_Line(aTo, &id);
}

void cQorForm::QorForm_Set_CtrlID_At_Pos(int32_t aPos, uint32_t aCtrlID) {
  uint8_t *p = PosTbl ? PosTbl->VLT_Get_LinePtr(aPos) : nullptr;
  if (p) memcpy(p, &aCtrlID, 4);
}

bool cQorForm::QorForm_Is_Ctrl_Locked(uint32_t aCtrlID) const {
  cFormCtrl *c = QorForm_Get_Ctrl(aCtrlID);
  return c && c->Locked;
}

bool cQorForm::QorForm_Is_Ctrl_Locked_At_Pos(int32_t aPos) const { return QorForm_Is_Ctrl_Locked(QorForm_Get_CtrlID(aPos)); }

Rect cQorForm::QorForm_Get_Ctrl_Rect_ByID(uint32_t aCtrlID) const {
  cFormCtrl *c = QorForm_Get_Ctrl(aCtrlID);
  return c ? c->Ctrl_Get_Frame() : Rect{0, 0, 0, 0};
}

Rect cQorForm::QorForm_Get_Ctrl_Rect(int32_t aPos) const { return QorForm_Get_Ctrl_Rect_ByID(QorForm_Get_CtrlID(aPos)); }

Rect cQorForm::QorForm_Get_Ctrl_Bounds(uint32_t aCtrlID) const {
  cFormCtrl *c = QorForm_Get_Ctrl(aCtrlID);
  return c ? c->Ctrl_Get_Bounds() : Rect{0, 0, 0, 0};
}

// ---- tab order ----------------------------------------------------------------------------

uint32_t cQorForm::QorForm_Get_Tab_CtrlID(int32_t aTabPos) const {
  return TabTbl && TabTbl->VLT_Line_Valid(aTabPos) ? Line_U32(TabTbl, aTabPos) : 0;
}

int32_t cQorForm::QorForm_Get_Tab_Pos(uint32_t aCtrlID) const { return aCtrlID ? Find_U32(TabTbl, aCtrlID) : 0; }

void cQorForm::QorForm_Move_Tab(uint32_t aCtrlID, int32_t aTabPos) {
  int32_t t = QorForm_Get_Tab_Pos(aCtrlID);
  if (!t) return;
  TabTbl->VLT_Delete_Line(t);
  TabTbl->VLT_Insert_Value(aTabPos, aCtrlID);
}

void cQorForm::QorForm_Move_Tab_At_Pos(int32_t aPos, int32_t aTabPos) { QorForm_Move_Tab(QorForm_Get_CtrlID(aPos), aTabPos); }

int32_t cQorForm::QorForm_Get_Tab_Ctrl_Pos(int32_t aTabPos) const {
  return QorForm_Get_Ctrl_Pos(QorForm_Get_Tab_CtrlID(aTabPos));
}

int32_t cQorForm::QorForm_Get_Ctrl_Tab_Pos(int32_t aPos) const { return QorForm_Get_Tab_Pos(QorForm_Get_CtrlID(aPos)); }

int32_t cQorForm::QorForm_Add_Tab(uint32_t aCtrlID) {
  if (TabTbl) TabTbl->VLT_Insert_Value(0, aCtrlID);
  return TabTbl ? TabTbl->mNumLines : 0;
}

void cQorForm::QorForm_Remove_Tab(uint32_t aCtrlID) {
  int32_t t = QorForm_Get_Tab_Pos(aCtrlID);
  if (t) TabTbl->VLT_Delete_Line(t);
}

// ---- hit testing --------------------------------------------------------------------------

bool cQorForm::QorForm_Hit_Test(Pt aPt, FormHit *aHit) {
  for (int32_t pos = QorForm_Get_NumCtrls(); pos >= 1; --pos) {
    cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(pos);
    *aHit = FormHit{};
    if (c && c->Ctrl_Hit(aPt, aHit)) {
      aHit->mPos = uint32_t(pos);
      return true;
    }
  }
  *aHit = FormHit{};
  return false;
}

bool cQorForm::QorForm_Next_Tab_Ctrl(int16_t aDirection, int32_t aPos, FormHit *aHit) {
  int32_t n = TabTbl ? TabTbl->mNumLines : 0;
  int32_t t = QorForm_Get_Ctrl_Tab_Pos(aPos);
  if (n == 0 || t == 0) return false;
  for (int32_t visited = 0; visited < n; ++visited) {
    if (aDirection == 1 || aDirection == 2) --t;
    else if (aDirection == 3 || aDirection == 4) ++t;
    if (t > n) t = 1;
    if (t < 1) t = n;
    cFormCtrl *c = QorForm_Get_Ctrl(QorForm_Get_Tab_CtrlID(t));
    if (!c) return false;
    if (c->Show == CtrlShow_Print) continue;
    *aHit = FormHit{};
    if (c->Ctrl_Fill_Hit(wFormClick.mLastMouse, aHit)) {
      aHit->mPos = uint32_t(QorForm_Get_Ctrl_Pos(c->CtrlID));
      return true;
    }
  }
  return false;
}

bool cQorForm::QorForm_Ctrl_Click(FormHit *aHit, Pt aPt) {
  cFormCtrl *c = aHit ? QorForm_Get_Ctrl(aHit->mCtrlID) : nullptr;
  return c && c->Ctrl_Data_Click(aHit, aPt);
}

bool cQorForm::QorForm_Ctrl_Context_Click(FormHit *aHit, Pt aPt, cFormCtxView *aView) {
  cFormCtrl *c = aHit ? QorForm_Get_Ctrl(aHit->mCtrlID) : nullptr;
  return c && c->Ctrl_Context_Click(aHit, aPt, aView);
}

bool cQorForm::QorForm_Get_Ctrl_Help(Pt aPt, int32_t aPos, cStr *aOut) {
  cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(aPos);
  return c && c->Ctrl_Get_Tip(aPt, aOut);
}

void cQorForm::QorForm_Inval_Data_Ctrls() {
  for (int32_t pos = QorForm_Get_NumCtrls(); pos >= 1; --pos) {
    cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(pos);
    if (c && c->Show != CtrlShow_Print && c->Ctrl_Is_Data()) Form_Inval_Rect(c->Ctrl_Get_Inval_Rect());
  }
}

void cQorForm::QorForm_Place_Ctrl_Editor(int32_t aPos, cTE *aTE) {
  cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(aPos);
  if (c) c->Ctrl_Place_Editor(aTE);
}

bool cQorForm::QorForm_Track_Ctrl_Resize(const FormHit *aHit, Pt aStart, const Rect &aLimit) {
  cFormCtrl *c = aHit ? QorForm_Get_Ctrl(aHit->mCtrlID) : nullptr;
  if (!c || !c->Ctrl_Track_Resize(aHit->mHandle, aStart, aLimit, Frame)) return false;
  c->Ctrl_Map_Frame(QorForm_Get_Rect(), Frame);
  return true;
}

bool cQorForm::QorForm_Track_New_Ctrl(cFormCtrl *aCtrl, Pt aStart, const Rect &aLimit) {
  if (!aCtrl || !aCtrl->Ctrl_Track_Resize(aCtrl->Ctrl_Get_Kind() == Ctrl_Line ? 3 : 4, aStart, aLimit, Frame))
    return false;
  aCtrl->Ctrl_Map_Frame(QorForm_Get_Rect(), Frame);
  return true;
}

namespace {
int64_t Tile_Floor_Div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The tiles along one axis that lie on the form (from aLo to aHi, a tile
// every aStep) and, when aWithin is given, meet aWithin[0] up to (not
// including) aWithin[1]: the first and the last index.
void Tile_Span(int64_t aLo, int64_t aHi, int64_t aStep, int64_t aSize, const int64_t *aWithin, int64_t *aFirst,
               int64_t *aLast) {
  *aFirst = 0;
  *aLast = (aHi - aLo) / aStep;
  if (!aWithin) return;
  // A tile at aLo + i * aStep covers aSize pixels from there.
  *aFirst = std::max<int64_t>(*aFirst, Tile_Floor_Div(aWithin[0] - aSize - aLo, aStep) + 1);
  *aLast = std::min<int64_t>(*aLast, Tile_Floor_Div(aWithin[1] - 1 - aLo, aStep));
}
}  // namespace

// A tiled picture steps by its size less one pixel (neighbours overlap by
// one); a picture under 2 pixels steps by 1 so that the tiling advances.
// The count is worked out, not walked: a stored 1-pixel picture on a form
// of 32,000 pixels square makes a billion origins, and only the aMax that
// the caller has room for are visited. With aWithin only the tiles that
// meet that rectangle count (what a clipped port can show).
int32_t cQorForm::QorForm_Tile_Origins(Pt *aOut, int32_t aMax, const Rect *aWithin) const {
  if (!BkPict || Frame.right < Frame.left || Frame.bottom < Frame.top) return 0;
  int32_t w = BkPict->mBounds.right - BkPict->mBounds.left;
  int32_t h = BkPict->mBounds.bottom - BkPict->mBounds.top;
  int32_t sx = w - 1 < 1 ? 1 : w - 1, sy = h - 1 < 1 ? 1 : h - 1;
  int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  const int64_t inX[2] = {aWithin ? aWithin->left : 0, aWithin ? aWithin->right : 0};
  const int64_t inY[2] = {aWithin ? aWithin->top : 0, aWithin ? aWithin->bottom : 0};
  Tile_Span(Frame.left, Frame.right, sx, std::max(w, 1), aWithin ? inX : nullptr, &x0, &x1);
  Tile_Span(Frame.top, Frame.bottom, sy, std::max(h, 1), aWithin ? inY : nullptr, &y0, &y1);
  if (x1 < x0 || y1 < y0) return 0;
  int64_t cols = x1 - x0 + 1, rows = y1 - y0 + 1;
  int64_t n = cols * rows;
  int64_t fill = aOut && aMax > 0 ? (n < aMax ? n : aMax) : 0;
  for (int64_t i = 0; i < fill; ++i) {
    int64_t x = Frame.left + (x0 + i / rows) * sx, y = Frame.top + (y0 + i % rows) * sy;
    aOut[i] = Pt{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  }
  return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

// ---- record --------------------------------------------------------------------------------


// ---- copying and dump --------------------------------------------------------------------

cQorForm *cQorForm::QorForm_Copy_To(cQorForm *aDest) {
  if (!aDest) return nullptr;
  if (aDest->CtrlIOT) aDest->CtrlIOT->VLT_Disp_Lines();
  if (aDest->PosTbl) aDest->PosTbl->VLT_Set_NumLines(0);
  if (aDest->TabTbl) aDest->TabTbl->VLT_Set_NumLines(0);
  cFormMgr *mgr = aDest->mFormMgr;
  cQorForm *out = static_cast<cQorForm *>(Form_Copy_Obj(this, aDest));
  if (out) out->mFormMgr = mgr;
  return out;
}

void cQorForm::QorForm_Dump() {
  if (!wBugMode) return;
  Bug_Str("===========================================");
  Bug_StrObj(mName);
  for (int32_t pos = QorForm_Get_NumCtrls(); pos >= 1; --pos) {
    cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(pos);
    if (!c) continue;
    Bug_Str_4Long("Position, CtrlID, Type, Tab: ", pos, c->CtrlID, QorForm_Get_Ctrl_Kind(c),
                  QorForm_Get_Tab_Pos(c->CtrlID));
    if (c->Ctrl_Get_Kind() == Ctrl_DBText) {
      DBTextCtrl *d = static_cast<DBTextCtrl *>(c);
      Bug_Str_2Long("DBTextCtrl(FileID, FldID) ", d->FileID, d->FldID);
    }
  }
}
