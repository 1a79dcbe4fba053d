// Import Data and Export Data open together on one report: each one's OK
// puts in place the options it shows, and leaves the other's as they are
// now, though the other dialog changed them after this one opened.
#include <gtest/gtest.h>

#include <string>

#include "exportdlg.h"
#include "imimpexp.h"
#include "imimpexp_testkit.h"
#include "importdlg.h"
#include "str.h"
#include "testframe.h"
#include "uapp.h"
#include "uwnd.h"

namespace {

class ImpexpdlgWinTestApp : public UApp {};
ImpexpdlgWinTestApp gImpexpdlgWinTestApp;

std::string ImpexpdlgWinTest_Path(const cFileInfo *aFile) {
  if (!aFile) return "(none)";
  std::string out;
  for (const UniChar *c = FileInfo_Get_Path(aFile); *c; ++c) out += char(*c);
  return out;
}

void ImpexpdlgWinTest_Type_Path(cCPan *aPage, const char *aPath) {
  cStr path(aPath);
  aPage->CPan_Set_EText(1, &path);
}

TEST(ImpExpDlg, EachDialogsOKKeepsWhatTheOtherAppliedMeanwhile) {
  if (!wApp) UApp_Install(&gImpexpdlgWinTestApp);
  if (!wMainWnd) Test_Start_Frame();
  for (bool importFirst : {true, false}) {
    SCOPED_TRACE(importFirst ? "import applied first" : "export applied first");
    ExportDoc d(false, false);
    cImpExpPrefs *p = d.mRpt->ImpExpPrefs;
    cUWnd *ew = Export_Show_Dialog(d.mDB, d.mRpt, ExportMode_Text, nullptr);
    cUWnd *iw = Import_Show_Dialog(d.mDB, d.mRpt, nullptr);
    ASSERT_NE(ew, nullptr);
    ASSERT_NE(iw, nullptr);
    auto *edlg = dynamic_cast<cExportDlg *>(ew->UWnd_Get_Util(1));
    auto *idlg = dynamic_cast<cImportDlg *>(iw->UWnd_Get_Util(1));
    ASSERT_TRUE(edlg && edlg->mPage && idlg && idlg->mPage);

    // Import Data: File on Disk with a typed path, Commas, quotes, over
    // the records. Export Data (left on the clipboard): Commas, quotes,
    // column names.
    ImpExpDlg_Radio(idlg->mPage, 1, 2, 1);
    ImpexpdlgWinTest_Type_Path(idlg->mPage, "C:\\in.txt");
    ImpExpDlg_Radio(idlg->mPage, 3, 4, 4);
    idlg->mPage->CPan_Set_Checked(CtlType_Check, 4, 4, 0, true);
    ImpExpDlg_Radio(idlg->mPage, 5, 6, 6);
    ImpExpDlg_Radio(edlg->mPage, 3, 4, 4);
    edlg->mPage->CPan_Set_Checked(CtlType_Check, 3, 3, 0, true);
    edlg->mPage->CPan_Set_Checked(CtlType_Check, 1, 1, 0, true);
    cImpExpDlg *first = importFirst ? static_cast<cImpExpDlg *>(idlg) : edlg;
    cImpExpDlg *second = importFirst ? static_cast<cImpExpDlg *>(edlg) : idlg;
    ASSERT_TRUE(first->PnlCPan_Apply());
    ASSERT_TRUE(second->PnlCPan_Apply());

    EXPECT_EQ(p->ImpSource, 1);
    EXPECT_EQ(p->ImpSeparator, 2);
    EXPECT_EQ(p->ImpQuotes, 1);
    EXPECT_EQ(p->AddAtEnd, 0);
    EXPECT_EQ(ImpexpdlgWinTest_Path(p->File), "C:\\in.txt") << "the import's remembered file";
    EXPECT_EQ(p->ExpDest, 2);
    EXPECT_EQ(p->ExpSeparator, 2);
    EXPECT_EQ(p->ExpQuotes, 1);
    EXPECT_EQ(p->ExpColNames, 1);
    ew->Obj_Dispose();
    iw->Obj_Dispose();
  }
}

}  // namespace
