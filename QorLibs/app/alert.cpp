#include "alert.h"

#include <algorithm>
#include <string>

#include "appdata.h"
#include "bug.h"
#include "bytes.h"
#include "msglists.h"
#include "reslook.h"
#include "resrwbf.h"
#include "rwbf.h"
#include "uidef.h"
#include "uidefput.h"
#include "vlt.h"

namespace {
constexpr int16_t TipOff_Dir = 1, TipOff_Type = 1;
constexpr uint32_t TipOff_Max = 0xFFFF;   // no more ResIDs than 16 bits can name
}  // namespace

void cAlert::Obj_Init() {
  mVersion = Alert_Version;
  UniChar buf[256];
  int32_t n = UApp_Load_Str(Msg_List_Product, 2, buf, 256);
  if (n > 0) mTitle.Str_Set_WChars(buf, n);
}

void cAlert::Obj_Dispose() {
  mTitle.Str_Disp();
  mText.Str_Disp();
  cObj::Obj_Dispose();
}

// Written by the one writer of the tip's stored form (uidefput.h).
ErrCd cAlert::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  if (ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf)) return mErr = err;
  std::u16string title, text;
  for (int32_t i = 0; i < mTitle.mLen; ++i) title.push_back(mTitle.Str_Get_Char(i));
  for (int32_t i = 0; i < mText.mLen; ++i) text.push_back(mText.Str_Get_Char(i));
  const UIDefTip tip{title.data(), int32_t(title.size()), text.data(), int32_t(text.size()),
                     mIconID, mBitMapID, mNumButtons};
  UIDefWtr w;
  UIDef_Put_Tip_Flds(w, tip);
  return mErr = aBuf->RWBf_Put_Bytes(nullptr, 0, w.mB.data(), static_cast<int32_t>(w.mB.size()));
}

ErrCd cAlert::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint16_t version = 0;
  int16_t icon = 0, bitmap = 0, butts = 0;
  cStr title, text;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  if (!err && (version < 1 || version > Alert_Version)) err = ErrStream;
  if (!err) err = version == 1 ? title.Str_GetFrom_CBlock(aBuf) : title.Str_GetFrom_RWBf(aBuf);
  if (!err) err = version == 1 ? text.Str_GetFrom_CBlock(aBuf) : text.Str_GetFrom_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&icon);
  if (!err) err = aBuf->RWBf_Get_Short(&bitmap);
  if (!err) err = aBuf->RWBf_Get_Short(&butts);
  if (err) return mErr = err;
  mTitle.Str_Set(&title);
  mText.Str_Set(&text);
  mIconID = icon;
  mBitMapID = bitmap;
  mNumButtons = butts;
  return mErr = 0;
}

void cAlert::Alert_Dump() {
  char buf[512];
  mTitle.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  Bug_Str(buf);
  mText.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  Bug_Str(buf);
  Bug_Str_3Long("IconID, BitMapID, NumButtons = ", mIconID, mBitMapID, mNumButtons);
}

cAlert *Alert_Read_Res(int16_t aResID) {
  if (!Res_Has(UIDef_Qbbt, static_cast<uint16_t>(aResID))) return nullptr;
  auto *a = static_cast<cAlert *>(ResRWBf_Get_Obj(new cAlert, UIDef_Qbbt, static_cast<uint16_t>(aResID)));
  if (a) a->mResID = aResID;
  return a;
}

// ---- the turned-off table ----------------------------------------------------------------------

std::vector<uint8_t> TipOff_Encode(const std::vector<int16_t> &aIDs) {
  std::vector<uint8_t> out(12 + 2 * aIDs.size());
  ByteWtr w(out.data(), out.size(), Byte_Little);
  w.Put_U32(2);
  w.Put_U16(VLT_Type);
  w.Put_U16(TipOff_Version);
  w.Put_U32(static_cast<uint32_t>(aIDs.size()));
  for (int16_t id : aIDs) w.Put_I16(id);
  return out;
}

bool TipOff_Decode(const uint8_t *aData, uint32_t aLen, std::vector<int16_t> *aOut) {
  aOut->clear();
  if (!aData) return false;
  ByteRdr r(aData, aLen, Byte_Little);
  const uint32_t hdr = r.Get_U32();
  const uint16_t tag = r.Get_U16();
  const uint16_t version = r.Get_U16();
  const uint32_t n = r.Get_U32();
  if (r.Failed() || hdr != 2 || tag != VLT_Type || version != TipOff_Version || n > TipOff_Max ||
      n > r.Left() / 2)
    return false;
  std::vector<int16_t> ids;
  ids.reserve(n);
  for (uint32_t i = 0; i < n; ++i) TipOff_Insert(&ids, r.Get_I16());
  *aOut = std::move(ids);
  return true;
}

bool TipOff_Insert(std::vector<int16_t> *aIDs, int16_t aID) {
  auto at = std::lower_bound(aIDs->begin(), aIDs->end(), aID);
  if (at != aIDs->end() && *at == aID) return false;
  aIDs->insert(at, aID);
  return true;
}

namespace {
std::vector<int16_t> TipOff_Load() {
  std::vector<int16_t> ids;
  int32_t size = 0;
  Hdl data = READ_AppData(nullptr, TipOff_Dir, TipOff_Type, TipOff_File_Number, &size);
  if (data && size > 0) TipOff_Decode(data, static_cast<uint32_t>(size), &ids);
  AppData_Free(data);
  return ids;
}
}  // namespace

bool TipOff_Is_Off(int16_t aResID) {
  std::vector<int16_t> ids = TipOff_Load();
  return std::binary_search(ids.begin(), ids.end(), aResID);
}

bool TipOff_Add(int16_t aResID) {
  std::vector<int16_t> ids = TipOff_Load();
  if (!TipOff_Insert(&ids, aResID)) return true;
  std::vector<uint8_t> bytes = TipOff_Encode(ids);
  return WRITE_AppData(nullptr, TipOff_Dir, TipOff_Type, TipOff_File_Number, nullptr, 0, bytes.data(),
                       static_cast<int32_t>(bytes.size())) == 0;
}

// ---- the tip panel's layout ----------------------------------------------------------------------

AlertLayout Alert_Layout(const Rect &aPanelDef, int16_t aDisplayWidth, int32_t (*aMeasure)(void *, int16_t),
                         void *aArg) {
  const Rect &p = aPanelDef;
  AlertLayout l{};
  l.mFrame = Rect{int16_t(p.left + 8), int16_t(p.top + 8), int16_t(p.right - 8), int16_t(p.bottom - 8 - 35)};
  int32_t width = 300, height = aMeasure(aArg, 300);
  const int32_t limit = int32_t(aDisplayWidth) * 60 / 100;
  while (height > width && width <= limit) {
    const int32_t next = aMeasure(aArg, int16_t(width + 10));
    width += 10;
    const bool stop = next >= 3 * height;
    height = next;
    if (stop) break;
  }
  l.mText = Rect{int16_t(p.left + 46), int16_t(p.top + 34), int16_t(p.left + 46 + width),
                 int16_t(p.top + 34 + height)};
  l.mFrame.right = std::max<int16_t>(l.mFrame.right, int16_t(l.mText.right + 8));
  l.mFrame.bottom = std::max<int16_t>(l.mFrame.bottom, int16_t(l.mText.bottom + 8));
  l.mTitle = Rect{int16_t(l.mFrame.left + 5), int16_t(l.mFrame.top + 5), l.mText.right, int16_t(l.mFrame.top + 21)};
  l.mIcon = Rect{l.mTitle.left, int16_t(l.mTitle.bottom + 5), int16_t(l.mTitle.left + 32),
                 int16_t(l.mTitle.bottom + 37)};
  l.mPanel = Rect{p.left, p.top, int16_t(l.mFrame.right + 8), int16_t(l.mFrame.bottom + 35)};
  l.mWndWidth = int16_t(l.mFrame.right - l.mFrame.left + 16);
  l.mWndHeight = int16_t(l.mFrame.bottom - l.mFrame.top + 50);
  const int32_t dx = (l.mPanel.right - l.mPanel.left) - (p.right - p.left);
  const int32_t dy = (l.mPanel.bottom - l.mPanel.top) - (p.bottom - p.top) + 8;
  l.mButtDh = int16_t(std::max(dx, 0));
  l.mButtDv = int16_t(std::max(dy, 0));
  l.mCheckDv = l.mButtDv;
  return l;
}
