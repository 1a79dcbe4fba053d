// The block table: a numbered list of variable-length byte blocks kept
// back to back in one data block, located through an offset array.
//
// Blocks are numbered from 1; an empty block keeps its number. offsets[0] is
// always 0, block i spans data bytes offsets[i-1] up to offsets[i], and
// offsets[NumBlks] is the data length. A block may be stored with one 0 byte
// added to make its length even; readers that asked for padding strip a
// final 0 byte. Calls with a block number out of range do nothing and reads
// answer empty. Memory grows geometrically; the stored form does not depend
// on it.
//
// Stored form: a 16-byte image block (tag 0, error, NumBlks i32, two
// presence words), then the offsets as one block of (NumBlks + 1) x 4 bytes,
// then the data as one block. The table has no type tag of its own, so it is
// always read into given storage. Documents older than format 101 keep the
// whole table in the image. Block contents are never converted by the table:
// owners call BlkTbl_ByteSwap_Blks with their layout when the buffer read has the other byte order.
#pragma once

#include "bytes.h"
#include "mem.h"
#include "obj.h"
#include "swap.h"

constexpr int32_t BlkTbl_Image_Size = 16;

class cStr;

class cBlkTbl : public cObj {
 public:
  int32_t mNumBlks = 0;
  Hdl mOffsets = nullptr;   // NumBlks + 1 offsets, native 32-bit values
  Hdl mData = nullptr;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return BlkTbl_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  bool BlkTbl_Set_Blk(int32_t aBlk, bool aPad, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen);
  // Room for aBlks blocks and aDataLen data bytes made at once, so that
  // blocks set one after the other do not regrow (and copy) the data; false
  // when the sizes are out of range or memory runs out, the table unchanged.
  // BlkTbl_Fit gives back data room beyond a quarter more than is used.
  bool BlkTbl_Reserve(int32_t aBlks, int64_t aDataLen);
  void BlkTbl_Fit();
  void BlkTbl_Empty_Blk(int32_t aBlk);
  bool BlkTbl_Insert_Blk(int32_t aBlk, bool aPad, Hdl aBlock, int32_t aOffset, const void *aPtr,
                         int32_t aLen);
  void BlkTbl_Delete_Blk(int32_t aBlk);
  bool BlkTbl_Move_Blk(int32_t aFrom, int32_t aTo);
  void BlkTbl_Trim();
  // A table cleared to be filled again to about its old size keeps its
  // room (aKeepRoom): memory the system gives anew is slow to touch.
  void BlkTbl_Clear(bool aKeepRoom = false);
  bool BlkTbl_Get_Blk(int32_t aBlk, bool aStrip, int32_t *aOffset, uint8_t **aAddr, int32_t *aLen);
  bool BlkTbl_Has_Blk(int32_t aBlk);
  bool BlkTbl_Copy_Blk(int32_t aBlk, bool aStrip, void *aDest, int32_t aMax);
  // Block bytes as 2-byte text: copied, referred to (valid until the table
  // changes), or set from a string's stored bytes without padding.
  bool BlkTbl_Get_Str(int32_t aBlk, cStr *aStr);
  bool BlkTbl_Ref_Str(int32_t aBlk, cStr *aStr);
  bool BlkTbl_Set_Str(int32_t aBlk, const cStr *aStr);
  int32_t BlkTbl_Find_First_Empty();
  bool BlkTbl_Copy_To(cBlkTbl *aDest);
  bool BlkTbl_ByteSwap_Blks(const char *aLayout, SwapSkipProc aSkip);
  void BlkTbl_Fill_Offsets(int32_t aFrom, uint32_t aValue);
  void BlkTbl_Shift_Offsets(int32_t aFrom, int32_t aDelta);
  void BlkTbl_Dump(const char *aTitle);

  int32_t BlkTbl_Data_Len() const { return mOffsets ? static_cast<int32_t>(Offs()[mNumBlks]) : 0; }
  bool BlkTbl_Valid(int32_t aBlk) const { return aBlk >= 1 && aBlk <= mNumBlks; }

 protected:
  uint32_t *Offs() const { return reinterpret_cast<uint32_t *>(mOffsets); }
  int32_t Blk_Len(int32_t aBlk) const { return static_cast<int32_t>(Offs()[aBlk] - Offs()[aBlk - 1]); }
  bool Reserve(int32_t aBlks, size_t aDataLen);
  bool Resize_Blk(int32_t aBlk, int32_t aLen);
  ErrCd Fail(ErrCd aErr);
  bool Install_Old_Image(const uint8_t *aImage, int32_t aLen, ByteOrder aOrder);

  int32_t mImgNumBlks = 0;   // the image's count, checked against the blocks
  uint8_t mImgBad = 0;
};

cBlkTbl *BlkTbl_New(cBlkTbl *aStorage);
