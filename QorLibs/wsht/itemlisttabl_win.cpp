// The item palette's list (itemlisttabl.h).
#include "itemlisttabl.h"

#include <cstdio>

#include "cntlattrtabl.h"
#include "cpan.h"
#include "itempalcpan.h"
#include "strlist.h"
#include "tbxinput.h"
#include "te.h"
#include "uidef.h"
#include "uwnd.h"
#include "wrkshtcpan.h"
#include "wrkshtlinedrag.h"

namespace {

// A cell's text as the list's cells take it: one byte a character, as a
// text set from bytes reads them back, so that a text opened for editing
// comes back the same; only characters past 255 cannot be told.
void ItemlisttablWin_Narrow(const cStr &aText, char *aOut, int32_t aSize) {
  if (aSize <= 0) return;
  int32_t i = 0;
  for (; i + 1 < aSize && i < aText.mLen; ++i) {
    const UniChar c = aText.Str_Get_Char(i);
    aOut[i] = c < 0x100 ? static_cast<char>(c) : '?';
  }
  aOut[i] = 0;
}

// A typed string number: 0 (no text) to 32767.
bool ItemlisttablWin_StrID(const cStr &aText, int16_t *aOut) {
  const int32_t v = aText.Str_Get_Long();
  if (v < 0 || v > 32767) return false;
  *aOut = static_cast<int16_t>(v);
  return true;
}

void ItemlisttablWin_Mark(bool aOn, char *aOut, int32_t aSize) {
  cStr x;
  if (aOn) x.Str_Get_StrList_Item(UIDef_UlSL, ItemList_ResID, 7);
  ItemlisttablWin_Narrow(x, aOut, aSize);
}

}  // namespace

void cItemListTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  cCPan *m = mUtil ? mUtil->WrkShtCPan_Model() : nullptr;
  int16_t t = 0, n = 0;
  if (!m || !m->mItems.Items_From_Global(aLine, &t, &n)) return;
  cStr s;
  switch (aSector) {
    case ItemList_Type: cCPan::CPan_Get_Type_Name(t, &s); ItemlisttablWin_Narrow(s, aOut, aSize); break;
    case ItemList_Num: snprintf(aOut, static_cast<size_t>(aSize), "%d", n); break;
    case ItemList_Act: ItemlisttablWin_Mark(m->mItems.Item_U8(t, n, CtlOff_Enabled) != 0, aOut, aSize); break;
    case ItemList_Vis: ItemlisttablWin_Mark(m->mItems.Item_U8(t, n, CtlOff_Visible) != 0, aOut, aSize); break;
    case ItemList_StrID:
      snprintf(aOut, static_cast<size_t>(aSize), "%d", m->mItems.Item_I16(t, n, CtlOff_StrNum));
      break;
    case ItemList_Text:
      if (m->mItems.Item_I16(t, n, CtlOff_StrNum) != 0) m->CPan_Get_Item_Text(t, n, &s);
      ItemlisttablWin_Narrow(s, aOut, aSize);
      break;
    default: break;
  }
}

void cItemListTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) {
  cCPan *m = mUtil ? mUtil->WrkShtCPan_Model() : nullptr;
  int16_t t = 0, n = 0;
  if (!m || !m->mItems.Items_From_Global(aLine, &t, &n)) return;
  CtlList changed;
  switch (aSector) {
    case ItemList_Type:
    case ItemList_Num:
      if (Mouse_Click_Count() < 2) return;
      WrkSht_Open_Item_Attr(mUtil, m, t, n);
      mUtil->WrkShtCPan_Note("open item");
      return;
    case ItemList_Act:
      m->mItems.Set_Enabled(t, n, n, 0, m->mItems.Item_U8(t, n, CtlOff_Enabled) == 0, &changed);
      mUtil->WrkShtCPan_Inval_Item(t, n);
      break;
    case ItemList_Vis: {
      const bool show = m->mItems.Item_U8(t, n, CtlOff_Visible) == 0;
      if (!show) mUtil->WrkShtCPan_Inval_Item(t, n);
      m->mItems.Set_Visible(t, n, n, 0, show, &changed);
      if (show) mUtil->WrkShtCPan_Inval_Item(t, n);
      break;
    }
    default: return;
  }
  Tabl_Draw_Cell(aSector, aColumn, aLine);
  mUtil->WrkShtCPan_Note("list");
}

void cItemListTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  cCPan *m = mUtil ? mUtil->WrkShtCPan_Model() : nullptr;
  int16_t t = 0, n = 0;
  if (!m || !aText || !m->mItems.Items_From_Global(aLine, &t, &n)) return;
  uint8_t *r = m->mItems.Items_Get(t, n);
  if (aSector == ItemList_StrID) {
    int16_t str = 0;
    if (!ItemlisttablWin_StrID(*aText, &str)) return;
    mUtil->WrkShtCPan_Inval_Item(t, n);
    m->mItems.Set_I16(r, CtlOff_StrNum, str);
  } else if (aSector == ItemList_Text) {
    const int16_t s = m->mItems.Get_I16(r, CtlOff_StrNum);
    if (s <= 0) return;
    mUtil->WrkShtCPan_Inval_Item(t, n);
    const int16_t kind = m->mCaptListKind ? m->mCaptListKind : static_cast<int16_t>(UIDef_UlSL);
    std::vector<UniChar> w(static_cast<size_t>(aText->mLen) + 1, 0);
    const int32_t len = aText->Str_Copy_To_Wide(w.data(), static_cast<int32_t>(w.size()), true);
    StrList_Replace_Res_Str(w.data(), len, kind, static_cast<uint16_t>(m->mResID), s, true);
  } else {
    return;
  }
  // A button's text is centred in it: no label point of its own.
  if (t == CtlType_Butt || t == CtlType_InvButt) m->mItems.Set_I16(r, CtlOff_TextH, 0);
  mUtil->WrkShtCPan_Inval_Item(t, n);
  mUtil->WrkShtCPan_Note("list");
}

bool cItemListTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t) {
  if (aSector != ItemList_StrID || !mTE) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  int16_t str = 0;
  return ItemlisttablWin_StrID(text, &str);
}

// Only the items' lines move: the lines after them (a multi-page panel's
// pages) stay where they are.
bool cItemListTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  cCPan *m = mUtil ? mUtil->WrkShtCPan_Model() : nullptr;
  if (m && WrkSht_Line_Drag_Hit(aHit, aCursor, m->mItems.Items_Total())) return true;
  return cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
}

// aTarget is the line the dragged one ends on: within its type's lines
// that is the item's new number.
bool cItemListTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  cCPan *m = mUtil ? mUtil->WrkShtCPan_Model() : nullptr;
  int16_t t = 0, n = 0, tt = 0, tn = 0;
  if (!m || !m->mItems.Items_From_Global(aLine, &t, &n) || !m->mItems.Items_From_Global(aTarget, &tt, &tn) ||
      tt != t)
    return false;
  return mUtil->WrkShtCPan_Move_Item(t, n, tn);
}

int32_t cItemListTabl::ItemList_Num_Lines() {
  cCPan *m = mUtil ? mUtil->WrkShtCPan_Model() : nullptr;
  return m ? m->mItems.Items_Total() : 0;
}

void cItemListTabl::ItemList_Refresh(bool aDraw) {
  Tabl_Set_NumLines(static_cast<uint16_t>(ItemList_Num_Lines()));
  if (!aDraw || !mShown || !mWnd) return;
  Tabl_Sync_SBar(true);
  mWnd->Wnd_Set_Port();
  Wnd_Inval_InsetRect(cUtil::mRect, 1, 1);
}
