// The fields-in-reports window (7010): the main panel (OK, Cancel, Check
// All, Clear All and the two explanations) over a cFldRpts, the table of
// the document's fields (7011) and the table of its reports with their
// ticks (7012). Picking a field enters the previous one's changes (after
// the one-time tip); OK enters the current field's; Cancel closes without
// them.
//
// Contract: the window keeps the document's database without owning it
// and closes first when the database is disposed, as by Cancel. The
// tables hold the main panel, which owns the model and the field lines.
#pragma once

#include "cpan.h"
#include "fldrpts.h"
#include "tablpnl.h"

class cUWnd;
class cVLT;
class cFldRptsFldTabl;
class cFldRptsRptTabl;

enum : int16_t { FldRptsButt_OK = 1, FldRptsButt_Cancel, FldRptsButt_CheckAll, FldRptsButt_ClearAll };

class cFldRptsCPan : public cCPan {
 public:
  cFldRpts mRpts;
  cVLT *mFldTbl = nullptr;             // owned: 6-byte lines {FileID, FldID, type}
  cFldRptsFldTabl *mFlds = nullptr;    // the window's, not owned
  cFldRptsRptTabl *mRptTabl = nullptr;

  void Obj_Dispose() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void FldRptsCPan_Show();
  void FldRptsCPan_Pick(int32_t aLine);
};

class cFldRptsFldTabl : public cTablPnl {
 public:
  cFldRptsCPan *mPanel = nullptr;
  std::string mCell;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  int16_t Tabl_Min_Lines() override { return 0; }
};

class cFldRptsRptTabl : public cTablPnl {
 public:
  cFldRptsCPan *mPanel = nullptr;
  std::string mCell;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  int16_t Tabl_Min_Lines() override { return 0; }
};

// Opens the window for a field of a document; null without a database.
cUWnd *FldRpts_Show(cDB *aDB, uint16_t aFileID, uint16_t aFldID);
bool FldRpts_Is_Open(cDB *aDB);
cUWnd *FldRpts_Get_Wnd(cDB *aDB);
void FldRpts_Close(cDB *aDB);
