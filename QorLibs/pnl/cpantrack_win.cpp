// The control panel's input: hit testing, mouse tracking by item type with
// the notification after it, the keyboard focus among edit texts, keys and
// Edit commands, Return and Escape, and hover hints.
#include <algorithm>
#include <string>

#include "cpan.h"
#include "calchoiclst.h"
#include "choiclst.h"
#include "menucmds.h"
#include "zeppelinwnd.h"
#include "faces.h"
#include "linesbar.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "numfmt.h"
#include "pnllists.h"
#include "pumatrix.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "te.h"
#include "teinfo.h"
#include "applog.h"
#include "uwnd.h"

namespace {
bool Right_Press() { return wCurMsg.message == WM_RBUTTONDOWN; }

// The bounds of what the stepper of an edit text covers.
bool Stepper_Of(CPanItems &aItems, int16_t aNum, ArrowsRec *aOut) {
  uint8_t *r = aItems.Items_Get(CtlType_EText, aNum);
  if (!r || !r[ETextOff_Stepper]) return false;
  Arrows_Init(FaceItem{&aItems, r, CtlType_EText}, aOut);
  return true;
}

std::wstring Menu_Text(const cStr &aText) {
  std::wstring w;
  for (int32_t i = 0; i < aText.mLen; ++i) w += static_cast<wchar_t>(aText.Str_Get_Char(i));
  return w;
}

void Trace_Item(int16_t aType, int16_t aNum) {
  int32_t v[2] = {aType, aNum};
  AppLog_Line_Nums("ItemType, ItemNum = ", 2, v);
}
}  // namespace

// ---- hit testing ----

bool cCPan::CPan_Find_Item_Mask(Pt aPt, uint16_t aMask, const uint8_t *aMap, uint32_t aMapLen, int16_t *aType,
                                int16_t *aNum, Rect *aRect) {
  *aType = *aNum = 0;
  if (!Pt_In_Rect(aPt, mRect)) return false;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    if (!(aMask & (1u << (t - 1)))) continue;
    for (int16_t n = 1; n <= mItems.Items_Count(t); ++n) {
      const uint8_t *r = mItems.Items_Get(t, n);
      if (!r || !r[CtlOff_Visible]) continue;
      if (!r[CtlOff_Enabled] && !(aMask & 0x4000)) continue;
      Rect hit = mItems.Get_Rect(r, CtlOff_Rect);
      bool in = Pt_In_Rect(aPt, hit);
      ArrowsRec a;
      if (!in && t == CtlType_EText && Stepper_Of(mItems, n, &a) && Pt_In_Rect(aPt, a.mRect)) {
        in = true;
        hit = Rect{0, 0, 0, 0};
      }
      if (!in) continue;
      if (t == CtlType_GFrame) {
        bool found = false;
        Map_Lookup(aMap, aMapLen, t, n, &found);
        if (!aMap || !found) continue;
      }
      *aType = t;
      *aNum = n;
      if (aRect) *aRect = (aMask & 0x8000) ? Rect{0, 0, 0, 0} : hit;
      return true;
    }
  }
  return false;
}

bool cCPan::CPan_Find_Item(Pt aPt, int16_t *aType, int16_t *aNum, int16_t *aCursor) {
  *aCursor = 0;
  if (CPan_Find_Item_Mask(aPt, 0x1FF0, nullptr, 0, aType, aNum, nullptr)) {
    if (!CPan_Item_Accepts_Click(*aType, *aNum)) {
      *aType = *aNum = 0;
      return false;
    }
    ArrowsRec a;
    if (*aType == CtlType_EText) *aCursor = Stepper_Of(mItems, *aNum, &a) && Pt_In_Rect(aPt, a.mRect) ? 0 : 0x7F01;
    if (*aType == CtlType_EText && CPan_EText_SBar(*aNum) && CPan_EText_SBar(*aNum)->SBar_Point_In(aPt)) {
      *aType = CtlType_ETextBar;
      *aCursor = 0;
    }
    return true;
  }
  for (int16_t n = 1; n <= mItems.Items_Count(CtlType_EText); ++n) {
    cLineSBar *bar = CPan_EText_SBar(n);
    if (bar && bar->SBar_Is_Visible() && bar->SBar_Point_In(aPt)) {
      *aType = CtlType_ETextBar;
      *aNum = n;
      return true;
    }
  }
  return false;
}

bool cCPan::CPan_Item_Accepts_Click(int16_t aType, int16_t aNum) {
  if (aType == CtlType_EText) return mItems.Item_U8(aType, aNum, ETextOff_Editable) != 0;
  return true;
}

bool cCPan::Util_Point_In_Control(intptr_t aPt) {
  Pt p = *reinterpret_cast<const Pt *>(aPt);
  int16_t t = 0, n = 0, c = 0;
  if (!mShown || !CPan_Find_Item(p, &t, &n, &c)) return false;
  AppLog_Line("cCPan :: Util_Point_In_Control!!!!!");
  return true;
}

// ---- the notification ----

void cCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  Trace_Item(aItemType, aItemNum);
  if (aItemType == CtlType_Butt && aItemNum == 1 && mWnd) Wnd_Close(mWnd);
}

// ---- mouse down ----

namespace {
struct HeldCtx {
  cCPan *mPan;
  int16_t mType;
  int16_t mNum;
  uint32_t mDelay;
  bool mStopped;
};

// Each step of a held button: the hook may end the hold (the button is
// then disabled); inside, the repeat delays pace the steps.
bool Button_Held_Step(bool aInside, void *aData) {
  HeldCtx &h = *static_cast<HeldCtx *>(aData);
  uint32_t began = GetTickCount();
  int16_t stop = 0;
  h.mPan->CPan_Button_Held(h.mType, h.mNum, aInside, &stop);
  if (stop) {
    h.mStopped = true;
    if (h.mType == CtlType_Butt || h.mType == CtlType_PunchB)
      h.mPan->CPan_Enable_Items(h.mType, h.mNum, h.mNum, 0, false);
    return false;
  }
  if (aInside && h.mDelay > 0) {
    while (GetTickCount() - began < h.mDelay && Mouse_Still_Down()) Tbx_Wait(1);
    h.mDelay = 167;
  } else {
    Tbx_Wait(1);
  }
  return true;
}

struct StepCtx {
  cCPan *mPan;
  int16_t mNum;
};

bool Stepper_Step(ArrowsRec *aRec, int16_t aPart, void *aData) {
  StepCtx &s = *static_cast<StepCtx *>(aData);
  uint8_t *r = s.mPan->CPan_Get_Item(CtlType_EText, s.mNum);
  if (!r || aRec->mLayout == Arrows_Drop) return true;
  r[aPart == 1 ? ETextOff_Arrow1 : ETextOff_Arrow2] = aRec->mPressed[aPart - 1];
  if (!aRec->mPressed[aPart - 1]) return true;
  s.mPan->CPan_Step_Field(s.mNum, aPart == 1 ? Step_Up : Step_Down);
  s.mPan->CPan_Set_Port();
  return true;
}
}  // namespace

void cCPan::CPan_Step_Field(int16_t aNum, int16_t aDir) {
  if (!mTE || aNum != mFocusEText) return;
  cStr text;
  mTE->TE_Copy_Text(&text);
  double value = 0;
  const int16_t filter = mTE->mEInfo.EFilter;
  if (filter == 1 || filter == 2) {
    value = text.Str_Is_Empty() ? NilLong : text.Str_Get_Long();
  } else if (filter == 3 || filter == 4) {
    if (!NumFmt_Parse_Num(&text, &value)) return;
  } else {
    return;
  }
  if (!CPan_Step_EText_Value(aNum, aDir, &text, &value)) return;
  mTE->TE_Replace_Text(&text, 0, 32000);
  Util_Text_Changed();
}

bool cCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  const int16_t filter = mTE ? mTE->mEInfo.EFilter : 0;
  if (filter == 1 || filter == 2) {
    const bool empty = *aValue == NilLong;
    int32_t v = empty ? 0 : static_cast<int32_t>(*aValue);
    bool ok = Step_Whole(filter, aDir, empty, &v);
    *aValue = v;
    aText->Str_Set_Long(v);
    return ok;
  }
  if (filter == 3 || filter == 4) {
    *aValue = Step_Decimal(aDir, *aValue);
    NumFmt f;
    NumFmt_Init_Dflt(&f, 2);
    NumFmt_Format_Num(*aValue, f, true, aText);
  }
  return true;
}

bool cCPan::Util_Click(Pt aPt) {
  // The focused field's button square opens or closes its choice list.
  if (mFocusEText && mTE)
    if (cChoicLst *l = dynamic_cast<cChoicLst *>(mTE->mChoicLst); l && l->ChoicLst_Click(aPt)) return true;
  int16_t type = 0, num = 0, cursor = 0;
  if (!CPan_Find_Item(aPt, &type, &num, &cursor)) return false;
  CPan_Set_Port();
  uint8_t *r = mItems.Items_Get(type, num);
  FaceItem f{&mItems, r, type};
  switch (type) {
    case CtlType_EText: {
      ArrowsRec a;
      if (Stepper_Of(mItems, num, &a) && Pt_In_Rect(aPt, a.mRect)) {
        if (Right_Press()) break;
        if (num != mFocusEText && !CPan_Focus_EText(num, 0, 32000)) return true;
        int16_t part = 0;
        if (!mTE || !Arrows_Hit_Part(a, aPt, &part)) break;
        CPan_Set_Port();
        StepCtx s{this, num};
        const bool released = Arrows_Track(&a, aPt, part, Stepper_Step, &s);
        if ((r = mItems.Items_Get(type, num)) != nullptr) r[ETextOff_Arrow1] = r[ETextOff_Arrow2] = 0;
        if (a.mLayout == Arrows_Drop && released) CPan_Drop_Down(num);
        break;
      }
      if (num != mFocusEText && !CPan_Focus_EText(num, 0, Right_Press() ? 32000 : 0)) return true;
      if (!Right_Press() && mTE) {
        // A long press opens the field's choice list; a short one is the editor's.
        if (cChoicLst *l = dynamic_cast<cChoicLst *>(mTE->mChoicLst); l && l->ChoicLst_Show()) return true;
        CPan_Set_Port();
        mTE->TE_Click(aPt, Mouse_Click_Count(), (Key_Get_Mods_Evt() & MK_SHIFT) != 0);
      }
      break;
    }
    case CtlType_Butt: {
      HeldCtx h{this, type, num, 500, false};
      if (!Face_Track_Press(f, Button_Held_Step, &h) || h.mStopped) return true;
      wModalResult = num;
      break;
    }
    case CtlType_PunchB: {
      if (r[PunchBOff_Pressed]) return true;
      if (r[PunchBOff_Track]) {
        HeldCtx h{this, type, num, 500, false};
        if (!Face_Track_Press(f, Button_Held_Step, &h) || h.mStopped) return true;
      }
      CPan_Set_PunchB_State(num, num, 0, true);
      break;
    }
    case CtlType_InvButt: {
      if (r[InvButtOff_On]) return true;
      CPan_Set_InvButt_Hilite(num, num, 0, true);
      bool on = true;
      if (mItems.Item_U8(type, num, InvButtOff_Track)) {
        const Rect rc = mItems.Item_Rect(type, num);
        while (Mouse_Still_Down()) {
          Pt p{};
          Mouse_Get_Pos(&p);
          if (Pt_In_Rect(p, rc) != on) {
            on = !on;
            CPan_Set_InvButt_Hilite(num, num, 0, on);
          }
          Tbx_Wait(1);
        }
      }
      if (!on) return true;
      if (mItems.Item_U8(type, num, InvButtOff_Release)) CPan_Set_InvButt_Hilite(num, num, 0, false);
      break;
    }
    case CtlType_Check: {
      if (!Face_Track_Press(f, nullptr, nullptr)) return true;
      CPan_Set_Check_State(type, num, num, 0, Check_Click_State(mItems.Get_I16(r, CheckOff_State), r[CheckOff_Three] != 0));
      break;
    }
    case CtlType_RButt: {
      int16_t next = 0;
      if (!RButt_Click_State(mItems.Get_I16(r, RButtOff_State), r[RButtOff_Three] != 0, &next)) return true;
      if (!Face_Track_Press(f, nullptr, nullptr)) return true;
      CPan_Set_Check_State(type, num, num, 0, next);
      break;
    }
    case CtlType_ETextBar:
      if (cLineSBar *bar = CPan_EText_SBar(num)) bar->SBar_Click(aPt);
      CPan_Set_Port();
      break;
    case CtlType_PUMenu:
      if (!CPan_Track_PUMenu(num)) return true;
      break;
    case CtlType_PUMatrix:
      if (!CPan_Track_PUMatrix(num)) return true;
      break;
    default: break;
  }
  CPan_Edit(type, num);
  return true;
}

void cCPan::CPan_Drop_Down(int16_t aNum) {
  if (!mTE || aNum != mFocusEText) return;
  cChoicLst *l = dynamic_cast<cChoicLst *>(mTE->mChoicLst);
  if (l && l->mShowing) {
    l->ChoicLst_Close();
    return;
  }
  // A calendar the field has already is opened; any other list gives way to one.
  if (cCalChoicLst *cal = dynamic_cast<cCalChoicLst *>(l)) cal->ChoicLst_Button_Action();
  else Cal_Open(mTE, true, mWnd, mItems.Item_Rect(CtlType_EText, aNum));
  CPan_Set_Port();
}

Pt cCPan::CPan_PUMenu_Origin(int16_t aNum, int16_t aLine) {
  const uint8_t *r = mItems.Items_Get(CtlType_PUMenu, aNum);
  if (!r) return Pt{0, 0};
  const Rect title = mItems.Get_Rect(r, PUMenuOff_Title);
  if (mItems.Get_I16(r, PUMenuOff_PopStyle) == 2) return Pt{title.left, title.top};
  // The lines above the current one, each as high as the font the box's text is drawn in.
  Gr_Set_Text_Font(-13, 9, 0, true);
  GrFontInfo fi{};
  const int16_t h = Gr_Get_Font_Info(&fi);
  return Pt{title.left, static_cast<int16_t>(title.top - (aLine - 1) * ((h > 0 ? h : 16) + 2))};
}

bool cCPan::CPan_Track_PUMenu(int16_t aNum) {
  HMENU menu = static_cast<HMENU>(CPan_Get_PUMenu_Handle(aNum));
  uint8_t *r = mItems.Items_Get(CtlType_PUMenu, aNum);
  if (!menu || !r || !mWnd) {
    if (menu) DestroyMenu(menu);
    return false;
  }
  HMENU sub = GetSubMenu(menu, 0);
  const bool cancel = r[PUMenuOff_Cancel] != 0;
  int16_t cur = mItems.Get_I16(r, PUMenuOff_Value);
  int16_t line = cur;
  if (cancel) {
    // The two entries take their texts from the string table when it has them.
    cStr dash, cancelText;
    if (!dash.Str_Get_ResStr(PUMenu_Str_List, 1)) dash.Str_Set_CStr("------");
    if (!cancelText.Str_Get_ResStr(PUMenu_Str_List, 2)) cancelText.Str_Set_CStr("Cancel");
    InsertMenuW(sub, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 0, Menu_Text(dash).c_str());
    InsertMenuW(sub, 0, MF_BYPOSITION | MF_STRING, 0, Menu_Text(cancelText).c_str());
    line = cur ? static_cast<int16_t>(cur + 2) : 3;
  }
  Pt scr = mWnd->Wnd_Local_To_Screen_Pt(CPan_PUMenu_Origin(aNum, line));
  const Rect box = mItems.Get_Rect(r, PUMenuOff_Box);
  Gr_Invert_Rect(box);
  wModalResult = -1;
  int cmd = TrackPopupMenu(sub, TPM_LEFTALIGN | TPM_RETURNCMD, scr.x, scr.y, 0, mWnd->mHWnd, nullptr);
  int16_t result = static_cast<int16_t>(cmd > 0 ? cmd : 0);
  wModalResult = 0;
  CPan_Set_Port();
  Gr_Invert_Rect(box);
  DestroyMenu(menu);
  if (result == 0) return false;
  if (result == cur && mItems.Get_I16(r, PUMenuOff_PopStyle) != 1) return false;
  CPan_Set_PUMenu_Value(aNum, result);
  return true;
}

bool cCPan::CPan_Track_PUMatrix(int16_t aNum) {
  cPUMatrix *mx = CPan_New_PUMatrix(aNum);
  if (!mx || !mWnd || !mWnd->mHWnd) {
    delete mx;
    return false;
  }
  CPan_Set_Port();
  mx->mCellW = CPan_Get_PUMatrix_Cell_Width(aNum);
  PUMatrixWin win{};
  int16_t result = -1;
  if (PUMatrix_Open(mx, mWnd->mHWnd, mWnd->Wnd_Local_To_Screen_Rect(mx->mRect), &win)) {
    Gr_Pen_Normal();
    const uint8_t *r = mItems.Items_Get(CtlType_PUMatrix, aNum);
    for (int16_t c = 1; c <= mx->mCols; ++c)
      for (int16_t row = 1; row <= mx->mRows; ++row) {
        int16_t cell = PUMx_Cell_Index(PUMxGrid{mx->mCols, mx->mRows, false}, c, row);
        CPan_Draw_PUMatrix_Cell(r, aNum, mx->PUMatrix_Cell_Rect(cell), cell, true);
      }
    if (mx->mCancelRow) mx->PUMatrix_Draw_Cancel_Cell(mx->PUMatrix_Cell_Rect(0));
    result = PUMatrix_Run(mx, &win);
  }
  PUMatrix_Close(mx, &win);
  delete mx;
  CPan_Set_Port();
  if (result < 0) return false;
  CPan_Set_PUMatrix_Value(aNum, result, 0, 0);
  return true;
}

// ---- keys ----

bool cCPan::CPan_Take_Default_Key(int16_t aKey) {
  // The current editor is any panel's: a key its choice list takes, shown
  // or not, and Return in a field of several lines, come first.
  if (cChoicLst *l = CurTE ? dynamic_cast<cChoicLst *>(CurTE->mChoicLst) : nullptr;
      l && l->ChoicLst_Takes_Key(aKey, GetKeyState(VK_SHIFT) < 0))
    return false;
  int16_t butt = 0;
  if (aKey == VK_RETURN) {
    if (CurTE && CurTE->mEInfo.BrkType > 0) return false;
    butt = mDefaultButt;
  } else if (aKey == VK_ESCAPE || aKey == VK_CLEAR) {
    butt = mCancelButt;
  }
  const uint8_t *r = mItems.Items_Get(CtlType_Butt, butt);
  if (!r || !r[CtlOff_Visible] || !r[CtlOff_Enabled] || !CPan_Item_Accepts_Click(CtlType_Butt, butt)) return false;
  CPan_Flash_Button(butt);
  wModalResult = butt;
  wKeyHandled = 1;
  CPan_Edit(CtlType_Butt, butt);
  return true;
}

namespace {
bool Takes_Key(cUtil *aUtil, void *aData) {
  cCPan *p = dynamic_cast<cCPan *>(aUtil);
  return p && p->CPan_Take_Default_Key(*static_cast<int16_t *>(aData));
}
bool Panels_Take_Key() {
  int16_t key = static_cast<int16_t>(wKeyCode);
  // The panels of the window being typed in come first: a default button
  // of another window (an open calendar's Today) must not take its Return.
  cWnd *front = CurUtil && CurUtil->mWnd ? CurUtil->mWnd : Wnd_Get_FrontWnd();
  if (front && front->mUWndMark == 1) {
    cUWnd *uw = static_cast<cUWnd *>(front);
    for (int16_t i = 1; i <= uw->mNumUtils; ++i)
      if (cUtil *u = uw->UWnd_Get_Util(i); u && u->mShown && u->mActive && Takes_Key(u, &key)) return true;
  }
  return Util_Find_Shown_Test(UtilKind_Any, 1, Takes_Key, &key) != nullptr;
}
}  // namespace

void CPan_Install_KeyRoute() {
  KeyRoute r = Key_Route();
  r.mPanels_Take_Key = Panels_Take_Key;
  Key_Install_Route(r);
}

// ---- focus ----

void cCPan::CPan_Set_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd) {
  const uint8_t *r = mItems.Items_Get(CtlType_EText, aNum);
  if (!r || !r[CtlOff_Visible] || !r[CtlOff_Enabled]) aNum = 0;
  if (mTE && mFocusEText >= 1 && static_cast<size_t>(mFocusEText) <= mETexts.size()) {
    // The typed text stays with its field once its editor goes.
    mTE->TE_Copy_Text(mETexts[static_cast<size_t>(mFocusEText - 1)].get());
  }
  if (mTE && CurTE == mTE) CurTE = nullptr;
  Util_Dispose_TE();
  const int16_t old = mFocusEText;
  mFocusEText = aNum;
  if (old && old != aNum) CPan_Draw_Item_Range(CtlType_EText, old, old, 0);
  if (aNum == 0) return;
  mTE = CPan_Open_EText(aNum, aStart, aEnd, false);
  CPan_Make_SBar(aNum);
  CPan_Update_SBar(aNum, false);
  if (mShown) {
    CPan_Set_Port();
    CPan_Draw_Items(CtlType_EText, aNum, aNum, 0);
  }
}

void cCPan::CPan_Active_Change(bool aActive) {
  if (!mFocusEText || !mTE) return;
  if (aActive && !Util_May_Be_Current(this)) return;   // a dock's field waits for a press in it
  if (mShown) CPan_Set_Port();
  mTE->TE_Set_Active(aActive);
  if (aActive) CurUtil = this;
  else if (CurUtil == this) CurUtil = nullptr;
}

void cCPan::Util_Set_Active(bool aActive) {
  cUtil::Util_Set_Active(aActive);
  if (mShown) CPan_Active_Change(aActive && mActive);
}

bool cCPan::CPan_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd) {
  if (CurUtil && CurUtil != this && !CurUtil_Can_Leave()) return false;
  if (CurUtil == this && aNum != mFocusEText && !Util_Can_Leave()) return false;
  if (CurUtil && CurUtil != this) CurUtil_Leave();
  else if (CurUtil == this && mTE) mTE->TE_Set_Active(false);
  CPan_Set_Focus_EText(aNum, aStart, aEnd);
  if (mActive) CPan_Active_Change(true);
  return true;
}

void cCPan::CPan_Select_EText(int16_t aNum, bool aCheck) {
  if (aCheck && !CurUtil_Can_Leave()) return;
  if (CurUtil) CurUtil_Leave();
  CPan_Set_Focus_EText(aNum, 0, 32000);
  if (mActive) CPan_Active_Change(true);
}

bool cCPan::CPan_Move_Focus_From(int16_t aDir, int16_t aFrom) {
  const int16_t step = aDir == NavDir_Up || aDir == NavDir_Back ? -1 : 1;
  for (int16_t n = static_cast<int16_t>(aFrom + step); n >= 1 && n <= mItems.Items_Count(CtlType_EText);
       n = static_cast<int16_t>(n + step)) {
    const uint8_t *r = mItems.Items_Get(CtlType_EText, n);
    if (!r || !r[CtlOff_Visible] || !r[CtlOff_Enabled] || !r[ETextOff_Editable]) continue;
    if (n == mFocusEText) return true;
    if (!CPan_Focus_EText(n, 0, 32000)) return false;
    // A field reached from the keyboard offers its presets at once.
    if (cChoicLst *l = mTE ? dynamic_cast<cChoicLst *>(mTE->mChoicLst) : nullptr) l->ChoicLst_Show();
    return true;
  }
  return false;
}

bool cCPan::Util_Take_Focus(int16_t aDir) {
  if (aDir == NavDir_Up || aDir == NavDir_Back)
    return CPan_Move_Focus_From(aDir, static_cast<int16_t>(mItems.Items_Count(CtlType_EText) + 1));
  if (aDir >= NavDir_Down && aDir <= NavDir_Return) return CPan_Move_Focus_From(aDir, 0);
  return true;
}

bool cCPan::Util_Move_Focus(int16_t aDir) { return CPan_Move_Focus_From(aDir, mFocusEText); }

void cCPan::Util_Do_Char() {
  if (!mFocusEText || !mTE || !CPan_Can_Edit_EText(CtlType_EText, mFocusEText, 1)) return;
  CPan_Set_Port();
  cUtil::Util_Do_Char();
}

bool cCPan::Util_Do_KeyDown() {
  if (mFocusEText && mTE && TE_Is_Delete_Key(static_cast<int16_t>(wKeyCode), true) &&
      !CPan_Can_Edit_EText(CtlType_EText, mFocusEText, 1))
    return true;
  if (mTE) CPan_Set_Port();
  return cUtil::Util_Do_KeyDown();
}

bool cCPan::Util_Do_EditCmd(int16_t aCmd) {
  if (mFocusEText && aCmd != MenuCmd_Edit_Copy && !CPan_Can_Edit_EText(CtlType_EText, mFocusEText, 1)) return false;
  return cUtil::Util_Do_EditCmd(aCmd);
}

bool cCPan::Util_Do_Paste() {
  if (mFocusEText && !CPan_Can_Edit_EText(CtlType_EText, mFocusEText, 1)) return false;
  return cUtil::Util_Do_Paste();
}

void cCPan::Util_Text_Changed() {
  if (!mFocusEText) return;
  if (CPan_EText_SBar(mFocusEText)) CPan_Update_SBar(mFocusEText, true);
  CPan_EText_Changed(mFocusEText);
}

bool cCPan::Util_Can_Leave() {
  if (!mFocusEText || !mTE || !mTE->mChanged) return true;
  if (!CPan_VDate_EText(mFocusEText)) return false;
  mTE->mChanged = 0;
  return true;
}

void cCPan::Util_Leave() {
  if (mShown) CPan_Set_Port();
  cUtil::Util_Leave();
  CPan_Active_Change(false);
  if (CurUtil == this) CurUtil = nullptr;
  CPan_Set_Focus_EText(0, 0, 0);
}

void cCPan::Util_Redraw_Focus(int16_t) {
  if (mFocusEText) CPan_Update_ETexts(mFocusEText, mFocusEText, 0, false);
}

void cCPan::Util_Shown_Changed(bool aShown) {
  for (int16_t n = 1; n <= mItems.Items_Count(CtlType_EText); ++n) {
    if (aShown) CPan_Make_SBar(n);
    if (cLineSBar *bar = CPan_EText_SBar(n)) bar->SBar_Set_Visible(aShown);
  }
}

void cCPan::Util_Draw_Active(bool aActive) {
  for (cLineSBar *bar : mSBars)
    if (bar) bar->SBar_Set_Active(aActive);
  cUtil::Util_Draw_Active(aActive);
}

// ---- hover and context clicks ----

bool cCPan::Util_Set_Cursor(Pt aPt) {
  mHintItem = CtlRef{0, 0};
  mHintStr = 0;
  int16_t t = 0, n = 0;
  Rect r{};
  if (mHintMap && CPan_Find_Item_Mask(aPt, 0x5FF1, mHintMap, mHintMapLen, &t, &n, &r)) {
    cStr text;
    bool found = false;
    int16_t s = CPan_Get_Hint_Text(t, n, &text) ? 0 : Map_Lookup(mHintMap, mHintMapLen, t, n, &found);
    if (found || !text.Str_Is_Empty()) {
      mHintItem = CtlRef{t, n};
      mHintStr = s;
      if (wToolTip && wToolTip->Zeppelin_Is_Enabled() && mWnd)
        Zeppelin_Report(wToolTip, mWnd->mHWnd, this, mRect, r, CPan_Get_HintMap_ID(), s, false, &text);
    }
  }
  if (wBubble && wBubble->Zeppelin_Is_Enabled() && mBalloonMap && mWnd &&
      CPan_Find_Item_Mask(aPt, 0x5FF1, mBalloonMap, mBalloonMapLen, &t, &n, &r)) {
    bool found = false;
    int16_t s = Map_Lookup(mBalloonMap, mBalloonMapLen, t, n, &found);
    if (found) Zeppelin_Report(wBubble, mWnd->mHWnd, this, mRect, r, mResID, s, false, nullptr);
  }
  int16_t cursor = 0;
  Cursor_Set(CPan_Find_Item(aPt, &t, &n, &cursor) && cursor ? cursor : 0x7F00);
  return true;
}

bool cCPan::Util_Context_Click(Pt aPt) {
  int16_t t = 0, n = 0;
  Rect r{};
  // Without a bubble window the right click is the window's (its menu).
  if (!wBubble || !mBalloonMap || !CPan_Find_Item_Mask(aPt, 0x5FF1, mBalloonMap, mBalloonMapLen, &t, &n, &r))
    return false;
  bool found = false;
  int16_t s = Map_Lookup(mBalloonMap, mBalloonMapLen, t, n, &found);
  if (!found || !mWnd) return false;
  // A right click shows the control's bubble at once, whether bubbles are on or not.
  Zeppelin_Report(wBubble, mWnd->mHWnd, this, mRect, r, mResID, s, true, nullptr);
  return true;
}

int16_t Map_Lookup(const uint8_t *aMap, uint32_t aLen, int16_t aType, int16_t aNum, bool *aFound) {
  *aFound = false;
  if (!aMap || aLen < 2) return 0;
  ByteRdr r(aMap, aLen, Byte_Little);
  int16_t n = r.Get_I16();
  for (int16_t i = 0; i < n && r.Left() >= 6; ++i) {
    int16_t t = r.Get_I16(), k = r.Get_I16(), s = r.Get_I16();
    if (t == aType && k == aNum) {
      *aFound = true;
      return s;
    }
  }
  return 0;
}
