// The report commands of the debug menu.
#include "srptdump.h"

#include <string>

#include "bug.h"
#include "bytes.h"
#include "colsum.h"
#include "fontmap.h"
#include "hdrftr.h"
#include "printobj.h"
#include "scaleln.h"
#include "srpt.h"
#include "timepersum.h"

namespace {

void Dump_Summary(cSRpt *r) {
  Bug_Str_Rect("CurWindRect = ", r->CurWindRect.left, r->CurWindRect.top, r->CurWindRect.right,
               r->CurWindRect.bottom);
  DateTime_Trace(r->SchdlStart.mDay, r->SchdlStart.mMins);
  if (!DateTime_Is_Nil(r->SchdlEnd)) DateTime_Trace(r->SchdlEnd.mDay, r->SchdlEnd.mMins);
  int32_t last = r->SRpt_Get_NumViewCols() - r->NumRLckCols;
  Bug_Str_2Long("NumSchdlCols, Scrollabel Wth = ", r->NumSchdlCols, r->SRpt_Get_ViewCols_Wth(r->NumLLckCols + 1, last));
  Bug_Str_3Long("SchdlBeforeRptCol, NumLLckCols, NumRLckCols = ", r->SchdlBeforeRptCol, r->NumLLckCols, r->NumRLckCols);
  Bug_Str_2Long("TotHthLines, MstrTotHthLines = ", r->TotHthLines, r->MstrTotHthLines);
  Bug_Str_2Hex("RecDisTbl, MstrRecDisTbl = ", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(r->RecDisTbl)),
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(r->MstrRecDisTbl)));
}

// A table of IDs (RecIDs, ColIDs): unsigned 16-bit values, written as stored.
void Dump_ID_Tbl(cVLT *aTbl, const char *aTitle, const char *aHeading) {
  if (!aTbl) return;
  aTbl->VLT_Dump(aTitle, aHeading);
  for (int32_t i = 1; aTbl->mSizeLine >= 2 && i <= aTbl->mNumLines; ++i) {
    uint16_t id = 0;
    aTbl->VLT_Get_Line_Bytes(i, 0, &id, 2);
    Bug_TblLine_Long(i, id);
  }
}

void Dump_ColTbl(cSRpt *r) {
  if (!r->ColTbl) return;
  r->ColTbl->VLT_Dump("ColTbl", "FileID, FldID, FldType, ColWth, MstrCol");
  for (int32_t i = 1; i <= r->ColTbl->mNumLines; ++i) {
    ColRec c;
    r->ColTbl->VLT_Get_Line(i, &c);
    Bug_TblLine_5Long(i, c.FileID, c.FldID, c.FldType, c.ColWth, c.MstrCol);
  }
}

void Dump_Scales(cSRpt *r) {
  if (!r->ScaleTbl) return;
  r->ScaleTbl->VLT_Dump("ScaleTbl", "BaseUnits, NumScaleLines");
  for (int32_t i = 1; i <= r->ScaleTbl->mNumLines; ++i) {
    cScaleLineTbl *t = cSRpt::SRpt_Get_ScaleLineTbl(r->ScaleTbl, static_cast<int16_t>(i));
    if (t) Bug_TblLine_2Long(i, t->BaseUnits, t->ScaleLineTbl_Get_NumLines());
  }
}

// The bytes of a block the object says it holds, no more than the block has.
int32_t Block_Len(Hdl aBlock, int32_t aSize) {
  if (!aBlock || aSize <= 0) return 0;
  int32_t n = Hdl_Size(aBlock);
  return aSize < n ? aSize : n;
}

// A zero-terminated narrow name at an offset, cut at the block's end.
std::string Name_At(const uint8_t *aBlock, int32_t aLen, int32_t aOffset) {
  std::string out;
  for (int32_t i = aOffset; i >= 0 && i < aLen && aBlock[i]; ++i) out += static_cast<char>(aBlock[i]);
  return out;
}

// The narrow printer-settings layout: the device name in the first 32
// bytes, the size at 36, the extra bytes at 38, orientation, paper size
// and scale at 44, 46 and 52.
void Dump_DevMode(const uint8_t *d, int32_t aLen) {
  ByteRdr r(d, static_cast<size_t>(aLen), Byte_Little);
  std::string name = Name_At(d, aLen < 32 ? aLen : 32, 0);
  Bug_Str_Text("", name.c_str());
  r.Seek(36);
  int32_t size = r.Get_U16(), extra = r.Get_U16();
  Bug_Str_2Long("Size, DriverExtra = ", size, extra);
  r.Seek(44);
  int32_t orient = r.Get_I16(), paper = r.Get_I16();
  r.Seek(52);
  Bug_Str_3Long("Orientation, paperSz, Scale = ", orient, paper, r.Get_I16());
}

void Dump_DevNames(const uint8_t *d, int32_t aLen) {
  ByteRdr r(d, static_cast<size_t>(aLen), Byte_Little);
  int32_t off[4];
  for (int32_t &o : off) o = r.Get_U16();
  Bug_Str_4Long("Offsets, wDefault = ", off[0], off[1], off[2], off[3]);
  for (int i = 0; i < 3; ++i) Bug_Str_Text("", Name_At(d, aLen, off[i]).c_str());
}

void Dump_HdrFtr_Cols(cHdrFtr *h, bool aFooter) {
  for (int16_t col = 0; col < 3; ++col) {
    Bug_Str_Long(aFooter ? "     Footer Column: " : "      Header Column: ", col);
    int32_t n = h->HdrFtr_Num_Rows(col, aFooter);
    Bug_Str_Long("      Num Rows: ", n);
    for (int32_t row = 1; row <= n; ++row) {
      HdrFtrItem item = {};
      const cStr *text = nullptr;
      if (!h->HdrFtr_Get_Item(row, col, aFooter, &item, &text)) continue;
      Bug_Str_5Long("<Row,Col,Type,Index,Option> ", row, col, item.Type, item.Index, item.Option);
      if (text && text->mLen) {
        std::string narrow(static_cast<size_t>(text->mBytes) + 1, '\0');
        narrow.resize(static_cast<size_t>(text->Str_Copy_To_Bytes(narrow.data(), int32_t(narrow.size()), false)));
        Bug_Str_Text("Data: ", narrow.c_str());
      }
    }
  }
}

}  // namespace

void PrintObj_Dump(cPrintObj *p) {
  if (!p) return;
  Bug_Str_Rect("PaperRect = ", p->PaperRect.left, p->PaperRect.top, p->PaperRect.right, p->PaperRect.bottom);
  Bug_Str_Rect("UseableRect = ", p->UseableRect.left, p->UseableRect.top, p->UseableRect.right,
               p->UseableRect.bottom);
  Bug_Str_Long("DevNamesSize = ", p->DevNamesSize);
  if (p->DevmodeType == 1) Dump_DevMode(p->DevMode, Block_Len(p->DevMode, p->mDevModeSize));
  else if (p->DevmodeType == 2) Dump_DevNames(p->DevNames, Block_Len(p->DevNames, p->DevNamesSize));
  else Bug_Str_Long("DevmodeType = ", p->DevmodeType);
}

void HdrFtr_Dump(cHdrFtr *h, bool aHeader, bool aFooter) {
  if (!h) return;
  if (aHeader) Dump_HdrFtr_Cols(h, false);
  if (aFooter) Dump_HdrFtr_Cols(h, true);
}

bool Do_SRpt_BugMenu(int16_t aCmd, cSRpt *r) {
  if (aCmd < SRptBugCmd_First || aCmd > SRptBugCmd_Last) return false;
  if (aCmd <= SRptBugCmd_BLast || !r) return true;
  switch (aCmd) {
    case SRptBugCmd_FrontSRpt: Dump_Summary(r); break;
    case SRptBugCmd_ColTbl: Dump_ColTbl(r); break;
    case SRptBugCmd_ColDisTbl: Dump_ID_Tbl(r->ColDisTbl, "ColDisTbl", "ColID"); break;
    case SRptBugCmd_ScaleTbl: if (r->ScaleTbl) r->ScaleTbl->VLT_Dump("ScaleTbl", "Scales"); break;
    case SRptBugCmd_Scales: Dump_Scales(r); break;
    case SRptBugCmd_FontMap: if (r->mFontMap) r->mFontMap->FontMap_Dump("FontMap"); break;
    case SRptBugCmd_PrHdl:
      if (!r->mPrintObj) Bug_Str("mPrintObj = NIL");
      else PrintObj_Dump(dynamic_cast<cPrintObj *>(r->mPrintObj));
      break;
    case SRptBugCmd_RecDisTbl: Dump_ID_Tbl(r->RecDisTbl, "RecDisTbl", "RecID"); break;
    case SRptBugCmd_MstrRecDisTbl: Dump_ID_Tbl(r->MstrRecDisTbl, "MstrRecDisTbl", "RecID"); break;
    case SRptBugCmd_TimePerSum:
      if (!r->TimePerSum) Bug_Str("TimePerSum is NIL");
      else r->TimePerSum->TimePerSum_Dump_Rects();
      break;
    case SRptBugCmd_TimePerSumSelRow: if (r->TimePerSum) r->TimePerSum->TimePerSum_Dump_Rows(); break;
    case SRptBugCmd_ColSum: if (r->SRpt_Has_ColSums()) r->ColSum->ColSum_Dump(0); break;
    case SRptBugCmd_Header:
      if (!r->HdrFtr) Bug_Str("Header is NIL");
      else HdrFtr_Dump(dynamic_cast<cHdrFtr *>(r->HdrFtr), true, false);
      break;
    case SRptBugCmd_Footer:
      if (!r->HdrFtr) Bug_Str("Footer is NIL");
      else HdrFtr_Dump(dynamic_cast<cHdrFtr *>(r->HdrFtr), false, true);
      break;
    default: Bug_Str_Long("Do_SRpt_BugMenu - ", aCmd); break;
  }
  return true;
}
