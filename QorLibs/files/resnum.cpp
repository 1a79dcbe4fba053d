// Number lists in raw-data resources.
#include "resnum.h"

#include "bytes.h"
#include "reslook.h"

namespace {
// The list's count, trimmed to the numbers the resource really holds.
class NumList {
 public:
  explicit NumList(uint16_t aResID) {
    uint32_t size = 0;
    mData = Res_Get_Data(ResKind_RawData, aResID, &size);
    if (!mData || size < 2) return;
    mRdr = ByteRdr(mData, size, Byte_Little);
    uint16_t count = mRdr.Get_U16();
    size_t held = mRdr.Left() / 2;
    mCount = count < held ? count : static_cast<int32_t>(held);
  }
  ~NumList() { Res_Release_Data(mData); }
  int32_t Count() const { return mCount; }
  int16_t At(int32_t i) {   // i from 1
    mRdr.Seek(static_cast<size_t>(i) * 2);
    return mRdr.Get_I16();
  }

 private:
  const uint8_t *mData = nullptr;
  ByteRdr mRdr{nullptr, 0};
  int32_t mCount = 0;
};
}  // namespace

int16_t Res_Get_Short(uint16_t aResID, int32_t i) {
  NumList list(aResID);
  return i >= 1 && i <= list.Count() ? list.At(i) : NilShort;
}

bool Res_Find_Short(uint16_t aResID, int16_t aValue, int16_t *aIndex) {
  NumList list(aResID);
  *aIndex = NilShort;
  for (int32_t i = 1; i <= list.Count(); ++i)
    if (list.At(i) == aValue) {
      *aIndex = static_cast<int16_t>(i);
      return true;
    }
  return false;
}
