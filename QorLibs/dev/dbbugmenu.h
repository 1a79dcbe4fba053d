// The database debug menu "D&B" (menu DBBug_MenuID) as commands: databases made,
// opened, closed and saved outside the documents, the table viewer opened,
// and dumps of the database manager, the current database, the table
// viewer's file and field and the report server, all through the trace
// calls. What needs windows (appending the menu, the viewer, asking for a
// number) comes through hooks that the window layers install.
//
// Contract: Install_DB_BugMenu acts once. Do_DB_BugMenu answers false
// before that or for ids outside DBBugCmd_First-DBBugCmd_Last (dbbugcmds.h), doing nothing; otherwise it
// acts and answers true, also for ids of the range without an action. A
// command whose object is missing does nothing.
#pragma once

#include <cstdint>

#include "dbbugcmds.h"

class cDB;

struct DBBugHooks {
  void (*mAppendMenu)(int16_t aMenuID) = nullptr;
  void (*mShowDBList)() = nullptr;     // DBBugCmd_DBTbl
  void (*mCurDBTbl)() = nullptr;       // DBBugCmd_CurDBTbl
  // Asks for a number, proposing *aValue; false when cancelled.
  bool (*mAskNumber)(int32_t *aValue) = nullptr;
  // Whether a document window shows the database: Close DB refuses such a
  // one, which only the document's own Close may take from under its window.
  bool (*mShownInDoc)(cDB *aDB) = nullptr;
};

void DBBug_Install_Hooks(const DBBugHooks &aHooks);
void Install_DB_BugMenu(int16_t aMenuID);
bool DBBug_Installed();
bool Do_DB_BugMenu(int16_t aCmd);
// The number New DB gave last (64 before the first).
int16_t DBBug_Last_New();
