// The Spell Check and Spell Check Options dialogs (see the header).
#include "spellcpan.h"

#include <windows.h>

#include <cstring>

#include "blktbl.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "spelleng.h"
#include "spelllists.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int16_t kStrListKind = 6;

cSpellCPan *gSpellcpanWinPanel = nullptr;
void (*gAlert)(int16_t, int16_t) = nullptr;

std::u16string U16(const cStr &s) {
  std::u16string r;
  for (int32_t i = 0; i < s.mLen; ++i) r += s.Str_Get_Char(i);
  return r;
}

// The 8-bit form of a field's text, cut to what a word buffer holds.
void To_Word(const cStr &aText, char *aOut) {
  std::string n = Spell_To_Narrow(U16(aText));
  if (n.size() > static_cast<size_t>(Spell_Max_Word - 1)) n.resize(Spell_Max_Word - 1);
  std::memcpy(aOut, n.c_str(), n.size() + 1);
}

void Set_Narrow(cStr *aOut, const char *aText) {
  std::u16string w = Spell_To_Wide(aText, std::strlen(aText));
  aOut->Str_Set_WChars(w.data(), static_cast<int32_t>(w.size()));
}

// A utility window of a definition holding the given objects as its first
// utilities; null (the objects freed) when it cannot be made.
cUWnd *Open_Wnd(int16_t aResID, cUtil *aFirst, cUtil *aSecond, const cStr *aTitle) {
  Pnl_Init();
  cUtil *utils[2] = {aFirst, aSecond};
  cUWnd *w = UWnd_Create_Res(new cUWnd, aResID, utils, 2);
  for (int16_t i = 0; i < 2; ++i)
    if (!w || w->UWnd_Get_Util(static_cast<int16_t>(i + 1)) != utils[i]) Obj_Free_Storage(utils[i]);
  if (!w) return nullptr;
  if (w->UWnd_Get_Util(1) != aFirst || w->UWnd_Get_Util(2) != aSecond) {
    w->Obj_Dispose();
    return nullptr;
  }
  UWnd_Load_Utils(w, false);
  w->mDisposeOnClose = 0;
  if (aTitle && !aTitle->Str_Is_Empty()) w->mTitle.Str_Set(aTitle);
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  return w;
}

void Close_Wnd(cWnd *w) {
  if (!w) return;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
}

bool Dlg_Open(cSpellChk *aChk) {
  cSpellCPan *pan = Spell_Win_New_DlgPanel(aChk);
  auto *sugg = new cSuggTabl;
  cStr title;
  if (!title.Str_Get_StrList_Item(kStrListKind, Spell_Res_List, 3)) title.Str_Set_CStr("Spell Check");
  cUWnd *w = Open_Wnd(Spell_WndID, pan, sugg, &title);
  if (!w) return false;
  pan->mChk = aChk;
  pan->mSugg = sugg;
  sugg->mPanel = pan;
  aChk->mDlgPanel = pan;
  gSpellcpanWinPanel = pan;
  // Input that answered the last word (the character of its Return, the
  // rest of its click) must not answer the next one in this new window.
  MSG pending;
  while (PeekMessageW(&pending, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
         PeekMessageW(&pending, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  pan->CPan_Set_Checked(CtlType_Check, 1, 1, 0, aChk->mAlwaysSuggest != 0);
  if (aChk->mShowText)
    pan->CPan_Show_Item_Range(CtlType_EText, 3, 3, 0);
  else
    pan->CPan_Hide_Item_Range(CtlType_EText, 3, 3, 0);
  return true;
}

int16_t Dlg_Run(cSpellChk *aChk, const char *aWord, const char *aSugg, char *aChangeTo) {
  if (!gSpellcpanWinPanel || gSpellcpanWinPanel->mChk != aChk) return SpellBtn_Close;
  return gSpellcpanWinPanel->SpellCPan_Run(aWord, aSugg, aChangeTo, aChk);
}

void Dlg_Close(cSpellChk *aChk) {
  if (!gSpellcpanWinPanel || gSpellcpanWinPanel->mChk != aChk) return;
  cWnd *w = gSpellcpanWinPanel->mWnd;
  gSpellcpanWinPanel = nullptr;
  Close_Wnd(w);
}

void Dlg_Options(cSpellChk *aChk) {
  cSpellOptCPan *pan = Spell_Win_New_OptPanel(aChk);
  auto *words = new cUserWordTabl;
  cStr title;
  if (!title.Str_Get_StrList_Item(kStrListKind, SpellOpt_Labels, 1)) title.Str_Set_CStr("Spell Check Options");
  cUWnd *w = Open_Wnd(SpellOpt_WndID, pan, words, &title);
  if (!w) return;
  pan->mChk = aChk;
  pan->mWords = words;
  uint8_t flags[5];
  aChk->Spell_Get_Options(&flags[0], &flags[1], &flags[2], &flags[3], &flags[4]);
  for (int16_t i = 1; i <= 5; ++i) pan->CPan_Set_Checked(CtlType_Check, i, i, 0, flags[i - 1] != 0);
  for (const auto &word : aChk->Spell_User_Word_List()) words->mWords.push_back(word);
  words->UserWordTabl_Fill();
  wModalResult = 0;
  Wnd_Run_Modal(w);
  // Whatever closed it, the list becomes the user's words.
  words->Tabl_Commit_Edit();
  auto *tbl = static_cast<cBlkTbl *>(Obj_Finish_New(new cBlkTbl));
  if (tbl) {
    int32_t n = 0;
    for (const auto &word : words->mWords) {
      cStr s;
      s.Str_Set_WChars(word.data(), static_cast<int32_t>(word.size()));
      tbl->BlkTbl_Set_Str(++n, &s);
    }
    aChk->Spell_Set_UserWords(tbl);
    tbl->Obj_Dispose();
  }
  Close_Wnd(w);
  wModalResult = 0;
}

void Alert_Box(int16_t aList, int16_t aItem) {
  cStr text;
  if (!text.Str_Get_StrList_Item(kStrListKind, Spell_Res_List, aItem)) return;
  (void)aList;
  std::u16string t = U16(text);
  MessageBoxW(GetActiveWindow(), reinterpret_cast<const wchar_t *>(t.c_str()), L"Varnel",
              MB_OK | MB_ICONINFORMATION);
}

void Alert(int16_t aList, int16_t aItem) {
  if (gAlert) gAlert(aList, aItem);
}

}  // namespace

cSpellCPan *Spell_Win_New_DlgPanel(cSpellChk *aChk) {
  cSpellCPan *pan = aChk ? aChk->Spell_New_DlgPanel() : nullptr;
  return pan ? pan : new cSpellCPan;
}

cSpellOptCPan *Spell_Win_New_OptPanel(cSpellChk *aChk) {
  cSpellOptCPan *pan = aChk ? aChk->Spell_New_OptPanel() : nullptr;
  return pan ? pan : new cSpellOptCPan;
}

SpellDlgHooks Spell_Win_Hooks() { return {Dlg_Open, Dlg_Run, Dlg_Close, Alert, Dlg_Options}; }

void Spell_Win_Install() {
  if (!gAlert) gAlert = Alert_Box;
  Spell_Install_Dialog(Spell_Win_Hooks());
}

cSpellCPan *Spell_Win_Panel() { return gSpellcpanWinPanel; }

void Spell_Win_Set_Alert(void (*aAlert)(int16_t, int16_t)) { gAlert = aAlert ? aAlert : Alert_Box; }

// ---- cSpellCPan ---------------------------------------------------------------

void cSpellCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  if (aType == CtlType_EText && aNum == 3 && mChk && !mChk->mTextLabel.Str_Is_Empty()) {
    aOut->Str_Set(&mChk->mTextLabel);
    return;
  }
  cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
}

void cSpellCPan::CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) {
  if (aNum != 1 && aNum != 2) return;
  aInOut->mEInfo.BrkType = 0;
  aInOut->mEInfo.EMaxLen = Spell_Max_Word - 1;
}

bool cSpellCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum == 2 && mChangeTo) {
    cStr t;
    CPan_Get_EText(2, &t);
    To_Word(t, mChangeTo);
  }
  return true;
}

void cSpellCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt) {
    int16_t button = aItemNum;
    if (!CurUtil_Can_Leave()) {
      wModalResult = 0;
      return;
    }
    if (mFocusEText == 2) CPan_VDate_EText(2);
    if (button == SpellBtn_Options) {
      wModalResult = 0;
      if (mChk) mChk->Spell_Do_Options();
      return;
    }
    if (button >= SpellBtn_Change && button <= SpellBtn_Close) SpellCPan_End(button);
    return;
  }
  if (aItemType == CtlType_Check && aItemNum == 1) {
    if (mChk) mChk->mAlwaysSuggest = CPan_Is_Checked(CtlType_Check, 1);
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

bool cSpellCPan::Util_Move_Focus(int16_t aDir) {
  if (mFocusEText == 2 && mSugg && !mSugg->mWords.empty() && (aDir == NavDir_Up || aDir == NavDir_Down)) {
    mSugg->SuggTabl_Step(aDir == NavDir_Up ? -1 : 1);
    CPan_Focus_EText(2, 0, 32000);
    return true;
  }
  return cCPan::Util_Move_Focus(aDir);
}

void cSpellCPan::SpellCPan_Set_ChangeTo(const char *aText, bool aSelect) {
  if (!mChangeTo) return;
  if (aText != mChangeTo) {
    std::strncpy(mChangeTo, aText, Spell_Max_Word - 1);
    mChangeTo[Spell_Max_Word - 1] = 0;
  }
  cStr t;
  Set_Narrow(&t, mChangeTo);
  CPan_Set_EText(2, &t);
  if (aSelect) CPan_Focus_EText(2, 0, 32000);
}

int16_t cSpellCPan::SpellCPan_Run(const char *aWord, const char *aSugg, char *aChangeTo, cSpellChk *aChk) {
  mChk = aChk;
  mWord = aWord;
  mChangeTo = aChangeTo;
  cStr word;
  Set_Narrow(&word, aWord);
  CPan_Set_EText(1, &word);
  if (aChk->mShowText) CPan_Set_EText(3, &aChk->mText);
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, aChk->mAlwaysSuggest != 0);
  if (mSugg) mSugg->SuggTabl_Fill(aSugg);
  SpellCPan_Set_ChangeTo(mChangeTo, false);
  CPan_Focus_EText(2, 0, 32000);
  wModalResult = 0;
  Wnd_Run_Modal(mWnd);
  int16_t button = wModalResult;
  // The window closed from its title bar answers as Close.
  if (button < SpellBtn_Change || button > SpellBtn_Close || button == SpellBtn_Options) button = SpellBtn_Close;
  cStr t;
  CPan_Get_EText(2, &t);
  To_Word(t, mChangeTo);
  wModalResult = 0;
  return button;
}

void cSpellCPan::SpellCPan_End(int16_t aButton) {
  if (aButton) wModalResult = aButton;
  if (mWnd) mWnd->mDone = 1;
}

// ---- cSuggTabl ------------------------------------------------------------------

void cSuggTabl::Tabl_Get_Cell_Data(int16_t, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  if (aLine < 1 || aLine > static_cast<int>(mWords.size())) return;
  *aData = mWords[static_cast<size_t>(aLine - 1)].c_str();
  *aLen = static_cast<int32_t>(mWords[static_cast<size_t>(aLine - 1)].size());
}

void cSuggTabl::SuggTabl_Fill(const char *aSugg) {
  mWords.clear();
  mLastLine = 0;
  for (const char *p = aSugg; p && *p; p += std::strlen(p) + 1) mWords.push_back(p);
  Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
  Tabl_Set_Lines(static_cast<uint16_t>(mWords.size()));
  if (!mWords.empty()) {
    Tabl_Set_Cur_Cell(TablCell_Selected, 1, 1, 1, 0, 0);
    if (mPanel && mPanel->mChangeTo) {
      std::strncpy(mPanel->mChangeTo, mWords[0].c_str(), Spell_Max_Word - 1);
      mPanel->mChangeTo[Spell_Max_Word - 1] = 0;
    }
  }
  Tabl_Inval_Cells();
}

void cSuggTabl::Util_Draw_Content() {
  // Drawing the list must not take the keys from "Change To".
  cUtil *cur = CurUtil;
  cTablPnl::Util_Draw_Content();
  if (CurUtil == this && cur != this) CurUtil = cur;
  if (!mCellShown && mCur.mKind == TablCell_Selected) {
    mCellShown = true;
    Util_Draw_Overlay();
  }
}

void cSuggTabl::Util_Leave() { cUtil::Util_Leave(); }

void cSuggTabl::SuggTabl_Chosen() {
  int16_t line = mCur.mLine;
  if (!mPanel || line < 1 || line > static_cast<int>(mWords.size())) return;
  mPanel->SpellCPan_Set_ChangeTo(mWords[static_cast<size_t>(line - 1)].c_str(), false);
  // Drawn again whole: the mark of the line chosen before is inverted
  // over the cells and would otherwise stay beside the new one.
  Tabl_Inval_Cells();
}

void cSuggTabl::SuggTabl_Step(int16_t aBy) {
  const int32_t n = static_cast<int32_t>(mWords.size());
  if (n < 1) return;
  int32_t line = mCur.mKind == TablCell_Selected ? mCur.mLine + aBy : 1;
  if (line < 1) line = 1;
  if (line > n) line = n;
  if (mCur.mKind != TablCell_Selected || line != mCur.mLine) {
    Tabl_Set_Cur_Cell(TablCell_Selected, 1, 1, static_cast<int16_t>(line), 0, 0);
    Tabl_Scroll_Win(line);
  }
  SuggTabl_Chosen();
}

void cSuggTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  SuggTabl_Chosen();
  if (!mPanel) return;
  // The window procedure counts clicks anywhere; a double click is two on
  // the same suggestion.
  bool twice = wClickCount >= 2 && aLine == mLastLine;
  mLastLine = aLine;
  if (twice)
    mPanel->SpellCPan_End(SpellBtn_Change);
  else
    mPanel->CPan_Focus_EText(2, 0, 32000);
}

bool cSuggTabl::Util_Move_Focus(int16_t aDir) {
  bool r = cTablPnl::Util_Move_Focus(aDir);
  SuggTabl_Chosen();
  return r;
}

// ---- the options dialog -------------------------------------------------------------

void cUserWordTabl::Tabl_Get_Cell_Data(int16_t, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  if (aLine < 1 || aLine > static_cast<int>(mWords.size())) return;
  mCell = Spell_To_Narrow(mWords[static_cast<size_t>(aLine - 1)]);
  if (mCell.empty()) mCell.push_back(' ');   // an empty word shows empty, not its line number
  *aData = mCell.c_str();
  *aLen = static_cast<int32_t>(mCell.size());
}

void cUserWordTabl::Tabl_Store_Cell_Text(int16_t, int16_t, int16_t aLine, const cStr *aText) {
  if (aLine < 1 || !aText) return;
  if (static_cast<size_t>(aLine) > mWords.size()) mWords.resize(static_cast<size_t>(aLine));
  mWords[static_cast<size_t>(aLine - 1)] = U16(*aText);
}

void cUserWordTabl::UserWordTabl_Fill() {
  Tabl_Set_Lines(static_cast<uint16_t>(mWords.size()));
  Tabl_Inval_Cells();
}

void cSpellOptCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && mWords && (aItemNum == 3 || aItemNum == 4)) {
    wModalResult = 0;
    if (!CurUtil_Can_Leave()) return;
    if (aItemNum == 3) {
      mWords->mWords.push_back(u"");
      mWords->UserWordTabl_Fill();
      int16_t line = static_cast<int16_t>(mWords->mWords.size());
      mWords->Tabl_Edit_Text_Cell(1, 1, line, 0, 0);
    } else {
      int16_t line = mWords->mCur.mLine;
      if (line >= 1 && line <= static_cast<int>(mWords->mWords.size())) {
        mWords->Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
        mWords->mWords.erase(mWords->mWords.begin() + (line - 1));
        mWords->UserWordTabl_Fill();
      }
    }
    return;
  }
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

bool cSpellOptCPan::PnlCPan_Apply() {
  if (!CurUtil_Can_Leave()) return false;
  if (mChk)
    mChk->Spell_Set_Options(CPan_Is_Checked(CtlType_Check, 1), CPan_Is_Checked(CtlType_Check, 2),
                            CPan_Is_Checked(CtlType_Check, 3), CPan_Is_Checked(CtlType_Check, 4),
                            CPan_Is_Checked(CtlType_Check, 5));
  return true;
}
