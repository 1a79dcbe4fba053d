// Key tables, ID tables and IOT tables: the allocators of the small integer
// IDs by which databases, files, fields, reports and records are addressed.
//
// cIDTbl hands out IDs from 1 to MaxVal: the lowest free ID first, else
// LastID + 1, else error 600 and 0. FreeVLT holds the free IDs below LastID,
// sorted and unique; it never holds LastID or above. In multi-user mode
// RsrvVLT (reserved, not committed) and DelVLT (deleted, not released) are
// kept too, and their IDs become free only when pending IDs are released.
// cIOTTbl owns the object of each ID (line i of its cObjVLT is the object of
// ID i). The position server (possr.h) and the object server (objsrv.h)
// build on the key table.
//
// None of these classes has a type tag: they are always read into given
// storage. Each stores its flat image (members as presence words), then its
// members' streams. Member pointers never come from the image, so a read
// that fails leaves an object that disposes safely. A table read keeps the
// invariants or is refused: LastID at most MaxVal, every list sorted and
// unique within 1..LastID, free IDs below LastID, and no object of an IOT
// table under a free ID.
#pragma once

#include "obj.h"
#include "vlt.h"

constexpr int32_t KeyTbl_Image_Size = 16;
constexpr int32_t IDTbl_Image_Size = 32;
constexpr int32_t IOTTbl_Image_Size = 36;
constexpr int32_t KeyTbl_Old_VerNum = 100;   // documents at or below it use the older forms

class cKeyTbl : public cObj {
 public:
  int16_t mValType = 0;   // 1 signed 16-bit, 2 unsigned 16-bit, 3 signed 32-bit IDs
  int16_t mValSize = 0;
  int32_t mMaxVal = 0;
  uint8_t mMultiUser = 0;
  int16_t mKeyType = 0;

  int32_t Obj_Size() override { return KeyTbl_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;
  virtual void KeyTbl_Dump();

  bool KeyTbl_Set_ValType(int16_t aValType);
  int32_t KeyTbl_Get_Val(const uint8_t *aLine) const;
  void KeyTbl_Put_Val(uint8_t *aLine, int32_t aID) const;

 protected:
  // Reads one member into aStorage; the member, or null with the error set.
  cObj *KeyTbl_Read_Member(cRWBf *aBuf, cObj *aStorage);
  // Reads a list of IDs, checks its lines and converts them when asked.
  ErrCd KeyTbl_Read_List(cRWBf *aBuf, cVLT *aStorage, cVLT **aOut, bool aConvert);
  ErrCd KeyTbl_Fail(ErrCd aErr) { return mErr = aErr ? aErr : ErrStream; }

  // Documents at or below KeyTbl_Old_VerNum: members in the older order and
  // never byte-swapped by line.
  static bool KeyTbl_Old_Form(const cRWBf *aBuf);
  // A member's address as the 32-bit word the dumps print.
  static uint32_t KeyTbl_Ptr_Word(const void *aPtr);
  enum : uint32_t {   // bits of mPresent, one per member of a class
    Has_Rsrv = 1,
    Has_Free = 2,
    Has_Del = 4,
    Has_IOT = 8,
    Has_PosSr = 16,
    Has_PosVLT = 1,
  };
  uint32_t mPresent = 0;   // presence words of the members, one bit each
  uint8_t mImgBad = 0;
};

class cIDTbl : public cKeyTbl {
 public:
  int32_t mLastID = 0;
  cVLT *mRsrvVLT = nullptr;
  cVLT *mFreeVLT = nullptr;
  cVLT *mDelVLT = nullptr;

  void Obj_Dispose() override;
  int32_t Obj_Size() override { return IDTbl_Image_Size; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;
  void KeyTbl_Dump() override;

  virtual bool IDTbl_Make_Lists();
  virtual void IDTbl_Release_Pending();
  virtual void IDTbl_Hook() {}

  int32_t IDTbl_Take_New_ID();
  int32_t IDTbl_Reserve_New_ID();
  bool IDTbl_Reserve_ID(int32_t aID);
  bool IDTbl_Use_ID(int32_t aID);
  int32_t IDTbl_New_ID();
  void IDTbl_Free_ID(int32_t aID);
  void IDTbl_Free_ID_Single(int32_t aID);
  void IDTbl_Clear();
  bool IDTbl_Is_Free(int32_t aID, int32_t *aLine);
  bool IDTbl_Find_First_Free(int32_t aID, int32_t *aLine, int32_t *aValue);
  int32_t IDTbl_Skip_Free_IDs(int32_t aID, int32_t *aLine, int32_t *aValue);
  bool IDTbl_Find_Last_Free(int32_t aID, int32_t *aLine, int32_t *aValue);
  int32_t IDTbl_Skip_Free_IDs_Back(int32_t aID, int32_t *aLine, int32_t *aValue);
  // Puts an ID into one of the sorted lists (once), or takes it out.
  bool IDTbl_Mark(cVLT *aList, int32_t aID, bool aIn);

 protected:
  virtual ErrCd IDTbl_Write_Members(cRWBf *aBuf);
  virtual ErrCd IDTbl_Read_Members(cRWBf *aBuf);
  // Whether a table just read keeps the invariants above.
  virtual bool IDTbl_Is_Sound();
  bool IDTbl_List_Sound(cVLT *aList, int32_t aTop) const;
  void IDTbl_Drop_Free_Top();
  int32_t IDTbl_Free_Val(int32_t aLine) { return KeyTbl_Get_Val(mFreeVLT->VLT_LinePtr_NoCheck(aLine)); }
  bool IDTbl_Range(int32_t aID, bool aReserve);
};

typedef bool (*IOTIterProc)(int32_t aID, cObj *aObj, void *aArg);

class cIOTTbl : public cIDTbl {
 public:
  cObjVLT *mIOT = nullptr;

  void Obj_Dispose() override;
  int32_t Obj_Size() override { return IOTTbl_Image_Size; }
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;
  void KeyTbl_Dump() override;
  bool IDTbl_Make_Lists() override;
  virtual void IOTTbl_Trim_Free();

  ErrCd IOTTbl_Store(int32_t aID, cObj *aObj);
  cObj *IOTTbl_Get_Obj(int32_t aID) { return mIOT ? mIOT->ObjVLT_Get_Obj(aID) : nullptr; }
  void IOTTbl_Remove(int32_t aID);
  void IOTTbl_Delete(int32_t aID);
  bool IOTTbl_Iterate(IOTIterProc aProc, void *aArg);

 protected:
  ErrCd IDTbl_Write_Members(cRWBf *aBuf) override;
  ErrCd IDTbl_Read_Members(cRWBf *aBuf) override;
  bool IDTbl_Is_Sound() override;
};

// Creation from constructed storage; null when memory runs out or the
// ValType is not 1..3.
cKeyTbl *KeyTbl_New(cKeyTbl *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser);
cIDTbl *IDTbl_New(cIDTbl *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser);
