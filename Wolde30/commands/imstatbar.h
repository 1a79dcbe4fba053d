// The status bar's panes and texts for what is in front, and the help line
// of a menu command, apart from the window that shows them.
//
// The caller describes the front of the program (IMStatBarState); the
// layout answers up to four panes, each with its right edge and its text,
// built from string table IMStatBar_Str_List. Missing strings give empty texts. The menu
// help of a command is an item of string list 90 (kind 6): the report list
// shares one item, the form list another; ids the list lacks or outside the
// menus give an empty text.
#pragma once

#include <cstdint>

#include "applists.h"
#include "wtext.h"

constexpr int16_t IMStatBar_Help_Kind = 6;
constexpr int IMStatBar_Max_Panes = 4;
constexpr int32_t IMStatBar_Text_Cap = 256;

enum IMStatFront : int16_t {
  IMStat_No_View = 0,       // no report view in front
  IMStat_Preview = 1,       // a report view in print preview
  IMStat_Form_Editor = 2,   // a report view and the form editor
  IMStat_Form_View = 3,     // a report view and a form view
  IMStat_Report = 4         // a report view alone
};

struct IMStatBarState {
  int16_t mFront = IMStat_No_View;
  int16_t mGenMode = 0;          // the report's Generator setting: 1 always on, 2 always off
  bool mGenOff = false;          // the report's own Generator bit
  bool mRecsWaiting = false;     // the report's option bit 1
  int32_t mShownLines = 0;
  int32_t mRecsInUse = 0;        // records in use in file 1
  int32_t mSelLine = 0;          // 0 when no line is selected
  int32_t mPage = 0, mPages = 0;
  int32_t mZoom = 0;             // 1 or less: fitted to the window
  const UniChar *mRptName = nullptr;
  const UniChar *mFormName = nullptr;
  const UniChar *mToolName = nullptr;   // the form editor's current tool
};

struct IMStatPane {
  int16_t mRight;
  UniChar mText[IMStatBar_Text_Cap];
};

// Fills aPanes (room for IMStatBar_Max_Panes) and answers how many.
int IMStatBar_Layout(const IMStatBarState *aState, int16_t aWidth, IMStatPane *aPanes);
// The Generator's state as the status bar names it (" Report Generator:
// On"), also the Generator switch's tip: aGenMode 1 always on, 2 always
// off, else by aGenOff. aOut has room for IMStatBar_Text_Cap.
void IMStatBar_Generator_Text(int16_t aGenMode, bool aGenOff, UniChar *aOut);
// The item of list 90 that helps with a command, 0 for none.
int32_t IMStatBar_Menu_Help_Item(int32_t aCmd);
// The help line of a command; with aDetail the id follows as a number.
void IMStatBar_Menu_Help(int32_t aCmd, bool aDetail, UniChar *aOut, int32_t aCap);
