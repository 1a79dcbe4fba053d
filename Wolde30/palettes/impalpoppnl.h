// A palette tab's compact pop-up (the Bars, Reports and Views tabs): a
// control panel whose one pop-up matrix (item 1) offers the lines of the
// tab's list, one cell a line, for a palette too short for the list: the
// tab shows it in a top or bottom dock and the list everywhere else.
//
// Contract: a subclass gives the cells' look and what a choice does; the
// tab sets the cells on every validation (PalPop_Set) from the same front
// document as its list, so the two always offer the same lines and the
// same current one. The pop-up holds nothing that outlives a validation.
// The matrix's tip is the tip prefix and the chosen cell's text. Its
// cells, its choices and its place are written to the program's log.
#pragma once

#include <cstdint>
#include <type_traits>

#include "cpan.h"
#include "ctrltab.h"
#include "tablpnl.h"
#include "util.h"
#include "uwnd.h"

struct IMPalPopLook {
  const char *mName;   // "reports pop-up": the log's name of the panel
  int16_t mTipItem;    // the tip's prefix, an item of list 9 NavPnl_ResID; 0: the bare text
};

class cIMPalPopPnl : public cCPan {
 public:
  explicit cIMPalPopPnl(const IMPalPopLook &aLook) : mLook(aLook) {}
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) override;

  // aCount cells with cell aCur chosen (0: none); without cells the
  // matrix is disabled.
  void PalPop_Set(int32_t aCount, int32_t aCur);
  int32_t PalPop_Count() const { return mCount; }

 protected:
  virtual bool PalPop_Cell_Enabled(int16_t) { return true; }
  // A cell was chosen; the pop-up shows it already.
  virtual void PalPop_Choose(int16_t) {}
  // Draws the closed face's content: an icon at the left and the cell's
  // text beside it, or only the text without an icon.
  void PalPop_Draw_Face(const uint8_t *aRec, const Rect &aFace, int16_t aCell, int16_t aIcon, int16_t aIconLeft);

 private:
  IMPalPopLook mLook;
  int32_t mCount = 0;
};

enum : int16_t { PalPop_Matrix = 1 };

// A tab with a list and its compact pop-up: the pop-up in a top or bottom
// dock, where a palette is one row high, and the list in a side dock or
// floating, where the palette grows down and the list scrolls.
class cIMListPopTab : public cCtrlPageTab {
 public:
  cIMListPopTab(int16_t aList, int16_t aPop) : mList(aList), mPop(aPop) {}
  Rect CtrlTab_Layout(const Rect &aTarget, int16_t aSide, bool aFill) override;
  int16_t PageTab_Get_Wide_Pnl() override;
  int16_t PageTab_Get_Tall_Pnl() override { return mList; }

 protected:
  // Makes the tab's list (class L) and pop-up (class P), once per palette
  // window; both ids go into the tab the first time, the list first, and
  // until the palette's shape chooses, the list is the page shown. Each is
  // null when it was there already or could not be made.
  template <class L, class P>
  void ListPop_Make_Pnls(L **aList, P **aPop) {
    *aList = ListPop_Make_Pnl<L>(mList);
    *aPop = ListPop_Make_Pnl<P>(mPop);
    ListPop_Add_Pnls(*aList, *aPop);
  }

 private:
  template <class T>
  T *ListPop_Make_Pnl(int16_t aResID) {
    cUWnd *w = CtrlTab_Get_UWnd();
    if (!w || CtrlTab_Get_Pnl(aResID)) return nullptr;
    constexpr bool tabl = std::is_base_of_v<cTablPnl, T>;
    auto *p = static_cast<T *>(Util_New(new T, Rect{0, 0, 0, 0}, tabl ? UtilKind_Tabl : UtilKind_CPan));
    if (!p) return nullptr;
    p->Util_Set_ResID(aResID);
    ErrCd err = 0;
    if constexpr (tabl) err = p->Tabl_Load_Res(aResID);
    else err = p->CPan_Load_Res(aResID);
    if (err || !w->UWnd_Insert_Util(p, aResID, 0)) {
      Disp_Obj(p);
      return nullptr;
    }
    return p;
  }
  void ListPop_Add_Pnls(cUtil *aList, cUtil *aPop);

  int16_t mList, mPop;
  int16_t mSide = -1;   // the side of the last layout
};
