// Database windows: utility windows that show one open database. Their
// title follows the database's file, activating one makes its database
// current, and closing a document window (cDBDocWnd) closes its database.
//
// Contract: the window does not own its database; the manager does. A
// database window is known from construction to disposal, so a window that
// was closed but kept can be found and shown again for its database
// (DBMgr_Show_DB_At_Pos). The window kind of these operations is the
// window's reference number, the number window searches compare.
#pragma once

#include "db.h"
#include "uwnd.h"

constexpr int16_t DBWnd_AnyKind = Wnd_AnyRef;

class cDBWnd : public cUWnd {
 public:
  cDB *mDB = nullptr;   // not owned

  void Obj_Init() override;
  void Obj_Dispose() override;
  void Wnd_Get_Title(cStr *aOut) override;
  void Wnd_Active_Changed(bool aActive) override;

  void DBWnd_Set_DB(cDB *aDB);
};

// The document window: closing it closes and disposes its database.
class cDBDocWnd : public cDBWnd {
 public:
  void Wnd_Close_Cmd() override;
};

// Wnd_New with the window's arguments (its reference number is the kind),
// then the database; null when the window cannot be made.
cDBWnd *DBWnd_New(cDBWnd *aStorage, int16_t aKind, int16_t aWndKind, uint32_t aStyle, const Rect &aRect,
                  int16_t aPosSaveType, cDB *aDB);
// The first window of the kind (any with DBWnd_AnyKind) showing the
// database (any database when null): the thread's windows in their order,
// then, unless aVisibleOnly, the windows that are not shown.
cDBWnd *DB_Find_Wnd(int16_t aKind, cDB *aDB, bool aVisibleOnly);
void DBWnd_Update_Titles(int16_t aKind, cDB *aDB);
// Makes the database at the position current and shows its window of the
// kind again when there is one.
void DBMgr_Show_DB_At_Pos(int16_t aKind, int32_t aPos);
