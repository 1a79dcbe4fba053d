// The formula's stream: version 2 written and read back, its bytes pinned in
// both byte orders, the read-only version 1, and hostile streams.
#include <gtest/gtest.h>

#include <vector>

#include "bytes.h"
#include "calc_testkit.h"
#include "docfmt_testutil.h"
#include "rwbf.h"
#include "swap.h"
#include "vlt.h"

namespace {

class CalcStream : public ::testing::Test {
 protected:
  void SetUp() override {
    Calc_Test_Init_Styles();
    VLT_Register_Makers();
    wSwap = 0;
    VerNum = DocHdr_VerNum;
  }
  void TearDown() override {
    wSwap = 0;
    VerNum = DocHdr_VerNum;
  }

  static std::vector<uint8_t> Write(cCalculation *c) {
    cMemRWBf *buf = MemRWBf_Make(64, true);
    EXPECT_EQ(Put_Obj(c, buf), 0);
    std::vector<uint8_t> out(buf->mData, buf->mData + buf->mEnd);
    Disp_Obj(buf);
    return out;
  }
  // Reads a formula from the bytes; null when the read failed.
  static cTestCalc *Read(const std::vector<uint8_t> &aBytes, ErrCd *aErr = nullptr) {
    cMemRWBf *buf = Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
    cObj *obj = buf->RWBf_Get_Obj(Calc_Finish_New(new cTestCalc));
    if (aErr) *aErr = buf->mErr;
    Disp_Obj(buf);
    return static_cast<cTestCalc *>(obj);
  }
  static cTestCalc *Make(const std::string &aFormula) {
    cTestCalc *c = static_cast<cTestCalc *>(Calc_Finish_New(new cTestCalc));
    Calc_Test_Set(c, aFormula);
    EXPECT_EQ(c->_Build_TokenTbl(), 0);
    EXPECT_TRUE(c->Calc_Evaluate());
    return c;
  }
  static std::string Formula_Of(cCalculation *c) {
    cStr s;
    c->Calc_Get_Formula(&s);
    return Calc_Test_Ascii(&s);
  }
  static std::string Value_Of(cTestCalc *c) {
    c->Calc_Reset_Eval();
    CalcAtom a;
    CalcAtom_Init(&a, false);
    CalcRange r;
    c->Calc_Eval_Expr(&a, &r);
    cStr s;
    CalcAtom_Get_Str(&a, &s);
    CalcAtom_Disp(&a);
    return c->Calc_Get_EvalErrCd() ? "error" : Calc_Test_Ascii(&s);
  }
};

// Written and read back: the same text, tokens, constants and result type.
TEST_F(CalcStream, RoundTrip) {
  const std::string kFormulas[] = {
      "If([B] And True, \"yes \" + [S], Left(\"" + std::string(300, 'z') + "\", 2))",
      "Round([N] * 2.5 + Power(2, 3)) - -1",
      "\"\" + NumChars(\"a\"\"b\")",
      "FileDate() + 1",
  };
  for (const std::string &f : kFormulas) {
    cTestCalc *c = Make(f);
    c->mRec = {4, 2.5, "text", 7305, 600, true};
    std::vector<uint8_t> bytes = Write(c);
    cTestCalc *back = Read(bytes);
    ASSERT_NE(back, nullptr) << f;
    back->mRec = c->mRec;
    EXPECT_EQ(Formula_Of(back), f);
    EXPECT_EQ(back->Calc_Get_ResultType(), c->Calc_Get_ResultType());
    ASSERT_EQ(back->Calc_Num_Tokens(), c->Calc_Num_Tokens());
    for (int32_t i = 1; i <= c->Calc_Num_Tokens(); i++) {
      CalcToken a, b;
      c->Calc_Get_Token(i, &a);
      back->Calc_Get_Token(i, &b);
      EXPECT_EQ(a.mType, b.mType);
      EXPECT_EQ(a.mKind, b.mKind);
    }
    EXPECT_EQ(Value_Of(back), Value_Of(c)) << f;
    EXPECT_EQ(Write(back), bytes) << "write, read, write differs: " << f;
    Disp_Obj(c);
    Disp_Obj(back);
  }
}

TEST_F(CalcStream, WithoutFormula) {
  cTestCalc *c = static_cast<cTestCalc *>(Calc_Finish_New(new cTestCalc));
  std::vector<uint8_t> bytes = Write(c);
  cTestCalc *back = Read(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mFormula, nullptr);
  EXPECT_EQ(back->Calc_Num_Tokens(), 0);
  Disp_Obj(c);
  Disp_Obj(back);
}

// The formula 2 with its number constant, result type Double.
const std::vector<uint8_t> kGoldenLE = {
    2, 0, 0, 0, 0, 0,                 // tag block: length 2, tag 0
    2, 0,                             // VersNum
    1, 0, 0, 0,                       // formula present
    1, 0, 2, 0, 0, 0, '2', 0,         // string: version 1, 2 bytes, "2"
    1, 0, 1, 0, 0, 0,                 // token table: 1, present
    1, 0, 0, 0, 16, 0, 0, 0,          // one token: constant, number
    1, 0, 1, 0, 0, 0,                 // value table: 1, present
    1, 0, 0, 0,                       // one value block
    0, 0, 0, 0, 0, 0, 0, 0x40,        // 2.0
    2, 0,                             // result type Double
};

std::vector<uint8_t> Swapped_Golden() {
  return {0, 0, 0, 2, 0, 0,   0, 2,   0, 0, 0, 1,   0, 1, 0, 0, 0, 2, 0, '2',
          0, 1, 0, 0, 0, 1,   0, 0, 0, 1, 0, 16, 0, 0,   0, 1, 0, 0, 0, 1,   0, 0, 0, 1,
          0x40, 0, 0, 0, 0, 0, 0, 0,   0, 2};
}

TEST_F(CalcStream, GoldenBytes) {
  cTestCalc *c = Make("2");
  EXPECT_EQ(Write(c), kGoldenLE);
  Disp_Obj(c);
  for (bool swapped : {false, true}) {
    wSwap = swapped;
    cTestCalc *back = Read(swapped ? Swapped_Golden() : kGoldenLE);
    wSwap = 0;
    ASSERT_NE(back, nullptr) << swapped;
    EXPECT_EQ(Formula_Of(back), "2");
    EXPECT_EQ(back->Calc_Get_ResultType(), DTyp_Double);
    EXPECT_EQ(Value_Of(back), "2.00");
    Disp_Obj(back);
  }
}

// A stream cut at any offset, or with a count it cannot hold, ends in -1.
TEST_F(CalcStream, HostileStreams) {
  cTestCalc *c = Make("If(True, \"abc\" + \"d\", \"x\") + Min(1, 2)");
  std::vector<uint8_t> bytes = Write(c);
  Disp_Obj(c);
  for (size_t cut = 0; cut < bytes.size(); cut++) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    ErrCd err = 0;
    cTestCalc *back = Read(part, &err);
    EXPECT_EQ(back, nullptr) << "cut at " << cut;
    EXPECT_EQ(err, ErrStream) << "cut at " << cut;
  }
  struct Patch {
    size_t mAt;
    std::vector<uint8_t> mBytes;
  };
  // Offsets in the golden bytes: the formula's byte count, the token count,
  // the value-block count.
  const Patch kPatches[] = {
      {14, {0xFF, 0xFF, 0xFF, 0x7F}}, {14, {3, 0, 0, 0}},  {26, {0xFF, 0xFF, 0xFF, 0x7F}},
      {26, {0, 0, 0, 0x80}},          {40, {2, 0, 0, 0}},  {40, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Patch &p : kPatches) {
    std::vector<uint8_t> bad = kGoldenLE;
    std::copy(p.mBytes.begin(), p.mBytes.end(), bad.begin() + static_cast<long>(p.mAt));
    ErrCd err = 0;
    EXPECT_EQ(Read(bad, &err), nullptr) << "patch at " << p.mAt;
    EXPECT_EQ(err, ErrStream) << "patch at " << p.mAt;
  }
}

// A damaged token table read from a stream evaluates to an error, never a crash.
TEST_F(CalcStream, DamagedTokensEvaluateToErrors) {
  const struct { uint16_t mType, mKind; int16_t mErr; } kRows[] = {
      {16, 7, cCalculation::ValConv}, {17, 0, cCalculation::FunctErr}, {17, 999, cCalculation::FunctErr},
      {18, 99, cCalculation::VarConv}, {0, 0, cCalculation::UnexpectedTok}, {400, 1, cCalculation::UnexpectedTok},
  };
  for (const auto &r : kRows) {
    std::vector<uint8_t> bad = kGoldenLE;
    bad[30] = static_cast<uint8_t>(r.mType);
    bad[31] = static_cast<uint8_t>(r.mType >> 8);
    bad[32] = static_cast<uint8_t>(r.mKind);
    bad[33] = static_cast<uint8_t>(r.mKind >> 8);
    bad.erase(bad.begin() + 40, bad.begin() + 52);   // no value blocks
    bad.insert(bad.begin() + 40, {0, 0, 0, 0});
    cTestCalc *back = Read(bad);
    ASSERT_NE(back, nullptr) << r.mType;
    EXPECT_EQ(Value_Of(back), "error");
    EXPECT_EQ(back->Calc_Get_EvalErrCd(), r.mErr) << r.mType << "," << r.mKind;
    Disp_Obj(back);
  }
}

// Version 1: the formula as 1-byte text and the tables as nested objects.
TEST_F(CalcStream, ReadsVersion1) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  const char kText[] = "\"ab\" + 1";
  ASSERT_EQ(buf->RWBf_Put_Block(nullptr, 0, "\0\0", 2), 0);   // tag block
  buf->RWBf_Put_UShort(1);
  buf->RWBf_Put_Long(8);
  buf->RWBf_Put_Block(nullptr, 0, kText, 8);
  cVLT *toks = VLT_New(new cVLT, 4);
  const uint16_t kToks[3][2] = {{16, 1}, {3, 0}, {16, 0}};
  for (const auto &t : kToks) {
    uint8_t line[4];
    Bytes_Put_U16(line, t[0], Byte_Little);
    Bytes_Put_U16(line + 2, t[1], Byte_Little);
    toks->VLT_Insert_Line(toks->mNumLines + 1, line);
  }
  Put_Obj(toks, buf);
  cBlkTbl *vals = BlkTbl_New(new cBlkTbl);
  uint8_t one[8];
  Bytes_Put_U32(one, 0, Byte_Little);
  Bytes_Put_U32(one + 4, 0x3FF00000, Byte_Little);
  vals->BlkTbl_Set_Blk(1, false, nullptr, 0, "ab", 2);
  vals->BlkTbl_Set_Blk(3, false, nullptr, 0, one, 8);
  Put_Obj(vals, buf);
  buf->RWBf_Put_UShort(DTyp_Text);
  std::vector<uint8_t> bytes(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(toks);
  Disp_Obj(vals);
  Disp_Obj(buf);

  cTestCalc *back = Read(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Formula_Of(back), kText);
  EXPECT_EQ(back->Calc_Num_Tokens(), 3);
  EXPECT_EQ(back->Calc_Get_ResultType(), DTyp_Text);
  EXPECT_EQ(back->VersNum, Calc_VersNum);
  EXPECT_EQ(Value_Of(back), "ab1.00");
  Disp_Obj(back);
  for (size_t cut = 0; cut < bytes.size(); cut++) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_EQ(Read(part), nullptr) << "cut at " << cut;
  }
}

}  // namespace
