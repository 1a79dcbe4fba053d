// The application object's factory by type tag and the document header.
#include "uapp.h"

#include <cstring>

#include "bug.h"
#include "bugstr.h"
#include "datestl.h"
#include "bytes.h"
#include "db.h"
#include "dbrpt.h"
#include "rwbf.h"
#include "str.h"
#include "swap.h"
#include "fldlink.h"
#include "fldvar.h"
#include "vlt.h"
#include "wtext.h"

namespace {
UApp gBaseApp;   // serves until the application installs its own object
}

UApp *wApp = &gBaseApp;
uint16_t wOSFlags = 0;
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

cOwnFormat::cOwnFormat() : mHdr(wDocHdr), mSwap(wSwap), mVerNum(VerNum) {
  wSwap = 0;
  VerNum = DocHdr_VerNum;
  wDocHdr.HdrSize = DocHdr_Size;
  wDocHdr.VerNum = DocHdr_VerNum;
  wDocHdr.MachType = 1;
  for (int i = 0; i < 7; ++i) wDocHdr.LibVers[i] = kNewestLibVers[i] == MaxShort ? 0 : kNewestLibVers[i];
}

cOwnFormat::~cOwnFormat() {
  wDocHdr = mHdr;
  wSwap = mSwap;
  VerNum = mVerNum;
}

cObj *UApp_New_Framework_Obj(int16_t aTag, bool *aKnown) {
  *aKnown = true;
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
    case DB_Type: return new cDB;
    case DBFile_Type: return new cDBFile;
    case DBRpt_Type: return new cDBRpt;
    default: *aKnown = false; return nullptr;
  }
}

cObj *UApp::UApp_New_Obj(int16_t aTag) {
  if (wSwap) aTag = static_cast<int16_t>(Bytes_Get_U16(reinterpret_cast<uint8_t *>(&aTag), Byte_Big));
  bool known = false;
  cObj *obj = UApp_New_Framework_Obj(aTag, &known);
  return known ? obj : new cObj;   // a known class whose storage was refused is null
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
  if (h.Date > 0) {
    cStr text;
    Date_To_Str_By_Fmt(h.Date, &text, 5, true);   // the long form
    Bug_Str_StrObj("Date = ", &text);
  } else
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

// ---- essentials ---------------------------------------------------------------

void UApp_Set_OS(int16_t aPlatform, int32_t aMajor, int32_t aMinor) {
  uint16_t kind = OS_Win95, bits = wOSFlags & 0xFF;
  bits &= static_cast<uint16_t>(~(OSBit_Unicode | OSBit_NewShell));
  if (aPlatform == OSPlat_Win32s) {
    kind = OS_Win32s;
  } else if (aPlatform == OSPlat_NT) {
    kind = aMajor * 100 + aMinor < 400 ? OS_NT3 : OS_NT4;
    bits |= OSBit_Unicode;
  } else {
    if (aPlatform != OSPlat_Windows) {
      Os_Beep(64);
      Bug_Str("Invalid OS");
    }
    kind = aMinor == 10 ? OS_Win98 : OS_Win95;
  }
  if (kind == OS_Win95 || kind == OS_NT4 || kind == OS_Win98) bits |= OSBit_NewShell;
  wOSFlags = static_cast<uint16_t>(kind << 8 | bits);
}

void UApp_Detect_OS() {
  int16_t platform = 0;
  int32_t major = 0, minor = 0;
  if (Os_Version(&platform, &major, &minor) == 0) UApp_Set_OS(platform, major, minor);
}

bool UApp::UApp_Unicode() const { return (wOSFlags & OSBit_Unicode) != 0; }

uint32_t UApp::UApp_Get_ScrapFmt(int16_t aIndex) const {
  return aIndex >= 0 && aIndex < UApp_NumScrapFmts ? mScrapFmts[aIndex] : 0;
}

int UApp::UApp_Get_ProgramPath(const UniChar *aName, UniChar *aOut, int32_t aCap) {
  int err = Os_Program_Path(aOut, static_cast<size_t>(aCap));
  if (err || !aName || !aName[0]) return err;
  int32_t sep = WText_Last_Sep(aOut);
  aOut[sep + 1] = 0;
  return WText_Append(aOut, aCap, aName) ? 0 : 122;
}

void UApp::UApp_Get_AppDataName(UniChar *aOut, int32_t aCap, int16_t, int16_t) {
  if (aCap > 0) aOut[0] = 0;
}

// ---- displays ---------------------------------------------------------------------

cVLT *wDisplayTbl = nullptr;
static_assert(sizeof(DisplayLine) == 14, "a display line is 14 bytes");

bool Display_Add(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, bool aPalette, bool aPrimary) {
  if (!wDisplayTbl) wDisplayTbl = VLT_New(new cVLT, sizeof(DisplayLine));
  if (!wDisplayTbl) return false;
  DisplayLine line = {aLeft, aTop, aRight, aBottom, 0, aPalette, aPrimary, {0, 0}};
  if (!wDisplayTbl->VLT_Insert_Line(wDisplayTbl->mNumLines + 1, &line)) return false;
  wOSFlags |= OSBit_Displays;
  return true;
}

void Display_Free_Tbl() {
  if (wDisplayTbl) Disp_Obj(wDisplayTbl);
  wDisplayTbl = nullptr;
  wOSFlags &= static_cast<uint16_t>(~OSBit_Displays);
}

namespace {

bool Display_At(int32_t aLine, DisplayLine *aOut) { return wDisplayTbl && wDisplayTbl->VLT_Get_Line(aLine, aOut); }

bool Primary_Display(DisplayLine *aOut) {
  for (int32_t i = 1; Display_At(i, aOut); ++i)
    if (aOut->mPrimary) return true;
  return false;
}

int32_t Overlap(const Rect &r, const DisplayLine &d) {
  int32_t w = (r.right < d.mRight ? r.right : d.mRight) - (r.left > d.mLeft ? r.left : d.mLeft);
  int32_t h = (r.bottom < d.mBottom ? r.bottom : d.mBottom) - (r.top > d.mTop ? r.top : d.mTop);
  return w > 0 && h > 0 ? w * h : 0;
}

bool Holds(const DisplayLine &d, const Rect &r) {
  return r.left >= d.mLeft && r.top >= d.mTop && r.right <= d.mRight && r.bottom <= d.mBottom;
}

// The display a rectangle goes to; false when it may stay where it is.
bool Target_Display(const Rect &aRect, bool aUnderMouse, DisplayLine *aOut) {
  DisplayLine d;
  Pt mouse = {0, 0};
  if (aUnderMouse && wApp->UApp_Get_Mouse(&mouse)) {
    for (int32_t i = 1; Display_At(i, &d); ++i)
      if (mouse.x >= d.mLeft && mouse.x < d.mRight && mouse.y >= d.mTop && mouse.y < d.mBottom) {
        *aOut = d;
        return true;
      }
  }
  if (!aUnderMouse) {
    int32_t best = 0;
    for (int32_t i = 1; Display_At(i, &d); ++i) {
      if (Holds(d, aRect)) return false;
      int32_t o = Overlap(aRect, d);
      if (o > best) {
        best = o;
        *aOut = d;
      }
    }
    if (best > 0) return true;
  }
  return Primary_Display(aOut) || Display_At(1, aOut);
}

}  // namespace

void UApp::UApp_Get_MainDisplayRect(Rect *aRect) {
  DisplayLine d;
  *aRect = Rect{0, 0, 0, 0};
  if (Primary_Display(&d)) *aRect = Rect{d.mLeft, d.mTop, d.mRight, d.mBottom};
}

uint8_t UApp::UApp_Get_MonColorType() {
  DisplayLine d;
  return Display_At(1, &d) ? d.mPalette : 0;
}

void UApp::UApp_Place_On_Display(Rect *aRect, int16_t aMargin, bool aUnderMouse) {
  DisplayLine d;
  if (!wDisplayTbl || !wDisplayTbl->mNumLines || !Target_Display(*aRect, aUnderMouse, &d)) return;
  int32_t left = d.mLeft + aMargin, top = d.mTop + aMargin, right = d.mRight - aMargin, bottom = d.mBottom - aMargin;
  if (left < 1) {
    int32_t by = 1 - left;
    left += by;
    right -= by;
  }
  int32_t dx = 0, dy = 0;
  if (aRect->right > right) dx = right - aRect->right;
  if (aRect->bottom > bottom) dy = bottom - aRect->bottom;
  if (aRect->left + dx < left) dx = left - aRect->left;
  if (aRect->top + dy < top) dy = top - aRect->top;
  aRect->left = static_cast<int16_t>(aRect->left + dx);
  aRect->right = static_cast<int16_t>(aRect->right + dx);
  aRect->top = static_cast<int16_t>(aRect->top + dy);
  aRect->bottom = static_cast<int16_t>(aRect->bottom + dy);
}
