// The program's printing device onto metafile pages (emfpages.h).
#include "emfpages.h"

#include <string>

#include "applog.h"
#include "grport.h"

void EmfPages::PD_Start_Page() {
  mDC = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  Gr_Set_Port_Printer(mDC, mFontMap);
  Gr_Scale_For_Print();
}

int32_t EmfPages::PD_End_Page() {
  Gr_Release_Port();
  HENHMETAFILE m = CloseEnhMetaFile(mDC);
  mDC = nullptr;
  if (!m) return -1;
  ++mPages;
  int32_t n[3] = {mPages, int32_t(GetEnhMetaFileBits(m, 0, nullptr)), 0};
  ENHMETAHEADER h{};
  if (GetEnhMetaFileHeader(m, sizeof h, &h)) n[2] = int32_t(h.nRecords);
  AppLog_Line_Nums("printed page ", 3, n);
  wchar_t dir[600];
  const DWORD len = GetEnvironmentVariableW(L"VARNEL_PRINT_DIR", dir, 600);
  if (len > 0 && len < 560) {
    std::wstring path = std::wstring(dir) + L"\\" + mName + std::to_wstring(mPages) + L".emf";
    if (HENHMETAFILE c = CopyEnhMetaFileW(m, path.c_str())) DeleteEnhMetaFile(c);
  }
  DeleteEnhMetaFile(m);
  return 1;
}

void EmfPages::PD_Release() {
  if (mDC) DeleteEnhMetaFile(CloseEnhMetaFile(mDC));
  mDC = nullptr;
}
