// The find walk: a cursor (cFindRep) that visits the cells of a report view
// line by line and column by column, and the items of a list shown in a
// cell, from just after the view's selection round to where it began, and
// acts at each match (cFindRepFind selects it, cFindRepReplace selects and
// replaces it and goes on behind the replacement).
//
// Contract: every cell and list item is visited at most once per run; a run
// stops at the first match its action ends it on, at the last line when
// Wrap-Around is off, when it comes back to its start, or at any cell after
// the first where the host asks it to stop. A run that acted
// on nothing beeps. Schedule (time-scale) columns are never searched. The
// cursor reaches the view only through cFindRepHost, so it runs natively
// against a fake.
#pragma once

#include <cstdint>

#include "findrep.h"
#include "obj.h"

class cIMSRpt;
class cStr;

// What the walk asks of the view it searches.
class cFindRepHost {
 public:
  virtual ~cFindRepHost() = default;
  // The selection kind: 1, 2 columns; 5, 6 whole cells; 7 text in a cell;
  // 8, 10 nothing to search from; anything else from the top.
  virtual int16_t Host_SelType() = 0;
  // The first selected cell (line, view column); false without one.
  virtual bool Host_First_Sel(int32_t *aLine, int32_t *aViewCol) = 0;
  // The list item of the selected text (0 the cell itself).
  virtual int32_t Host_Sel_Item() { return 0; }
  // Whether the cell (or list item) is part of the current selection.
  virtual bool Host_Is_Selected(int32_t aLine, int32_t aViewCol, int32_t aItem) = 0;
  // The text of a cell (aItem 0) or of its aItem-th list item, and the
  // number of list items the cell shows (0 outside a list).
  virtual bool Host_Cell_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, cStr *aOut) = 0;
  virtual int32_t Host_Num_Items(int32_t aLine, int32_t aViewCol) { return 0; }
  // The open cell editor's selection and its text (the text it holds, not
  // yet stored); false when no editor is open.
  virtual bool Host_Editor(int32_t *aFrom, int32_t *aTo, cStr *aText) { return false; }
  // Whether the editing in progress may end; ending it.
  virtual bool Host_Can_Leave() { return true; }
  virtual void Host_Leave() {}
  virtual void Host_Scroll_To(int32_t aLine, int32_t aViewCol, int32_t aItem) {}
  // The whole cell selected (kind 6), drawn at once.
  virtual void Host_Select_Cell(int32_t aLine, int32_t aViewCol, int32_t aItem) = 0;
  // The cell (or its item) opened with the characters aFrom..aTo selected.
  virtual void Host_Select_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, int32_t aFrom, int32_t aTo) = 0;
  // The editor's selection replaced by aText (deleted when empty); with
  // aUndoable one undo step "Replace".
  virtual void Host_Replace_Sel(const cStr *aText, bool aUndoable) = 0;
  virtual void Host_Draw_Now() {}
  // Whether a replacement may be written into the cell (or list item); with
  // aTell the user is told why not.
  virtual bool Host_Can_Write(int32_t aLine, int32_t aViewCol, int32_t aItem, bool aTell) { return true; }
  // The Generator on: whole cells are selected, nothing is replaced.
  virtual bool Host_Gen_On() { return false; }
  // The run has gone past its first cell: a long search shows it is busy.
  virtual void Host_Show_Busy() {}
  // Asked at every cell after the first: true ends the run there, as when
  // it comes back to its start.
  virtual bool Host_Stop_Asked() { return false; }
};

enum : int16_t { FindRep_RptCol = 1, FindRep_SchdlCol = 2 };

class cFindRep : public cObj {
 public:
  cFindRep(cFindRepHost *aHost, cIMSRpt *aRpt, const cFindRepPrefs *aPrefs)
      : mHost(aHost), mRpt(aRpt), mPrefs(aPrefs) {}

  // The action at a match at aPos of the cell text; aCount > 0 ends the run.
  virtual uint8_t FindRep_DoStuff(int32_t aPos, int16_t *aCount);
  // Whether a match in the cursor's cell is passed over.
  virtual bool FindRep_Passes_Cell() { return false; }

  cFindRepHost *mHost;
  cIMSRpt *mRpt;
  const cFindRepPrefs *mPrefs;
  int16_t mColKind = -32768;   // unplaced
  int32_t mColPos = 0;         // within its kind
  int32_t mLine = 0;
  int32_t mViewCol = 0;        // 0 on a schedule column
  int32_t mItem = 0;           // 0 the cell; n the n-th list item
  int32_t mSpare = 0;
};

class cFindRepFind : public cFindRep {
 public:
  using cFindRep::cFindRep;
  uint8_t FindRep_DoStuff(int32_t aPos, int16_t *aCount) override;
};

// Cells that may not be written are passed over without a word.
class cFindRepReplace : public cFindRepFind {
 public:
  using cFindRepFind::cFindRepFind;
  uint8_t FindRep_DoStuff(int32_t aPos, int16_t *aCount) override;
  bool FindRep_Passes_Cell() override;
  int32_t mReplaced = 0;   // the replacements made
};

// The cursor on the cell the search starts in; false when nothing is to be
// searched.
bool FindRep_Set_Start(cFindRep *aCur);
// On to the next list item or cell; false when the search stops here.
bool FindRep_Next(cFindRep *aCur, bool aWrapSchdl);
// For hosts over a report: the text of a report column's cell (aPos its
// display position) or of its aItem-th list item in its display format,
// and the number of items of the list owning the column's file.
bool FindRep_Rpt_Cell_Text(cIMSRpt *aRpt, int32_t aLine, int32_t aPos, int32_t aItem, cStr *aOut);
int32_t FindRep_Rpt_Num_Items(cIMSRpt *aRpt, int32_t aLine, int32_t aPos);
// The whole walk; the last action's answer (0 when none ran).
uint8_t FindRep_Run(cFindRep *aCur);

// The commands, by the given settings (the program's are wFindRepPrefs).
uint8_t FindRep_Find_Next(cFindRepHost *aHost, cIMSRpt *aRpt, const cFindRepPrefs *aPrefs);
// The number of replacements made.
int32_t FindRep_Replace_All(cFindRepHost *aHost, cIMSRpt *aRpt, const cFindRepPrefs *aPrefs);
// The selected text replaced by the replace text, when text in a cell is
// selected, its editing may end and the Generator is off. A cell that may
// not be written takes nothing and the user is told why.
enum FindRepReplaced : int8_t { FindRep_Not_Replaced, FindRep_Replaced, FindRep_Refused };
FindRepReplaced FindRep_Replace_Sel(cFindRepHost *aHost, const cFindRepPrefs *aPrefs, bool aUndoable);
