// Any bytes as a definition: the first byte picks the reader (low bits) and
// the byte order (bit 7), the rest is the resource, copied into a buffer of
// exactly its size. A reader answers 0 or an error; a refused record is all
// zero, and every part of an accepted one (utilities, controls, pages,
// sectors) reads back from inside the resource.
#include <cstring>
#include <memory>

#include "uidef.h"

namespace {

bool Inside(const UIDefBytes &aPart, const uint8_t *aRes, size_t aLen) {
  if (aPart.mLen == 0) return true;
  return aPart.mData >= aRes && aPart.mData + aPart.mLen <= aRes + aLen;
}

template <typename T>
void Check_Zero_On_Error(ErrCd aErr, const T &aDef) {
  if (!aErr) return;
  static const T zero = {};
  if (memcmp(&aDef, &zero, sizeof aDef) != 0) __builtin_trap();
}

void Check_CPan(const CPanDef &d, const uint8_t *aRes, size_t aLen) {
  if (!Inside(d.mBlock, aRes, aLen)) __builtin_trap();
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    if (Ctl_Rec_Size_Ver(t, d.mVersion) != Ctl_Rec_Size(t)) continue;   // read once widened
    for (int16_t n = 1; n <= d.mNumCtls[t - 1]; ++n) {
      CtlRec c;
      if (CPanDef_Get_Ctl(d, t, n, &c) != ErrNone || c.mType != t) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1 || aSize > (1u << 20)) return 0;
  size_t len = aSize - 1;
  std::unique_ptr<uint8_t[]> res(new uint8_t[len + 1]);
  memcpy(res.get(), aData + 1, len);
  UIDefBytes bytes = {len ? res.get() : nullptr, static_cast<uint32_t>(len),
                      (aData[0] & 0x80) ? Byte_Big : Byte_Little};
  const uint8_t *p = res.get();
  switch ((aData[0] & 0x7F) % 5) {
    case 0: {
      WndDef d;
      ErrCd err = UIDef_Read_Wnd(bytes, &d);
      Check_Zero_On_Error(err, d);
      if (!err && (d.mTitleLen < 0 || d.mTitleLen > WndDef_Title_Max)) __builtin_trap();
      break;
    }
    case 1: {
      UWndDef d;
      ErrCd err = UIDef_Read_UWnd(bytes, &d);
      Check_Zero_On_Error(err, d);
      if (!err) {
        if (!Inside(d.mUtilIDs, p, len)) __builtin_trap();
        for (int16_t i = 1; i <= d.mNumUtils; ++i) UWndDef_Util_ID(d, i);
      }
      break;
    }
    case 2: {
      CPanDef d;
      ErrCd err = UIDef_Read_CPan(bytes, &d);
      Check_Zero_On_Error(err, d);
      if (!err) Check_CPan(d, p, len);
      break;
    }
    case 3: {
      PnlCPanDef d;
      ErrCd err = UIDef_Read_PnlCPan(bytes, &d);
      Check_Zero_On_Error(err, d);
      if (err) break;
      Check_CPan(d.mCPan, p, len);
      for (int16_t pg = 1; pg <= d.mNumPanels; ++pg) {
        PnlPage page;
        if (PnlCPanDef_Get_Page(d, pg, &page) != ErrNone || !Inside(page.mUtils, p, len)) __builtin_trap();
        for (int16_t i = 1; i <= page.mNumUtils; ++i) PnlPage_Util(page, i);
      }
      break;
    }
    default: {
      TablDef d;
      ErrCd err = UIDef_Read_Tabl(bytes, &d);
      Check_Zero_On_Error(err, d);
      if (err) break;
      for (int16_t s = 1; s <= d.mNumSectors; ++s) {
        TablSector sec;
        if (TablDef_Get_Sector(d, s, &sec) != ErrNone) __builtin_trap();
      }
      break;
    }
  }
  return 0;
}
