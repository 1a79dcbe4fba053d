// The base object cObj and its stream protocol.
//
// Every persistent or owned object derives from cObj. Storage comes
// zero-filled from the process heap (operator new answers null when the heap
// refuses); the constructor sets the class; Obj_Finish_New sets the tag and
// runs Obj_Init, and disposes the object when Obj_Init set an error.
// Obj_Dispose is the only way an initialised object is released; overrides
// free what they own and then call their parent's.
//
// Stored images: an image class writes its flat image as one length-prefixed
// block: the type tag, the error code, then its fields in their stored layout
// (2-byte packing, pointer fields as 4-byte presence words: 0 = absent).
// Obj_Put_Image and Obj_Get_Image write and read the fields after the error
// code through a bounded reader in the stream's byte order, so the byte-swap
// of an image happens as it is read and Obj_Swap has nothing left to do for
// them. A stored image longer than the class's own is read only up to the
// class's size; a shorter one leaves the missing fields zero.
//
// Field-wise classes override Obj_PutTo_RWBf/Obj_GetFrom_RWBf to call
// Obj_PutFlds_RWBf/Obj_GetFlds_RWBf: a 2-byte block with the tag, then their
// own fields through the buffer's typed operations.
#pragma once

#include "qtypes.h"

class cRWBf;
class ByteRdr;
class ByteWtr;

class cObj {
 public:
  int16_t mType = 0;   // stream and factory identifier
  int16_t mErr = 0;    // last error of the object's own operations

  static void *operator new(size_t aSize) noexcept;
  static void operator delete(void *aPtr) noexcept;

  cObj() = default;
  cObj(const cObj &) = delete;
  cObj &operator=(const cObj &) = delete;
  virtual ~cObj() = default;   // the root operation

  virtual void Obj_Init() {}
  virtual cObj *Obj_ClearErr();
  virtual void Obj_Dispose();
  virtual void Obj_SetType() {}
  virtual int32_t Obj_Size();
  virtual cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf);
  virtual void Obj_Swap() {}
  virtual ErrCd Obj_PutTo_RWBf(cRWBf *aBuf);
  virtual ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf);
  virtual ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf);
  virtual ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf);

  // The image fields after the type tag and the error code.
  virtual void Obj_Put_Image(ByteWtr &) {}
  virtual void Obj_Get_Image(ByteRdr &) {}

  ErrCd Obj_Err() const { return mErr; }
};

void *Obj_Alloc(size_t aSize);     // zero-filled; null when the heap refuses
void Obj_Free(void *aStorage);
cObj *Obj_Finish_New(cObj *aObj);
void Disp_Obj(cObj *aObj);
ErrCd Put_Obj(cObj *aObj, cRWBf *aBuf);

// Makers by type tag, through which streams create the objects they read.
// Each layer registers the classes it defines and the application registers
// its own at start-up; a later registration of a tag replaces the earlier
// one, so the application substitutes its subclasses for the framework's.
typedef cObj *(*ObjMaker)();
template <class T> cObj *Obj_Maker() { return new T; }
bool Obj_Register_Maker(int16_t aTag, ObjMaker aMaker);   // false when the table is full
// New storage of the class registered for a tag in machine order (null when
// memory runs out) with *aKnown true, or null with *aKnown false.
cObj *Obj_New_By_Tag(int16_t aTag, bool *aKnown);
// Releases storage that was constructed but never initialised.
void Obj_Free_Storage(cObj *aObj);

// Writes an object's flat image (tag, error code, Obj_Put_Image) into a
// block of Obj_Size bytes, the way Obj_PutTo_RWBf does; answers false when
// the class's fields do not fit its size.
bool Obj_Build_Image(cObj *aObj, uint8_t *aOut, int32_t aSize);
