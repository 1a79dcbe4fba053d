// Any bytes as a translator source: the translation ends with a code in its
// table (or none, for a version it refuses), every definition handed over
// is within the kinds the translator writes, every window, utility window
// and panel it makes is one the definition readers accept, and nothing is
// written to disk (the after hook takes every definition).
#include "ubld.h"
#include "uidef.h"

namespace {

ErrCd Read_Back(const cUBldRWBf &aBuf) {
  const UIDefBytes res{aBuf.mData, static_cast<uint32_t>(aBuf.mEnd), Byte_Little};
  static WndDef wnd;
  static UWndDef uwnd;
  static CPanDef cpan;
  static PnlCPanDef pnlc;
  static TablDef tabl;
  uint16_t tag = 0;
  switch (aBuf.mKind) {
    case UIDef_Wnd: return UIDef_Read_Wnd(res, &wnd);
    case UIDef_UWnd: return UIDef_Read_UWnd(res, &uwnd);
    case UIDef_Util:
      if (ErrCd err = UIDef_Panel_Tag(res, &tag)) return err;
      if (tag == UIDefTag_CPan) return UIDef_Read_CPan(res, &cpan);
      if (tag == UIDefTag_PnlCPan) return UIDef_Read_PnlCPan(res, &pnlc);
      return UIDef_Read_Tabl(res, &tabl);
    default: return 0;
  }
}

bool Keep(const cStr *, cUBldRWBf *aBuf, cObj *) {
  if (aBuf->mKind > 16 || aBuf->mEnd < 0 || Read_Back(*aBuf)) __builtin_trap();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  UBld_Begin(aData, static_cast<int32_t>(aSize > (1 << 16) ? 1 << 16 : aSize));
  UBld_Translate(nullptr, Keep);
  if (TransErrCode < 0 || TransErrCode > 8 || TransErrCode == 6 || TransErrCode == 7) __builtin_trap();
  UBld_End();
  return 0;
}
