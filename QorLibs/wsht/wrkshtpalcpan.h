// The worksheet palette's panel (panel WrkSht_Pal_ResID): the window's ID, name ID and
// name, its frame type, New Util (a control panel, a multi-page panel or a
// list/grid panel; its closed face always reads "New Util:", the item of
// its list after its cells), and Save, Cancel (closes the palette), Show
// ... and Attr. ... (the window's attribute sheet).
#pragma once

#include "cpan.h"

class cWrkShtWnd;
class cWrkShtUtilTabl;

class cWrkShtPalCPan : public cCPan {
 public:
  cWrkShtUtilTabl *mList = nullptr;
  cWrkShtWnd *mWrkWnd = nullptr;
  cUWnd *mModel = nullptr;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void Util_Will_Hide() override;

  // Shows the model's fields in the edit texts and the frame type.
  void WrkShtPal_Show_Model();
};

// Items of panel WrkSht_Pal_ResID.
enum : int16_t {
  WrkShtPal_ID = 1, WrkShtPal_NameID = 2, WrkShtPal_Name = 3,                           // edit texts
  WrkShtPal_Save = 1, WrkShtPal_Cancel = 2, WrkShtPal_Show = 3, WrkShtPal_Attr = 4,     // buttons
  WrkShtPal_Frame = 1, WrkShtPal_NewUtil = 2,                                           // pop-up matrices
};

// The cell a palette's "New ..." matrix shows on its closed face: the item
// of its list after its cells ("New Util:", "New Item:"), so that the face
// says what the matrix does, not what it did last.
int16_t WrkSht_Face_Cell(const cCPan &aPanel, int16_t aNum);
