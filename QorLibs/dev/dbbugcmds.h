// The database debug menu "D&B" (Tovel/tovel.rc, which includes this
// header): its resource ID and its commands, in the groups Do_DB_BugMenu
// (dbbugmenu.h) hands on: the databases, the manager, the current database,
// the table viewer's file, its field and the reports. Do_DB_BugMenu takes
// every id from DBBugCmd_First to DBBugCmd_Last.
//
// Contract: the header holds nothing but #defines, so the resource compiler
// reads it too; the menu, the dispatch and the tests use these names.
#pragma once

#define DBBug_MenuID 510

#define DBBugCmd_First 2001
#define DBBugCmd_NewDB 2001
#define DBBugCmd_OpenDB 2002
#define DBBugCmd_CloseDB 2003
#define DBBugCmd_SaveDB 2005
#define DBBugCmd_SaveDBAs 2006
#define DBBugCmd_DBTbl 2008
#define DBBugCmd_CurDBTbl 2009
// DBMgr
#define DBBugCmd_DBMgr 2041
#define DBBugCmd_DBMgrIOT 2042
#define DBBugCmd_DBMgrFreeVLT 2043
#define DBBugCmd_DBMgrPosVLT 2044
// DB
#define DBBugCmd_DB 2045
#define DBBugCmd_FileSrvIOT 2046
#define DBBugCmd_FileSrvFree 2047
#define DBBugCmd_FileSrvPos 2048
#define DBBugCmd_CalcModUpdateTbl 2050
#define DBBugCmd_CalcDepTbl 2051
#define DBBugCmd_OneToManyMgr 2053
// File
#define DBBugCmd_File 2054
#define DBBugCmd_FldSrvIOT 2055
#define DBBugCmd_FldSrvFree 2056
#define DBBugCmd_FldSrvPos 2057
#define DBBugCmd_RecSrv 2059
#define DBBugCmd_LByTbl 2060
// Field
#define DBBugCmd_Field 2061
#define DBBugCmd_FieldValBlk 2062
#define DBBugCmd_FieldValues 2063
#define DBBugCmd_FieldChoicLMgr 2065
// Rpt
#define DBBugCmd_Rpt 2066
#define DBBugCmd_RptSrvIOT 2067
#define DBBugCmd_RptSrvFree 2068
#define DBBugCmd_RptSrvPos 2069
#define DBBugCmd_Last 2069
