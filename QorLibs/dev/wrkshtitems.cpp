// A panel worksheet's item rules (wrkshtitems.h).
#include "wrkshtitems.h"

#include "rectpt.h"
#include "wrkshtcalc.h"

void WrkSht_Item_Rec(int16_t aType, int16_t aNum, uint8_t aOut[WrkSht_ItemRec_Len]) {
  Bytes_Put_U16(aOut, static_cast<uint16_t>(aType), Byte_Little);
  Bytes_Put_U16(aOut + 2, static_cast<uint16_t>(aNum), Byte_Little);
}

bool WrkSht_Item_Of_Rec(const uint8_t *aRec, size_t aLen, int16_t *aType, int16_t *aNum) {
  if (!aRec || aLen != WrkSht_ItemRec_Len) return false;
  *aType = static_cast<int16_t>(Bytes_Get_U16(aRec, Byte_Little));
  *aNum = static_cast<int16_t>(Bytes_Get_U16(aRec + 2, Byte_Little));
  return *aType >= 1 && *aType <= CPan_Num_CtlTypes && *aNum >= 1;
}

bool WrkSht_Sel_Item(const cWrkShtSel &aSel, int32_t aIndex, int16_t *aType, int16_t *aNum) {
  size_t len = 0;
  const uint8_t *rec = aSel.Get(aIndex, &len);
  return WrkSht_Item_Of_Rec(rec, len, aType, aNum);
}

int32_t WrkSht_Item_Sel_Pos(const cWrkShtSel &aSel, int16_t aType, int16_t aNum) {
  int32_t i = 0;
  for (; i < aSel.Count(); ++i) {
    int16_t t = 0, n = 0;
    if (WrkSht_Sel_Item(aSel, i, &t, &n) && (t > aType || (t == aType && n > aNum))) break;
  }
  return i;
}

bool WrkSht_Item_Has_Rect(const CPanItems &aItems, int16_t aType, int16_t aNum) {
  const uint8_t *r = aItems.Items_Get(aType, aNum);
  if (!r) return false;
  return aType != CtlType_SText || r[STextOff_Wrapped] != 0;
}

bool WrkSht_Item_Has_Label(const CPanItems &aItems, int16_t aType, int16_t aNum) {
  const uint8_t *r = aItems.Items_Get(aType, aNum);
  if (!r || (aType >= CtlType_Butt && aType <= CtlType_RButt)) return false;
  return aType != CtlType_SText || r[STextOff_Wrapped] == 0;
}

namespace {

bool Hits(const CPanItems &aItems, int16_t t, int16_t n, Pt aPt, const WrkShtLabelRect &aLabel, int16_t *aHandle) {
  const uint8_t *r = aItems.Items_Get(t, n);
  if (!r || !r[CtlOff_Visible]) return false;
  if (WrkSht_Item_Has_Label(aItems, t, n) && aLabel && Pt_In_Rect(aPt, aLabel(t, n))) {
    *aHandle = t == CtlType_GFrame ? 0 : -1;
    return true;
  }
  if (!WrkSht_Item_Has_Rect(aItems, t, n)) return false;
  const Rect rc = aItems.Get_Rect(r, CtlOff_Rect);
  int16_t handle = 0, cursor = 0;
  if (WrkSht_Hit_Border(rc, aPt, &handle, &cursor)) {
    *aHandle = handle;
    return true;
  }
  for (int16_t h = 1; h <= 8; ++h)
    if (Pt_In_Rect(aPt, WrkSht_Handle_Rect(rc, h))) {
      *aHandle = h;
      return true;
    }
  if (t == CtlType_GFrame || !Pt_In_Rect(aPt, rc)) return false;
  *aHandle = 0;
  return true;
}

}  // namespace

bool WrkSht_Item_Hit(const CPanItems &aItems, const cWrkShtSel &aSel, Pt aPt, const WrkShtLabelRect &aLabel,
                     int16_t *aType, int16_t *aNum, int16_t *aHandle) {
  *aType = *aNum = *aHandle = 0;
  for (int32_t i = aSel.Count() - 1; i >= 0; --i) {
    int16_t t = 0, n = 0;
    if (WrkSht_Sel_Item(aSel, i, &t, &n) && Hits(aItems, t, n, aPt, aLabel, aHandle)) {
      *aType = t;
      *aNum = n;
      return true;
    }
  }
  for (int16_t t = CPan_Num_CtlTypes; t >= 1; --t)
    for (int16_t n = aItems.Items_Count(t); n >= 1; --n)
      if (Hits(aItems, t, n, aPt, aLabel, aHandle)) {
        *aType = t;
        *aNum = n;
        return true;
      }
  *aHandle = 0;
  return false;
}

WrkShtDragParts WrkSht_Drag_Parts(bool aHasRect, bool aHasLabel, bool aLabelHit, bool aAlt) {
  WrkShtDragParts p{aHasRect && !aLabelHit, aHasLabel};
  if (!p.mRect) p.mLabel = true;
  if (aAlt && p.mRect) p.mLabel = false;
  return p;
}

int16_t WrkSht_Move_Kind(bool aHasLabel, const WrkShtDragParts &aParts) {
  if (aHasLabel && aParts.mRect && !aParts.mLabel) return WrkShtMove_Rects;
  if (aParts.mLabel && !aParts.mRect) return WrkShtMove_Labels;
  return WrkShtMove_Both;
}

Rect WrkSht_Item_Fit_Rect(const CPanItems &aItems, int16_t aType, int16_t aNum, const Rect &aRect) {
  Rect r = aRect;
  const uint8_t *rec = aItems.Items_Get(aType, aNum);
  if (aType != CtlType_PUMatrix || !rec) return r;
  if (rec[PUMxOff_Style] == 3) {
    if (r.bottom - r.top < 22) r.bottom = static_cast<int16_t>(r.top + 22);
    if (r.right - r.left < 22) r.right = static_cast<int16_t>(r.left + 22);
  } else if (r.bottom - r.top < 20) {
    r.bottom = static_cast<int16_t>(r.top + 20);
  }
  return r;
}

int16_t WrkSht_Item_StrPos(const CPanItems &aItems, int16_t aType, int16_t aNum, uint8_t aListKind,
                           int16_t aListID) {
  if (aNum == 0) aNum = static_cast<int16_t>(aItems.Items_Count(aType) + 1);
  int32_t pos = 1;
  for (int16_t t = 1; t <= aType; ++t) {
    const int16_t last = t < aType ? aItems.Items_Count(t) : static_cast<int16_t>(aNum - 1);
    for (int16_t n = 1; n <= last; ++n)
      if (aItems.Items_Text_In(aItems.Items_Get(t, n), aListKind, aListID)) ++pos;
  }
  return static_cast<int16_t>(pos);
}

bool WrkSht_Insert_Item(CPanItems *aItems, WrkShtItemTexts *aTexts, int16_t aType, int16_t *aNum,
                        const uint8_t *aRec, const std::u16string &aText, uint8_t aListKind, int16_t aListID) {
  const int16_t size = Ctl_Rec_Size(aType);
  if (size == 0 || !aRec) return false;
  int16_t num = *aNum == 0 ? static_cast<int16_t>(aItems->Items_Count(aType) + 1) : *aNum;
  if (num < 1 || num > aItems->Items_Count(aType) + 1) return false;
  std::vector<uint8_t> rec(aRec, aRec + size);
  CPanItems order;   // the panel's byte order for the record's fields
  order.mOrder = aItems->mOrder;
  int16_t pos = 0;
  if (!aText.empty()) {
    pos = WrkSht_Item_StrPos(*aItems, aType, num, aListKind, aListID);
    if (!aTexts || !aTexts->Texts_Insert(pos, aText)) return false;
    rec[CtlOff_StrSource] = aListKind;
    order.Set_I16(rec.data(), CtlOff_StrList, aListID);
  }
  order.Set_I16(rec.data(), CtlOff_StrNum, pos);
  if (!aItems->Items_Insert(aType, num, rec.data())) {
    if (pos) aTexts->Texts_Delete(pos);
    return false;
  }
  if (pos) {
    // Every other text of the list at this place or after it moved one on.
    aItems->Items_Shift_StrNums(pos, true, aListKind, aListID);
    aItems->Set_I16(aItems->Items_Get(aType, num), CtlOff_StrNum, pos);
  }
  *aNum = num;
  return true;
}

bool WrkSht_Delete_Item(CPanItems *aItems, WrkShtItemTexts *aTexts, int16_t aType, int16_t aNum,
                        uint8_t aListKind, int16_t aListID) {
  const uint8_t *r = aItems->Items_Get(aType, aNum);
  if (!r) return false;
  // A text from another list (the string table, a list other panels share)
  // is not this panel's to delete, and the other items' numbers stand.
  const int16_t str = aItems->Items_Text_In(r, aListKind, aListID) ? aItems->Get_I16(r, CtlOff_StrNum) : 0;
  if (!aItems->Items_Delete(aType, aNum)) return false;
  if (str > 0) {
    aItems->Items_Shift_StrNums(str, false, aListKind, aListID);
    if (aTexts) aTexts->Texts_Delete(str);
  }
  return true;
}

bool WrkSht_Move_Item(CPanItems *aItems, WrkShtItemTexts *aTexts, int16_t aType, int16_t aFrom, int16_t aTo,
                      const std::u16string &aText, uint8_t aListKind, int16_t aListID) {
  std::vector<uint8_t> rec;
  if (aFrom == aTo || aTo < 1 || aTo > aItems->Items_Count(aType) || !aItems->Items_Copy(aType, aFrom, &rec))
    return false;
  // The record's size is its type's: the block has room for it again.
  aItems->Items_Delete(aType, aFrom);
  aItems->Items_Insert(aType, aTo, rec.data());
  if (!aItems->Items_Text_In(rec.data(), aListKind, aListID)) return true;
  const int16_t str = aItems->Get_I16(rec.data(), CtlOff_StrNum);
  const int16_t pos = WrkSht_Item_StrPos(*aItems, aType, aTo, aListKind, aListID);
  if (pos == str) return true;
  // The text is put at its new place before the old one goes, so that a
  // refusal loses nothing.
  if (!aTexts || !aTexts->Texts_Insert(pos < str ? pos : static_cast<int16_t>(pos + 1), aText)) {
    aItems->Items_Delete(aType, aTo);
    aItems->Items_Insert(aType, aFrom, rec.data());
    return false;
  }
  aTexts->Texts_Delete(pos < str ? static_cast<int16_t>(str + 1) : str);
  aItems->Items_Shift_StrNums(str, false, aListKind, aListID);
  aItems->Items_Shift_StrNums(pos, true, aListKind, aListID);
  aItems->Set_I16(aItems->Items_Get(aType, aTo), CtlOff_StrNum, pos);
  return true;
}
