// The print object's stored record: version, the two rectangles, the
// orientation and the held kind, then the DEVMODE, DEVNAMES and extra
// blocks, each a 32-bit count and its raw bytes.
#include "printobj.h"

#include "bytes.h"
#include "rwbf.h"

void cPrintObj::PrintObj_Clear() {
  Disp_Hdl(DevMode);
  Disp_Hdl(DevNames);
  DevMode = DevNames = nullptr;
  DevmodeType = NilShort;
  mDevModeSize = DevNamesSize = NilLong;
  mPrintDoc = nullptr;
}

void cPrintObj::Obj_Init() { PrintObj_Init_Printer(this); }

void cPrintObj::Obj_Dispose() {
  PrintObj_Clear();
  Disp_Hdl(mExtra);
  mExtra = nullptr;
  cObj::Obj_Dispose();
}

void cPrintObj::PrintObj_Get_Page_Rects(Rect *aPaper, Rect *aUsable) const {
  auto zero = [](const Rect &r) { return !r.left && !r.top && !r.right && !r.bottom; };
  *aPaper = zero(PaperRect) ? Rect{-24, -24, 792, 1032} : PaperRect;
  *aUsable = zero(UseableRect) ? Rect{0, 0, 768, 1008} : UseableRect;
}

Rect PrintObj_Inset_Margins(const Rect &aPage, const Rect &aBound, int16_t aHRes, int16_t aVRes,
                            int16_t aLeft, int16_t aRight, int16_t aTop, int16_t aBottom) {
  Rect r{static_cast<int16_t>(aPage.left + aLeft * aHRes / 100), static_cast<int16_t>(aPage.top + aTop * aVRes / 100),
         static_cast<int16_t>(aPage.right - aRight * aHRes / 100),
         static_cast<int16_t>(aPage.bottom - aBottom * aVRes / 100)};
  if (r.left < aBound.left) r.left = aBound.left;
  if (r.top < aBound.top) r.top = aBound.top;
  if (r.right > aBound.right) r.right = aBound.right;
  if (r.bottom > aBound.bottom) r.bottom = aBound.bottom;
  return r;
}

void PrintObj_Calc_Margins(const Rect &aOuter, const Rect &aInner, int16_t aHRes, int16_t aVRes, int16_t *aLeft,
                           int16_t *aRight, int16_t *aTop, int16_t *aBottom) {
  if (aHRes <= 0 || aVRes <= 0) return;
  *aLeft = static_cast<int16_t>((aInner.left - aOuter.left) * 100 / aHRes);
  *aRight = static_cast<int16_t>((aOuter.right - aInner.right) * 100 / aHRes);
  *aTop = static_cast<int16_t>((aInner.top - aOuter.top) * 100 / aVRes);
  *aBottom = static_cast<int16_t>((aOuter.bottom - aInner.bottom) * 100 / aVRes);
}

ErrCd cPrintObj::PrintObj_Set_From_OldRec(const uint8_t *aRec, int32_t aSize, bool aFromPC) {
  if (!aFromPC) {
    PrintObj_Init_Printer(this);
    return 0;
  }
  if (!aRec || aSize < 22) return ErrStream;
  ByteRdr r(aRec, size_t(aSize), Byte_Little);
  Rect paper = r.Get_Rect(), usable = r.Get_Rect();
  int16_t kind = r.Get_I16();
  int32_t dm = r.Get_I16(), dn = r.Get_I16();
  int32_t dmBytes = dm > 0 ? dm : 0, dnBytes = dn > 0 ? dn : 0;
  if (int64_t(22) + dmBytes + dnBytes > aSize) return ErrStream;
  Hdl newDM = dmBytes ? Hdl_New_Copy(nullptr, 0, aRec + 22, dmBytes) : nullptr;
  Hdl newDN = dnBytes ? Hdl_New_Copy(nullptr, 0, aRec + 22 + dmBytes, dnBytes) : nullptr;
  if ((dmBytes && !newDM) || (dnBytes && !newDN)) {
    Disp_Hdl(newDM);
    Disp_Hdl(newDN);
    return ErrStream;
  }
  PrintObj_Clear();
  PaperRect = paper;
  UseableRect = usable;
  DevmodeType = kind;
  mDevModeSize = dm;
  DevNamesSize = dn;
  DevMode = newDM;
  DevNames = newDN;
  // The orientation word of a DEVMODE lies at byte 44.
  mOrientation = 1;
  if (DevmodeType == 1 && DevMode && dmBytes >= 46) mOrientation = int16_t(Bytes_Get_U16(DevMode + 44, Byte_Little));
  return 0;
}

static ErrCd Put_Counted(cRWBf *aBuf, int32_t aCount, Hdl aBlock) {
  ErrCd err = aBuf->RWBf_Put_Long(aCount);
  if (!err && aCount > 0) err = aBuf->RWBf_Put_Bytes(aBlock, 0, nullptr, aCount);
  return err;
}

ErrCd cPrintObj::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(1);
  if (!err) err = aBuf->RWBf_Put_Rect(PaperRect);
  if (!err) err = aBuf->RWBf_Put_Rect(UseableRect);
  if (!err) err = aBuf->RWBf_Put_Short(mOrientation);
  if (!err) err = aBuf->RWBf_Put_Short(DevmodeType);
  // A size that disagrees with its block is written as none.
  int32_t dm = DevMode && mDevModeSize == Hdl_Size(DevMode) ? mDevModeSize : (DevMode ? 0 : mDevModeSize);
  int32_t dn = DevNames && DevNamesSize == Hdl_Size(DevNames) ? DevNamesSize : (DevNames ? 0 : DevNamesSize);
  if (!err) err = Put_Counted(aBuf, dm, DevMode);
  if (!err) err = Put_Counted(aBuf, dn, DevNames);
  if (!err) err = Put_Counted(aBuf, mExtra ? Hdl_Size(mExtra) : 0, mExtra);
  return mErr = err;
}

// A count below 1 holds no bytes; a larger one must fit the bytes left.
static ErrCd Get_Counted(cRWBf *aBuf, int32_t *aCount, Hdl *aBlock) {
  ErrCd err = aBuf->RWBf_Get_Long(aCount);
  if (err || *aCount < 1) return err;
  if (*aCount > aBuf->RWBf_Bytes_Left()) return ErrStream;
  *aBlock = aBuf->RWBf_Get_New_Block(*aCount);
  return *aBlock ? 0 : (aBuf->mErr ? aBuf->mErr : ErrStream);
}

ErrCd cPrintObj::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  PrintObj_Clear();
  Disp_Hdl(mExtra);
  mExtra = nullptr;
  int32_t extra = 0;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Rect(&PaperRect);
  if (!err) err = aBuf->RWBf_Get_Rect(&UseableRect);
  if (!err) err = aBuf->RWBf_Get_Short(&mOrientation);
  if (!err) err = aBuf->RWBf_Get_Short(&DevmodeType);
  if (!err) err = Get_Counted(aBuf, &mDevModeSize, &DevMode);
  if (!err) err = Get_Counted(aBuf, &DevNamesSize, &DevNames);
  if (!err) err = Get_Counted(aBuf, &extra, &mExtra);
  return mErr = err;
}
