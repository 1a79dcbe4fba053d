// The form editor's text palette (panel 3608): the text style of the
// selected objects in four pop-up matrices (1 font, 2 size, 3 colour,
// 4 spacing) and nine buttons (bold, italic, underline; left, centre and
// right justification; top, centre and bottom vertical justification).
// A choice changes the selected objects at once, and new objects take the
// style shown.
//
// Contract: mTInfo is the style shown; a field the selected objects do not
// share holds its mixed marker (formpalcalc.h) and changes nothing. The
// style bits are kept per bit: mMixedBits holds the bits the selection
// does not share, and a style button changes only its own bit on each
// object, so Bold over an italic and a bold object leaves the italic one
// italic. The style shown stays when the selection empties.
#pragma once

#include "formpalcpan.h"
#include "teinfo.h"

class cFormCtrl;

enum : int16_t { TextPal_Font = 1, TextPal_Size = 2, TextPal_Color = 3, TextPal_Spacing = 4 };
constexpr int16_t TextPal_Font_Cells = 15;

class cFormTextPalCPan : public cFormPalCPan {
 public:
  TInfo mTInfo = {};
  uint8_t Bold = 0, Italic = 0, Underline = 0, Outline = 0, Shadow = 0;
  uint8_t mMixedBits = 0;   // the style bits the selection does not share

  ErrCd CPan_Load_Res(int16_t aResID) override;
  bool Util_Click(Pt aPt) override;
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aInPopUp) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void FormPal_Show_State() override { TextPal_Show_Sel(); }

  void TextPal_Show_Sel();
  void TextPal_Show();
  // Puts the flags into the style; with aApply the editor's selection takes
  // it, aToggled (a style bit, 0 for none) being the bit just changed.
  void TextPal_Apply(bool aApply, uint8_t aToggled = 0);
  void TextPal_Apply_To_Ctrl(cFormCtrl *aCtrl);

 private:
  int16_t Font_Cell() const;
  void Toggle_Bit(uint8_t aBit);
};
