#include "msgbox.h"

#include <windows.h>
#include <commdlg.h>

#include "appwnd.h"
#include "bug.h"
#include "reslook.h"

namespace {
constexpr int32_t Box_Text_Max = 255;

MsgBoxProc gBox = Msg_System_Box;

void Get_Title(UniChar *aOut, int32_t aCap) {
  if (UApp_Load_Str(Msg_List_Product, 2, aOut, aCap) < 0) aOut[0] = 0;
}
}  // namespace

// The box belongs to the program's active window (a dialog that refuses an
// entry), so that closing it gives that window back the activation and
// leaves it above the frame; without one, to the frame.
int Msg_System_Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  HWND owner = GetActiveWindow();
  if (!owner) owner = wMainWnd;
  return MessageBoxW(owner, reinterpret_cast<const wchar_t *>(aText), reinterpret_cast<const wchar_t *>(aTitle),
                     aFlags);
}

void Msg_Install_Box(MsgBoxProc aProc) { gBox = aProc ? aProc : Msg_System_Box; }

bool Msg_Show_Box(cMsg *aMsg, bool aDispose) {
  if (!aMsg) return false;
  uint32_t flags = aMsg->mButtConfig == MsgButt_OKCancel ? MB_OKCANCEL : MB_OK;
  switch (aMsg->mIconType) {
    case MsgIcon_Exclamation: flags |= MB_ICONEXCLAMATION; break;
    case MsgIcon_Stop: flags |= MB_ICONSTOP; break;
    case MsgIcon_Information: flags |= MB_ICONINFORMATION; break;
    default: break;
  }
  UniChar text[Box_Text_Max + 1], title[Box_Text_Max + 1];
  aMsg->mText.Str_Copy_To_Wide(text, Box_Text_Max, true);
  aMsg->mTitle.Str_Copy_To_Wide(title, Box_Text_Max, true);
  const bool ok = gBox(text, title, flags) == IDOK;
  if (aDispose) Disp_Obj(aMsg);
  return ok;
}

bool Msg_Show_Subst(const cStr *aText, const cStr *aSubst, int32_t aButtons, int32_t aIcon) {
  cMsg *m = Msg_New();
  if (!m) return false;
  m->mText.Str_Set(aText);
  if (aSubst) Msg_Subst(&m->mText, aSubst, false);
  m->mButtConfig = aButtons;
  m->mIconType = aIcon;
  return Msg_Show_Box(m, true);
}

bool Msg_Show(const cStr *aText, int32_t aButtons, int32_t aIcon) {
  return Msg_Show_Subst(aText, nullptr, aButtons, aIcon);
}

bool Msg_Show_Res_Subst(int16_t aKind, int16_t aList, int16_t aItem, const cStr *aSubst, int32_t aButtons,
                        int32_t aIcon) {
  cStr text;
  Msg_Get_Res_Text(aKind, aList, aItem, &text);
  return Msg_Show_Subst(&text, aSubst, aButtons, aIcon);
}

bool Msg_Show_Res(int16_t aKind, int16_t aList, int16_t aItem, int32_t aButtons, int32_t aIcon) {
  return Msg_Show_Res_Subst(aKind, aList, aItem, nullptr, aButtons, aIcon);
}

// ---- alerts and questions -------------------------------------------------------------------

void Alert_Str_Res_Subst(int16_t aKind, int16_t aList, int16_t aItem, const cStr *aText) {
  Msg_Show_Res_Subst(aKind, aList, aItem, aText, MsgButt_OK, MsgIcon_Information);
}
void Alert_Str_Res(int16_t aKind, int16_t aList, int16_t aItem) { Alert_Str_Res_Subst(aKind, aList, aItem, nullptr); }
bool Ask_Str_Res_Subst(int16_t aKind, int16_t aList, int16_t aItem, const cStr *aText) {
  return !Msg_Show_Res_Subst(aKind, aList, aItem, aText, MsgButt_OKCancel, MsgIcon_Exclamation);
}
bool Ask_Str_Res(int16_t aKind, int16_t aList, int16_t aItem) { return Ask_Str_Res_Subst(aKind, aList, aItem, nullptr); }

void Alert_Str(int16_t aItem) { Alert_Str_Res(0, Msg_List_Info, aItem); }
void Alert_Str_Subst(int16_t aItem, const cStr *aText) { Alert_Str_Res_Subst(0, Msg_List_Info, aItem, aText); }
void Alert_Str_Trace(int16_t aItem) {
  cStr text;
  Msg_Get_Res_Text(0, Msg_List_Info, aItem, &text);
  char buf[256];
  text.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  Bug_Str(buf);
  Alert_Str(aItem);
}
bool Ask_Str(int16_t aItem) { return Ask_Str_Res(0, Msg_List_Ask, aItem); }
bool Ask_Str_Subst(int16_t aItem, const cStr *aText) { return Ask_Str_Res_Subst(0, Msg_List_Ask, aItem, aText); }
void Alert_UtilStr(int16_t aResID, int16_t aItem) { Alert_Str_Res(7, aResID, aItem); }
bool Ask_UtilStr(int16_t aResID, int16_t aItem) { return Ask_Str_Res(7, aResID, aItem); }

void Alert_CStr(const char *aText) {
  cStr t;
  t.Str_Set_CStr(aText ? aText : "");
  Alert_Str_Res_Subst(0, 0, 0, &t);
}
bool Ask_CStr(const char *aText) {
  cStr t;
  t.Str_Set_CStr(aText ? aText : "");
  return Ask_Str_Res_Subst(0, 0, 0, &t);
}

int16_t Ask_Save_Changes(const UniChar *aPath) {
  cStr text, name;
  Msg_Get_Res_Text(0, Msg_List_File, 1, &text);
  wchar_t title[259];
  if (aPath && GetFileTitleW(reinterpret_cast<const wchar_t *>(aPath), title, 259) == 0)
    name.Str_Set_WStr(reinterpret_cast<const UniChar *>(title));
  else
    name.Str_Set_WStr(aPath ? aPath : reinterpret_cast<const UniChar *>(L""));
  Msg_Subst(&text, &name, true);
  UniChar wtext[Box_Text_Max + 1], wtitle[Box_Text_Max + 1];
  text.Str_Copy_To_Wide(wtext, Box_Text_Max, true);
  Get_Title(wtitle, Box_Text_Max + 1);
  switch (gBox(wtext, wtitle, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return SaveAns_Save;
    case IDNO: return SaveAns_DontSave;
    default: return SaveAns_Cancel;
  }
}

void Alert_File_Error(int16_t aCode) {
  if (aCode == 1) return;
  cStr text;
  Msg_File_Error_Text(aCode, &text);
  Msg_Show(&text, MsgButt_OK, MsgIcon_Stop);
}
