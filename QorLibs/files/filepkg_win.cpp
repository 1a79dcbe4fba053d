// The Open and Save As dialogs of the file packages (common dialogs, wide
// calls). The initial folder is the last dialog folder, which a chosen file
// updates.
#include <windows.h>
#include <commdlg.h>

#include "appdata.h"
#include "filepkg.h"
#include "osflags.h"
#include "reslook.h"
#include "wtext.h"

namespace {

constexpr int32_t kFilterMax = 1024;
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
  bool ok = GetSaveFileNameW(&ofn) != 0;
  if (ok) {
    UniChar ext[32];
    FilePkg_Filter_Ext(t->mFilter, static_cast<int32_t>(ofn.nFilterIndex), ext, 32);
    FilePkg_Fix_Ext(t->mFile, FilePkg_Name_Max, ext, t->mFilter);
    ok = FilePkg_Set_Path(t->mFile) == 0;
    AppData_Set_LastDir(t->mFile);
  } else if (!mSaved) {
    FilePkg_Set_Path(remembered);
  }
  Os_Heap_Free(t);
  return ok;
}
