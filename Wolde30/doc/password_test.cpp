// Document passwords: the three stored layouts in both byte orders, the
// decisions on opening for every access rule, setting a password, and
// hostile blocks; the clear text never reaches the trace.
#include "password.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>

#include "rwbf.h"
#include "vlt_testutil.h"

namespace {

cMemRWBf *Reader(const Bytes &aBytes, bool aBig) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aBig;
  buf->RWBf_Set_Fmt(fmt);
  return buf;
}

std::string Text(const cStr &aStr) {
  std::string out;
  for (int32_t i = 0; i < aStr.mLen; ++i) out += static_cast<char>(aStr.Str_Get_Char(i));
  return out;
}

// The Enter Password dialog as a script of answers: each a button and the
// text typed. Records the offers of Read Only and the retries.
struct AskScript {
  std::deque<std::pair<int16_t, std::string>> mAnswers;
  int mCalls = 0;
  int mRetries = 0;
  bool mOffered = false;
  static int16_t Proc(void *aCtx, const cPassword *, bool aOffer, bool aWrong, cStr *aTyped) {
    AskScript *s = static_cast<AskScript *>(aCtx);
    ++s->mCalls;
    s->mOffered = s->mOffered || aOffer;
    if (aWrong) ++s->mRetries;
    if (s->mAnswers.empty()) return PwAsk_Cancel;
    auto a = s->mAnswers.front();
    s->mAnswers.pop_front();
    aTyped->Str_Set_CStr(a.second.c_str());
    return a.first;
  }
  AskScript() { Password_Install_Ask(Proc, this); }
  ~AskScript() { Password_Install_Ask(nullptr, nullptr); }
};

// The current layout of a record with access 1 and "abc": tag block, u32
// version, i16 access, the string with each character scrambled.
Bytes Current_Block(bool aBig, int16_t aAccess, std::u16string aStored) {
  Fixture f(aBig);
  f.U32(2).U16(0).U32(1).U16(static_cast<uint16_t>(aAccess)).U16(1).U32(static_cast<uint32_t>(2 * aStored.size()));
  for (char16_t c : aStored) f.U16(c);
  return f.mB;
}

Bytes Old_Block(bool aBig, int16_t aAccess, std::initializer_list<uint8_t> aText) {
  Fixture f(aBig);
  f.U16(static_cast<uint16_t>(aAccess));
  size_t start = f.mB.size();
  f.Raw(aText);
  while (f.mB.size() < start + Password_Old_Text) f.U8(0);
  return f.mB;
}

// A document's password part: the blocks, the empty block, then a marker.
Bytes Blocks_Of(bool aBig, const std::vector<Bytes> &aBlocks) {
  Fixture f(aBig);
  for (const Bytes &b : aBlocks) {
    f.U32(static_cast<uint32_t>(b.size()));
    f.mB.insert(f.mB.end(), b.begin(), b.end());
  }
  f.U32(0).U16(0xBEEF);
  return f.mB;
}

TEST(Password, ScramblingRotatesTheLowByte) {
  const struct { UniChar mPlain, mStored; } cases[] = {{'a', 0x30B}, {'b', 0x313}, {'c', 0x31B}, {0xFF, 0x7FF}, {1, 8}};
  for (auto c : cases) {
    EXPECT_EQ(Password_Scramble_Char(c.mPlain), c.mStored) << int(c.mPlain);
    EXPECT_EQ(Password_Unscramble_Char(c.mStored), c.mPlain) << int(c.mPlain);
    EXPECT_EQ(Password_Scramble_Char(c.mPlain) & 0xFF, ((c.mPlain << 3) | (c.mPlain >> 5)) & 0xFF);
  }
  EXPECT_EQ(Password_Unscramble_Char(Password_Scramble_Char(0x141)), 0x41) << "only 8 bits survive";
}

TEST(Password, CurrentLayoutGoldenBytesInBothOrders) {
  cPassword *rec = Password_New();
  rec->mAccess = PwAccess_ReadOnly;
  rec->mPassword.Str_Set_CStr("abc");
  int32_t len = 0;
  Hdl block = Password_To_Block(rec, &len);
  Bytes want = Current_Block(false, 1, u"\u030B\u0313\u031B");
  ASSERT_EQ(Bytes(block, block + len), want);
  EXPECT_EQ(Text(rec->mPassword), "abc") << "the record keeps the plain text";
  Disp_Hdl(block);
  for (bool big : {false, true}) {
    Bytes b = Current_Block(big, 1, u"\u030B\u0313\u031B");
    cMemRWBf *parent = Reader({}, big);
    cPassword *back = Password_From_Block(parent, b.data(), static_cast<int32_t>(b.size()));
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(back->mAccess, 1);
    EXPECT_EQ(Text(back->mPassword), "abc");
    Disp_Obj(back);
    Disp_Obj(parent);
  }
  cPassword *copy = Password_Copy(rec, new cPassword);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(Password_Matches(copy, &rec->mPassword));
  EXPECT_EQ(copy->mAccess, 1);
  Disp_Obj(copy);
  Disp_Obj(rec);
}

TEST(Password, FirstLayoutInBothOrders) {
  struct Case {
    std::initializer_list<uint8_t> mText;
    const char *mWant;
  } cases[] = {
      {{0x0B, 0x13, 0x1B, 0}, "abc"},
      {{}, ""},
      // twenty bytes and no 0: the text ends with the field
      {{0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B,
        0x0B, 0x0B}, "aaaaaaaaaaaaaaaaaaaa"},
  };
  for (bool big : {false, true})
    for (const Case &c : cases) {
      Bytes b = Old_Block(big, 2, c.mText);
      cPassword *rec = Password_From_Old_Block(b.data(), static_cast<int32_t>(b.size()), big);
      ASSERT_NE(rec, nullptr);
      EXPECT_EQ(rec->mAccess, 2) << big;
      EXPECT_EQ(Text(rec->mPassword), c.mWant);
      Disp_Obj(rec);
      EXPECT_EQ(Password_From_Old_Block(b.data(), static_cast<int32_t>(b.size()) - 1, big), nullptr) << "short";
    }
}

// Every stored layout and access rule, opened normally or read-only, with
// what the user does when asked.
TEST(Password, OpeningDecisions) {
  struct Case {
    int16_t mPassVers;
    int16_t mAccess;
    bool mOpenRO;
    std::vector<std::pair<int16_t, std::string>> mUser;
    ErrCd mErr;
    bool mReadOnly;
    int mCalls;
    bool mOffered;
  } cases[] = {
      {3, PwAccess_None, false, {{PwAsk_OK, "abc"}}, 0, false, 1, false},
      {3, PwAccess_None, false, {{PwAsk_OK, "abd"}, {PwAsk_OK, "abc"}}, 0, false, 2, false},
      {3, PwAccess_None, false, {{PwAsk_OK, "ab"}, {PwAsk_Cancel, ""}}, Password_Err_Refused, false, 2, false},
      {3, PwAccess_None, true, {{PwAsk_ReadOnly, ""}}, Password_Err_Refused, false, 1, false},
      {3, PwAccess_ReadOnly, false, {{PwAsk_ReadOnly, ""}}, 0, true, 1, true},
      {3, PwAccess_ReadOnly, false, {{PwAsk_OK, "abc"}}, 0, false, 1, true},
      {3, PwAccess_ReadOnly, true, {}, 0, true, 0, false},
      {3, PwAccess_ReadWrite, false, {}, 0, false, 0, false},
      {3, 77, false, {{PwAsk_Cancel, ""}}, Password_Err_Refused, false, 1, false},
      {1, PwAccess_None, false, {{PwAsk_OK, "abc"}}, 0, false, 1, false},
      {1, PwAccess_ReadOnly, false, {{PwAsk_ReadOnly, ""}}, 0, true, 1, true},
      {1, PwAccess_ReadWrite, false, {}, 0, false, 0, false},
  };
  for (bool big : {false, true})
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "vers " << c.mPassVers << " access " << c.mAccess << " big " << big);
      Bytes first = c.mPassVers == 1 ? Old_Block(big, c.mAccess, {0x0B, 0x13, 0x1B})
                                     : Current_Block(big, c.mAccess, u"\u030B\u0313\u031B");
      Bytes doc = Blocks_Of(big, {first, Bytes{1, 2, 3}});
      cMemRWBf *buf = Reader(doc, big);
      AskScript ask;
      for (auto &a : c.mUser) ask.mAnswers.push_back(a);
      cPassword *rec = Password_New();
      bool ro = c.mOpenRO;
      EXPECT_EQ(Password_Read_Blocks(buf, c.mPassVers, &rec, &ro), c.mErr);
      EXPECT_EQ(ro, c.mReadOnly || c.mOpenRO);
      EXPECT_EQ(ask.mCalls, c.mCalls);
      EXPECT_EQ(ask.mOffered, c.mOffered);
      ASSERT_NE(rec, nullptr);
      EXPECT_EQ(Text(rec->mPassword), "abc");
      uint16_t marker = 0;
      if (!c.mErr) {
        EXPECT_EQ(buf->RWBf_Get_UShort(&marker), 0);
        EXPECT_EQ(marker, 0xBEEF) << "later blocks skipped";
      }
      Disp_Obj(rec);
      Disp_Obj(buf);
    }
}

TEST(Password, EmptyPasswordAndNoBlocksAskNothing) {
  AskScript ask;
  for (int16_t access : {0, 1, 2}) {
    Bytes doc = Blocks_Of(false, {Current_Block(false, access, u"")});
    cMemRWBf *buf = Reader(doc, false);
    cPassword *rec = nullptr;
    bool ro = false;
    EXPECT_EQ(Password_Read_Blocks(buf, 3, &rec, &ro), 0);
    EXPECT_FALSE(ro);
    Disp_Obj(rec);
    Disp_Obj(buf);
  }
  Bytes none = Blocks_Of(false, {});
  cMemRWBf *buf = Reader(none, false);
  cPassword *keep = Password_New();
  keep->mPassword.Str_Set_CStr("kept");
  cPassword *rec = keep;
  bool ro = false;
  EXPECT_EQ(Password_Read_Blocks(buf, 3, &rec, &ro), 0);
  EXPECT_EQ(rec, keep) << "an empty first block leaves the record as it was";
  EXPECT_EQ(ask.mCalls, 0);
  Disp_Obj(rec);
  Disp_Obj(buf);
}

// Version 0: one block of old data; what lies beyond 256 bytes is skipped.
TEST(Password, OldBlockOfVersionZero) {
  for (uint32_t size : {0u, 10u, 256u, 300u, 5000u}) {
    Fixture f(false);
    f.U32(size);
    for (uint32_t i = 0; i < size; ++i) f.U8(static_cast<uint8_t>('A' + i % 26));
    f.U16(0xBEEF);
    cMemRWBf *buf = Reader(f.mB, false);
    cPassword *rec = nullptr;
    bool ro = false;
    ASSERT_EQ(Password_Read_Blocks(buf, 0, &rec, &ro), 0) << size;
    uint16_t marker = 0;
    buf->RWBf_Get_UShort(&marker);
    EXPECT_EQ(marker, 0xBEEF) << size;
    EXPECT_EQ(rec, nullptr);
    Disp_Obj(buf);
  }
}

TEST(Password, WrittenBlocksReadBack) {
  cPassword *rec = Password_New();
  rec->mAccess = PwAccess_ReadWrite;
  rec->mPassword.Str_Set_CStr("pour Friday");
  cMemRWBf *out = MemRWBf_Make(64, true);
  ASSERT_EQ(Password_Write_Blocks(out, rec), 0);
  Bytes doc(out->mData, out->mData + out->mEnd);
  Disp_Obj(out);
  cMemRWBf *buf = Reader(doc, false);
  cPassword *back = nullptr;
  bool ro = false;
  EXPECT_EQ(Password_Read_Blocks(buf, 3, &back, &ro), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(Password_Matches(back, &rec->mPassword));
  EXPECT_EQ(buf->RWBf_Left(), 0);
  Disp_Obj(back);
  Disp_Obj(buf);
  Disp_Obj(rec);
}

TEST(Password, SettingChecksCharactersAndConfirmation) {
  struct Case {
    std::u16string mTyped;
    int16_t mAccess;
    std::vector<std::pair<int16_t, std::string>> mUser;
    ErrCd mErr;
  } cases[] = {
      {u"new", 1, {{PwAsk_OK, "new"}}, 0},
      {u"new", 2, {{PwAsk_OK, "nwe"}, {PwAsk_Cancel, ""}}, Password_Err_Unconfirmed},
      {u"", 2, {}, 0},
      {u"caf\u00e9", 0, {{PwAsk_OK, "caf\xe9"}}, 0},
      {u"\u0141odz", 0, {{PwAsk_OK, "odz"}}, Password_Err_Char},
      {std::u16string(u"a\0b", 3), 0, {}, Password_Err_Char},
      {u"x", 3, {}, Password_Err_Access},
  };
  for (const Case &c : cases) {
    cPassword *rec = Password_New();
    rec->mAccess = PwAccess_ReadOnly;
    rec->mPassword.Str_Set_CStr("old");
    AskScript ask;
    for (auto &a : c.mUser) ask.mAnswers.push_back(a);
    cStr typed;
    typed.Str_Set_WChars(reinterpret_cast<const UniChar *>(c.mTyped.data()), static_cast<int32_t>(c.mTyped.size()));
    EXPECT_EQ(Password_Set(rec, &typed, c.mAccess), c.mErr) << c.mTyped.size();
    if (c.mErr) {
      EXPECT_EQ(Text(rec->mPassword), "old");
      EXPECT_EQ(rec->mAccess, PwAccess_ReadOnly);
    } else {
      EXPECT_TRUE(Password_Matches(rec, &typed));
      EXPECT_EQ(rec->mAccess, c.mAccess);
      // what is set survives the stored form
      cPassword *back = Password_Copy(rec, new cPassword);
      EXPECT_TRUE(Password_Matches(back, &typed));
      Disp_Obj(back);
    }
    Disp_Obj(rec);
  }
}

TEST(Password, SavingACopyOfAPasswordReadOnlyDocumentAsksFirst) {
  cPassword *rec = Password_New();
  rec->mAccess = PwAccess_ReadOnly;
  rec->mPassword.Str_Set_CStr("abc");
  AskScript ask;
  EXPECT_TRUE(Password_Allow_Save_Copy(rec, false));
  EXPECT_EQ(ask.mCalls, 0);
  EXPECT_FALSE(Password_Allow_Save_Copy(rec, true));
  ask.mAnswers.push_back({PwAsk_OK, "abc"});
  EXPECT_TRUE(Password_Allow_Save_Copy(rec, true));
  EXPECT_FALSE(ask.mOffered) << "no Read Only button when saving";
  Disp_Obj(rec);
}

TEST(Password, SetPasswordIsGuarded) {
  cPassword *rec = Password_New();
  rec->mPassword.Str_Set_CStr("abc");
  AskScript ask;
  for (int16_t access : {0, 1, 2}) {
    rec->mAccess = access;
    EXPECT_FALSE(Password_Can_Set(rec, true)) << "read-only documents keep their password";
    ask.mAnswers = {{PwAsk_Cancel, ""}};
    EXPECT_EQ(Password_Can_Set(rec, false), access != 2) << access;
    ask.mAnswers = {{PwAsk_OK, "abc"}};
    EXPECT_TRUE(Password_Can_Set(rec, false)) << access;
  }
  Disp_Obj(rec);
}

TEST(Password, ClearTextNeverTraced) {
  TraceCapture trace;
  AskScript ask;
  ask.mAnswers = {{PwAsk_OK, "Zq7wrong"}, {PwAsk_OK, "Zq7secret"}, {PwAsk_OK, "Zq7other"}, {PwAsk_OK, "Zq7other"}};
  cPassword *rec = Password_New();
  rec->mPassword.Str_Set_CStr("Zq7secret");
  int32_t len = 0;
  Hdl block = Password_To_Block(rec, &len);
  Bytes doc = Blocks_Of(false, {Bytes(block, block + len)});
  Disp_Hdl(block);
  cMemRWBf *buf = Reader(doc, false);
  bool ro = false;
  EXPECT_EQ(Password_Read_Blocks(buf, 3, &rec, &ro), 0);
  cStr other("Zq7other");
  EXPECT_EQ(Password_Set(rec, &other, 0), 0);
  EXPECT_FALSE(trace.Lines().empty());
  for (const std::string &l : trace.Lines()) EXPECT_EQ(l.find("Zq7"), std::string::npos) << l;
  Disp_Obj(rec);
  Disp_Obj(buf);
}

// Every cut and every flipped byte of a document's password part ends in an
// answer, never a crash; a cut before the terminator is an error.
TEST(Password, HostileBlocks) {
  cPassword *rec = Password_New();
  rec->mAccess = PwAccess_ReadWrite;
  rec->mPassword.Str_Set_CStr("abc");
  int32_t len = 0;
  Hdl block = Password_To_Block(rec, &len);
  Disp_Obj(rec);
  for (int16_t vers : {0, 1, 3}) {
    Bytes first = vers == 1 ? Old_Block(false, 2, {0x0B}) : Bytes(block, block + len);
    Bytes doc = Blocks_Of(false, {first});
    // version 0 has its one block and no terminator
    doc.resize(vers == 0 ? 4 + first.size() : doc.size() - 2);
    for (size_t cut = 0; cut < doc.size(); ++cut) {
      Bytes part(doc.begin(), doc.begin() + static_cast<long>(cut));
      cMemRWBf *buf = Reader(part, false);
      cPassword *got = nullptr;
      bool ro = false;
      EXPECT_NE(Password_Read_Blocks(buf, vers, &got, &ro), 0) << vers << " cut " << cut;
      Disp_Obj(got);
      Disp_Obj(buf);
    }
    for (size_t at = 0; at < doc.size(); ++at)
      for (uint8_t flip : {0x01, 0x80, 0xFF}) {
        Bytes bad = doc;
        bad[at] ^= flip;
        cMemRWBf *buf = Reader(bad, false);
        cPassword *got = nullptr;
        bool ro = false;
        Password_Read_Blocks(buf, vers, &got, &ro);
        Disp_Obj(got);
        Disp_Obj(buf);
      }
  }
  Disp_Hdl(block);
}

}  // namespace

namespace {

// A failed allocation while the record is written fails the write (the
// document is never saved unprotected); while it is read, the read fails.
TEST(Password, FailedAllocations) {
  cPassword *rec = Password_New();
  rec->mAccess = PwAccess_ReadWrite;
  rec->mPassword.Str_Set_CStr("abc");
  cMemRWBf *whole = MemRWBf_Make(8, true);
  ASSERT_EQ(Password_Write_Blocks(whole, rec), 0);
  Bytes doc(whole->mData, whole->mData + whole->mEnd);
  Disp_Obj(whole);
  int writeFailures = 0, readFailures = 0;
  for (long nth = 1; nth <= 40; ++nth) {
    cMemRWBf *out = MemRWBf_Make(8, true);
    Os_Fault_Set(Os_Fault_Alloc, nth);
    ErrCd err = Password_Write_Blocks(out, rec);
    Os_Fault_Clear();
    if (err) ++writeFailures;
    else EXPECT_EQ(Bytes(out->mData, out->mData + out->mEnd), doc) << nth;
    Disp_Obj(out);
    cMemRWBf *in = Reader(doc, false);
    cPassword *back = nullptr;
    bool ro = false;
    Os_Fault_Set(Os_Fault_Alloc, nth);
    err = Password_Read_Blocks(in, 3, &back, &ro);
    Os_Fault_Clear();
    if (err) ++readFailures;
    else EXPECT_TRUE(Password_Matches(back, &rec->mPassword)) << nth;
    Disp_Obj(back);
    Disp_Obj(in);
  }
  EXPECT_GT(writeFailures, 0);
  EXPECT_GT(readFailures, 0);
  Disp_Obj(rec);
}

}  // namespace
