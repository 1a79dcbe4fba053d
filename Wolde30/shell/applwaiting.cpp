// The menu commands that wait for their work.
#include "applwaiting.h"

#include "menucmds.h"

namespace {
// Ranges of waiting ids, in order. Working: New, Open and Open Template (500-502), Close,
// Save, Save As and Set Password (503-506), Exit (514), Undo, the text
// fields' edit commands and the paste of the date and time (515-523),
// Presets (524),
// Define Fields (507), Report > New, Setup and Duplicate (529-531), Delete (532), Text
// Attributes (533), Header/Footer (534) and Organize Reports (535), File Date & Time and Work
// Calendar (755-756), Field Setup (508), Page Options and Page Setup
// (510-511), Print Preview
// and Print (512-513, Print also while a form is shown), the Form menu's
// commands (640-644), the Record menu (746-751), the Generator's switch and
// Get Waiting Records (753-754), Spelling (752), the Data commands
// (772-777), Organize Palettes (757), Options (758), the Window menu's
// Cascade and Tile (759-761), Show Tool Tips and Show Help Bubbles (764-765),
// About (766), the Toolbar items (767-768), Find/Replace, Find Again,
// Replace and Replace/Find Again (525-528), Import ... and Export >
// Text, HTML and Picture (509, 769-771), Help's Contents, Keyboard
// Shortcuts and Tutorial (762-763, 778), and Help's tutorial practice and
// example files and web pages (779-785).
constexpr struct {
  int16_t mFirst, mLast;
} kApplwaitingWaiting[] = {{536, 639}, {645, 745}};

bool Any_On(const IMMenuState *aState, int32_t aFirst, int32_t aLast) {
  for (int32_t id = aFirst; id <= aLast; ++id)
    if (IMMenu_Is_On(aState, id)) return true;
  return false;
}
}  // namespace

bool IMMenu_Is_Waiting(int32_t aCmd) {
  for (const auto &r : kApplwaitingWaiting)
    if (aCmd >= r.mFirst && aCmd <= r.mLast) return true;
  return false;
}

void IMMenu_Grey_Waiting(IMMenuState *aState) {
  for (int32_t id = IMEnable_First; id <= IMEnable_Last; ++id)
    if (IMMenu_Is_Waiting(id)) aState->mOn[id - IMEnable_First] = false;
  aState->mExportSub = aState->mExportSub && Any_On(aState, MenuCmd_Export_Text, MenuCmd_Export_Picture);
  aState->mDataSub = aState->mDataSub && Any_On(aState, MenuCmd_Data_HideSel, MenuCmd_Data_SortDown);
  aState->mWebSub = aState->mWebSub && Any_On(aState, MenuCmd_Web_Home, MenuCmd_Web_Store);
}
