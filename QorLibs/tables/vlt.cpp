// Variable-length tables: line editing, searches and the stored form.
#include "vlt.h"

#include <cstring>
#include <typeinfo>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"

namespace {
constexpr int16_t kPtrLine = static_cast<int16_t>(sizeof(cObj *));
constexpr int16_t kStoredObjLine = 4;

}  // namespace

// The growth is geometric so that a table built line by line moves its data
// a logarithmic number of times.
bool VLT_Grow_Block(Hdl *aBlock, int64_t aCount, int64_t aSize) {
  int32_t need = 0, want = 0;
  if (!Hdl_Array_Bytes(aCount, aSize, &need)) return false;
  int32_t have = *aBlock ? Hdl_Size(*aBlock) : 0;
  if (*aBlock && have >= need) return true;
  // A step past the largest block falls back to what is needed.
  if (!Hdl_Array_Bytes(int64_t{have} + have / 2 + 64, 1, &want) || want < need) want = need;
  Hdl grown = Hdl_Resize(*aBlock, want);
  if (!grown && want != need) grown = Hdl_Resize(*aBlock, need);
  if (!grown) return false;
  *aBlock = grown;
  return true;
}

namespace {
// Checks a stored line count and size; answers the bytes of the lines.
bool Stored_Bytes(int32_t aCount, int16_t aSize, bool aObjs, size_t *aBytes) {
  *aBytes = 0;
  if (aCount < 0 || aSize < 0) return false;
  if (aCount == 0) return true;
  if (aSize == 0 || (aObjs && aSize != kStoredObjLine)) return false;
  int32_t mem = 0;
  if (!Hdl_Array_Bytes(aCount, aObjs ? kPtrLine : aSize, &mem)) return false;
  return Chk_Mul_Size(static_cast<size_t>(aCount), static_cast<size_t>(aSize), aBytes);
}

// A copy of one line that outlives moves of the table's block.
class LineCopy {
 public:
  LineCopy(const void *aSrc, int16_t aSize) {
    if (aSize > static_cast<int16_t>(sizeof mSmall)) mBig = Hdl_New(aSize);
    uint8_t *p = Ptr();
    if (p && aSize > 0) {
      if (aSrc)
        memcpy(p, aSrc, static_cast<size_t>(aSize));
      else
        memset(p, 0, static_cast<size_t>(aSize));
    }
  }
  ~LineCopy() { Disp_Hdl(mBig); }
  uint8_t *Ptr() { return mBig ? mBig : mSmall; }
  bool Ok(int16_t aSize) const { return aSize <= static_cast<int16_t>(sizeof mSmall) || mBig; }

 private:
  uint8_t mSmall[64];
  Hdl mBig = nullptr;
};
}  // namespace

// ---- creation and disposal -------------------------------------------------

cVLT *VLT_New(cVLT *aStorage, int16_t aSizeLine) {
  if (!aStorage) return nullptr;
  aStorage->mSizeLine = aSizeLine < 0 ? 0 : aSizeLine;
  return static_cast<cVLT *>(Obj_Finish_New(aStorage));
}

cObjVLT *ObjVLT_New(cObjVLT *aStorage) {
  return static_cast<cObjVLT *>(Obj_Finish_New(aStorage));
}

void cVLT::Obj_Init() {
  mNumLines = 0;
  mData = Hdl_New(0);
  if (!mData) mErr = ErrStream;
}

void cObjVLT::Obj_Init() {
  cVLT::Obj_Init();
  mSizeLine = kPtrLine;
}

void cVLT::Obj_Dispose() {
  if (mData) VLT_Disp_Lines();
  Disp_Hdl(mData);
  mData = nullptr;
  Disp_Hdl(mOldLines);
  mOldLines = nullptr;
  cObj::Obj_Dispose();
}

void cObjVLT::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    cObj *obj = ObjVLT_Get_Obj(i);
    if (obj) {
      memset(VLT_LinePtr_NoCheck(i), 0, sizeof obj);
      Disp_Obj(obj);
    }
  }
  mNumLines = 0;
}

cVLT *cVLT::VLT_Clone(cVLT *aStorage) {
  if (!aStorage) return nullptr;
  if (VLT_Holds_Objs()) {   // two tables must never own the same objects
    Obj_Free_Storage(aStorage);
    return nullptr;
  }
  cVLT *copy = VLT_New(aStorage, mSizeLine);
  if (!copy) return nullptr;
  if (!copy->VLT_Set_From_Block(nullptr, 0, mData, mNumLines * mSizeLine)) {
    Disp_Obj(copy);
    return nullptr;
  }
  return copy;
}

// ---- size of the table -----------------------------------------------------

bool cVLT::VLT_Reserve(int32_t aLines) {
  if (!VLT_Grow_Block(&mData, aLines, mSizeLine)) {
    mErr = ErrStream;
    return false;
  }
  return true;
}

bool cVLT::VLT_Set_NumLines(int32_t aCount) {
  if (aCount < 0) aCount = 0;
  if (aCount > mNumLines) {
    // Within the block already there (the usual step of a table built line
    // by line) nothing needs to be asked of the heap.
    bool fits = mData && int64_t{aCount} * mSizeLine <= Hdl_Size(mData);
    if (!fits && !VLT_Reserve(aCount)) return false;
    // Zeroed so that no line, least of all an object line, holds garbage.
    memset(VLT_LinePtr_NoCheck(mNumLines + 1), 0,
           static_cast<size_t>(aCount - mNumLines) * static_cast<size_t>(mSizeLine));
  } else {
    if (VLT_Holds_Objs())
      for (int32_t i = aCount + 1; i <= mNumLines; ++i) VLT_Clear_Line_Image(VLT_LinePtr_NoCheck(i));
    int32_t need = aCount * mSizeLine;
    if (mData && Hdl_Size(mData) > 4096 && need < Hdl_Size(mData) / 4) {
      Hdl shrunk = Hdl_Resize_Array(mData, aCount, mSizeLine);
      if (shrunk) mData = shrunk;
    }
  }
  mNumLines = aCount;
  return true;
}

bool cVLT::VLT_Set_SizeLine(int16_t aSize) {
  if (aSize < 0 || VLT_Holds_Objs()) return false;
  if (!VLT_Grow_Block(&mData, mNumLines, aSize)) {
    mErr = ErrStream;
    return false;
  }
  mSizeLine = aSize;
  return true;
}

bool cVLT::VLT_Widen_Lines(int16_t aSize) {
  if (aSize <= mSizeLine || VLT_Holds_Objs()) return false;
  int16_t old = mSizeLine;
  if (!VLT_Set_SizeLine(aSize)) return false;
  for (int32_t i = mNumLines; i >= 1; --i) {
    uint8_t *to = VLT_LinePtr_NoCheck(i);
    memmove(to, mData + static_cast<size_t>(i - 1) * static_cast<size_t>(old), static_cast<size_t>(old));
    memset(to + old, 0, static_cast<size_t>(aSize - old));
  }
  return true;
}

// ---- the virtual line operations -------------------------------------------

bool cVLT::VLT_Open_Gap(int32_t aLine) {
  int32_t old = mNumLines;
  if (!VLT_Set_NumLines(old + 1)) return false;
  if (aLine > 0 && aLine < mNumLines) {
    uint8_t *at = VLT_LinePtr_NoCheck(aLine);
    memmove(at + mSizeLine, at, static_cast<size_t>(old - aLine + 1) * static_cast<size_t>(mSizeLine));
  }
  return true;
}

bool cTrimVLT::VLT_Open_Gap(int32_t aLine) {
  if (aLine >= 1 && aLine <= mNumLines) return cVLT::VLT_Open_Gap(aLine);
  return true;
}

void cVLT::VLT_Set_Line(int32_t aLine, const void *aSource) {
  if (!VLT_Line_Valid(aLine)) return;
  uint8_t *at = VLT_LinePtr_NoCheck(aLine);
  if (aSource)
    memmove(at, aSource, static_cast<size_t>(mSizeLine));
  else
    VLT_Clear_Line_Image(at);
}

void cTrimVLT::VLT_Set_Line(int32_t aLine, const void *aSource) {
  if (aLine == 0) aLine = mNumLines + 1;
  if (aLine < 1) return;
  LineCopy line(aSource, mSizeLine);   // the source may lie in the block that grows
  if (!line.Ok(mSizeLine)) {
    mErr = ErrStream;
    return;
  }
  bool empty = VLT_Is_Line_Empty(line.Ptr());
  if (aLine > mNumLines) {
    if (empty || !VLT_Set_NumLines(aLine)) return;
  }
  memcpy(VLT_LinePtr_NoCheck(aLine), line.Ptr(), static_cast<size_t>(mSizeLine));
  if (empty && aLine == mNumLines) VLT_Drop_Trailing_Empty();
}

void cVLT::VLT_Clear_Line_Image(uint8_t *aLinePtr) {
  if (aLinePtr) memset(aLinePtr, 0, static_cast<size_t>(mSizeLine));
}

void cVLT::VLT_Clear_Line(int32_t aLine) {
  if (VLT_Line_Valid(aLine)) VLT_Clear_Line_Image(VLT_LinePtr_NoCheck(aLine));
}

void cTrimVLT::VLT_Clear_Line(int32_t aLine) {
  if (!VLT_Line_Valid(aLine)) return;
  VLT_Clear_Line_Image(VLT_LinePtr_NoCheck(aLine));
  if (aLine == mNumLines) VLT_Drop_Trailing_Empty();
}

void cTrimVLT::VLT_Drop_Trailing_Empty() {
  int32_t n = mNumLines;
  while (n > 0 && VLT_Is_Line_Empty(VLT_LinePtr_NoCheck(n))) --n;
  VLT_Set_NumLines(n);
}

// ---- line access and editing -----------------------------------------------

bool cVLT::VLT_Get_Line(int32_t aLine, void *aDest) { return VLT_Get_Line_Bytes(aLine, 0, aDest, mSizeLine); }

bool cVLT::VLT_Get_Line_Bytes(int32_t aLine, int32_t aOffset, void *aDest, int32_t aLen) {
  if (!VLT_Line_Valid(aLine) || !aDest || aOffset < 0 || aLen < 0 || aLen > mSizeLine - aOffset) return false;
  memcpy(aDest, VLT_LinePtr_NoCheck(aLine) + aOffset, static_cast<size_t>(aLen));
  return true;
}

bool cVLT::VLT_Pop_Line(int32_t aLine, void *aDest) {
  if (!VLT_Get_Line(aLine, aDest)) return false;
  return VLT_Delete_Line(aLine);
}

bool cVLT::VLT_Copy_Lines(int32_t aFrom, int32_t aTo, int32_t aCount) {
  if (!VLT_Line_Valid(aFrom) || !VLT_Line_Valid(aTo) || aCount < 1) return false;
  // Only lines that exist are copied, from and to.
  int32_t room = mNumLines - (aFrom > aTo ? aFrom : aTo) + 1;
  if (aCount > room) aCount = room;
  memmove(VLT_LinePtr_NoCheck(aTo), VLT_LinePtr_NoCheck(aFrom),
          static_cast<size_t>(aCount) * static_cast<size_t>(mSizeLine));
  return true;
}

bool cVLT::VLT_Insert_Line(int32_t aLine, const void *aSource) {
  if (aLine < 1 || aLine > mNumLines) aLine = mNumLines + 1;
  LineCopy line(aSource, mSizeLine);
  if (!line.Ok(mSizeLine)) return false;
  if (!VLT_Open_Gap(aLine)) return false;
  VLT_Set_Line(aLine, line.Ptr());
  return true;
}

bool cVLT::VLT_Append_Line(const void *aSource) {
  // A class of its own may treat lines in its own way (dropping empty ones).
  if (typeid(*this) != typeid(cVLT) || mSizeLine <= 0) return VLT_Insert_Line(mNumLines + 1, aSource);
  if (!mData || (int64_t{mNumLines} + 1) * mSizeLine > Hdl_Size(mData)) {
    LineCopy line(aSource, mSizeLine);   // the source may lie in the block that grows
    if (!line.Ok(mSizeLine) || !VLT_Reserve(mNumLines + 1)) return false;
    memcpy(VLT_LinePtr_NoCheck(++mNumLines), line.Ptr(), static_cast<size_t>(mSizeLine));
    return true;
  }
  uint8_t *at = VLT_LinePtr_NoCheck(++mNumLines);
  if (aSource)
    memmove(at, aSource, static_cast<size_t>(mSizeLine));
  else
    memset(at, 0, static_cast<size_t>(mSizeLine));
  return true;
}

bool cVLT::VLT_Insert_Value(int32_t aLine, uint32_t aValue) {
  uint8_t line[4];
  if (mSizeLine == 2) {
    uint16_t v = static_cast<uint16_t>(aValue);
    memcpy(line, &v, 2);
  } else if (mSizeLine == 4) {
    memcpy(line, &aValue, 4);
  } else {
    return false;
  }
  return VLT_Insert_Line(aLine, line);
}

bool cVLT::VLT_Delete_Line(int32_t aLine) {
  if (!VLT_Line_Valid(aLine)) return false;
  VLT_Delete_Lines(aLine, aLine);
  return true;
}

void cVLT::VLT_Delete_Lines(int32_t aFirst, int32_t aLast) {
  int32_t lo = aFirst < aLast ? aFirst : aLast;
  int32_t hi = aFirst < aLast ? aLast : aFirst;
  if (lo < 1) lo = 1;
  if (hi > mNumLines) hi = mNumLines;
  if (lo > hi) return;
  uint8_t *at = VLT_LinePtr_NoCheck(lo);
  size_t tail = static_cast<size_t>(mNumLines - hi) * static_cast<size_t>(mSizeLine);
  memmove(at, VLT_LinePtr_NoCheck(hi + 1), tail);
  int32_t count = hi - lo + 1;
  // Object lines past the new end are cleared, not disposed: the caller owns
  // what it deletes.
  memset(at + tail, 0, static_cast<size_t>(count) * static_cast<size_t>(mSizeLine));
  VLT_Set_NumLines(mNumLines - count);
}

bool cVLT::VLT_Move_Line(int32_t aFrom, int32_t aTo) {
  if (!VLT_Line_Valid(aFrom) || !VLT_Line_Valid(aTo) || aFrom == aTo) return false;
  LineCopy line(VLT_LinePtr_NoCheck(aFrom), mSizeLine);
  if (!line.Ok(mSizeLine)) return false;
  size_t size = static_cast<size_t>(mSizeLine);
  if (aFrom < aTo)
    memmove(VLT_LinePtr_NoCheck(aFrom), VLT_LinePtr_NoCheck(aFrom + 1), static_cast<size_t>(aTo - aFrom) * size);
  else
    memmove(VLT_LinePtr_NoCheck(aTo + 1), VLT_LinePtr_NoCheck(aTo), static_cast<size_t>(aFrom - aTo) * size);
  VLT_Set_Line(aTo, line.Ptr());
  return true;
}

bool cVLT::VLT_Is_Line_Empty(const uint8_t *aLinePtr) const {
  if (!aLinePtr) return true;
  for (int16_t i = 0; i < mSizeLine; ++i)
    if (aLinePtr[i]) return false;
  return true;
}

void cVLT::VLT_Delete_Empty_Lines() {
  int32_t kept = 0;
  size_t size = static_cast<size_t>(mSizeLine);
  for (int32_t i = 1; i <= mNumLines; ++i) {
    uint8_t *at = VLT_LinePtr_NoCheck(i);
    if (VLT_Is_Line_Empty(at)) continue;
    ++kept;
    if (kept != i) memmove(VLT_LinePtr_NoCheck(kept), at, size);
  }
  if (kept < mNumLines) memset(VLT_LinePtr_NoCheck(kept + 1), 0, static_cast<size_t>(mNumLines - kept) * size);
  VLT_Set_NumLines(kept);
}

int32_t cVLT::VLT_Find_First_Empty() {
  for (int32_t i = 1; i <= mNumLines; ++i)
    if (VLT_Is_Line_Empty(VLT_LinePtr_NoCheck(i))) return i;
  return mNumLines + 1;
}

bool cVLT::VLT_Set_From_Block(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes) {
  if (VLT_Holds_Objs() || aBytes < 0 || mSizeLine < 1) return false;
  const uint8_t *src = static_cast<const uint8_t *>(aPtr);
  if (aBlock) {
    if (aOffset < 0 || !Chk_Range(static_cast<size_t>(aOffset), static_cast<size_t>(aBytes),
                                  static_cast<size_t>(Hdl_Size(aBlock))))
      return false;
    src = aBlock + aOffset;
  }
  int32_t count = aBytes / mSizeLine;
  if (count > 0 && !src) return false;
  Hdl copy = Hdl_New_Array(count, mSizeLine);
  if (!copy) {
    mErr = ErrStream;
    return false;
  }
  if (count > 0) memcpy(copy, src, static_cast<size_t>(count) * static_cast<size_t>(mSizeLine));
  Disp_Hdl(mData);
  mData = copy;
  mNumLines = count;
  return true;
}

bool cVLT::VLT_Iterate(VLTIterProc aProc, void *aArg) {
  for (int32_t i = 1; i <= mNumLines; ++i)
    if (aProc(i, VLT_LinePtr_NoCheck(i), aArg)) return true;
  return false;
}

bool cVLT::VLT_Iterate_Back(VLTIterProc aProc, void *aArg) {
  for (int32_t i = mNumLines; i >= 1; --i) {
    if (i > mNumLines) continue;   // the callback deleted lines
    if (aProc(i, VLT_LinePtr_NoCheck(i), aArg)) return true;
  }
  return false;
}

bool cVLT::VLT_ByteSwap_Lines(const char *aLayout, SwapSkipProc aSkip) {
  bool ok = true;
  for (int32_t i = 1; i <= mNumLines; ++i) {
    uint8_t *at = VLT_LinePtr_NoCheck(i);
    if (!Swap_By_Layout_Bounded(at, at + mSizeLine, aLayout, aSkip)) ok = false;
  }
  return ok;
}

void cVLT::VLT_Dump(const char *aTitle, const char *aHeading) {
  if (aTitle) Bug_Str(aTitle);
  Bug_Str_3Long("BlockSize, NumLines, SizeLine = ", Hdl_Size(mData), mNumLines, mSizeLine);
  if (aHeading) Bug_Str(aHeading);
}

void cVLT::VLT_Dump_Shorts(const char *aTitle, const char *aHeading) {
  VLT_Dump(aTitle, aHeading);
  if (mSizeLine < 2) return;
  for (int32_t i = 1; i <= mNumLines; ++i) {
    int16_t v = 0;
    VLT_Get_Line_Bytes(i, 0, &v, 2);
    Bug_TblLine_Long(i, v);
  }
}

// ---- searches ----------------------------------------------------------------

bool cVLT::VLT_Find(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset, int32_t aStart,
                    int32_t *aLine) {
  return VLT_Find2(aMode, aKey, aKind, aOffset, nullptr, 0, 0, aStart, aLine);
}

bool cVLT::VLT_Find_Delete(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset,
                           int32_t aStart, int32_t *aLine) {
  return VLT_Find2_Delete(aMode, aKey, aKind, aOffset, nullptr, 0, 0, aStart, aLine);
}

bool cVLT::VLT_Find_Get(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset,
                        int32_t aStart, int32_t *aLine, void *aDest) {
  return VLT_Find2_Get(aMode, aKey, aKind, aOffset, nullptr, 0, 0, aStart, aLine, aDest);
}

bool cVLT::VLT_Find_Insert(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset,
                           int32_t aStart, bool aReplace, int32_t *aLine, const void *aSource) {
  return VLT_Find2_Insert(aMode, aKey, aKind, aOffset, nullptr, 0, 0, aStart, aReplace, aLine, aSource);
}

// A null second key searches on the first key alone.
bool cVLT::VLT_Find2(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                     const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                     int32_t *aLine) {
  int32_t line = mNumLines + 1;
  bool found = false;
  if (aKey1 && mSizeLine > 0) {
    if (aMode == 1 && aKey2)
      found = Mem_Find_Line_2Keys(mData, mSizeLine, mNumLines, aKey1, aKind1, aOffset1, aKey2, aKind2,
                                  aOffset2, aStart, &line);
    else if (aMode == 1)
      found = Mem_Find_Line(mData, mSizeLine, mNumLines, aKey1, aKind1, aOffset1, aStart, &line);
    else if (aMode == 2 && aKey2)
      found = Mem_Find_Line_2Keys_Binary(mData, mSizeLine, mNumLines, aKey1, aKind1, aOffset1, aKey2,
                                         aKind2, aOffset2, &line);
    else if (aMode == 2)
      found = Mem_Find_Line_Binary(mData, mSizeLine, mNumLines, aKey1, aKind1, aOffset1, &line);
  }
  if (aLine) *aLine = line;
  return found;
}

bool cVLT::VLT_Find2_Delete(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                            const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                            int32_t *aLine) {
  int32_t line = 0;
  bool found = VLT_Find2(aMode, aKey1, aKind1, aOffset1, aKey2, aKind2, aOffset2, aStart, &line);
  if (found) VLT_Delete_Line(line);
  if (aLine) *aLine = line;
  return found;
}

bool cVLT::VLT_Find2_Get(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                         const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                         int32_t *aLine, void *aDest) {
  int32_t line = 0;
  bool found = VLT_Find2(aMode, aKey1, aKind1, aOffset1, aKey2, aKind2, aOffset2, aStart, &line);
  if (found) VLT_Get_Line(line, aDest);
  if (aLine) *aLine = line;
  return found;
}

bool cVLT::VLT_Find2_Insert(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                            const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                            bool aReplace, int32_t *aLine, const void *aSource) {
  int32_t line = 0;
  bool found = VLT_Find2(aMode, aKey1, aKind1, aOffset1, aKey2, aKind2, aOffset2, aStart, &line);
  if (aLine) *aLine = line;
  if (found && aReplace) {
    VLT_Set_Line(line, aSource);
    return true;
  }
  LineCopy copy(aSource, mSizeLine);
  if (copy.Ok(mSizeLine) && VLT_Open_Gap(line)) VLT_Set_Line(line, copy.Ptr());
  return found;
}

// ---- objects -------------------------------------------------------------------

void cObjVLT::ObjVLT_Set_Obj(int32_t aLine, cObj *aObj) { VLT_Set_Line(aLine, &aObj); }

// ---- stored form -----------------------------------------------------------------

void cVLT::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_I32(mNumLines);
  aWtr.Put_I16(VLT_Holds_Objs() ? kStoredObjLine : mSizeLine);
  aWtr.Put_U32(mData ? 1 : 0);
}

void cVLT::Obj_Get_Image(ByteRdr &aRdr) {
  // Kept aside: the read checks them against the stored lines first.
  mImgNumLines = aRdr.Get_I32();
  mImgSizeLine = aRdr.Get_I16();
}

cObj *cVLT::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgBad = 0;
  mImgNumLines = 0;
  mImgSizeLine = 0;
  if (RWBf_Fmt_Of(aBuf).mVerNum >= VLT_Old_VerNum) return cObj::Obj_SetImage(aImage, aLen, aBuf);
  // The older form: an unused word, tag, error, NumLines, SizeLine, lines.
  ByteRdr rdr(aImage, aLen > 0 ? static_cast<size_t>(aLen) : 0, RWBf_Order_Of(aBuf));
  rdr.Skip(2);
  mType = rdr.Get_I16();
  mErr = rdr.Get_I16();
  mImgNumLines = rdr.Get_I32();
  mImgSizeLine = rdr.Get_I16();
  size_t bytes = 0;
  if (rdr.Failed() || !Stored_Bytes(mImgNumLines, mImgSizeLine, VLT_Holds_Objs(), &bytes) ||
      bytes > rdr.Left()) {
    mImgBad = 1;
    return this;
  }
  Disp_Hdl(mOldLines);
  mOldLines = Hdl_New_From_Ptr(rdr.Here(), static_cast<int32_t>(bytes));
  if (!mOldLines) mImgBad = 1;
  return this;
}

ErrCd cVLT::Obj_PutTo_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutTo_RWBf(aBuf);
  if (err) return err;
  return mErr = aBuf->RWBf_Put_Block(mData, 0, nullptr, mNumLines * mSizeLine);
}

ErrCd cObjVLT::Obj_PutTo_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Long(mNumLines * kStoredObjLine);
  for (int32_t i = 1; i <= mNumLines && !err; ++i) err = aBuf->RWBf_Put_Ptr(ObjVLT_Get_Obj(i));
  for (int32_t i = 1; i <= mNumLines && !err; ++i) {
    cObj *obj = ObjVLT_Get_Obj(i);
    if (obj) err = obj->Obj_PutTo_RWBf(aBuf);
  }
  return mErr = err;
}

ErrCd cVLT::VLT_Fail(ErrCd aErr) {
  mNumLines = 0;
  if (!mData) mData = Hdl_New(0);
  return mErr = aErr ? aErr : ErrStream;
}

ErrCd cVLT::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFrom_RWBf(aBuf);
  if (mData) VLT_Disp_Lines();   // storage that was already a table
  Disp_Hdl(mData);
  mData = nullptr;
  mNumLines = 0;
  mSizeLine = VLT_Holds_Objs() ? kPtrLine : 0;
  size_t bytes = 0;
  if (mImgBad || !Stored_Bytes(mImgNumLines, mImgSizeLine, VLT_Holds_Objs(), &bytes)) return VLT_Fail(ErrStream);
  if (aBuf->RWBf_VerNum() < VLT_Old_VerNum) {
    ErrCd err = VLT_Take_Stored(mOldLines, mImgNumLines, mImgSizeLine, aBuf);
    Disp_Hdl(mOldLines);
    mOldLines = nullptr;
    return err;
  }
  int32_t count = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&count);
  if (err) return VLT_Fail(err);
  if (static_cast<size_t>(count) != bytes || count > aBuf->RWBf_Bytes_Left()) return VLT_Fail(ErrStream);
  if (!VLT_Holds_Objs()) return VLT_Read_Lines(aBuf, count);
  Hdl raw = count > 0 ? Hdl_New(count) : nullptr;
  if (count > 0 && !raw) return VLT_Fail(ErrStream);
  err = aBuf->RWBf_Get_Bytes(raw, 0, nullptr, count);
  if (!err) err = VLT_Take_Stored(raw, mImgNumLines, mImgSizeLine, aBuf);
  Disp_Hdl(raw);
  return err ? VLT_Fail(err) : 0;
}

// Plain lines are kept as they were stored, so they are read straight into
// the table's own block: a large column is copied once, not twice.
ErrCd cVLT::VLT_Read_Lines(cRWBf *aBuf, int32_t aBytes) {
  mData = Hdl_New_Array(mImgNumLines, mImgSizeLine);
  if (!mData) return VLT_Fail(ErrStream);
  ErrCd err = aBuf->RWBf_Get_Bytes(mData, 0, nullptr, aBytes);
  if (err) return VLT_Fail(err);
  mSizeLine = mImgSizeLine;
  mNumLines = mImgNumLines;
  return mErr = 0;
}

ErrCd cVLT::VLT_Take_Stored(const uint8_t *aRaw, int32_t aCount, int16_t aSize, cRWBf *) {
  size_t bytes = static_cast<size_t>(aCount) * static_cast<size_t>(aSize);
  mData = Hdl_New_Array(aCount, aSize);
  if (!mData) return VLT_Fail(ErrStream);
  if (bytes) memcpy(mData, aRaw, bytes);
  mSizeLine = aSize;
  mNumLines = aCount;
  return mErr = 0;
}

// Lines start null and an object is stored only once it has been read, so a
// read that fails part-way leaves a table that disposes what it holds.
ErrCd cObjVLT::VLT_Take_Stored(const uint8_t *aRaw, int32_t aCount, int16_t, cRWBf *aBuf) {
  mSizeLine = kPtrLine;
  if (!VLT_Reserve(aCount)) return VLT_Fail(ErrStream);
  if (aCount > 0) memset(mData, 0, static_cast<size_t>(aCount) * static_cast<size_t>(kPtrLine));
  mNumLines = aCount;
  for (int32_t i = 1; i <= aCount; ++i) {
    if (Bytes_Get_U32(aRaw + static_cast<size_t>(i - 1) * kStoredObjLine, Byte_Little) == 0) continue;
    cObj *obj = aBuf->RWBf_Get_New_Obj();
    if (!obj) {
      ErrCd err = aBuf->mErr ? aBuf->mErr : ErrStream;
      VLT_Disp_Lines();
      return VLT_Fail(err);
    }
    memcpy(VLT_LinePtr_NoCheck(i), &obj, sizeof obj);
  }
  return mErr = 0;
}

void VLT_Register_Makers() { Obj_Register_Maker(VLT_Type, Obj_Maker<cVLT>); }
