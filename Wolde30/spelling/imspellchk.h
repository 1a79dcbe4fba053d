// Tools > Spelling over what the front document window shows: the report's
// editable text cells (a list's items one by one) and then its header and
// footer texts; or the form view's text fields and table cells; or the
// static texts of the form in the form editor. cIMSpellChk is the spell
// checker that walks them, shows each misspelled word in its place before
// the dialog asks about it, and writes a changed text back.
//
// Contract: only fields whose values are text and may be typed into are
// checked (IMSpell_Fld_Checked); nothing is checked while the report's
// Generator stays on or the current utility cannot be left. A changed cell
// is stored through the cell editor as typing would; a list item and a form
// field are stored into their own record. "Spell check complete!" ends every
// check, also a cancelled one, unless the dictionary was missing.
#pragma once

#include <cstdint>

#include "spellchk.h"

class cIMSRE;
class cIMSRpt;
class cQorForm;
class cFormView;
class cUtil;

class cIMSpellChk : public cSpellChk {
 public:
  cIMSRE *mView = nullptr;     // not owned: the front report view
  cIMSRpt *mRpt = nullptr;     // not owned
  cQorForm *mForm = nullptr;   // not owned: the form checked (modes 2 and 3)
  int32_t mMode = 1;           // 1 report, 2 form view, 3 form editor
  int32_t mCtrl = 0;           // position of the form control under check
  int32_t mRow = 0, mCol = 0;  // a table control's cell
  int32_t mLine = 0;           // report line; 0 for the header and footer
  int32_t mRptCol = 0;         // display position of the report column
  int32_t mListItem = 0;       // 0 the line's own record, n its n-th list item

  void Spell_Show_Word(int32_t aStart, int32_t aEnd) override;
  void Spell_Text_Changed(const cStr *aText) override;
  // The program's panels, answering its help topic for spelling.
  cSpellCPan *Spell_New_DlgPanel() override;
  cSpellOptCPan *Spell_New_OptPanel() override;

  // Checks one text kept at (line, report column, list item); the checked
  // text (changed or not) in aOut, and whether the walk goes on.
  bool IMSpell_Check_One(const cStr *aText, int32_t aLine, int32_t aRptCol, int32_t aItem, cStr *aOut);
  void IMSpell_Check_Cells();
  void IMSpell_Check_HdrFtr();
  void IMSpell_Check_FormView(cFormView *aView);
  void IMSpell_Check_FormEdit(cUtil *aEditor);

 private:
  bool IMSpell_Stopped() const { return mCanceled || !mOpened; }
  void IMSpell_Store_Cell(const cStr *aText);
  void IMSpell_Store_Item(const cStr *aText);
};

// A checker over the front report view, its engine session and lexicons
// opened; null when it cannot be made.
cIMSpellChk *IMSpell_New(cIMSRE *aView);
// Tools > Spelling (752).
void IMSpell_Cmd();
void IMSpell_Check_Report();
void IMSpell_Check_Form();
