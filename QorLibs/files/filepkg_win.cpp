// The Open and Save As dialogs of the file packages (common dialogs, wide
// calls). The initial folder is the last dialog folder, which a chosen file
// updates.
//
// Save As completes the chosen name with the chosen filter's extension
// after the dialog has checked the name as typed: the dialog adds no
// extension to a name that looks as if it had one ("plan v1.2"), so its
// replace question never saw "plan v1.2.vrn". When completion names an
// existing file, Save As asks itself: Yes replaces it, No brings the
// dialog back for another name, Cancel chooses nothing.
#include <windows.h>
#include <commdlg.h>

#include "appdata.h"
#include "filepkg.h"
#include "fileslists.h"
#include "osflags.h"
#include "reslook.h"
#include "wtext.h"

namespace {

constexpr int32_t kFilterMax = 1024;
constexpr uint16_t kAskReplace = 1, kSaveAsTitle = 2;   // items of FilePkg_SaveAs_List
constexpr int32_t kQuestionMax = FilePkg_Name_Max + 160;
constexpr DWORD kOpenFlags = OFN_SHOWHELP | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
// No must-exist flag: Save As names new files.
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP | OFN_PATHMUSTEXIST;

struct DialogTexts {
  UniChar mFilter[kFilterMax];
  UniChar mFile[FilePkg_Name_Max];
  UniChar mDir[UApp_Path_Max];
};

void Fill_Ofn(OPENFILENAMEW *aOfn, DialogTexts *aTexts, uint16_t aKind, DWORD aFlags) {
  ZeroMemory(aOfn, sizeof *aOfn);
  FilePkg_Filter(aKind, aTexts->mFilter, kFilterMax);
  AppData_Get_LastDir(aTexts->mDir, UApp_Path_Max);
  aOfn->lStructSize = sizeof *aOfn;
  aOfn->hwndOwner = GetActiveWindow();
  aOfn->lpstrFilter = reinterpret_cast<LPCWSTR>(aTexts->mFilter);
  aOfn->nFilterIndex = 1;
  aOfn->lpstrFile = reinterpret_cast<LPWSTR>(aTexts->mFile);
  aOfn->nMaxFile = FilePkg_Name_Max - 1;
  aOfn->lpstrInitialDir = aTexts->mDir[0] ? reinterpret_cast<LPCWSTR>(aTexts->mDir) : nullptr;
  aOfn->Flags = aFlags;
}

// The question whether the existing file aPath may be replaced, with its
// name in the text: IDYES, IDNO or IDCANCEL.
int Ask_Replace_Completed(HWND aOwner, const UniChar *aPath) {
  UniChar pattern[160], title[64], text[kQuestionMax];
  if (UApp_Load_Str(FilePkg_SaveAs_List, kAskReplace, pattern, 160) <= 0) WText_Copy(pattern, 160, u"\"^\"?");
  if (UApp_Load_Str(FilePkg_SaveAs_List, kSaveAsTitle, title, 64) < 0) title[0] = 0;
  const int32_t caret = WText_Find(pattern, u'^');
  if (caret < 0) {
    WText_Copy(text, kQuestionMax, pattern);
  } else {
    WText_Copy(text, kQuestionMax, pattern, caret);
    WText_Append(text, kQuestionMax, aPath + WText_Last_Sep(aPath) + 1);
    WText_Append(text, kQuestionMax, pattern + caret + 1);
  }
  return MessageBoxW(aOwner, reinterpret_cast<LPCWSTR>(text), reinterpret_cast<LPCWSTR>(title),
                     MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
}

// The name chosen, completed into aOut; IDYES when it may be written (the
// dialog asked about it, or it names no file yet), else the user's answer.
int Complete_Chosen(const OPENFILENAMEW &aOfn, const DialogTexts &aTexts, UniChar *aOut) {
  UniChar ext[32];
  FilePkg_Filter_Ext(aTexts.mFilter, static_cast<int32_t>(aOfn.nFilterIndex), ext, 32);
  WText_Copy(aOut, FilePkg_Name_Max, aTexts.mFile);
  FilePkg_Fix_Ext(aOut, FilePkg_Name_Max, ext, aTexts.mFilter);
  if (WText_Equal(aOut, WStr_Len(aOut), aTexts.mFile, WStr_Len(aTexts.mFile), false) || !Os_File_Exists(aOut))
    return IDYES;
  return Ask_Replace_Completed(aOfn.hwndOwner, aOut);
}

}  // namespace

bool FilePkg::FilePkg_Open_Dialog(uint16_t aKind) {
  DialogTexts *t = static_cast<DialogTexts *>(Os_Heap_Alloc(sizeof(DialogTexts), true));
  if (!t) return false;
  OPENFILENAMEW ofn;
  Fill_Ofn(&ofn, t, aKind, kOpenFlags);
  WText_Copy(t->mFile, FilePkg_Name_Max, FilePkg_Path());
  bool ok = GetOpenFileNameW(&ofn) != 0;
  if (ok) {
    ok = FilePkg_Set_Path(t->mFile) == 0;
    AppData_Set_LastDir(t->mFile);
    if (!mReadOnly && (ofn.Flags & OFN_READONLY)) mReadOnly = 1;
  } else {
    FilePkg_Set_Path(nullptr);
  }
  Os_Heap_Free(t);
  return ok;
}

bool FilePkg::FilePkg_SaveAs_Dialog(uint16_t aKind) {
  DialogTexts *t = static_cast<DialogTexts *>(Os_Heap_Alloc(sizeof(DialogTexts), true));
  if (!t) return false;
  UniChar remembered[UApp_Path_Max];
  WText_Copy(remembered, UApp_Path_Max, FilePkg_Path());
  OPENFILENAMEW ofn;
  Fill_Ofn(&ofn, t, aKind, kSaveFlags);
  WText_Copy(t->mFile, FilePkg_Name_Max, FilePkg_Path());
  if (!mSaved) {
    if (!t->mFile[0] && (wOSFlags & OSBit_NewShell)) {
      FilePkg_Filter_Ext(t->mFilter, 1, t->mFile, FilePkg_Name_Max);
    } else if (t->mFile[0]) {
      wchar_t title[FilePkg_Name_Max];
      if (GetFileTitleW(reinterpret_cast<LPCWSTR>(remembered), title, FilePkg_Name_Max) == 0)
        WText_Copy(t->mFile, FilePkg_Name_Max, reinterpret_cast<const UniChar *>(title));
      else
        t->mFile[0] = 0;
    }
  }
  ofn.lpstrDefExt = L"";
  UniChar completed[FilePkg_Name_Max];
  int answer = IDNO;
  bool ok = false;
  while (answer == IDNO && (ok = GetSaveFileNameW(&ofn) != 0)) answer = Complete_Chosen(ofn, *t, completed);
  if (ok && answer == IDCANCEL) ok = false;
  if (ok) {
    ok = FilePkg_Set_Path(completed) == 0;
    AppData_Set_LastDir(completed);
  } else if (!mSaved) {
    FilePkg_Set_Path(remembered);
  }
  Os_Heap_Free(t);
  return ok;
}
