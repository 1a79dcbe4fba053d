// The Calculation Setup dialog's functions list: its arrangements by name,
// by category and of one category.
#include "calcsetuppnl.h"

#include <gtest/gtest.h>

#include <string>

#include "calcfld.h"
#include "uapp.h"
#include "wnd.h"

namespace {
class CalcsetuppnlTestApp : public UApp {};
CalcsetuppnlTestApp gCalcsetuppnlApp;

std::string CalcsetuppnlWin_Text(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += static_cast<char>(s.Str_Get_Char(i));
  return out;
}

class CalcFunctList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UApp_Install(&gCalcsetuppnlApp); }
  void SetUp() override {
    mFld = static_cast<cCalculationFld *>(Obj_Finish_New(new cCalculationFld));
    ASSERT_NE(mFld, nullptr);
    mList = static_cast<cCalcFunctTabl *>(Obj_Finish_New(new cCalcFunctTabl));
    ASSERT_NE(mList, nullptr);
    mList->CalcEdTabl_Init(mFld, nullptr, 3, nullptr);
  }
  void TearDown() override {
    Disp_Obj(mList);
    Disp_Obj(mFld);
  }
  std::string Line(int16_t aLine) {
    cStr text;
    mList->CalcEdTabl_Get_Line_Text(aLine, &text);
    return CalcsetuppnlWin_Text(text);
  }
  cCalculationFld *mFld = nullptr;
  cCalcFunctTabl *mList = nullptr;
};

// One category lists its functions in the order they are registered, not
// by name, also after the list was shown by name or by category.
TEST_F(CalcFunctList, OneCategoryInRegistrationOrder) {
  static const struct {
    int16_t mCateg;
    const char *mFirst, *mSecond;
  } kCases[] = {
      {3, "Min(Arg1, Arg2, ...)", "Max(Arg1, Arg2, ...)"},
      {2, "NumChars(Text)", "ToLower(Text)"},
      {5, "Month(Date)", "MonthName(Date, opt_Format)"},
      {4, "If(Cond, Result1, Result2)", "IsEven(Number)"},
      {1, "Abs(Number)", "Even(Number, RoundUp)"},
  };
  for (int16_t before : {CalcArrange_ByName, CalcArrange_ByCateg}) {
    for (const auto &c : kCases) {
      mList->CalcFunctTabl_Arrange(before);
      mList->CalcFunctTabl_Arrange(c.mCateg);
      EXPECT_EQ(Line(1), c.mFirst) << "category " << c.mCateg << " after " << before;
      EXPECT_EQ(Line(2), c.mSecond) << "category " << c.mCateg << " after " << before;
    }
  }
}
}  // namespace
