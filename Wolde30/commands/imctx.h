// The program's context menus: what each item of each menu does. The menus
// are the context-menu string lists IMCtx_* (appmenus.h,
// resources/varnel.strl); an item's number counts separators. The table
// here, like the report view's choice of menu (imctxspot.h), is plain data
// so the window side (imctx_win.cpp) only builds, tracks and runs.
//
// Contract: IMCtx_Item answers IMCtxAct_None for a separator, a number
// outside the menu and an unknown menu; every other item has one action,
// and an item that repeats a menu command carries that command's id.
#pragma once

#include <cstdint>

#include "appmenus.h"

enum IMCtxAct : int16_t {
  IMCtxAct_None = 0,
  IMCtxAct_Cmd,          // the menu command mArg to the current utility
  IMCtxAct_Paste,        // the current utility's paste
  IMCtxAct_RptSetup,     // Report Setup; on the clicked column when there is one
  IMCtxAct_RptGraph,     // Report Setup in its graph mode
  IMCtxAct_SetupBar,     // Report Setup's bar page on the selected bar
  IMCtxAct_TextAttr,     // Text Attributes, first choice mArg
  IMCtxAct_HdrFtr,       // the header/footer dialog of the front view
  IMCtxAct_Hide,         // hide the view's selected columns
  IMCtxAct_DeleteLine,   // delete the clicked line's record from the document
  IMCtxAct_Calendar,     // the pop-up calendar on the text being edited
  IMCtxAct_EditField,    // a form's field made current, then Field Setup
  IMCtxAct_Help,         // help topic mArg
  IMCtxAct_DocHelp,      // the document view's topic by its kind
  IMCtxAct_Zoom,         // the preview zoomed at the point, mode mArg
  IMCtxAct_ListSort,     // a list form sorted by its column, 1 up, 2 down
  IMCtxAct_Done,         // the list form, form or dialog closed
  IMCtxAct_LinkLaunch,
  IMCtxAct_LinkEdit,
  IMCtxAct_LinkCopy,
  IMCtxAct_LinkShortcut,
  IMCtxAct_DefineCalc,   // Define Fields on the calculated column's formula
};

struct IMCtxItem {
  IMCtxAct mAct;
  int16_t mArg;
};

IMCtxItem IMCtx_Item(int16_t aMenu, int16_t aItem);

// A column heading's menu: the sort items only with the Generator off.
int16_t IMCtx_ColHdg_Menu(bool aGenOff, bool aCalcFld);
// A record row's menu.
int16_t IMCtx_Row_Menu(bool aGenOff);
