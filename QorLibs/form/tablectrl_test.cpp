// The table object: column widths and the last column's fit, geometry of
// columns, cells and rows, the height snap after a resize, handles of its
// own edges, moving between cells, and the summaries with their labels.
#include <gtest/gtest.h>

#include "form_testkit.h"
#include "temeasure.h"

namespace {

struct TableFix {
  cTestForm *f = New_Test_Form();
  cTableCtrl *t = nullptr;
  TableFix(Rect r = Rect{0, 0, 120, 100}) {
    t = static_cast<cTableCtrl *>(f->QorForm_New_Ctrl(Ctrl_Table));
    t->Ctrl_Set_Rect(r);
    t->OneToManyFldID = 9;
    f->QorForm_Add_Ctrl(t, 0);
    f->QorForm_Set_Frame(Rect{0, 0, 1000, 1000}, Pt{0, 0}, true);
  }
  ~TableFix() { Disp_Obj(f); }
  void Place() { f->QorForm_Set_Frame(Rect{0, 0, 1000, 1000}, Pt{0, 0}, true); }
};

TEST(TableCols, TheLastColumnFillsTheRestAndNeverShrinksBelow30) {
  TableFix x;
  EXPECT_EQ(x.t->TableCtrl_Get_NumCols(), 1);   // the placeholder
  x.t->TableCtrl_Add_Col(1, 60);
  x.t->TableCtrl_Add_Col(2, 60);
  x.t->TableCtrl_Move_Col(1, 2);
  EXPECT_EQ(x.t->TableCtrl_Get_Col_FldID(1), 1);
  EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(2), 60);
  struct Case {
    int16_t mWidth, mLast, mRight;
  } cases[] = {{100, 40, 100}, {80, 30, 90}, {200, 140, 200}};
  for (const Case &c : cases) {
    x.t->Ctrl_Set_Rect(Rect{0, 0, c.mWidth, 100});
    EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(1), 60) << c.mWidth;
    EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(2), c.mLast) << c.mWidth;
    EXPECT_EQ(x.t->mRect.right, c.mRight) << c.mWidth;
  }
  x.t->TableCtrl_Delete_Col(1);
  x.t->TableCtrl_Delete_Col(1);
  EXPECT_EQ(x.t->TableCtrl_Get_NumCols(), 1);   // a placeholder comes back
  EXPECT_EQ(x.t->TableCtrl_Get_Col_FldID(1), 0);
  cStr label;
  x.t->TableCtrl_Get_Col_Label(1, &label);
  EXPECT_EQ(Text_Of(label), "<No SubField>");
  x.t->TableCtrl_Set_Col_Width_Grow(1, 10);
  EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(1), 30);
  EXPECT_EQ(x.t->mRect.right, 30);
}

TEST(TableGeometry, ColumnsCellsAndRowsThatFit) {
  TableFix x(Rect{10, 20, 130, 120});   // inner = Frame with BoxStyle 3 and border 1
  x.t->TableCtrl_Add_Col(1, 50);
  x.t->TableCtrl_Add_Col(2, 50);
  x.Place();
  EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(2), 70);
  Rect a = x.t->TableCtrl_Row_Area();
  EXPECT_TRUE(Rect_Is_Equal(a, Rect{10, 40, 130, 120}));
  EXPECT_EQ(x.t->TableCtrl_Get_NumRows(false), 5);
  struct Case {
    int32_t mCol, mRow;
    Rect mRect;
  } cases[] = {
      {1, 1, {10, 40, 61, 57}},
      {2, 1, {60, 40, 130, 57}},   // cut at the inner right edge
      {1, 5, {10, 104, 61, 121}},
      {1, 6, {0, 0, 0, 0}},        // beyond the rows that fit
      {3, 1, {0, 0, 0, 0}},
      {0, 1, {0, 0, 0, 0}},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Rect_Is_Equal(x.t->TableCtrl_Get_Cell_Rect(c.mCol, c.mRow), c.mRect)) << c.mCol << "," << c.mRow;
  x.t->BoxStyle = 1;
  x.t->ShowTitles = 0;
  EXPECT_TRUE(Rect_Is_Equal(x.t->TableCtrl_Row_Area(), Rect{11, 21, 129, 119}));
  x.t->TableCtrl_Set_RowHeight(3, false);
  EXPECT_EQ(x.t->RowHeight, 8);
}

TEST(TableGeometry, ResizeSnapsTheHeightToWholeRows) {
  TableFix x;
  // The row area after a resize: height - 1 - titles (20) - the frame's
  // allowance, grown to whole rows of 16.
  struct Case {
    int16_t mBox, mBorder;
    int16_t mBottomIn, mBottomOut;
  } cases[] = {
      {3, 1, 100, 101},   // 79 rows' pixels: one more
      {3, 1, 85, 85},     // 64: whole rows
      {1, 1, 87, 87},     // 86 - 20 - 2 = 64
      {2, 1, 86, 86},     // 85 - 20 - 1 = 64
      {3, 3, 89, 89},     // 88 - 20 - 4 = 64
      {3, 3, 90, 105},    // 65: up to 80
      {3, 1, 20, 20},     // nothing left: unchanged
  };
  for (const Case &c : cases) {
    x.t->BoxStyle = c.mBox;
    x.t->BorderSize = c.mBorder;
    Rect r{0, 0, 100, c.mBottomIn};
    x.t->Ctrl_Resize_Done(&r);
    EXPECT_EQ(r.bottom, c.mBottomOut) << c.mBox << " " << c.mBorder << " " << c.mBottomIn;
  }
}

TEST(TableHit, DesignHandlesOfTitleRowAndColumnEdges) {
  TableFix x(Rect{0, 0, 120, 100});
  x.t->TableCtrl_Add_Col(1, 50);
  x.t->TableCtrl_Add_Col(2, 50);
  x.Place();
  FormClick old = wFormClick;
  wFormClick = FormClick{1, true, Pt{-999, -999}};
  struct Case {
    Pt mPt;
    int16_t mHandle, mCursor;
  } cases[] = {
      {{60, 19}, 9, Cursor_RowEdge},     // the title row's bottom
      {{60, 36}, 10, Cursor_RowEdge},    // the first row's bottom
      {{50, 60}, 11, Cursor_ColEdge},    // the boundary after column 1
      {{30, 60}, 0, Cursor_Move},
      {{119, 99}, 4, Cursor_DiagDown},   // the frame's own handle comes first
  };
  for (const Case &c : cases) {
    FormHit hit{};
    ASSERT_TRUE(x.f->QorForm_Hit_Test(c.mPt, &hit)) << c.mPt.x << "," << c.mPt.y;
    EXPECT_EQ(hit.mHandle, c.mHandle) << c.mPt.x << "," << c.mPt.y;
    EXPECT_EQ(hit.mCursor, c.mCursor) << c.mPt.x << "," << c.mPt.y;
    EXPECT_EQ(hit.mKind, FormHit_Design);
    EXPECT_TRUE(Rect_Is_Equal(hit.mArea, x.t->Frame));
  }
  // A double click in design is one on the table as a whole, and is used up.
  wFormClick = FormClick{2, true, Pt{-999, -999}};
  FormHit hit{};
  ASSERT_TRUE(x.f->QorForm_Hit_Test(Pt{60, 19}, &hit));
  EXPECT_EQ(hit.mKind, FormHit_Double);
  EXPECT_EQ(wFormClick.mCount, 0);
  wFormClick = old;
}

TEST(TableHit, DataEntryCellsAndMovingBetweenThem) {
  TableFix x(Rect{0, 0, 120, 100});
  x.t->TableCtrl_Add_Col(2, 50);
  x.t->TableCtrl_Add_Col(1, 50);
  x.Place();
  x.f->mFlds[1] = TestFld{"Item", DTyp_Text, {"a", "b"}};
  x.f->QorForm_Set_CurRec(1, false);
  FormClick old = wFormClick;
  wFormClick = FormClick{1, true, Pt{-999, -999}};
  FormHit hit{};
  // No child records: one empty row.
  ASSERT_TRUE(x.f->QorForm_Hit_Test(Pt{70, 30}, &hit));
  EXPECT_EQ(hit.mKind, FormHit_Cell);
  EXPECT_EQ(hit.mCol, 2);
  EXPECT_EQ(hit.mRow, 1);
  EXPECT_EQ(hit.mCursor, Cursor_IBeam);
  EXPECT_FALSE(x.f->QorForm_Hit_Test(Pt{70, 50}, &hit));   // row 2 does not exist yet
  EXPECT_FALSE(x.t->TableCtrl_Next_Cell(4, 2, 1, &hit));  // right from the last cell
  x.f->mNumRows = 2;
  struct Case {
    int16_t mDir;
    int32_t mCol, mRow;
    bool mOk;
    int32_t mToCol, mToRow;
  } cases[] = {
      {4, 2, 1, true, 1, 2}, {2, 1, 2, true, 2, 1}, {3, 1, 3, false, 0, 0},
      {1, 1, 1, false, 0, 0}, {3, 2, 2, true, 2, 3}, {4, 1, 9, false, 0, 0},
  };
  for (const Case &c : cases) {
    hit = FormHit{};
    EXPECT_EQ(x.t->TableCtrl_Next_Cell(c.mDir, c.mCol, c.mRow, &hit), c.mOk) << c.mDir << " " << c.mRow;
    if (!c.mOk) continue;
    EXPECT_EQ(hit.mCol, c.mToCol);
    EXPECT_EQ(hit.mRow, c.mToRow);
    EXPECT_EQ(hit.mKind, FormHit_Cell);
    EXPECT_EQ(hit.mCtrlID, x.t->CtrlID);
  }
  cStr s;
  x.t->TableCtrl_Get_Cell_Text(1, 2, &s);
  EXPECT_EQ(Text_Of(s), "b");
  cStr v("c");
  EXPECT_TRUE(x.t->TableCtrl_Set_Cell_Text(1, 3, &v));
  EXPECT_FALSE(x.t->TableCtrl_Set_Cell_Text(3, 1, &v));
  EXPECT_EQ(x.f->mStored, (std::vector<std::string>{"1/3=c"}));
  x.t->Editable = 0;
  EXPECT_FALSE(x.f->QorForm_Hit_Test(Pt{70, 30}, &hit));
  wFormClick = old;
}

TEST(TableSums, KindsByValueTypeAndTheirValues) {
  TableFix x;
  // A new column goes before the first: added last to first.
  x.t->TableCtrl_Add_Col(3, 40);
  x.t->TableCtrl_Add_Col(2, 40);
  x.t->TableCtrl_Add_Col(1, 40);
  x.f->mFlds[1] = TestFld{"Qty", DTyp_Double, {"2", "", "4"}};
  x.f->mFlds[2] = TestFld{"Due", DTyp_Date, {"", "", ""}};
  x.f->mFlds[3] = TestFld{"Note", DTyp_Text, {"x", "", "y"}};
  x.f->mNumRows = 3;
  for (int32_t c = 1; c <= 3; ++c)
    for (int16_t k = Sum_Count; k <= Sum_Max; ++k) x.t->TableCtrl_Set_Col_Sum(c, k, 1);
  x.f->QorForm_Set_CurRec(1, false);
  struct Case {
    int32_t mCol;
    int16_t mKind;
    bool mApplies;
    const char *mText;
  } cases[] = {
      {1, Sum_Count, true, "2"},      {1, Sum_Total, true, "6.00"},   {1, Sum_Average, true, "3.00"},
      {1, Sum_Min, true, "2.00"},     {1, Sum_Max, true, "4.00"},     {2, Sum_Count, true, "0"},
      {2, Sum_Total, false, ""},      {2, Sum_Min, true, " "},        {2, Sum_Average, true, " "},
      {3, Sum_Count, true, "2"},      {3, Sum_Total, false, ""},      {3, Sum_Max, false, ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(x.t->TableCtrl_Sum_Applies(c.mCol, c.mKind), c.mApplies) << c.mCol << " " << c.mKind;
    cStr s;
    x.t->TableCtrl_Sum_Text(c.mCol, c.mKind, &s);
    EXPECT_EQ(Text_Of(s), c.mText) << c.mCol << " " << c.mKind;
  }
  // A number column without values: its number format of nothing.
  x.f->mFlds[1].mRows = {"", "", ""};
  cStr s;
  x.t->TableCtrl_Sum_Text(1, Sum_Min, &s);
  EXPECT_EQ(Text_Of(s), "0.00");
  x.t->TableCtrl_Sum_Text(1, Sum_Average, &s);
  EXPECT_EQ(Text_Of(s), " ") << "no values: no average";
  EXPECT_FALSE(x.t->TableCtrl_Calc_Sum(1, Sum_Average).mHas);
  // Values beyond the 32-bit range still count.
  x.f->mFlds[1].mRows = {"3000000000", "-3000000000", ""};
  x.t->TableCtrl_Sum_Text(1, Sum_Max, &s);
  EXPECT_EQ(Text_Of(s), "3000000000.00");
  x.f->QorForm_Set_CurRec(Form_NoRec, false);
  x.t->TableCtrl_Sum_Text(1, Sum_Total, &s);
  EXPECT_EQ(Text_Of(s), "0");
}

TEST(TableSums, StripHeightAndLabelsThatFit) {
  TableFix x;
  x.t->TableCtrl_Add_Col(1, 40);
  EXPECT_EQ(x.t->SumHeight, 0);
  int16_t s = x.t->TableCtrl_Sum_Line_Height();
  x.t->TableCtrl_Set_Col_Sum(1, Sum_Count, 1);
  x.t->TableCtrl_Set_Col_Sum(1, Sum_Max, 1);
  EXPECT_EQ(x.t->SumHeight, 2 * s + 4);
  x.t->DoubleEdge = 0;
  x.t->TableCtrl_Set_Col_Sum(1, Sum_Max, 0);
  EXPECT_EQ(x.t->SumHeight, s + 2);
  auto width = [](const cStr *aText, void *) -> int32_t { return aText->mLen * 7; };
  struct Case {
    int16_t mKind;
    int32_t mLine;
    const char *mLabel;
  } cases[] = {
      {Sum_Count, 100, "Count: "}, {Sum_Count, 60, "Cnt: "}, {Sum_Count, 40, "C: "},
      {Sum_Count, 35, ""},         {Sum_Max, 45, "Mx: "},   {Sum_Average, 200, "Average: "},
  };
  for (const Case &c : cases) {
    cStr label;
    bool fits = x.t->TableCtrl_Sum_Label(c.mKind, 14, c.mLine, width, nullptr, &label);
    EXPECT_EQ(fits, *c.mLabel != 0) << c.mLine;
    EXPECT_EQ(Text_Of(label), c.mLabel) << c.mLine;
  }
}

}  // namespace

namespace {

TEST(TableEdges, DroppedEdgesKeepTheirLimitsAndTheTotalWidth) {
  TableFix x(Rect{0, 0, 200, 120});
  x.t->TableCtrl_Add_Col(3, 60);
  x.t->TableCtrl_Add_Col(2, 60);
  x.t->TableCtrl_Add_Col(1, 60);
  x.Place();
  ASSERT_EQ(x.t->TableCtrl_Get_Col_Width(3), 80);
  struct Title {
    int32_t mY;
    int16_t mHeight;
  } titles[] = {{30, 30}, {3, 8}, {-50, 8}, {500, 120}};
  for (const Title &t : titles) {
    x.t->TableCtrl_Drop_Title_Edge(t.mY);
    EXPECT_EQ(x.t->TitleHeight, t.mHeight) << t.mY;
  }
  x.t->TableCtrl_Drop_Title_Edge(20);
  struct Row {
    int32_t mY;
    int16_t mHeight;
  } rows[] = {{44, 24}, {21, 8}, {0, 8}, {119, 99}, {900, 100}};
  for (const Row &r : rows) {
    x.t->TableCtrl_Drop_Row_Edge(r.mY);
    EXPECT_EQ(x.t->RowHeight, r.mHeight) << r.mY;
  }
  struct Col {
    int32_t mCol, mX;
    int16_t mW1, mW2, mW3;
  } cols[] = {
      {1, 70, 70, 50, 80},    // column 1 grows, column 2 gives
      {1, 10, 30, 90, 80},    // not below 30
      {1, 119, 90, 30, 80},   // column 2 keeps 30
      {2, 200, 90, 80, 30},   // the last column keeps 30
      {3, 180, 90, 80, 30},   // the boundary after the last column is no edge
  };
  for (const Col &c : cols) {
    x.t->TableCtrl_Drop_Col_Edge(c.mCol, c.mX);
    EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(1), c.mW1) << c.mCol << " " << c.mX;
    EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(2), c.mW2) << c.mCol << " " << c.mX;
    EXPECT_EQ(x.t->TableCtrl_Get_Col_Width(3), c.mW3) << c.mCol << " " << c.mX;
    EXPECT_EQ(x.t->mRect.right, 200);
  }
}

}  // namespace

namespace {

std::vector<std::string> gInvals;
void Record_Inval(const Rect &r) {
  gInvals.push_back(std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                    std::to_string(r.bottom));
}

TEST(TableInval, ChangedValuesInvalidateTheirRowAndTheSummaries) {
  TableFix x(Rect{0, 0, 120, 100});
  x.t->TableCtrl_Add_Col(2, 60);
  x.t->TableCtrl_Add_Col(1, 60);
  x.t->FileID = 2;
  x.t->TableCtrl_Set_Col_Sum(1, Sum_Count, 1);
  x.Place();
  gInvals.clear();
  Form_Set_Inval_Proc(Record_Inval);
  x.t->TableCtrl_Fld_Changed(3, 1, 1);   // another file: nothing
  EXPECT_TRUE(gInvals.empty());
  x.t->TableCtrl_Fld_Changed(2, 1, 2);
  int16_t strip = x.t->SumHeight;
  std::string top = std::to_string(99 - strip);
  EXPECT_EQ(gInvals, (std::vector<std::string>{"0,36,61,53", "60,36,120,53", "0," + top + ",61,100",
                                               "60," + top + ",120,100"}));
  gInvals.clear();
  x.t->TableCtrl_Inval_Sums(2);
  EXPECT_EQ(gInvals.size(), 1u);
  // The form invalidates its data objects, top first, print-only ones not.
  gInvals.clear();
  auto *d = static_cast<DBTextCtrl *>(x.f->QorForm_New_Ctrl(Ctrl_DBText));
  d->Ctrl_Set_Rect(Rect{200, 0, 300, 20});
  x.f->QorForm_Add_Ctrl(d, 0);
  cFormCtrl *shape = x.f->QorForm_New_Ctrl(Ctrl_Rect);
  x.f->QorForm_Add_Ctrl(shape, 0);
  x.Place();
  x.f->QorForm_Inval_Data_Ctrls();
  EXPECT_EQ(gInvals, (std::vector<std::string>{"202,2,298,18", "0,0,120,100"}));
  d->Show = CtrlShow_Print;
  gInvals.clear();
  x.f->QorForm_Inval_Data_Ctrls();
  EXPECT_EQ(gInvals.size(), 1u);
  Form_Set_Inval_Proc(nullptr);
}

}  // namespace
