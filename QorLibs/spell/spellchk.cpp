// The spell checker (see the header): lexicons, the check loop, options,
// the settings file and the user's words.
#include "spellchk.h"

#include <cstring>

#include "appdata.h"
#include "blktbl.h"
#include "bug.h"
#include "bytes.h"
#include "os.h"
#include "spelleng.h"
#include "te.h"

namespace {

SpellDlgHooks gDlg = {};

// The least bytes a stored word takes: its version and its byte count.
constexpr size_t kMinWordBytes = 6;

std::u16string Str_To_U16(const cStr *aStr) {
  std::u16string r;
  if (!aStr) return r;
  r.reserve(static_cast<size_t>(aStr->mLen));
  for (int32_t i = 0; i < aStr->mLen; ++i) r.push_back(aStr->Str_Get_Char(i));
  return r;
}

void U16_To_Str(const std::u16string &aText, cStr *aOut) {
  if (aOut) aOut->Str_Set_WChars(aText.data(), static_cast<int32_t>(aText.size()));
}

}  // namespace

void Spell_Install_Dialog(const SpellDlgHooks &aHooks) { gDlg = aHooks; }

std::string Spell_To_Narrow(const std::u16string &aText) {
  std::string r(aText.size(), '\0');
  for (size_t i = 0; i < aText.size(); ++i) {
    UniChar c = aText[i];
    char b = 0;
    UniChar back = 0;
    bool ok = c != 0 && Os_Wide_To_Narrow(&c, 1, &b, 1) == 1 && Os_Narrow_To_Wide(&b, 1, &back, 1) == 1 &&
              back == c && static_cast<uint8_t>(b) != Spell_Foreign_Char;
    r[i] = ok ? b : static_cast<char>(Spell_Foreign_Char);
  }
  return r;
}

std::u16string Spell_To_Wide(const char *aText, size_t aLen) {
  std::u16string r(aLen, u'\0');
  size_t n = aLen ? Os_Narrow_To_Wide(aText, aLen, r.data(), aLen) : 0;
  r.resize(n);
  return r;
}

// ---- settings record ------------------------------------------------------

bool Spell_Settings_Read(const uint8_t *aData, size_t aLen, SpellSettings *aOut) {
  ByteRdr r(aData, aLen, Byte_Little);
  SpellSettings s;
  s.mVersion = r.Get_I16();
  s.mAlwaysSuggest = r.Get_U8();
  s.mIgnoreMixedCase = r.Get_U8();
  s.mIgnoreDigits = r.Get_U8();
  s.mIgnoreAllCaps = r.Get_U8();
  if (s.mVersion > 0) {
    s.mSplitWords = r.Get_U8();
    s.mDoubledWords = r.Get_U8();
  } else {
    s.mSplitWords = s.mDoubledWords = 1;
  }
  int32_t count = r.Get_I32();
  if (r.Failed() || s.mVersion < 0 || count < 0 || static_cast<size_t>(count) > r.Left() / kMinWordBytes)
    return false;
  for (int32_t i = 0; i < count; ++i) {
    r.Get_I16();
    int32_t bytes = r.Get_I32();
    if (r.Failed() || bytes < 0 || (bytes & 1) || static_cast<size_t>(bytes) > r.Left()) return false;
    std::u16string w(static_cast<size_t>(bytes / 2), u'\0');
    for (auto &c : w) c = static_cast<UniChar>(r.Get_U16());
    s.mWords.push_back(std::move(w));
  }
  if (r.Failed()) return false;
  *aOut = std::move(s);
  return true;
}

std::vector<uint8_t> Spell_Settings_Write(const SpellSettings &aSet) {
  size_t size = 2 + 6 + 4;
  for (const auto &w : aSet.mWords) size += kMinWordBytes + w.size() * 2;
  std::vector<uint8_t> out(size);
  ByteWtr wr(out.data(), out.size(), Byte_Little);
  wr.Put_I16(aSet.mVersion);
  wr.Put_U8(aSet.mAlwaysSuggest);
  wr.Put_U8(aSet.mIgnoreMixedCase);
  wr.Put_U8(aSet.mIgnoreDigits);
  wr.Put_U8(aSet.mIgnoreAllCaps);
  if (aSet.mVersion > 0) {
    wr.Put_U8(aSet.mSplitWords);
    wr.Put_U8(aSet.mDoubledWords);
  }
  wr.Put_I32(static_cast<int32_t>(aSet.mWords.size()));
  for (const auto &w : aSet.mWords) {
    wr.Put_I16(1);
    wr.Put_I32(static_cast<int32_t>(w.size() * 2));
    for (UniChar c : w) wr.Put_U16(c);
  }
  out.resize(wr.Offset());
  return out;
}

// ---- the checker ------------------------------------------------------------

cSpellChk::cSpellChk() { mSessID = SSCE_OpenSession(); }

void cSpellChk::Obj_Init() { Spell_Open_Lexicons(); }

void cSpellChk::Obj_Dispose() {
  Spell_Close_Dialog();
  Spell_Close_Lexicons();
  // The session is kept for the life of the process in the engine's own
  // design; ours has few slots, so a checker gives its own back.
  if (mSessID >= 0) SSCE_CloseSession(mSessID);
  mSessID = -1;
  cObj::Obj_Dispose();
}

bool cSpellChk::Open_Lex_File(int16_t aType, int16_t *aLex) {
  UniChar path[300];
  bool found = (PATH_AppData(AppDir_User, aType, 0, path, 300) && Os_File_Exists(path)) ||
               (PATH_AppData(AppDir_Bin, aType, 0, path, 300) && Os_File_Exists(path));
  if (!found) return false;
  char narrow[256];
  int32_t n = WStr_Len(path);
  if (n > 255) return false;
  size_t got = Os_Wide_To_Narrow(path, static_cast<size_t>(n), narrow, 255);
  narrow[got] = 0;
  if (*aLex >= 0) SSCE_CloseLex(mSessID, *aLex);
  *aLex = SSCE_OpenLex(mSessID, narrow, 0);
  if (*aLex < 0) Bug_Str_Long(narrow, *aLex);
  return true;
}

void cSpellChk::Spell_Open_Lexicons() {
  mMainLex = mClxLex = mTempLex = mUserLex = -1;
  mAlwaysSuggest = 1;
  Spell_Set_Options(true, true, true, true, true);
  mOpened = 0;
  if (!Open_Lex_File(Spell_Lex_Main_Type, &mMainLex)) {
    Spell_Alert_NoDict();
    return;
  }
  if (!Open_Lex_File(Spell_Lex_Change_Type, &mClxLex)) {
    Spell_Alert_NoDict();
    return;
  }
  mTempLex = SSCE_CreateLex(mSessID, "", Spell_Lang_Any);
  if (mTempLex < 0) Bug_Str("Problem with the NIL Lex");
  mUserLex = SSCE_CreateLex(mSessID, "", Spell_Lang_Any);
  if (mUserLex < 0) Bug_Str("Problem with the NIL Lex");
  Spell_Load_Settings();
  mOpened = 1;
}

void cSpellChk::Spell_Close_Lexicons() {
  for (int16_t *lex : {&mMainLex, &mClxLex, &mTempLex, &mUserLex}) {
    if (*lex >= 0) SSCE_CloseLex(mSessID, *lex);
    *lex = -1;
  }
}

void cSpellChk::Spell_Alert_NoDict() {
  if (gDlg.mAlert) gDlg.mAlert(6, 1);
}

void cSpellChk::Spell_Alert_Done(bool aAlways) {
  // After the missing-dictionary alert nothing was checked: no "complete".
  if (!mOpened) return;
  if (mCanceled && !aAlways) return;
  if (gDlg.mAlert) gDlg.mAlert(6, 2);
}

void cSpellChk::Spell_Show_Word(int32_t, int32_t) {
  if (!mDlgPanel) Spell_Open_Dialog();
}

void cSpellChk::Spell_After_Action(int16_t aBlk) {
  Spell_Close_Dialog();
  int32_t len = 0;
  SSCE_GetBlockInfo(mSessID, aBlk, &len, nullptr, nullptr, nullptr);
  U16_To_Str(mWide, &mText);
  Spell_Text_Changed(&mText);
  mTextLen = len;
}

void cSpellChk::Spell_Text_Changed(const cStr *) {}

bool cSpellChk::Spell_Open_Dialog() {
  if (mDlgPanel) return true;
  if (!gDlg.mOpen || !gDlg.mOpen(this)) return false;
  if (!mDlgPanel) mDlgPanel = this;   // a dialog without a panel of its own
  return true;
}

void cSpellChk::Spell_Close_Dialog() {
  if (!mDlgPanel) return;
  Bug_Str("Spell_Close_Dialog");
  Spell_Save_Settings();
  if (gDlg.mClose) gDlg.mClose(this);
  mDlgPanel = nullptr;
}

void cSpellChk::Spell_Do_Options() {
  if (gDlg.mOptions) gDlg.mOptions(this);
}

void cSpellChk::Spell_Set_Options(bool aAllCaps, bool aMixed, bool aDigits, bool aDoubled, bool aSplit) {
  mIgnoreAllCaps = aAllCaps;
  mIgnoreMixedCase = aMixed;
  mIgnoreDigits = aDigits;
  mDoubledWords = aDoubled;
  mSplitWords = aSplit;
  SSCE_SetOption(mSessID, SpellOpt_IgnoreMixedCase, mIgnoreMixedCase);
  SSCE_SetOption(mSessID, SpellOpt_IgnoreDigits, mIgnoreDigits);
  SSCE_SetOption(mSessID, SpellOpt_IgnoreAllCaps, mIgnoreAllCaps);
  SSCE_SetOption(mSessID, SpellOpt_SplitWords, mSplitWords);
  SSCE_SetOption(mSessID, SpellOpt_DoubledWords, mDoubledWords);
}

void cSpellChk::Spell_Get_Options(uint8_t *aAllCaps, uint8_t *aMixed, uint8_t *aDigits, uint8_t *aDoubled,
                                  uint8_t *aSplit) const {
  if (aAllCaps) *aAllCaps = mIgnoreAllCaps;
  if (aMixed) *aMixed = mIgnoreMixedCase;
  if (aDigits) *aDigits = mIgnoreDigits;
  if (aDoubled) *aDoubled = mDoubledWords;
  if (aSplit) *aSplit = mSplitWords;
}

void cSpellChk::Spell_Set_TextLabel(bool aShow, const cStr *aLabel) {
  mTextLabel.Str_Clear();
  mShowText = aShow;
  if (aLabel) mTextLabel.Str_Set(aLabel);
}

bool cSpellChk::Spell_Load_Settings() {
  int32_t size = 0;
  Hdl h = READ_AppData(nullptr, AppDir_User, 1, Spell_AppData_Number, &size);
  if (!h) return false;
  SpellSettings set;
  bool ok = size > 0 && Spell_Settings_Read(reinterpret_cast<const uint8_t *>(h), static_cast<size_t>(size), &set);
  AppData_Free(h);
  if (!ok) return false;
  Bug_Str_Long("Version ", set.mVersion);
  Bug_Str_Long("NumWords = ", static_cast<int32_t>(set.mWords.size()));
  mSettingsVer = set.mVersion;
  mAlwaysSuggest = set.mAlwaysSuggest;
  Spell_Set_Options(set.mIgnoreAllCaps, set.mIgnoreMixedCase, set.mIgnoreDigits, set.mDoubledWords,
                    set.mSplitWords);
  for (const auto &w : set.mWords) {
    std::string n = Spell_To_Narrow(w.substr(0, 255));
    SSCE_AddToLex(mSessID, mUserLex, n.c_str(), 'i', n.c_str());
  }
  return true;
}

std::vector<std::u16string> cSpellChk::Spell_User_Word_List() {
  std::vector<std::u16string> words;
  int32_t size = 0;
  if (mUserLex < 0 || SSCE_GetLexInfo(mSessID, mUserLex, &size, nullptr, nullptr) < 0 || size < 1)
    return words;
  std::vector<char> buf(static_cast<size_t>(size));
  if (SSCE_GetLex(mSessID, mUserLex, buf.data(), size) < 0) return words;
  for (size_t pos = 0; pos < buf.size() && buf[pos];) {
    size_t len = strnlen(buf.data() + pos, buf.size() - pos);
    size_t word = strnlen(buf.data() + pos, len);
    const char *tab = static_cast<const char *>(std::memchr(buf.data() + pos, '\t', len));
    if (tab) word = static_cast<size_t>(tab - (buf.data() + pos));
    words.push_back(Spell_To_Wide(buf.data() + pos, word));
    pos += len + 1;
  }
  return words;
}

bool cSpellChk::Spell_Save_Settings() {
  SpellSettings set;
  set.mVersion = 1;
  set.mAlwaysSuggest = mAlwaysSuggest;
  set.mIgnoreMixedCase = mIgnoreMixedCase;
  set.mIgnoreDigits = mIgnoreDigits;
  set.mIgnoreAllCaps = mIgnoreAllCaps;
  set.mSplitWords = mSplitWords;
  set.mDoubledWords = mDoubledWords;
  set.mWords = Spell_User_Word_List();
  mSettingsVer = 1;
  std::vector<uint8_t> bytes = Spell_Settings_Write(set);
  return WRITE_AppData(nullptr, AppDir_User, 1, Spell_AppData_Number, nullptr, 0, bytes.data(),
                       static_cast<int32_t>(bytes.size())) == 0;
}

cBlkTbl *cSpellChk::Spell_Get_UserWords() {
  auto *tbl = static_cast<cBlkTbl *>(Obj_Finish_New(new cBlkTbl));
  if (!tbl) return nullptr;
  int32_t i = 0;
  for (const auto &w : Spell_User_Word_List()) {
    cStr s;
    s.Str_Set_WChars(w.data(), static_cast<int32_t>(w.size()));
    tbl->BlkTbl_Set_Str(++i, &s);
  }
  return tbl;
}

void cSpellChk::Spell_Set_UserWords(cBlkTbl *aWords) {
  if (mUserLex < 0) return;
  SSCE_ClearLex(mSessID, mUserLex);
  if (!aWords) return;
  for (int32_t i = 1; i <= aWords->mNumBlks; ++i) {
    cStr s;
    if (!aWords->BlkTbl_Get_Str(i, &s) || s.mLen <= 0) continue;
    std::string n = Spell_To_Narrow(Str_To_U16(&s).substr(0, 255));
    SSCE_AddToLex(mSessID, mUserLex, n.c_str(), 'i', n.c_str());
  }
}

void cSpellChk::Block_Replace(int16_t aBlk, const char *aOld, const char *aNew) {
  int32_t pos = 0;
  SSCE_GetBlockInfo(mSessID, aBlk, nullptr, nullptr, &pos, nullptr);
  if (SSCE_ReplaceBlockWord(mSessID, aBlk, aNew) < 0) return;
  size_t oldLen = std::strlen(aOld);
  if (static_cast<size_t>(pos) + oldLen <= mWide.size())
    mWide.replace(static_cast<size_t>(pos), oldLen, Spell_To_Wide(aNew, std::strlen(aNew)));
}

void cSpellChk::Block_Delete(int16_t aBlk) {
  int32_t before = 0, after = 0, pos = 0;
  SSCE_GetBlockInfo(mSessID, aBlk, &before, nullptr, nullptr, nullptr);
  if (SSCE_DelBlockWord(mSessID, aBlk, nullptr, 0) < 0) return;
  SSCE_GetBlockInfo(mSessID, aBlk, &after, nullptr, &pos, nullptr);
  size_t gone = static_cast<size_t>(before - after);
  if (static_cast<size_t>(pos) + gone <= mWide.size()) mWide.erase(static_cast<size_t>(pos), gone);
}

bool cSpellChk::Spell_Check_Text(const cStr *aIn, cStr *aOut) {
  if (!mOpened) {
    if (aOut && aIn) aOut->Str_Set(aIn);
    return false;
  }
  mCanceled = 0;
  mTextLen = aIn ? aIn->mLen : 0;
  mText.Str_Set(aIn);
  mWide = Str_To_U16(aIn);
  std::string narrow = Spell_To_Narrow(mWide);
  int32_t len = static_cast<int32_t>(narrow.size());
  int32_t size = std::max(2 * len, len + 100);
  std::vector<char> buf(static_cast<size_t>(size) + 1, '\0');
  if (len) std::memcpy(buf.data(), narrow.data(), narrow.size());
  int16_t blk = SSCE_OpenBlock(mSessID, buf.data(), len, size, 0);
  if (blk < 0) {
    if (aOut && aIn) aOut->Str_Set(aIn);
    return false;
  }
  bool reported = false;
  char word[Spell_Max_Word], other[Spell_Max_Word];
  for (;;) {
    int16_t r = SSCE_CheckBlock(mSessID, blk, word, Spell_Max_Word, other, Spell_Max_Word);
    if (r < 0 || (r & SpellRes_EndOfBlock)) break;
    if (r & (SpellRes_Misspelled | SpellRes_AutoChange | SpellRes_CondChange | SpellRes_Doubled)) reported = true;
    if (r & SpellRes_Misspelled) {
      int16_t level = mAlwaysSuggest ? 33 : 0;
      Bug_Str_Long("SuggestLevel", level);
      int16_t button = 0;
      char changeTo[Spell_Max_Word];
      for (;;) {
        char sugg[Spell_Sugg_Bytes] = {0, 0};
        int16_t scores[8];
        if (level > 0) SSCE_Suggest(mSessID, word, level, sugg, Spell_Sugg_Bytes, scores, 8);
        int32_t pos = 0;
        SSCE_GetBlockInfo(mSessID, blk, nullptr, nullptr, &pos, nullptr);
        Spell_Show_Word(pos, pos + static_cast<int32_t>(std::strlen(word)));
        std::strncpy(changeTo, sugg[0] ? sugg : other, Spell_Max_Word - 1);
        changeTo[Spell_Max_Word - 1] = 0;
        // A dialog that cannot be made ends the check rather than asking
        // again for the same word.
        button = (mDlgPanel && gDlg.mRun) ? gDlg.mRun(this, word, sugg, changeTo) : SpellBtn_Close;
        changeTo[Spell_Max_Word - 1] = 0;
        if (button != SpellBtn_Suggest) break;
        level = level == 0 ? 33 : static_cast<int16_t>(std::min<int>(level + 10, Spell_Max_Suggest_Level));
      }
      Spell_After_Action(blk);
      if (button == SpellBtn_Close) {
        mCanceled = 1;
        break;
      }
      switch (button) {
        case SpellBtn_Change:
          Block_Replace(blk, word, changeTo);
          continue;   // the replacement is checked again
        case SpellBtn_ChangeAll:
          Block_Replace(blk, word, changeTo);
          SSCE_AddToLex(mSessID, mTempLex, word, 'A', changeTo);
          break;
        case SpellBtn_IgnoreAll:
          SSCE_AddToLex(mSessID, mTempLex, word, 'i', word);
          break;
        case SpellBtn_Learn:
          // Saved at once: the dialog's next close may never come.
          SSCE_AddToLex(mSessID, mUserLex, word, 'i', word);
          Spell_Save_Settings();
          break;
        default:
          break;
      }
      SSCE_NextBlockWord(mSessID, blk);
      continue;
    }
    if (r & (SpellRes_AutoChange | SpellRes_CondChange)) {
      Spell_After_Action(blk);
      Block_Replace(blk, word, other);
      continue;
    }
    if (r & SpellRes_Doubled) {
      Spell_After_Action(blk);
      Block_Delete(blk);
      continue;
    }
    SSCE_NextBlockWord(mSessID, blk);
  }
  int32_t finalLen = 0;
  SSCE_GetBlockInfo(mSessID, blk, &finalLen, nullptr, nullptr, nullptr);
  SSCE_CloseBlock(mSessID, blk);
  if (aOut) U16_To_Str(mWide, aOut);
  return reported;
}

void Spell_Check_CurTE() {
  if (!CurTE) return;
  cTE *te = CurTE;
  auto *chk = static_cast<cSpellChk *>(Obj_Finish_New(new cSpellChk));
  if (!chk) return;
  int32_t start = 0, end = 0;
  te->TE_Get_Sel(&start, &end);
  cStr sel, out;
  te->TE_Get_Sel_Text(&sel);
  bool r = chk->Spell_Check_Text(&sel, &out);
  Bug_Str_Long("RetVal = ", r);
  if (chk->mOpened) {
    te->TE_Set_Sel(start, end);
    if (te->TE_Insert_Text(&out)) te->TE_Set_Sel(start, start + out.mLen);
  }
  chk->Spell_Alert_Done(false);
  chk->Obj_Dispose();
}
