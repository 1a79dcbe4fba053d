// The form editor's fill and border palette (panel 3606): four pop-up
// matrices, one under the other (1 fill colour, 2 fill pattern, 3 border
// colour, 4 border size), that show the selected objects' or the form's
// settings and change them at once. New objects take the settings shown.
//
// Contract: a value the selected objects do not share shows as no choice
// (a blank matrix); a new object then gets white, solid, black and 1 pixel
// for the matrices without a choice. The palette starts at those values.
#pragma once

#include "formpalcpan.h"

class cFormCtrl;

enum : int16_t { StylePal_FillColor = 1, StylePal_FillPat = 2, StylePal_BorderColor = 3, StylePal_BorderSize = 4 };

class cFormStylePalCPan : public cFormPalCPan {
 public:
  ErrCd CPan_Load_Res(int16_t aResID) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aInPopUp) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void FormPal_Show_State() override;

  void StylePal_Show(uint32_t aFillColor, int16_t aFillPat, uint32_t aBorderColor, int16_t aBorderSize);
  void StylePal_Show_Sel();
  void StylePal_Show_Form();
  void StylePal_Apply_To_Ctrl(cFormCtrl *aCtrl);
};
