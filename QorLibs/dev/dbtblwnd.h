// The database table viewer's windows: the list of open databases (180),
// the table window (181: the file table 182, the field table 183 and the
// value table 184 under OK, Delete, Format and Link), a field's name and
// type (185 with the type table 186), a link field's target (187), a
// reverse link's source (188), a calculated field's formula (178) and the
// record-buffer test (176 with its table 177). The changes themselves are
// app's dbtbledit.h; what the window shows is its DBTblView (dbtblview.h).
//
// Contract: the table window is built once (wCurDBTblWnd) and then lives
// until the process ends; closing it hides it. One of its three tables is
// in editing mode (its first sector's cells edited in place), the other
// two in selection mode; a click in one commits any edit in the others
// and moves the editing mode to it. Buttons first ask the current utility
// to be left and do nothing when it may not. The program's log gets one
// line per change ("dbtbl ..."), for the tests that watch it.
#pragma once

#include "cpan.h"
#include "dbtblview.h"
#include "tablpnl.h"
#include "uwnd.h"

class cDB;
class cFld;
class cLRBf;
class cVLT;

class cDBTblWnd : public cUWnd {
 public:
  DBTblView mView;
};

extern cDBTblWnd *wCurDBTblWnd;

// The list of open databases (command DBBugCmd_DBTbl), run modally; a click makes
// that database current.
void DBTbl_Show_DBList();
// Command DBBugCmd_CurDBTbl: the table window on the current database.
void _CurDBTbl();
void DBTbl_New_Wnd();
void DBTbl_Reset_Wnd();

// A table of window 181 (182 files, 183 fields, 184 values).
class cDBTblTabl : public cTablPnl {
 public:
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aKeys) override;
  void Tabl_Will_Click_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // A cell opened for editing starts with its text.
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData, int32_t *aLen) override;
  virtual void DBTbl_Clicked(int16_t aSector, int16_t aLine) {}
  virtual int32_t DBTbl_Num_Lines() { return 0; }
  // Editing or selection mode for the first sector.
  void DBTbl_Set_Editing(bool aOn);
  // The current line, else the line last clicked (a press on a button of
  // the panel leaves the table before the button acts); 0 for none.
  int16_t DBTbl_Cur_Line() const { return mCur.mKind ? mCur.mLine : mLastLine; }
  int16_t mLastLine = 0;
  char mCellData[256] = {0};   // what Tabl_Get_Cell_Data answered last
  void DBTbl_Refresh();
};

class cDBFileTabl : public cDBTblTabl {
 public:
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t aLine, int16_t aSector, int16_t aColumn, int16_t aFrom) override;
  void DBTbl_Clicked(int16_t aSector, int16_t aLine) override;
  int32_t DBTbl_Num_Lines() override;
};

class cDBFldTabl : public cDBTblTabl {
 public:
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t aLine, int16_t aSector, int16_t aColumn, int16_t aFrom) override;
  void DBTbl_Clicked(int16_t aSector, int16_t aLine) override;
  int32_t DBTbl_Num_Lines() override;
  void DBFldTabl_Show_File(uint16_t aFileID);
};

class cDBValTabl : public cDBTblTabl {
 public:
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void DBTbl_Clicked(int16_t aSector, int16_t aLine) override;
  int32_t DBTbl_Num_Lines() override;
  void DBValTabl_Show_Fld(uint16_t aFldID);
  void DBValTabl_Show_Rec(uint16_t aRecID);
};

class cDBCPan : public cCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};
