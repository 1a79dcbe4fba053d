// The form editor's palettes: control panels that act at once on the form
// editor they serve and show its state. cFormPalCPan is their base: it
// answers the editor to act on (FormEdit, or whatever a subclass finds,
// such as the editor shown in the active window) and shows the editor's
// state again when its tab is brought up to date.
//
// Contract: every operation asks FormPal_Get_FormEdit anew and does
// nothing (or only the panel base's handling) without an editor; a
// palette never owns its editor.
#pragma once

#include "cpan.h"
#include "feditlists.h"

class QorFormEdit;

class cFormPalCPan : public cCPan {
 public:
  QorFormEdit *FormEdit = nullptr;   // not owned
  Pt mDefSize{0, 0};                 // the panel's size as defined

  ErrCd CPan_Load_Res(int16_t aResID) override;
  // A palette keeps its defined size wherever its tab places it.
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override;
  // Its buttons and matrices move with it.
  void Util_Set_Rect(const Rect &aRect, int16_t aMoveItems, bool aInval) override;

  virtual QorFormEdit *FormPal_Get_FormEdit() { return FormEdit; }
  // Shows the editor's tool, selection or style again.
  virtual void FormPal_Show_State() {}
};
