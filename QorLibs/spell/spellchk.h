// The spell checker: one check of a text through the spelling engine, with
// its four lexicons (the main and change lexicons read from "Ssceam.tlx"
// and "Ssceam2.clx", the checker's own lexicon of ignored and changed-all
// words, the user's learned words), its options and the settings file.
//
// The dialog that asks about a misspelled word is installed by the window
// layer (Spell_Install_Dialog); without one, or when it cannot be made, a
// question is answered Close, so a check never loops on one word.
//
// The engine sees the text in 8-bit characters; a character the code page
// cannot carry becomes a mark that the engine leaves alone. Every change the
// engine makes to its 8-bit copy is made at the same place in the original
// 2-byte text, so what was not changed comes back exactly as it was.
//
// Settings file (user's folder, type 1, number 2500), little-endian: i16
// version (written 1); u8 always suggest, ignore mixed case, ignore digits,
// ignore all caps; from version 1 on u8 split words, doubled words (a version
// 0 file turns both on); i32 count of learned words, bounded by the bytes
// left; each word in the string stream form (i16 1, i32 byte count, 2-byte
// characters). A short, negative or oversized field refuses the whole file
// and leaves the checker's settings as they were.
#pragma once

#include <string>
#include <vector>

#include "obj.h"
#include "qtypes.h"
#include "str.h"

class cBlkTbl;
class cSpellChk;
class cSpellCPan;
class cSpellOptCPan;

constexpr int16_t Spell_AppData_Number = 2500;
constexpr int16_t Spell_Lex_Main_Type = 6;    // "Ssceam.tlx"
constexpr int16_t Spell_Lex_Change_Type = 7;  // "Ssceam2.clx"
constexpr int16_t Spell_Max_Suggest_Level = 100;
constexpr int32_t Spell_Sugg_Bytes = 512;

// Buttons of the Spell Check dialog.
enum : int16_t {
  SpellBtn_Change = 1,
  SpellBtn_ChangeAll = 2,
  SpellBtn_Ignore = 3,
  SpellBtn_IgnoreAll = 4,
  SpellBtn_Suggest = 5,
  SpellBtn_Learn = 6,
  SpellBtn_Options = 7,
  SpellBtn_Close = 8,
};

struct SpellSettings {
  int16_t mVersion = 1;
  uint8_t mAlwaysSuggest = 1;
  uint8_t mIgnoreMixedCase = 1;
  uint8_t mIgnoreDigits = 1;
  uint8_t mIgnoreAllCaps = 1;
  uint8_t mSplitWords = 1;
  uint8_t mDoubledWords = 1;
  std::vector<std::u16string> mWords;
};

// Field by field; false (and aOut untouched) on a short or bad record.
bool Spell_Settings_Read(const uint8_t *aData, size_t aLen, SpellSettings *aOut);
std::vector<uint8_t> Spell_Settings_Write(const SpellSettings &aSet);

// What the window layer supplies. Open answers false when the dialog cannot
// be made; Run shows the word, its suggestions (0-separated, ended by an
// empty word) and the "Change To" text, lets the user edit that text
// (at most 63 bytes) and answers the pressed button.
struct SpellDlgHooks {
  bool (*mOpen)(cSpellChk *aChk);
  int16_t (*mRun)(cSpellChk *aChk, const char *aWord, const char *aSugg, char *aChangeTo);
  void (*mClose)(cSpellChk *aChk);
  void (*mAlert)(int16_t aList, int16_t aItem);
  void (*mOptions)(cSpellChk *aChk);
};
void Spell_Install_Dialog(const SpellDlgHooks &aHooks);

class cSpellChk : public cObj {
 public:
  int16_t mSessID = -1;
  int16_t mMainLex = -1;
  int16_t mClxLex = -1;
  int16_t mTempLex = -1;
  int16_t mUserLex = -1;
  void *mDlgPanel = nullptr;
  uint8_t mAlwaysSuggest = 1;
  uint8_t mIgnoreMixedCase = 1;
  uint8_t mIgnoreDigits = 1;
  uint8_t mIgnoreAllCaps = 1;
  uint8_t mDoubledWords = 1;
  uint8_t mSplitWords = 1;
  uint8_t mCanceled = 0;
  uint8_t mShowText = 0;
  int16_t mSettingsVer = 0;
  uint8_t mOpened = 0;
  cStr mText;
  int32_t mTextLen = 0;
  cStr mTextLabel;
  std::u16string mWide;      // the text under check, as the user will get it back

  cSpellChk();
  void Obj_Init() override;      // Spell_Open_Lexicons
  void Obj_Dispose() override;   // Spell_Close_Lexicons

  virtual void Spell_Alert_NoDict();
  virtual void Spell_Alert_Done(bool aAlways);
  virtual void Spell_Show_Word(int32_t aStart, int32_t aEnd);
  virtual void Spell_After_Action(int16_t aBlk);
  virtual void Spell_Text_Changed(const cStr *aText);
  // The panels of the Spell Check and Spell Check Options windows, made by
  // the window layer when these answer null; an application answers its
  // own subclasses (new objects, owned by the window they are put in).
  virtual cSpellCPan *Spell_New_DlgPanel() { return nullptr; }
  virtual cSpellOptCPan *Spell_New_OptPanel() { return nullptr; }

  void Spell_Open_Lexicons();
  void Spell_Close_Lexicons();
  bool Spell_Check_Text(const cStr *aIn, cStr *aOut);
  void Spell_Set_Options(bool aAllCaps, bool aMixed, bool aDigits, bool aDoubled, bool aSplit);
  void Spell_Get_Options(uint8_t *aAllCaps, uint8_t *aMixed, uint8_t *aDigits, uint8_t *aDoubled,
                         uint8_t *aSplit) const;
  void Spell_Set_TextLabel(bool aShow, const cStr *aLabel);
  bool Spell_Load_Settings();
  bool Spell_Save_Settings();
  cBlkTbl *Spell_Get_UserWords();
  void Spell_Set_UserWords(cBlkTbl *aWords);
  // The learned words as 2-byte texts, in the user lexicon's order.
  std::vector<std::u16string> Spell_User_Word_List();
  bool Spell_Open_Dialog();
  void Spell_Close_Dialog();
  void Spell_Do_Options();

 private:
  bool Open_Lex_File(int16_t aType, int16_t *aLex);
  void Block_Replace(int16_t aBlk, const char *aOld, const char *aNew);
  void Block_Delete(int16_t aBlk);
};

// Checks the current editor's selection and puts the result in its place.
void Spell_Check_CurTE();
// The 8-bit form the engine checks: one byte per 2-byte character, and
// Spell_Foreign_Char for a character the code page cannot carry.
std::string Spell_To_Narrow(const std::u16string &aText);
std::u16string Spell_To_Wide(const char *aText, size_t aLen);
