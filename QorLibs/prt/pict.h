// The picture object as stored: kind, bounds and bits. Decoding and
// drawing go through the graphics layer (Pict_Draw, Windows only).
//
// Readers check every count against the bytes left before allocating; a
// record that cannot be read whole answers the buffer's error.
#pragma once

#include "mem.h"
#include "obj.h"
#include "rect.h"

class cRWBf;

// A picture: its kind (0 none, 1 metafile, 2 enhanced metafile, 3 packed
// DIB), its bounds and its bits as they are stored. Pictures of another
// platform (Windows data 0) keep their bits undecoded.
class cPict : public cObj {
 public:
  uint32_t mVersion = 2;
  int16_t mWinData = 1;
  int32_t mKind = 0;
  Rect mBounds = {0, 0, 0, 0};
  Hdl mBits = nullptr;   // owned
  // While a bitmap is being recorded: the offscreen bitmap's record (owned
  // block; its handles belong to the recording port until the end).
  Hdl mRecord = nullptr;

  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  void Pict_Clear();
  void Pict_Set_Kind(int32_t aKind);
  bool Pict_Is_Empty() const { return !mBits; }
  // Takes the block as the picture's bits.
  void Pict_Set_Bits(int32_t aKind, const Rect &aBounds, Hdl aBits);
  cPict *Pict_Copy_To(cPict *aOther);
};

cPict *Pict_New(cPict *aStorage);

// Drawn by the graphics layer (Windows only): the picture stretched into
// aRect on the current port.
void Pict_Draw(cPict *aPict, const Rect &aRect);
