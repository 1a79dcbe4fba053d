// The window worksheet's arithmetic: handles, drags, places and definitions.
#include "wrkshtcalc.h"

#include <algorithm>

#include "bytes.h"
#include "cpanitems.h"
#include "cpanrules.h"
#include "tabl.h"
#include "uidefput.h"

namespace {

bool Wrkshtcalc_In(const Rect &r, Pt p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

int16_t Clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// The page part of a multi-page panel without pages.
void Put_No_Pages(UIDefWtr &w) {
  PnlCPanDef none{};
  none.mVersion = 1;
  UIDef_Put_Pages(w, none);
}

}  // namespace

Rect WrkSht_Handle_Rect(const Rect &r, int16_t aHandle) {
  const int16_t s = WrkSht_Handle_Size;
  const int16_t cx = static_cast<int16_t>((r.left + r.right) / 2 - s / 2);
  const int16_t cy = static_cast<int16_t>((r.top + r.bottom) / 2 - s / 2);
  const int16_t l = r.left, t = r.top, ri = static_cast<int16_t>(r.right - s), b = static_cast<int16_t>(r.bottom - s);
  Pt at{};
  switch (aHandle) {
    case 1: at = {l, t}; break;
    case 2: at = {ri, t}; break;
    case 3: at = {l, b}; break;
    case 4: at = {ri, b}; break;
    case 5: at = {l, cy}; break;
    case 6: at = {ri, cy}; break;
    case 7: at = {cx, t}; break;
    case 8: at = {cx, b}; break;
    default: return Rect{0, 0, 0, 0};
  }
  return Rect{at.x, at.y, static_cast<int16_t>(at.x + s), static_cast<int16_t>(at.y + s)};
}

bool WrkSht_Hit_Border(const Rect &aRect, Pt aPt, int16_t *aHandle, int16_t *aCursor) {
  *aHandle = 0;
  *aCursor = 0;
  const Rect inner{static_cast<int16_t>(aRect.left + WrkSht_Border), static_cast<int16_t>(aRect.top + WrkSht_Border),
                   static_cast<int16_t>(aRect.right - WrkSht_Border),
                   static_cast<int16_t>(aRect.bottom - WrkSht_Border)};
  if (!Wrkshtcalc_In(aRect, aPt) || Wrkshtcalc_In(inner, aPt)) return false;
  for (int16_t h = 1; h <= 8; ++h)
    if (Wrkshtcalc_In(WrkSht_Handle_Rect(aRect, h), aPt)) {
      *aHandle = h;
      break;
    }
  *aCursor = *aHandle ? WrkSht_Cursor_Size : WrkSht_Cursor_Move;
  return true;
}

Rect WrkSht_Track_Rect(const Rect &s, int16_t aHandle, int16_t aAxis, int32_t aDx, int32_t aDy) {
  if (aHandle == 0) {
    if (aAxis == WrkShtAxis_Horz) aDy = 0;
    if (aAxis == WrkShtAxis_Vert) aDx = 0;
    return Rect{Clamp16(s.left + aDx), Clamp16(s.top + aDy), Clamp16(s.right + aDx), Clamp16(s.bottom + aDy)};
  }
  const bool left = aHandle == 1 || aHandle == 3 || aHandle == 5;
  const bool right = aHandle == 2 || aHandle == 4 || aHandle == 6;
  const bool top = aHandle == 1 || aHandle == 2 || aHandle == 7;
  const bool bottom = aHandle == 3 || aHandle == 4 || aHandle == 8;
  Rect r = s;
  if (left) r.left = Clamp16(std::min<int32_t>(s.left + aDx, s.right - WrkSht_Min_Size));
  if (right) r.right = Clamp16(std::max<int32_t>(s.right + aDx, s.left + WrkSht_Min_Size));
  if (top) r.top = Clamp16(std::min<int32_t>(s.top + aDy, s.bottom - WrkSht_Min_Size));
  if (bottom) r.bottom = Clamp16(std::max<int32_t>(s.bottom + aDy, s.top + WrkSht_Min_Size));
  return r;
}

Rect WrkSht_New_Util_Rect(const Rect &c) {
  const int32_t cw = std::max(0, c.right - c.left), ch = std::max(0, c.bottom - c.top);
  const int32_t side = std::min<int32_t>({200, cw, ch});
  const int32_t l = c.left + (cw - side) / 2, t = c.top + (ch - side) / 2;
  Rect r{Clamp16(l), Clamp16(t), Clamp16(l + side), Clamp16(t + side)};
  if (r.top == c.top) {
    r.left = static_cast<int16_t>(r.left + 10);
    r.top = static_cast<int16_t>(r.top + 10);
    r.right = static_cast<int16_t>(r.right - 10);
    r.bottom = static_cast<int16_t>(r.bottom - 10);
  }
  return r;
}

bool WrkSht_Patch_Util_Def(std::vector<uint8_t> *aDef, const UtilDef &aUtil) {
  const UIDefBytes b{aDef->data(), static_cast<uint32_t>(aDef->size()), Byte_Little};
  uint16_t tag = 0;
  if (aDef->size() < 4 || Bytes_Get_U32(aDef->data(), Byte_Little) != 2 || UIDef_Panel_Tag(b, &tag) ||
      tag < UIDefTag_CPan || tag > UIDefTag_Tabl ||
      aDef->size() < WrkSht_Util_Flds_At + WrkSht_Util_Flds_Len)
    return false;
  UIDefWtr w;
  UIDef_Put_Util_Flds(w, aUtil);
  if (w.mB.size() != WrkSht_Util_Flds_Len) return false;
  std::copy(w.mB.begin(), w.mB.end(), aDef->begin() + WrkSht_Util_Flds_At);
  return true;
}

std::vector<uint8_t> WrkSht_Empty_Util_Def(uint16_t aTag, const UtilDef &aUtil) {
  if (aTag < UIDefTag_CPan || aTag > UIDefTag_Tabl) return {};
  if (aTag == UIDefTag_Tabl) return WrkSht_Tabl_Def(aUtil, cTabl());
  CPanDef d{};
  d.mUtil = aUtil;
  d.mVersion = CPan_Def_Version;
  UIDefWtr w;
  UIDef_Put_Header(w, aTag);
  UIDef_Put_Util_Flds(w, aUtil);
  UIDef_Put_CPan_Flds(w, d);
  if (aTag == UIDefTag_PnlCPan) Put_No_Pages(w);
  return w.mB;
}

std::vector<uint8_t> WrkSht_CPan_Def(uint16_t aTag, const UtilDef &aUtil, const CPanItems &aItems,
                                     const int16_t aButts[3], const std::vector<uint8_t> &aPages) {
  if ((aTag != UIDefTag_CPan && aTag != UIDefTag_PnlCPan) || aItems.mOrder != Byte_Little) return {};
  const size_t need = aItems.Items_Needed();
  if (need > aItems.mBlock.size()) return {};
  CPanDef d{};
  d.mUtil = aUtil;
  d.mVersion = CPan_Version;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    d.mNumCtls[t - 1] = aItems.Items_Count(t);
    d.mCtlOffset[t - 1] = static_cast<int16_t>(aItems.mOffset[t]);
  }
  d.mBlock = UIDefBytes{aItems.mBlock.data(), static_cast<uint32_t>(need), Byte_Little};
  d.mReturnButt = aButts[0];
  d.mOutlineButt = aButts[1];
  d.mEscapeButt = aButts[2];
  UIDefWtr w;
  UIDef_Put_Header(w, aTag);
  UIDef_Put_Util_Flds(w, aUtil);
  UIDef_Put_CPan_Flds(w, d);
  if (aTag == UIDefTag_PnlCPan) w.Bytes(aPages.data(), aPages.size());
  return w.mB;
}

std::vector<uint8_t> WrkSht_Pages_Of(const uint8_t *aDef, uint32_t aLen) {
  PnlCPanDef d;
  if (aDef && !UIDef_Read_PnlCPan(UIDefBytes{aDef, aLen, Byte_Little}, &d)) {
    const uint8_t *from = d.mCPan.mBlock.mData + d.mCPan.mBlock.mLen + 6;
    const uint8_t *to = d.mNumPanels > 0 ? d.mPages.mData + d.mPages.mLen : from + 8;
    return std::vector<uint8_t>(from, to);
  }
  UIDefWtr empty;
  Put_No_Pages(empty);
  return empty.mB;
}

std::vector<uint8_t> WrkSht_Pages_Def(const PnlPages &aPages, uint32_t aVersion, int16_t aHelpID) {
  std::vector<uint8_t> words;
  words.reserve(aPages.mWords.size() * 2);
  for (int16_t v : aPages.mWords) {
    words.push_back(static_cast<uint8_t>(v));
    words.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
  }
  PnlCPanDef d{};
  d.mVersion = aVersion;
  d.mNumPanels = aPages.mNumPanels;
  d.mHelpNum = aHelpID;
  d.mPages = UIDefBytes{words.data(), static_cast<uint32_t>(words.size()), Byte_Little};
  UIDefWtr w;
  UIDef_Put_Pages(w, d);
  return w.mB;
}

std::vector<uint8_t> WrkSht_Tabl_Def(const UtilDef &aUtil, const cTabl &aTabl) {
  UIDefWtr w;
  UIDef_Put_Header(w, UIDefTag_Tabl);
  UIDef_Put_Util_Flds(w, aUtil);
  aTabl.Tabl_Put_Flds(w);
  return w.mB;
}
