// The context menus shown and run through the windows the program installs.
#include "imctxrun.h"

namespace {
const IMCtxRunHooks *gRun = nullptr;
}

void IMCtx_Install_Run(const IMCtxRunHooks *aHooks) { gRun = aHooks; }

bool IMCtx_Show(int16_t aMenu, const IMCtxAt &aAt) {
  return gRun && gRun->mShow ? gRun->mShow(aMenu, aAt) : false;
}

int16_t IMCtx_Track(int16_t aMenu) { return gRun && gRun->mTrack ? gRun->mTrack(aMenu) : 0; }

bool IMCtx_SRE_Click(cIMSRE *aView, Pt aPt) {
  return gRun && gRun->mSRE_Click ? gRun->mSRE_Click(aView, aPt) : false;
}

void HdrFtr_Show() {
  if (gRun && gRun->mHdrFtr_Show) gRun->mHdrFtr_Show();
}
