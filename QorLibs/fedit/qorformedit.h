// The form editor QorFormEdit: the utility in which the user designs a
// form on its sheet of paper: the grey sheet with its white printable area,
// the form with its layout grid under the objects, the selection's handles,
// two pixel scroll bars and the wheel. Presses select, move, duplicate
// (Ctrl at the drop), resize and create objects with the current tool,
// draw a rubber band, and move the form frame on its page; the arrows
// nudge, Delete deletes, Escape closes; static texts are typed in place.
//
// Contract: the editor points at its form and never owns it; its window
// side is this utility and the selection, the commands and the undoable
// actions are the portable editor core it owns (formeditcore.h), whose
// hooks this utility answers. Every change starts its undoable action
// first; drag feedback is drawn inverted on the window and the form is
// redrawn only through invalidation after the drop. Hiding the editor
// drops an undoable action that targets it.
#pragma once

#include "formctrl.h"
#include "formeditcore.h"
#include "formeditsbar.h"
#include "util.h"

class QorFormEdit;
class cQorForm;
class cFormToolPalCPan;
class cFormTextPalCPan;
class cFormStylePalCPan;

// The editor core as the window's editor answers its hooks.
class cFormEditHost : public cFormEditCore {
 public:
  QorFormEdit *mEdit = nullptr;   // not owned
  void FormEdit_Inval(const Rect &aRect) override;
  void FormEdit_Invert_Entry(int16_t aType, uint32_t aEntry) override;
  bool FormEdit_Can_Leave_Cur() override;
  void FormEdit_Leave_Cur() override;
  void FormEdit_Become_Current(bool aOn) override;
  void FormEdit_Sel_Changed() override;
  void FormEdit_Pals_VDate() override;
  cObj *FormEdit_Undo_Wnd() override;
  uint32_t FormEdit_Suspend_TextEdit(int32_t *aSelStart, int32_t *aSelEnd) override;
  void FormEdit_Resume_TextEdit(uint32_t aPos, int32_t aSelStart, int32_t aSelEnd) override;
  bool FormEdit_Types_In(const cTE *aTE) override;
};

// FormHit kinds of the editor beyond the form's own.
enum : uint16_t { FormEditHit_Frame = 4, FormEditHit_Band = 5, FormEditHit_FormDouble = 15 };
// The clipboard codes the editor writes and reads.
enum : int16_t { FormEdit_Scrap_Text = 1, FormEdit_Scrap_Wide = 2, FormEdit_Scrap_FMCT = 7 };

class QorFormEdit : public cUtil {
 public:
  cFormEditHost *mCore = nullptr;   // owned
  cFormEditSBar *VSBar = nullptr;   // owned
  cFormEditSBar *HSBar = nullptr;   // owned

  // ---- utility slots --------------------------------------------------------------
  void Obj_Dispose() override;
  void Util_Show_Active(bool aOn) override;
  bool Util_Move_Focus(int16_t aDir) override;
  bool Util_Do_KeyDown() override;
  bool Util_Can_Leave() override;
  void Util_Leave() override;
  bool Util_Do_Paste() override;
  void Util_Will_Show() override;
  void Util_Will_Hide() override;
  void Util_Shown_Changed(bool aShown) override;
  void Util_Draw_Active(bool aActive) override;
  void Util_Layout() override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_MouseWheel(int16_t aCode, Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;

  // ---- hooks for the application ----------------------------------------------------
  virtual void FormEdit_Sel_Changed() {}
  // The palettes show the selection's settings again: every control
  // palette validates its controls, the status bar with them.
  virtual void FormEdit_Pals_VDate();
  virtual void FormEdit_Close();
  // A new object was made with a tool: back to the arrow unless the tool is kept.
  virtual void FormEdit_Ctrl_Made();
  // The palettes that serve this editor, none without them: the tools
  // palette learns of tool changes and new objects, and new objects take
  // the text palette's style.
  virtual cFormToolPalCPan *FormEdit_Get_ToolPal() { return nullptr; }
  virtual cFormTextPalCPan *FormEdit_Get_TextPal() { return nullptr; }
  virtual cFormStylePalCPan *FormEdit_Get_StylePal() { return nullptr; }
  // The tool palette shows the tool and grid state again.
  virtual void FormEdit_Refresh_ToolPal();
  // A choice of the text menu: 1 Cut, 2 Copy, 3 Paste, 4 Delete.
  virtual void FormEdit_Text_Cmd(int16_t) {}
  // The Object Properties or Form Properties dialog (the application's).
  virtual void FormEdit_Show_Properties() {}
  // The mouse's point while a move, a band or the form frame is dragged.
  virtual void FormEdit_Track_Point(Pt) {}
  // The ruler's zero or guides were changed by the mouse or its menus.
  virtual void FormEdit_Ruler_Changed() {}
  // Help topics of the Form Properties pages (1 Attributes, 2 Appearance)
  // and of the Object Properties pages (1 Appearance, 2 Text Attributes,
  // 3 Styles, 4 Data); 0 leaves the dialog's own.
  virtual int16_t FormEdit_Help_FormPg1() { return 0; }
  virtual int16_t FormEdit_Help_FormPg2() { return 0; }
  virtual int16_t FormEdit_Help_ObjPg1() { return 0; }
  virtual int16_t FormEdit_Help_ObjPg2() { return 0; }
  virtual int16_t FormEdit_Help_ObjPg3() { return 0; }
  virtual int16_t FormEdit_Help_ObjPg4() { return 0; }

  // ---- operations ----------------------------------------------------------------------
  cQorForm *FormEdit_Form() const { return mCore ? mCore->Form : nullptr; }
  void FormEdit_Set_Tool(int16_t aTool);
  void FormEdit_Update_Layout(bool aScrollSizes);
  bool FormEdit_Hit_Test(Pt aPt, FormHit *aHit);
  void FormEdit_Draw_Sel();
  void FormEdit_Scroll_Into_View(const Rect &aRect);
  bool FormEdit_Autoscroll(Pt aPt, bool aX, bool aY, int16_t *aDx, int16_t *aDy);
  void FormEdit_Show_Grid(bool aShow);
  bool FormEdit_Start_TextEdit(uint32_t aPos, int16_t aSelStart, int16_t aSelEnd);
  bool FormEdit_End_TextEdit();
  cFormCtrl *FormEdit_New_Ctrl(int16_t aKind);
  // A new object of the form takes the palettes' style (not a picture).
  void FormEdit_Take_Palettes(cFormCtrl *aCtrl);

  // ---- clipboard (formeditclip.cpp) -----------------------------------------------------
  // False on any clipboard failure, so that Cut then deletes nothing.
  bool FormEdit_Copy();
  bool FormEdit_Cut();
  // Pastes with the group's top-left at a window point; (0, 0) centres it
  // in the form frame.
  bool FormEdit_Paste_At(Pt aPt);

  // ---- context menus (formeditmenu.cpp): a choice by sub-menu and item -------------------
  void FormEdit_Objs_Cmd(int16_t aSub, int16_t aItem, Pt aPt);
  void FormEdit_Page_Cmd(int16_t aSub, int16_t aItem, Pt aPt);

  // ---- tracking (formedittrack.cpp) -------------------------------------------------------
  bool FormEdit_Track_Ctrl(Pt aPt, const FormHit &aHit);
  bool FormEdit_Track_Band(Pt aPt);
  bool FormEdit_Track_Frame(Pt aPt, const FormHit &aHit);
  bool FormEdit_Track_New(Pt aPt, const FormHit &aHit);

 private:
  void FormEdit_Make_Bars();
  void FormEdit_Fit_Bars();
  Rect FormEdit_Content_Rect();
  void FormEdit_Move_Sel(Pt aPt);
  bool FormEdit_Resize_Ctrl(Pt aPt, const FormHit &aHit);
  bool FormEdit_Paste_Text(Pt aPt);
  bool FormEdit_Paste_Picture(Pt aPt);
  bool FormEdit_Add_Pasted(cFormCtrl *aCtrl);
  bool FormEdit_Ruler_Click(Pt aPt);
};

// Finishes a constructed editor over a form (the form's record set to none,
// the arrow tool); none without a form.
QorFormEdit *FormEdit_New(QorFormEdit *aEdit, cQorForm *aForm);
