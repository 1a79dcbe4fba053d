// The panel worksheet: item hit test, selection marks, drags, resizing,
// nudges, inserting and deleting items with their texts, the rubber band.
#include "wrkshtcpan.h"

#include <windows.h>

#include "bug.h"
#include "cntlattrtabl.h"
#include "cpan.h"
#include "editresloc.h"
#include "faces.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "itemaddcmd.h"
#include "itemdelcmd.h"
#include "itemlisttabl.h"
#include "itemmovecmd.h"
#include "itempalcpan.h"
#include "itemscrapvlt.h"
#include "itemsizecmd.h"
#include "msgloop.h"
#include "rectpt.h"
#include "strlist.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "tbxscrap.h"
#include "uapp.h"
#include "undocmd.h"
#include "uwnd.h"
#include "wrkshtcalc.h"
#include "wrkshtitems.h"
#include "wrkshtwnd.h"

namespace {

constexpr int16_t kFrameColor = 2;

// The model panel lives in a window that is never shown: while the
// worksheet measures or draws it, the panel takes the worksheet window as
// its own, so that what it draws and measures lands on the worksheet.
class ModelPort {
 public:
  ModelPort(cCPan *aPanel, cUWnd *aWnd) : mPanel(aPanel), mOld(aPanel ? aPanel->mWnd : nullptr) {
    if (mPanel && aWnd) mPanel->mWnd = aWnd;
    if (aWnd) aWnd->Wnd_Set_Port();
  }
  ~ModelPort() {
    if (mPanel) mPanel->mWnd = mOld;
  }

 private:
  cCPan *mPanel;
  cUWnd *mOld;
};

// The panel's own string list, written back at each change.
class PanelTexts : public WrkShtItemTexts {
 public:
  PanelTexts(int16_t aKind, int16_t aID) : mKind(aKind), mID(static_cast<uint16_t>(aID)) {}
  bool Texts_Insert(int16_t aPos, const std::u16string &aText) override {
    return StrList_Insert_Res_Str(reinterpret_cast<const UniChar *>(aText.data()),
                                  static_cast<int32_t>(aText.size()), mKind, mID, aPos, true) == aPos;
  }
  void Texts_Delete(int16_t aPos) override { StrList_Delete_Res_Str(mKind, mID, aPos); }

 private:
  int16_t mKind;
  uint16_t mID;
};

int16_t List_Kind(const cCPan *m) { return m->mCaptListKind ? m->mCaptListKind : static_cast<int16_t>(UIDef_UlSL); }

void Invert_Frame(const Rect &r) {
  if (r.right - r.left < 2 || r.bottom - r.top < 2) {
    Gr_Invert_Rect(r);
    return;
  }
  Gr_Invert_Rect(Rect{r.left, r.top, r.right, static_cast<int16_t>(r.top + 1)});
  Gr_Invert_Rect(Rect{r.left, static_cast<int16_t>(r.bottom - 1), r.right, r.bottom});
  Gr_Invert_Rect(Rect{r.left, static_cast<int16_t>(r.top + 1), static_cast<int16_t>(r.left + 1),
                      static_cast<int16_t>(r.bottom - 1)});
  Gr_Invert_Rect(Rect{static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.top + 1), r.right,
                      static_cast<int16_t>(r.bottom - 1)});
}

Rect WrkshtcpanWin_Union(const Rect &a, const Rect &b) {
  if (Rect_Is_Empty(a)) return b;
  if (Rect_Is_Empty(b)) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Covers(const Rect &aOuter, const Rect &aInner) {
  return aInner.left >= aOuter.left && aInner.top >= aOuter.top && aInner.right <= aOuter.right &&
         aInner.bottom <= aOuter.bottom;
}

}  // namespace

cCPan *cWrkShtCPan::WrkShtCPan_Model() const { return dynamic_cast<cCPan *>(mWrapped); }

void cWrkShtCPan::WrkShtCPan_Note(const char *aWhat) {
  if (mItemList) mItemList->ItemList_Refresh(true);
  if (auto *w = dynamic_cast<cWrkShtWnd *>(mWnd)) w->WrkSht_Note(aWhat, this);
}

void cWrkShtCPan::WrkShtCPan_Palette_Gone() {
  mItemList = nullptr;
  mPalWnd = nullptr;
}

// ---- the utility's operations ----

void cWrkShtCPan::Obj_Dispose() {
  Close_Palette();
  cWrkShtUtil::Obj_Dispose();
}

void cWrkShtCPan::Close_Palette() {
  cUWnd *w = mPalWnd;
  if (!w) return;
  if (auto *pal = dynamic_cast<cItemPalCPan *>(w->UWnd_Get_Util(1))) pal->mUtil = nullptr;
  WrkShtCPan_Palette_Gone();
  Wnd_Close(w);
}

bool cWrkShtCPan::Util_Do_KeyDown() {
  if ((wKeyCode == VK_BACK || wKeyCode == VK_DELETE) && mSelMode == WrkShtSel_Items && !mSel.Is_Empty()) {
    WrkShtCPan_Delete_Sel(true);
    return true;
  }
  return cWrkShtUtil::Util_Do_KeyDown();
}

bool cWrkShtCPan::Util_Enable_EditItems() {
  if (mSelMode == WrkShtSel_Items && !mSel.Is_Empty()) return true;
  return cWrkShtUtil::Util_Enable_EditItems();
}

bool cWrkShtCPan::Util_Enable_PasteItem() {
  if (Scrap_Has_Type(WrkSht_Scrap_CPIT)) return true;
  return cWrkShtUtil::Util_Enable_PasteItem();
}

bool cWrkShtCPan::Util_Do_EditCmd(int16_t aCmd) {
  const int16_t cut = wApp->UApp_Get_EditCmdID(2), copy = wApp->UApp_Get_EditCmdID(3),
                clear = wApp->UApp_Get_EditCmdID(5);
  if (aCmd == 0 || (aCmd != cut && aCmd != copy && aCmd != clear)) return cWrkShtUtil::Util_Do_EditCmd(aCmd);
  if (mSelMode != WrkShtSel_Items || mSel.Is_Empty()) return true;
  if (aCmd == copy) {
    WrkShtCPan_Copy_Sel();
  } else if (aCmd == clear) {
    WrkShtCPan_Delete_Sel(true);
  } else if (WrkShtCPan_Copy_Sel()) {
    // Only what reached the clipboard may go.
    WrkShtCPan_Delete_Sel(true);
  }
  return true;
}

bool cWrkShtCPan::Util_Do_Paste() {
  if (WrkShtCPan_Paste()) return true;
  return cWrkShtUtil::Util_Do_Paste();
}

void cWrkShtCPan::Util_Will_Hide() {
  Close_Palette();
  cWrkShtUtil::Util_Will_Hide();
}

void cWrkShtCPan::Util_Draw_All() {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !mWnd) {
    cWrkShtUtil::Util_Draw_All();
    return;
  }
  {
    ModelPort port(m, mWnd);
    Gr_Set_Clip_Rect(mRect, false);
    m->Util_Draw_Content();
    Gr_Set_Color_Index(kFrameColor);
    Gr_Pen_Normal();
    Gr_Frame_Rect(mRect);
    Gr_Clip_To_Port();
  }
  if (!mSelDrawn) return;
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    size_t len = 0;
    const uint8_t *rec = mSel.Get(i, &len);
    WrkShtUtil_Draw_SelMark(rec, len);
  }
}

// ---- the worksheet utility's contract, mode 2 ----

cItemListTabl *cWrkShtCPan::WrkShtCPan_New_List() { return new cItemListTabl; }

void cWrkShtCPan::WrkShtUtil_Show_Edit_Pallette() {
  auto *w = dynamic_cast<cWrkShtWnd *>(mWnd);
  cCPan *m = WrkShtCPan_Model();
  if (!w || !m) return;
  if (mPalWnd) {
    Wnd_Create(mPalWnd);   // shown again
    return;
  }
  auto *pal = new cItemPalCPan;
  cItemListTabl *list = WrkShtCPan_New_List();
  cUtil *utils[2] = {pal, list};
  cUWnd *pw = UWnd_Create_Res_Whole(new cUWnd, ItemPal_ResID, utils, 2);
  if (!pw) return;
  pal->mList = list;
  pal->mModelWnd = w->mModel;
  pal->mModel = m;
  pal->mWrkWnd = w;
  pal->mUtil = this;
  list->mPalette = pal;
  list->mUtil = this;
  mItemList = list;
  mPalWnd = pw;
  list->ItemList_Refresh(false);
  Wnd_Create(pw);
  WrkShtCPan_Note("palette");
}

bool cWrkShtCPan::WrkShtUtil_Nudge(int16_t aDir) {
  if (mSelMode != WrkShtSel_Items) return cWrkShtUtil::WrkShtUtil_Nudge(aDir);
  const int16_t dx = aDir == 2 ? -1 : aDir == 4 ? 1 : 0, dy = aDir == 1 ? -1 : aDir == 3 ? 1 : 0;
  ItemMoveArgs a{WrkShtMove_Both, dx, dy};
  Undo_Start_Cmd(new cItemMoveCmd, mWnd, this, 0, 0, &a);
  WrkShtCPan_Offset_Sel(WrkShtMove_Both, dx, dy);
  return true;
}

void cWrkShtCPan::WrkShtUtil_Draw_SelMark(const uint8_t *aRec, size_t aLen) {
  int16_t t = 0, n = 0;
  cCPan *m = WrkShtCPan_Model();
  if (mSelMode != WrkShtSel_Items || !WrkSht_Item_Of_Rec(aRec, aLen, &t, &n)) {
    cWrkShtUtil::WrkShtUtil_Draw_SelMark(aRec, aLen);
    return;
  }
  if (!m || !mWnd || !m->mItems.Items_Get(t, n)) return;
  const Rect label = WrkSht_Item_Has_Label(m->mItems, t, n) ? Label_Rect(t, n) : Rect{0, 0, 0, 0};
  mWnd->Wnd_Set_Port();
  if (WrkSht_Item_Has_Rect(m->mItems, t, n)) {
    const Rect r = m->mItems.Item_Rect(t, n);
    Invert_Frame(r);
    for (int16_t h = 1; h <= 8; ++h) Gr_Invert_Rect(WrkSht_Handle_Rect(r, h));
  }
  if (!Rect_Is_Empty(label)) Invert_Frame(label);
}

void cWrkShtCPan::WrkShtUtil_Erase_SelMark(const uint8_t *aRec, size_t aLen) {
  int16_t t = 0, n = 0;
  if (mSelMode == WrkShtSel_Items && WrkSht_Item_Of_Rec(aRec, aLen, &t, &n)) WrkShtCPan_Inval_Item(t, n);
  cWrkShtUtil::WrkShtUtil_Erase_SelMark(aRec, aLen);
}

void cWrkShtCPan::WrkShtUtil_Open_Sel(const uint8_t *aRec, size_t aLen) {
  int16_t t = 0, n = 0;
  if (mSelMode == WrkShtSel_Items && mSel.Count() == 1 && WrkSht_Item_Of_Rec(aRec, aLen, &t, &n)) {
    WrkSht_Open_Item_Attr(this, WrkShtCPan_Model(), t, n);
    WrkShtCPan_Note("open item");
  }
  cWrkShtUtil::WrkShtUtil_Open_Sel(aRec, aLen);
}

void cWrkShtCPan::WrkShtUtil_Add_SelRec(const uint8_t *aRec, size_t aLen) {
  int16_t t = 0, n = 0;
  if (mSelMode == WrkShtSel_Items && WrkSht_Item_Of_Rec(aRec, aLen, &t, &n))
    mSel.Insert(WrkSht_Item_Sel_Pos(mSel, t, n), aRec, aLen);
  else
    cWrkShtUtil::WrkShtUtil_Add_SelRec(aRec, aLen);
}

bool cWrkShtCPan::WrkShtUtil_Click_Body(Pt aPt, Rect *aBand) {
  Rect band{};
  if (!cWrkShtUtil::WrkShtUtil_Click_Body(aPt, &band)) return false;
  if (aBand) *aBand = band;
  cCPan *m = WrkShtCPan_Model();
  if (!m || band.right - band.left < 2 || band.bottom - band.top < 2) return true;
  // Items toggled by the band: a group frame only when the band holds it
  // whole, so that a band drawn inside a frame picks what the frame holds.
  std::vector<std::pair<int16_t, int16_t>> hit;
  {
    ModelPort port(m, mWnd);
    for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
      for (int16_t n = 1; n <= m->mItems.Items_Count(t); ++n) {
        Rect e{}, x{};
        if (!m->mItems.Item_U8(t, n, CtlOff_Visible) || !m->CPan_Get_Item_Bounds(t, n, &e)) continue;
        if (t == CtlType_GFrame ? Covers(band, e) : Rect_Intersect(band, e, &x)) hit.push_back({t, n});
      }
  }
  for (const auto &h : hit) {
    uint8_t rec[WrkSht_ItemRec_Len];
    WrkSht_Item_Rec(h.first, h.second, rec);
    WrkShtUtil_Select(WrkShtSel_Items, WrkShtOp_Toggle, rec, sizeof rec);
  }
  WrkShtCPan_Note("band");
  return true;
}

bool cWrkShtCPan::WrkShtUtil_Click_Hit(Pt aPt, int16_t aHitKind) {
  if (aHitKind != 2) return cWrkShtUtil::WrkShtUtil_Click_Hit(aPt, aHitKind);
  return WrkShtCPan_Click_Item(aPt);
}

bool cWrkShtCPan::WrkShtUtil_Hit_Test(Pt aPt, int16_t *aHitKind, int16_t *aCursor, bool aClick) {
  mHitType = mHitNum = mHitHandle = 0;
  if (cWrkShtUtil::WrkShtUtil_Hit_Test(aPt, aHitKind, aCursor, aClick)) return true;
  cCPan *m = WrkShtCPan_Model();
  if (!aClick || !m) return false;
  static const cWrkShtSel kNone;
  const cWrkShtSel &sel = mSelMode == WrkShtSel_Items ? mSel : kNone;
  int16_t t = 0, n = 0, h = 0;
  if (!WrkSht_Item_Hit(m->mItems, sel, aPt, [this](int16_t aT, int16_t aN) { return Label_Rect(aT, aN); }, &t,
                       &n, &h))
    return false;
  mHitType = t;
  mHitNum = n;
  mHitHandle = h;
  *aHitKind = 2;
  return true;
}

// ---- items ----

Rect cWrkShtCPan::Label_Rect(int16_t aType, int16_t aNum) {
  cCPan *m = WrkShtCPan_Model();
  uint8_t *r = m ? m->mItems.Items_Get(aType, aNum) : nullptr;
  if (!r || m->mItems.Get_I16(r, CtlOff_StrNum) == 0 || m->mItems.Get_I16(r, CtlOff_TextH) <= 0)
    return Rect{0, 0, 0, 0};
  ModelPort port(m, mWnd);
  cStr text;
  m->CPan_Get_Item_Text(aType, aNum, &text);
  return Label_Get_Rect(FaceItem{&m->mItems, r, aType}, &text);
}

void cWrkShtCPan::WrkShtCPan_Inval_Item(int16_t aType, int16_t aNum) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !mWnd || !mShown) return;
  Rect b{};
  ModelPort port(m, mWnd);
  if (!m->CPan_Get_Item_Bounds(aType, aNum, &b)) return;
  mWnd->Wnd_Set_Port();
  Wnd_Inval_InsetRect(b, -2, -2);
}

std::u16string cWrkShtCPan::WrkShtCPan_Item_Text(int16_t aType, int16_t aNum) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || m->mItems.Item_I16(aType, aNum, CtlOff_StrNum) == 0) return u"";
  cStr text;
  m->CPan_Get_Item_Text(aType, aNum, &text);
  if (text.Str_Is_Empty()) return u"";
  std::u16string out(static_cast<size_t>(text.mLen) + 1, u'\0');
  const int32_t n = text.Str_Copy_To_Wide(reinterpret_cast<UniChar *>(&out[0]), static_cast<int32_t>(out.size()), true);
  out.resize(static_cast<size_t>(n > 0 ? n : 0));
  return out;
}

bool cWrkShtCPan::WrkShtCPan_Insert_Item(int16_t aType, int16_t aNum, const uint8_t *aRec,
                                         const std::u16string &aText, bool aSelect, bool aDraw, bool aInval,
                                         int16_t *aMade) {
  cCPan *m = WrkShtCPan_Model();
  if (!m) return false;
  const int16_t kind = List_Kind(m);
  if (!EditedResTbl_Find_Location(kind, static_cast<uint16_t>(m->mResID))) return false;
  PanelTexts texts(kind, m->mResID);
  int16_t num = aNum;
  if (!WrkSht_Insert_Item(&m->mItems, &texts, aType, &num, aRec, aText, static_cast<uint8_t>(kind), m->mResID))
    return false;
  if (aSelect) {
    uint8_t rec[WrkSht_ItemRec_Len];
    WrkSht_Item_Rec(aType, num, rec);
    WrkShtUtil_Set_Selected(WrkShtSel_Items, true, aDraw, rec, sizeof rec);
  }
  if (aInval) WrkShtCPan_Inval_Item(aType, num);
  if (aMade) *aMade = num;
  return true;
}

bool cWrkShtCPan::WrkShtCPan_Move_Item(int16_t aType, int16_t aFrom, int16_t aTo) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !m->mItems.Items_Get(aType, aFrom)) return false;
  const int16_t kind = List_Kind(m);
  if (!EditedResTbl_Find_Location(kind, static_cast<uint16_t>(m->mResID))) return false;
  Util_Leave();
  WrkShtCPan_Inval_Item(aType, aFrom);
  PanelTexts texts(kind, m->mResID);
  if (!WrkSht_Move_Item(&m->mItems, &texts, aType, aFrom, aTo, WrkShtCPan_Item_Text(aType, aFrom),
                        static_cast<uint8_t>(kind), m->mResID))
    return false;
  Undo_Clear_Cmd();
  WrkShtCPan_Inval_Item(aType, aTo);
  WrkShtCPan_Note("reorder");
  return true;
}

void cWrkShtCPan::WrkShtCPan_Delete_Sel(bool aUndoable) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || mSelMode != WrkShtSel_Items) return;
  if (aUndoable) Undo_Start_Cmd(new cItemDelCmd, mWnd, this, 0, 0, nullptr);
  const int16_t kind = List_Kind(m);
  PanelTexts texts(kind, m->mResID);
  // From the last record to the first: the numbers of the items still to
  // go do not change.
  for (int32_t i = mSel.Count() - 1; i >= 0; --i) {
    size_t len = 0;
    const uint8_t *p = mSel.Get(i, &len);
    int16_t t = 0, n = 0;
    if (!WrkSht_Item_Of_Rec(p, len, &t, &n)) continue;
    uint8_t rec[WrkSht_ItemRec_Len];
    WrkSht_Item_Rec(t, n, rec);
    WrkShtCPan_Inval_Item(t, n);
    WrkShtUtil_Set_Selected(WrkShtSel_Items, false, false, rec, sizeof rec);
    WrkSht_Delete_Item(&m->mItems, &texts, t, n, static_cast<uint8_t>(kind), m->mResID);
  }
  WrkShtCPan_Note("delete");
}

void cWrkShtCPan::WrkShtCPan_Set_Item_Rect(int16_t aType, int16_t aNum, const Rect &aRect, bool aUndoable) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !m->mItems.Items_Get(aType, aNum)) return;
  if (aUndoable) {
    ItemSizeArgs a{aType, aNum, m->mItems.Item_Rect(aType, aNum)};
    Undo_Start_Cmd(new cItemSizeCmd, mWnd, this, 0, 0, &a);
  }
  const Rect r = WrkSht_Item_Fit_Rect(m->mItems, aType, aNum, aRect);
  WrkShtCPan_Inval_Item(aType, aNum);
  m->mItems.Set_Item_Rect(aType, aNum, r, 3);
  WrkShtCPan_Inval_Item(aType, aNum);
  WrkShtCPan_Note("size");
}

void cWrkShtCPan::WrkShtCPan_Offset_Sel(int16_t aKind, int16_t aDx, int16_t aDy) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || mSelMode != WrkShtSel_Items) return;
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    int16_t t = 0, n = 0;
    if (!WrkSht_Sel_Item(mSel, i, &t, &n)) continue;
    WrkShtCPan_Inval_Item(t, n);
    m->mItems.Offset_Item(t, n, aDx, aDy, aKind);
    WrkShtCPan_Inval_Item(t, n);
  }
  WrkShtCPan_Note("move");
}

void cWrkShtCPan::WrkShtCPan_Sel_Scrap(cItemScrapVLT *aOut) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || mSelMode != WrkShtSel_Items) return;
  for (int32_t i = 0; i < mSel.Count(); ++i) {
    int16_t t = 0, n = 0;
    if (WrkSht_Sel_Item(mSel, i, &t, &n))
      aOut->Scrap_Add(m->mItems, t, n, WrkShtCPan_Item_Text(t, n));
  }
}

void cWrkShtCPan::WrkShtCPan_Select_Scrap(const cItemScrapVLT &aScrap) {
  if (CurUtil) CurUtil_Leave();
  Util_Leave();
  for (const ItemScrapLine &l : aScrap.mLines) {
    uint8_t rec[WrkSht_ItemRec_Len];
    WrkSht_Item_Rec(l.mType, l.mNum, rec);
    WrkShtUtil_Set_Selected(WrkShtSel_Items, true, true, rec, sizeof rec);
  }
}

int32_t cWrkShtCPan::WrkShtCPan_Insert_Scrap(const cItemScrapVLT &aScrap, bool aAppend, int16_t aDx, int16_t aDy,
                                             bool aDraw) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || aScrap.mOrder != m->mItems.mOrder) return 0;
  int32_t done = 0;
  for (const ItemScrapLine &l : aScrap.mLines) {
    int16_t made = 0;
    if (!WrkShtCPan_Insert_Item(l.mType, aAppend ? 0 : l.mNum, l.mRec.data(), l.mText, true, aDraw && !aDx && !aDy,
                                false, &made))
      break;
    if (aDx || aDy) m->mItems.Offset_Item(l.mType, made, aDx, aDy, WrkShtMove_Both);
    WrkShtCPan_Inval_Item(l.mType, made);
    ++done;
  }
  WrkShtCPan_Note("insert");
  return done;
}

// ---- presses ----

bool cWrkShtCPan::WrkShtCPan_Click_Item(Pt aPt) {
  const int16_t t = mHitType, n = mHitNum, h = mHitHandle;
  uint8_t rec[WrkSht_ItemRec_Len];
  WrkSht_Item_Rec(t, n, rec);
  int32_t index = -1;
  const bool dbl = Mouse_Click_Count() >= 2;
  const bool selected = WrkShtUtil_Find_Sel(WrkShtSel_Items, rec, sizeof rec, &index);
  const bool shift = Key_Is_Down_Evt(VK_SHIFT), ctrl = Key_Is_Down_Evt(VK_CONTROL);
  if (!shift && dbl) {
    if (selected) WrkShtUtil_Select(WrkShtSel_Items, WrkShtOp_Plain, rec, sizeof rec);
    return true;
  }
  int16_t axis = WrkShtAxis_Free;
  if (shift) axis = Mouse_Wait_Drag(aPt, 1, -2147483647 - 1);
  if (!selected || (shift && axis <= 0)) {
    if (!WrkShtUtil_Select(WrkShtSel_Items, shift ? WrkShtOp_Toggle : WrkShtOp_Plain, rec, sizeof rec)) return true;
    WrkShtCPan_Note("select");
  }
  if (shift && axis <= 0) return true;
  if (h < 1) WrkShtCPan_Drag_Sel(aPt, t, n, h, shift ? axis : static_cast<int16_t>(WrkShtAxis_Free), ctrl);
  else WrkShtCPan_Size_Item(aPt, t, n, h);
  return true;
}

void cWrkShtCPan::WrkShtCPan_Drag_Sel(Pt aPt, int16_t aType, int16_t aNum, int16_t aHandle, int16_t aAxis,
                                      bool aCopy) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !mWnd) return;
  int16_t t = aType, n = aNum;
  if (aCopy && !WrkShtCPan_Duplicate_Sel(&t, &n)) return;
  const bool hasRect = WrkSht_Item_Has_Rect(m->mItems, t, n), hasLabel = WrkSht_Item_Has_Label(m->mItems, t, n);
  const WrkShtDragParts parts = WrkSht_Drag_Parts(hasRect, hasLabel, aHandle == -1, Key_Is_Down_Evt(VK_MENU));
  Rect shape{0, 0, 0, 0};
  if (parts.mRect) shape = m->mItems.Item_Rect(t, n);
  if (parts.mLabel) shape = WrkshtcpanWin_Union(shape, Label_Rect(t, n));
  if (Rect_Is_Empty(shape)) shape = m->mItems.Item_Rect(t, n);
  // The copies are drawn before the drag begins: drawn from inside the
  // drag's loop, they would leave it reading the pointer off the window.
  if (aCopy) mWnd->Wnd_Update();
  mWnd->Wnd_Set_Port();
  Rect r = shape;
  const int16_t flags = aAxis == WrkShtAxis_Horz ? Drag_Horizontal : aAxis == WrkShtAxis_Vert ? Drag_Vertical : 0;
  Drag_Track_Rect(&r, aPt, 0, flags, mWnd->Wnd_Get_ContentRect(), 2, nullptr, 0);
  const int16_t dx = static_cast<int16_t>(r.left - shape.left), dy = static_cast<int16_t>(r.top - shape.top);
  if (dx != 0 || dy != 0) {
    const int16_t kind = WrkSht_Move_Kind(hasLabel, parts);
    ItemMoveArgs a{kind, dx, dy};
    if (!aCopy) Undo_Start_Cmd(new cItemMoveCmd, mWnd, this, 0, 0, &a);
    WrkShtCPan_Offset_Sel(kind, dx, dy);
  }
  // One undo takes the copies away, moved or not.
  if (aCopy) Undo_Start_Cmd(new cItemAddCmd, mWnd, this, 0, 0, nullptr);
}

void cWrkShtCPan::WrkShtCPan_Size_Item(Pt aPt, int16_t aType, int16_t aNum, int16_t aHandle) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !mWnd || aHandle < 1 || aHandle > 8) return;
  // As a worksheet utility's handles: a side handle moves the corner
  // beside it along its own axis only.
  static const int16_t kMode[9] = {0, 1, 2, 3, 4, 3, 4, 2, 4};
  static const int16_t kFlags[9] = {0, 0, 0, 0, 0, Drag_Horizontal, Drag_Horizontal, Drag_Vertical, Drag_Vertical};
  const Rect old = m->mItems.Item_Rect(aType, aNum);
  mWnd->Wnd_Set_Port();
  Rect r = old;
  if (!Drag_Track_Rect(&r, aPt, kMode[aHandle], kFlags[aHandle], mRect, 2, nullptr, 0)) return;
  const int16_t h = aHandle;
  const bool left = h == 1 || h == 3 || h == 5, top = h == 1 || h == 2 || h == 7;
  const int32_t dx = left ? r.left - old.left : r.right - old.right;
  const int32_t dy = top ? r.top - old.top : r.bottom - old.bottom;
  const Rect next = WrkSht_Track_Rect(old, h, WrkShtAxis_Free, dx, dy);
  if (!Rect_Is_Equal(next, old)) WrkShtCPan_Set_Item_Rect(aType, aNum, next, true);
}

bool cWrkShtCPan::WrkShtCPan_Duplicate_Sel(int16_t *aType, int16_t *aNum) {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !EditedResTbl_Find_Location(List_Kind(m), static_cast<uint16_t>(m->mResID))) return false;
  cItemScrapVLT s;
  WrkShtCPan_Sel_Scrap(&s);
  if (CurUtil) CurUtil_Leave();
  Util_Leave();
  for (const ItemScrapLine &l : s.mLines) {
    int16_t made = 0;
    if (!WrkShtCPan_Insert_Item(l.mType, 0, l.mRec.data(), l.mText, true, true, true, &made)) return false;
    if (l.mType == *aType && l.mNum == *aNum) *aNum = made;
  }
  WrkShtCPan_Note("duplicate");
  return true;
}
