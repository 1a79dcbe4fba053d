// The form view's portable rules: its rectangles, scroll limits, bringing a
// target into view and the wheel; the entry target through starts, commits
// and refusals; the redraws of a stored value; Print Form's line limits and
// its range with a cancelled record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calckeytbl.h"
#include "form_testkit.h"
#include "formentry.h"
#include "te.h"

namespace {

TEST(FormViewLayout, RectanglesFromTheWindowsContent) {
  struct Case {
    int16_t hbar, vbar;
    Rect content, visible;
  } cases[] = {
      {17, 17, Rect{-1, -1, 285, 185}, Rect{0, 0, 284, 184}},
      {10, 12, Rect{-1, -1, 285, 185}, Rect{0, 0, 284, 184}},   // bars below 17 count as 17
      {21, 19, Rect{-1, -1, 281, 183}, Rect{0, 0, 280, 182}},
  };
  for (const Case &c : cases) {
    Rect content = FormView_Content_Rect(Rect{0, 0, 300, 200}, c.hbar, c.vbar);
    EXPECT_TRUE(Rect_Is_Equal(content, c.content)) << c.hbar << "/" << c.vbar;
    EXPECT_TRUE(Rect_Is_Equal(FormView_Visible_Rect(content), c.visible));
  }
  // The page at the visible corner, moved by the offsets; its size is kept.
  Rect frame = FormView_Form_Frame(Rect{0, 0, 401, 301}, Rect{5, 7, 200, 100}, -30, -12);
  EXPECT_TRUE(Rect_Is_Equal(frame, Rect{-25, -5, 376, 296}));
}

TEST(FormViewScroll, OffsetsStayBetweenZeroAndTheHiddenPart) {
  struct Case {
    int32_t offset, view, content, want;
  } cases[] = {
      {0, 100, 300, 0},      {-20, 100, 300, -20}, {-250, 100, 300, -200},
      {15, 100, 300, 0},     {-20, 300, 100, 0},   // a page smaller than the view never scrolls
      {-200, 100, 300, -200},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FormView_Clamp_Scroll(c.offset, c.view, c.content), c.want) << c.offset << " " << c.view;
}

TEST(FormViewScroll, ATargetEndsFivePixelsInsideTheEdgeItCrossed) {
  struct Case {
    int32_t lo, hi, want;
  } cases[] = {
      {20, 40, 0},      // inside
      {5, 40, -10},     // above the top: top - C top - 5
      {180, 220, 25},   // below the bottom: bottom - C bottom + 5
      {-50, 400, -65},  // crossing both: only the top is brought in
      {10, 200, 0},     // exactly on the edges
  };
  for (const Case &c : cases) EXPECT_EQ(FormView_Into_View_Delta(c.lo, c.hi, 10, 200), c.want) << c.lo;
  EXPECT_EQ(FormView_Wheel_Delta(1), -20) << "forward scrolls toward the top";
  EXPECT_EQ(FormView_Wheel_Delta(3), 20);
  for (int16_t other : {0, 2, 4, -1}) EXPECT_EQ(FormView_Wheel_Delta(other), 0);
}

TEST(FormEntry, RefusalsAreToldByTheFieldsValueType) {
  struct Case {
    int16_t dtyp, kind;
  } cases[] = {{DTyp_Text, 0}, {DTyp_Double, 1}, {DTyp_Long, 1}, {DTyp_Short, 1}, {DTyp_UShort, 1},
               {DTyp_Bool, 0}, {DTyp_Date, 5},   {DTyp_Time, 6},  {0, 0}};
  for (const Case &c : cases) EXPECT_EQ(Form_Entry_Kind(c.dtyp), c.kind) << c.dtyp;
}

struct EntryForm {
  cTestForm *f = New_Test_Form();
  cFormEntry e;
  cTE *te = nullptr;
  std::vector<std::string> changed;
  DBTextCtrl *d = nullptr;
  cTableCtrl *t = nullptr;
  EntryForm() {
    f->mFlds[1] = TestFld{"Item", DTyp_Text, {"Doors", "Frames"}};
    f->mFlds[2] = TestFld{"Cost", DTyp_Double, {"120", "80"}};
    f->mNumRows = 2;
    d = static_cast<DBTextCtrl *>(f->QorForm_New_Ctrl(Ctrl_DBText));
    d->Ctrl_Set_Rect(Rect{10, 10, 110, 34});
    d->FileID = 1;
    d->FldID = 1;
    f->QorForm_Add_Ctrl(d, 0);
    t = static_cast<cTableCtrl *>(f->QorForm_New_Ctrl(Ctrl_Table));
    t->Ctrl_Set_Rect(Rect{10, 50, 210, 150});
    t->FileID = 1;
    t->TableCtrl_Add_Col(2, 80);
    f->QorForm_Add_Ctrl(t, 0);
    f->QorForm_Set_Frame(Rect{0, 0, 400, 300}, Pt{0, 0}, true);
    f->QorForm_Set_CurRec(1, false);
  }
  ~EntryForm() {
    if (te) Disp_Obj(te);
    Disp_Obj(f);
  }
  static void Note(uint16_t aFile, uint16_t aFld, int32_t aRow, void *aArg) {
    static_cast<EntryForm *>(aArg)->changed.push_back(std::to_string(aFile) + "." + std::to_string(aFld) + "@" +
                                                       std::to_string(aRow));
  }
  int16_t Commit() { return FormEntry_Commit(e, f, te, Note, this); }
  void Type(const char *aText) {
    cStr s;
    s.Str_Set_CStr(aText);
    te->TE_Set_Text(&s, 0, 32000);
    te->mChanged = 1;
  }
};

TEST(FormEntry, StartsSetOneTargetLineAndMakeTheEditor) {
  EntryForm x;
  EXPECT_EQ(x.e.TargetTbl->mNumLines, 0);
  // The editor shows the field's value (its selection is set in a window,
  // which the program's own test drives).
  ASSERT_TRUE(FormEntry_Edit_Data(&x.e, x.f, &x.te, 1, 0, 0, nullptr));
  EXPECT_TRUE(x.e.FormEntry_Is(FormEdit_Data, 1, 0, 0));
  ASSERT_TRUE(FormEntry_Edit_Data(&x.e, x.f, &x.te, 1, 0, FormEdit_SelAll, nullptr));
  cStr s;
  x.te->TE_Get_Text(&s);
  EXPECT_EQ(Text_Of(s), "Doors");
  EXPECT_EQ(x.e.TargetTbl->mNumLines, 1);
  // A cell: position, row and column all name it.
  ASSERT_TRUE(FormEntry_Edit_Cell(&x.e, x.f, &x.te, 2, 1, 2, 0, FormEdit_SelAll, nullptr));
  EXPECT_TRUE(x.e.FormEntry_Is(FormEdit_Cell, 2, 2, 1));
  EXPECT_FALSE(x.e.FormEntry_Is(FormEdit_Cell, 2, 1, 1));
  EXPECT_EQ(x.e.TargetTbl->mNumLines, 1);
  // An object-valued selection has no editor.
  ASSERT_TRUE(FormEntry_Select_Obj(&x.e, x.f, &x.te, 1, 0, 0));
  EXPECT_EQ(x.te, nullptr);
  EXPECT_EQ(x.e.EditMode, FormEdit_Obj);
  x.e.FormEntry_Clear();
  EXPECT_EQ(x.e.TargetTbl->mNumLines, 0);
}

TEST(FormEntry, StartsThatCannotHappenLeaveNoTarget) {
  EntryForm x;
  EXPECT_FALSE(FormEntry_Edit_Data(&x.e, x.f, &x.te, 2, 0, 0, nullptr)) << "a table at that position";
  EXPECT_FALSE(FormEntry_Edit_Data(&x.e, x.f, &x.te, 9, 0, 0, nullptr)) << "no object";
  EXPECT_FALSE(FormEntry_Edit_Cell(&x.e, x.f, &x.te, 1, 1, 1, 0, 0, nullptr)) << "a data object";
  EXPECT_FALSE(FormEntry_Select_Obj(&x.e, x.f, &x.te, 9, 0, 0));
  x.d->DBTextCtrl_Set_Enterable(0);
  EXPECT_FALSE(FormEntry_Edit_Data(&x.e, x.f, &x.te, 1, 0, 0, nullptr));
  x.t->Editable = 0;
  EXPECT_FALSE(FormEntry_Edit_Cell(&x.e, x.f, &x.te, 2, 1, 1, 0, 0, nullptr));
  EXPECT_EQ(x.e.EditMode, FormEdit_None);
  EXPECT_EQ(x.e.TargetTbl->mNumLines, 0);
  EXPECT_EQ(x.te, nullptr);
}

TEST(FormEntry, CommitStoresOnlyChangedTextAndARefusalKeepsTheEditor) {
  EntryForm x;
  ASSERT_TRUE(FormEntry_Edit_Data(&x.e, x.f, &x.te, 1, 0, FormEdit_SelAll, nullptr));
  // Unchanged text commits without storing or redrawing anything.
  EXPECT_EQ(x.Commit(), FormCommit_Passed);
  EXPECT_TRUE(x.f->mStored.empty());
  EXPECT_TRUE(x.changed.empty());
  // A refused value: invalid, nothing stored, the editor and its text stay.
  x.Type("refuse");
  EXPECT_EQ(x.Commit(), FormCommit_Invalid);
  EXPECT_TRUE(x.f->mStored.empty());
  EXPECT_EQ(x.te->mChanged, 1);
  cStr s;
  x.te->TE_Get_Text(&s);
  EXPECT_EQ(Text_Of(s), "refuse");
  EXPECT_TRUE(x.e.FormEntry_Is(FormEdit_Data, 1, 0, 0));
  // A good value is stored once and reported with row 1.
  x.Type("Gates");
  EXPECT_EQ(x.Commit(), FormCommit_Passed);
  EXPECT_EQ(x.f->mStored, (std::vector<std::string>{"1/1=Gates"}));
  EXPECT_EQ(x.changed, (std::vector<std::string>{"1.1@1"}));
  EXPECT_EQ(x.te->mChanged, 0);
  EXPECT_EQ(x.Commit(), FormCommit_Passed) << "committing again stores nothing";
  EXPECT_EQ(x.f->mStored.size(), 1u);
  // A cell reports the column's field and its row.
  ASSERT_TRUE(FormEntry_Edit_Cell(&x.e, x.f, &x.te, 2, 1, 2, 0, FormEdit_SelAll, nullptr));
  x.Type("95");
  EXPECT_EQ(x.Commit(), FormCommit_Passed);
  EXPECT_EQ(x.f->mStored.back(), "2/2=95");
  EXPECT_EQ(x.changed.back(), "1.2@2");
  x.Type("refuse");
  EXPECT_EQ(x.Commit(), FormCommit_Invalid);
  // Mode 4 reports its field; without an object it is refused.
  ASSERT_TRUE(FormEntry_Select_Obj(&x.e, x.f, &x.te, 2, 1, 2));
  EXPECT_EQ(x.Commit(), FormCommit_Passed);
  EXPECT_EQ(x.changed.back(), "1.2@2");
  x.e.FormEntry_Set(FormEdit_Obj, 7, 0, 0);
  EXPECT_EQ(x.Commit(), FormCommit_Refused);
}

std::vector<Rect> gInvals;
void Note_Inval(const Rect &r) { gInvals.push_back(r); }

TEST(FormEntry, AStoredValueRedrawsTheObjectsOfItsUpdateList) {
  EntryForm x;
  auto *total = static_cast<DBTextCtrl *>(x.f->QorForm_New_Ctrl(Ctrl_DBText));
  total->Ctrl_Set_Rect(Rect{200, 10, 300, 34});
  total->FileID = 1;
  total->FldID = 5;
  x.f->QorForm_Add_Ctrl(total, 0);
  x.f->QorForm_Set_Frame(Rect{0, 0, 400, 300}, Pt{0, 0}, true);
  cVLT *updt = VLT_New(new cVLT, sizeof(FldPair));
  FldPair p{1, 5};
  updt->VLT_Insert_Line(1, &p);
  Form_Set_Inval_Proc(Note_Inval);
  auto Redrawn = [](const Rect &aRect) {
    int n = 0;
    for (const Rect &r : gInvals) n += Rect_Is_Equal(r, aRect);
    return n;
  };
  gInvals.clear();
  Form_Fld_Changed(x.f, 1, 1, 1, nullptr);
  EXPECT_EQ(Redrawn(x.d->Ctrl_Get_Inval_Rect()), 1) << "the field's own object";
  EXPECT_EQ(Redrawn(total->Ctrl_Get_Inval_Rect()), 0);
  gInvals.clear();
  Form_Fld_Changed(x.f, 1, 1, 1, updt);
  EXPECT_EQ(Redrawn(total->Ctrl_Get_Inval_Rect()), 1) << "the calculated field listed after it";
  EXPECT_EQ(Redrawn(x.d->Ctrl_Get_Inval_Rect()), 2) << "once for the list's entry, once for itself";
  // The table of that file redraws the changed row's cells.
  gInvals.clear();
  Form_Fld_Changed(x.f, 1, 2, 2, nullptr);
  EXPECT_EQ(Redrawn(x.t->TableCtrl_Get_Cell_Rect(1, 2)), 1);
  EXPECT_EQ(Redrawn(x.d->Ctrl_Get_Inval_Rect()), 0);
  Form_Set_Inval_Proc(nullptr);
  Disp_Obj(updt);
}

TEST(PrintFormLines, TypedStartAndEndAreLimited) {
  struct Case {
    int32_t value, from, to, num, start, end;
  } cases[] = {
      {0, 1, 12, 12, 1, 1},       // 0 and below give 1 as a start
      {-4, 3, 12, 12, 1, 3},      // an end below the start gives the start
      {40, 1, 12, 12, 12, 12},    // beyond the count gives the count
      {9, 1, 7, 12, 7, 9},        // a start above the end gives the end
      {1, 1, 1, 1, 1, 1},         // one record: both accept 1
      {5, 0, 0, 0, 0, 0},         // no report lines: 0
  };
  for (const Case &c : cases) {
    EXPECT_EQ(PrintForm_Clamp_Start(c.value, c.to, c.num), c.start) << c.value << " to " << c.to;
    EXPECT_EQ(PrintForm_Clamp_End(c.value, c.from, c.num), c.end) << c.value << " from " << c.from;
  }
}

struct RangeLog {
  std::vector<std::string> calls;
  int32_t failAt = -1;
};
bool Print_One(int32_t aLine, bool aDialog, void *aArg) {
  auto *l = static_cast<RangeLog *>(aArg);
  l->calls.push_back(std::to_string(aLine) + (aDialog ? "d" : ""));
  return aLine != l->failAt;
}

TEST(PrintFormLines, RangesAskTheDialogOnceAndAFailureStopsThem) {
  struct Case {
    int32_t first, last, num;
    bool dialog;
    int32_t failAt;
    std::vector<std::string> calls;
    int32_t printed;
  } cases[] = {
      {1, 3, 12, false, -1, {"1", "2", "3"}, 3},
      {1, 3, 12, true, -1, {"1d", "2", "3"}, 3},
      {0, 2, 12, false, -1, {"0", "1", "2"}, 3},          // line 0: the record shown, then the lines
      {1, 4, 12, true, 2, {"1d", "2"}, 1},                // a failure with the dialog stops the range
      {1, 3, 12, true, 1, {"1d"}, 0},                     // the dialog cancelled: nothing printed
      {1, 4, 12, false, 2, {"1", "2"}, 1},                // a failed job stops it without the dialog too
      {5, 4, 12, false, -1, {}, 0},                        // first above last
      {1, 13, 12, false, -1, {}, 0},                       // beyond the report
      {0, 0, 0, false, -1, {}, 0},                         // no report lines: nothing
  };
  for (const Case &c : cases) {
    RangeLog l;
    l.failAt = c.failAt;
    EXPECT_EQ(PrintForm_Run_Range(c.first, c.last, c.num, c.dialog, Print_One, &l), c.printed) << c.first;
    EXPECT_EQ(l.calls, c.calls) << c.first << ".." << c.last;
  }
}

}  // namespace
