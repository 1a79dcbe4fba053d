// The picture export dialog: a multi-page panel (definition GrphConv_ResID) that asks
// its source for pictures, shows the one to be exported in its preview,
// and on closing after OK exports it to a file by the name's extension or
// to the clipboard.
//
// Contract: nothing is exported before the window closes after OK;
// Cancel exports nothing. The source is not owned. The file is asked with
// GrphConv_Ask_Path (the Save As dialog); an export's error is shown to
// the user through GrphConv_Report.
#pragma once

#include "grphconv.h"
#include "pnlcpan.h"
#include "pnllists.h"

class cUWnd;

struct GrphConvOptions {
  int32_t mDest;      // GrphDest_Disk or GrphDest_Scrap
  int16_t mContent;   // GrphContent_*
};

class cGrphConvCPan : public cPnlCPan {
 public:
  GrphConvOptions mOptions{GrphDest_Disk, GrphContent_Doc};
  cGrphConvSource *mSource = nullptr;   // not owned
  bool mHasPage = false;
  uint8_t mApplied = 0;
  int16_t mLastErr = 0;

  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override { return aPage == 0 ? 0 : cPnlCPan::PnlCPan_Get_HlpID(aPage); }
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;

  virtual GrphConvOptions GrphConv_Default_Options() { return GrphConvOptions{GrphDest_Disk, GrphContent_Doc}; }
  // The path to export to; false when the user cancelled.
  virtual bool GrphConv_Ask_Path(UniChar *aOut, int32_t aCap);
  virtual void GrphConv_Report(int16_t aErr);

  void GrphConv_Setup(const GrphConvOptions &aOptions, cGrphConvSource *aSource, bool aHasPage);
  void GrphConv_Set_Dest(int32_t aDest);
  int16_t GrphConv_Export_To_Disk(const UniChar *aPath);
};

// The dialog's window, its panel set up; null when it cannot be made (the
// panel is then disposed).
cUWnd *GrphConv_Open(cGrphConvCPan *aPanel, cGrphConvSource *aSource, bool aHasPage);
