// The read/write buffer and its memory and file forms.
#include "rwbf.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "swap.h"

ErrCd RWBf_New(cRWBf *aBuf, int32_t aGrowStep, bool aAllocNow) {
  if (!Obj_Finish_New(aBuf)) return ErrStream;
  aBuf->mGrowStep = aGrowStep;
  if (aAllocNow) return aBuf->RWBf_Alloc_Data();
  return 0;
}

void cRWBf::Obj_Dispose() {
  Disp_Hdl(mData);
  mData = nullptr;
  cObj::Obj_Dispose();
}

ErrCd cRWBf::RWBf_Flush() {
  mPos = 0;
  mEnd = 0;
  return 0;
}

ErrCd cRWBf::RWBf_Fill() {
  mPos = 0;
  mErr = 0;
  return 0;
}

ErrCd cRWBf::RWBf_Alloc_Data() {
  if (mData) return Keep(0);
  mData = Hdl_New(mGrowStep);
  if (!mData) return Keep(ErrStream);
  mCapacity = mGrowStep < 1 ? 0 : mGrowStep;
  return Keep(0);
}

ErrCd cRWBf::RWBf_Attach_Data(Hdl aBlock, int32_t aSize) {
  if (mData && mData != aBlock) Disp_Hdl(mData);
  mData = aBlock;
  mCapacity = mEnd = aSize;
  return RWBf_Fill();
}

ErrCd cRWBf::RWBf_Discard_Read() {
  int32_t left = mEnd - mPos;
  if (mData && left > 0) memmove(mData, mData + mPos, static_cast<size_t>(left));
  if (left < 0) left = 0;
  Hdl shrunk = mData ? Hdl_Resize(mData, left) : nullptr;
  if (shrunk) mData = shrunk;
  mCapacity = mEnd = left;
  mPos = 0;
  return Keep(0);
}

ErrCd cRWBf::RWBf_Put_Bytes(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize) {
  const uint8_t *src = aBlock ? aBlock + aOffset : static_cast<const uint8_t *>(aPtr);
  if (aSize <= 0) return Keep(0);
  if (!mData) return Keep(ErrStream);
  int32_t done = 0;
  while (done < aSize) {
    if (mPos >= mCapacity) {
      ErrCd err = RWBf_Flush();
      if (err) return Keep(err);
      if (mPos >= mCapacity) return Keep(ErrStream);   // no room was made
    }
    int32_t n = aSize - done;
    if (n > mCapacity - mPos) n = mCapacity - mPos;
    memcpy(mData + mPos, src + done, static_cast<size_t>(n));
    mPos += n;
    if (mEnd < mPos) mEnd = mPos;
    done += n;
    if (mPos == mCapacity) {
      ErrCd err = RWBf_Flush();
      if (err) return Keep(err);
    }
  }
  return Keep(0);
}

ErrCd cRWBf::RWBf_Put_Block(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize) {
  ErrCd err = RWBf_Put_Long(aSize < 0 ? 0 : aSize);
  if (err || aSize < 1) return err;
  return RWBf_Put_Bytes(aBlock, aOffset, aPtr, aSize);
}

ErrCd cRWBf::RWBf_Get_Bytes(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aSize) {
  uint8_t *dst = aBlock ? aBlock + aOffset : static_cast<uint8_t *>(aPtr);
  if (mTooDeep) return Keep(ErrStream);
  if (aSize <= 0) return Keep(0);
  int32_t done = 0;
  while (done < aSize) {
    if (mPos >= mEnd) {
      ErrCd err = RWBf_Read_More();
      if (err) return Keep(err);
      if (mPos >= mEnd) return Keep(ErrStream);
    }
    int32_t n = aSize - done;
    if (n > mEnd - mPos) n = mEnd - mPos;
    if (dst) memcpy(dst + done, mData + mPos, static_cast<size_t>(n));
    mPos += n;
    done += n;
  }
  return Keep(0);
}

ErrCd cRWBf::RWBf_Skip(int32_t aSize) {
  if (aSize < 0) return Keep(ErrStream);
  return RWBf_Get_Bytes(nullptr, 0, nullptr, aSize);
}

Hdl cRWBf::RWBf_Get_New_Block(int32_t aSize) {
  if (aSize <= 0) return nullptr;
  Hdl h = Hdl_New(aSize);
  if (!h) {
    Keep(ErrStream);
    return nullptr;
  }
  if (RWBf_Get_Bytes(h, 0, nullptr, aSize)) {
    Disp_Hdl(h);
    return nullptr;
  }
  return h;
}

Hdl cRWBf::RWBf_Get_Block_Into(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aCap, int32_t *aCount) {
  int32_t count = 0;
  if (aCount) *aCount = 0;
  if (RWBf_Get_Long(&count)) return aBlock;
  if (count < 0 || (aBlock == nullptr && count > aCap) || count > RWBf_Bytes_Left()) {
    Keep(ErrStream);
    return aBlock;
  }
  if (aBlock) {
    Hdl grown = Hdl_Resize(aBlock, count + aOffset);
    if (!grown) {
      Keep(ErrStream);
      return aBlock;
    }
    aBlock = grown;
  }
  if (RWBf_Get_Bytes(aBlock, aOffset, aPtr, count) == 0 && aCount) *aCount = count;
  return aBlock;
}

Hdl cRWBf::RWBf_Get_Block(int32_t *aCount) {
  int32_t count = 0;
  if (aCount) *aCount = 0;
  if (RWBf_Get_Long(&count)) return nullptr;
  if (count <= 0) {
    Keep(0);
    return nullptr;
  }
  if (count > RWBf_Bytes_Left()) {
    Keep(ErrStream);
    return nullptr;
  }
  Hdl h = RWBf_Get_New_Block(count);
  if (!h) {
    if (!mErr) Keep(ErrStream);
    return nullptr;
  }
  if (aCount) *aCount = count;
  return h;
}

// Counts one more object read under way; false (and the stream damaged)
// past the deepest nesting allowed.
bool cRWBf::RWBf_Enter_Obj() {
  if (mObjDepth == 0) mTooDeep = false;
  if (mTooDeep || mObjDepth >= RWBf_Obj_Depth_Max) {
    mTooDeep = true;
    Keep(ErrStream);
    return false;
  }
  ++mObjDepth;
  return true;
}

cObj *cRWBf::RWBf_Get_New_Obj() {
  if (!RWBf_Enter_Obj()) return nullptr;
  cObj *obj = RWBf_Read_New_Obj();
  --mObjDepth;
  return obj;
}

cObj *cRWBf::RWBf_Get_Obj(cObj *aObj) {
  if (!aObj) return nullptr;
  if (!RWBf_Enter_Obj()) {
    Disp_Obj(aObj);
    return nullptr;
  }
  cObj *obj = RWBf_Read_Obj(aObj);
  --mObjDepth;
  return obj;
}

cObj *cRWBf::RWBf_Read_New_Obj() {
  int32_t len = 0;
  Hdl image = RWBf_Get_Block(&len);
  if (!image) return nullptr;
  // The tag leads the image, in the writer's byte order.
  int16_t tag = len >= 2 ? static_cast<int16_t>(Bytes_Get_U16(image, RWBf_Order())) : 0;
  bool known = false;
  cObj *obj = Obj_New_By_Tag(tag, &known);
  if (!known) obj = new cObj;   // a known class whose storage was refused stays null
  if (!obj) {
    Disp_Hdl(image);
    Keep(ErrStream);
    return nullptr;
  }
  obj = obj->Obj_SetImage(image, len, this);
  Disp_Hdl(image);
  if (obj->Obj_GetFrom_RWBf(this) != 0) {
    if (!mErr) Keep(ErrStream);
    Disp_Obj(obj);
    return nullptr;
  }
  return obj;
}

cObj *cRWBf::RWBf_Read_Obj(cObj *aObj) {
  int32_t len = 0;
  Hdl image = RWBf_Get_Block(&len);
  if (!image) {
    if (!mErr) Keep(ErrStream);
    Disp_Obj(aObj);
    return nullptr;
  }
  cObj *obj = aObj->Obj_SetImage(image, len, this);
  Disp_Hdl(image);
  if (obj->Obj_GetFrom_RWBf(this) != 0) {
    if (!mErr) Keep(ErrStream);
    Disp_Obj(obj);
    return nullptr;
  }
  return obj;
}

// ---- typed puts: this machine's order (little-endian) ----------------------

ErrCd cRWBf::RWBf_Put_Char(int8_t v) { return RWBf_Put_UChar(static_cast<uint8_t>(v)); }
ErrCd cRWBf::RWBf_Put_UChar(uint8_t v) { return RWBf_Put_Bytes(nullptr, 0, &v, 1); }
ErrCd cRWBf::RWBf_Put_Short(int16_t v) { return RWBf_Put_UShort(static_cast<uint16_t>(v)); }

ErrCd cRWBf::RWBf_Put_UShort(uint16_t v) {
  uint8_t b[2];
  Bytes_Put_U16(b, v, Byte_Little);
  return RWBf_Put_Bytes(nullptr, 0, b, 2);
}

ErrCd cRWBf::RWBf_Put_Long(int32_t v) { return RWBf_Put_ULong(static_cast<uint32_t>(v)); }

ErrCd cRWBf::RWBf_Put_ULong(uint32_t v) {
  uint8_t b[4];
  Bytes_Put_U32(b, v, Byte_Little);
  return RWBf_Put_Bytes(nullptr, 0, b, 4);
}

ErrCd cRWBf::RWBf_Put_Double(double v) {
  uint8_t b[8];
  ByteWtr w(b, 8, Byte_Little);
  w.Put_F64(v);
  return RWBf_Put_Bytes(nullptr, 0, b, 8);
}

ErrCd cRWBf::RWBf_Put_Ptr(const void *aPresent) { return RWBf_Put_ULong(aPresent ? 1u : 0u); }
ErrCd cRWBf::RWBf_Put_Color(uint32_t v) { return RWBf_Put_ULong(v); }

ErrCd cRWBf::RWBf_Put_Point(Pt aPt) {
  uint8_t b[4];
  Bytes_Put_U16(b, static_cast<uint16_t>(aPt.x), Byte_Little);
  Bytes_Put_U16(b + 2, static_cast<uint16_t>(aPt.y), Byte_Little);
  return RWBf_Put_Bytes(nullptr, 0, b, 4);
}

ErrCd cRWBf::RWBf_Put_Rect(const Rect &aRect) {
  ErrCd err = RWBf_Put_Point(Pt{aRect.left, aRect.top});
  return err ? err : RWBf_Put_Point(Pt{aRect.right, aRect.bottom});
}

ErrCd cRWBf::RWBf_Put_Coord(int16_t v) { return RWBf_Put_Short(v); }

ErrCd cRWBf::RWBf_Put_TStyle(const TStyle &aStyle) {
  uint8_t b[16];
  ByteWtr w(b, 16, Byte_Little);
  w.Put_I16(aStyle.mFont);
  w.Put_I16(aStyle.mSize);
  w.Put_U8(aStyle.mStyle);
  w.Put_U8(aStyle.mColor);
  w.Put_I16(aStyle.mHAlign);
  w.Put_I16(aStyle.mVAlign);
  w.Put_U32(aStyle.mRGB);
  w.Put_I16(aStyle.mLeading);
  return RWBf_Put_Bytes(nullptr, 0, b, 16);
}

ErrCd cRWBf::RWBf_Put_LI(int32_t aLong, int16_t aShort) {
  ErrCd err = RWBf_Put_Long(aLong);
  return err ? err : RWBf_Put_Short(aShort);
}

ErrCd cRWBf::RWBf_Put_CStr(const char *aText) {
  int32_t n = aText ? static_cast<int32_t>(strnlen(aText, 0x7FFFFFF0)) : 0;
  ErrCd err = RWBf_Put_Long(n + 1);
  if (err) return err;
  err = RWBf_Put_Bytes(nullptr, 0, aText ? aText : "", n);
  if (err) return err;
  return RWBf_Put_UChar(0);
}

// ---- typed gets: converted when the document has the other order -------

ErrCd cRWBf::RWBf_Get_Char(int8_t *v) {
  uint8_t u = 0;
  ErrCd err = RWBf_Get_UChar(&u);
  *v = static_cast<int8_t>(u);
  return err;
}

ErrCd cRWBf::RWBf_Get_UChar(uint8_t *v) {
  *v = 0;
  return RWBf_Get_Bytes(nullptr, 0, v, 1);
}

ErrCd cRWBf::RWBf_Get_Short(int16_t *v) {
  uint16_t u = 0;
  ErrCd err = RWBf_Get_UShort(&u);
  *v = static_cast<int16_t>(u);
  return err;
}

ErrCd cRWBf::RWBf_Get_UShort(uint16_t *v) {
  uint8_t b[2] = {0, 0};
  ErrCd err = RWBf_Get_Bytes(nullptr, 0, b, 2);
  *v = err ? 0 : Bytes_Get_U16(b, RWBf_Order());
  return err;
}

ErrCd cRWBf::RWBf_Get_Long(int32_t *v) {
  uint32_t u = 0;
  ErrCd err = RWBf_Get_ULong(&u);
  *v = static_cast<int32_t>(u);
  return err;
}

ErrCd cRWBf::RWBf_Get_ULong(uint32_t *v) {
  uint8_t b[4] = {0, 0, 0, 0};
  ErrCd err = RWBf_Get_Bytes(nullptr, 0, b, 4);
  *v = err ? 0 : Bytes_Get_U32(b, RWBf_Order());
  return err;
}

ErrCd cRWBf::RWBf_Get_Double(double *v) {
  uint8_t b[8] = {};
  ErrCd err = RWBf_Get_Bytes(nullptr, 0, b, 8);
  ByteRdr r(b, 8, RWBf_Order());
  *v = err ? 0.0 : r.Get_F64();
  return err;
}

ErrCd cRWBf::RWBf_Get_Ptr(uint32_t *aPresent) { return RWBf_Get_ULong(aPresent); }
ErrCd cRWBf::RWBf_Get_Color(uint32_t *v) { return RWBf_Get_ULong(v); }

ErrCd cRWBf::RWBf_Get_Point(Pt *aPt) {
  uint8_t b[4] = {};
  ErrCd err = RWBf_Get_Bytes(nullptr, 0, b, 4);
  *aPt = Pt{0, 0};
  if (err) return err;
  if (RWBf_Swapped()) {
    Swap_Point(b);   // the stored word held the coordinates the other way round
    memcpy(&aPt->x, b, 2);
    memcpy(&aPt->y, b + 2, 2);
  } else {
    aPt->x = static_cast<int16_t>(Bytes_Get_U16(b, Byte_Little));
    aPt->y = static_cast<int16_t>(Bytes_Get_U16(b + 2, Byte_Little));
  }
  return 0;
}

ErrCd cRWBf::RWBf_Get_Rect(Rect *aRect) {
  Pt a{}, b{};
  ErrCd err = RWBf_Get_Point(&a);
  if (!err) err = RWBf_Get_Point(&b);
  *aRect = err ? Rect{0, 0, 0, 0} : Rect{a.x, a.y, b.x, b.y};
  return err;
}

ErrCd cRWBf::RWBf_Get_Coord(int16_t *v) {
  ErrCd err = RWBf_Get_Short(v);
  if (!err && RWBf_Swapped()) *v = Swap_Scale_Coord(*v);
  return err;
}

ErrCd cRWBf::RWBf_Get_TStyle(TStyle *aStyle) {
  uint8_t b[16] = {};
  ErrCd err = RWBf_Get_Bytes(nullptr, 0, b, 16);
  ByteRdr r(b, 16, RWBf_Order());
  aStyle->mFont = r.Get_I16();
  aStyle->mSize = r.Get_I16();
  aStyle->mStyle = r.Get_U8();
  aStyle->mColor = r.Get_U8();
  aStyle->mHAlign = r.Get_I16();
  aStyle->mVAlign = r.Get_I16();
  aStyle->mRGB = r.Get_U32();
  aStyle->mLeading = r.Get_I16();
  if (err) *aStyle = TStyle{};
  return err;
}

ErrCd cRWBf::RWBf_Get_LI(int32_t *aLong, int16_t *aShort) {
  ErrCd err = RWBf_Get_Long(aLong);
  if (!err) err = RWBf_Get_Short(aShort);
  return err;
}

ErrCd cRWBf::RWBf_Get_CStr(char *aText, int32_t aCap) {
  int32_t count = 0;
  if (aCap > 0) aText[0] = 0;
  ErrCd err = RWBf_Get_Long(&count);
  if (err) return err;
  if (count < 0 || count > aCap) return Keep(ErrStream);
  err = RWBf_Get_Bytes(nullptr, 0, aText, count);
  if (err) {
    if (aCap > 0) aText[0] = 0;
    return err;
  }
  if (count > 0) aText[count - 1] = 0;   // the stored text carries its 0; never trust it
  return 0;
}

int16_t cRWBf::RWBf_Get_ShortVal() {
  int16_t v = 0;
  return RWBf_Get_Short(&v) ? NilShort : v;
}

// ---- memory buffer ---------------------------------------------------------

ErrCd cMemRWBf::RWBf_Flush() {
  int32_t cap = mCapacity;
  if (cap <= mEnd) {
    int32_t step = mGrowStep < 1 ? 512 : mGrowStep;
    // Large buffers grow by half their size, rounded to the step, so that
    // writing a long stream stays linear.
    if (cap >= 8 * step) step = ((cap / 2 + step - 1) / step) * step;
    if (!Hdl_Array_Bytes(int64_t{cap} + step, 1, &cap)) return Keep(ErrStream);
  } else {
    cap = mEnd;
  }
  Hdl h = Hdl_Resize(mData, cap);
  if (!h) return Keep(ErrStream);
  mData = h;
  mCapacity = cap;
  return Keep(0);
}

cMemRWBf *MemRWBf_Make(int32_t aGrowStep, bool aAllocNow) {
  cMemRWBf *buf = new cMemRWBf;
  if (!buf) return nullptr;
  if (!Obj_Finish_New(buf)) return nullptr;
  buf->mGrowStep = aGrowStep;
  if (aAllocNow && buf->RWBf_Alloc_Data()) {
    Disp_Obj(buf);
    return nullptr;
  }
  return buf;
}

cMemRWBf *MemRWBf_Make_Reader(const void *aData, int32_t aSize) {
  cMemRWBf *buf = MemRWBf_Make(64, false);
  if (!buf || aSize < 1 || !aData) return buf;
  Hdl h = Hdl_New_From_Ptr(aData, aSize);
  if (!h) {
    Disp_Obj(buf);
    return nullptr;
  }
  buf->RWBf_Attach_Data(h, aSize);
  return buf;
}

cMemRWBf *MemRWBf_Make_Reader_Of(const cRWBf *aParent, const void *aData, int32_t aSize) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  if (buf) buf->RWBf_Set_Fmt(RWBf_Fmt_Of(aParent));
  return buf;
}

// ---- file buffer -----------------------------------------------------------

int64_t cFileRWBf::RWBf_Bytes_Left() {
  int64_t size = 0, at = 0;
  if (Os_File_Size(mFile, &size) || Os_File_Tell(mFile, &at)) return RWBf_Left();
  return RWBf_Left() + (size > at ? size - at : 0);
}

ErrCd cFileRWBf::RWBf_Flush() {
  if (mPos <= 0) {
    mPos = mEnd = 0;
    return Keep(0);
  }
  size_t put = 0;
  int err = Os_File_Write(mFile, mData, static_cast<size_t>(mPos), &put);
  if (err) return Keep(static_cast<ErrCd>(err));
  if (put != static_cast<size_t>(mPos)) return Keep(ErrStream);
  mPos = mEnd = 0;
  return Keep(0);
}

ErrCd cFileRWBf::RWBf_Fill() {
  if (mPos == 0 && mEnd > 0) return Keep(0);
  if (!mData && RWBf_Alloc_Data()) return mErr;
  size_t got = 0;
  int err = Os_File_Read(mFile, mData, static_cast<size_t>(mCapacity), &got);
  if (err) return Keep(static_cast<ErrCd>(err));
  if (got == 0) return Keep(ErrStream);
  mEnd = static_cast<int32_t>(got);
  mShortRead = got < static_cast<size_t>(mCapacity);
  mPos = 0;
  return Keep(0);
}

cFileRWBf *FileRWBf_Make(int32_t aBufSize, OsFile aFile) {
  cFileRWBf *buf = new cFileRWBf;
  if (!buf) return nullptr;
  if (!Obj_Finish_New(buf)) return nullptr;
  buf->mGrowStep = aBufSize < 1 ? 1024 : aBufSize;
  buf->mFile = aFile;
  if (buf->RWBf_Alloc_Data()) {
    Disp_Obj(buf);
    return nullptr;
  }
  return buf;
}
