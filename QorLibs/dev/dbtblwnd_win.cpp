// The database table viewer's windows (see dbtblwnd.h).
#include "dbtblwnd.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "applog.h"
#include "bug.h"
#include "calcfld.h"
#include "db.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "dbtbledit.h"
#include "devlists.h"
#include "fld.h"
#include "msgloop.h"
#include "reslook.h"
#include "str.h"
#include "tbxinput.h"
#include "te.h"
#include "wnd.h"

cDBTblWnd *wCurDBTblWnd = nullptr;

// The small windows of the viewer, opened from the buttons of panel 181.
void DBTbl_Open_FldFmt(cFld *aFld);
void DBTbl_Open_LinkTarget(cFld *aFld);
void DBTbl_Open_RevLink(cFld *aFld);
void DBTbl_Open_Formula(cFld *aFld);
void DBTbl_Open_RecBuf(uint16_t aFileID, uint16_t aRecID);

namespace {
cDBTblTabl *gLastTabl = nullptr;   // the table the user worked in last
enum : int16_t { kOK = 1, kDelete = 2, kFormat = 3, kLink = 4 };


DBTblView *View() { return wCurDBTblWnd ? &wCurDBTblWnd->mView : nullptr; }
cDB *DbtblwndWin_Cur_DB() { return DBTblView_DB(View()); }

template <class T>
T *Util_Of(int16_t aResID) {
  return wCurDBTblWnd ? dynamic_cast<T *>(wCurDBTblWnd->UWnd_Find_Util(aResID)) : nullptr;
}
cDBFileTabl *File_Tabl() { return Util_Of<cDBFileTabl>(DbTbl_FileTabl); }
cDBFldTabl *Fld_Tabl() { return Util_Of<cDBFldTabl>(DbTbl_FldTabl); }
cDBValTabl *DbtblwndWin_Val_Tabl() { return Util_Of<cDBValTabl>(DbTbl_ValTabl); }

void DbtblwndWin_Put(const cStr &aText, char *aOut, int32_t aSize) { aText.Str_To_ANSI(aOut, aSize); }
void DbtblwndWin_Put(const char *aText, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  snprintf(aOut, static_cast<size_t>(aSize), "%s", aText);
}

// The text being edited in a table's cell.
void Edit_Text(cTablPnl *aTabl, cStr *aOut) {
  aOut->Str_Clear();
  if (aTabl->mTE) aTabl->mTE->TE_Get_Text(aOut);
}

void DbtblwndWin_Log(const char *aWhat, int32_t a, int32_t b) {
  int32_t v[2] = {a, b};
  AppLog_Line_Nums(aWhat, 2, v);
}
}  // namespace

// ---- the three tables ------------------------------------------------------------------

void cDBTblTabl::DBTbl_Set_Editing(bool aOn) {
  TablSec *s = Tabl_Get_Sector(1);
  if (!s) return;
  const int16_t kind = aOn ? TablKind_Text : TablKind_Select;
  if (s->mKind == kind) return;
  const TablCell was = mCur;
  if (was.mKind && was.mSector == 1) {
    if (Util_Can_Leave()) Util_Leave();
  }
  s->mKind = kind;
  if (!aOn && s->mClickMode == 0) s->mClickMode = 1;
  if (was.mKind && was.mSector == 1 && mShown) Tabl_Select_Cell(1, was.mColumn, was.mLine, false);
}

void cDBTblTabl::DBTbl_Refresh() {
  Tabl_Set_Lines(static_cast<uint16_t>(DBTbl_Num_Lines()));
}

bool cDBTblTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  const int32_t last = DBTbl_Num_Lines() + (mExtraLine ? 1 : 0);
  return aLine >= 1 && aLine <= last && cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cDBTblTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                                    int32_t *aLen) {
  Tabl_Get_Cell_Text(aSector, aColumn, aLine, mCellData, sizeof mCellData);
  *aData = mCellData;
  *aLen = static_cast<int32_t>(strlen(mCellData));
}

bool cDBTblTabl::Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) { return DbtblwndWin_Cur_DB() != nullptr; }

// A click in one table commits the others' edits and moves the editing
// mode here.
void cDBTblTabl::Tabl_Will_Click_Cell(int16_t, int16_t, int16_t) {
  cDBTblTabl *tabls[3] = {File_Tabl(), Fld_Tabl(), DbtblwndWin_Val_Tabl()};
  for (cDBTblTabl *t : tabls) {
    if (!t || t == this) continue;
    if (CurUtil == t && CurUtil_Can_Leave()) CurUtil_Leave();
    t->DBTbl_Set_Editing(false);
  }
  DBTbl_Set_Editing(true);
  gLastTabl = this;
}

void cDBTblTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  mLastLine = aLine;
  if (aSector == 1 && mCur.mKind == TablCell_Selected) Tabl_Edit_Text_Cell(1, 1, aLine, 0, 0x7FFFFFFF);
  DBTbl_Clicked(aSector, aLine);
}

// File table.
int32_t cDBFileTabl::DBTbl_Num_Lines() { return DBTbl_Num_Files(DbtblwndWin_Cur_DB()); }

void cDBFileTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  DbtblwndWin_Put("", aOut, aSize);
  cDB *db = DbtblwndWin_Cur_DB();
  cDBFile *file = db ? db->DB_Get_File(DBTbl_FileID_At(db, aLine)) : nullptr;
  if (!file) return;
  cStr name;
  file->DBFile_Get_Name(&name);
  // The cell being opened for editing gets the name alone.
  if (mCur.mKind == TablCell_Text && mCur.mLine == aLine) return DbtblwndWin_Put(name, aOut, aSize);
  char text[96];
  name.Str_To_ANSI(text, sizeof text);
  char line[128];
  snprintf(line, sizeof line, "%s  (%u)", text, static_cast<unsigned>(file->mFileID));
  DbtblwndWin_Put(line, aOut, aSize);
}

bool cDBFileTabl::Tabl_VDate_Cell(int16_t, int16_t, int16_t aLine) {
  cStr text;
  Edit_Text(this, &text);
  uint16_t show = 0;
  if (!DBTbl_End_File_Edit(DbtblwndWin_Cur_DB(), aLine, &text, &show)) return false;
  DbtblwndWin_Log("dbtbl file ", aLine, DBTbl_Num_Lines());
  Tabl_Set_NumLines(static_cast<uint16_t>(DBTbl_Num_Lines()));
  Tabl_Inval_Cells();
  if (show) {
    if (cDBFldTabl *f = Fld_Tabl()) f->DBFldTabl_Show_File(show);
  }
  return true;
}

bool cDBFileTabl::Tabl_Insert_Line(int16_t aLine, int16_t, int16_t, int16_t) {
  const uint16_t id = DBTbl_Insert_File(DbtblwndWin_Cur_DB(), aLine);
  DbtblwndWin_Log("dbtbl file inserted ", aLine, id);
  return id != 0;
}

void cDBFileTabl::DBTbl_Clicked(int16_t, int16_t aLine) {
  if (cDBFldTabl *f = Fld_Tabl()) f->DBFldTabl_Show_File(DBTbl_FileID_At(DbtblwndWin_Cur_DB(), aLine));
}

// Field table.
int32_t cDBFldTabl::DBTbl_Num_Lines() { return DBTbl_Num_Flds(DBTblView_File(View())); }

void cDBFldTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  DbtblwndWin_Put("", aOut, aSize);
  cDBFile *file = DBTblView_File(View());
  cFld *fld = file ? file->DBFile_Get_Fld(DBTbl_FldID_At(file, aLine)) : nullptr;
  if (!fld) return;
  if (aSector == 1) return DbtblwndWin_Put(fld->mName, aOut, aSize);
  cStr type;
  fld->Fld_Get_TypeName(&type);
  DbtblwndWin_Put(type, aOut, aSize);
}

bool cDBFldTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != 1) return true;
  cStr text;
  Edit_Text(this, &text);
  uint16_t show = 0;
  if (!DBTbl_End_Fld_Edit(DbtblwndWin_Cur_DB(), DBTblView_File(View()), aLine, &text, &show)) return false;
  DbtblwndWin_Log("dbtbl field ", aLine, DBTbl_Num_Lines());
  Tabl_Set_NumLines(static_cast<uint16_t>(DBTbl_Num_Lines()));
  Tabl_Inval_Cells();
  if (show) {
    if (cDBValTabl *v = DbtblwndWin_Val_Tabl()) v->DBValTabl_Show_Fld(show);
  }
  return true;
}

bool cDBFldTabl::Tabl_Insert_Line(int16_t aLine, int16_t, int16_t, int16_t) {
  const uint16_t id = DBTbl_Insert_Fld(DbtblwndWin_Cur_DB(), DBTblView_File(View()), aLine);
  DbtblwndWin_Log("dbtbl field inserted ", aLine, id);
  return id != 0;
}

void cDBFldTabl::DBTbl_Clicked(int16_t, int16_t aLine) {
  cDBFile *file = DBTblView_File(View());
  if (cDBValTabl *v = DbtblwndWin_Val_Tabl()) v->DBValTabl_Show_Fld(DBTbl_FldID_At(file, aLine));
}

void cDBFldTabl::DBFldTabl_Show_File(uint16_t aFileID) {
  DBTblView *view = View();
  if (!view) return;
  DBTblView_Set_File(view, aFileID);
  mLastLine = 0;
  Tabl_Set_NumLines(static_cast<uint16_t>(DBTbl_Num_Lines()));
  if (cDBValTabl *v = DbtblwndWin_Val_Tabl()) v->DBValTabl_Show_Fld(0);
  if (!mShown) return;
  if (Util_Can_Leave()) Util_Leave();
  Tabl_Scroll_To_Top(false);
  Tabl_Sync_SBar(true);
  Tabl_Inval_Cells();
}

// Value table: line n is record ID n, deleted IDs included; the line
// after LastID takes a new record.
int32_t cDBValTabl::DBTbl_Num_Lines() {
  cFld *fld = DBTblView_Fld(View());
  cDBFile *file = fld ? fld->mFile : nullptr;
  return file && file->mRecSrv ? file->mRecSrv->mLastID : 0;
}

void cDBValTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  DbtblwndWin_Put("", aOut, aSize);
  cFld *fld = DBTblView_Fld(View());
  if (!fld || aLine < 1 || aLine > DBTbl_Num_Lines()) return;
  cStr text;
  fld->Fld_Val_To_Str(fld->Fld_Get_Val(static_cast<uint16_t>(aLine), true), nullptr, &text);
  DbtblwndWin_Put(text, aOut, aSize);
}

bool cDBValTabl::Tabl_VDate_Cell(int16_t, int16_t, int16_t aLine) {
  cStr text;
  Edit_Text(this, &text);
  cFld *fld = DBTblView_Fld(View());
  if (!DBTbl_End_Val_Edit(DbtblwndWin_Cur_DB(), fld, aLine, &text)) {
    DbtblwndWin_Log("dbtbl value refused ", aLine, 0);
    return false;
  }
  DbtblwndWin_Log("dbtbl value ", aLine, DBTbl_Num_Lines());
  Tabl_Set_NumLines(static_cast<uint16_t>(DBTbl_Num_Lines()));
  Tabl_Sync_SBar(true);
  Tabl_Inval_Cells();
  return true;
}

void cDBValTabl::DBTbl_Clicked(int16_t, int16_t aLine) {
  if (DBTblView *view = View()) view->mRecID = static_cast<uint16_t>(aLine);
}

void cDBValTabl::DBValTabl_Show_Fld(uint16_t aFldID) {
  DBTblView *view = View();
  if (!view) return;
  Bug_Str_Long("aRecID = ", 0);
  DBTblView_Set_Fld(view, aFldID);
  mLastLine = 0;
  if (auto *calc = dynamic_cast<cCalculationFld *>(DBTblView_Fld(view))) calc->CalcFld_Recalc_All();
  Tabl_Set_NumLines(static_cast<uint16_t>(DBTbl_Num_Lines()));
  if (!mShown) return;
  if (Util_Can_Leave()) Util_Leave();
  Tabl_Scroll_To_Top(false);
  Tabl_Sync_SBar(true);
  Tabl_Inval_Cells();
}

void cDBValTabl::DBValTabl_Show_Rec(uint16_t aRecID) {
  Bug_Str_Long("aRecID = ", aRecID);
  Tabl_Set_NumLines(static_cast<uint16_t>(DBTbl_Num_Lines()));
  if (!mShown) return;
  Tabl_Sync_SBar(true);
  if (aRecID && DBTblView_Fld(View())) Tabl_Scroll_Win(aRecID);
  else Tabl_Scroll_To_Top(false);
  Tabl_Inval_Cells();
}

// ---- the buttons ------------------------------------------------------------------------

namespace {
void Delete_In(cDBTblTabl *aTabl) {
  cDB *db = DbtblwndWin_Cur_DB();
  DBTblView *view = View();
  const int16_t line = aTabl->DBTbl_Cur_Line();
  if (!db || !view || !line) return;
  if (aTabl == File_Tabl()) {
    const uint16_t id = DBTbl_FileID_At(db, line);
    if (!id) return;
    db->DB_Delete_File(id);
    DbtblwndWin_Log("dbtbl file deleted ", line, id);
    if (cDBFldTabl *f = Fld_Tabl()) f->DBFldTabl_Show_File(0);
  } else if (aTabl == Fld_Tabl()) {
    cDBFile *file = DBTblView_File(view);
    const uint16_t id = DBTbl_FldID_At(file, line);
    if (!id) return;
    db->DB_Delete_Fld(file->mFileID, id, true, 0);
    DbtblwndWin_Log("dbtbl field deleted ", line, id);
    if (cDBValTabl *v = DbtblwndWin_Val_Tabl()) v->DBValTabl_Show_Fld(0);
  } else {
    cFld *fld = DBTblView_Fld(view);
    DBCPan_Delete_Record(db, fld ? fld->mFile : nullptr, line);
    DbtblwndWin_Log("dbtbl record deleted ", line, 0);
  }
  if (CurUtil == aTabl) CurUtil_Leave();
  aTabl->mLastLine = 0;
  aTabl->DBTbl_Refresh();
}
}  // namespace

void cDBCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (!CurUtil_Can_Leave()) return;
  cFld *fld = DBTblView_Fld(View());
  const bool shift = Key_Is_Down_Evt(VK_SHIFT);
  switch (aItemNum) {
    case kOK:
      if (mWnd) Wnd_Close(mWnd);
      break;
    case kDelete:
      if (auto *t = dynamic_cast<cDBTblTabl *>(CurUtil)) Delete_In(t);
      else if (gLastTabl) Delete_In(gLastTabl);
      break;
    case kFormat:
      if (shift) {
        if (fld && fld->mFldType == FldType_Calculation) DBTbl_Open_Formula(fld);
      } else if (fld) {
        DBTbl_Open_FldFmt(fld);
      }
      break;
    case kLink:
      if (shift) {
        cDBFile *file = DBTblView_File(View());
        if (file) DBTbl_Open_RecBuf(file->mFileID, View()->mRecID);
      } else if (fld && fld->mFldType == FldType_Link) {
        DBTbl_Open_LinkTarget(fld);
      } else if (fld && fld->mFldType == FldType_RevLink) {
        DBTbl_Open_RevLink(fld);
      }
      break;
    default: break;
  }
}

// ---- the window -------------------------------------------------------------------------

void DBTbl_New_Wnd() {
  if (wCurDBTblWnd || !wDBMgr || !wDBMgr->mCurDB) return;
  Pnl_Init();
  cUtil *utils[4] = {new cDBCPan, new cDBFileTabl, new cDBFldTabl, new cDBValTabl};
  auto *w = static_cast<cDBTblWnd *>(UWnd_Create_Res_Whole(new cDBTblWnd, DbTbl_TblWnd, utils, 4));
  if (!w) {
    Bug_Str_Hex("wCurDBTblWnd = ", 0);
    return;
  }
  w->mDisposeOnClose = 0;
  wCurDBTblWnd = w;
  wCurDBTbl = &w->mView;
}

void DBTbl_Reset_Wnd() {
  cDBFileTabl *files = File_Tabl();
  cDBFldTabl *flds = Fld_Tabl();
  cDBValTabl *vals = DbtblwndWin_Val_Tabl();
  if (!files || !flds || !vals) return;
  cDBTblTabl *tabls[3] = {files, flds, vals};
  for (cDBTblTabl *t : tabls) {
    if (t->Util_Can_Leave()) t->Util_Leave();
  }
  flds->DBTbl_Set_Editing(false);
  vals->DBTbl_Set_Editing(false);
  vals->DBValTabl_Show_Fld(0);
  files->Tabl_Scroll_To_Top(false);
  files->DBTbl_Set_Editing(true);
  files->Tabl_Set_NumLines(static_cast<uint16_t>(files->DBTbl_Num_Lines()));
  flds->DBFldTabl_Show_File(DBTbl_FileID_At(DbtblwndWin_Cur_DB(), 1));
}

void _CurDBTbl() {
  cDB *cur = wDBMgr ? wDBMgr->mCurDB : nullptr;
  Bug_Str_Hex("_CurDBTbl - CurDB = ", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(cur)));
  if (!cur) return;
  if (!wCurDBTblWnd) DBTbl_New_Wnd();
  cDBTblWnd *w = wCurDBTblWnd;
  if (!w) return;
  const bool visible = w->Wnd_Is_Visible();
  DBTblView_Set_DB(&w->mView, cur);
  if (!visible) DBTbl_Reset_Wnd();
  Wnd_Create(w);
  if (!w->mHWnd) return;
  if (!visible) {
    if (cDBFileTabl *files = File_Tabl()) {
      files->DBTbl_Refresh();
      if (files->Tabl_Is_Cell_Valid(1, 1, 1)) files->Tabl_Edit_Cell(1, 1, 1);
    }
    if (cDBFldTabl *flds = Fld_Tabl()) flds->DBTbl_Refresh();
  }
  // Where a user's clicks land: the three tables' cell areas.
  // the window's client origin and the three tables' cell areas.
  cDBTblTabl *tabls[3] = {File_Tabl(), Fld_Tabl(), DbtblwndWin_Val_Tabl()};
  const Pt o = w->Wnd_Local_To_Screen_Pt(Pt{0, 0});
  int32_t n[14] = {o.x, o.y};
  for (int i = 0; i < 3; ++i) {
    const Rect r = tabls[i] ? w->Wnd_Local_To_Screen_Rect(tabls[i]->mCells) : Rect{};
    n[2 + 4 * i] = r.left, n[3 + 4 * i] = r.top, n[4 + 4 * i] = r.right, n[5 + 4 * i] = r.bottom;
  }
  AppLog_Line_Nums("dbtbl shown ", 14, n);
}

// ---- the list of open databases -----------------------------------------------------------

namespace {
class cDBListTabl : public cTablPnl {
 public:
  void Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) override {
    DbtblwndWin_Put("", aOut, aSize);
    cDB *db = wDBMgr ? DBMgr_Get_DB(static_cast<uint16_t>(wDBMgr->ObjSrv_Get_ID_At_Pos(aLine))) : nullptr;
    if (!db) return;
    DBFPkg *pkg = DB_Get_Pkg(db);
    if (!pkg || !pkg->mLoc) return DbtblwndWin_Put("Nil DBFPkg", aOut, aSize);
    cStr path(pkg->FilePkg_Path());
    DbtblwndWin_Put(path, aOut, aSize);
  }
  void Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) override {
    const int32_t id = wDBMgr ? wDBMgr->ObjSrv_Get_ID_At_Pos(aLine) : 0;
    if (!id) return;
    DBMgr_Set_CurDBID(static_cast<uint16_t>(id));
    DbtblwndWin_Log("dbtbl db chosen ", aLine, id);
    if (mWnd) Wnd_Close(mWnd);
  }
};
}  // namespace

void DBTbl_Show_DBList() {
  Pnl_Init();
  auto *list = new cDBListTabl;
  cUtil *utils[1] = {list};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, DbTbl_ListWnd, utils, 1);
  if (!w) {
    Bug_Beep_Str("DBTbl_Show_DBList - no window 180");
    return;
  }
  w->mDisposeOnClose = 1;
  int32_t n = 0;
  while (wDBMgr && wDBMgr->ObjSrv_Get_ID_At_Pos(n + 1)) ++n;
  list->Tabl_Set_NumLines(static_cast<uint16_t>(n));
  Wnd_Create(w);
  if (!w->mHWnd) return;
  Wnd_Run_Modal(w);
}
