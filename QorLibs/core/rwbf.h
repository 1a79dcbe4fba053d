// The read/write buffer: the byte stream through which every object is
// written and read. It holds one memory block and calls RWBf_Flush when the
// block is full while writing and RWBf_Fill when it is exhausted while
// reading. Writing is always in this machine's byte order (little-endian);
// typed gets convert when the data read have the other one. The format of
// the data a buffer reads (byte order, format and library versions) belongs
// to the buffer: a new buffer reads this program's own format, reading a
// document header sets the document's, and a buffer made to read bytes taken
// from a document is given its parent's (RWBf_Set_Fmt).
//
// Reading past the end of a memory buffer's data answers -1 (the hook
// RWBf_Read_More decides: a memory buffer has nothing more, a file buffer
// reads its next chunk). Stored counts are checked against the bytes left and
// the destination before anything is allocated or copied.
//
// Objects read inside objects nest no deeper than RWBf_Obj_Depth_Max: a
// deeper stream is damaged, its read answers -1, and every later read of
// the same outermost object answers -1 too, so no reader that takes a
// missing object for an absent one reads on past it.
#pragma once

#include "bytes.h"
#include "dochdr.h"
#include "mem.h"
#include "obj.h"
#include "os.h"
#include "pt.h"
#include "rect.h"
#include "tstyle.h"

// Ten times deeper than the program's own documents nest (a database, its
// servers, their tables and the objects in them: nine levels with reports
// and forms).
constexpr int32_t RWBf_Obj_Depth_Max = 100;

class cRWBf : public cObj {
 public:
  int32_t mGrowStep = 0;
  Hdl mData = nullptr;
  int32_t mCapacity = 0;
  int32_t mPos = 0;
  int32_t mEnd = 0;
  StrmFmt mFmt = StrmFmt_Own();

  void RWBf_Set_Fmt(const StrmFmt &aFmt) { mFmt = aFmt; }
  bool RWBf_Swapped() const { return mFmt.mSwap != 0; }
  ByteOrder RWBf_Order() const { return mFmt.mSwap ? Byte_Big : Byte_Little; }
  int32_t RWBf_VerNum() const { return mFmt.mVerNum; }
  int16_t RWBf_LibVers(int aLib) const { return mFmt.mLibVers[aLib]; }

  void Obj_Dispose() override;
  virtual ErrCd RWBf_Flush();
  virtual ErrCd RWBf_Fill();
  // Called when a read needs bytes past the end: -1, or new data (file).
  virtual ErrCd RWBf_Read_More() { return ErrStream; }
  // Bytes a read can still deliver; stored counts are checked against it.
  virtual int64_t RWBf_Bytes_Left() { return RWBf_Left(); }

  ErrCd RWBf_Alloc_Data();
  ErrCd RWBf_Attach_Data(Hdl aBlock, int32_t aSize);
  ErrCd RWBf_Discard_Read();
  int32_t RWBf_Left() const { return mEnd - mPos; }

  ErrCd RWBf_Put_Bytes(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize);
  ErrCd RWBf_Put_Block(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize);
  ErrCd RWBf_Get_Bytes(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aSize);
  ErrCd RWBf_Skip(int32_t aSize);
  Hdl RWBf_Get_New_Block(int32_t aSize);
  // aCap: room at aPtr (ignored when a block is given); a larger count is -1.
  Hdl RWBf_Get_Block_Into(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aCap, int32_t *aCount);
  Hdl RWBf_Get_Block(int32_t *aCount);
  cObj *RWBf_Get_New_Obj();
  cObj *RWBf_Get_Obj(cObj *aObj);

  ErrCd RWBf_Put_Char(int8_t v);
  ErrCd RWBf_Put_UChar(uint8_t v);
  ErrCd RWBf_Put_Short(int16_t v);
  ErrCd RWBf_Put_UShort(uint16_t v);
  ErrCd RWBf_Put_Long(int32_t v);
  ErrCd RWBf_Put_ULong(uint32_t v);
  ErrCd RWBf_Put_Double(double v);
  ErrCd RWBf_Put_Ptr(const void *aPresent);   // 1 when present, 0 when absent
  ErrCd RWBf_Put_Color(uint32_t v);
  ErrCd RWBf_Put_Point(Pt aPt);
  ErrCd RWBf_Put_Rect(const Rect &aRect);
  ErrCd RWBf_Put_Coord(int16_t v);
  ErrCd RWBf_Put_TStyle(const TStyle &aStyle);
  ErrCd RWBf_Put_LI(int32_t aLong, int16_t aShort);
  ErrCd RWBf_Put_CStr(const char *aText);
  ErrCd RWBf_Put_ShortVal(int16_t v) { return RWBf_Put_Short(v); }

  ErrCd RWBf_Get_Char(int8_t *v);
  ErrCd RWBf_Get_UChar(uint8_t *v);
  ErrCd RWBf_Get_Short(int16_t *v);
  ErrCd RWBf_Get_UShort(uint16_t *v);
  ErrCd RWBf_Get_Long(int32_t *v);
  ErrCd RWBf_Get_ULong(uint32_t *v);
  ErrCd RWBf_Get_Double(double *v);
  ErrCd RWBf_Get_Ptr(uint32_t *aPresent);
  ErrCd RWBf_Get_Color(uint32_t *v);
  ErrCd RWBf_Get_Point(Pt *aPt);
  ErrCd RWBf_Get_Rect(Rect *aRect);
  ErrCd RWBf_Get_Coord(int16_t *v);
  ErrCd RWBf_Get_TStyle(TStyle *aStyle);
  ErrCd RWBf_Get_LI(int32_t *aLong, int16_t *aShort);
  // aCap bytes at aText; a longer stored text is -1 and leaves aText "".
  ErrCd RWBf_Get_CStr(char *aText, int32_t aCap);
  int16_t RWBf_Get_ShortVal();

 protected:
  ErrCd Keep(ErrCd aErr) { mErr = aErr; return aErr; }

 private:
  int32_t mObjDepth = 0;    // object reads under way
  bool mTooDeep = false;    // the object being read nests too deep
  bool RWBf_Enter_Obj();
  cObj *RWBf_Read_New_Obj();
  cObj *RWBf_Read_Obj(cObj *aObj);
};

ErrCd RWBf_New(cRWBf *aBuf, int32_t aGrowStep, bool aAllocNow);
// The byte order of the data a buffer reads; this machine's without a buffer.
inline ByteOrder RWBf_Order_Of(const cRWBf *aBuf) { return aBuf ? aBuf->RWBf_Order() : Byte_Little; }
// The format a buffer reads; this program's own without a buffer.
inline StrmFmt RWBf_Fmt_Of(const cRWBf *aBuf) { return aBuf ? aBuf->mFmt : StrmFmt_Own(); }

class cMemRWBf : public cRWBf {
 public:
  ErrCd RWBf_Flush() override;
};

// Creates a memory buffer (null when memory runs out).
cMemRWBf *MemRWBf_Make(int32_t aGrowStep, bool aAllocNow);
// A memory buffer holding a copy of aSize bytes, ready to be read from the
// start (empty when aSize < 1); null when memory runs out.
cMemRWBf *MemRWBf_Make_Reader(const void *aData, int32_t aSize);
// The same over bytes taken from the data aParent reads (a block of a
// document read as a stream of its own): it reads in aParent's format.
cMemRWBf *MemRWBf_Make_Reader_Of(const cRWBf *aParent, const void *aData, int32_t aSize);

class cFileRWBf : public cRWBf {
 public:
  OsFile mFile = nullptr;
  uint8_t mShortRead = 0;

  ErrCd RWBf_Flush() override;
  ErrCd RWBf_Fill() override;
  ErrCd RWBf_Read_More() override { return RWBf_Fill(); }
  int64_t RWBf_Bytes_Left() override;
  void FileRWBf_Set_File(OsFile aFile) { mFile = aFile; }
};

cFileRWBf *FileRWBf_Make(int32_t aBufSize, OsFile aFile);
