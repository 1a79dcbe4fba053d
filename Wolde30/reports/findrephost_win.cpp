// The find walk's host over the application's report view: its selection,
// its cell editor and the
// undoable replacement of the editor's selection.
#include "findrephost.h"

#include "applog.h"
#include "findrepwalk.h"
#include "imsre.h"
#include "imsrpt.h"
#include "te.h"
#include "undocmd.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int16_t kUndoList = 501, kUndoReplace = 10;

class cIMSREFindHost : public cFindRepHost {
 public:
  explicit cIMSREFindHost(cIMSRE *aView) : mView(aView), mRpt(aView->IMSRE_Rpt()) {}

  int16_t Host_SelType() override { return mView->SelType; }
  bool Host_First_Sel(int32_t *aLine, int32_t *aViewCol) override {
    if (mView->SRE_Num_Sel() < 1) return false;
    SelEntry e = mView->SRE_Get_Sel(1);
    *aLine = e.LineNum;
    *aViewCol = e.ColNum;
    return true;
  }
  int32_t Host_Sel_Item() override { return mView->SelCellLNum; }
  bool Host_Is_Selected(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    int16_t kind = mView->SelType;
    for (int32_t i = 1; i <= mView->SRE_Num_Sel(); ++i) {
      SelEntry e = mView->SRE_Get_Sel(i);
      if (e.LineNum != aLine) continue;
      if (kind == 5) return true;   // whole lines
      if (e.ColNum == aViewCol && (kind != 7 || aItem == mView->SelCellLNum)) return true;
    }
    return false;
  }
  bool Host_Cell_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, cStr *aOut) override {
    int32_t pos = 0;
    return mRpt->SRpt_Get_ColKind(aViewCol, &pos) == 1 && FindRep_Rpt_Cell_Text(mRpt, aLine, pos, aItem, aOut);
  }
  int32_t Host_Num_Items(int32_t aLine, int32_t aViewCol) override {
    int32_t pos = 0;
    return mRpt->SRpt_Get_ColKind(aViewCol, &pos) == 1 ? FindRep_Rpt_Num_Items(mRpt, aLine, pos) : 0;
  }
  bool Host_Editor(int32_t *aFrom, int32_t *aTo, cStr *aText) override {
    cTE *te = Editor();
    if (!te) return false;
    te->TE_Get_Sel(aFrom, aTo);
    te->TE_Get_Text(aText);
    return true;
  }
  // The view's own cell and record are stored first: the view need not be
  // the current utility while the dialog that ran the search closes, and
  // the next match opens its record in the same line buffer, which would
  // drop what this one holds unsaved.
  bool Host_Can_Leave() override { return Store_Cell() && CurUtil_Can_Leave(); }
  void Host_Leave() override {
    Store_Cell();
    CurUtil_Leave();
  }
  void Host_Scroll_To(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    mView->SRE_Scroll_To_Cell(aLine, aViewCol, aItem);
  }
  void Host_Select_Cell(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    mView->SRE_Sel_Cell(aLine, aViewCol);
    mView->SelCellLNum = aItem;
    mView->IMRptView_Draw_Now();
  }
  void Host_Select_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, int32_t aFrom, int32_t aTo) override {
    mView->SRE_Edit_Cell(aLine, aViewCol, aItem, aFrom, aTo);
  }
  void Host_Replace_Sel(const cStr *aText, bool aUndoable) override {
    cTE *te = Editor();
    if (!te) return;
    if (aUndoable) {
      Undo_Start_Cmd(new cTEUndoCmd, mView->mWnd, static_cast<cUtil *>(mView), kUndoList, kUndoReplace);
    }
    if (aText->mLen > 0) te->TE_Insert_Text(aText);
    else te->TE_Clear();
    mView->CellDirty = 1;   // stored as typing would be when the cell is left
  }
  void Host_Draw_Now() override {
    if (mView->mWnd) mView->mWnd->Wnd_Draw_Update();
  }
  bool Host_Gen_On() override { return mRpt && !(mRpt->GenFlags & IMSRpt_GenOff); }

 private:
  // The view's open cell editor, while one of its cells is selected for
  // editing.
  cTE *Editor() { return mView->SelType == 7 ? mView->mTE : nullptr; }
  bool Store_Cell() { return !Editor() || (mView->SRE_Enter_CellTE() && mView->SRE_Save_LRBf()); }

  cIMSRE *mView;
  cIMSRpt *mRpt;
};

// Where the search left the selection, for the log: kind, line, view
// column and the selected characters of an open cell.
void Log_Sel(cIMSRE *aView, const char *aWhat) {
  cIMSREFindHost host(aView);
  int32_t v[5] = {aView->SelType, 0, 0, -1, -1};
  host.Host_First_Sel(&v[1], &v[2]);
  cStr text;
  host.Host_Editor(&v[3], &v[4], &text);
  AppLog_Line_Nums(aWhat, 5, v);
}

}  // namespace

void FindRep_Cmd_Find_Next(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->IMSRE_Rpt() || !wFindRepPrefs) return;
  cIMSREFindHost host(view);
  FindRep_Find_Next(&host, view->IMSRE_Rpt(), wFindRepPrefs);
  Log_Sel(view, "find at ");
}

void FindRep_Cmd_Replace_All(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->IMSRE_Rpt() || !wFindRepPrefs) return;
  cIMSREFindHost host(view);
  FindRep_Replace_All(&host, view->IMSRE_Rpt(), wFindRepPrefs);
  Log_Sel(view, "replace all at ");
}

void FindRep_Cmd_Replace(cUtil *aView, bool aFindNext) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->IMSRE_Rpt() || !wFindRepPrefs) return;
  cIMSREFindHost host(view);
  FindRep_Replace_Sel(&host, wFindRepPrefs, true);
  if (aFindNext) FindRep_Find_Next(&host, view->IMSRE_Rpt(), wFindRepPrefs);
  Log_Sel(view, "replace at ");
}

bool FindRep_Has_Texts(bool *aReplace) {
  *aReplace = wFindRepPrefs && wFindRepPrefs->ReplText && wFindRepPrefs->ReplText->mLen > 0;
  return FindRep_Has_Find_Text(wFindRepPrefs);
}
