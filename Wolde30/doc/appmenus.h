// The application's menu numbers: its debug menu and that menu's commands
// (resources/appbug.rc, which includes this header), the string lists of
// its context menus and the lists the menu bar takes item texts from. The
// frame menu bar's commands are the framework's (menucmds.h, included here
// so that a feature needs this header alone).
//
// Contract: every number is named once, here or in the framework's headers;
// menus, enabling passes, dispatch and tests use the names. The header
// holds nothing but #defines, so the resource compiler reads it too.
#pragma once

#include "menucmds.h"

// The debug menu "&B" the developer debug mode adds to the menu bar, and its
// commands in their groups: the main ones, the report's dumps, the forms'.
#define AppMenuID_Bug 530
#define AppBugCmd_First 2200
#define AppBugCmd_Main 2200
#define AppBugCmd_GenFrontRpt 2202
#define AppBugCmd_MainLast 2205
#define AppBugCmd_FrontRpt 2250
#define AppBugCmd_LineHthTbl 2251
#define AppBugCmd_DBSearch 2252
#define AppBugCmd_DBSort 2253
#define AppBugCmd_FrontForm 2254
#define AppBugCmd_FormFontMap 2255
#define AppBugCmd_FormMgr 2257
#define AppBugCmd_Last 2257

// The context menus: string lists of kind 11, one item per line of the menu,
// separators counted.
#define IMCtx_Rpt 500
#define IMCtx_ColHdg 501
#define IMCtx_Graph 502
#define IMCtx_Bar 503
#define IMCtx_BarTab 504
#define IMCtx_Scale 505
#define IMCtx_ColSum 506
#define IMCtx_Cell 507
#define IMCtx_Row 508
#define IMCtx_FormFld 509
#define IMCtx_FormText 510
#define IMCtx_WhatsThis 511
#define IMCtx_GenTab 512
#define IMCtx_Preview 513
#define IMCtx_ListForm 514
#define IMCtx_SpclForm 515
#define IMCtx_ListDlg 516
#define IMCtx_DocView 517
#define IMCtx_HyperLink 518
#define IMCtx_ColHdg_NoSort 551
#define IMCtx_ColHdg_Calc 552
#define IMCtx_ColHdg_Calc_NoSort 553
#define IMCtx_Row_Gen 558

// The string-table lists the menu bar's changing items take their texts
// from: Edit's calculated-values item and Tools > Generator.
#define AppMenuList_Presets 990
#define AppMenuList_Generator 503
