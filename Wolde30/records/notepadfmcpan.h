// The notepad form's window (280): the field's text in a note pad and
// Done; Ctrl+Return presses Done. The text goes into the record form's
// record buffer; it is stored with the record on Enter. The field's choice
// list, when it has one, is offered in the pad as in a cell. A field whose
// cells may not be typed into is shown and not changed: typing, deleting
// and pasting tell why, and no choices are offered.
#pragma once

#include <string>

#include "cpan.h"
#include "notepad.h"
#include "recformwnd.h"

class cNotepadFmPad;

class cNotepadFmCPan : public cCPan {
 public:
  cNotepadFmPad *mPad = nullptr;   // not owned
  cFldValFm *mRec = nullptr;       // not owned
  cFld *mFld = nullptr;
  bool mStored = false;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void NotepadFmCPan_Done();
};

class cNotepadFmPad : public cNotePad {
 public:
  cNotepadFmCPan *mPanel = nullptr;   // not owned
  cFldValFm *mRec = nullptr;          // not owned
  cFld *mFld = nullptr;
  std::string mText;

  void NotePad_Get_Data(const char **aData, int32_t *aBytes) override;
  cTE *NotePad_Make_TE(int32_t aStart, int32_t aEnd, bool aDrawOnly) override;
  bool NotePad_Enter() override;
  bool NotePad_May_Change() override;
  bool Util_Click(Pt aPt) override;
  void Util_Draw_Content() override;
  bool Util_Do_KeyDown() override;
  void Util_Do_Char() override;
  bool Util_Context_Click(Pt) override;
};
