// Test helpers: the stored format of the document a test reads. Tests set
// the document state through the header's globals (wSwap, VerNum, wDocHdr's
// library versions) as a document's header would; a reader made here reads
// in that format.
#pragma once

#include <cstring>

#include "dochdr.h"
#include "rwbf.h"
#include "swap.h"

inline StrmFmt Test_Doc_Fmt() {
  StrmFmt f;
  f.mSwap = wSwap;
  f.mVerNum = VerNum;
  memcpy(f.mLibVers, wDocHdr.LibVers, sizeof f.mLibVers);
  return f;
}

// A buffer that reads a copy of the bytes in the test's document format.
inline cMemRWBf *Test_Doc_Reader(const void *aData, int32_t aSize) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  if (buf) buf->RWBf_Set_Fmt(Test_Doc_Fmt());
  return buf;
}

// Gives a buffer the test's document format; answers it.
template <class T> T *Test_Doc_Fmt_On(T *aBuf) {
  if (aBuf) aBuf->RWBf_Set_Fmt(Test_Doc_Fmt());
  return aBuf;
}
