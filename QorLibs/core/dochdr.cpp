// The document header and the stored format that a stream reads.
#include "dochdr.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"
#include "swap.h"

DocHdr wDocHdr = {DocHdr_Size, DocHdr_VerNum, 1, 0, NilLong, {0, 0, 0, 0, 0, 0, 0}};

namespace {
// The newest library versions this program writes; a document with a higher
// one was written by a newer program.
const int16_t kNewestLibVers[DocHdr_NumLibs] = {10, 7, MaxShort, MaxShort, MaxShort, MaxShort, 3};

DocHdr Framework_Hdr() {
  DocHdr h;
  memset(&h, 0, sizeof h);
  h.HdrSize = DocHdr_Size;
  h.VerNum = DocHdr_VerNum;
  h.MachType = 1;
  h.Date = NilLong;
  return h;
}

DocHdr gProgramHdr = Framework_Hdr();
}  // namespace

StrmFmt StrmFmt_Own() {
  StrmFmt f;
  f.mSwap = 0;
  f.mVerNum = DocHdr_VerNum;
  for (int i = 0; i < DocHdr_NumLibs; ++i) f.mLibVers[i] = kNewestLibVers[i] == MaxShort ? 0 : kNewestLibVers[i];
  return f;
}

StrmFmt StrmFmt_Of_Hdr(const DocHdr &aHdr) {
  StrmFmt f;
  f.mSwap = aHdr.MachType != 1;
  f.mVerNum = aHdr.VerNum;
  memcpy(f.mLibVers, aHdr.LibVers, sizeof f.mLibVers);
  return f;
}

void DocHdr_To_Bytes(const DocHdr &aHdr, uint8_t aOut[DocHdr_Size]) {
  ByteWtr w(aOut, DocHdr_Size, Byte_Little);
  w.Put_I32(aHdr.HdrSize);
  w.Put_I32(aHdr.VerNum);
  w.Put_U8(aHdr.MachType);
  w.Put_U8(aHdr.Pad);
  w.Put_I32(aHdr.Date);
  for (int16_t v : aHdr.LibVers) w.Put_I16(v);
}

void DocHdr_From_Bytes(const uint8_t aIn[DocHdr_Size], bool aSwapped, DocHdr *aHdr) {
  ByteRdr r(aIn, DocHdr_Size, aSwapped ? Byte_Big : Byte_Little);
  aHdr->HdrSize = r.Get_I32();
  aHdr->VerNum = r.Get_I32();
  aHdr->MachType = r.Get_U8();
  aHdr->Pad = r.Get_U8();
  aHdr->Date = r.Get_I32();
  for (int16_t &v : aHdr->LibVers) v = r.Get_I16();
}

void DocHdr_Set_Program(const DocHdr *aHdr) { gProgramHdr = aHdr ? *aHdr : Framework_Hdr(); }

void DocHdr_Defaults() { DocHdr_Set(&gProgramHdr); }

void DocHdr_Set(const DocHdr *aHdr) {
  wDocHdr = *aHdr;
  wSwap = aHdr->MachType != 1;
  VerNum = aHdr->VerNum;
}

ErrCd DocHdr_Read(cRWBf *aBuf) {
  if (!aBuf) return 2;
  uint8_t raw[DocHdr_Size];
  ErrCd err = aBuf->RWBf_Get_Bytes(nullptr, 0, raw, DocHdr_Size);
  if (err) return err;
  DocHdr hdr;
  DocHdr_From_Bytes(raw, raw[8] != 1, &hdr);
  if (hdr.HdrSize != DocHdr_Size || hdr.VerNum < 1) {
    Bug_Beep_Str("UApp_DocHdr_Read - not a document header");
    return DocHdr_Err_Bad;
  }
  bool newer = hdr.VerNum > DocHdr_VerNum;
  for (int i = 0; i < DocHdr_NumLibs; ++i) newer = newer || hdr.LibVers[i] > kNewestLibVers[i];
  if (newer) {
    Bug_Str_Long("UApp_DocHdr_Read - newer format, VerNum = ", hdr.VerNum);
    return DocHdr_Err_Newer;
  }
  DocHdr_Set(&hdr);
  aBuf->RWBf_Set_Fmt(StrmFmt_Of_Hdr(hdr));
  return 0;
}

ErrCd DocHdr_Write(cRWBf *aBuf) {
  if (!aBuf) return 2;
  uint8_t raw[DocHdr_Size];
  DocHdr_To_Bytes(wDocHdr, raw);
  return aBuf->RWBf_Put_Bytes(nullptr, 0, raw, DocHdr_Size);
}
