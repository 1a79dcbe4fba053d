// The picture export dialog's radios, preview, apply and close.
#include "grphconvcpan.h"

#include "bug.h"
#include "fileinfo.h"
#include "filepkg.h"
#include "grclip.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "msgbox.h"
#include "pictio.h"
#include "pnldlg.h"
#include "rectpt.h"

namespace {
enum : int16_t { Radio_Scrap = 1, Radio_Disk = 2, Radio_Doc = 3, Radio_DocItems = 4, Radio_DocPaper = 5 };
}

void cGrphConvCPan::GrphConv_Set_Dest(int32_t aDest) {
  mOptions.mDest = aDest;
  CPan_Set_Checked(CtlType_RButt, Radio_Scrap, Radio_Scrap, 0, aDest == GrphDest_Scrap);
  CPan_Set_Checked(CtlType_RButt, Radio_Disk, Radio_Disk, 0, aDest == GrphDest_Disk);
}

void cGrphConvCPan::GrphConv_Setup(const GrphConvOptions &aOptions, cGrphConvSource *aSource, bool aHasPage) {
  mOptions = aOptions;
  mSource = aSource;
  mHasPage = aHasPage;
  GrphConv_Set_Dest(mOptions.mDest);
  // What to export is a choice only where there is a page.
  CPan_Enable_Items(CtlType_SText, 1, 2, 0, aHasPage);
  CPan_Enable_Items(CtlType_RButt, Radio_Doc, Radio_DocPaper, 0, aHasPage);
  if (aHasPage) {
    for (int16_t n = Radio_Doc; n <= Radio_DocPaper; ++n)
      CPan_Set_Checked(CtlType_RButt, n, n, 0, n == mOptions.mContent + 2);
    bool items = mSource && mSource->GrphConv_Supports_HdrFtr();
    CPan_Enable_Items(CtlType_RButt, Radio_DocItems, Radio_DocItems, 0, items);
    CPan_Enable_Items(CtlType_SText, 2, 2, 0, items);
  }
  // The preview shows the source's picture now that there is one.
  if (mShown) {
    CPan_Set_Port();
    CPan_Draw_Items(CtlType_User, 1, 1, 0);
  }
}

void cGrphConvCPan::CPan_Edit(int16_t aType, int16_t aNum) {
  if (aType != CtlType_RButt) {
    cPnlCPan::CPan_Edit(aType, aNum);
    return;
  }
  if (aNum == Radio_Scrap || aNum == Radio_Disk) {
    GrphConv_Set_Dest(aNum == Radio_Scrap ? GrphDest_Scrap : GrphDest_Disk);
    return;
  }
  mOptions.mContent = int16_t(aNum - 2);
  for (int16_t n = Radio_Doc; n <= Radio_DocPaper; ++n) CPan_Set_Checked(CtlType_RButt, n, n, 0, n == aNum);
  CPan_Set_Port();
  CPan_Draw_Items(CtlType_User, 1, 1, 0);
}

void cGrphConvCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  cCPan::CPan_Draw_User(aRec, aNum);
  if (aNum != 1 || !mSource) return;
  Rect r = mItems.Item_Rect(CtlType_User, 1);
  Gr_Pen_Normal();
  Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Face));
  Gr_Set_Pat(4);
  Gr_Paint_Rect(r);
  Gr_Pen_Normal();
  Rect_Inset(&r, 5, 5);
  Rect pr{};
  Hdl bits = mHasPage ? mSource->GrphConv_Get_Page_PicHdl(mOptions.mContent, &pr, true)
                      : mSource->GrphConv_Get_Doc_PictHdl(&pr, true);
  if (!bits) return;
  // A page's picture is shown in its place on the paper, which frames it;
  // a document's fills the preview.
  Rect paper{};
  const bool onPaper =
      mHasPage && mSource->GrphConv_Get_Paper(&paper) && paper.right > paper.left && paper.bottom > paper.top;
  Rect sheet{}, fit{};
  if (onPaper) {
    sheet = Rect_Fit_In(Pt{paper.left, paper.top}, Pt{paper.right, paper.bottom}, r, true);
    Rect_Map_Rect(pr, paper, sheet, &fit);
  } else {
    fit = Rect_Fit_In(Pt{pr.left, pr.top}, Pt{pr.right, pr.bottom}, r, true);
  }
  Rect grown{int16_t(fit.left - 1), int16_t(fit.top - 1), int16_t(fit.right + 1), int16_t(fit.bottom + 1)};
  Gr_Set_Color_Index(1);
  Gr_Paint_Rect(grown);
  Gr_Set_Color_Index(0);
  Gr_Play_EMF_Bits(bits, fit);
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  if (onPaper) {
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(0);
    Gr_Frame_Rect(sheet);
    Gr_Set_Color_Index(2);
  }
  Gr_Frame_Rect(grown);
  Gr_Set_Color_Index(0);
  Gr_Bits_Free(bits);
}

bool cGrphConvCPan::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply()) return false;
  mApplied = 1;
  return true;
}

bool cGrphConvCPan::GrphConv_Ask_Path(UniChar *aOut, int32_t aCap) {
  cFileInfo *info = FilePkg_Ask_Save_FileInfo(5, nullptr);
  if (!info) return false;
  const UniChar *p = FileInfo_Get_Path(info);
  int32_t n = 0;
  for (; p[n] && n < aCap - 1; ++n) aOut[n] = p[n];
  aOut[n] = 0;
  Disp_Obj(info);
  return true;
}

// A picture that did not reach its file is told as a file that could not be
// saved; one the clipboard refused, by a beep.
void cGrphConvCPan::GrphConv_Report(int16_t aErr) {
  Bug_Str_Long("Export failed - Err = ", aErr);
  if (mOptions.mDest == GrphDest_Disk) Alert_File_Error(aErr);
  else MessageBeep(MB_ICONASTERISK);
}

int16_t cGrphConvCPan::GrphConv_Export_To_Disk(const UniChar *aPath) {
  return GrphConv_Export_To_Path(mSource, mOptions.mContent, aPath, wBugMode != 0);
}

void cGrphConvCPan::PnlCPan_Close() {
  cPnlCPan::PnlCPan_Close();
  if (!mApplied || !mSource) return;
  mLastErr = 0;
  if (!mSource->GrphConv_Can_Make(mHasPage)) {
    Bug_Str("Apply - no picture can be made");
    return;
  }
  if (mOptions.mDest == GrphDest_Disk) {
    Bug_Str("Apply - Export GrphDest_Disk");
    UniChar path[UApp_Path_Max];
    if (!GrphConv_Ask_Path(path, UApp_Path_Max)) return;
    mLastErr = GrphConv_Export_To_Disk(path);
  } else {
    Bug_Str("Apply - Export GrphDest_Scrap");
    mLastErr = GrphConv_Export_To_Scrap(mSource, mOptions.mContent) ? 0 : GrphErr_Write;
  }
  if (mLastErr) GrphConv_Report(mLastErr);
}

cUWnd *GrphConv_Open(cGrphConvCPan *aPanel, cGrphConvSource *aSource, bool aHasPage) {
  if (!CurUtil_Can_Leave()) return nullptr;
  CurUtil_Leave();
  if (!aSource) return nullptr;
  if (!aPanel) aPanel = new cGrphConvCPan;
  cCPan *panels[1] = {aPanel};
  cUWnd *w = PnlDlg_Open(GrphConv_ResID, panels, 1, 0);
  if (!w) return nullptr;
  aPanel->GrphConv_Setup(aPanel->GrphConv_Default_Options(), aSource, aHasPage);
  return w;
}
