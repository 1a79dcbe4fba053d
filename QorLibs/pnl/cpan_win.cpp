// The control panel: reading, drawing, hit testing, tracking, focus and the
// item-state operations with their redrawing.
#include "cpan.h"

#include <algorithm>

#include "etextsbar.h"
#include "faces.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "numfmt.h"
#include "pnlcpan.h"
#include "pumatrix.h"
#include "rectpt.h"
#include "reslook.h"
#include "tbxinput.h"
#include "te.h"
#include "teinfo.h"
#include "applog.h"
#include "choiclst.h"
#include "uwnd.h"

namespace {
Rect CpanWin_Inset(const Rect &r, int16_t dx, int16_t dy) {
  return Rect{static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy), static_cast<int16_t>(r.right - dx),
              static_cast<int16_t>(r.bottom - dy)};
}
bool Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }
Rect Union(const Rect &a, const Rect &b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
const char *const kCpanWinTypeNames[14] = {"",     "GFrame", "SText", "Pic",   "Icon",   "EText",    "Butt",
                                    "PunchB", "InvButt", "Check", "RButt", "PUMenu", "PUMatrix", "User"};

}  // namespace

// ---- object ----

void cCPan::Obj_Init() {
  cUtil::Obj_Init();
  mUtilKind = UtilKind_CPan;
  mCPanVersion = CPan_Version;
  mItems.Items_Clear();
}

void cCPan::Obj_Dispose() {
  if (CurUtil == this) CurUtil = nullptr;
  if (mTE && CurTE == mTE) CurTE = nullptr;
  Util_Dispose_TE();
  for (cLineSBar *&bar : mSBars)
    if (bar) {
      bar->Obj_Dispose();
      bar = nullptr;
    }
  CPan_Dispose_Menus();
  if (mHintMap) Res_Release_Data(mHintMap);
  if (mBalloonMap) Res_Release_Data(mBalloonMap);
  mHintMap = mBalloonMap = nullptr;
  mItems.Items_Clear();
  mETexts.clear();
  cUtil::Obj_Dispose();
}

void cCPan::Util_Set_Wnd(cUWnd *aWnd) {
  cUtil::Util_Set_Wnd(aWnd);
  if (!mLoaded && mResID) CPan_Load_Res(mResID);
}

ErrCd cCPan::CPan_Load_Res(int16_t aResID) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Util, static_cast<uint16_t>(aResID), &size);
  if (!data) return mErr = UIDefErr_Short;
  CPanDef d;
  ErrCd err = UIDef_Read_CPan(UIDefBytes{data, size, Byte_Little}, &d);
  if (err == UIDefErr_Form) {
    // A multi-page panel's record read as a plain panel: its panel part.
    PnlCPanDef p;
    err = UIDef_Read_PnlCPan(UIDefBytes{data, size, Byte_Little}, &p);
    d = p.mCPan;
  }
  if (!err) err = CPan_Load_Def(d);
  Res_Release_Data(data);
  return mErr = err;
}

ErrCd cCPan::CPan_Load_Def(const CPanDef &aDef) {
  ErrCd err = mItems.Items_Load(aDef);
  mLoaded = true;
  if (err) return mErr = err;
  Util_Set_Def(aDef.mUtil);
  mUtilKind = UtilKind_CPan;
  mCPanVersion = aDef.mVersion;
  mDefaultButt = aDef.mReturnButt;
  mSecondButt = aDef.mOutlineButt;
  mCancelButt = aDef.mEscapeButt;
  mETexts.clear();
  for (int16_t n = 0; n < mItems.Items_Count(CtlType_EText); ++n) mETexts.emplace_back(new cStr);
  mSBars.assign(static_cast<size_t>(mItems.Items_Count(CtlType_EText)), nullptr);
  if (mHintMap) Res_Release_Data(mHintMap);
  if (mBalloonMap) Res_Release_Data(mBalloonMap);
  mHintMap = Res_Get_Data(UIDef_FCMp, static_cast<uint16_t>(CPan_Get_HintMap_ID()), &mHintMapLen);
  mBalloonMap = Res_Get_Data(UIDef_BnMp, static_cast<uint16_t>(mResID), &mBalloonMapLen);
  return mErr = ErrNone;
}

void cCPan::CPan_Get_Type_Name(int16_t aType, cStr *aOut) {
  aOut->Str_Clear();
  if (aType >= 1 && aType <= CPan_Num_CtlTypes) aOut->Str_Set_CStr(kCpanWinTypeNames[aType]);
}

// ---- texts ----

void cCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  CPan_Get_Custom_Text(aType, aNum, aOut);
  if (!aOut->Str_Is_Empty()) return;
  const uint8_t *r = mItems.Items_Get(aType, aNum);
  if (!r) return;
  int16_t str = mItems.Get_I16(r, CtlOff_StrNum);
  if (str == 0) return;
  int16_t list = mItems.Get_I16(r, CtlOff_StrList);
  if (r[CtlOff_StrSource] == 0) aOut->Str_Get_ResStr(list, str);
  else aOut->Str_Get_StrList_Item(mCaptListKind ? mCaptListKind : r[CtlOff_StrSource], list, str);
}

void cCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  CPan_Get_Custom_Cell_Text(aNum, aCell, aOut);
  if (!aOut->Str_Is_Empty()) return;
  int16_t list = mItems.Item_I16(CtlType_PUMatrix, aNum, PUMxOff_CellList);
  if (list) aOut->Str_Get_StrList_Item(UIDef_MxSL, list, aCell);
}

void cCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  CPan_Get_Custom_EText(aNum, aOut);
  if (!aOut->Str_Is_Empty()) return;
  if (aNum >= 1 && static_cast<size_t>(aNum) <= mETexts.size()) aOut->Str_Set(mETexts[static_cast<size_t>(aNum - 1)].get());
}

void cCPan::CPan_Get_EText(int16_t aNum, cStr *aOut) {
  if (aNum == mFocusEText && mTE) mTE->TE_Copy_Text(aOut);
  else CPan_Get_EText_Text(aNum, aOut);
}

bool cCPan::CPan_EText_Typing(int16_t aNum) const { return aNum != 0 && mFocusEText == aNum && mTE && mTE->mChanged; }

void cCPan::CPan_Set_EText(int16_t aNum, const cStr *aText) {
  if (aNum < 1 || static_cast<size_t>(aNum) > mETexts.size()) return;
  mETexts[static_cast<size_t>(aNum - 1)]->Str_Set(aText);
  if (aNum == mFocusEText && mTE) {
    CPan_Set_Port();
    mTE->TE_Set_Text(aText, 0, 32000);
    mTE->TE_Redraw(true);
  } else {
    CPan_Draw_Item_Range(CtlType_EText, aNum, aNum, 0);
  }
}

bool cCPan::CPan_Get_Hint_Text(int16_t, int16_t, cStr *aOut) {
  aOut->Str_Clear();
  return false;
}

void cCPan::CPan_Get_EText_TInfo(int16_t aNum, TEInfo *aOut) {
  const uint8_t *r = mItems.Items_Get(CtlType_EText, aNum);
  *aOut = TEInfo_Default();
  if (!r) return;
  int16_t list = mItems.Get_I16(r, ETextOff_StyleList);
  if (!TEInfo_Get_Res(list ? list : mResID, mItems.Get_I16(r, ETextOff_StyleIndex), aOut)) *aOut = TEInfo_Default();
  if (aOut->mTInfo.TFont > 0) aOut->mTInfo.TFont = static_cast<int16_t>(-aOut->mTInfo.TFont);
  aOut->mEInfo.EFilter = mItems.Get_I16(r, ETextOff_Filter);
  aOut->mEInfo.EMaxLen = mItems.Get_I16(r, ETextOff_MaxLen);
}

namespace {
// The text area of an edit text: its frame inset by the style's margins + 1.
Rect EText_Area(const Rect &aItem, const EInfo &e) {
  Rect f = CpanWin_Inset(aItem, 1, 1);
  return Rect{static_cast<int16_t>(f.left + e.EMargins.left + 1), static_cast<int16_t>(f.top + e.EMargins.top + 1),
              static_cast<int16_t>(f.right - e.EMargins.right - 1), static_cast<int16_t>(f.bottom - e.EMargins.bottom - 1)};
}
}  // namespace

cTE *cCPan::CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot) {
  const uint8_t *r = mItems.Items_Get(CtlType_EText, aNum);
  if (!r) return nullptr;
  TEInfo ti;
  CPan_Get_EText_TInfo(aNum, &ti);
  CPan_Adjust_EText_TInfo(aNum, &ti);
  Rect area = EText_Area(mItems.Get_Rect(r, CtlOff_Rect), ti.mEInfo);
  if (CPan_EText_Wants_SBar(aNum)) area.right = static_cast<int16_t>(area.right - 16);
  cStr text;
  CPan_Get_EText_Text(aNum, &text);
  cTE *te = TE_Setup(nullptr, ti.mTInfo, ti.mEInfo, area, area, aOneShot ? nullptr : mWnd, &text, aStart, aEnd);
  if (!te) return nullptr;
  te->TE_Set_First_Line(std::max<int16_t>(1, mItems.Get_I16(r, ETextOff_FirstLine)));
  if (!aOneShot) te->TE_Set_Track_Proc(CPan_EText_Track);
  return te;
}

// ---- drawing ----

void cCPan::CPan_Set_Port() {
  if (!mWnd) return;
  mWnd->Wnd_Set_Port();
  if (mShown) Look3D_Setup_CurPort((mWnd->mFlags & UWndFlag_EraseFace) != 0 || true);
}

void cCPan::Util_Draw_Content() {
  Gr_Pen_Normal();
  Look3D_Setup_CurPort(true);
  // A panel paints its whole rectangle: what a hidden page left there goes.
  Look3D_Erase_Rect(mRect);
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) CPan_Draw_Items(t, 1, mItems.Items_Count(t), 0);
}

void cCPan::CPan_Draw_Item_Range(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip) {
  if (!mShown || !mWnd || !mWnd->mHWnd) return;
  CPan_Set_Port();
  CPan_Draw_Items(aType, aFirst, aLast, aSkip);
}

void cCPan::CPan_Redraw(const CtlList &aChanged) {
  for (const CtlRef &c : aChanged) CPan_Draw_Item_Range(c.mType, c.mNum, c.mNum, 0);
}

void cCPan::CPan_Draw_Item_Label(int16_t aType, int16_t aNum) {
  uint8_t *r = mItems.Items_Get(aType, aNum);
  if (!r) return;
  cStr text;
  CPan_Get_Item_Text(aType, aNum, &text);
  FaceItem f{&mItems, r, aType};
  Label_Draw(f, r[CtlOff_Enabled] != 0, &text);
}

void cCPan::CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) {
  cStr text;
  CPan_Get_Item_Text(CtlType_PunchB, aNum, &text);
  Face_Draw_PunchB(FaceItem{&mItems, aRec, CtlType_PunchB}, &text);
}

void cCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (mItems.Get_I16(aRec, CtlOff_TextH) != 0) CPan_Draw_Item_Label(CtlType_User, aNum);
  Rect r = mItems.Get_Rect(aRec, CtlOff_Rect);
  Look3D_Draw_Inset_Box(&r, false, false);
}

void cCPan::CPan_Draw_Menu_Text(const Rect &aBox, void *aMenu, int16_t aItem) {
  char buf[256] = {};
  if (!aMenu || GetMenuStringA(GetSubMenu(static_cast<HMENU>(aMenu), 0), static_cast<UINT>(aItem), buf, sizeof buf,
                               MF_BYCOMMAND) <= 0)
    return;
  Gr_Set_Text_Font(-13, 9, 0, false);
  cStr s(buf);
  Look3D_Set_Role(Look3DRole_FaceText);
  Str_Draw(&s, static_cast<int16_t>(aBox.left + 16), static_cast<int16_t>(aBox.top + 17));
}

void *cCPan::CPan_Get_PUMenu_Handle(int16_t aNum) {
  uint8_t *r = mItems.Items_Get(CtlType_PUMenu, aNum);
  if (!r) return nullptr;
  HMENU m = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(mItems.Get_I16(r, PUMenuOff_Menu)));
  return m;
}

void cCPan::CPan_Dispose_Menus() {}

void cCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                    bool aColours) {
  cPUMatrix mx;
  mx.PUMatrix_Init(mItems, aRec);
  mx.mCellW = CPan_Get_PUMatrix_Cell_Width(aNum);
  cStr text;
  CPan_Get_PUMatrix_Cell_Text(aNum, aCellNum, &text);
  mx.PUMatrix_Draw_Cell(&text, aCell, aCellNum, aColours);
}

namespace {
void Draw_Default_Frame(const Rect &r) {
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Frame_Rect(Rect{static_cast<int16_t>(r.left - 1), static_cast<int16_t>(r.top - 1), static_cast<int16_t>(r.right + 1),
                     static_cast<int16_t>(r.bottom + 1)});
}
}  // namespace

void cCPan::CPan_Draw_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip) {
  for (int16_t n = std::max<int16_t>(aFirst, 1); n <= aLast; ++n) {
    if (n == aSkip) continue;
    uint8_t *r = mItems.Items_Get(aType, n);
    if (!r || !r[CtlOff_Visible]) continue;
    FaceItem f{&mItems, r, aType};
    const Rect rc = mItems.Get_Rect(r, CtlOff_Rect);
    const bool enabled = r[CtlOff_Enabled] != 0;
    cStr text;
    switch (aType) {
      case CtlType_GFrame:
        CPan_Get_Item_Text(aType, n, &text);
        Face_Draw_GFrame(f, &text);
        break;
      case CtlType_SText:
        CPan_Get_Item_Text(aType, n, &text);
        Face_Draw_SText(f, &text);
        break;
      case CtlType_Pic:
        Gr_Pen_Normal();
        Gr_Draw_Bitmap_Res(mItems.Get_I16(r, PicOff_ID), rc);
        break;
      case CtlType_Icon:
        Gr_Pen_Normal();
        Gr_Draw_Icon(rc, 0, 32, mItems.Get_I16(r, PicOff_ID));
        break;
      case CtlType_EText: CPan_Draw_EText(n); break;
      case CtlType_Butt:
        CPan_Get_Item_Text(aType, n, &text);
        mItems.Set_I16(r, CtlOff_TextH, 0);
        Label_Center(f, &text, &mItems);
        Face_Draw_Butt(f, &text);
        if (n == mDefaultButt) Draw_Default_Frame(rc);
        break;
      case CtlType_PunchB: CPan_Draw_PunchB(r, n); break;
      case CtlType_InvButt: CPan_Draw_InvButt(n); break;
      case CtlType_Check:
        CPan_Get_Item_Text(aType, n, &text);
        Face_Draw_Check(f, &text, false);
        break;
      case CtlType_RButt:
        CPan_Get_Item_Text(aType, n, &text);
        Face_Draw_RButt(f, &text, false);
        break;
      case CtlType_PUMenu: CPan_Draw_PUMenu(n); break;
      case CtlType_PUMatrix: CPan_Draw_PUMatrix(n); break;
      case CtlType_User: CPan_Draw_User(r, n); break;
      default:
        Gr_Set_Color(RGB(0, 0, 0));
        Gr_Frame_Rect(rc);
        break;
    }
    (void)enabled;
  }
}

void cCPan::CPan_Draw_EText(int16_t aNum) {
  uint8_t *r = mItems.Items_Get(CtlType_EText, aNum);
  if (!r) return;
  const Rect rc = mItems.Get_Rect(r, CtlOff_Rect);
  const bool enabled = r[CtlOff_Enabled] != 0, editable = r[ETextOff_Editable] != 0;
  // The label first: erasing behind it must not cut the edge, which lies
  // around the field.
  CPan_Draw_Item_Label(CtlType_EText, aNum);
  Gr_Pen_Normal();
  Gr_Set_Pat(0);
  if (enabled) Look3D_Set_Role(editable ? Look3DRole_Window : Look3DRole_Face);
  else Look3D_Set_Role(wLook3D.mMode ? Look3DRole_FaceBack : Look3DRole_Window);
  Gr_Paint_Rect(rc);
  Look3D_Draw_Sunken_Edge(rc, 0);
  if (enabled) {
    if (aNum == mFocusEText && mTE) {
      mTE->TE_Redraw(false);
      if (cChoicLst *l = dynamic_cast<cChoicLst *>(mTE->mChoicLst)) l->ChoicLst_Redraw();
    } else if (cTE *te = CPan_Open_EText(aNum, 0, 0, true)) {
      te->TE_Draw(false);
      Disp_Obj(te);
    }
    CPan_Set_Port();
  }
  if (cLineSBar *bar = CPan_EText_SBar(aNum); bar && enabled) {
    bar->SBar_Set_Visible(true);
    bar->SBar_Draw();
    CPan_Set_Port();
  }
  if (r[ETextOff_Stepper]) {
    ArrowsRec a;
    Arrows_Init(FaceItem{&mItems, r, CtlType_EText}, &a);
    if (enabled) Arrows_Draw(a);
    else Look3D_Erase_Rect(a.mRect);
  }
}

void cCPan::CPan_Draw_InvButt(int16_t aNum) {
  uint8_t *r = mItems.Items_Get(CtlType_InvButt, aNum);
  if (!r) return;
  const Rect rc = mItems.Get_Rect(r, CtlOff_Rect);
  const bool enabled = r[CtlOff_Enabled] != 0, on = r[InvButtOff_On] != 0;
  Gr_Pen_Normal();
  Look3D_Erase_Rect(rc);
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(rc);
  if (r[InvButtOff_Framed]) {
    if (!enabled && !r[InvButtOff_Opt2]) Look3D_Set_Role(Look3DRole_GrayText);
    else Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(rc);
    if (wLook3D.mMode) Look3D_Draw_Button_Face(rc, 2, on && enabled);
  }
  int16_t pic = mItems.Get_I16(r, InvButtOff_Pic);
  if (pic) {
    Rect pr = mItems.Get_Rect(r, InvButtOff_PicRect);
    if (r[InvButtOff_IconFlag]) Gr_Draw_Icon(pr, Align_HCenter | Align_VCenter, 0, pic);
    else Gr_Draw_Bitmap_Res(pic, pr);
  }
  cStr text;
  CPan_Get_Item_Text(CtlType_InvButt, aNum, &text);
  if (!text.Str_Is_Empty()) {
    Label_Select_Font(FaceItem{&mItems, r, CtlType_InvButt});
    Look3D_Set_Role(enabled ? Look3DRole_FaceText : Look3DRole_GrayText);
    Rect t = CpanWin_Inset(rc, 3, 3);
    if (on && enabled && wLook3D.mMode) t = Rect{static_cast<int16_t>(t.left + 1), static_cast<int16_t>(t.top + 1),
                                                 static_cast<int16_t>(t.right + 1), static_cast<int16_t>(t.bottom + 1)};
    int16_t x = 0, y = 0;
    Str_Calc_Center_Point(&text, t, &x, &y);
    Str_Draw(&text, x, y);
  }
  if (!wLook3D.mMode && enabled && on) Gr_Invert_Rect(mItems.Get_Rect(r, InvButtOff_Hilite));
}

void cCPan::CPan_Draw_PUMenu(int16_t aNum) {
  uint8_t *r = mItems.Items_Get(CtlType_PUMenu, aNum);
  if (!r) return;
  CPan_Draw_Item_Label(CtlType_PUMenu, aNum);
  HMENU menu = static_cast<HMENU>(CPan_Get_PUMenu_Handle(aNum));
  if (!menu) return;
  const Rect box = mItems.Get_Rect(r, PUMenuOff_Box);
  const bool enabled = r[CtlOff_Enabled] != 0;
  Look3D_Erase_Rect(box);
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(box);
  if (enabled) Gr_Set_Color(RGB(0, 0, 0));
  else Look3D_Set_Role(Look3DRole_GrayText);
  Gr_Frame_Rect(box);
  Gr_Draw_Line(static_cast<int16_t>(box.left + 3), box.bottom, box.right, box.bottom);
  Gr_Draw_Line(box.right, static_cast<int16_t>(box.top + 3), box.right, box.bottom);
  int16_t cur = mItems.Get_I16(r, PUMenuOff_Value);
  if (cur == 0 && enabled) {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Set_Pat(4);
    Gr_Paint_Rect(CpanWin_Inset(box, 1, 1));
    Gr_Set_Pat(0);
  } else if (cur) {
    CPan_Draw_Menu_Text(box, menu, cur);
  }
  DestroyMenu(menu);
}

void cCPan::CPan_Draw_PUMatrix(int16_t aNum) {
  uint8_t *r = mItems.Items_Get(CtlType_PUMatrix, aNum);
  if (!r) return;
  cPUMatrix mx;
  mx.PUMatrix_Init(mItems, r);
  CPan_Draw_Item_Label(CtlType_PUMatrix, aNum);
  mx.PUMatrix_Draw_Closed();
  Rect c{};
  mx.PUMatrix_Get_Content_Rect(&c);
  if (mx.mValue == 0) {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Set_Pat(4);
    Gr_Paint_Rect(CpanWin_Inset(c, 1, 1));
    Gr_Set_Pat(0);
  } else {
    // The cell clips to itself: the items drawn after it must not be.
    HRGN clip = nullptr;
    Gr_Save_Clip(&clip);
    CPan_Draw_PUMatrix_Cell(r, aNum, c, mx.mValue, false);
    Gr_Restore_Clip(clip);
  }
}

void cCPan::CPan_Update_ETexts(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aCheck) {
  if (!mShown) return;
  for (int16_t n = std::max<int16_t>(aFirst, 1); n <= aLast && n <= mItems.Items_Count(CtlType_EText); ++n) {
    if (n == aSkip) continue;
    if (n == mFocusEText) {
      CPan_Select_EText(n, aCheck);
      continue;
    }
    const uint8_t *r = mItems.Items_Get(CtlType_EText, n);
    if (!r || !r[CtlOff_Visible]) continue;
    CPan_Set_Port();
    Look3D_Erase_Rect(CpanWin_Inset(mItems.Get_Rect(r, CtlOff_Rect), 1, 1));
    CPan_Draw_Items(CtlType_EText, n, n, 0);
  }
}

void cCPan::CPan_Flash_Button(int16_t aNum) {
  uint8_t *r = mItems.Items_Get(CtlType_Butt, aNum);
  if (!r || !r[CtlOff_Visible] || !r[CtlOff_Enabled] || !mShown) return;
  CPan_Set_Port();
  FaceItem f{&mItems, r, CtlType_Butt};
  Face_Show_Pressed(f, true);
  GdiFlush();
  Tick_Wait(10);
  CPan_Set_Port();
  Face_Show_Pressed(f, false);
}

bool cCPan::CPan_Get_Item_Bounds(int16_t aType, int16_t aNum, Rect *aOut) {
  uint8_t *r = mItems.Items_Get(aType, aNum);
  if (!r) return false;
  Rect b = mItems.Get_Rect(r, CtlOff_Rect);
  if (aType == CtlType_EText && r[ETextOff_Stepper]) {
    ArrowsRec a;
    Arrows_Init(FaceItem{&mItems, r, aType}, &a);
    b = Union(b, a.mRect);
  }
  if (aType == CtlType_Butt && (aNum == mDefaultButt || aNum == mSecondButt)) b = CpanWin_Inset(b, -3, -3);
  const bool labelled = aType != CtlType_Butt && aType != CtlType_PunchB && aType != CtlType_InvButt;
  if (labelled && mItems.Get_I16(r, CtlOff_StrNum) != 0 && mItems.Get_I16(r, CtlOff_TextH) > 0) {
    cStr text;
    CPan_Get_Item_Text(aType, aNum, &text);
    if (mWnd && mWnd->mHWnd) CPan_Set_Port();
    else Gr_Set_Port_Screen();
    b = Union(b, Label_Get_Rect(FaceItem{&mItems, r, aType}, &text));
  }
  *aOut = b;
  return true;
}

void cCPan::CPan_Fit_Rect(bool aVisibleOnly, bool aRedraw) {
  Rect u{0, 0, 0, 0};
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= mItems.Items_Count(t); ++n) {
      if (aVisibleOnly && !mItems.Item_U8(t, n, CtlOff_Visible)) continue;
      Rect b{};
      if (CPan_Get_Item_Bounds(t, n, &b)) u = Union(u, b);
    }
  if (aRedraw && mShown && mWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mRect);
    Wnd_Inval_Rect(u);
  }
  mRect = u;
  mDefRect = u;
}

Rect cCPan::CPan_Arrange(const Rect &aArea, int16_t aMode) {
  mRect = aArea;
  CtlList moved;
  Rect u = CPan_Arrange_Items(&mItems, aArea, aMode, &moved);
  if (mShown && mWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(aArea);
  }
  mRect = u;
  return u;
}

bool cCPan::CPan_Place_Item(CtlRef aItem, Pt aPos, int16_t aLimit, Rect *aOut, bool aFirstInRow) {
  Rect r = CPan_Place_Rect(mItems, aItem);
  Rect out{aPos.x, aPos.y, static_cast<int16_t>(aPos.x + r.right - r.left - 1),
           static_cast<int16_t>(aPos.y + r.bottom - r.top - 1)};
  if (!aFirstInRow && out.right > aLimit) return false;
  CPan_Move_Item_To(aItem.mType, aItem.mNum, aPos, true);
  *aOut = out;
  return true;
}

void cCPan::CPan_Get_Item_Order(CtlList *aOut) { CPan_Order_Items(mItems, aOut); }

// ---- item states ----

void cCPan::CPan_Show_Enable_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn) {
  CPan_Show_Items(aType, aFirst, aLast, aSkip, aOn);
  CPan_Enable_Items(aType, aFirst, aLast, aSkip, aOn);
}

void cCPan::CPan_Show_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aShow) {
  if (aShow) CPan_Show_Item_Range(aType, aFirst, aLast, aSkip);
  else CPan_Hide_Item_Range(aType, aFirst, aLast, aSkip);
}

void cCPan::CPan_Show_Item_Range(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip) {
  CtlList ch;
  mItems.Set_Visible(aType, aFirst, aLast, aSkip, true, &ch);
  CPan_Redraw(ch);
}

void cCPan::CPan_Hide_Item_Range(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip) {
  if (aType == CtlType_EText && mFocusEText >= aFirst && mFocusEText <= aLast && mFocusEText != aSkip) Util_Leave();
  for (int16_t n = std::max<int16_t>(aFirst, 1); n <= aLast; ++n) {
    if (n == aSkip) continue;
    Rect b{};
    if (mShown && mItems.Item_U8(aType, n, CtlOff_Visible) && CPan_Get_Item_Bounds(aType, n, &b)) {
      CPan_Set_Port();
      Look3D_Erase_Rect(b);
    }
  }
  CtlList ch;
  mItems.Set_Visible(aType, aFirst, aLast, aSkip, false, &ch);
}

void cCPan::CPan_Enable_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aEnable) {
  if (!aEnable && aType == CtlType_EText && mFocusEText >= aFirst && mFocusEText <= aLast && mFocusEText != aSkip &&
      mItems.Item_U8(aType, mFocusEText, CtlOff_Enabled))
    Util_Leave();
  CtlList ch;
  mItems.Set_Enabled(aType, aFirst, aLast, aSkip, aEnable, &ch);
  CPan_Redraw(ch);
}

bool cCPan::CPan_Is_Item_Enabled(int16_t aType, int16_t aNum) {
  const uint8_t *r = mItems.Items_Get(aType, aNum);
  return r && r[CtlOff_Enabled] == mActive;
}

bool cCPan::CPan_Is_Item_Visible(int16_t aType, int16_t aNum) { return mItems.Item_U8(aType, aNum, CtlOff_Visible) != 0; }

void cCPan::CPan_Set_Check_State(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, int16_t aState) {
  CtlList ch;
  mItems.Set_Check_State(aType, aFirst, aLast, aSkip, aState, &ch);
  CPan_Redraw(ch);
}

void cCPan::CPan_Set_Checked(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn) {
  CPan_Set_Check_State(aType, aFirst, aLast, aSkip, aOn ? Check_On : Check_Off);
}

void cCPan::CPan_Set_PunchB_State(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aPressed) {
  CtlList ch;
  mItems.Set_PunchB_State(aFirst, aLast, aSkip, aPressed, &ch);
  CPan_Redraw(ch);
}

bool cCPan::CPan_Is_PunchB_Pressed(int16_t aNum) { return mItems.Item_U8(CtlType_PunchB, aNum, PunchBOff_Pressed) != 0; }

void cCPan::CPan_Set_InvButt_Hilite(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn) {
  CtlList ch;
  mItems.Set_InvButt_Hilite(aFirst, aLast, aSkip, aOn, &ch);
  CPan_Redraw(ch);
}

void cCPan::CPan_Set_PUMenu_Value(int16_t aNum, int16_t aValue) {
  CtlList ch;
  mItems.Set_PUMenu_Value(aNum, aValue, &ch);
  CPan_Redraw(ch);
}

int16_t cCPan::CPan_Get_PUMenu_Value(int16_t aNum) { return mItems.Item_I16(CtlType_PUMenu, aNum, PUMenuOff_Value); }

void cCPan::CPan_Set_PUMatrix_Value(int16_t aNum, int16_t aValue, int16_t aRows, int16_t aCols) {
  CtlList ch;
  mItems.Set_PUMatrix_Value(aNum, aValue, aRows, aCols, &ch);
  CPan_Redraw(ch);
}

void cCPan::CPan_Mark_PUMatrix_Cell(int16_t aNum, int16_t aCell, bool aMarked) {
  mItems.Mark_PUMatrix_Cell(aNum, aCell, aMarked);
}

int16_t cCPan::CPan_Get_PUMatrix_Value(int16_t aNum) { return mItems.Item_I16(CtlType_PUMatrix, aNum, PUMxOff_Value); }

void cCPan::CPan_Set_PUMatrix_Cancel(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aFlag) {
  mItems.Set_PUMatrix_Cancel(aFirst, aLast, aSkip, aFlag);
}

void cCPan::CPan_Enable_PUMatrix_Cells(int16_t aNum, int16_t aFirst, int16_t aLast, bool aEnable) {
  CtlList ch;
  mItems.Enable_PUMatrix_Cells(aNum, aFirst, aLast, aEnable, &ch);
  CPan_Redraw(ch);
}

int16_t cCPan::CPan_Get_PUMatrix_Cell_Width(int16_t aNum) {
  const uint8_t *r = mItems.Items_Get(CtlType_PUMatrix, aNum);
  if (!r) return 0;
  int16_t w = mItems.Get_I16(r, PUMxOff_CellW);
  Rect rc = mItems.Get_Rect(r, CtlOff_Rect);
  if (w > 0) return w;
  if (w == 0) return static_cast<int16_t>(rc.right - rc.left - 4);
  const int16_t cols = mItems.Get_I16(r, PUMxOff_Cols), rows = mItems.Get_I16(r, PUMxOff_Rows);
  Gr_Set_Text_Font(static_cast<int16_t>(-mItems.Get_I16(r, PUMxOff_CellFont)), mItems.Get_I16(r, PUMxOff_CellSize),
                   r[PUMxOff_CellStyle], false);
  int32_t widest = 0;
  for (int32_t c = 1; c <= cols * rows && c <= PUMx_Max_Cells; ++c) {
    cStr t;
    CPan_Get_PUMatrix_Cell_Text(aNum, static_cast<int16_t>(c), &t);
    widest = std::max(widest, Str_Get_Width(&t));
  }
  widest += 6;
  if (cols == 1) widest = std::max<int32_t>(widest, rc.right - rc.left - 4);
  return static_cast<int16_t>(widest);
}

cPUMatrix *cCPan::CPan_New_PUMatrix(int16_t aNum) {
  const uint8_t *r = mItems.Items_Get(CtlType_PUMatrix, aNum);
  if (!r) return nullptr;
  cPUMatrix *mx = new cPUMatrix;
  mx->PUMatrix_Init(mItems, r);
  return mx;
}

void cCPan::CPan_Set_Item_StrNum(int16_t aType, int16_t aNum, int16_t aStrNum) {
  uint8_t *r = mItems.Items_Get(aType, aNum);
  if (!r || mItems.Get_I16(r, CtlOff_StrNum) == aStrNum) return;
  bool erased = false;
  if (mShown && r[CtlOff_Visible]) {
    cStr text;
    CPan_Get_Item_Text(aType, aNum, &text);
    CPan_Set_Port();
    Label_Erase(FaceItem{&mItems, r, aType}, &text);
    erased = true;
  }
  mItems.Set_I16(r, CtlOff_StrNum, aStrNum);
  if (aType == CtlType_Butt || aType == CtlType_InvButt) mItems.Set_I16(r, CtlOff_TextH, 0);
  if (erased) CPan_Draw_Item_Range(aType, aNum, aNum, 0);
}

void cCPan::CPan_Offset_Item(int16_t aType, int16_t aNum, int16_t dh, int16_t dv, int16_t aFlags, bool aRedraw) {
  Rect before{};
  bool had = CPan_Get_Item_Bounds(aType, aNum, &before);
  if (!mItems.Offset_Item(aType, aNum, dh, dv, aFlags) || !had || !aRedraw || !mShown || !mWnd) return;
  Rect after{};
  CPan_Get_Item_Bounds(aType, aNum, &after);
  mWnd->Wnd_Set_Port();
  Wnd_Inval_Rect(before);
  Wnd_Inval_Rect(after);
}

void cCPan::CPan_Move_Item_To(int16_t aType, int16_t aNum, Pt aPt, bool aRedraw) {
  Rect r = mItems.Item_Rect(aType, aNum);
  CPan_Offset_Item(aType, aNum, static_cast<int16_t>(aPt.x - r.left), static_cast<int16_t>(aPt.y - r.top), 3, aRedraw);
}

void cCPan::Util_Set_Rect(const Rect &aRect, int16_t aMoveItems, bool aInval) {
  const int16_t dh = static_cast<int16_t>(aRect.left - mRect.left), dv = static_cast<int16_t>(aRect.top - mRect.top);
  cUtil::Util_Set_Rect(aRect, aMoveItems, aInval);
  if (!aMoveItems || (dh == 0 && dv == 0)) return;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= mItems.Items_Count(t); ++n) mItems.Offset_Item(t, n, dh, dv, 3);
}
