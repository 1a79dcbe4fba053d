// The position server: IDs in a user-visible order. Line p of PosVLT is the
// ID at position p; 0 is a hole. In single-user mode removing an ID closes
// its position; in multi-user mode it leaves a hole until compacted.
//
// Like the other key tables it has no type tag and is read into given
// storage: its flat image (PosVLT as a presence word), then PosVLT's stream.
// A server read has LastPos at most its lines: the positions past them are
// empty, and a LastPos far beyond would make a new position fill the gap.
#pragma once

#include "idtbl.h"

constexpr int32_t PosSr_Image_Size = 24;

typedef bool (*PosIterProc)(int32_t aPos, int32_t aID, void *aArg);

class cPosSr : public cKeyTbl {
 public:
  int32_t mLastPos = 0;
  cTrimVLT *mPosVLT = nullptr;

  void Obj_Dispose() override;
  int32_t Obj_Size() override { return PosSr_Image_Size; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;
  void KeyTbl_Dump() override;

  int32_t PosSr_New_Pos();
  bool PosSr_Use_Pos(int32_t aPos);
  bool PosSr_Set_ID(int32_t aPos, int32_t aID);
  int32_t PosSr_Append_ID(int32_t aID);
  void PosSr_Remove_ID(int32_t aID);
  int32_t PosSr_Get_ID(int32_t aPos);
  int32_t PosSr_Get_Pos(int32_t aID);
  void PosSr_Move_To_End(int32_t aID);
  bool PosSr_Move_ID(int32_t aID, int32_t aPos);
  void PosSr_Compact();
  bool PosSr_Iterate(PosIterProc aProc, void *aArg);

 private:
  void PosSr_Raise(int32_t aPos);
};

// Creation from constructed storage; null when memory runs out or the
// ValType is not 1..3.
cPosSr *PosSr_New(cPosSr *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser);
