// The report's picture export (see imgrphconv.h).
#include "imgrphconv.h"

#include "applog.h"
#include "grclip.h"
#include "grpict.h"
#include "grport.h"
#include "grphconvcpan.h"
#include "imsre.h"
#include "imsrpt.h"
#include "msgbox.h"
#include "msgloop.h"
#include "str.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
constexpr int16_t kMsgList = 1086, kTooLarge = 21, kTitle = 22;
}  // namespace

bool cIMGrphConvSource::Prepare(Rect *aRect) {
  if (!mView || !mView->Rpt) return false;
  const int32_t alerts = mView->AlertCount;
  mView->SRE_Layout_Full();
  *aRect = mView->ViewRect;
  if (mView->AlertCount == alerts) return true;
  // The layout said it does not fit 16-bit coordinates.
  Finish();
  AppLog_Line("picture export: too large");
  return false;
}

void cIMGrphConvSource::Finish() { mView->SRE_Layout(true, true); }

Hdl cIMGrphConvSource::GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) {
  GrPortRec saved;
  Gr_Save_Port(&saved);
  Hdl dib = nullptr;
  if (Prepare(aRect)) {
    GrOffscreen off{};
    if (Gr_Begin_Offscreen_Port(*aRect, &off, mView->Rpt->mFontMap)) {
      Gr_Set_Clip_Rect(*aRect, false);
      int32_t steps = 0;
      mView->SRE_Draw(&steps);
      dib = Gr_End_Offscreen_Port(&off);
    }
    Finish();
    if (!dib) {
      AppLog_Line("picture export: no offscreen bitmap");
      Alert_Str_Res(7, kMsgList, kTooLarge);
    }
  }
  Gr_Restore_Port(&saved);
  return dib;
}

Hdl cIMGrphConvSource::GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) {
  GrPortRec saved;
  Gr_Save_Port(&saved);
  Hdl bits = nullptr;
  if (Prepare(aRect)) {
    const Rect r = *aRect;
    if (aEnhanced ? Gr_Begin_EMF_Port(r, mView->Rpt->mFontMap, true) == 0
                  : Gr_Begin_WMF_Port(r, false, mView->Rpt->mFontMap) == 0) {
      Gr_Set_Clip_Rect(r, false);
      int32_t steps = 0;
      mView->SRE_Draw(&steps);
      bits = aEnhanced ? Gr_End_EMF_Port() : Gr_End_WMF_Port(r);
    }
    Finish();
  }
  Gr_Restore_Port(&saved);
  return bits;
}

void IMGrphConv_Show(cIMSRE *aView) {
  if (!aView) return;
  cIMGrphConvSource source(aView);
  cUWnd *w = GrphConv_Open(nullptr, &source, false);
  if (!w) {
    AppLog_Line("Window is nil");
    return;
  }
  w->mDisposeOnClose = 0;   // the panel exports after its window closed
  cStr title;
  if (title.Str_Get_StrList_Item(7, kMsgList, kTitle)) w->Wnd_Set_Title(&title);
  AppLog_Line("dialog opened: Export Picture");
  wModalResult = 0;
  Wnd_Run_Modal(w);
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  AppLog_Line("export picture done");
}
