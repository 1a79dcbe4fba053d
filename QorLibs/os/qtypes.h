// The framework's basic types and constants: fixed-width integers, the error
// code type, the nil values that stand for "no value" in stored data, and the
// 2-byte character type that every owned text uses.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int16_t ErrCd;        // 0 = success; see the error list in obj.h
typedef char16_t UniChar;     // 2-byte character, on every platform

// Nil values shared by all stored data.
constexpr int16_t NilShort = -32767;           // 0x8001
constexpr int32_t NilLong = -2147483647;       // 0x80000001
constexpr double NilDouble = 1e-32;
constexpr uint16_t NilID = 0;

// The largest values stand for "no limit" where a count is expected.
constexpr int16_t MaxShort = 32767;
constexpr int32_t MaxLong = 2147483647;

// Error codes of the stream layer and the ID servers.
constexpr ErrCd ErrNone = 0;
constexpr ErrCd ErrStream = -1;     // short read or write, end of data, out of memory
constexpr ErrCd ErrNoFreeID = 600;

// Data types, numbered as everywhere in the system.
enum : int16_t {
  DTyp_Text = 1,
  DTyp_Double = 2,
  DTyp_Long = 3,
  DTyp_Short = 4,
  DTyp_UShort = 5,
  DTyp_Bool = 6,
  DTyp_Date = 7,
  DTyp_Time = 8,
};
