// The system message boxes through which every subsystem tells the user
// something or asks a question: a message (msg.h) shown on the main frame
// with the product name as title, the save-changes question and the
// file-error alert. Texts come from the string table (lists 191 to 193) or
// a string list, with one "^" replaced by a given text.
//
// A question answers true when the user did not press OK. The box itself
// goes through an installable function so that test programs can answer
// it; by default it is the system's wide message box.
#pragma once

#include "msg.h"

// The box: answers the system's button code (IDOK, IDCANCEL, IDYES, ...).
typedef int (*MsgBoxProc)(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags);
void Msg_Install_Box(MsgBoxProc aProc);   // null: the system's
// The system's box, the one installed unless another is: it belongs to the
// program's active window (the frame without one), which takes the keys
// and clicks again when it closes. A box installed only to watch the
// messages shows them through it.
int Msg_System_Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags);

// Shows and disposes the message (when asked); true when the result is OK.
bool Msg_Show_Box(cMsg *aMsg, bool aDispose);
bool Msg_Show(const cStr *aText, int32_t aButtons, int32_t aIcon);
bool Msg_Show_Subst(const cStr *aText, const cStr *aSubst, int32_t aButtons, int32_t aIcon);
bool Msg_Show_Res(int16_t aKind, int16_t aList, int16_t aItem, int32_t aButtons, int32_t aIcon);
bool Msg_Show_Res_Subst(int16_t aKind, int16_t aList, int16_t aItem, const cStr *aSubst, int32_t aButtons,
                        int32_t aIcon);

void Alert_Str(int16_t aItem);
void Alert_Str_Subst(int16_t aItem, const cStr *aText);
void Alert_Str_Trace(int16_t aItem);
bool Ask_Str(int16_t aItem);
bool Ask_Str_Subst(int16_t aItem, const cStr *aText);
void Alert_UtilStr(int16_t aResID, int16_t aItem);
bool Ask_UtilStr(int16_t aResID, int16_t aItem);
void Alert_Str_Res(int16_t aKind, int16_t aList, int16_t aItem);
void Alert_Str_Res_Subst(int16_t aKind, int16_t aList, int16_t aItem, const cStr *aText);
bool Ask_Str_Res(int16_t aKind, int16_t aList, int16_t aItem);
bool Ask_Str_Res_Subst(int16_t aKind, int16_t aList, int16_t aItem, const cStr *aText);
void Alert_CStr(const char *aText);
bool Ask_CStr(const char *aText);

enum : int16_t { SaveAns_Cancel = 1, SaveAns_Save = 2, SaveAns_DontSave = 3 };
// "Save changes to the file "^"?" with the file's display name; Yes, No, Cancel.
int16_t Ask_Save_Changes(const UniChar *aPath);
// Nothing for 1 (cancelled); else "Unable to save file." and the detail, stop icon.
void Alert_File_Error(int16_t aCode);
