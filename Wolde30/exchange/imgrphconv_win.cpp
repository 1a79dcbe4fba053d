// The picture export of the front document (see imgrphconv.h).
#include "imgrphconv.h"

#include <algorithm>

#include "applists.h"
#include "applog.h"
#include "formview.h"
#include "grclip.h"
#include "grpict.h"
#include "grport.h"
#include "grphconvcpan.h"
#include "hdrftr.h"
#include "sre.h"
#include "imsrpt.h"
#include "msgbox.h"
#include "msgloop.h"
#include "qorform.h"
#include "rectpt.h"
#include "sreprint.h"
#include "str.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

IMGrphConvPreviewHooks gImgrphconvWinPreview;   // the program's, at start-up

constexpr int16_t kTooLarge = 21, kTitle = 22;

void Grow(Rect *r) {
  r->right = int16_t(r->right + 1);
  r->bottom = int16_t(r->bottom + 1);
}
}  // namespace

FontMap *cIMGrphConvSource::Font_Map() const {
  if (mForm) return mForm->Form ? mForm->Form->mFontMap : nullptr;
  return mView && mView->Rpt ? mView->Rpt->mFontMap : nullptr;
}

bool cIMGrphConvSource::Prepare(int16_t aContent, Rect *aRect) {
  if (mForm) {
    cQorForm *f = mForm->Form;
    if (!f) return false;
    Rect r = f->QorForm_Get_Rect();
    if (aContent == GrphContent_Doc || !mPage) {
      f->QorForm_Set_Frame(r, Pt{0, 0}, true);
    } else {
      Rect usable{}, page{};
      if (!f->QorForm_Get_Page_Rects(&r, &usable, &page)) return false;
      f->QorForm_Set_Frame(r, Pt{r.left, r.top}, false);
      Grow(&r);
    }
    *aRect = r;
    return true;
  }
  if (!mView || !mView->Rpt) return false;
  if (aContent == 0) {
    const int32_t alerts = mView->AlertCount;
    mView->SRE_Layout_Full();
    *aRect = mView->ViewRect;
    if (mView->AlertCount == alerts) return true;
    // The layout said it does not fit 16-bit coordinates.
    Finish(aContent);
    AppLog_Line("picture export: too large");
    return false;
  }
  cSREPrint *print = mPage ? mPage->mPrint : nullptr;
  if (!print || print->View != mView) return false;
  // The page as the preview draws it; the flags are the printable's.
  const uint32_t flags = SREDraw_Printer | (mView->Rpt->CurPrtFmt != 1 ? 0x100u : 0u);
  Rect vr{};
  mView->SRE_Setup_Print_Page(mPage->mPaper, &vr, flags, mPage->mPageNum);
  if (mView->PrtPageNum != mPage->mPageNum) {
    Finish(aContent);
    return false;
  }
  Rect r = vr;
  if (aContent == GrphContent_DocItems) {
    Rect body = mView->PrtPageRect;
    if (auto *hf = dynamic_cast<cHdrFtr *>(mView->Rpt->HdrFtr))
      hf->HdrFtr_Get_Area(mView->PaperRect, mView->UseableRect, mView->PrtPageRect, &body);
    r = Rect{std::min(body.left, vr.left), std::min(body.top, vr.top), std::max(body.right, vr.right),
             std::max(body.bottom, vr.bottom)};
  } else if (aContent == GrphContent_DocPaper) {
    r = mPage->mPaper;
  }
  Grow(&r);
  *aRect = r;
  return true;
}

void cIMGrphConvSource::Draw(int16_t aContent) {
  if (mForm) {
    cQorForm *f = mForm->Form;
    const bool page = aContent != GrphContent_Doc && aContent != 0 && mPage;
    f->QorForm_Draw(page ? f->PrintBk != 0 : true, false, page);
    return;
  }
  int32_t steps = 0;
  mView->SRE_Draw(&steps);
  if (aContent == GrphContent_DocItems || aContent == GrphContent_DocPaper)
    mView->SRE_Draw_HeaderFooter(mView->PaperRect, mView->UseableRect, mView->PrtPageRect);
}

void cIMGrphConvSource::Finish(int16_t aContent) {
  if (mForm) {
    mForm->FormView_Update_Layout(false);
    return;
  }
  // A page leaves the view on the printed page's layout, a whole report
  // on the full one: it is laid out for its window again.
  mView->SRE_Layout(true, true);
}

Hdl cIMGrphConvSource::Render(int16_t aContent, Rect *aRect, Target aTarget) {
  GrPortRec saved;
  Gr_Save_Port(&saved);
  Hdl out = nullptr;
  if (Prepare(aContent, aRect)) {
    const Rect r = *aRect;
    FontMap *map = Font_Map();
    GrOffscreen off{};
    bool open = false;
    if (aTarget == Target_DIB) open = Gr_Begin_Offscreen_Port(r, &off, map);
    else if (aTarget == Target_EMF) open = Gr_Begin_EMF_Port(r, map, true) == 0;
    else open = Gr_Begin_WMF_Port(r, false, map) == 0;
    if (open) {
      Gr_Set_Clip_Rect(r, false);
      Draw(aContent);
      out = aTarget == Target_DIB ? Gr_End_Offscreen_Port(&off)
                                  : aTarget == Target_EMF ? Gr_End_EMF_Port() : Gr_End_WMF_Port(r);
    }
    Finish(aContent);
    if (!out && aTarget == Target_DIB) {
      AppLog_Line("picture export: no offscreen bitmap");
      Alert_Str_Res(7, ExportPage_Res, kTooLarge);
    }
  }
  Gr_Restore_Port(&saved);
  return out;
}

bool cIMGrphConvSource::GrphConv_Can_Make(bool aPage) {
  if (aPage || mForm) return true;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  Rect r{};
  const bool fits = Prepare(0, &r);
  if (fits) Finish(0);
  Gr_Restore_Port(&saved);
  if (fits) return true;
  AppLog_Line("picture export refused: too large");
  Alert_Str_Res(7, ExportPage_Res, kTooLarge);
  return false;
}

Hdl cIMGrphConvSource::GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) { return Render(0, aRect, Target_DIB); }
Hdl cIMGrphConvSource::GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) {
  return Render(0, aRect, aEnhanced ? Target_EMF : Target_WMF);
}
Hdl cIMGrphConvSource::GrphConv_Get_Page_DIBMapHdl(int16_t aContent, Rect *aRect) {
  return mPage ? Render(aContent, aRect, Target_DIB) : nullptr;
}
Hdl cIMGrphConvSource::GrphConv_Get_Page_PicHdl(int16_t aContent, Rect *aRect, bool aEnhanced) {
  return mPage ? Render(aContent, aRect, aEnhanced ? Target_EMF : Target_WMF) : nullptr;
}

void IMGrphConv_Install_Preview(const IMGrphConvPreviewHooks &aHooks) { gImgrphconvWinPreview = aHooks; }

const IMGrphConvPreviewHooks &IMGrphConv_Get_Preview() { return gImgrphconvWinPreview; }

bool IMGrphConv_Preview_Page(cSRE *aView, cFormView *aForm, IMGrphConvPage *aPage) {
  return gImgrphconvWinPreview.mPage && gImgrphconvWinPreview.mPage(aView, aForm, aPage);
}

void IMGrphConv_Run(cIMGrphConvSource *aSource) {
  cUWnd *w = GrphConv_Open(nullptr, aSource, aSource->GrphConv_Has_Page());
  if (!w) {
    AppLog_Line("Window is nil");
    return;
  }
  w->mDisposeOnClose = 0;   // the panel exports after its window closed
  cStr title;
  if (title.Str_Get_StrList_Item(7, ExportPage_Res, kTitle)) w->Wnd_Set_Title(&title);
  AppLog_Line("dialog opened: Export Picture");
  wModalResult = 0;
  Wnd_Run_Modal(w);
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  AppLog_Line("export picture done");
}

void IMGrphConv_Show(cSRE *aView, cFormView *aForm, const IMGrphConvPage *aPage) {
  if (!aView && !aForm) return;
  cIMGrphConvSource source(aView, aForm, aPage);
  IMGrphConv_Run(&source);
}
