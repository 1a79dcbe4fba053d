// The Report menu's shared operations on the front document window.
#include "applrpt.h"

#include "applmenu.h"
#include "applog.h"
#include "dbfpkg.h"
#include "imdb.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "msgbox.h"
#include "uwnd.h"

namespace {
// Items of the document's messages (DocMsg_List) and questions (DocAsk_List).
enum : int16_t { kAlwaysOnMsg = 7, kApplrptWinDeleteAsk = 1, kGenOffAsk = 4 };

cIMSRpt *ApplrptWin_Shown_Rpt(cIMDocWnd *aWnd) {
  cIMDB *db = aWnd ? aWnd->DocWnd_DB() : nullptr;
  if (!db || !db->mCurRptPos || !aWnd->mRptView) return nullptr;
  return dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(db->mCurRptPos)));
}

void Log_Name(const char *aHead, const cStr &aName) {
  UniChar text[256];
  aName.Str_Copy_To_Wide(text, 255, true);
  AppLog_Line_W(aHead, text);
}

// The report keeps its lines as they are and its view shows the Move
// handles.
void Turn_Generator_Off(cIMSRpt *aRpt) {
  IMSRpt_Set_Generator(aRpt, false);
  Log_Name("generator off: ", aRpt->mName);
}
}  // namespace

bool Do_Delete_Rpt(bool aFromOrgRpts, bool aAsk) {
  cIMDocWnd *w = DocWnd_Find_Front();
  cIMSRpt *rpt = ApplrptWin_Shown_Rpt(w);
  if (!rpt) return false;
  cIMDB *db = w->DocWnd_DB();
  // An entry that refuses to be left stays, and so does the report.
  if (!CurUtil_Can_Leave() || !DocWnd_Can_Close_FormView(w)) return false;
  if (aAsk && Ask_Str_Res_Subst(0, DocAsk_List, kApplrptWinDeleteAsk, &rpt->mName)) return false;
  const int32_t pos = db->mCurRptPos, count = db->DB_Get_NumRpts();
  const int32_t next = IMMenu_Rpt_After_Delete(pos, count);
  const uint16_t id = db->DB_Get_RptID_At_Pos(pos);
  Log_Name("report deleted: ", rpt->mName);
  DocWnd_Close_Rpt(w);
  db->DB_Delete_Rpt(id);
  DB_Set_Changed(db, true);
  if (next > 0) DocWnd_Show_Rpt(w, db->DB_Get_RptID_At_Pos(next));
  else DocWnd_Show_Cur_Rpt(w);
  if (aFromOrgRpts) AppLog_Line("OrgRpts_Show");
  return true;
}

bool IMApp_Check_Generator_Off(cUtil *aView) {
  cIMDocWnd *w = DocWnd_Find_Front();
  if (!aView && w) aView = w->mRptView;
  cIMSRpt *rpt = w && aView == w->mRptView ? ApplrptWin_Shown_Rpt(w) : nullptr;
  const IMGenCheck check = IMMenu_Gen_Check(CurUtil_Can_Leave(), rpt != nullptr,
                                            rpt && (rpt->GenFlags & GenOff), rpt ? rpt->GenMode : 0);
  switch (check) {
    case IMGenCheck_Go: return true;
    case IMGenCheck_Always_On: Alert_Str_Res(0, DocMsg_List, kAlwaysOnMsg); return false;
    case IMGenCheck_Ask:
      if (Ask_Str_Res(0, DocAsk_List, kGenOffAsk)) return false;
      Turn_Generator_Off(rpt);
      return true;
    default: return false;
  }
}
