// The picture export of the front document's report: the source that draws
// the whole report into an offscreen bitmap or a metafile for the Export
// Picture dialog, and the Export menu's Picture ... that opens the dialog.
//
// Contract: a picture is drawn from the report laid out whole at full size
// and the view takes its window layout again afterwards, the drawing port
// restored. A report too large for 16-bit coordinates or for an offscreen
// bitmap gives no picture, and the user is told. The dialog runs modally;
// nothing stays open after it.
#pragma once

#include "grphconv.h"

class cIMSRE;

class cIMGrphConvSource : public cGrphConvSource {
 public:
  explicit cIMGrphConvSource(cIMSRE *aView) : mView(aView) {}
  Hdl GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) override;
  Hdl GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) override;

 private:
  // Lays the report out whole; false (the user told) when it does not fit.
  bool Prepare(Rect *aRect);
  void Finish();

  cIMSRE *mView;   // not owned
};

// Opens the Export Picture dialog on the report view given and runs it.
void IMGrphConv_Show(cIMSRE *aView);
