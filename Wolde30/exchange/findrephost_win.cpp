// The find walk's host over the application's report view: its selection,
// its cell editor and the undoable replacement of the editor's selection.
//
// Replace All goes through the same walk and the same stores, but a hit in
// a cell of the report's own file whose field takes the new text is
// selected, replaced and stored without opening the view's cell editor,
// scrolling or drawing (a report holds tens of thousands of hits); when the
// run ends the view scrolls to the last hit, opens its editor there with
// the selection the editor would have had, and is drawn once. Any other
// hit (a list item, a link, a value the field refuses, a text too long for
// the editor) goes through the editor as Replace does, the refusal's
// message and all. A cell that may not be typed into takes no replacement:
// Replace All passes over it, Replace tells the user why.
#include "findrephost.h"

#include <windows.h>

#include "applog.h"
#include "bug.h"
#include "db.h"
#include "dbfile.h"
#include "findrepwalk.h"
#include "imsre.h"
#include "imsrpt.h"
#include "tbxinput.h"
#include "te.h"
#include "undocmd.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int32_t kWaitCursor = 32514;   // the system's

class cIMSREFindHost : public cFindRepHost {
 public:
  explicit cIMSREFindHost(cIMSRE *aView) : mView(aView), mRpt(aView->IMSRE_Rpt()) {}

  int16_t Host_SelType() override { return mHit.mOn ? 7 : mView->SelType; }
  bool Host_First_Sel(int32_t *aLine, int32_t *aViewCol) override {
    if (mHit.mOn) {
      *aLine = mHit.mLine;
      *aViewCol = mHit.mViewCol;
      return true;
    }
    if (mView->SRE_Num_Sel() < 1) return false;
    SelEntry e = mView->SRE_Get_Sel(1);
    *aLine = e.LineNum;
    *aViewCol = e.ColNum;
    return true;
  }
  int32_t Host_Sel_Item() override { return mHit.mOn ? 0 : mView->SelCellLNum; }
  bool Host_Is_Selected(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    if (mHit.mOn) return aLine == mHit.mLine && aViewCol == mHit.mViewCol && aItem == 0;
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
    if (mHit.mOn) {
      *aFrom = mHit.mFrom;
      *aTo = mHit.mTo;
      aText->Str_Set(&mHit.mText);
      return true;
    }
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
  bool Host_Can_Leave() override {
    if (mHit.mOn) return Store_Hit();
    return Store_Cell() && CurUtil_Can_Leave();
  }
  void Host_Leave() override {
    if (mHit.mOn) return;   // stored by Host_Can_Leave, as the editor's text is
    Store_Cell();
    CurUtil_Leave();
  }
  void Host_Scroll_To(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    if (!mReplaceAll) mView->SRE_Scroll_To_Cell(aLine, aViewCol, aItem);
  }
  void Host_Select_Cell(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    mView->SRE_Sel_Cell(aLine, aViewCol);
    mView->SelCellLNum = aItem;
    mView->IMRptView_Draw_Now();
  }
  void Host_Select_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, int32_t aFrom, int32_t aTo) override {
    mHit.mOn = false;
    if (mReplaceAll && aItem == 0 && Hit_Fld(aViewCol) && Host_Cell_Text(aLine, aViewCol, 0, &mHit.mText)) {
      mHit.mOn = true;
      mHit.mChanged = false;
      mHit.mLine = aLine;
      mHit.mViewCol = aViewCol;
      mHit.mFrom = mHit.mFoundFrom = aFrom;
      mHit.mTo = mHit.mFoundTo = aTo;
      return;
    }
    if (mReplaceAll) mView->SRE_Scroll_To_Cell(aLine, aViewCol, aItem);
    mView->SRE_Edit_Cell(aLine, aViewCol, aItem, aFrom, aTo);
  }
  void Host_Replace_Sel(const cStr *aText, bool aUndoable) override {
    if (mHit.mOn) {
      mHit.mReplText.Str_Set(aText);
      mHit.mText.Str_Delete(mHit.mFrom, mHit.mTo - 1);   // the last character deleted is included
      mHit.mText.Str_Insert(aText, mHit.mFrom);
      mHit.mTo = mHit.mFrom += aText->mLen;
      mHit.mChanged = true;
      return;
    }
    cTE *te = Editor();
    if (!te) return;
    if (aUndoable) {
      Undo_Start_Cmd(new cTEUndoCmd, mView->mWnd, static_cast<cUtil *>(mView), Undo_Name_List, UndoName_Replace);
    }
    if (aText->mLen > 0) te->TE_Insert_Text(aText);
    else te->TE_Clear();
    mView->CellDirty = 1;   // stored as typing would be when the cell is left
  }
  void Host_Draw_Now() override {
    if (!mReplaceAll && mView->mWnd) mView->mWnd->Wnd_Draw_Update();
  }

  // Replace All's batch, and its end: the view at the last hit, drawn once.
  void Host_Start_Replace_All() { mReplaceAll = !Host_Gen_On(); }
  void Host_End_Replace_All() {
    if (mHit.mOn) {
      mHit.mOn = false;
      mView->SRE_Scroll_To_Cell(mHit.mLine, mHit.mViewCol, 0);
      mView->SRE_Edit_Cell(mHit.mLine, mHit.mViewCol, 0, mHit.mFrom, mHit.mTo);
    }
    mReplaceAll = false;
    mView->SRE_Inval_View();
    if (mView->mWnd) mView->mWnd->Wnd_Draw_Update();
  }
  bool Host_Gen_On() override { return mRpt && !(mRpt->GenFlags & GenOff); }
  // The wait cursor lasts until the pointer next moves after the command.
  void Host_Show_Busy() override {
    Cursor_Set_Temp(kWaitCursor);
    AppLog_Line("find shows the wait cursor");
  }
  // A developer stops a search that runs too long by holding Shift.
  bool Host_Stop_Asked() override {
    if (!wBugMode || !Key_Is_Down(VK_SHIFT)) return false;
    AppLog_Line("find stopped by Shift");
    return true;
  }
  bool Host_Can_Write(int32_t, int32_t aViewCol, int32_t, bool aTell) override {
    return mView->IMSRE_Can_Edit_Cell(aViewCol, aTell);
  }

 private:
  // The view's open cell editor, while one of its cells is selected for
  // editing.
  cTE *Editor() { return mView->SelType == 7 ? mView->mTE : nullptr; }
  bool Store_Cell() { return !Editor() || (mView->SRE_Enter_CellTE() && mView->SRE_Save_LRBf()); }

  // The field of a report column of the report's own file that a hit may
  // be stored into without the editor: a field, not a link.
  cFld *Hit_Fld(int32_t aViewCol) {
    uint16_t file = 0, fld = 0;
    int32_t pos = 0;
    if (mRpt->SRpt_Get_ColKind(aViewCol, &pos) != 1 || !mRpt->mDB) return nullptr;
    mView->SRE_Get_Col_FileFldID(aViewCol, &file, &fld);
    cFld *f = file == mRpt->mBaseFileID && fld ? mRpt->mDB->DB_Get_Fld(file, fld) : nullptr;
    return f && !DBFile_As_LinkFld(f) ? f : nullptr;
  }

  // The replaced text stored as the cell editor stores it when it is left,
  // the record saved; a text the field would refuse, or too long for the
  // editor, is put into the editor instead, whose store then refuses it.
  bool Store_Hit() {
    if (!mHit.mChanged) return true;
    mHit.mChanged = false;
    uint16_t file = 0, fld = 0;
    mView->SRE_Get_Col_FileFldID(mHit.mViewCol, &file, &fld);
    cFld *f = Hit_Fld(mHit.mViewCol);
    FldValRef ref = {};
    if (f && mHit.mText.mLen <= TE_Max_Len && f->Fld_Str_To_Val(&mHit.mText, nullptr, &ref)) {
      mView->SRE_Load_Cell_Rec(mHit.mLine, mHit.mViewCol, 0);
      if (mView->SRE_Store_Cell_Text(file, fld, mHit.mText)) {
        mView->CellDirty = 1;
        return mView->SRE_Save_LRBf();
      }
    }
    // Through the editor: the found text selected and replaced in it.
    mHit.mOn = false;
    mView->SRE_Scroll_To_Cell(mHit.mLine, mHit.mViewCol, 0);
    mView->SRE_Edit_Cell(mHit.mLine, mHit.mViewCol, 0, mHit.mFoundFrom, mHit.mFoundTo);
    Host_Replace_Sel(&mHit.mReplText, false);
    return Store_Cell() && CurUtil_Can_Leave();
  }

  // A Replace All hit selected, replaced and stored without the editor.
  struct Hit {
    bool mOn = false, mChanged = false;
    int32_t mLine = 0, mViewCol = 0;
    int32_t mFoundFrom = 0, mFoundTo = 0;   // the text found
    int32_t mFrom = 0, mTo = 0;             // the selection, as the editor's
    cStr mText, mReplText;
  };

  cIMSRE *mView;
  cIMSRpt *mRpt;
  bool mReplaceAll = false;
  Hit mHit;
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
  host.Host_Start_Replace_All();
  int32_t replaced = FindRep_Replace_All(&host, view->IMSRE_Rpt(), wFindRepPrefs);
  host.Host_End_Replace_All();
  AppLog_Line_Nums("replace all made ", 1, &replaced);
  Log_Sel(view, "replace all at ");
}

void FindRep_Cmd_Replace(cUtil *aView, bool aFindNext) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->IMSRE_Rpt() || !wFindRepPrefs) return;
  cIMSREFindHost host(view);
  // A refused replacement keeps the selection where the user can see why.
  if (FindRep_Replace_Sel(&host, wFindRepPrefs, true) == FindRep_Refused) aFindNext = false;
  if (aFindNext) FindRep_Find_Next(&host, view->IMSRE_Rpt(), wFindRepPrefs);
  Log_Sel(view, "replace at ");
}

bool FindRep_Has_Texts(bool *aReplace) {
  *aReplace = wFindRepPrefs && wFindRepPrefs->ReplText && wFindRepPrefs->ReplText->mLen > 0;
  return FindRep_Has_Find_Text(wFindRepPrefs);
}
