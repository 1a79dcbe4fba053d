// Variable-length tables: arrays of fixed-size lines in one memory block,
// numbered from 1.
//
// cVLT is the general table. cTrimVLT is sparse: setting a line past the end
// grows the table with empty (all-zero) lines, and emptying the last line
// drops every trailing empty line. cObjVLT holds objects that it owns: a line
// is a native pointer or null; disposing the table disposes its objects.
//
// Contract: lines out of 1..NumLines are never touched; such calls do nothing
// and answer null, 0 or false. Memory grows geometrically, so building a
// table line by line is linear; the stored form does not depend on it.
//
// Stored form: a 14-byte image block (tag 10, error, NumLines i32, SizeLine
// i16, a presence word), then one block of NumLines x SizeLine bytes. A
// cObjVLT stores 4-byte presence words as its lines and then the stream of
// each present object. Documents older than format 101 keep the lines inside
// the image. The table never converts its lines: owners call
// VLT_ByteSwap_Lines with their layout when the buffer read has the other byte order.
#pragma once

#include "mem.h"
#include "obj.h"
#include "swap.h"

constexpr int16_t VLT_Type = 10;
constexpr int32_t VLT_Image_Size = 14;
constexpr int32_t VLT_Old_VerNum = 101;   // documents below it keep lines in the image

class cVLT;
typedef bool (*VLTIterProc)(int32_t aLine, uint8_t *aLinePtr, void *aArg);

class cVLT : public cObj {
 public:
  int32_t mNumLines = 0;
  int16_t mSizeLine = 0;
  Hdl mData = nullptr;

  void Obj_Init() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = VLT_Type; }
  int32_t Obj_Size() override { return VLT_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  virtual void VLT_Disp_Lines() {}
  virtual bool VLT_Open_Gap(int32_t aLine);
  virtual void VLT_Set_Line(int32_t aLine, const void *aSource);
  virtual void VLT_Clear_Line_Image(uint8_t *aLinePtr);
  virtual void VLT_Clear_Line(int32_t aLine);

  bool VLT_Set_NumLines(int32_t aCount);
  bool VLT_Add_Lines(int32_t aDelta) { return VLT_Set_NumLines(mNumLines + aDelta); }
  bool VLT_Set_SizeLine(int16_t aSize);
  bool VLT_Widen_Lines(int16_t aSize);
  uint8_t *VLT_LinePtr_NoCheck(int32_t aLine) {
    return mData + static_cast<size_t>(aLine - 1) * static_cast<size_t>(mSizeLine);
  }
  uint8_t *VLT_Get_LinePtr(int32_t aLine) {
    return VLT_Line_Valid(aLine) ? VLT_LinePtr_NoCheck(aLine) : nullptr;
  }
  bool VLT_Get_Line(int32_t aLine, void *aDest);
  // aLen bytes at aOffset of line aLine; false, aDest untouched, when the
  // line is missing or the bytes pass its end.
  bool VLT_Get_Line_Bytes(int32_t aLine, int32_t aOffset, void *aDest, int32_t aLen);
  bool VLT_Pop_Line(int32_t aLine, void *aDest);
  bool VLT_Copy_Lines(int32_t aFrom, int32_t aTo, int32_t aCount);
  bool VLT_Insert_Line(int32_t aLine, const void *aSource);
  // VLT_Insert_Line after the last line; a plain table's line is copied in
  // at once, without the general gap and set steps.
  bool VLT_Append_Line(const void *aSource);
  bool VLT_Insert_Value(int32_t aLine, uint32_t aValue);   // 2- and 4-byte lines
  bool VLT_Delete_Line(int32_t aLine);
  void VLT_Delete_Lines(int32_t aFirst, int32_t aLast);
  bool VLT_Move_Line(int32_t aFrom, int32_t aTo);
  bool VLT_Is_Line_Empty(const uint8_t *aLinePtr) const;
  void VLT_Delete_Empty_Lines();
  int32_t VLT_Find_First_Empty();
  bool VLT_Set_From_Block(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes);
  bool VLT_Iterate(VLTIterProc aProc, void *aArg);
  bool VLT_Iterate_Back(VLTIterProc aProc, void *aArg);
  bool VLT_ByteSwap_Lines(const char *aLayout, SwapSkipProc aSkip);
  void VLT_Dump(const char *aTitle, const char *aHeading);
  void VLT_Dump_Shorts(const char *aTitle, const char *aHeading);
  cVLT *VLT_Clone(cVLT *aStorage);

  // Searches: mode 1 linear from aStart, mode 2 binary over ascending keys.
  bool VLT_Find(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset, int32_t aStart,
                int32_t *aLine);
  bool VLT_Find_Delete(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset,
                       int32_t aStart, int32_t *aLine);
  bool VLT_Find_Get(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset,
                    int32_t aStart, int32_t *aLine, void *aDest);
  bool VLT_Find_Insert(int16_t aMode, const void *aKey, int16_t aKind, int32_t aOffset,
                       int32_t aStart, bool aReplace, int32_t *aLine, const void *aSource);
  bool VLT_Find2(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                 const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                 int32_t *aLine);
  bool VLT_Find2_Delete(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                        const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                        int32_t *aLine);
  bool VLT_Find2_Get(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                     const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                     int32_t *aLine, void *aDest);
  bool VLT_Find2_Insert(int16_t aMode, const void *aKey1, int16_t aKind1, int32_t aOffset1,
                        const void *aKey2, int16_t aKind2, int32_t aOffset2, int32_t aStart,
                        bool aReplace, int32_t *aLine, const void *aSource);

  bool VLT_Line_Valid(int32_t aLine) const { return aLine >= 1 && aLine <= mNumLines; }

 protected:
  // Lines of objects: native pointers in memory, 4-byte presence words stored.
  virtual bool VLT_Holds_Objs() const { return false; }
  // Makes the block hold at least aLines lines, growing geometrically.
  bool VLT_Reserve(int32_t aLines);
  // Takes the stored lines (aCount x aSize bytes at aRaw) as the table's own.
  virtual ErrCd VLT_Take_Stored(const uint8_t *aRaw, int32_t aCount, int16_t aSize, cRWBf *aBuf);
  ErrCd VLT_Fail(ErrCd aErr);
  ErrCd VLT_Read_Lines(cRWBf *aBuf, int32_t aBytes);

  Hdl mOldLines = nullptr;   // lines of an older image, taken by the read
  int32_t mImgNumLines = 0;  // the image's counts, checked before use
  int16_t mImgSizeLine = 0;
  uint8_t mImgBad = 0;       // the image did not describe a valid table
};

class cTrimVLT : public cVLT {
 public:
  bool VLT_Open_Gap(int32_t aLine) override;
  void VLT_Set_Line(int32_t aLine, const void *aSource) override;
  void VLT_Clear_Line(int32_t aLine) override;
  void VLT_Drop_Trailing_Empty();
};

class cObjVLT : public cTrimVLT {
 public:
  void Obj_Init() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  void VLT_Disp_Lines() override;

  void ObjVLT_Set_Obj(int32_t aLine, cObj *aObj);
  // Inline: every look-up of a file, field or buffer by its ID ends here.
  cObj *ObjVLT_Get_Obj(int32_t aLine, cObj **aDest = nullptr) {
    cObj *obj = nullptr;
    if (VLT_Line_Valid(aLine) && mSizeLine >= static_cast<int16_t>(sizeof obj))
      memcpy(&obj, VLT_LinePtr_NoCheck(aLine), sizeof obj);
    if (aDest) *aDest = obj;
    return obj;
  }

 protected:
  bool VLT_Holds_Objs() const override { return true; }
  ErrCd VLT_Take_Stored(const uint8_t *aRaw, int32_t aCount, int16_t aSize, cRWBf *aBuf) override;
};

// Makes a block hold at least aCount x aSize bytes (a new block when it is
// null), growing by half its size at least; false when refused, the block
// intact.
bool VLT_Grow_Block(Hdl *aBlock, int64_t aCount, int64_t aSize);

// Creation from constructed storage; null when memory runs out.
cVLT *VLT_New(cVLT *aStorage, int16_t aSizeLine);
cObjVLT *ObjVLT_New(cObjVLT *aStorage);

// Registers the table classes that streams create by tag.
void VLT_Register_Makers();
