// The report view's double clicks and its Insert on what is not a record:
// a line opens its record's form, a column heading its field's setup, a
// column summary Report Setup on that column; Insert on columns, scale
// lines and sums rows is the framework's.
#include <string>

#include "applog.h"
#include "imdb.h"
#include "imsre.h"
#include "imsrpt.h"
#include "undocmd.h"
#include "dbfpkg.h"
#include "uwnd.h"
#include "scaleln.h"

namespace {

IMSREColSetupFn gImsregestureWinColSetup = nullptr;   // Report Setup's, from the program

void Log_Double_Click(const char *aWhat, int32_t aLine, int32_t aViewCol) {
  int32_t v[2] = {aLine, aViewCol};
  AppLog_Line_Nums((std::string("report double click ") + aWhat + " ").c_str(), 2, v);
}

}  // namespace

// Of several lines selected, the one double-clicked is the record meant.
void cIMSRE::SRE_Cell_Double_Click(int32_t aLine, int32_t aViewCol) {
  Log_Double_Click("line", aLine, aViewCol);
  if ((SelType == IMSel_Lines || SelType == IMSel_Lines2) && SRE_Num_Sel() > 1) {
    IMRptView_Leave(0);
    IMRptView_Add_Sel(IMSel_Lines, aLine, 0);
  }
  IMSRE_Show_Form(this, 0);
}

void cIMSRE::SRE_TRptHdg_Double_Click(int32_t aLine, int32_t aViewCol) {
  Log_Double_Click("heading", aLine, aViewCol);
  IMSRE_Setup_SelFld(this);
}

void cIMSRE::SRE_Sel_Double_Click(int32_t aLine, int32_t aViewCol) {
  if (SelType != kColSumSel) return cSRE::SRE_Sel_Double_Click(aLine, aViewCol);
  Log_Double_Click("summary", aLine, aViewCol);
  IMSRE_Show_Setup_Col(this, aViewCol);
}

bool cIMSRE::IMSRE_Setup_Col_Fld(int32_t aViewCol, uint16_t *aFileID, uint16_t *aFldID) {
  *aFileID = *aFldID = 0;
  int32_t col = aViewCol;
  if (col < 1 && (SelType == IMSel_Cols || SelType == kColSumSel) && SRE_Num_Sel() > 0) col = SRE_Get_Sel(1).ColNum;
  int32_t pos = 0;
  if (!Rpt || col < 1 || Rpt->SRpt_Get_ColKind(col, &pos) != 1) return false;
  SRE_Get_Col_FileFldID(col, aFileID, aFldID);
  return *aFileID && *aFldID;
}

cUWnd *IMSRE_Show_Setup_Col(cUtil *aView, int32_t aViewCol) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !CurUtil_Can_Leave()) return nullptr;
  uint16_t file = 0, fld = 0;
  view->IMSRE_Setup_Col_Fld(aViewCol, &file, &fld);
  return gImsregestureWinColSetup ? gImsregestureWinColSetup(dynamic_cast<cIMDB *>(rpt->mDB), rpt, file, fld) : nullptr;
}

void IMSRE_Install_Col_Setup(IMSREColSetupFn aOpen) { gImsregestureWinColSetup = aOpen; }

// Columns, scale lines and the time-period sums' rows take the framework's
// Insert; records have their own.
bool cIMSRE::IMSRE_Insert_Other() {
  switch (SelType) {
    case IMSel_Cols:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12: break;
    default: return false;
  }
  Undo_Clear_Cmd();
  const int16_t type = SelType;
  const bool done = SRE_Insert(NilShort);
  int32_t v[4] = {type, done, Rpt ? Rpt->SRpt_Num_DisCols() : 0, 0};
  if (Rpt && Rpt->SRpt_Get_TopLineTbl()) v[3] = Rpt->SRpt_Get_TopLineTbl()->ScaleLineTbl_Get_NumLines();
  AppLog_Line_Nums("report insert ", 4, v);
  if (done && Rpt) DB_Set_Changed(Rpt->mDB, true);
  return true;
}
