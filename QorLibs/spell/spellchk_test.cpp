// The spell checker with a scripted dialog: the answers a user gives step
// through a text; characters the 8-bit text cannot carry survive; ignored
// and changed-all words are remembered for one check, learned words and
// the options across checkers through the settings file, whose record is
// read field by field and refused when short or corrupt.
#include "spellchk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "appdata.h"
#include "blktbl.h"
#include "fs_testutil.h"
#include "te_testkit.h"

namespace {

struct Spellchk_Asked {
  std::string mWord, mFirstSugg;
};

struct Script {
  std::vector<std::pair<int16_t, std::string>> mAnswers;   // button, "Change To" ("" keeps)
  size_t mNext = 0;
  std::vector<Spellchk_Asked> mAsked;
  std::vector<int16_t> mAlerts;
  int mOpens = 0, mCloses = 0;
  bool mRefuseOpen = false;
};
Script *gScript = nullptr;

bool Hook_Open(cSpellChk *) {
  ++gScript->mOpens;
  return !gScript->mRefuseOpen;
}
int16_t Hook_Run(cSpellChk *, const char *aWord, const char *aSugg, char *aChangeTo) {
  gScript->mAsked.push_back({aWord, aSugg});
  if (gScript->mNext >= gScript->mAnswers.size()) return SpellBtn_Close;
  auto &a = gScript->mAnswers[gScript->mNext++];
  if (!a.second.empty()) std::strcpy(aChangeTo, a.second.c_str());
  return a.first;
}
void Hook_Close(cSpellChk *) { ++gScript->mCloses; }
void Hook_Alert(int16_t, int16_t aItem) { gScript->mAlerts.push_back(aItem); }

const char kWords[] =
    "#VLEX 1\nthe\nquick\nbrown\nfox\njumps\nover\nlazy\ndog\nin\na\nand\ncat\nsat\non\nmat\n";
const char kChanges[] = "#VLEX 1\nteh\tA\tthe\n";

std::u16string U8(const char *aUtf8) {
  std::u16string r;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(aUtf8); *p;) {
    char32_t c = *p;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= (0x3F >> more);
    ++p;
    for (; more > 0; --more) c = (c << 6) | (*p++ & 0x3F);
    if (c >= 0x10000) {
      c -= 0x10000;
      r += char16_t(0xD800 + (c >> 10));
      r += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      r += char16_t(c);
    }
  }
  return r;
}

std::u16string Of(const cStr &s) {
  std::u16string r;
  for (int32_t i = 0; i < s.mLen; ++i) r += s.Str_Get_Char(i);
  return r;
}

class SpellChk : public ::testing::Test {
 protected:
  SpellChk() : mProfile("spellchk") {}
  void SetUp() override {
    fstest::Set_Profile(mProfile);
    AppData_Init_Dirs();
    Write_Lex(Spell_Lex_Main_Type, kWords);
    Write_Lex(Spell_Lex_Change_Type, kChanges);
    gScript = &mScript;
    Spell_Install_Dialog({Hook_Open, Hook_Run, Hook_Close, Hook_Alert, nullptr});
  }
  void TearDown() override {
    Spell_Install_Dialog({});
    gScript = nullptr;
    DELETE_AppData(AppDir_User, 1, Spell_AppData_Number);
    DELETE_AppData(AppDir_User, Spell_Lex_Main_Type, 0);
    DELETE_AppData(AppDir_User, Spell_Lex_Change_Type, 0);
    AppData_Free_Dirs();
  }
  void Write_Lex(int16_t aType, const char *aText) {
    ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, aType, 0, nullptr, 0, aText, int32_t(std::strlen(aText))), 0);
  }
  // One check of aText with a new checker; answers the result text.
  std::u16string Check(const std::u16string &aText, bool *aReported = nullptr) {
    auto *chk = static_cast<cSpellChk *>(Obj_Finish_New(new cSpellChk));
    EXPECT_NE(chk, nullptr);
    cStr in, out;
    in.Str_Set_WChars(aText.data(), int32_t(aText.size()));
    bool r = chk->Spell_Check_Text(&in, &out);
    if (aReported) *aReported = r;
    mCanceled = chk->mCanceled;
    chk->Spell_Alert_Done(false);
    chk->Obj_Dispose();
    return Of(out);
  }
  std::vector<std::string> Spellchk_Asked() {
    std::vector<std::string> r;
    for (auto &a : mScript.mAsked) r.push_back(a.mWord);
    return r;
  }
  fstest::Scratch mProfile;
  Script mScript;
  bool mCanceled = false;
};

}  // namespace

TEST_F(SpellChk, StepsThroughMisspellingsAndKeepsForeignCharacters) {
  // Two misspellings, an automatic change, a doubled word, and words with
  // characters outside the code page (Polish letters, a snowman, an emoji).
  std::u16string text = U8("Teh qick brwn fox jumps over the the lazy dog in \xc5\x81\xc3\xb3\x64\xc5\xba \xe2\x98\x83 \xf0\x9f\x98\x80.");
  mScript.mAnswers = {{SpellBtn_Change, ""}, {SpellBtn_Change, "brown"}};
  bool reported = false;
  std::u16string got = Check(text, &reported);
  EXPECT_TRUE(reported);
  EXPECT_EQ(Spellchk_Asked(), (std::vector<std::string>{"qick", "brwn"}));
  EXPECT_EQ(mScript.mAsked[0].mFirstSugg, "quick") << "always suggest is on by default";
  EXPECT_EQ(got, U8("The quick brown fox jumps over the lazy dog in \xc5\x81\xc3\xb3\x64\xc5\xba \xe2\x98\x83 \xf0\x9f\x98\x80."));
  EXPECT_EQ(mScript.mAlerts, (std::vector<int16_t>{2})) << "spell check complete";
  EXPECT_EQ(mScript.mOpens, mScript.mCloses);
}

TEST_F(SpellChk, ChangeRechecksTheReplacementAndChangeAllDoesNot) {
  mScript.mAnswers = {{SpellBtn_Change, "zzq"}, {SpellBtn_ChangeAll, "cat"}, {SpellBtn_Ignore, ""},
                      {SpellBtn_ChangeAll, "mat"}};
  EXPECT_EQ(Check(u"kat sat on kat zzb on zzb zzq"), u"cat sat on kat mat on mat cat");
  EXPECT_EQ(Spellchk_Asked(), (std::vector<std::string>{"kat", "zzq", "kat", "zzb"}));
}

TEST_F(SpellChk, IgnoreAllLastsForOneCheckAndLearnPersists) {
  mScript.mAnswers = {{SpellBtn_IgnoreAll, ""}, {SpellBtn_Learn, ""}};
  EXPECT_EQ(Check(u"Varnel cat Qorly Varnel Qorly"), u"Varnel cat Qorly Varnel Qorly");
  EXPECT_EQ(Spellchk_Asked(), (std::vector<std::string>{"Varnel", "Qorly"}));
  // A new checker forgets the ignored word but reads the learned one back.
  mScript = Script();
  mScript.mAnswers = {{SpellBtn_Ignore, ""}, {SpellBtn_Ignore, ""}};
  Check(u"Varnel Qorly Varnel");
  EXPECT_EQ(Spellchk_Asked(), (std::vector<std::string>{"Varnel", "Varnel"}));
}

TEST_F(SpellChk, CloseKeepsWhatChangedAndTheRest) {
  mScript.mAnswers = {{SpellBtn_Change, "cat"}, {SpellBtn_Close, ""}};
  EXPECT_EQ(Check(u"kat zzb mat zzc"), u"cat zzb mat zzc");
  EXPECT_TRUE(mCanceled);
  EXPECT_TRUE(mScript.mAlerts.empty()) << "no completion alert after Close";
}

TEST_F(SpellChk, SuggestAsksDeeperAndFailedDialogEndsTheCheck) {
  mScript.mAnswers = {{SpellBtn_Suggest, ""}, {SpellBtn_Suggest, ""}, {SpellBtn_Ignore, ""}};
  Check(u"qick");
  EXPECT_EQ(Spellchk_Asked(), (std::vector<std::string>{"qick", "qick", "qick"}));
  EXPECT_EQ(mScript.mOpens, 1) << "the dialog stays open while suggesting";

  mScript = Script();
  mScript.mRefuseOpen = true;
  EXPECT_EQ(Check(u"qick brwn"), u"qick brwn");
  EXPECT_TRUE(mScript.mAsked.empty());
  EXPECT_TRUE(mCanceled);
}

TEST_F(SpellChk, MissingDictionaryRefusesEveryCheck) {
  DELETE_AppData(AppDir_User, Spell_Lex_Main_Type, 0);
  bool reported = true;
  EXPECT_EQ(Check(u"qick \u2603", &reported), u"qick \u2603");
  EXPECT_FALSE(reported);
  EXPECT_EQ(mScript.mAlerts, (std::vector<int16_t>{1})) << "no 'complete' after the missing dictionary";
}

TEST_F(SpellChk, EmptyTextAndTextWithoutWords) {
  EXPECT_EQ(Check(u""), u"");
  EXPECT_EQ(Check(u" , . 42 "), u" , . 42 ");
  EXPECT_TRUE(mScript.mAsked.empty());
}

TEST_F(SpellChk, OptionsAndWordsSurviveAsTheSettingsFile) {
  auto *chk = static_cast<cSpellChk *>(Obj_Finish_New(new cSpellChk));
  ASSERT_NE(chk, nullptr);
  chk->Spell_Set_Options(false, true, false, false, true);
  chk->mAlwaysSuggest = 0;
  cBlkTbl *words = static_cast<cBlkTbl *>(Obj_Finish_New(new cBlkTbl));
  cStr w1(u"Varnel"), w2(u"\u0141\u00f3d\u017a"), empty;
  words->BlkTbl_Set_Str(1, &w1);
  words->BlkTbl_Set_Str(2, &empty);
  words->BlkTbl_Set_Str(3, &w2);
  chk->Spell_Set_UserWords(words);
  words->Obj_Dispose();
  ASSERT_TRUE(chk->Spell_Save_Settings());
  chk->Obj_Dispose();

  chk = static_cast<cSpellChk *>(Obj_Finish_New(new cSpellChk));
  uint8_t caps, mixed, digits, doubled, split;
  chk->Spell_Get_Options(&caps, &mixed, &digits, &doubled, &split);
  EXPECT_EQ(std::vector<int>({caps, mixed, digits, doubled, split, chk->mAlwaysSuggest}),
            std::vector<int>({0, 1, 0, 0, 1, 0}));
  cBlkTbl *back = chk->Spell_Get_UserWords();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->mNumBlks, 2);
  cStr s;
  back->BlkTbl_Get_Str(1, &s);
  EXPECT_EQ(Of(s), u"Varnel");
  back->BlkTbl_Get_Str(2, &s);
  EXPECT_EQ(Of(s).substr(1, 2), u"\u00f3d")
      << "the engine holds 8-bit words; the characters it cannot carry come back as its mark";
  back->Obj_Dispose();
  chk->Obj_Dispose();
}

namespace {
TEFixedMeasure gSpellchkMeasure;
DrawLog gDraw;
struct NoMouse : TEMouse {
  bool TEMouse_Down() override { return false; }
  Pt TEMouse_Pos() override { return Pt{0, 0}; }
  void TEMouse_Idle() override {}
} gNoMouse;
const TESystem kSpellchkSystem{&gSpellchkMeasure, [](cTE *) -> TEDraw * { return &gDraw; }, nullptr, nullptr, [] {}, nullptr,
                       [] { return false; }, [] { return false; }, [] { return false; },
                       [](const cStr *) { return false; }, [](cStr *) { return false; }, [] { return true; },
                       nullptr, nullptr, nullptr, [](cTE *) -> TEMouse * { return &gNoMouse; }, nullptr};
struct Spellchk_Owner : cObj {};
}  // namespace

TEST_F(SpellChk, TheCurrentEditorsSelectionIsReplacedAndSelected) {
  TE_Install_System(&kSpellchkSystem);
  Spellchk_Owner owner;
  struct Case {
    int32_t mStart, mEnd;
    const char16_t *mWant;
    int32_t mSelEnd;
  } cases[] = {
      {0, 30, u"\u0141\u00f3d\u017a: the quick fox \u2603 qick qick", 31},   // the whole text, closed after one
      {10, 18, u"\u0141\u00f3d\u017a: the quick fox \u2603 qick qick", 19},  // "qick fox"
      {6, 6, u"\u0141\u00f3d\u017a: the qick fox \u2603 qick qick", 6},      // an empty selection
  };
  for (const Case &c : cases) {
    mScript = Script();
    mScript.mAnswers = {{SpellBtn_Change, ""}};
    std::u16string text = u"\u0141\u00f3d\u017a: the qick fox \u2603 qick qick";
    cStr s;
    Set_U(&s, text);
    cTE *te = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), Rect{10, 10, 400, 110}, Rect{0, 0, 1000, 1000},
                       &owner, &s, c.mStart, c.mEnd);
    ASSERT_NE(te, nullptr);
    te->TE_Set_Active(true);
    ASSERT_EQ(CurTE, te);
    Spell_Check_CurTE();
    EXPECT_EQ(U(te->mRec->mText), c.mWant) << c.mStart;
    int32_t a = -1, b = -1;
    te->TE_Get_Sel(&a, &b);
    EXPECT_EQ(a, c.mStart);
    EXPECT_EQ(b, c.mSelEnd);
    Disp_Obj(te);
  }
  EXPECT_EQ(CurTE, nullptr);
  TE_Install_System(nullptr);
}

TEST(SpellSettings, VersionsTruncationAndCorruption) {
  SpellSettings set;
  set.mAlwaysSuggest = 0;
  set.mIgnoreDigits = 0;
  set.mSplitWords = 0;
  set.mWords = {u"ab", u"Varnel"};
  std::vector<uint8_t> bytes = Spell_Settings_Write(set);
  const std::vector<uint8_t> golden = {1, 0,  0, 1, 0, 1,  0, 1,  2, 0, 0, 0,
                                       1, 0, 4, 0, 0, 0, 'a', 0, 'b', 0,
                                       1, 0, 12, 0, 0, 0, 'V', 0, 'a', 0, 'r', 0, 'n', 0, 'e', 0, 'l', 0};
  EXPECT_EQ(bytes, golden);
  SpellSettings back;
  ASSERT_TRUE(Spell_Settings_Read(bytes.data(), bytes.size(), &back));
  EXPECT_EQ(back.mWords, set.mWords);
  EXPECT_EQ(std::vector<int>({back.mAlwaysSuggest, back.mIgnoreDigits, back.mSplitWords, back.mDoubledWords}),
            std::vector<int>({0, 0, 0, 1}));

  // Version 0 has no split and doubled flags: both read as on.
  const std::vector<uint8_t> v0 = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0, 0, 'o', 0};
  ASSERT_TRUE(Spell_Settings_Read(v0.data(), v0.size(), &back));
  EXPECT_EQ(back.mVersion, 0);
  EXPECT_EQ(back.mSplitWords, 1);
  EXPECT_EQ(back.mDoubledWords, 1);
  EXPECT_EQ(back.mWords, (std::vector<std::u16string>{u"o"}));

  SpellSettings keep;
  keep.mWords = {u"kept"};
  for (size_t n = 0; n < bytes.size(); ++n) {
    SpellSettings out = keep;
    EXPECT_FALSE(Spell_Settings_Read(bytes.data(), n, &out)) << n;
    EXPECT_EQ(out.mWords, keep.mWords) << "untouched after a refusal, cut at " << n;
  }
  struct Bad {
    size_t mAt;
    uint8_t mByte;
  } bad[] = {
      {1, 0x80},    // a negative version
      {11, 0x80},   // a negative count
      {8, 3},       // three words claimed, two stored
      {10, 0x7F},   // a count beyond the bytes left
      {14, 5},      // an odd byte count
      {16, 0x7F},   // a byte count beyond the bytes left
  };
  for (const Bad &b : bad) {
    std::vector<uint8_t> c = bytes;
    c[b.mAt] = b.mByte;
    SpellSettings out = keep;
    EXPECT_FALSE(Spell_Settings_Read(c.data(), c.size(), &out)) << b.mAt;
    EXPECT_EQ(out.mWords, keep.mWords);
  }
  // Every flipped byte ends cleanly, read or refused.
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::vector<uint8_t> c = bytes;
    c[i] ^= 0xFF;
    SpellSettings out;
    Spell_Settings_Read(c.data(), c.size(), &out);
  }
}
