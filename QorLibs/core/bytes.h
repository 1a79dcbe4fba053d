// Bounded byte reader and writer for every stored format, and the checked
// size arithmetic that every count x size and offset + length goes through.
//
// A ByteRdr is a cursor over (data, length, byte order). Every get checks the
// bytes left; a short read answers 0, marks the reader failed and keeps the
// offset where it failed, and every later get answers 0 too. Values are
// assembled with shifts, never by casting pointers. A ByteWtr writes into a
// caller's buffer of fixed capacity the same way.
#pragma once

#include "qtypes.h"
#include "rect.h"

enum ByteOrder : uint8_t { Byte_Little = 0, Byte_Big = 1 };

// true and the result, or false on overflow (the result is then 0).
bool Chk_Mul_Size(size_t a, size_t b, size_t *aOut);
bool Chk_Add_Size(size_t a, size_t b, size_t *aOut);
// offset + length <= total, without overflow.
bool Chk_Range(size_t aOffset, size_t aLength, size_t aTotal);

class ByteRdr {
 public:
  ByteRdr(const void *aData, size_t aLen, ByteOrder aOrder = Byte_Little)
      : mData(static_cast<const uint8_t *>(aData)), mLen(aData ? aLen : 0), mOrder(aOrder) {}

  uint8_t Get_U8();
  uint16_t Get_U16();
  uint32_t Get_U32();
  uint64_t Get_U64();
  int8_t Get_I8() { return static_cast<int8_t>(Get_U8()); }
  int16_t Get_I16() { return static_cast<int16_t>(Get_U16()); }
  int32_t Get_I32() { return static_cast<int32_t>(Get_U32()); }
  double Get_F64();
  // Four 16-bit coordinates: left, top, right, bottom.
  Rect Get_Rect() {
    Rect x;
    x.left = Get_I16();
    x.top = Get_I16();
    x.right = Get_I16();
    x.bottom = Get_I16();
    return x;
  }
  bool Get_Bytes(void *aOut, size_t aLen);   // zero-fills aOut on failure
  bool Skip(size_t aLen);
  bool Seek(size_t aOffset);

  size_t Offset() const { return mPos; }
  size_t Left() const { return mLen - mPos; }
  size_t Length() const { return mLen; }
  bool Failed() const { return mFailed; }
  size_t Fail_Offset() const { return mFailOffset; }
  ByteOrder Order() const { return mOrder; }
  void Set_Order(ByteOrder aOrder) { mOrder = aOrder; }
  const uint8_t *Here() const { return mData + mPos; }

 private:
  bool Take(size_t aLen);   // checks, records the failure
  const uint8_t *mData;
  size_t mLen;
  size_t mPos = 0;
  size_t mFailOffset = 0;
  ByteOrder mOrder;
  bool mFailed = false;
};

class ByteWtr {
 public:
  ByteWtr(void *aData, size_t aCap, ByteOrder aOrder = Byte_Little)
      : mData(static_cast<uint8_t *>(aData)), mCap(aData ? aCap : 0), mOrder(aOrder) {}

  void Put_U8(uint8_t v);
  void Put_U16(uint16_t v);
  void Put_U32(uint32_t v);
  void Put_U64(uint64_t v);
  void Put_I16(int16_t v) { Put_U16(static_cast<uint16_t>(v)); }
  void Put_I32(int32_t v) { Put_U32(static_cast<uint32_t>(v)); }
  void Put_F64(double v);
  void Put_Rect(const Rect &x) {
    Put_I16(x.left);
    Put_I16(x.top);
    Put_I16(x.right);
    Put_I16(x.bottom);
  }
  void Put_Bytes(const void *aData, size_t aLen);
  void Put_Zeros(size_t aLen);

  size_t Offset() const { return mPos; }
  bool Failed() const { return mFailed; }

 private:
  bool Room(size_t aLen);
  uint8_t *mData;
  size_t mCap;
  size_t mPos = 0;
  ByteOrder mOrder;
  bool mFailed = false;
};

// Single values straight from or into memory, in a given order.
uint16_t Bytes_Get_U16(const uint8_t *p, ByteOrder aOrder);
uint32_t Bytes_Get_U32(const uint8_t *p, ByteOrder aOrder);
void Bytes_Put_U16(uint8_t *p, uint16_t v, ByteOrder aOrder);
void Bytes_Put_U32(uint8_t *p, uint32_t v, ByteOrder aOrder);

// Copies min(n, aSize) bytes (none when either is below 1) and answers the count.
int32_t Bytes_Copy(char *aOut, int32_t aSize, const char *aIn, int32_t n);
