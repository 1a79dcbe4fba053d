// The format panel cFmtCPan and the "Text Attributes" dialog (window
// FmtCPan_TextAttrWnd).
//
// The panel shows a style in six pop-up matrices (1 font, 2 size, 3 style,
// 4 alignment with the vertical alignment from cell 5, 5 spacing, 6 colour)
// and a sample of text in user item 1. Its cFmtPalMenu (owned, made when the
// panel is read) maps a chosen cell to a change of the style and marks the
// cells of the current values; every change redraws the sample. mStyle is
// the style shown, fields the panel cannot show reading as keep.
#pragma once

#include "cpan.h"
#include "fmtmenu.h"

// Matrices of the format panel.
enum : int16_t {
  FmtMx_Font = 1,
  FmtMx_Size = 2,
  FmtMx_Style = 3,
  FmtMx_Align = 4,
  FmtMx_Leading = 5,
  FmtMx_Color = 6,
};
constexpr int16_t FmtCPan_Align_Separator = 4;   // the disabled cell of the alignment matrix

class cFmtCPan : public cCPan {
 public:
  cFmtPalMenu *mFmt = nullptr;   // owned
  TInfo mStyle = {};

  void Obj_Init() override;
  void Obj_Dispose() override;
  ErrCd CPan_Load_Res(int16_t aResID) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;

  virtual void FmtCPan_Get_Sample_Text(cStr *aOut);
  virtual void FmtCPan_Draw_Sample();

  // Merges the style into what the panel shows (fields that differ read as
  // keep); FmtCPan_Set_Style shows it alone.
  void FmtCPan_Show_Style(const TInfo &aStyle);
  void FmtCPan_Set_Style(const TInfo &aStyle);

 private:
  void Show_Cells();
  // The font matrix's separator cell, 0 without recent fonts.
  int16_t Font_Separator() const;
};

// Edits aStyle in the "Text Attributes" dialog; true when OK ended it, the
// panel's style then copied into aStyle. A help number of 0 hides the page
// tabs.
bool Text_Attr_Dialog(TInfo *aStyle, int16_t aHelpNum);
// The panel of the last dialog while it runs (tests read where its matrices
// are); null otherwise.
cFmtCPan *Text_Attr_Current_Panel();
