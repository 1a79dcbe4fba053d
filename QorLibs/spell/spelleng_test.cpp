// The spelling engine: lookups through case and actions, a block checked
// word by word with replacements, deletions and doubled words, suggestions
// by edit distance, the lexicon listing, and lexicon files good and bad.
#include "spelleng.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fs_testutil.h"

namespace {

std::string Spelleng_Narrow(const std::u16string &s) {
  std::string r;
  for (char16_t c : s) r += static_cast<char>(c);
  return r;
}

void Write_File(const std::u16string &aPath, const std::string &aBytes) {
  OsFile f = nullptr;
  ASSERT_EQ(Os_File_Open(aPath.c_str(), Os_Open_Create, 0, &f), 0);
  size_t put = 0;
  ASSERT_EQ(Os_File_Write(f, aBytes.data(), aBytes.size(), &put), 0);
  Os_File_Close(f);
}

const char kWords[] =
    "#VLEX 1\n"
    "the\nquick\nbrown\nfox\njumps\nover\nlazy\ndog\nParis\nNASA\ncat\ncats\nspell\nchecker\n"
    "over\n"   // a repeat keeps one entry
    "apple\napply\nample\nsample\nin\nto\ninto\nany\nway\nanyway\n";
const char kChanges[] = "#VLEX 1\nteh\tA\tthe\nadn\tA\tand\nwrng\tC\twrong\nbrown\tX\t\n";

class SpellEngine : public ::testing::Test {
 protected:
  SpellEngine() : mDir("spelleng") {}
  void SetUp() override {
    Write_File(mDir.Path("words.tlx"), kWords);
    Write_File(mDir.Path("changes.clx"), kChanges);
    mSess = SSCE_OpenSession();
    ASSERT_GE(mSess, 0);
    mMain = SSCE_OpenLex(mSess, Spelleng_Narrow(mDir.Path("words.tlx")).c_str(), 0);
    ASSERT_GE(mMain, 0);
    mUser = SSCE_CreateLex(mSess, "", Spell_Lang_Any);
    ASSERT_GE(mUser, 0);
  }
  void TearDown() override { SSCE_CloseSession(mSess); }

  // Checks aText to the end, ignoring every misspelling, and lists what
  // was reported as "bits:word[>other]".
  std::vector<std::string> Report(const std::string &aText, std::string *aFinal = nullptr) {
    std::vector<char> buf(aText.size() * 2 + 100, 0);
    std::memcpy(buf.data(), aText.data(), aText.size());
    int16_t blk = SSCE_OpenBlock(mSess, buf.data(), int32_t(aText.size()), int32_t(buf.size()), 0);
    std::vector<std::string> out;
    char word[Spell_Max_Word], other[Spell_Max_Word];
    for (int guard = 0; guard < 100; ++guard) {
      int16_t r = SSCE_CheckBlock(mSess, blk, word, Spell_Max_Word, other, Spell_Max_Word);
      if (r & SpellRes_EndOfBlock) break;
      out.push_back(std::to_string(r) + ":" + word + (other[0] ? std::string(">") + other : ""));
      if (r & (SpellRes_AutoChange | SpellRes_CondChange))
        SSCE_ReplaceBlockWord(mSess, blk, other);
      else if (r & SpellRes_Doubled)
        SSCE_DelBlockWord(mSess, blk, nullptr, 0);
      else
        SSCE_NextBlockWord(mSess, blk);
    }
    int32_t len = 0;
    SSCE_GetBlockInfo(mSess, blk, &len, nullptr, nullptr, nullptr);
    if (aFinal) *aFinal = std::string(buf.data(), size_t(len));
    SSCE_CloseBlock(mSess, blk);
    return out;
  }

  std::vector<std::string> Suggest(const char *aWord, int16_t aDepth = 33) {
    char buf[512];
    int16_t n = SSCE_Suggest(mSess, aWord, aDepth, buf, sizeof buf, nullptr, 0);
    std::vector<std::string> out;
    for (const char *p = buf; *p; p += std::strlen(p) + 1) out.push_back(p);
    EXPECT_EQ(n, int16_t(out.size()));
    return out;
  }

  fstest::Scratch mDir;
  int16_t mSess = -1, mMain = -1, mUser = -1;
};

}  // namespace

TEST_F(SpellEngine, LookupsFollowCaseAndLexicons) {
  struct Case {
    const char *mText;
    std::vector<std::string> mReported;
  } cases[] = {
      {"the quick brown fox", {}},
      {"The QUICK Brown fox", {}},                          // capitalised and all capitals
      {"paris", {"1:paris"}},                               // a capitalised word stays capitalised
      {"Paris PARIS", {}},
      {"nasa", {"1:nasa"}},
      {"qick fox", {"1:qick"}},                             // one edit away
      {"cat's cats", {"1:cat's"}},                          // the apostrophe belongs to the word
      {"'cat' cat-dog", {}},                                // quotes and dashes do not
      {"  \r\n", {}},
      {"", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(Report(c.mText), c.mReported) << c.mText;
}

TEST_F(SpellEngine, OptionsPassOverCapitalsDigitsAndMixedCase) {
  struct Case {
    int32_t mOpt;
    const char *mText;
    size_t mReported;
  } cases[] = {
      {0, "FOXX", 1},  {SpellOpt_IgnoreAllCaps, "FOXX", 0},
      {0, "fox2", 1},  {SpellOpt_IgnoreDigits, "fox2", 0},
      {0, "fOxX", 1},  {SpellOpt_IgnoreMixedCase, "fOxX", 0},
      {0, "1999 42", 0},                               // numbers are no words
      {0, "caf\x81", 0},                               // a character the text cannot carry
  };
  for (const Case &c : cases) {
    for (int32_t opt : {SpellOpt_IgnoreAllCaps, SpellOpt_IgnoreDigits, SpellOpt_IgnoreMixedCase})
      SSCE_SetOption(mSess, opt, opt == c.mOpt);
    EXPECT_EQ(Report(c.mText).size(), c.mReported) << c.mText << " " << c.mOpt;
  }
}

TEST_F(SpellEngine, ChangeLexiconReplacesAndExcludes) {
  ASSERT_GE(SSCE_OpenLex(mSess, Spelleng_Narrow(mDir.Path("changes.clx")).c_str(), 0), 0);
  std::string text;
  EXPECT_EQ(Report("Teh fox adn teh dog", &text),
            (std::vector<std::string>{"2:Teh>The", "2:adn>and", "1:and", "2:teh>the"}));
  // "and" is not in the word list: the replacement is checked again but
  // not replaced again, so it is reported as misspelled.
  EXPECT_EQ(text, "The fox and the dog");
  EXPECT_EQ(Report("wrng brown"), (std::vector<std::string>{"4:wrng>wrong", "1:wrong", "1:brown"}))
      << "'X' wins over the word list";
}

TEST_F(SpellEngine, DoubledWordsAreDeletedWithTheirSpace) {
  SSCE_SetOption(mSess, SpellOpt_DoubledWords, 1);
  struct Case {
    const char *mText, *mFinal;
    size_t mReported;
  } cases[] = {
      {"the the fox", "the fox", 1},
      {"the The the fox", "the fox", 2},
      {"the, the fox", "the, the fox", 0},   // punctuation between: no doubling
      {"fox\nfox", "fox\n", 1},   // the line end stays
      {"the cat the cat", "the cat the cat", 0},
  };
  for (const Case &c : cases) {
    std::string text;
    EXPECT_EQ(Report(c.mText, &text).size(), c.mReported) << c.mText;
    EXPECT_EQ(text, c.mFinal) << c.mText;
  }
  SSCE_SetOption(mSess, SpellOpt_DoubledWords, 0);
  EXPECT_TRUE(Report("the the").empty());
}

TEST_F(SpellEngine, LearnedWordsAndTheListing) {
  EXPECT_EQ(Report("Varnel fox"), (std::vector<std::string>{"1:Varnel"}));
  ASSERT_EQ(SSCE_AddToLex(mSess, mUser, "Varnel", 'i', "Varnel"), 0);
  ASSERT_EQ(SSCE_AddToLex(mSess, mUser, "colour", 'A', "color"), 0);
  ASSERT_EQ(SSCE_AddToLex(mSess, mUser, "Varnel", 'i', ""), 0);   // again: one entry
  EXPECT_TRUE(Report("Varnel fox").empty());
  int32_t size = 0;
  ASSERT_EQ(SSCE_GetLexInfo(mSess, mUser, &size, nullptr, nullptr), 0);
  std::string want("Varnel\0colour\tAcolor\0\0", 22);
  ASSERT_EQ(size, int32_t(want.size()));
  std::vector<char> buf(size_t(size), 'x');
  EXPECT_EQ(SSCE_GetLex(mSess, mUser, buf.data(), size), 2);
  EXPECT_EQ(std::string(buf.data(), buf.size()), want);
  // A buffer too small for the second entry lists only the first.
  EXPECT_EQ(SSCE_GetLex(mSess, mUser, buf.data(), 9), 1);
  EXPECT_EQ(SSCE_ClearLex(mSess, mUser), 0);
  EXPECT_EQ(Report("Varnel"), (std::vector<std::string>{"1:Varnel"}));

  std::string longWord(Spell_Max_Word, 'a');
  EXPECT_EQ(SSCE_AddToLex(mSess, mUser, longWord.c_str(), 'i', ""), SpellErr_Param);
  EXPECT_EQ(SSCE_AddToLex(mSess, mUser, "", 'i', ""), SpellErr_Param);
  EXPECT_EQ(SSCE_AddToLex(mSess, mUser, "ok", 'z', ""), SpellErr_Param);
  EXPECT_EQ(SSCE_AddToLex(mSess, 99, "ok", 'i', ""), SpellErr_Lexicon);
}

TEST_F(SpellEngine, SuggestionsByEditDistance) {
  struct Case {
    const char *mWord;
    std::vector<std::string> mFirst;   // the first suggestions, in order
  } cases[] = {
      {"brwn", {"brown"}},
      {"Qiuck", {"Quick"}},     // a swap of two letters; the case follows the word
      {"FXO", {"FOX"}},
      {"aple", {"apple", "ample"}},
      {"paris", {"Paris"}},     // a capitalised entry keeps its capital
  };
  for (const Case &c : cases) {
    std::vector<std::string> got = Suggest(c.mWord);
    ASSERT_GE(got.size(), c.mFirst.size()) << c.mWord;
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(c.mFirst.size())), c.mFirst) << c.mWord;
  }
  EXPECT_TRUE(Suggest("zzzzzzzz").empty());
  // Splitting into two words only when asked for.
  EXPECT_EQ(Suggest("thefox").size(), 0u);
  SSCE_SetOption(mSess, SpellOpt_SplitWords, 1);
  EXPECT_EQ(Suggest("thefox"), (std::vector<std::string>{"the fox"}));
  // A deeper search finds more.
  EXPECT_LT(Suggest("aply", 33).size(), Suggest("aply", 100).size() + 1);
  EXPECT_LE(Suggest("aply", 33).size(), Suggest("aply", 100).size());
  // The buffer bounds what comes back.
  char small[8];
  EXPECT_EQ(SSCE_Suggest(mSess, "aple", 33, small, sizeof small, nullptr, 0), 1);
  EXPECT_STREQ(small, "apple");
  EXPECT_EQ(small[6], 0);
}

TEST_F(SpellEngine, EditDistanceTable) {
  struct Case {
    const char *a, *b;
    int32_t mMax, mDist;
  } cases[] = {
      {"", "", 2, 0},       {"abc", "abc", 2, 0}, {"abc", "acb", 2, 1}, {"abc", "abd", 2, 1},
      {"abc", "ab", 2, 1},  {"abc", "abcd", 2, 1}, {"abc", "xyz", 2, 3}, {"kitten", "sitting", 3, 3},
      {"a", "abcdef", 2, 3},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Spell_Edit_Distance(c.a, int32_t(strlen(c.a)), c.b, int32_t(strlen(c.b)), c.mMax), c.mDist)
        << c.a << " " << c.b;
}

TEST_F(SpellEngine, ReplacementNeverWritesPastTheBuffer) {
  char buf[8] = "qick\0\0";
  int16_t blk = SSCE_OpenBlock(mSess, buf, 4, 6, 0);
  char word[Spell_Max_Word], other[Spell_Max_Word];
  EXPECT_EQ(SSCE_ReplaceBlockWord(mSess, blk, "x"), SpellErr_NoWord);
  EXPECT_EQ(SSCE_CheckBlock(mSess, blk, word, Spell_Max_Word, other, Spell_Max_Word), SpellRes_Misspelled);
  EXPECT_EQ(SSCE_ReplaceBlockWord(mSess, blk, "quickly"), SpellErr_NoRoom);
  EXPECT_STREQ(buf, "qick");
  EXPECT_EQ(SSCE_ReplaceBlockWord(mSess, blk, "quick"), 0);
  EXPECT_EQ(std::string(buf, 5), "quick");
  EXPECT_EQ(SSCE_CheckBlock(mSess, blk, word, Spell_Max_Word, other, Spell_Max_Word), SpellRes_EndOfBlock);
  EXPECT_EQ(SSCE_CloseBlock(mSess, blk), 0);
  EXPECT_EQ(SSCE_CloseBlock(mSess, blk), SpellErr_Block);
  EXPECT_EQ(SSCE_OpenBlock(mSess, buf, 7, 6, 0), SpellErr_Param);
  EXPECT_EQ(SSCE_CheckBlock(99, 0, word, 64, other, 64), SpellErr_Session);
}

TEST_F(SpellEngine, LexiconFilesGoodAndBad) {
  struct Case {
    std::string mBytes;
    int16_t mErr;   // 0 = opens
  } cases[] = {
      {"#VLEX 1\n", 0},
      {"#VLEX 1\r\nword\r\n", 0},
      {"#VLEX 1\nab\tA\tcd\n", 0},
      {"", SpellErr_Format},
      {"#VLEX 2\nword\n", SpellErr_Format},
      {"#VLEX 1\nword", SpellErr_Format},                                   // no line end
      {"#VLEX 1\n\n", SpellErr_Format},                                     // an empty word
      {"#VLEX 1\n" + std::string(64, 'a') + "\n", SpellErr_Format},          // too long
      {"#VLEX 1\nab\tQ\tcd\n", SpellErr_Format},                              // unknown action
      {"#VLEX 1\nab\tAcd\n", SpellErr_Format},
      {"#VLEX 1\nab\tA\t" + std::string(64, 'c') + "\n", SpellErr_Format},
      {std::string("#VLEX 1\na\0b\n", 12), SpellErr_Format},
  };
  for (const Case &c : cases) {
    Write_File(mDir.Path("t.tlx"), c.mBytes);
    int16_t lex = SSCE_OpenLex(mSess, Spelleng_Narrow(mDir.Path("t.tlx")).c_str(), 0);
    if (c.mErr == 0) {
      EXPECT_GE(lex, 0) << c.mBytes;
      SSCE_CloseLex(mSess, lex);
    } else {
      EXPECT_EQ(lex, c.mErr) << c.mBytes;
    }
  }
  EXPECT_EQ(SSCE_OpenLex(mSess, Spelleng_Narrow(mDir.Path("missing.tlx")).c_str(), 0), SpellErr_File);
  // Every truncation of a good file is refused or read cleanly.
  std::string good = kChanges;
  for (size_t n = 0; n < good.size(); ++n) {
    Write_File(mDir.Path("t.tlx"), good.substr(0, n));
    int16_t lex = SSCE_OpenLex(mSess, Spelleng_Narrow(mDir.Path("t.tlx")).c_str(), 0);
    if (lex >= 0) SSCE_CloseLex(mSess, lex);
  }
}
