// The picture export of the front document: the source that draws its
// report, or the form shown in the report's place, into an offscreen
// bitmap or a metafile for the Export Picture dialog, whole or as the page
// the print preview shows; and the Export menu's Picture ... that opens
// the dialog.
//
// Contract: a whole report is drawn laid out whole at full size, a whole
// form placed at the origin at its own size; a page is drawn as it prints,
// by area: 1 the report's grid area on the page (a form alone), 2 with the
// page's body between header and footer (a form on its paper), 3 the whole
// paper. Afterwards the view takes its window layout again and the drawing
// port is restored. Every picture's rectangle grows by one at its right and
// bottom. A picture too large for 16-bit coordinates or for an offscreen
// bitmap is not made, and the user is told. The dialog runs modally;
// nothing stays open after it.
#pragma once

#include "grphconv.h"

class cFormView;
class cSRE;
class cSREPrint;
class FontMap;

// The page the print preview shows: its paper, its number and, for a
// report, the printable whose page-break tables the preview built.
struct IMGrphConvPage {
  Rect mPaper{};
  int16_t mPageNum = 1;
  cSREPrint *mPrint = nullptr;   // not owned; null for a form
};

class cIMGrphConvSource : public cGrphConvSource {
 public:
  // A report view, or a form view (which wins); a page when a preview is
  // shown (not owned, kept for the source's life).
  cIMGrphConvSource(cSRE *aView, cFormView *aForm, const IMGrphConvPage *aPage)
      : mView(aView), mForm(aForm), mPage(aPage) {}
  Hdl GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) override;
  Hdl GrphConv_Get_Page_DIBMapHdl(int16_t aContent, Rect *aRect) override;
  Hdl GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) override;
  Hdl GrphConv_Get_Page_PicHdl(int16_t aContent, Rect *aRect, bool aEnhanced) override;
  bool GrphConv_Supports_HdrFtr() override { return mForm == nullptr; }
  bool GrphConv_Has_Page() override { return mPage != nullptr; }
  bool GrphConv_Get_Paper(Rect *aPaper) override {
    if (mPage) *aPaper = mPage->mPaper;
    return mPage != nullptr;
  }
  // A whole report laid out too large for 16-bit coordinates is refused
  // with a message.
  bool GrphConv_Can_Make(bool aPage) override;

 private:
  enum Target { Target_DIB, Target_WMF, Target_EMF };
  // aContent 0 is the whole document, else the page's area.
  Hdl Render(int16_t aContent, Rect *aRect, Target aTarget);
  // Lays the source out and gives its rectangle; false (the user told)
  // when there is nothing to draw or it does not fit.
  bool Prepare(int16_t aContent, Rect *aRect);
  void Draw(int16_t aContent);
  void Finish(int16_t aContent);
  FontMap *Font_Map() const;

  cSRE *mView;
  cFormView *mForm;
  const IMGrphConvPage *mPage;
};

// Opens the Export Picture dialog on the source and runs it.
void IMGrphConv_Run(cIMGrphConvSource *aSource);
// The Export menu's Picture ... on a report view, or on the form view
// shown in its place, with the page the preview shows (null without one).
void IMGrphConv_Show(cSRE *aView, cFormView *aForm, const IMGrphConvPage *aPage);
// What the picture export asks of the print preview above it, installed by
// the program at start-up: the page the preview shows of the report view
// aView, or of the form view aForm shown in its place; false when no preview
// is shown or it shows something else. Null: no preview is ever shown, and
// the export draws the whole report or form.
struct IMGrphConvPreviewHooks {
  bool (*mPage)(cSRE *aView, cFormView *aForm, IMGrphConvPage *aPage) = nullptr;
};
void IMGrphConv_Install_Preview(const IMGrphConvPreviewHooks &aHooks);
const IMGrphConvPreviewHooks &IMGrphConv_Get_Preview();
// Through the installed preview: false without one.
bool IMGrphConv_Preview_Page(cSRE *aView, cFormView *aForm, IMGrphConvPage *aPage);
