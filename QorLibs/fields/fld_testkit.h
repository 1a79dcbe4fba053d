// Helpers of the field tests: the document state of a read, fields made in
// memory, values put as text, and the stored records built field by field
// in either byte order.
#pragma once

#include <cstring>
#include <string>

#include "fld.h"
#include "vlt.h"
#include "vlt_testutil.h"

// The makers of tables and fields, registered once for every field test.
inline const bool gFldTestMakers = (VLT_Register_Makers(), Fld_Register_Makers(), true);

// The byte order, format version and framework library version of the
// document being read; restored when the test ends.
struct FldDoc {
  DocState mState;
  DocHdr mHdr = wDocHdr;
  FldDoc(bool aBig = false, int16_t aLibVers = Fld_LibVers_Now, int32_t aVerNum = DocHdr_VerNum)
      : mState(aBig ? 1 : 0, aVerNum) {
    wDocHdr.LibVers[0] = aLibVers;
    wDocHdr.VerNum = aVerNum;
  }
  ~FldDoc() { wDocHdr = mHdr; }
};

template <class T>
T *Fld_Make(const char *aName) {
  cStr name(aName);
  return static_cast<T *>(Fld_Finish_New(new T, &name, true, true));
}

inline bool Fld_Put_Text(cFld *aFld, uint16_t aRecID, const char *aText) {
  cStr s(aText);
  FldValRef ref;
  if (!aFld->Fld_Str_To_Val(&s, nullptr, &ref)) return false;
  return aFld->Fld_Put_Val(aRecID, ref) == 0;
}

inline std::string Fld_Text(cFld *aFld, uint16_t aRecID, const FldFmt *aFmt = nullptr) {
  cStr s;
  aFld->Fld_Val_To_Str(aFld->Fld_Get_Val(aRecID, true), aFmt, &s);
  char out[512];
  s.Str_To_ANSI(out, sizeof out);
  return out;
}

// Reads one object from the bytes; null and the buffer's error on failure.
inline cFld *Fld_Read(const Bytes &aBytes, ErrCd *aErr = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cObj *obj = buf->RWBf_Get_New_Obj();
  if (aErr) *aErr = obj ? 0 : (buf->mErr ? buf->mErr : ErrStream);
  Disp_Obj(buf);
  return static_cast<cFld *>(obj);
}

inline Fixture &Fx_Str(Fixture &f, const char *aText) {
  size_t n = strlen(aText);
  f.U16(1).U32(static_cast<uint32_t>(2 * n));
  for (size_t i = 0; i < n; ++i) f.U16(static_cast<uint8_t>(aText[i]));
  return f;
}

inline Fixture &Fx_F64(Fixture &f, double v) {
  uint64_t u;
  memcpy(&u, &v, 8);
  return f.mBig ? f.U32(uint32_t(u >> 32)).U32(uint32_t(u)) : f.U32(uint32_t(u)).U32(uint32_t(u >> 32));
}

// The tag block and the field record of the current form, without a choice
// list or default value.
inline Fixture &Fx_Fld_Head(Fixture &f, int16_t aTag, const char *aName, uint16_t aFldID, uint32_t aReserved,
                            uint8_t aListed, uint8_t aUserEntry) {
  f.U32(2).U16(static_cast<uint16_t>(aTag)).U32(3);
  Fx_Str(f, aName);
  return f.U16(aFldID).U32(aReserved).U8(aListed).U8(aUserEntry).U8(0).U8(0).U32(0).U32(0);
}

// A fixed-size column: the 14-byte table image, then its lines block.
inline Fixture &Fx_Column(Fixture &f, int32_t aLines, int16_t aSize) {
  return f.U32(14).U16(10).U16(0).U32(static_cast<uint32_t>(aLines)).U16(static_cast<uint16_t>(aSize)).U32(1)
      .U32(static_cast<uint32_t>(aLines * aSize));
}
