// The block table: editing blocks in one data block and the stored forms.
#include "blktbl.h"

#include <bit>
#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"
#include "str.h"
#include "vlt.h"

namespace {
constexpr int32_t kOldVerNum = 101;   // documents below it keep the table in the image
constexpr int32_t kKeptRoom = 1024;   // data bytes a cleared table keeps

bool Offsets_Bytes(int32_t aBlks, int32_t *aBytes) {
  *aBytes = 0;
  return aBlks >= 0 && Hdl_Array_Bytes(int64_t{aBlks} + 1, 4, aBytes);
}
}  // namespace

cBlkTbl *BlkTbl_New(cBlkTbl *aStorage) { return static_cast<cBlkTbl *>(Obj_Finish_New(aStorage)); }

void cBlkTbl::Obj_Init() {
  mNumBlks = 0;
  mOffsets = Hdl_New(4);
  mData = Hdl_New(0);
  if (!mOffsets || !mData) {
    mErr = ErrStream;
    return;
  }
  Offs()[0] = 0;
}

void cBlkTbl::Obj_Dispose() {
  Disp_Hdl(mOffsets);
  Disp_Hdl(mData);
  mOffsets = mData = nullptr;
  cObj::Obj_Dispose();
}

// ---- editing ---------------------------------------------------------------

// Makes room for aBlks blocks and aDataLen data bytes without changing the
// table, so that an edit either fails untouched or completes.
bool cBlkTbl::Reserve(int32_t aBlks, size_t aDataLen) {
  // Room already made (the usual case once the blocks have grown) needs no call.
  if (aBlks >= 0 && mOffsets && mData && (int64_t{aBlks} + 1) * 4 <= Hdl_Size(mOffsets) &&
      aDataLen <= static_cast<size_t>(Hdl_Size(mData)))
    return true;
  if (aBlks < 0 || !VLT_Grow_Block(&mOffsets, int64_t{aBlks} + 1, 4) ||
      !VLT_Grow_Block(&mData, static_cast<int64_t>(aDataLen), 1)) {
    mErr = ErrStream;
    return false;
  }
  return true;
}

bool cBlkTbl::BlkTbl_Reserve(int32_t aBlks, int64_t aDataLen) {
  if (!mOffsets || aBlks < 0 || aDataLen < 0 || aDataLen > MaxLong) return false;
  bool had = mErr == 0;
  if (Reserve(aBlks, static_cast<size_t>(aDataLen))) return true;
  if (had) mErr = 0;   // a hint refused is no fault of the table
  return false;
}

void cBlkTbl::BlkTbl_Fit() {
  int32_t used = BlkTbl_Data_Len();
  if (!mData || Hdl_Size(mData) - used <= used / 4 + 64) return;
  Hdl small = Hdl_Resize(mData, used);
  if (small) mData = small;
}

// Sets block aBlk (1..NumBlks) to aLen bytes, moving the data after it.
bool cBlkTbl::Resize_Blk(int32_t aBlk, int32_t aLen) {
  uint32_t *off = Offs();
  int32_t end = BlkTbl_Data_Len();
  int64_t delta = static_cast<int64_t>(aLen) - Blk_Len(aBlk);
  if (delta == 0) return true;   // a value replaced by one of its size moves nothing
  if (delta > 0 && !Reserve(mNumBlks, static_cast<size_t>(end + delta))) return false;
  uint8_t *tail = mData + off[aBlk];
  memmove(tail + delta, tail, static_cast<size_t>(end - static_cast<int32_t>(off[aBlk])));
  BlkTbl_Shift_Offsets(aBlk, static_cast<int32_t>(delta));
  return true;
}

bool cBlkTbl::BlkTbl_Set_Blk(int32_t aBlk, bool aPad, Hdl aBlock, int32_t aOffset, const void *aPtr,
                             int32_t aLen) {
  if (!mOffsets || aLen < 0) return false;
  if (aBlk < 1) aBlk = mNumBlks + 1;
  if (aLen == 0) {
    BlkTbl_Empty_Blk(aBlk);
    return true;
  }
  const uint8_t *src = static_cast<const uint8_t *>(aPtr);
  if (aBlock) {
    if (aOffset < 0 || !Chk_Range(static_cast<size_t>(aOffset), static_cast<size_t>(aLen),
                                  static_cast<size_t>(Hdl_Size(aBlock))))
      return false;
    src = aBlock + aOffset;
  }
  // A source inside this table's data would move under the copy.
  Hdl own = nullptr;
  if (src && mData && src >= mData && src < mData + Hdl_Size(mData)) {
    own = Hdl_New_From_Ptr(src, aLen);
    if (!own) return false;
    src = own;
  }
  int32_t stored = aLen;
  if (aPad && (aLen & 1) && aLen < MaxLong) ++stored;
  bool ok = true, appended = false;
  if (aBlk > mNumBlks) {
    // A block past the last is appended at the end of the data: nothing
    // after it moves, so its end offset is set at once.
    if (Reserve(aBlk, static_cast<size_t>(BlkTbl_Data_Len()) + static_cast<size_t>(stored))) {
      uint32_t end = Offs()[mNumBlks];
      for (int32_t k = mNumBlks + 1; k < aBlk; ++k) Offs()[k] = end;
      Offs()[aBlk] = end + static_cast<uint32_t>(stored);
      mNumBlks = aBlk;
      appended = true;
    } else {
      ok = false;
    }
  }
  int32_t had = ok && !appended ? Blk_Len(aBlk) : 0;
  ok = ok && (appended || Resize_Blk(aBlk, stored));
  if (ok) {
    uint8_t *at = mData + Offs()[aBlk - 1];
    if (src)
      memcpy(at, src, static_cast<size_t>(aLen));
    else if (stored > had)   // reserved room never carries stale heap bytes into a document
      memset(at + had, 0, static_cast<size_t>(stored - had));
    if (stored > aLen) at[aLen] = 0;
  }
  Disp_Hdl(own);
  return ok;
}

void cBlkTbl::BlkTbl_Empty_Blk(int32_t aBlk) {
  if (!BlkTbl_Valid(aBlk)) return;
  Resize_Blk(aBlk, 0);
  if (aBlk == mNumBlks) BlkTbl_Trim();
}

bool cBlkTbl::BlkTbl_Insert_Blk(int32_t aBlk, bool aPad, Hdl aBlock, int32_t aOffset, const void *aPtr,
                                int32_t aLen) {
  if (!BlkTbl_Valid(aBlk)) return BlkTbl_Set_Blk(aBlk, aPad, aBlock, aOffset, aPtr, aLen);
  if (aLen < 0 || !Reserve(mNumBlks + 1, static_cast<size_t>(BlkTbl_Data_Len()) + static_cast<size_t>(aLen) + 1))
    return false;
  uint32_t *off = Offs();
  memmove(off + aBlk, off + aBlk - 1, static_cast<size_t>(mNumBlks - aBlk + 2) * 4);
  ++mNumBlks;
  if (BlkTbl_Set_Blk(aBlk, aPad, aBlock, aOffset, aPtr, aLen)) return true;
  BlkTbl_Delete_Blk(aBlk);   // a refused source leaves no new empty block
  return false;
}

void cBlkTbl::BlkTbl_Delete_Blk(int32_t aBlk) {
  if (!BlkTbl_Valid(aBlk)) return;
  Resize_Blk(aBlk, 0);
  uint32_t *off = Offs();
  memmove(off + aBlk, off + aBlk + 1, static_cast<size_t>(mNumBlks - aBlk) * 4);
  --mNumBlks;
  if (mNumBlks > 0 && Blk_Len(mNumBlks) == 0) BlkTbl_Trim();
}

bool cBlkTbl::BlkTbl_Move_Blk(int32_t aFrom, int32_t aTo) {
  if (!BlkTbl_Valid(aFrom)) return false;
  int32_t len = Blk_Len(aFrom);
  Hdl copy = Hdl_New_From_Ptr(mData + Offs()[aFrom - 1], len);
  if (!copy) {
    mErr = ErrStream;
    return false;
  }
  BlkTbl_Delete_Blk(aFrom);
  bool ok = BlkTbl_Insert_Blk(aTo, false, nullptr, 0, copy, len);
  Disp_Hdl(copy);
  return ok;
}

void cBlkTbl::BlkTbl_Trim() {
  while (mNumBlks > 0 && Blk_Len(mNumBlks) == 0) --mNumBlks;
}

// A small data block is kept for the blocks set next (a record buffer is
// cleared and filled again for each record); a large one is given back
// unless asked to be kept.
void cBlkTbl::BlkTbl_Clear(bool aKeepRoom) {
  mNumBlks = 0;
  if (mOffsets) Offs()[0] = 0;
  if (aKeepRoom || !mData || Hdl_Size(mData) <= kKeptRoom) return;
  Hdl small = Hdl_Resize(mData, 0);
  if (small) mData = small;
}

void cBlkTbl::BlkTbl_Fill_Offsets(int32_t aFrom, uint32_t aValue) {
  for (int32_t k = aFrom < 0 ? 0 : aFrom; k <= mNumBlks; ++k) Offs()[k] = aValue;
}

void cBlkTbl::BlkTbl_Shift_Offsets(int32_t aFrom, int32_t aDelta) {
  for (int32_t k = aFrom < 0 ? 0 : aFrom; k <= mNumBlks; ++k) Offs()[k] += static_cast<uint32_t>(aDelta);
}

// ---- reading blocks --------------------------------------------------------

bool cBlkTbl::BlkTbl_Get_Blk(int32_t aBlk, bool aStrip, int32_t *aOffset, uint8_t **aAddr, int32_t *aLen) {
  int32_t start = 0, len = 0;
  uint8_t *addr = nullptr;
  // Offsets are checked against the data block: they can be set from outside.
  if (BlkTbl_Valid(aBlk) && Offs()[aBlk - 1] <= Offs()[aBlk] &&
      Offs()[aBlk] <= static_cast<uint32_t>(Hdl_Size(mData))) {
    start = static_cast<int32_t>(Offs()[aBlk - 1]);
    len = Blk_Len(aBlk);
    addr = mData + start;
    if (aStrip && len > 0 && addr[len - 1] == 0) --len;
  }
  if (aOffset) *aOffset = start;
  if (aAddr) *aAddr = addr;
  if (aLen) *aLen = len;
  return len > 0;
}

bool cBlkTbl::BlkTbl_Has_Blk(int32_t aBlk) { return BlkTbl_Get_Blk(aBlk, false, nullptr, nullptr, nullptr); }

bool cBlkTbl::BlkTbl_Copy_Blk(int32_t aBlk, bool aStrip, void *aDest, int32_t aMax) {
  uint8_t *addr = nullptr;
  int32_t len = 0;
  if (!BlkTbl_Get_Blk(aBlk, aStrip, nullptr, &addr, &len) || !aDest) return false;
  if (aMax != NilLong && len > aMax) len = aMax < 0 ? 0 : aMax;
  memcpy(aDest, addr, static_cast<size_t>(len));
  return true;
}

int32_t cBlkTbl::BlkTbl_Find_First_Empty() {
  for (int32_t i = 1; i <= mNumBlks; ++i)
    if (Blk_Len(i) == 0) return i;
  return mNumBlks + 1;
}

bool cBlkTbl::BlkTbl_Copy_To(cBlkTbl *aDest) {
  if (!aDest || aDest == this || !mOffsets) return false;
  int32_t len = BlkTbl_Data_Len();
  Hdl offs = Hdl_New_From_Ptr(mOffsets, (mNumBlks + 1) * 4);
  Hdl data = Hdl_New_From_Ptr(mData, len);
  if (!offs || !data) {
    Disp_Hdl(offs);
    Disp_Hdl(data);
    aDest->mErr = ErrStream;
    return false;
  }
  Disp_Hdl(aDest->mOffsets);
  Disp_Hdl(aDest->mData);
  aDest->mOffsets = offs;
  aDest->mData = data;
  aDest->mNumBlks = mNumBlks;
  return true;
}

bool cBlkTbl::BlkTbl_ByteSwap_Blks(const char *aLayout, SwapSkipProc aSkip) {
  bool ok = true;
  for (int32_t i = 1; i <= mNumBlks; ++i) {
    uint8_t *addr = nullptr;
    int32_t len = 0;
    if (BlkTbl_Get_Blk(i, false, nullptr, &addr, &len) && !Swap_By_Layout_Bounded(addr, addr + len, aLayout, aSkip))
      ok = false;
  }
  return ok;
}

void cBlkTbl::BlkTbl_Dump(const char *aTitle) {
  if (aTitle) Bug_Str(aTitle);
  Bug_Str_2Long("NumBlks, BlkSize = ", mNumBlks, mOffsets ? BlkTbl_Data_Len() : 0);
  for (int32_t k = 0; mOffsets && k <= mNumBlks; ++k) Bug_TblLine_Long(k, static_cast<int32_t>(Offs()[k]));
}

// ---- stored form ---------------------------------------------------------------

void cBlkTbl::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_I32(mNumBlks);
  aWtr.Put_U32(mOffsets ? 1 : 0);
  aWtr.Put_U32(mData ? 1 : 0);
}

void cBlkTbl::Obj_Get_Image(ByteRdr &aRdr) { mImgNumBlks = aRdr.Get_I32(); }

ErrCd cBlkTbl::Obj_PutTo_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Long((mNumBlks + 1) * 4);
  // The offsets are stored little-endian, as such a machine holds them: there
  // they go out in one piece.
  if constexpr (std::endian::native == std::endian::little) {
    if (!err) err = aBuf->RWBf_Put_Bytes(mOffsets, 0, nullptr, (mNumBlks + 1) * 4);
  } else {
    for (int32_t k = 0; k <= mNumBlks && !err; ++k) err = aBuf->RWBf_Put_ULong(Offs()[k]);
  }
  if (!err) err = aBuf->RWBf_Put_Block(mData, 0, nullptr, BlkTbl_Data_Len());
  return mErr = err;
}

ErrCd cBlkTbl::Fail(ErrCd aErr) {
  mNumBlks = 0;
  if (!mOffsets) mOffsets = Hdl_New(4);
  if (mOffsets) Offs()[0] = 0;
  if (!mData) mData = Hdl_New(0);
  return mErr = aErr ? aErr : ErrStream;
}

// The older form: NumBlks, the start of each block measured from the start
// of the image, then the data to the image's end.
bool cBlkTbl::Install_Old_Image(const uint8_t *aImage, int32_t aLen, ByteOrder aOrder) {
  ByteRdr rdr(aImage, aLen > 0 ? static_cast<size_t>(aLen) : 0, aOrder);
  int32_t n = rdr.Get_I32();
  int32_t head = 0;
  if (rdr.Failed() || !Offsets_Bytes(n, &head) || static_cast<size_t>(head) > rdr.Length()) return false;
  Hdl offs = Hdl_New(head);
  if (!offs) return false;
  uint32_t *off = reinterpret_cast<uint32_t *>(offs);
  uint32_t prev = static_cast<uint32_t>(head);
  bool ok = true;
  for (int32_t k = 0; k < n && ok; ++k) {
    uint32_t at = rdr.Get_U32();
    ok = (k == 0 ? at == static_cast<uint32_t>(head) : at >= prev) && at <= static_cast<uint32_t>(aLen);
    off[k] = at - static_cast<uint32_t>(head);
    prev = at;
  }
  int32_t dataLen = n > 0 ? aLen - head : 0;
  off[n] = static_cast<uint32_t>(dataLen);
  Hdl data = ok ? Hdl_New_From_Ptr(aImage + head, dataLen) : nullptr;
  if (!data) {
    Disp_Hdl(offs);
    return false;
  }
  Disp_Hdl(mOffsets);
  Disp_Hdl(mData);
  mOffsets = offs;
  mData = data;
  mNumBlks = n;
  return true;
}

cObj *cBlkTbl::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgBad = 0;
  mImgNumBlks = 0;
  if (RWBf_Fmt_Of(aBuf).mVerNum >= kOldVerNum) return cObj::Obj_SetImage(aImage, aLen, aBuf);
  if (!Install_Old_Image(aImage, aLen, RWBf_Order_Of(aBuf))) mImgBad = 1;
  return this;
}

ErrCd cBlkTbl::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFrom_RWBf(aBuf);
  if (mImgBad) return Fail(ErrStream);
  if (aBuf->RWBf_VerNum() < kOldVerNum) return mErr = mOffsets ? 0 : Fail(ErrStream);
  Disp_Hdl(mOffsets);
  Disp_Hdl(mData);
  mOffsets = mData = nullptr;
  mNumBlks = 0;
  int32_t n = mImgNumBlks;
  int32_t want = 0;
  int32_t count = 0;
  if (!Offsets_Bytes(n, &want)) return Fail(ErrStream);
  ErrCd err = aBuf->RWBf_Get_Long(&count);
  if (err) return Fail(err);
  if (count != want || count > aBuf->RWBf_Bytes_Left()) return Fail(ErrStream);
  mOffsets = Hdl_New(count);
  if (!mOffsets) return Fail(ErrStream);
  err = aBuf->RWBf_Get_Bytes(mOffsets, 0, nullptr, count);
  if (err) return Fail(err);
  // The offsets arrive in the writer's order; they must start at 0 and rise.
  uint32_t prev = 0;
  for (int32_t k = 0; k <= n; ++k) {
    uint32_t v = Bytes_Get_U32(mOffsets + static_cast<size_t>(k) * 4, aBuf->RWBf_Order());
    if ((k == 0 && v != 0) || v < prev || v > static_cast<uint32_t>(MaxLong)) return Fail(ErrStream);
    Offs()[k] = prev = v;
  }
  err = aBuf->RWBf_Get_Long(&count);
  if (err) return Fail(err);
  if (static_cast<uint32_t>(count) != prev || count > aBuf->RWBf_Bytes_Left()) return Fail(ErrStream);
  mData = Hdl_New(count);
  if (!mData) return Fail(ErrStream);
  err = aBuf->RWBf_Get_Bytes(mData, 0, nullptr, count);
  if (err) return Fail(err);
  mNumBlks = n;
  return mErr = 0;
}

bool cBlkTbl::BlkTbl_Get_Str(int32_t aBlk, cStr *aStr) {
  int32_t offset = 0, len = 0;
  uint8_t *addr = nullptr;
  if (!BlkTbl_Get_Blk(aBlk, false, &offset, &addr, &len) || len <= 0) {
    aStr->Str_Clear();
    return false;
  }
  aStr->Str_Set_Data(nullptr, 0, addr, len & ~1, 2);
  return true;
}

bool cBlkTbl::BlkTbl_Ref_Str(int32_t aBlk, cStr *aStr) {
  int32_t offset = 0, len = 0;
  uint8_t *addr = nullptr;
  if (!BlkTbl_Get_Blk(aBlk, false, &offset, &addr, &len) || len <= 0) {
    aStr->Str_Clear();
    return false;
  }
  aStr->Str_Ref_Data(2, nullptr, 0, addr, len & ~1);
  return true;
}

bool cBlkTbl::BlkTbl_Set_Str(int32_t aBlk, const cStr *aStr) {
  Hdl block = nullptr;
  int32_t offset = 0, bytes = 0;
  const void *ptr = nullptr;
  aStr->Str_Get_Data(&block, &offset, &ptr, &bytes);
  return BlkTbl_Set_Blk(aBlk, false, block, offset, ptr, bytes);
}
