// Bounded byte reader and writer, and checked size arithmetic.
#include "bytes.h"

#include <cstring>

bool Chk_Mul_Size(size_t a, size_t b, size_t *aOut) {
  size_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) {
    *aOut = 0;
    return false;
  }
  *aOut = r;
  return true;
}

bool Chk_Add_Size(size_t a, size_t b, size_t *aOut) {
  size_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) {
    *aOut = 0;
    return false;
  }
  *aOut = r;
  return true;
}

bool Chk_Range(size_t aOffset, size_t aLength, size_t aTotal) {
  size_t end = 0;
  return Chk_Add_Size(aOffset, aLength, &end) && end <= aTotal;
}

uint16_t Bytes_Get_U16(const uint8_t *p, ByteOrder aOrder) {
  return aOrder == Byte_Little ? static_cast<uint16_t>(p[0] | (p[1] << 8))
                               : static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t Bytes_Get_U32(const uint8_t *p, ByteOrder aOrder) {
  if (aOrder == Byte_Little)
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void Bytes_Put_U16(uint8_t *p, uint16_t v, ByteOrder aOrder) {
  if (aOrder == Byte_Little) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
  } else {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
  }
}

void Bytes_Put_U32(uint8_t *p, uint32_t v, ByteOrder aOrder) {
  for (int i = 0; i < 4; ++i) {
    int shift = aOrder == Byte_Little ? 8 * i : 8 * (3 - i);
    p[i] = static_cast<uint8_t>(v >> shift);
  }
}

bool ByteRdr::Take(size_t aLen) {
  if (mFailed) return false;
  if (aLen > mLen - mPos) {
    mFailed = true;
    mFailOffset = mPos;
    return false;
  }
  return true;
}

uint8_t ByteRdr::Get_U8() {
  if (!Take(1)) return 0;
  return mData[mPos++];
}

uint16_t ByteRdr::Get_U16() {
  if (!Take(2)) return 0;
  uint16_t v = Bytes_Get_U16(mData + mPos, mOrder);
  mPos += 2;
  return v;
}

uint32_t ByteRdr::Get_U32() {
  if (!Take(4)) return 0;
  uint32_t v = Bytes_Get_U32(mData + mPos, mOrder);
  mPos += 4;
  return v;
}

uint64_t ByteRdr::Get_U64() {
  if (!Take(8)) return 0;
  uint64_t lo = Bytes_Get_U32(mData + mPos, mOrder), hi = Bytes_Get_U32(mData + mPos + 4, mOrder);
  mPos += 8;
  return mOrder == Byte_Little ? (hi << 32) | lo : (lo << 32) | hi;
}

double ByteRdr::Get_F64() {
  uint64_t bits = Get_U64();
  double v;
  memcpy(&v, &bits, sizeof v);
  return v;
}

bool ByteRdr::Get_Bytes(void *aOut, size_t aLen) {
  if (!Take(aLen)) {
    if (aOut && aLen) memset(aOut, 0, aLen);
    return false;
  }
  if (aLen) memcpy(aOut, mData + mPos, aLen);
  mPos += aLen;
  return true;
}

bool ByteRdr::Skip(size_t aLen) {
  if (!Take(aLen)) return false;
  mPos += aLen;
  return true;
}

bool ByteRdr::Seek(size_t aOffset) {
  if (mFailed) return false;
  if (aOffset > mLen) {
    mFailed = true;
    mFailOffset = mPos;
    return false;
  }
  mPos = aOffset;
  return true;
}

bool ByteWtr::Room(size_t aLen) {
  if (mFailed) return false;
  if (aLen > mCap - mPos) {
    mFailed = true;
    return false;
  }
  return true;
}

void ByteWtr::Put_U8(uint8_t v) {
  if (Room(1)) mData[mPos++] = v;
}

void ByteWtr::Put_U16(uint16_t v) {
  if (!Room(2)) return;
  Bytes_Put_U16(mData + mPos, v, mOrder);
  mPos += 2;
}

void ByteWtr::Put_U32(uint32_t v) {
  if (!Room(4)) return;
  Bytes_Put_U32(mData + mPos, v, mOrder);
  mPos += 4;
}

void ByteWtr::Put_U64(uint64_t v) {
  if (!Room(8)) return;
  uint32_t lo = static_cast<uint32_t>(v), hi = static_cast<uint32_t>(v >> 32);
  Bytes_Put_U32(mData + mPos, mOrder == Byte_Little ? lo : hi, mOrder);
  Bytes_Put_U32(mData + mPos + 4, mOrder == Byte_Little ? hi : lo, mOrder);
  mPos += 8;
}

void ByteWtr::Put_F64(double v) {
  uint64_t bits;
  memcpy(&bits, &v, sizeof bits);
  Put_U64(bits);
}

void ByteWtr::Put_Bytes(const void *aData, size_t aLen) {
  if (!Room(aLen)) return;
  if (aLen) memcpy(mData + mPos, aData, aLen);
  mPos += aLen;
}

void ByteWtr::Put_Zeros(size_t aLen) {
  if (!Room(aLen)) return;
  if (aLen) memset(mData + mPos, 0, aLen);
  mPos += aLen;
}

int32_t Bytes_Copy(char *aOut, int32_t aSize, const char *aIn, int32_t n) {
  if (n > aSize) n = aSize;
  if (n <= 0) return 0;
  memmove(aOut, aIn, static_cast<size_t>(n));
  return n;
}
