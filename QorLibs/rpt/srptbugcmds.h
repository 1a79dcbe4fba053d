// The report engine's debug menu (resources/menus.rc and Tovel/tovel.rc,
// which include this header): its resource ID and its commands. The
// report's commands, SRptBugCmd_First to SRptBugCmd_Last, are dumped here
// (Do_SRpt_BugMenu, srptdump.h); the view's, SREBugCmd_First to
// SREBugCmd_Last, by the report view (srebugmenu.h), which takes both.
//
// Contract: the header holds nothing but #defines, so the resource compiler
// reads it too; the menus, the dispatch and the tests use these names.
#pragma once

#define SRpt_BugMenu_ResID 520

#define SRptBugCmd_First 2100
// The "B" popup's commands, up to SRptBugCmd_BLast, are taken and do nothing.
#define SRptBugCmd_BFrontSRpt 2100
#define SRptBugCmd_BLast 2102
// SRpt
#define SRptBugCmd_FrontSRpt 2150
#define SRptBugCmd_ColTbl 2151
#define SRptBugCmd_ColDisTbl 2152
#define SRptBugCmd_ScaleTbl 2153
#define SRptBugCmd_Scales 2154
#define SRptBugCmd_FontMap 2155
#define SRptBugCmd_PrHdl 2156
#define SRptBugCmd_RecDisTbl 2158
#define SRptBugCmd_MstrRecDisTbl 2159
#define SRptBugCmd_TimePerSum 2161
#define SRptBugCmd_TimePerSumSelRow 2162
#define SRptBugCmd_ColSum 2163
#define SRptBugCmd_Header 2165
#define SRptBugCmd_Footer 2166
#define SRptBugCmd_Last 2166
// SRE
#define SREBugCmd_First 2167
#define SREBugCmd_FrontSRE 2167
#define SREBugCmd_Rects 2168
#define SREBugCmd_SelTbl 2169
#define SREBugCmd_LRBf 2170
#define SREBugCmd_ScalevGLineTbl 2171
#define SREBugCmd_LinesTbl 2172
#define SREBugCmd_ColsTbl 2173
#define SREBugCmd_vPgBrk 2175
#define SREBugCmd_hPgBrk 2176
#define SREBugCmd_RecDisTbl 2178
#define SREBugCmd_Last 2178
