// The form editor's palettes in the program: tabs 6 to 11 of the palette
// sets (Tools, Align, Order, Appearance, Text, Fields), each the
// framework's palette serving the form editor shown in the front document
// window; Fields is the list of the document's fields (imfldlistpnl_win.h).
//
// Contract: a palette asks for its editor at every use, so the palettes
// follow whichever document window is in front and act on nothing while
// no editor is shown. IMFormPal_New_Tab is what the palette manager calls
// to make these tabs; IMFormPal_Ensure_Set gives the form editor's set 3
// the tools and text palettes when the manager has left it empty.
#pragma once

#include <cstdint>

class cCtrlTab;
class cFormToolPalCPan;
class cFormTextPalCPan;
class cFormStylePalCPan;

enum : uint16_t {
  IMFormPal_FirstTab = 6, IMFormPal_ToolsTab = 6, IMFormPal_AlignTab = 7, IMFormPal_OrderTab = 8,
  IMFormPal_StyleTab = 9, IMFormPal_TextTab = 10, IMFormPal_FieldsTab = 11, IMFormPal_LastTab = 11
};
constexpr int32_t IMFormPal_Set = 3;

// The tab of number 6 to 11 with its palette; null for other numbers.
cCtrlTab *IMFormPal_New_Tab(uint16_t aTabID);
// Set 3 with the tools, alignment and order palettes docked at the top,
// the text palette below them and the fill and border palette at the
// left, when the set is missing or empty.
void IMFormPal_Ensure_Set();
// The palettes of the current set, null when they are not shown.
cFormToolPalCPan *IMFormPal_Tools();
cFormTextPalCPan *IMFormPal_Text();
cFormStylePalCPan *IMFormPal_Style();
// Brings the form editor's palettes up to date (after a selection change).
void IMFormPal_VDate();
// Logs where the tools and text palettes lie on the screen and what they
// show (the tool and kept tool, the text style), when that changed.
void IMFormPal_Log_Places();
