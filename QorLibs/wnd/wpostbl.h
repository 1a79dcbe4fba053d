// The table of saved window positions: 12-byte lines {save type, reference,
// client rectangle} in the order they were added, stored whole as the
// application-data file WPos500.ApD (little-endian, the layout of the
// lines).
//
// Contract: the file is untrusted. WPosTbl_Read takes it or refuses it
// whole: a size that is not a whole number of lines, more lines than
// WPosTbl_Max_Lines, a line of an unknown save type or an inverted
// rectangle gives an error and an empty table, so the windows fall back to
// their own positions. Put replaces the first line of the same key or
// appends; Forget deletes it; lookups find the first line of a key.
#pragma once

#include "bytes.h"
#include "mem.h"
#include "rect.h"
#include "wndgeom.h"

constexpr int32_t WPosTbl_Line_Size = 12;
constexpr int32_t WPosTbl_Max_Lines = 4096;
constexpr int16_t WPosTbl_AppData_Num = 500;
constexpr int16_t WPosTbl_AppData_Type = 3;
enum : int16_t { WPosSave_None = 0, WPosSave_ResID = 1, WPosSave_RefNum = 2 };

constexpr ErrCd WPosErr_Size = -70;    // not a whole number of lines, or too many
constexpr ErrCd WPosErr_Line = -71;    // a line with an unknown type or an inverted rectangle
constexpr ErrCd WPosErr_Memory = -1;

struct WPosLine {
  int16_t mType;
  int16_t mRef;
  Rect mRect;
};

class cWPosTbl {
 public:
  cWPosTbl() = default;
  cWPosTbl(const cWPosTbl &) = delete;
  cWPosTbl &operator=(const cWPosTbl &) = delete;
  ~cWPosTbl() { WPosTbl_Clear(); }

  int32_t WPosTbl_Count() const { return mCount; }
  // The table from a file's bytes; on error the table is left empty.
  ErrCd WPosTbl_Read(const uint8_t *aData, size_t aLen);
  // The stored bytes (count x 12), into a new block the caller frees; null for no lines.
  Hdl WPosTbl_Write(int32_t *aSize) const;
  bool WPosTbl_Find(int16_t aType, int16_t aRef, Rect *aOut) const;
  ErrCd WPosTbl_Put(int16_t aType, int16_t aRef, const Rect &aRect);
  bool WPosTbl_Forget(int16_t aType, int16_t aRef);
  bool WPosTbl_Get_Line(int32_t i, WPosLine *aOut) const;   // from 1
  void WPosTbl_Clear();

 private:
  int32_t Index_Of(int16_t aType, int16_t aRef) const;
  Hdl mLines = nullptr;   // mCount WPosLine, in machine form
  int32_t mCount = 0;
};

// Where a window goes before it is placed on a display: its saved
// rectangle when one is found, else its own, centred on the frame when it
// asks for that and it is not empty.
Rect WPos_Place_Rect(bool aFound, const Rect &aSaved, const Rect &aOwn, bool aCentre, const Rect &aFrame);
