#include "fldlisttabl.h"

#include <windows.h>

#include "dockcalc.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"

namespace {

// The drag on the real mouse: global positions, the program's cursors and
// the panel's feedback hook.
class cFldDragMouse : public cFldDragIO {
 public:
  explicit cFldDragMouse(cFldListTabl *aList) : mList(aList) {}
  bool FldDrag_Still_Down() override { return Mouse_Still_Down(); }
  Pt FldDrag_Mouse() override {
    Pt p;
    Mouse_Get_GlobalPos(&p);
    return p;
  }
  void FldDrag_Set_Cursor(int16_t aCursor) override { Cursor_Set(aCursor); }
  void FldDrag_Feedback(Pt aFrom, Pt aTo) override { mList->FldList_Drag_Feedback(aFrom, aTo); }
  void FldDrag_Wait() override { Tbx_Wait(1); }

 private:
  cFldListTabl *mList;
};

Rect Screen_Rect(HWND aWnd, const Rect &r) {
  Pt tl = Win_ClientToScreen_Pt(aWnd, Pt{r.left, r.top}), br = Win_ClientToScreen_Pt(aWnd, Pt{r.right, r.bottom});
  return Rect{tl.x, tl.y, br.x, br.y};
}

}  // namespace

cFldListTabl *FldList_Construct(cFldListTabl *aStorage) {
  cFldListTabl *t = static_cast<cFldListTabl *>(Util_New(aStorage ? aStorage : new cFldListTabl, Rect{0, 0, 0, 0},
                                                          UtilKind_Tabl));
  if (!t) return nullptr;
  if (!t->FldList_Make_Lines()) {
    Disp_Obj(t);
    return nullptr;
  }
  t->Util_Set_ResID(FldList_ResID);
  t->Tabl_Load_Res(FldList_ResID);
  return t;
}

void cFldListTabl::Obj_Dispose() {
  FldList_Dispose_Lines();
  cTablPnl::Obj_Dispose();
}

int32_t cFldListTabl::FldList_Load(cVLT *aPairs, cDB *aDB) {
  int32_t n = cFldList::FldList_Load(aPairs, aDB);
  Tabl_Set_Lines(static_cast<uint16_t>(n));
  return n;
}

void cFldListTabl::FldList_Redraw_Sector(int16_t aSector) {
  for (int32_t l = 1; l <= FldList_Num_Lines(); ++l) Tabl_Draw_Cell(aSector, 1, static_cast<int16_t>(l));
  if (!mShown || !mWnd) return;
  Tabl_Set_Port();
  Wnd_Inval_Rect(mInner);
}

bool cFldListTabl::FldList_Get_Cur_Field(uint16_t *aFileID, uint16_t *aFldID) {
  return FldList_Get_Field(mCur.mLine, aFileID, aFldID);
}

void cFldListTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  cStr text;
  FldList_Cell_Text(aSector, aLine, &text);
  text.Str_To_ANSI(aOut, aSize);
}

void cFldListTabl::Tabl_Set_Cell_Cursor(Pt, int16_t aSector, int16_t, int16_t, int16_t *aCursor) {
  if (aSector == 1) *aCursor = FldCur_Hand;
}

bool cFldListTabl::FldList_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t, int16_t aLine,
                                                int16_t aMapKind, int16_t, cZeppelinWnd *) {
  if (aMapKind != FldList_HintMap || aSector != 1) return false;
  FldList_Hint_Text(aLine, aOut);
  return true;
}

bool cFldListTabl::Util_Set_Cursor(Pt aPt) {
  bool hit = cTablPnl::Util_Set_Cursor(aPt);
  int16_t s = 0, c = 0, l = 0;
  if (!wToolTip || !wToolTip->Zeppelin_Is_Enabled() || !mWnd || !mWnd->mHWnd || !Pt_In_Rect(aPt, mCells) ||
      !Tabl_Find_Cell(aPt, true, &s, &c, &l))
    return hit;
  cStr text;
  if (FldList_Get_Custom_Cell_Text(&text, s, c, l, FldList_HintMap, mResID, wToolTip) && !text.Str_Is_Empty())
    Zeppelin_Report(wToolTip, mWnd->mHWnd, this, cUtil::mRect, Tabl_Get_Cell_Rect(s, c, l, false), 0, 0, false,
                    &text);
  return hit;
}

Rect *cFldListTabl::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) {
  const Rect o = *reinterpret_cast<const Rect *>(aOffer);
  const Rect &d = Rect_Is_Empty(mDefRect) ? cUtil::mRect : mDefRect;
  Rect r{o.left, o.top, static_cast<int16_t>(o.left + d.right - d.left),
         static_cast<int16_t>(o.top + d.bottom - d.top)};
  if (aFill && Dock_Is_Vert(static_cast<int16_t>(aSide)) && o.bottom > r.bottom)
    r.bottom = Tabl_Fit_Bottom(o.top, o.bottom, true);
  *aOut = r;
  return aOut;
}

void cFldListTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t) {
  if (aSector != 1) return;
  Pt start;
  Mouse_Get_GlobalPos(&start);
  FldList_Drag_Field(start);
}

Pt cFldListTabl::FldList_Drag_Field(Pt aStart) {
  Rect target{};
  FldList_Get_Target_Rect(&target);
  Rect pnl = mWnd && mWnd->mHWnd ? Screen_Rect(mWnd->mHWnd, cUtil::mRect) : Rect{0, 0, 0, 0};
  cFldDragMouse mouse(this);
  bool drop = false;
  Pt last = FldList_Track_Drag(&mouse, aStart, pnl, target, &drop);
  if (drop) FldList_Drop(last);
  Tabl_Commit_Edit();
  return last;
}
