// A document's Report and Form menu lists.
#include "docmenus.h"

#include "applmenu.h"
#include "formmgr.h"
#include "imdb.h"
#include "imsrpt.h"

int32_t IMDB_Get_Rpt_Menu_List(cDB *aDB, uint16_t *aOut, int32_t aCap) {
  if (aCap > IMMenu_RptList_Max) aCap = IMMenu_RptList_Max;
  int32_t n = 0;
  const cIMSRpt *prev = nullptr;
  for (int32_t pos = 1; aDB && n < aCap; ++pos) {
    const uint16_t id = aDB->DB_Get_RptID_At_Pos(pos);
    if (!id) break;
    const cIMSRpt *rpt = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(id));
    if (!rpt || !rpt->InRptMenu) continue;
    if (prev && prev->RptMenuBreak) aOut[n++] = 0;
    if (n < aCap) aOut[n++] = id;
    prev = rpt;
  }
  return n;
}

int32_t IMDB_Get_Form_Menu_List(cIMDB *aDB, uint32_t *aOut, int32_t aCap) {
  if (aCap > IMMenu_FormList_Max) aCap = IMMenu_FormList_Max;
  const cFormMgr *mgr = aDB ? dynamic_cast<cFormMgr *>(aDB->mFormMgr) : nullptr;
  const int32_t forms = mgr ? mgr->FormMgr_Get_NumForms() : 0;
  int32_t n = 0;
  for (int32_t pos = 1; pos <= forms && n < aCap; ++pos) {
    if (!mgr->FormMgr_Get_Showing(pos)) continue;
    aOut[n++] = mgr->FormMgr_Get_FormID(pos);
    if (mgr->FormMgr_Get_MenuBreak(pos) && pos < forms && n < aCap) aOut[n++] = 0;
  }
  return n;
}

uint16_t IMDB_Rpt_Menu_Line(cDB *aDB, int32_t aLine) {
  uint16_t lines[IMMenu_RptList_Max];
  const int32_t n = IMDB_Get_Rpt_Menu_List(aDB, lines, IMMenu_RptList_Max);
  return aLine >= 1 && aLine <= n ? lines[aLine - 1] : 0;
}

uint32_t IMDB_Form_Menu_Line(cIMDB *aDB, int32_t aLine) {
  uint32_t lines[IMMenu_FormList_Max];
  const int32_t n = IMDB_Get_Form_Menu_List(aDB, lines, IMMenu_FormList_Max);
  return aLine >= 1 && aLine <= n ? lines[aLine - 1] : 0;
}
