// Import and export commands on the front report (see applimpexp.h).
#include "applimpexp.h"

#include <windows.h>

#include "applog.h"
#include "appwnd.h"
#include "exportdlg.h"
#include "filepkg.h"
#include "formview.h"
#include "htmltbl.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "imgrphconv.h"
#include "imimpexp.h"
#include "imimpexpin.h"
#include "importdlg.h"
#include "impexpputout.h"
#include "imsre.h"
#include "imsrpt.h"
#include "mem.h"
#include "menucmds.h"
#include "msgbox.h"
#include "os.h"
#include "sre.h"
#include "str.h"
#include "tablprefscpan.h"
#include "tbxscrap.h"
#include "uwnd.h"
#include "watch.h"

namespace {

constexpr int16_t kMsgRecords = 17, kMsgRefused = 18, kMsgStopped = 19;
constexpr uint16_t kApplimpexpWinKindImpExp = 3;
constexpr int16_t kApplimpexpWinScrapText = 1, kApplimpexpWinScrapUnicode = 2;
constexpr int16_t kMsgHtmlTitle = 23, kHtmlHelp = 510;

// A run a dialog's OK asked for, made by its command posted again, so that
// it runs from the message loop and not inside the closing dialog's click.
struct ApplimpexpWin_Pending {
  cDB *mDB = nullptr;
  int16_t mCmd = 0;
} gPending;

void Drop_Pending() {
  Watch_Drop(&gPending);
  gPending = {};
}

// A document closed before its run comes round takes the run with it.
void ApplimpexpWin_Doc_Gone(void *, const void *, uint32_t, int16_t aEvt) {
  if (aEvt == WatchEvt_Gone) Drop_Pending();
}

void Post_Run(cDB *aDB, int16_t aCmd) {
  Drop_Pending();
  gPending = {aDB, aCmd};
  Watch_Add(&gPending, aDB, 0, ApplimpexpWin_Doc_Gone);
  if (!wMainWnd || !PostMessageW(wMainWnd, WM_COMMAND, WPARAM(uint16_t(aCmd)), 0)) Drop_Pending();
}
void Post_Export(cDB *aDB, int16_t aMode) {
  Post_Run(aDB, aMode == ExportMode_HTML ? MenuCmd_Export_HTML : MenuCmd_Export_Text);
}
void Post_Import(cDB *aDB) { Post_Run(aDB, MenuCmd_File_Import); }

cIMSRpt *ApplimpexpWin_Shown_Rpt(cIMDocWnd *aWnd) {
  auto *view = aWnd && !aWnd->mFormView ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr;
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

// The table options in the program: its own title and help page.
class cIMTablPrefsPnlCPan : public cTablPrefsPnlCPan {
 public:
  int16_t PnlCPan_Get_HlpID(int16_t) override { return kHtmlHelp; }
  void TablPrefsPnl_Setup(cTablPrefs *aPrefs) override {
    cTablPrefsPnlCPan::TablPrefsPnl_Setup(aPrefs);
    cStr title;
    if (mWnd && title.Str_Get_StrList_Item(7, ExportPage_Res, kMsgHtmlTitle)) mWnd->Wnd_Set_Title(&title);
    int32_t flags[2] = {aPrefs ? aPrefs->FirstLineIsHdr : 0, aPrefs ? aPrefs->LineBefore : 0};
    AppLog_Line_Nums("html options header, line before ", 2, flags);
    AppLog_Line("dialog opened: HTML Options");
  }
};

// The HTML Options dialog over the saved table preferences; false when it
// is cancelled.
bool Ask_HTML(cTablPrefs *aTable) {
  const bool ok = TablPrefs_Dialog(aTable, new cIMTablPrefsPnlCPan);
  AppLog_Line(ok ? "html options applied" : "html options cancelled");
  return ok;
}

// HTML: the text is made with tabs whatever the separator (the table
// writer reads tabs), and made a page with the table preferences as the
// HTML Options dialog leaves them.
void Export_HTML(cIMSRpt *aRpt) {
  cImpExpPrefs *tabs = ImpExpPrefs_New();
  cTablPrefs *table = tabs ? TablPrefs_Load() : nullptr;
  if (!table || !Ask_HTML(table)) {
    AppLog_Line("export not built");
  } else {
    ImpExpPrefs_Copy(aRpt->ImpExpPrefs, tabs);
    tabs->ExpSeparator = 1;
    ImpExp_Put_Out_Html(aRpt->ImpExpPrefs, *tabs, aRpt, *table);
  }
  Disp_Obj(table);
  Disp_Obj(tabs);
}

// The export, once its dialog closed with OK, of the report the document
// shows then.
void Run_Export(cDB *aDB, int16_t aMode) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  cIMSRpt *rpt = ApplimpexpWin_Shown_Rpt(w);
  if (!rpt || !rpt->ImpExpPrefs) return;
  Wnd_Update_All();
  if (aMode == ExportMode_HTML) return Export_HTML(rpt);
  ImpExp_Put_Out_Text(rpt->ImpExpPrefs, rpt);
}

// The text to import: the remembered file (or one chosen with Open, then
// remembered) read whole, or the clipboard's Unicode text, else its ANSI
// text. False when there is nothing to read.
bool Read_Source(cImpExpPrefs *aPrefs, cImpExpRun *aRun) {
  if (aPrefs->ImpSource == 1) {
    if (!aPrefs->File || !FileInfo_Exists(aPrefs->File, nullptr)) {
      cFileInfo *chosen = FilePkg_Ask_Open_FileInfo(kApplimpexpWinKindImpExp, false);
      if (!chosen) return false;
      if (aPrefs->File) Disp_Obj(aPrefs->File);
      aPrefs->File = chosen;
    }
    int32_t size = 0;
    Hdl bytes = FileInfo_Read_All(aPrefs->File, nullptr, &size);
    if (!bytes) return false;
    aRun->ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(bytes), size);
    Disp_Hdl(bytes);
    Wnd_Update_All();
    return true;
  }
  if (!Scrap_Open()) return false;
  Hdl block = nullptr;
  int32_t size = 0;
  cStr text;
  if (Scrap_Get(kApplimpexpWinScrapUnicode, &block, &size)) {
    const UniChar *w = reinterpret_cast<const UniChar *>(block);
    int32_t n = 0;
    while (n < size / 2 && w[n]) ++n;
    text.Str_Set_WChars(w, n);
  } else if (Scrap_Get(kApplimpexpWinScrapText, &block, &size)) {
    int32_t n = 0;
    while (n < size && block[n]) ++n;
    text.Str_Set_ANSI(reinterpret_cast<const char *>(block), n);
  }
  Disp_Hdl(block);
  Scrap_Close();
  if (text.Str_Is_Empty()) return false;
  aRun->ImpExp_Set_Text(&text);
  return true;
}

// A message of the import's list with its "^" replaced by a count.
void Append_Msg(cStr *aOut, int16_t aItem, int32_t aCount) {
  cStr line, count;
  line.Str_Get_StrList_Item(7, ImportPage_Res, aItem);
  count.Str_Append_Long(aCount);
  const int32_t at = line.Str_Find_Char('^');
  if (at >= 0) {
    line.Str_Delete(at, at + 1);
    line.Str_Insert(&count, at);
  }
  if (!aOut->Str_Is_Empty()) aOut->Str_Insert_Char(Str_End, '\r');
  aOut->Str_Append(&line);
}

struct MonitorCtx {
  cIMSRE *mView;
  uint64_t mAsking;   // microseconds the user spent over the monitor's question
};
int16_t Ask_Monitor(void *aCtx) {
  const uint64_t t0 = Os_Micro_Count();
  const int16_t answer = Import_Monitor_Ask();
  static_cast<MonitorCtx *>(aCtx)->mAsking += Os_Micro_Count() - t0;
  return answer;
}
void Delete_Selected(void *aCtx) {
  if (auto *c = static_cast<MonitorCtx *>(aCtx); c->mView) IMSRE_Do_Delete(c->mView);
}

// The import, once its dialog closed with OK, into the report the document
// shows then; the user is told how many records came in.
void Run_Import(cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  cIMSRpt *rpt = ApplimpexpWin_Shown_Rpt(w);
  if (!rpt || !rpt->ImpExpPrefs) return;
  cIMSRE *view = IMSRE_Of(w->mRptView);
  Wnd_Update_All();
  const uint64_t t0 = Os_Micro_Count();
  cImpExpRun run(rpt->ImpExpPrefs, rpt, view);
  if (!Read_Source(rpt->ImpExpPrefs, &run)) {
    AppLog_Line("import: nothing to read");
    return;
  }
  MonitorCtx ctx{view, 0};
  ImpExpMonitor monitor;
  monitor.mAsk = Ask_Monitor;
  monitor.mDelete_Selected = Delete_Selected;
  monitor.mCtx = &ctx;
  const bool ok = run.ImpExp_Import(&monitor);
  DocWnd_Show_Cur_Rpt(w);
  int32_t v[4] = {run.ImpExp_Records(), run.ImpExp_Refused(), ok, run.ImpExp_Direct_Records()};
  AppLog_Line_Nums("import done ", 4, v);
  // The imported records on the screen, less the time the monitor waited
  // for its answers.
  Wnd_Log_Drawn("import", t0 + ctx.mAsking);
  cStr msg;
  if (!ok) Append_Msg(&msg, kMsgStopped, 0);
  Append_Msg(&msg, kMsgRecords, run.ImpExp_Records());
  if (run.ImpExp_Refused() > 0) Append_Msg(&msg, kMsgRefused, run.ImpExp_Refused());
  Msg_Show(&msg, MsgButt_OK, ok ? MsgIcon_Information : MsgIcon_Exclamation);
}

// Export > Picture ...: the front document's report, or the form shown in
// its place, with the page the print preview shows when one is shown.
void Export_Picture() {
  cIMDocWnd *front = DocWnd_Find_Front();
  auto *form = front ? dynamic_cast<cFormView *>(front->mFormView) : nullptr;
  cIMSRE *view = front && !form ? IMSRE_Of(front->mRptView) : nullptr;
  if (!form && !(view && ApplimpexpWin_Shown_Rpt(front))) {
    AppLog_Line("picture export: no report shown");
    return;
  }
  IMGrphConvPage page;
  const bool paged = IMGrphConv_Preview_Page(view, form, &page);
  int32_t n[2] = {form ? 1 : 0, paged ? page.mPageNum : 0};
  AppLog_Line_Nums("picture export of ", 2, n);
  IMGrphConv_Show(view, form, paged ? &page : nullptr);
}

}  // namespace

bool Do_ImpExp_Cmd(int16_t aCmd) {
  if (aCmd == MenuCmd_Export_Picture) {
    Export_Picture();
    return true;
  }
  if (aCmd != MenuCmd_Export_Text && aCmd != MenuCmd_Export_HTML && aCmd != MenuCmd_File_Import) return false;
  const int16_t mode = aCmd == MenuCmd_Export_HTML ? ExportMode_HTML : ExportMode_Text;
  if (gPending.mCmd == aCmd) {
    cDB *db = gPending.mDB;
    Drop_Pending();
    if (aCmd == MenuCmd_File_Import) Run_Import(db);
    else Run_Export(db, mode);
    return true;
  }
  cIMDocWnd *front = DocWnd_Find_Front();
  cIMSRpt *rpt = ApplimpexpWin_Shown_Rpt(front);
  if (!rpt || !CurUtil_Can_Leave()) return true;
  CurUtil_Leave();
  if (aCmd == MenuCmd_File_Import) {
    cUWnd *w = Import_Show_Dialog(front->DocWnd_DB(), rpt, Post_Import);
    AppLog_Line(w ? "dialog opened: Import Data" : "dialog not opened: Import Data");
    return true;
  }
  cUWnd *w = Export_Show_Dialog(front->DocWnd_DB(), rpt, mode, Post_Export);
  AppLog_Line(w ? "dialog opened: Export Data" : "dialog not opened: Export Data");
  return true;
}

