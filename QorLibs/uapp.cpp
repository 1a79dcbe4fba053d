// The application object's factory by type tag and the document header.
#include "uapp.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"
#include "swap.h"
#include "fldlink.h"
#include "fldvar.h"
#include "vlt.h"

namespace {
UApp gBaseApp;   // serves until the application installs its own object
}

UApp *wApp = &gBaseApp;
DocHdr wDocHdr = {DocHdr_Size, DocHdr_VerNum, 1, 0, NilLong, {0, 0, 0, 0, 0, 0, 0}};

// The newest library versions this program writes; a document with a higher
// one was written by a newer program.
static const int16_t kNewestLibVers[7] = {10, 7, MaxShort, MaxShort, MaxShort, MaxShort, 3};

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

cObj *UApp_New_Framework_Obj(int16_t aTag) {
  switch (aTag) {
    case VLT_Type: return new cVLT;
    case FldTag_Fld: return new cFld;
    case FldTag_Var: return new cVarFld;
    case FldTag_Text: return new cTextFld;
    case FldTag_Notepad: return new cNotepadFld;
    case FldTag_Table: return new cTableFld;
    case FldTag_Fixed: return new cFixedFld;
    case FldTag_Integer: return new cIntegerFld;
    case FldTag_Long: return new cLongFld;
    case FldTag_Date: return new cDateFld;
    case FldTag_Time: return new cTimeFld;
    case FldTag_Number: return new cNumberFld;
    case FldTag_Duration: return new cDurationFld;
    case FldTag_Unit: return new cFixedFld;   // becomes a Fixed field of type 5
    case FldTag_Link: return new cLinkFld;
    case FldTag_Calc: return new cCalcFld;
    case FldTag_RevLink: return new cRevLinkFld;
    default: return nullptr;
  }
}

cObj *UApp::UApp_New_Obj(int16_t aTag) {
  if (wSwap) aTag = static_cast<int16_t>(Bytes_Get_U16(reinterpret_cast<uint8_t *>(&aTag), Byte_Big));
  cObj *obj = UApp_New_Framework_Obj(aTag);
  return obj ? obj : new cObj;
}

cObj *UApp::UApp_New_Obj_ByTag(const uint8_t *aImage, int32_t aLen) {
  int16_t tag = 0;
  if (aImage && aLen >= 2) tag = static_cast<int16_t>(Bytes_Get_U16(aImage, Byte_Little));
  return UApp_New_Obj(tag);
}

void UApp::UApp_DocHdr_Defaults() {
  memset(&wDocHdr, 0, sizeof wDocHdr);
  wSwap = 0;
  wDocHdr.HdrSize = DocHdr_Size;
  wDocHdr.VerNum = DocHdr_VerNum;
  wDocHdr.MachType = 1;
  wDocHdr.Date = NilLong;
  VerNum = wDocHdr.VerNum;
}

void UApp::UApp_DocHdr_Set(const DocHdr *aHdr) {
  wDocHdr = *aHdr;
  wSwap = aHdr->MachType != 1;
  VerNum = aHdr->VerNum;
}

ErrCd UApp::UApp_DocHdr_Read(cRWBf *aBuf) {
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
  for (int i = 0; i < 7; ++i) newer = newer || hdr.LibVers[i] > kNewestLibVers[i];
  if (newer) {
    Bug_Str_Long("UApp_DocHdr_Read - newer format, VerNum = ", hdr.VerNum);
    return DocHdr_Err_Newer;
  }
  UApp_DocHdr_Set(&hdr);
  return 0;
}

void UApp::UApp_DocHdr_Get(DocHdr *aHdr) { *aHdr = wDocHdr; }

void UApp::UApp_DocHdr_Dump(const DocHdr *aHdr) {
  const DocHdr &h = aHdr ? *aHdr : wDocHdr;
  Bug_Str_2Long("VerNum, wSwap = ", h.VerNum, wSwap);
  Bug_Str_Text("MachType = ", h.MachType == 0 ? "Mac" : "PC");
  if (h.Date > 0)
    Bug_Str_Long("Date (day number) = ", h.Date);
  else
    Bug_Str("No Date");
  Bug_Str("Lib Versions:");
  for (int i = 0; i < 7; ++i) Bug_TblLine_Long(i, h.LibVers[i]);
}

ErrCd UApp::UApp_DocHdr_Write(cRWBf *aBuf) {
  if (!aBuf) return 2;
  uint8_t raw[DocHdr_Size];
  DocHdr_To_Bytes(wDocHdr, raw);
  return aBuf->RWBf_Put_Bytes(nullptr, 0, raw, DocHdr_Size);
}
