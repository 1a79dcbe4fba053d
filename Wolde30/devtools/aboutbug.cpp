// The application debug menu's report commands (see aboutbug.h).
#include "aboutbug.h"

#include <string>

#include "bug.h"
#include "dbsearch.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "str.h"

namespace {
std::string Name_Of(cIMSRpt *aRpt) {
  char buf[256] = {};
  aRpt->mName.Str_To_ANSI(buf, sizeof buf);
  return buf;
}
}  // namespace

void AppBug_Main_Cmd(int16_t aCmd, cIMSRpt *aRpt) {
  if (aCmd == AppBugCmd_Main) {
    if (aRpt) Bug_Str("Dump IMSRpt, IMSRE");
  } else if (aCmd == AppBugCmd_GenFrontRpt) {
    if (!aRpt) return;
    Bug_Str_Text("Generating: ", Name_Of(aRpt).c_str());
    IMSRpt_Regenerate(aRpt);
  } else {
    Bug_Str_Long("Do_AppBug_Main_BugMenu - ", aCmd);
  }
}

void AppBug_IMSRpt_Cmd(int16_t aCmd, cIMSRpt *aRpt) {
  if (!aRpt) return;
  switch (aCmd) {
    case AppBugCmd_FrontRpt: Bug_Str_Text("Dump Front IMSRpt:", Name_Of(aRpt).c_str()); return;
    case AppBugCmd_LineHthTbl: {
      Bug_Heading("LineHthTbl");
      Bug_Str("Line #, LineHth");
      const int32_t n = aRpt->SRpt_Get_NumLines();
      for (int32_t line = 1; line <= n; ++line) Bug_Str_2Long("", line, aRpt->SRpt_Get_LineHth(line));
      return;
    }
    case AppBugCmd_DBSearch:
      if (aRpt->DBSrch) aRpt->DBSrch->DBSearch_Dump("Front IMSRpt");
      else Bug_Str("DBSrch is NIL");
      return;
    case AppBugCmd_DBSort:
      if (aRpt->mDBSort) aRpt->mDBSort->DBSort_Dump("Front IMSRpt");
      else Bug_Str("DBSort is NIL");
      return;
    default: Bug_Str_Long("Do_AppBug_IMSRpt_BugMenu - ", aCmd);
  }
}
