// The enabling passes of the menus, one function per menu.
#include "applenable.h"

#include <cstring>

namespace {
using Front = IMMenuFront;
using State = IMMenuState;

void On(State *s, int32_t aFirst, int32_t aLast = 0) {
  if (!aLast) aLast = aFirst;
  for (int32_t id = aFirst; id <= aLast; ++id)
    if (id >= IMEnable_First && id <= IMEnable_Last) s->mOn[id - IMEnable_First] = true;
}

bool DocRpt(const Front *f) { return f->mDocWnd && f->mRptView; }

void Enable_File_Menu(const Front *f, State *s) {
  if (f->mModal) {
    if (f->mFormWnd) On(s, MenuCmd_File_DefineFields);
  } else {
    On(s, MenuCmd_File_New, MenuCmd_File_OpenTemplate);
    On(s, MenuCmd_File_Exit);
    s->mRecentItems = true;
    if (f->mCurDB) On(s, MenuCmd_File_Close, MenuCmd_File_SaveAs);
    if (f->mDocWnd) On(s, MenuCmd_File_SetPassword, MenuCmd_File_DefineFields);
    if (DocRpt(f)) {
      if (f->mFormEditor) {
        On(s, MenuCmd_File_Close, MenuCmd_File_SaveAs);
        On(s, MenuCmd_File_PageSetup);
      } else if (f->mOverlay) {
        On(s, MenuCmd_File_Close, MenuCmd_File_SaveAs);
        s->mExportSub = true;
        On(s, MenuCmd_Export_Picture);
        if (!f->mOverlayNoPageOpts) On(s, MenuCmd_File_PageOptions);
        On(s, MenuCmd_File_PageSetup);
        On(s, MenuCmd_File_Print);
      } else if (f->mFormView) {
        On(s, MenuCmd_File_PageSetup, MenuCmd_File_Print);
        s->mExportSub = true;
        On(s, MenuCmd_Export_Picture);
      } else {
        s->mExportSub = true;
        On(s, MenuCmd_File_Import);
        On(s, MenuCmd_Export_Text, MenuCmd_Export_Picture);
        On(s, MenuCmd_File_PageOptions, MenuCmd_File_Print);
      }
    }
  }
  if (f->mSelFld) On(s, MenuCmd_File_FieldSetup);
}

void Enable_Edit_Menu(const Front *f, State *s) {
  s->mPresetText = !f->mTextEd ? 1 : !f->mPresets ? 2 : f->mPresetsShown ? 4 : 3;
  if (!f->mFront) return;
  if (f->mUndoState) On(s, MenuCmd_Edit_Undo);
  for (int i = 0; i < 6; ++i)
    if (f->mEditItems[i]) On(s, MenuCmd_Edit_Cut + i);
  if (f->mTextEd && f->mPresets) On(s, MenuCmd_Edit_Presets);
  if (f->mTextEd) On(s, MenuCmd_Edit_PasteDate, MenuCmd_Edit_PasteTime);
  if (!DocRpt(f) || f->mFormView) return;
  s->mDeleteRecs = f->mDeleteRecs;
  s->mInsertRecs = f->mInsertRecs;
  On(s, MenuCmd_Edit_FindReplace);
  if (f->mFindText) On(s, MenuCmd_Edit_FindAgain);
  if (!f->mGenOff) return;
  if (f->mReplaceText) On(s, MenuCmd_Edit_Replace);
  if (f->mFindText && f->mReplaceText) On(s, MenuCmd_Edit_ReplaceFind);
}

void Enable_Record_Menu(const Front *f, State *s) {
  if (DocRpt(f) && !f->mOverlay && !f->mFormEditor) {
    int32_t line = f->mSel ? f->mSelLine : 0;
    bool one = f->mSel && f->mSelEntries == 1;
    if (f->mSel && line >= 1 && !f->mRptShowsForm) On(s, MenuCmd_Record_Edit);
    if (one) On(s, MenuCmd_Record_Duplicate, MenuCmd_Record_Delete);
    if (line >= 1) On(s, MenuCmd_Record_New);
    if (line >= 1 && one) {
      if (line < f->mDispLines) On(s, MenuCmd_Record_Next);
      if (line > 1) On(s, MenuCmd_Record_Previous);
    }
  } else if (f->mFormWnd) {
    if (f->mFormCanNew) On(s, MenuCmd_Record_New);
    if (f->mFormCanDup) On(s, MenuCmd_Record_Duplicate);
    if (f->mFormCanDelete) On(s, MenuCmd_Record_Delete);
    if (f->mFormHasNext) On(s, MenuCmd_Record_Next);
    if (f->mFormHasPrev) On(s, MenuCmd_Record_Previous);
  }
}

void Enable_Tools_Menu(const Front *f, State *s) {
  if (!f->mModal) {
    On(s, MenuCmd_Tools_Options);
    if (f->mPalSet != 1) On(s, MenuCmd_Tools_OrgPalettes);
  }
  s->mGenText = 1;
  if (f->mDocWnd) On(s, MenuCmd_Tools_FileDate, MenuCmd_Tools_Calendar);
  if (!DocRpt(f) || f->mOverlay || f->mFormEditor) return;
  On(s, MenuCmd_Tools_Spelling);
  if (!f->mFormView) {
    s->mDataSub = true;
    if (f->mCanHide) On(s, MenuCmd_Data_HideSel, MenuCmd_Data_HideUnsel);
    if (f->mCanFilter) On(s, MenuCmd_Data_FilterSel, MenuCmd_Data_FilterExcl);
    if (f->mCanSort) On(s, MenuCmd_Data_SortUp, MenuCmd_Data_SortDown);
  }
  s->mGenText = f->mGenOff ? 3 : 2;
  if (f->mGenMode == 0) On(s, MenuCmd_Tools_Generator);
  if (f->mGenOff && f->mMissingRecs) On(s, MenuCmd_Tools_Waiting);
}

void Enable_Report_Menu(const Front *f, State *s) {
  if (!f->mDocWnd) return;
  if (f->mDocView) {
    if (f->mDocHasFlds) On(s, MenuCmd_Report_New);
  } else if (f->mOverlay) {
    if (!f->mOverlayNoHdrFtr) On(s, MenuCmd_Report_HdrFtr);
  } else if (!f->mFormEditor) {
    if (f->mFormView) {
      On(s, MenuCmd_Report_Duplicate, MenuCmd_Report_Delete);
      On(s, MenuCmd_Report_Organize);
    } else {
      On(s, MenuCmd_Report_New, MenuCmd_Report_Organize);
    }
    s->mFillRptList = true;
  }
}

void Enable_Form_Menu(const Front *f, State *s) {
  if (!f->mDocWnd || f->mOverlay || f->mFormEditor || f->mDocView) return;
  On(s, MenuCmd_Form_New);
  On(s, MenuCmd_Form_Organize);
  if (f->mFormView) On(s, MenuCmd_Form_New, MenuCmd_Form_Organize);
  s->mFillFormList = true;
}

void Enable_Window_Menu(const Front *f, State *s) {
  if (f->mDocWnd && !f->mModal) On(s, MenuCmd_Window_Cascade, MenuCmd_Window_TileVert);
}

void Enable_Help_Menu(State *s) { On(s, MenuCmd_Help_Contents, MenuCmd_Help_About); }

void Enable_Toolbar_Menu(const Front *f, State *s) {
  if (!f->mModal) On(s, MenuCmd_Toolbar_Show, MenuCmd_Toolbar_Customize);
}

void Enable_Web_Menu(State *s) {
  s->mWebSub = true;
  On(s, MenuCmd_Tutorial_Practice, MenuCmd_Web_Store);
}

// Every command grey, the pop-ups greyed by position with them, before the
// passes enable what the front allows.
void Enable_Menus(const Front *f, State *s) {
  memset(s, 0, sizeof *s);
  s->mUndoText = f->mUndoState == 2 ? 2 : 1;
  s->mExportPos = IMMenu_Entry_Pos(0, 14, f->mChildMax);
  s->mDataPos = IMMenu_Entry_Pos(5, 2, f->mChildMax);
  s->mWebPos = IMMenu_Entry_Pos(7, 7, f->mChildMax);
}
}  // namespace

void IMMenu_Enable(const IMMenuFront *f, IMMenuState *s) {
  Enable_Menus(f, s);
  Enable_File_Menu(f, s);
  Enable_Edit_Menu(f, s);
  Enable_Record_Menu(f, s);
  Enable_Tools_Menu(f, s);
  Enable_Window_Menu(f, s);
  Enable_Help_Menu(s);
  Enable_Report_Menu(f, s);
  Enable_Form_Menu(f, s);
  Enable_Toolbar_Menu(f, s);
  Enable_Web_Menu(s);
}

bool IMMenu_Is_On(const IMMenuState *aState, int32_t aCmd) {
  return aCmd >= IMEnable_First && aCmd <= IMEnable_Last && aState->mOn[aCmd - IMEnable_First];
}
