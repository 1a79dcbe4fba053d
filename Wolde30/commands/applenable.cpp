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
    if (f->mFormWnd) On(s, 507);
  } else {
    On(s, 500, 502);
    On(s, 514);
    s->mRecentItems = true;
    if (f->mCurDB) On(s, 503, 505);
    if (f->mDocWnd) On(s, 506, 507);
    if (DocRpt(f)) {
      if (f->mFormEditor) {
        On(s, 503, 505);
        On(s, 511);
      } else if (f->mOverlay) {
        On(s, 503, 505);
        s->mExportSub = true;
        On(s, 771);
        if (!f->mOverlayNoPageOpts) On(s, 510);
        On(s, 511);
        On(s, 513);
      } else if (f->mFormView) {
        On(s, 511, 513);
        s->mExportSub = true;
        On(s, 771);
      } else {
        s->mExportSub = true;
        On(s, 509);
        On(s, 769, 771);
        On(s, 510, 513);
      }
    }
  }
  if (f->mSelFld) On(s, 508);
}

void Enable_Edit_Menu(const Front *f, State *s) {
  s->mPresetText = !f->mTextEd ? 1 : !f->mPresets ? 2 : f->mPresetsShown ? 4 : 3;
  if (!f->mFront) return;
  if (f->mUndoState) On(s, 515);
  for (int i = 0; i < 6; ++i)
    if (f->mEditItems[i]) On(s, 516 + i);
  if (f->mTextEd && f->mPresets) On(s, 524);
  if (f->mTextEd) On(s, 522, 523);
  if (!DocRpt(f) || f->mFormView) return;
  s->mDeleteRecs = f->mDeleteRecs;
  s->mInsertRecs = f->mInsertRecs;
  On(s, 525);
  if (f->mFindText) On(s, 526);
  if (!f->mGenOff) return;
  if (f->mReplaceText) On(s, 527);
  if (f->mFindText && f->mReplaceText) On(s, 528);
}

void Enable_Record_Menu(const Front *f, State *s) {
  if (DocRpt(f) && !f->mOverlay && !f->mFormEditor) {
    int32_t line = f->mSel ? f->mSelLine : 0;
    bool one = f->mSel && f->mSelEntries == 1;
    if (f->mSel && line >= 1 && !f->mRptShowsForm) On(s, 747);
    if (one) On(s, 748, 749);
    if (line >= 1) On(s, 746);
    if (line >= 1 && one) {
      if (line < f->mDispLines) On(s, 750);
      if (line > 1) On(s, 751);
    }
  } else if (f->mFormWnd) {
    if (f->mFormCanNew) On(s, 746);
    if (f->mFormCanDup) On(s, 748);
    if (f->mFormCanDelete) On(s, 749);
    if (f->mFormHasNext) On(s, 750);
    if (f->mFormHasPrev) On(s, 751);
  }
}

void Enable_Tools_Menu(const Front *f, State *s) {
  if (!f->mModal) {
    On(s, 758);
    if (f->mPalSet != 1) On(s, 757);
  }
  s->mGenText = 1;
  if (f->mDocWnd) On(s, 755, 756);
  if (!DocRpt(f) || f->mOverlay || f->mFormEditor) return;
  On(s, 752);
  if (!f->mFormView) {
    s->mDataSub = true;
    if (f->mCanHide) On(s, 772, 773);
    if (f->mCanFilter) On(s, 774, 775);
    if (f->mCanSort) On(s, 776, 777);
  }
  s->mGenText = f->mGenOff ? 3 : 2;
  if (f->mGenMode == 0) On(s, 753);
  if (f->mGenOff && f->mMissingRecs) On(s, 754);
}

void Enable_Report_Menu(const Front *f, State *s) {
  if (!f->mDocWnd) return;
  if (f->mDocView) {
    if (f->mDocHasFlds) On(s, 529);
  } else if (f->mOverlay) {
    if (!f->mOverlayNoHdrFtr) On(s, 534);
  } else if (!f->mFormEditor) {
    if (f->mFormView) {
      On(s, 531, 532);
      On(s, 535);
    } else {
      On(s, 529, 535);
    }
    s->mFillRptList = true;
  }
}

void Enable_Form_Menu(const Front *f, State *s) {
  if (!f->mDocWnd || f->mOverlay || f->mFormEditor || f->mDocView) return;
  On(s, 640);
  On(s, 644);
  if (f->mFormView) On(s, 640, 644);
  s->mFillFormList = true;
}

void Enable_Window_Menu(const Front *f, State *s) {
  if (f->mDocWnd && !f->mModal) On(s, 759, 761);
}

void Enable_Help_Menu(State *s) { On(s, 762, 766); }

void Enable_Toolbar_Menu(const Front *f, State *s) {
  if (!f->mModal) On(s, 767, 768);
}

void Enable_Web_Menu(State *s) {
  s->mWebSub = true;
  On(s, 779, 785);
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
