// The Spell Check dialog and its options dialog on Windows, installed into
// the spell checker (Spell_Win_Install).
//
// The Spell Check window (definition Spell_WndID) holds the panel
// cSpellCPan (the word, "Change To", the text, eight buttons, Always
// Suggest) and the suggestion list cSuggTabl (2501). It is made when a word
// first needs an answer and closed after every answer but Suggest: a run
// ends on a button without closing the window, and the checker closes it
// afterwards. The options window (SpellOpt_WndID) holds cSpellOptCPan (five
// options, New, Delete, OK, Cancel) and the learned words cUserWordTabl
// (2506); closing it, by any button, puts its word list into the user
// lexicon, OK the options.
//
// "Change To" holds at most 63 bytes of 8-bit text: a longer text typed by
// the user is cut when it is taken.
#pragma once

#include <string>
#include <vector>

#include "cpan.h"
#include "pnlcpan.h"
#include "spellchk.h"
#include "tablpnl.h"

class cSuggTabl;

class cSpellCPan : public cCPan {
 public:
  cSuggTabl *mSugg = nullptr;    // the window's second utility
  cSpellChk *mChk = nullptr;
  const char *mWord = nullptr;   // both owned by the check loop
  char *mChangeTo = nullptr;     // Spell_Max_Word bytes

  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // The word fields hold one line of at most 63 characters; Return is the
  // default button's.
  void CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) override;
  // Up and Down in "Change To" step through the suggestions, each put into
  // "Change To" selected, as a click on it would; at either end they stay.
  bool Util_Move_Focus(int16_t aDir) override;
  // The help topic of the dialog; none (0) here, an application's own.
  virtual int16_t SpellCPan_Get_HlpID() { return 0; }

  int16_t SpellCPan_Run(const char *aWord, const char *aSugg, char *aChangeTo, cSpellChk *aChk);
  void SpellCPan_End(int16_t aButton);
  void SpellCPan_Set_ChangeTo(const char *aText, bool aSelect);
};

class cSuggTabl : public cTablPnl {
 public:
  cSpellCPan *mPanel = nullptr;
  std::vector<std::string> mWords;
  int16_t mLastLine = 0;   // the line of the last click

  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Util_Move_Focus(int16_t aDir) override;
  // The chosen suggestion stays marked while the focus is in "Change To".
  void Util_Draw_Content() override;
  void Util_Leave() override;
  // The 0-separated suggestions, ended by an empty one.
  void SuggTabl_Fill(const char *aSugg);
  void SuggTabl_Chosen();
  // The suggestion aBy lines from the marked one (the first when none is
  // marked, kept within the list) marked and chosen.
  void SuggTabl_Step(int16_t aBy);
};

class cUserWordTabl : public cTablPnl {
 public:
  std::vector<std::u16string> mWords;

  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  void UserWordTabl_Fill();

 private:
  std::string mCell;   // the 8-bit text of the last cell asked for
};

class cSpellOptCPan : public cPnlCPan {
 public:
  cSpellChk *mChk = nullptr;
  cUserWordTabl *mWords = nullptr;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool PnlCPan_Apply() override;
};

// Installs the dialogs and a message-box alert into the spell checker.
void Spell_Win_Install();
// The panels the two windows are made with: the checker's own
// (Spell_New_DlgPanel, Spell_New_OptPanel), else the base classes.
cSpellCPan *Spell_Win_New_DlgPanel(cSpellChk *aChk);
cSpellOptCPan *Spell_Win_New_OptPanel(cSpellChk *aChk);
// The hooks Spell_Win_Install puts in, for test programs that wrap them.
SpellDlgHooks Spell_Win_Hooks();
// The open Spell Check window's panel, for test programs; null when none.
cSpellCPan *Spell_Win_Panel();
// The alert the window layer shows; a test program may log instead.
void Spell_Win_Set_Alert(void (*aAlert)(int16_t aList, int16_t aItem));
