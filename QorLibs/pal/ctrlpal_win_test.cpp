// Whether a tab is docked alone: the current set must hold it, a palette
// must show it, and that palette must be docked with no other tab.
#include "ctrlpal.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "ctrlpalmgr.h"
#include "ctrlpalwnd.h"
#include "ctrltab.h"
#include "str.h"

namespace {

cCtrlTab *Tab(uint16_t aID) { return CtrlTab_New(new cCtrlTab, cStr("Tab"), aID); }

cCtrlPalUtil *Palette(cCtrlPalWnd *aWnd, std::initializer_list<cCtrlTab *> aTabs) {
  auto *p = static_cast<cCtrlPalUtil *>(Util_New(new cCtrlPalUtil, Rect{0, 0, 0, 0}, 0));
  for (cCtrlTab *t : aTabs) p->CtrlPal_Add_Tab(t);
  p->mWnd = aWnd;
  return p;
}

}  // namespace

TEST(CtrlPal, TabDockedAlone) {
  auto *mgr = new cCtrlPalMgr;
  auto *left = new cCtrlPalWnd, *top = new cCtrlPalWnd;
  left->mSide = Dock_Left;
  top->mSide = Dock_Top;
  cCtrlPalSet *set = PalSet_New(new cCtrlPalSet);
  ASSERT_TRUE(set);
  cCtrlTab *a = Tab(11), *b = Tab(12), *c = Tab(13), *d = Tab(14), *e = Tab(15);
  set->PalSet_New_Palette(11, Dock_Left, false, a);
  int32_t bc = set->PalSet_New_Palette(12, Dock_Top, false, b);
  set->PalSet_Move_Tab(13, bc, Dock_Top, c);
  set->PalSet_New_Palette(14, Dock_Float, false, d);
  set->PalSet_New_Palette(15, Dock_Right, false, e);   // no palette shows it
  cCtrlPalUtil *pals[] = {Palette(left, {a}), Palette(top, {b, c}), Palette(nullptr, {d})};

  EXPECT_FALSE(CtrlPal_Tab_Docked_Alone(11)) << "no dock manager";
  mgr->mCurSet = set;
  wCtrlPalMgr = mgr;
  struct Case {
    uint16_t mID;
    bool mAlone;
    const char *mWhy;
  } cases[] = {
      {11, true, "the only tab of a docked palette"},
      {12, false, "docked beside another tab"},
      {13, false, "the other tab of that palette"},
      {14, false, "alone in a floating palette"},
      {15, false, "in the set, shown by no palette"},
      {99, false, "not in the set"},
  };
  for (const Case &k : cases) EXPECT_EQ(CtrlPal_Tab_Docked_Alone(k.mID), k.mAlone) << k.mWhy;
  // The palette loses its second tab: the first is docked alone now.
  pals[1]->CtrlPal_Remove_Tab(c);
  EXPECT_TRUE(CtrlPal_Tab_Docked_Alone(12));

  wCtrlPalMgr = nullptr;
  for (cCtrlPalUtil *p : pals) {
    p->mWnd = nullptr;
    Disp_Obj(p);
  }
  Disp_Obj(set);   // with its tabs
  Obj_Free_Storage(left);
  Obj_Free_Storage(top);
  Obj_Free_Storage(mgr);
}
