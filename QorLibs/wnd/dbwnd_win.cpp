// Database windows.
#include "dbwnd.h"

#include "dbfpkg.h"
#include "dbmgr.h"
#include "vlt.h"

namespace {
cVLT *gDBWnds = nullptr;   // lines: cDBWnd *, in the order they were made

void Register(cDBWnd *w) {
  if (!gDBWnds) gDBWnds = VLT_New(new cVLT, int16_t(sizeof(cDBWnd *)));
  if (gDBWnds) gDBWnds->VLT_Insert_Line(gDBWnds->mNumLines + 1, &w);
}

void Unregister(cDBWnd *w) {
  for (int32_t i = 1; gDBWnds && i <= gDBWnds->mNumLines; ++i) {
    cDBWnd *x = nullptr;
    if (gDBWnds->VLT_Get_Line(i, &x) && x == w) {
      gDBWnds->VLT_Delete_Line(i);
      break;
    }
  }
  if (gDBWnds && gDBWnds->mNumLines == 0) {
    Disp_Obj(gDBWnds);
    gDBWnds = nullptr;
  }
}

struct Match {
  int16_t mKind;
  cDB *mDB;
  bool mVisibleOnly;
};

bool Matches(cDBWnd *w, const Match &m) {
  if (m.mKind != DBWnd_AnyKind && w->mRefNum != m.mKind) return false;
  if (m.mVisibleOnly && !w->Wnd_Is_Visible()) return false;
  return !m.mDB || w->mDB == m.mDB;
}

bool Test_Wnd(cWnd *w, void *aData) {
  cDBWnd *d = dynamic_cast<cDBWnd *>(w);
  return d && Matches(d, *static_cast<Match *>(aData));
}
}  // namespace

void cDBWnd::Obj_Init() {
  cUWnd::Obj_Init();
  Register(this);
}

void cDBWnd::Obj_Dispose() {
  Unregister(this);
  cUWnd::Obj_Dispose();
}

void cDBWnd::Wnd_Get_Title(cStr *aOut) {
  aOut->Str_Clear();
  if (mDB && mDB->mPkg) DB_Get_Title(mDB, aOut);
}

void cDBWnd::Wnd_Active_Changed(bool aActive) {
  UWnd_Set_Utils_Active(aActive);
  if (aActive && mDB) DBMgr_Set_CurDB(mDB);
}

void cDBWnd::DBWnd_Set_DB(cDB *aDB) {
  if (aDB == mDB) return;
  mDB = aDB;
  if (!aDB || !aDB->mPkg) return;
  cStr title;
  DB_Get_Title(aDB, &title);
  Wnd_Set_Title(&title);
}

void cDBDocWnd::Wnd_Close_Cmd() {
  cDB *db = mDB;
  Wnd_Close(this);   // may dispose the window
  DBMgr_Close_DB(db);
}

cDBWnd *DBWnd_New(cDBWnd *aStorage, int16_t aKind, int16_t aWndKind, uint32_t aStyle, const Rect &aRect,
                  int16_t aPosSaveType, cDB *aDB) {
  cDBWnd *w = static_cast<cDBWnd *>(Wnd_New(aStorage, aWndKind, aStyle, aRect, aPosSaveType, aKind));
  if (w) w->DBWnd_Set_DB(aDB);
  return w;
}

cDBWnd *DB_Find_Wnd(int16_t aKind, cDB *aDB, bool aVisibleOnly) {
  Match m{aKind, aDB, aVisibleOnly};
  if (cWnd *w = Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Test_Wnd, &m)) return static_cast<cDBWnd *>(w);
  if (aVisibleOnly) return nullptr;
  for (int32_t i = 1; gDBWnds && i <= gDBWnds->mNumLines; ++i) {
    cDBWnd *w = nullptr;
    if (gDBWnds->VLT_Get_Line(i, &w) && !w->mHWnd && Matches(w, m)) return w;
  }
  return nullptr;
}

void DBWnd_Update_Titles(int16_t aKind, cDB *aDB) {
  if (!aDB || !aDB->mPkg) return;
  cStr title;
  DB_Get_Title(aDB, &title);
  Match m{aKind, aDB, false};
  for (int32_t i = 1; gDBWnds && i <= gDBWnds->mNumLines; ++i) {
    cDBWnd *w = nullptr;
    if (gDBWnds->VLT_Get_Line(i, &w) && Matches(w, m)) w->Wnd_Set_Title(&title);
  }
}

void DBMgr_Show_DB_At_Pos(int16_t aKind, int32_t aPos) {
  DBMgr_Set_Cur_At_Pos(aPos);
  if (!wDBMgr || !wDBMgr->mCurDB) return;
  if (cDBWnd *w = DB_Find_Wnd(aKind, wDBMgr->mCurDB, false)) Wnd_Create(w);
}
