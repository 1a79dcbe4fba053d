// The application's string-table lists and string lists that its code asks
// for by number. The program's string-list source (resources/varnel.strl)
// includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The document's messages and questions, by item.
#define DocMsg_List 194
#define DocAsk_List 197
// Why a cell may not be typed into (string table), by the reason
// IMDB_Edit_Refusal gives.
#define IMDB_Refusal_List 198

// Export Data's page: its definition and its texts (kind 7). Items 19 to 21
// are the exports' messages, 22 the picture export's window title, 23 the
// HTML table options' title.
#define ExportPage_Res 1086

// The Navigation tab's panel: its definition, its tips (kind 9: the
// buttons' by number, then "View: " and "Report: " for the Views and
// Reports lists and pop-ups) and the Reports and Views lists' entries
// (kind 6).
#define NavPnl_ResID 3550

// Help's messages (kind 6): its file not beside the program (item 1), the
// help engine refusing it (item 2); "^" takes the file's path.
#define Help_Msg_List 137
// The Help menu's web pages (string table), by item from the home page.
#define Help_Web_List 781
// The document type's registry entry lines (string table).
#define IMApp_Reg_List 450
// The steps page of a document without a report (string table).
#define DocView_StrList 499

// The about box: its window, its buttons and notices (kind 7) and its
// credits (kind 6); the credits' actions, the warning against copying and
// the lines after the credits (kind 6); the menu on its list (kind 11).
#define About_ResID 1000
#define About_Actions_List 1002
#define About_Warning_List 1003
#define About_Registry_List 1004
#define About_CtxMenu_ResID 1000

// Options: the frame panel's buttons and pages' captions, and the General
// page's texts (kind 7).
#define Options_WndID 750
#define Options_GenPage 751

// Define Fields: its window (kind 7: buttons, captions, the Field Type
// pop-up's types, messages), the field definition panel and its field table
// (kind 7, and kind 6 for the table's "<New Field>" line).
#define DefFlds_ResID 370
#define FldDef_ResID 371
#define FldDef_Tabl_ResID 372
// Field Setup's frame panel (kind 7, its pop-ups kind 8) and the field
// definition's messages (kind 6).
#define FldStup_ResID 350
#define FldDef_Msg_List 350
// Field Setup's pages and tables (kind 7; the Options page's date style
// pop-up, the logs' units and the default dates kind 8): the Options page,
// the Display page or the page of a special kind that stands in for it (a
// project log's, a submittal log's, the Full Address's with its include
// table), the Presets page and its table of choices, the Default Values
// page, and a log's or contact's Subfield Definition and its table.
#define FldStup_Opt_ResID 351
#define FldStup_Disp_ResID 352
#define FldStup_ProjLog_ResID 353
#define FldStup_SubLog_ResID 354
#define FldStup_Presets_ResID 355
#define FldStup_Presets_Tabl_ResID 356
#define FldStup_FullAddr_ResID 360
#define FldStup_FullAddr_Tabl_ResID 361
#define FldStup_Dflt_ResID 373
#define FldStup_Sub_ResID 375
#define FldStup_Sub_Tabl_ResID 376
// The Date/Time Calculation dialog (kind 7, its parts' pop-up kind 8) and
// its rows' panel (kind 7).
#define DTCalc_ResID 390
#define DTCalc_Rows_ResID 391
// Adding fields to reports: the window (kind 7) and its alert (kind 6).
#define FldRpts_ResID 7010
#define FldRpts_Msg_List 7020

// Import Data: the frame panel, the page (kind 7; items 17 to 19 are the
// import's messages) and the Import Monitor. Export Data's frame panel.
#define ImportDlg_Res 1080
#define ImportPage_Res 1081
#define ImportMonitor_Res 1090
#define ExportDlg_Res 1085

// The workspace palette's tab names (string table), by tab number.
#define IMTab_Names_List 1000
// The Generator tab: its panel (kind 7), its tips (kind 9: the switch's
// with and without a front report) and its balloon help (kind 10).
#define GenTab_ResID 980
// The Go To Record dialog: its panel and its refusal (kind 7).
#define GoToRec_ResID 3552

// Report Setup: its window (captions kind 7, balloon help kind 10), its
// criteria table (kinds 7 and 10), the Search page's messages (kind 7) and
// the dialog's messages (kinds 7, 6 and 10; item 2 is told when the
// database cannot make a report).
#define RptSetup_ResID 300
#define RptSetup_CritTabl 308
#define SearchPage_Msg_List 306
#define RptSetup_Msg_List 315
// Report Setup's Options page (captions kind 7, pop-ups kind 8, balloon
// help kind 10) and its message (kind 6): a maximum record height below
// the minimum.
#define OptionsPage_ResID 301
// The Organize Reports dialog (kinds 7 and 10).
#define OrgRpts_ResID 320
// Bar Setup: its window, its messages (kinds 7 and 6) and its texts
// (kind 7).
#define BarSetup_ResID 335
#define BarSetup_MsgList 336
#define BarSetup_TextList 338
// The Work Calendar dialog (kind 7) and its page's messages (kinds 7 and
// 8).
#define WrkCalDlg_ResID 400
#define WrkCal_Msg_List 402
// The Text Attributes dialog of a report (kind 7) and its areas' list
// (kinds 7 and 6).
#define TextAttr_ResID 1110
#define TextAttr_AreaList 1112

// Edit Record's form: its window and messages (kinds 7 and 6) and its
// titles (kind 7).
#define FldValFm_Res 250
#define FldValFm_Title_List 251
// The page options dialog's window and panel (captions and alerts kind 7,
// balloon help kind 10).
#define PageOpts_WndID 385
// The status bar's panes and texts (string table).
#define IMStatBar_Str_List 1019
// The help line of each menu command in the status bar (kind 6).
#define IMStatBar_Help_List 90
// The report view's record handles: their headings' tool tips by action
// type (kind 9).
#define IMActnCol_ListID 140
// The Reports and Views tabs' compact pop-ups: their tips while no line is
// chosen (kind 9).
#define RptPop_ResID 3553
#define ViewPop_ResID 3555
// The print preview's print tab and page tab (captions kind 7, tips kind
// 9, balloon help kind 10).
#define PgEToolTab_ResID 381
#define PgEPageTab_ResID 382
// The Enter Password and Set File Password dialogs and their messages
// (kind 7).
#define PwEnter_ResID 770
#define PwEnter_MsgList 771
#define PwSet_ResID 775
#define PwSet_MsgList 776
// The New File chooser: its window and the choices' descriptions (kinds 7
// and 6), and the templates' folder names, then the names listed first
// (kind 6).
#define NewFile_ResID 3200
// Its list of templates and its choice panel (captions kind 7).
#define NewFile_List_ResID 3201
#define NewFile_Choice_ResID 3202
#define TmplList_Names_List 3210

// Object Properties' window (captions kind 7, pop-ups kind 8, balloon
// help kind 10) and Form Properties' (kinds 7 and 10).
#define ObjProps_WndID 3625
#define FormProps_WndID 3620

// Asked before a form is deleted (string table; "^" takes its name).
#define Form_Delete_Ask 900
