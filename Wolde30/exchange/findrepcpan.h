// The Find/Replace dialog's panel (990): the find text (edit text 1), the
// replace text (2), Find (button 1), Cancel (2), Replace All (3), Ignore
// Case, Whole Word, Wrap-Around and Search in Selected Column Only (check
// boxes 1-4) and the match kind (pop-up matrix 1: Contains, Starts With,
// Ends With, Is). It edits its own copy of wFindRepPrefs; Find and Replace
// All put the copy in its place and then search, Cancel leaves the
// settings as they were.
//
// Contract: the window belongs to a document and closes with it; the
// search runs through the hook given, on the report the document shows
// then, never on a view the dialog kept.
#pragma once

#include "cpan.h"
#include "findrep.h"

class cDB;
class cRecFormWnd;

enum : int16_t { FindRepDlg_Res = 990 };
enum : int16_t { FindRepButt_Find = 1, FindRepButt_Cancel = 2, FindRepButt_ReplAll = 3 };

using FindRepRunProc = void (*)(cDB *aDB, bool aReplaceAll);

class cFindRepCPan : public cCPan {
 public:
  cDB *mDB = nullptr;                 // not owned
  cFindRepPrefs *mPrefs = nullptr;    // owned: the copy edited
  bool mApplied = false, mReplAll = false;
  FindRepRunProc mRun = nullptr;

  void Obj_Dispose() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void FindRepCPan_Setup(cDB *aDB, bool aGenOn, FindRepRunProc aRun);
  void FindRepCPan_Apply();
};

// Opens the dialog for a document; null when its window cannot be built.
cRecFormWnd *FindRep_Show_Dialog(cDB *aDB, bool aGenOn, FindRepRunProc aRun);
