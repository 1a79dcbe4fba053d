// The program's printing device onto metafile pages (emfpages.h).
#include "emfpages.h"

#include <string>

#include "applog.h"
#include "grport.h"
#include "printjob.h"
#include "statbar.h"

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

void EmfPages::PD_Progress(bool aShow, int32_t aMax, uint16_t aList, uint16_t aItem) {
  if (aShow) {
    StatBar_Show_Progress(0, int16_t(aList), int16_t(aItem), aMax);
    AppLog_Line_Nums("print progress shown ", 1, &aMax);
    return;
  }
  int32_t reached = StatBar_Get_Progress();
  AppLog_Line_Nums("print progress ended ", 1, &reached);
  StatBar_End_Progress();
}

bool EmfPages_Wanted() {
  wchar_t dir[8];
  return GetEnvironmentVariableW(L"VARNEL_PRINT_DIR", dir, 8) > 0;
}

int32_t EmfPages_Run(cPrintable *aJob, int16_t aLast, const wchar_t *aName, int32_t *aPages) {
  EmfPages dev;
  dev.mFontMap = aJob->Util_Get_Print_FontMap();
  dev.mName = aName;
  PrintJobSetup setup{1, aLast, 1, false, 0, 0, 0, 0};
  int32_t err = -2;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  if (aJob->Util_Get_Print_Job(&setup.mFlags, &setup.mUnits, &setup.mMsgList, &setup.mMsgItem))
    err = PrintJob_Run(aJob, &dev, setup);
  Gr_Restore_Port(&saved);
  *aPages = dev.mPages;
  return err;
}
