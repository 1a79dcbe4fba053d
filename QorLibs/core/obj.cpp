// The base object: creation, disposal and the default stream forms.
#include "obj.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "os.h"
#include "rwbf.h"
#include "swap.h"

void *cObj::operator new(size_t aSize) noexcept { return Obj_Alloc(aSize); }
void cObj::operator delete(void *aPtr) noexcept { Obj_Free(aPtr); }

void *Obj_Alloc(size_t aSize) { return Os_Heap_Alloc(aSize, true); }

void Obj_Free(void *aStorage) {
  if (aStorage) Os_Heap_Free(aStorage);
}

cObj *cObj::Obj_ClearErr() {
  mErr = 0;
  return this;
}

void cObj::Obj_Dispose() { delete this; }

int32_t cObj::Obj_Size() {
  Bug_Beep_Str("cObj Obj_Size!!");
  return 0;
}

cObj *cObj::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  if (aLen <= 0 || !aImage) return this;
  // A field-wise object's image is its tag alone: the class's size, which
  // such a class need not give (the base's answer beeps), bounds only the
  // longer images of image classes.
  int32_t n = aLen;
  if (aLen > 4) {
    const int32_t size = Obj_Size();
    n = aLen < size ? aLen : size;
    if (n <= 0) return this;
  }
  ByteRdr rdr(aImage, static_cast<size_t>(n), RWBf_Order_Of(aBuf));
  mType = rdr.Get_I16();
  mErr = rdr.Get_I16();
  if (n > 4) Obj_Get_Image(rdr);
  return this;
}

bool Obj_Build_Image(cObj *aObj, uint8_t *aOut, int32_t aSize) {
  if (aSize <= 0) return true;
  memset(aOut, 0, static_cast<size_t>(aSize));
  ByteWtr wtr(aOut, static_cast<size_t>(aSize), Byte_Little);
  wtr.Put_I16(aObj->mType);
  wtr.Put_I16(aObj->mErr);
  if (aSize > 4) aObj->Obj_Put_Image(wtr);
  return !wtr.Failed();
}

ErrCd cObj::Obj_PutTo_RWBf(cRWBf *aBuf) {
  int32_t size = Obj_Size();
  if (size <= 0) {
    mErr = aBuf->RWBf_Put_Block(nullptr, 0, nullptr, 0);
    return mErr;
  }
  uint8_t small[256];
  Hdl big = nullptr;
  uint8_t *image = small;
  if (size > static_cast<int32_t>(sizeof small)) {
    big = Hdl_New(size);
    if (!big) return mErr = ErrStream;
    image = big;
  }
  if (!Obj_Build_Image(this, image, size)) {
    Bug_Assert(false, "False", "image fields exceed Obj_Size", __FILE__, __LINE__);
    Disp_Hdl(big);
    return mErr = ErrStream;
  }
  ErrCd err = aBuf->RWBf_Put_Block(nullptr, 0, image, size);
  Disp_Hdl(big);
  return mErr = err;
}

ErrCd cObj::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  Obj_SetType();
  if (aBuf && aBuf->RWBf_Swapped()) Obj_Swap();
  Obj_ClearErr();
  return 0;
}

ErrCd cObj::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  uint8_t tag[2];
  Bytes_Put_U16(tag, static_cast<uint16_t>(mType), Byte_Little);
  mErr = aBuf->RWBf_Put_Block(nullptr, 0, tag, 2);
  return mErr;
}

ErrCd cObj::Obj_GetFlds_RWBf(cRWBf *) {
  Obj_SetType();
  return 0;
}

cObj *Obj_Finish_New(cObj *aObj) {
  if (!aObj) return nullptr;
  aObj->Obj_SetType();
  aObj->Obj_Init();
  if (aObj->mErr != 0) {
    aObj->Obj_Dispose();
    return nullptr;
  }
  return aObj;
}

void Disp_Obj(cObj *aObj) {
  if (aObj) aObj->Obj_Dispose();
}

ErrCd Put_Obj(cObj *aObj, cRWBf *aBuf) {
  if (!aObj) return 0;
  return aObj->Obj_PutTo_RWBf(aBuf);
}

void Obj_Free_Storage(cObj *aObj) { delete aObj; }

namespace {
struct MakerLine {
  int16_t mTag;
  ObjMaker mMaker;
};
constexpr int kMaxMakers = 256;   // the framework's and the application's classes
MakerLine gMakers[kMaxMakers];
int gNumMakers = 0;
}  // namespace

bool Obj_Register_Maker(int16_t aTag, ObjMaker aMaker) {
  for (int i = 0; i < gNumMakers; ++i)
    if (gMakers[i].mTag == aTag) {
      gMakers[i].mMaker = aMaker;
      return true;
    }
  if (gNumMakers == kMaxMakers) return false;
  gMakers[gNumMakers++] = MakerLine{aTag, aMaker};
  return true;
}

cObj *Obj_New_By_Tag(int16_t aTag, bool *aKnown) {
  for (int i = 0; i < gNumMakers; ++i)
    if (gMakers[i].mTag == aTag && gMakers[i].mMaker) {
      *aKnown = true;
      return gMakers[i].mMaker();
    }
  *aKnown = false;
  return nullptr;
}
