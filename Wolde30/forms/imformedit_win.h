// The application's form editor window class cIMFormEdit (imformedit.h
// holds its field placing without the window).
#pragma once

#include "imformedit.h"
#include "qorformedit.h"

class cIMDocWnd;

class cIMFormEdit : public QorFormEdit {
 public:
  cIMDocWnd *mDocWnd = nullptr;   // not owned
  int32_t mLoggedAt[2] = {0, 0};  // the first object's centre last told the log
  Rect mLoggedSel{};               // the selected objects' bounds last told the log
  int32_t mLoggedEdge = 0;         // a selected table's first column edge last told the log
  int32_t mLoggedFrame[4] = {};    // the form's frame on the screen last told the log

  void Obj_Dispose() override;
  bool Util_Enable_EditItems() override;
  bool Util_Enable_PasteItem() override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  void Util_Show_Active(bool aOn) override;
  void Util_Will_Hide() override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  void FormEdit_Close() override;
  void FormEdit_Sel_Changed() override;
  void FormEdit_Text_Cmd(int16_t aItem) override;
  // Object Properties for selected objects, else Form Properties.
  void FormEdit_Show_Properties() override;
  void FormEdit_Ruler_Changed() override;
  cFormToolPalCPan *FormEdit_Get_ToolPal() override;
  cFormTextPalCPan *FormEdit_Get_TextPal() override;
  cFormStylePalCPan *FormEdit_Get_StylePal() override;
  void FormEdit_Ctrl_Made() override;
  void IMFormEdit_Log_Frame();
  // The help topics of the properties dialogs' pages: one for Form
  // Properties, one per Object Properties page.
  int16_t FormEdit_Help_FormPg1() override { return 1506; }
  int16_t FormEdit_Help_FormPg2() override { return 1506; }
  int16_t FormEdit_Help_ObjPg1() override { return 1520; }
  int16_t FormEdit_Help_ObjPg2() override { return 1521; }
  int16_t FormEdit_Help_ObjPg3() override { return 1522; }
  int16_t FormEdit_Help_ObjPg4() override { return 1523; }

  // Places an object for the field at aPt (form coordinates) through an
  // undoable action, drawn and selected; false when it could not be made.
  bool IMFormEdit_Add_FldCtrl(uint16_t aFileID, uint16_t aFldID, Pt aPt);
  // Marks the document changed when the editor has changed the form.
  void IMFormEdit_Note_Changes();
  // Tells the log where the first object lies on the screen.
  void IMFormEdit_Log_Place();
  // The selected objects' bounds on the form, each time they change.
  void IMFormEdit_Log_Sel();
  void IMFormEdit_Log_Table_Edge();
  void IMFormEdit_Log_Scrap_Pict();
};

// Makes the editor over the form of a document window's form view.
cUtil *IMFormEdit_Make(cIMDocWnd *aWnd, cUtil *aFormView);
// The form editor shown in the front document window, or null.
cIMFormEdit *IMFormEdit_Find_Shown();
// Installs the editor's maker into the document windows.
void IMFormEdit_Install();
