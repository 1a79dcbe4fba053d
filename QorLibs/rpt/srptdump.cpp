// The report commands of the debug menu.
#include "srptdump.h"

#include "bug.h"
#include "colsum.h"
#include "fontmap.h"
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

}  // namespace

bool Do_SRpt_BugMenu(int16_t aCmd, cSRpt *r) {
  if (aCmd < 2100 || aCmd > 2166) return false;
  if (aCmd <= 2102 || !r) return true;
  switch (aCmd) {
    case 2150: Dump_Summary(r); break;
    case 2151: Dump_ColTbl(r); break;
    case 2152: if (r->ColDisTbl) r->ColDisTbl->VLT_Dump_Shorts("ColDisTbl", "ColID"); break;
    case 2153: if (r->ScaleTbl) r->ScaleTbl->VLT_Dump("ScaleTbl", "Scales"); break;
    case 2154: Dump_Scales(r); break;
    case 2155: if (r->mFontMap) r->mFontMap->FontMap_Dump("FontMap"); break;
    case 2156: if (!r->mPrintObj) Bug_Str("mPrintObj = NIL"); break;
    case 2158: if (r->RecDisTbl) r->RecDisTbl->VLT_Dump_Shorts("RecDisTbl", "RecID"); break;
    case 2159: if (r->MstrRecDisTbl) r->MstrRecDisTbl->VLT_Dump_Shorts("MstrRecDisTbl", "RecID"); break;
    case 2161:
      if (!r->TimePerSum) Bug_Str("TimePerSum is NIL");
      else Bug_Str_2Long("TimePerSum NumRows, TotHth = ", r->TimePerSum->TimePerSum_Get_NumRows(),
                         r->TimePerSum->TimePerSum_Get_TotHth());
      break;
    case 2162: if (r->TimePerSum) r->TimePerSum->TimePerSum_Dump_Rows(); break;
    case 2163: if (r->SRpt_Has_ColSums()) r->ColSum->ColSum_Dump(0); break;
    case 2165: if (!r->HdrFtr) Bug_Str("Header is NIL"); break;
    case 2166: if (!r->HdrFtr) Bug_Str("Footer is NIL"); break;
    default: Bug_Str_Long("Do_SRpt_BugMenu - ", aCmd); break;
  }
  return true;
}
