// The New File chooser (window definition NewFile_ResID): the frame panel
// cNewFilePnlCPan (OK, Cancel) over the whole window, the template list
// cNewFileTabl (NewFile_List_ResID) and the choice panel
// cNewFileChoiceCPan (NewFile_Choice_ResID) with the punch buttons "New
// File" and "New from Template" and the choice's description (string list
// NewFile_ResID, kind 6). The list shows the templates of the program's and
// the user's Templates folders (tmpllist.h).
//
// OK, a double click on a template line, or a double click on the mode
// button pressed last, accepts: the window closes, then a new empty
// document is made (New File, or template mode without a selected
// template) or the chosen template is opened as an untitled document
// without records. Cancel and the close box make nothing. One chooser is
// shown at a time; showing it again brings it forward.
#pragma once

#include "applists.h"
#include "cpan.h"
#include "pnlcpan.h"
#include "tablpnl.h"
#include "tmpllist.h"

class cFileInfo;
class cNewFileTabl;
class cNewFileChoiceCPan;

enum : int16_t { NewFile_HelpTopic = 79 };
enum : int16_t { NewFileButt_Default = 1, NewFileButt_Template = 2 };   // the choice panel's punch buttons
enum : int16_t { NewFileText_Label = 1, NewFileText_Descr = 2 };        // its static texts

class cNewFilePnlCPan : public cPnlCPan {
 public:
  cFileInfo *mTemplate = nullptr;   // the chosen template's file (a copy, owned)
  uint8_t mNewDefault = 0;
  uint8_t mAccepted = 0;
  cNewFileTabl *mTabl = nullptr;
  cNewFileChoiceCPan *mChoice = nullptr;

  void Obj_Dispose() override;
  bool PnlCPan_Apply() override;
  int16_t PnlCPan_Get_HlpID(int16_t) override { return NewFile_HelpTopic; }
  void PnlCPan_Close() override;
};

class cNewFileTabl : public cTablPnl {
 public:
  cTmplList *mList = nullptr;   // owned
  cNewFilePnlCPan *mPanel = nullptr;

  void Obj_Dispose() override;
  void Util_Draw_Content() override;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Will_Click_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // A line chosen by the keys switches to template mode as a click does.
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;

  // The selected template line, 0 when none.
  int16_t NewFileTabl_Sel_Line() const;
  void NewFileTabl_Select(int16_t aLine);

 private:
  void Draw_Empty_Note();
};

class cNewFileChoiceCPan : public cCPan {
 public:
  cNewFilePnlCPan *mPanel = nullptr;
  int16_t mLastPressed = NewFileButt_Default;

  void Util_Will_Show() override;
  bool Util_Click(Pt aPt) override;
  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) override;
};

// Builds and shows the chooser, or brings forward the one shown.
void NewFile_Show();
// New File (aNewDefault) or template mode: the label, the pressed button
// and the description follow; template mode without a selected line
// selects the first template.
void NewFile_Set_Mode(cNewFilePnlCPan *aPanel, bool aNewDefault, bool aRedraw);
// Accepts the chooser: the default document when aNewDefault, else the
// template of aTemplate (a line's file, copied) or, without one, of the
// selected line (the default document when none is selected), and closes it.
void NewFile_Accept(cNewFilePnlCPan *aPanel, bool aNewDefault, const cFileInfo *aTemplate);
// File > Open Template: a document chosen in the Open dialog opens as an
// untitled document without records, the chosen file left as it was.
void NewFile_Open_Template_Cmd();
// The chooser shown, for the test programs; null when none.
cNewFilePnlCPan *NewFile_Panel();
