// Memory blocks, arrays of fixed-size elements in one block, line searches,
// typed comparison of stored values, the nil values and the step iterator.
//
// A block (Hdl) comes from the process heap through the OS layer and knows
// its own exact size. A request below 1 byte allocates 32, so a block is never
// empty in the heap. Blocks are not zero-filled. A failed resize leaves the
// old block valid and answers null; callers test it.
//
// Every block of count x size bytes is sized through Hdl_Array_Bytes: a
// negative count or size, or a product beyond MaxLong, is refused as out of
// memory before the heap is asked. Counts and sizes are taken as 64-bit so
// that a caller's sum of 32-bit values cannot overflow on the way in.
#pragma once

#include <cstring>

#include "qtypes.h"

typedef uint8_t *Hdl;

// The size header before a block's data; inline, as tables ask for it on
// every line they add.
constexpr size_t Hdl_Header_Bytes = 16;   // keeps the data 16-byte aligned

Hdl Hdl_New(int32_t aSize);
Hdl Hdl_Resize(Hdl aBlock, int32_t aSize);     // null when refused; aBlock then intact
inline int32_t Hdl_Size(Hdl aBlock) {
  if (!aBlock) return 0;
  int32_t n;
  memcpy(&n, aBlock - Hdl_Header_Bytes, sizeof n);
  return n;
}
void Disp_Hdl(Hdl aBlock);
Hdl Hdl_New_Copy(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize);
Hdl Hdl_Set_Copy(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize, Hdl aDest);
Hdl Hdl_New_From_Ptr(const void *aPtr, int32_t aSize);
Hdl Hdl_Set_From_Ptr(const void *aPtr, Hdl aDest, int32_t aSize);
Hdl Hdl_Clone(Hdl aBlock, int32_t aSize);                 // NilLong = the whole block
Hdl Hdl_Copy_Into(Hdl aSource, Hdl aDest, int32_t aSize); // NilLong = the whole source

// aCount x aSize in bytes; false (and 0) when the block would be refused.
inline bool Hdl_Array_Bytes(int64_t aCount, int64_t aSize, int32_t *aBytes) {
  *aBytes = 0;
  if (aCount < 0 || aSize < 0 || (aSize > 0 && aCount > MaxLong / aSize)) return false;
  *aBytes = static_cast<int32_t>(aCount * aSize);
  return true;
}
Hdl Hdl_New_Array(int64_t aCount, int64_t aSize);                // null: out of memory
Hdl Hdl_Resize_Array(Hdl aBlock, int64_t aCount, int64_t aSize); // null: aBlock then intact

// Arrays in one block; index from 1, the count is the caller's.
Hdl Mem_Set_Elem(Hdl aBlock, int32_t aElemSize, int32_t *aCount, int32_t aIndex, const void *aElem,
                 bool aInsert);
Hdl Mem_Delete_Elem(Hdl aBlock, int32_t aElemSize, int32_t *aCount, int32_t aIndex);
void Mem_Shift_Tail(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aRecSize, int32_t aFrom,
                    int32_t aTo, void *aEnd, bool aClear);
bool Mem_Is_Equal(const void *a, int32_t aLen, const void *b, int32_t bLen);

// Key kinds of the line searches.
enum : int16_t {
  KeyKind_Short = 1,
  KeyKind_UShort = 2,
  KeyKind_Long = 3,
  KeyKind_Double = 4,
};

bool Mem_Find_Line(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey, int16_t aKind,
                   int32_t aOffset, int32_t aStart, int32_t *aLine);
bool Mem_Find_Line_Binary(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey,
                          int16_t aKind, int32_t aOffset, int32_t *aLine);
bool Mem_Find_Line_2Keys(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey1,
                         int16_t aKind1, int32_t aOffset1, const void *aKey2, int16_t aKind2,
                         int32_t aOffset2, int32_t aStart, int32_t *aLine);
bool Mem_Find_Line_2Keys_Binary(Hdl aBlock, int32_t aLineSize, int32_t aCount, const void *aKey1,
                                int16_t aKind1, int32_t aOffset1, const void *aKey2, int16_t aKind2,
                                int32_t aOffset2, int32_t *aLine);

// Typed comparison; texts are 2-byte texts, lengths in bytes.
int DTyp_Compare(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                 bool aEmptyLast, bool aIgnoreCase);
int DTyp_Compare_At(int16_t aType, Hdl aBlockA, int32_t aOffA, const void *aPtrA, int32_t aLenA,
                    Hdl aBlockB, int32_t aOffB, const void *aPtrB, int32_t aLenB, bool aEmptyLast,
                    bool aIgnoreCase);
bool DTyp_Is_Equal(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                   bool aIgnoreCase);
bool DTyp_Is_Equal_At(int16_t aType, Hdl aBlockA, int32_t aOffA, const void *aPtrA, int32_t aLenA,
                      Hdl aBlockB, int32_t aOffB, const void *aPtrB, int32_t aLenB,
                      bool aIgnoreCase);
// The same for values whose texts are 1-byte texts (widened by zero extension).
int DTyp_Compare_Narrow(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                        bool aEmptyLast, bool aIgnoreCase);
bool DTyp_Is_Equal_Narrow(int16_t aType, const void *a, int32_t aLen, const void *b, int32_t bLen,
                          bool aIgnoreCase);
void DTyp_Nil_Value(int16_t aType, const void **aValue, int32_t *aLen);
// Search of 1-byte texts; mode 1 only at the end, 2 only at the start, else anywhere.
bool Text_Find_Narrow(const char *aText, int32_t aLen, const char *aPat, int32_t aPatLen,
                      int16_t aMode, bool aIgnoreCase, int32_t *aPos);
// The same on 2-byte texts (lengths in characters); the string class's search.
bool Text_Find(const UniChar *aText, int32_t aLen, const UniChar *aPat, int32_t aPatLen,
               int16_t aMode, bool aIgnoreCase, int32_t *aPos);

// Step iterator base.
class c_Itr {
 public:
  virtual ~c_Itr() = default;
  virtual bool Iterator_Begin() { return true; }
  virtual bool Iterator_More() { return true; }
  virtual bool Iterator_Do() { return false; }
  virtual bool Iterator_Next() { return true; }
};
void Iterator_Run(c_Itr *aItr);
