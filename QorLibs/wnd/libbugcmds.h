// The framework's Bug menu "&B" (resources/libbug.rc, which includes this
// header): its resource ID and its commands. Do_Lib_BugMenu (libbugmenu.h)
// takes every id from LibBugCmd_First to LibBugCmd_Last.
//
// Contract: the header holds nothing but #defines, so the resource compiler
// reads it too; the menu, the dispatch and the tests use these names.
#pragma once

#define LibMenuID_Bug 501

#define LibBugCmd_First 1001
#define LibBugCmd_ShowBug 1001
#define LibBugCmd_ClearBug 1002
#define LibBugCmd_SetMarker 1003
#define LibBugCmd_SysInfo 1005
#define LibBugCmd_Version 1006
#define LibBugCmd_MonTbl 1009
#define LibBugCmd_FreeMem 1010
#define LibBugCmd_MaxMem 1011
#define LibBugCmd_FrontUWnd 1013
#define LibBugCmd_InvalFront 1014
#define LibBugCmd_InvalAll 1015
#define LibBugCmd_NetBug 1017
#define LibBugCmd_BugAux 1020
#define LibBugCmd_Blow 1024
// BugLev: debug level n (1-5) is LibBugCmd_BugLev1 + n - 1.
#define LibBugCmd_BugLev1 1041
#define LibBugCmd_BugLev5 1045
// Edit Resource
#define LibBugCmd_OpenResItem 1052
#define LibBugCmd_GenRz 1053
#define LibBugCmd_SetResLoc 1055
#define LibBugCmd_EditedResTbl 1056
#define LibBugCmd_BuildUtils 1058
// Resource DLLs
#define LibBugCmd_ResDLLDump 1059
#define LibBugCmd_ResDLLProps 1060
#define LibBugCmd_Last 1060
