// Trace lines and assertions, with the developer debug mode on and off.
#include "bug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os.h"

namespace {
std::vector<std::string> gLines;
void Capture(const char *aLine) { gLines.push_back(aLine); }

class Bug : public ::testing::Test {
 protected:
  void SetUp() override {
    gLines.clear();
    BugMon_Set_Sink(Capture);
  }
  void TearDown() override {
    wBugMode = 0;
    BugMon_Set_Sink(nullptr);
  }
};
}  // namespace

TEST_F(Bug, NothingIsPrintedWhileTheModeIsOff) {
  long beeps = Os_Beep_Count();
  wBugMode = 0;
  Bug_Str_2Long("x", 1, 2);
  Bug_Heading("h");
  Bug_Assert(false, "False", "message", "file.cpp", 10);   // beeps, prints nothing
  Bug_Beep_Str("Open Scrap");                              // beeps, prints nothing
  EXPECT_TRUE(gLines.empty());
  EXPECT_EQ(Os_Beep_Count(), beeps + 2);
}

TEST_F(Bug, LinesWithTheModeOn) {
  wBugMode = 1;
  Bug_Str_2Long("Vals: ", 1, NilLong);
  Bug_Str_2Hex("Hex: ", 255, 16);
  Bug_Str_Rect("R: ", 1, 2, 3, 4);
  Bug_Str_Text("T", "abc");
  Bug_Str_Dbl("D: ", 2.5, 2);
  Bug_Str_FourCC("F: ", 0x54455854);
  const std::vector<std::string> want = {"Vals: 1, ", "Hex: FF, 10", "R: 1, 2, 3, 4", "T<abc>",
                                         "D: 2.50", "F: TEXT"};
  EXPECT_EQ(gLines, want);
}

TEST_F(Bug, FailedAssertionReportsWhereAndGoesOn) {
  wBugMode = 1;
  Bug_Assert(true, "True", "never", "f.cpp", 1);
  EXPECT_TRUE(gLines.empty());
  Bug_Assert(false, "False", "Failed on GetTextMetrics", "grlib.cpp", 42);
  const std::vector<std::string> want = {"*********", "False", "Assertion Failed <Failed on GetTextMetrics>",
                                         "In File <grlib.cpp>", "At Line 42", "*********"};
  EXPECT_EQ(gLines, want);
}

TEST_F(Bug, SeparatorsAndTableLines) {
  wBugMode = 1;
  Bug_Marker();
  Bug_Separator();
  Bug_Heading("Head");
  Bug_TblLine_2Long(3, 10, 20);
  ASSERT_EQ(gLines.size(), 5u);
  EXPECT_EQ(gLines[0], std::string(66, '='));
  EXPECT_EQ(gLines[1], std::string(80, '-'));
  EXPECT_EQ(gLines[3], std::string(53, '-'));
  EXPECT_EQ(gLines[4].find(" Line #3"), 0u);
  EXPECT_NE(gLines[4].find("10"), std::string::npos);
  EXPECT_NE(gLines[4].find("20"), std::string::npos);
}

// Every count of values reaches the line in order, in every form, and a row
// keeps its columns exactly.
TEST_F(Bug, EachCountFormWritesItsValuesInOrder) {
  wBugMode = 1;
  Bug_Str_6Long("L: ", 1, 2, 3, 4, 5, NilLong);
  Bug_Str_LongN("N: ", 3, -1, 0, MaxLong);
  Bug_Str_6Hex("H: ", 1, 2, 3, 4, 0xFFFFFFFF, 0x80000001);
  Bug_Str_HexN("X: ", 2, 10u, 11u);
  Bug_Str_5Dbl("D: ", 1, 2.25, -3, 1e-32, 5, 2);
  Bug_Str_2Dbl("E: ", 1, 2, 20);   // at most 15 decimals
  Bug_TblLine(NilLong);
  Bug_TblLine_3Long(1000000, 123456789, NilLong, -5);
  Bug_TblLine_6Long(-6, MaxLong, -MaxLong, 3, 4, 5, 6);
  Bug_TblLineN(9, 2, 1, 2);
  const std::vector<std::string> want = {
      "L: 1, 2, 3, 4, 5, ",
      "N: -1, 0, 2147483647",
      "H: 1, 2, 3, 4, FFFFFFFF, 80000001",
      "X: A, B",
      "D: 1.00, 2.25, -3.00, 0.00, 5.00",
      "E: 1.000000000000000, 2.000000000000000",
      " Line #",
      " Line #1000000       123456789                   -5",
      " Line #-6           2147483647                    3           4            5           6",
      " Line #9                 1           2",
  };
  EXPECT_EQ(gLines, want);
}
