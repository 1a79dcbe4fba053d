// The about box's panel (see aboutcpan.h).
#include "aboutcpan.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include "aboutwnd.h"
#include "applists.h"
#include "appllinks.h"
#include "applog.h"
#include "applreg.h"
#include "bug.h"
#include "contextmenu.h"
#include "fileinfo.h"
#include "grbitmap.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "linklaunch.h"
#include "look3d.h"
#include "menucmds.h"
#include "msglists.h"
#include "str.h"
#include "strlist.h"
#include "uapp.h"
#include "uidef.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

// The system information program, where the registry names it.
void Open_System_Info() {
  char path[257] = {};
  DWORD size = sizeof path - 1;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Shared Tools\\MSInfo", "Path", RRF_RT_REG_SZ, nullptr,
                   path, &size) != ERROR_SUCCESS)
    return;
  cStr p(path);
  Link_Launch_Path(&p);
}

enum : int16_t { kListFont = 12, kCaptions = 7, kStrings = 6 };
enum : int16_t { kUserIcon = 1, kUserName, kUserVersion, kUserPict, kUserList };

void List_Str(int16_t aKind, uint16_t aId, int32_t aItem, cStr *aOut) {
  aOut->Str_Clear();
  if (aItem > 0) StrList_Get_Res_Str(aOut, aKind, aId, aItem);
}

void AboutcpanWin_Log_Num(const char *aLabel, int32_t aValue) { AppLog_Line_Nums(aLabel, 1, &aValue); }

// The system's platform and version; the cleared record when it cannot be read.
void System_Version(int32_t *aPlatform, int32_t *aMajor, int32_t *aMinor) {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExW(&v)) {
    Bug_Str("Could not get Version Info.");
    v = OSVERSIONINFOW{};
  }
#pragma GCC diagnostic pop
  *aPlatform = int32_t(v.dwPlatformId);
  *aMajor = int32_t(v.dwMajorVersion);
  *aMinor = int32_t(v.dwMinorVersion);
}
}  // namespace

void cAboutCPan::Util_Shown_Changed(bool aShown) {
  cCPan::Util_Shown_Changed(aShown);
  if (aShown) AboutCPan_Setup_List();
}

void cAboutCPan::AboutCPan_Setup_List() {
  AboutList_Setup(&mList, mItems.Item_Rect(CtlType_User, kUserList), 9);
  AboutKeys_Init(&mKeys);
}

void cAboutCPan::Util_Draw_Content() {
  cCPan::Util_Draw_Content();
  // The version is drawn as plain text below the name.
  cStr v;
  CPan_Get_Item_Text(CtlType_User, kUserVersion, &v);
  Gr_Pen_Normal();
  Gr_Set_Color_Index(0);
  Gr_Set_Text_Font(kListFont, 10, 0, false);
  Str_Draw(&v, int16_t(mRect.left + 57), int16_t(mRect.top + 38));
  std::u16string text;
  for (int32_t i = 0; i < v.mLen; ++i) text.push_back(v.Str_Get_Char(i));
  AppLog_Line_W("about version ", text.c_str());
}

void cAboutCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  if (aType == CtlType_Butt && aNum == 1 && wBugMode) {
    aOut->Str_Set_CStr("Moron");
    return;
  }
  if (aType == CtlType_User && aNum == kUserVersion) {
    aOut->Str_Clear();
    aOut->Str_Get_ResStr(Msg_List_Product, 5);
    return;
  }
  cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
}

void cAboutCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  const Rect r = mItems.Item_Rect(CtlType_User, aNum);
  switch (aNum) {
    case kUserIcon: Gr_Draw_Icon(r, 0, 32, 1); return;
    case kUserName: {
      cStr name("Varnel");
      Gr_Pen_Normal();
      Gr_Set_Color_Index(0);
      Gr_Set_Text_Font(kListFont, 14, 1, false);
      Str_Draw(&name, r.left, int16_t(r.bottom - 4));
      return;
    }
    case kUserPict: return AboutCPan_Draw_Picture();
    case kUserList: return AboutCPan_Draw_List();
    default: cCPan::CPan_Draw_User(aRec, aNum);
  }
}

void cAboutCPan::AboutCPan_Draw_Picture() {
  const Rect r = mItems.Item_Rect(CtlType_User, kUserPict);
  Rect in{int16_t(r.left + 1), int16_t(r.top + 1), int16_t(r.right - 1), int16_t(r.bottom - 1)};
  // The dusk behind the picture, which shows alone while the bitmap is missing.
  Gr_Set_Color(RGB(60, 70, 120));
  Gr_Paint_Rect(in);
  if (mPictID == 0) mPictID = wLook3D.mMode == 1 ? 1000 : 998;
  Gr_Draw_Bitmap_Res(mPictID, r);
}

void cAboutCPan::AboutCPan_Draw_List() {
  const Rect &lr = mList.mListRect;
  Look3D_Draw_Sunken_Bevel(lr, false, false);
  Gr_Pen_Normal();
  if (wBugMode) {
    Gr_Set_Color_Index(2);
    for (int32_t y = lr.top + mList.mLineHth; y < lr.bottom - 1; y += mList.mLineHth)
      Gr_Draw_Line(int16_t(lr.right - 7), int16_t(y), int16_t(lr.right - 2), int16_t(y));
  }
  Gr_Set_Color_Index(0);
  for (int32_t row = 0; row < mList.mPageLines; ++row) {
    const int16_t top = int16_t(lr.top + row * mList.mLineHth);
    cStr text;
    bool small = false;
    AboutCPan_Line_Text(AboutList_Line_Of_Row(mList, row), &text, &small);
    if (text.Str_Is_Empty()) continue;
    Gr_Set_Text_Font(kListFont, small ? 8 : mList.mListSize, 0, false);
    Str_Draw(&text, int16_t(lr.left + mList.mTextLeft), int16_t(top + mList.mTextBase));
  }
}

void cAboutCPan::AboutCPan_Line_Text(int32_t aLine, cStr *aOut, bool *aSmall) {
  int16_t item = 0;
  *aSmall = false;
  aOut->Str_Clear();
  int32_t platform = 0, major = 0, minor = 0;
  switch (About_Line_Src(aLine, mList.mPageLines, &item)) {
    case AboutSrc_Platform:
      System_Version(&platform, &major, &minor);
      aOut->Str_Set_CStr(About_Platform_Text(platform, minor));
      return;
    case AboutSrc_Version:
      System_Version(&platform, &major, &minor);
      aOut->Str_Append_Long(major * 100 + minor);
      return;
    case AboutSrc_Processor: {
      if (!wBugMode) return;
      UniChar name[128] = {};
      wApp->UApp_Get_ProcessorName(name, 128);
      aOut->Str_Set_WStr(name);
      return;
    }
    case AboutSrc_Support: return List_Str(kCaptions, About_ResID, item, aOut);
    case AboutSrc_Notice:
      List_Str(kCaptions, About_ResID, item + 2, aOut);
      *aSmall = true;
      return;
    case AboutSrc_Credit: return List_Str(kStrings, About_ResID, item, aOut);
    case AboutSrc_Registry: return List_Str(kStrings, About_Registry_List, 1, aOut);
    case AboutSrc_Path: {
      UniChar path[MAX_PATH] = {};
      wApp->UApp_Get_ProgramPath(nullptr, path, MAX_PATH);
      aOut->Str_Set_WStr(path);
      return;
    }
    case AboutSrc_Warning:
      List_Str(kStrings, About_Warning_List, item, aOut);
      *aSmall = true;
      return;
    default: return;
  }
}

void cAboutCPan::AboutCPan_Scroll(int32_t aBy) {
  AboutList_Scroll(&mList, aBy);
  if (aBy == 0 || !mWnd || !mWnd->mHWnd) return;
  CPan_Set_Port();
  Wnd_Inval_Rect(mList.mListRect);
  UpdateWindow(mWnd->mHWnd);
}

// Lines of credits carry an action: ":n" swaps in bitmap n, a longer text
// is a web address; the lines after them rewrite the document type's
// registration, which is left for the installer.
bool cAboutCPan::AboutCPan_Line_Action(int32_t aLine) {
  const int32_t k = aLine - mList.mPageLines;
  if (k >= 1 && k <= About_Credits) {
    cStr act;
    List_Str(kStrings, About_Actions_List, k, &act);
    char buf[64] = {};
    act.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
    if (buf[0] == ':') {
      mPictID = int16_t(atoi(buf + 1));
      AboutcpanWin_Log_Num("Swap Pic ", mPictID);
      CPan_Set_Port();
      Wnd_Inval_Rect(mItems.Item_Rect(CtlType_User, kUserPict));
      return true;
    }
    if (act.mLen <= 1) return false;
    AppLog_Line("about link");
    Link_Launch_Path(&act);
    return true;
  }
  if (k >= About_Credits + 1 && k <= About_Credits + 3) {
    // The document type's keys are written anew for this program file.
    UniChar path[UApp_Path_Max];
    if (wApp && wApp->UApp_Get_ProgramPath(nullptr, path, UApp_Path_Max) == 0) IMApp_Reregister_FileType(path);
    Bug_Str("Not Implimented Yet, about.cpp");
    return true;
  }
  if (aLine == 7) Open_System_Info();
  return aLine == 7;
}

// Right on the list: the menu's one item runs the line's action; anywhere
// else the panel's own context click.
bool cAboutCPan::Util_Context_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (CPan_Find_Item(aPt, &type, &num, &cursor) && type == CtlType_User && num == kUserList) {
    c_ContextMenu menu;
    menu.ContextMenu_Build_From_ResID(About_CtxMenu_ResID, 0);
    AppLog_Line("about menu shown");
    const int16_t item = menu.ContextMenu_Track(nullptr, mWnd ? mWnd->mHWnd : nullptr);
    const int32_t line = AboutList_Line_At(mList, aPt);
    AboutcpanWin_Log_Num("about menu item ", item);
    if (item == 1 && line != NilLong && AboutCPan_Line_Action(line)) return true;
  }
  return cCPan::Util_Context_Click(aPt);
}

bool cAboutCPan::Util_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (!CPan_Find_Item(aPt, &type, &num, &cursor)) {
    Bug_Str("No Item");
    AboutCPan_Close();
    return true;
  }
  if (type != CtlType_User) return cCPan::Util_Click(aPt), true;
  if (num == kUserList) {
    // Alt runs the line's action; otherwise the list scrolls while the
    // button is held, backwards while Shift is down.
    if ((GetKeyState(VK_MENU) & 0x8000) && AboutCPan_Line_Action(AboutList_Line_At(mList, aPt))) return true;
    do {
      AboutCPan_Scroll((GetKeyState(VK_SHIFT) & 0x8000) ? -1 : 1);
      Sleep(50);
    } while (GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000);
    AboutcpanWin_Log_Num("about first line ", mList.mFirstLine);
    return true;
  }
  CPan_Edit(type, num);
  return true;
}

void cAboutCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && aItemNum == 2) {
    // The maker's home page, as Help > Web > Home Page opens it.
    AppLog_Line("about web page");
    IMApp_Do_Link_Cmd(MenuCmd_Web_Home);
    return;
  }
  if (aItemType == CtlType_User && aItemNum == kUserIcon) return AboutCPan_Magic();
  if ((aItemType == CtlType_Butt && aItemNum == 1) || aItemType == CtlType_User) return AboutCPan_Close();
  cCPan::CPan_Edit(aItemType, aItemNum);
}

void cAboutCPan::AboutCPan_Magic() {
  if (!AboutKeys_Done(mKeys)) return AboutCPan_Close();
  mKeys.mKeyPos = 0;
  // Traced once the mode is on, so that the line is not lost.
  IMApp_BugMode_On();
  Bug_Str("AboutCPan_Magic");
  // Button 1's caption and line 9 change with the mode.
  CPan_Set_Port();
  Wnd_Inval_Rect(mRect);
}

void cAboutCPan::AboutCPan_Close() {
  if (mWnd && mWnd->mHWnd) PostMessageW(mWnd->mHWnd, WM_CLOSE, 0, 0);
}
