// Any bytes as the turned-off tips' file, as a one-time tip and as a
// message: the first byte picks the reader (low bits) and the byte order
// (bit 7), the rest is the data, copied into a buffer of exactly its size.
// The table reads whole or not at all, and what it reads is sorted without
// repeats; a tip or message that fails to read keeps its defaults.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "alert.h"
#include "dochdr.h"
#include "msg.h"
#include "rwbf.h"

namespace {
template <typename T>
void Read_Obj(const uint8_t *aData, size_t aLen, bool aSwap) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aLen));
  if (!buf) return;
  StrmFmt f = StrmFmt_Own();
  f.mSwap = aSwap ? 1 : 0;
  buf->RWBf_Set_Fmt(f);
  auto *obj = static_cast<T *>(Obj_Finish_New(new T));
  if (obj) {
    cStr before;
    before.Str_Set(&obj->mText);
    if (obj->Obj_GetFrom_RWBf(buf) != 0 && obj->mText.mLen != before.mLen) __builtin_trap();
    Disp_Obj(obj);
  }
  Disp_Obj(buf);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1 || aSize > (1u << 16)) return 0;
  const size_t len = aSize - 1;
  std::unique_ptr<uint8_t[]> copy(new uint8_t[len ? len : 1]);
  if (len) memcpy(copy.get(), aData + 1, len);
  const bool swap = (aData[0] & 0x80) != 0;
  switch (aData[0] & 3) {
    case 0: {
      std::vector<int16_t> ids;
      const bool ok = TipOff_Decode(copy.get(), static_cast<uint32_t>(len), &ids);
      if (!ok && !ids.empty()) __builtin_trap();
      for (size_t i = 1; i < ids.size(); ++i)
        if (ids[i - 1] >= ids[i]) __builtin_trap();
      if (ok && TipOff_Encode(ids).size() > len) __builtin_trap();
      break;
    }
    case 1: Read_Obj<cAlert>(copy.get(), len, swap); break;
    default: Read_Obj<cMsg>(copy.get(), len, swap); break;
  }
  return 0;
}
