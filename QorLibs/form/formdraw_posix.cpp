// Natively there is no drawing port: the form and its objects draw nothing.
// The Windows build draws them through the graphics layer (formdraw_win.cpp).
#include "pict.h"
#include "qorform.h"
#include "tablectrl.h"

void cFormCtrl::Ctrl_Draw() {}
void cFormCtrl::Ctrl_Draw_Handles() {}
void cCircleCtrl::Ctrl_Draw() {}
void cCircleCtrl::Ctrl_Draw_Handles() {}
void cLineCtrl::Ctrl_Draw() {}
void cLineCtrl::Ctrl_Draw_Handles() {}
void DBTextCtrl::Ctrl_Draw() {}
void cStaticTextCtrl::Ctrl_Draw() {}
void cImageCtrl::Ctrl_Draw() {}
void cTableCtrl::Ctrl_Draw() {}
void cTableCtrl::TableCtrl_Draw_Sums() {}
void cQorForm::QorForm_Draw(bool, bool, bool) {}
void cQorForm::QorForm_Draw_Border() {}
// Natively there is no mouse to follow: resizing by a handle answers false.
bool cFormCtrl::Ctrl_Track_Resize(int16_t, Pt, const Rect &, const Rect &) { return false; }
bool cLineCtrl::Ctrl_Track_Resize(int16_t, Pt, const Rect &, const Rect &) { return false; }
bool cTableCtrl::Ctrl_Track_Resize(int16_t, Pt, const Rect &, const Rect &) { return false; }
