// Report Setup's pages together and the Options, Search and Sort pages:
// the Options mappings and the record heights, comparers typed and chosen,
// criteria faults opening their cells, sort edits, checks before writes,
// and a report made by the dialog showing the records a model expects.
#include "rptsetup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "applists.h"
#include "colsum.h"
#include "formmgr.h"
#include "imdb_testkit.h"
#include "imsrptgen.h"
#include "imsrpt_testkit.h"
#include "objsrv.h"
#include "rptsetup_testkit.h"

namespace {

// The document window as the Generator meets it: one view, which shows
// the report handed to it and makes it the document's current report.
struct DocWindow {
  cIMRptView mView;
  int32_t mShown = 0;
};
DocWindow *gWindow = nullptr;

void Show_In_Window(cIMSRpt *aRpt) {
  ++gWindow->mShown;
  if (cSRpt *old = gWindow->mView.mGenRpt) old->SRpt_Remove_SRE(&gWindow->mView);
  IMSRpt_Add_View(aRpt, &gWindow->mView);
  IMDB_Of(aRpt->mDB)->mCurRptPos = uint16_t(aRpt->mDB->mRptSrv->ObjSrv_Get_Pos_Of_ID(aRpt->mRptID));
  IMSRpt_Gen_IfNecessary(aRpt, 1, 2, false);
}

struct SetupWorld {
  DocWindow mWindow;
  cIMDB *mDB;
  ToldScope mTold;
  explicit SetupWorld(int aRecs = 40) : mDB(Jobs_DB(aRecs)) {
    mDB->mCurDay = 20015;
    mDB->mUpdtInterval = NilShort;
    gWindow = &mWindow;
    RptSetup_Install_Show(Show_In_Window);
  }
  ~SetupWorld() {
    RptSetup_Install_Show(nullptr);
    gWindow = nullptr;
    Disp_Obj(mDB);
  }
};

// ---- Options ---------------------------------------------------------------------------------

TEST(OptionsPage, GridlineAndGeneratorMappings) {
  SetupWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  struct Case {
    int16_t mWth, mKind;
    uint32_t mColor;
    int16_t mSize, mPat, mItem;
    bool mOptimize;
  } cases[] = {
      {-1, 1, 3, 1, 1, 4, false},
      {2, 2, 15, 3, 2, 16, false},
      {NilShort, NilShort, uint32_t(NilLong), 1, 1, 9, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mWth);
    rpt->GridWth = c.mWth, rpt->GridKind = c.mKind, rpt->GridColor = c.mColor;
    cOptionsPage o = {};
    o.OptionsPage_Load(rpt, nullptr);
    EXPECT_EQ(o.mOptimize, c.mOptimize);
    EXPECT_EQ(o.mSizeCell, c.mSize);
    EXPECT_EQ(o.mPatCell, c.mPat);
    EXPECT_EQ(o.mColorItem, c.mItem);
    rpt->GridWth = rpt->GridKind = 77;
    o.OptionsPage_Apply(rpt, nullptr);
    EXPECT_EQ(rpt->GridWth, c.mWth);
    EXPECT_EQ(rpt->GridKind, c.mKind);
    EXPECT_EQ(rpt->GridColor, c.mColor);
  }
  // Turning Optimize off on optimized gridlines offers hairline, 1, colour 8.
  cOptionsPage o = {};
  o.OptionsPage_Load(rpt, nullptr);
  o.mOptimize = false;
  o.OptionsPage_Load_Grid(rpt);
  o.OptionsPage_Apply(rpt, nullptr);
  EXPECT_EQ(rpt->GridWth, -1);
  EXPECT_EQ(rpt->GridKind, 1);
  EXPECT_EQ(rpt->GridColor, 8u);
  for (int16_t mode : {IMSRpt_GenSwitch, IMSRpt_GenAlwaysOn, IMSRpt_GenAlwaysOff}) {
    rpt->GenMode = mode;
    o.OptionsPage_Load(rpt, nullptr);
    EXPECT_EQ(o.OptionsPage_GenMode(), mode);
  }
  // A new report's defaults.
  o.OptionsPage_Load(nullptr, nullptr);
  EXPECT_TRUE(o.mAutoFit && o.mShowHorz && o.mShowVert && o.mOptimize && o.mShowName);
  EXPECT_EQ(o.mGenRadio, 1);
  EXPECT_EQ(o.mSubfldRadio, 5);
  EXPECT_FALSE(o.mFormEnabled);
}

TEST(OptionsPage, RecordHeights) {
  struct Case {
    const char *mText;
    bool mOK;
    int16_t mValue;
  } cases[] = {{"24", true, 24},     {"0", true, NilShort},  {"-5", true, NilShort}, {"", true, NilShort},
               {"32767", true, 32767}, {"32768", false, 7}, {"99999", false, 7},     {"abc", false, 7},   {"12x", false, 7},   {" 5 ", true, 5},      {"-", false, 7}};
  for (const Case &c : cases) {
    cStr text(c.mText);
    int16_t v = 7;
    EXPECT_EQ(cOptionsPage::OptionsPage_Height_From_Str(&text, &v), c.mOK) << c.mText;
    EXPECT_EQ(v, c.mValue) << c.mText;
  }
  SetupWorld w;
  cOptionsPage o = {};
  o.OptionsPage_Load(nullptr, nullptr);
  o.mMinHth = 30;
  o.mMaxHth = 20;
  EXPECT_FALSE(o.OptionsPage_VDate(true));
  EXPECT_TRUE(w.mTold.Told(OptionsPage_ResID, 1));
  o.mMaxHth = NilShort;
  EXPECT_TRUE(o.OptionsPage_VDate(true));
}

TEST(OptionsPage, CustomFormOnlyWithForms) {
  SetupWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  rpt->UseDfltForm = 1;
  rpt->DfltFormID = 42;
  cFormMgr *forms = dynamic_cast<cFormMgr *>(w.mDB->mFormMgr);
  ASSERT_NE(forms, nullptr);
  cOptionsPage o = {};
  o.OptionsPage_Load(rpt, forms);
  EXPECT_FALSE(o.mFormEnabled);
  o.mCustomForm = false;
  o.OptionsPage_Apply(rpt, forms);
  EXPECT_EQ(rpt->UseDfltForm, 1);   // left as it was
  EXPECT_EQ(rpt->DfltFormID, 42);
  uint32_t a = forms->FormMgr_New_Untitled();
  uint32_t b = forms->FormMgr_New_Untitled();
  ASSERT_TRUE(a && b);
  rpt->DfltFormID = int32_t(b);
  o.OptionsPage_Load(rpt, forms);
  EXPECT_TRUE(o.mFormEnabled);
  EXPECT_EQ(o.mFormPos, 2);
  o.mFormPos = 1;
  o.OptionsPage_Apply(rpt, forms);
  EXPECT_EQ(rpt->DfltFormID, int32_t(a));
}

// ---- Search ----------------------------------------------------------------------------------

std::string Cell(const cSearchPage &aPage, int32_t aLine, int16_t aSect) {
  cStr s;
  aPage.SearchPage_Cell_Text(aLine, aSect, &s);
  return Text_Of(s);
}

std::string Row(const cSearchPage &aPage, int32_t aLine) {
  std::string s;
  for (int16_t k = 1; k <= 6; ++k) s += (k > 1 ? "|" : "") + Cell(aPage, aLine, k);
  return s;
}

// The line of the chooser list whose text is aText.
int32_t List_Line(const cSearchPage &aPage, const char *aText) {
  for (int32_t i = 1; i <= aPage.SearchPage_Num_ListLines(); ++i) {
    cStr s;
    aPage.SearchPage_List_Text(i, &s);
    if (Text_Of(s) == aText) return i;
  }
  return 0;
}

bool Type(cSearchPage &aPage, const char *aText) {
  cStr s(aText);
  return aPage.SearchPage_End_Edit(&s);
}

TEST(SearchPage, ComparerTexts) {
  struct Case {
    const char *mText;
    int16_t mComp;
  } cases[] = {{"=", 1}, {"<>", 2}, {"<", 3}, {">", 4}, {"<=", 5}, {">=", 6},
               {"=<", 0}, {"=>", 0}, {"==", 0}, {" =", 0}, {"", 0}, {"<>=", 0}};
  for (const Case &c : cases) {
    cStr s(c.mText);
    EXPECT_EQ(cSearchPage::SearchPage_Comp_Of(&s), c.mComp) << c.mText;
  }
  struct Fault {
    int16_t mFault, mSect;
  } faults[] = {{1, SrchSect_LParen}, {2, SrchSect_Comp},   {3, SrchSect_RParen}, {4, SrchSect_Linker},
                {5, SrchSect_RParen}, {6, SrchSect_Value}, {0, 0},                {7, 0}};
  for (const Fault &f : faults) EXPECT_EQ(cSearchPage::SearchPage_Fault_Sect(f.mFault), f.mSect) << f.mFault;
  for (int16_t r = 1; r <= 4; ++r)
    EXPECT_EQ(cSearchPage::SearchPage_Radio_Of(cSearchPage::SearchPage_MultiVal_Of(r)), r);
  EXPECT_EQ(cSearchPage::SearchPage_MultiVal_Of(1), Search_First);
  EXPECT_EQ(cSearchPage::SearchPage_MultiVal_Of(4), Search_All);
}

TEST(SearchPage, CriteriaByClicksAndTyping) {
  SetupWorld w;
  cSearchPage p;
  p.SearchPage_Init(w.mDB, nullptr);
  EXPECT_EQ(Text_Of(p.mSrch->mName), "Dup Search");
  EXPECT_EQ(p.SearchPage_Num_Rows(), 1);
  EXPECT_EQ(p.mRadio, 1);
  // A line without field takes only its Field cell.
  EXPECT_FALSE(p.SearchPage_Click(1, SrchSect_Comp));
  ASSERT_TRUE(p.SearchPage_Click(1, SrchSect_Fld));
  EXPECT_EQ(p.mListMode, SrchList_Flds);
  ASSERT_TRUE(p.SearchPage_List_Click(List_Line(p, "Cost")));
  EXPECT_EQ(p.SearchPage_Num_Rows(), 2);
  EXPECT_EQ(Row(p, 1), "|Cost|=|||");
  ASSERT_TRUE(p.SearchPage_Click(1, SrchSect_Comp));
  EXPECT_TRUE(p.mEditing);
  EXPECT_EQ(p.mListMode, SrchList_Comps);
  ToldScope told;
  EXPECT_FALSE(Type(p, "=<"));
  EXPECT_TRUE(told.Told(306, 9));
  EXPECT_TRUE(p.mEditing);
  ASSERT_TRUE(Type(p, ">"));
  ASSERT_TRUE(p.SearchPage_Click(1, SrchSect_Value));
  EXPECT_EQ(p.mListMode, SrchList_Values);
  ASSERT_TRUE(Type(p, "100"));
  ASSERT_TRUE(p.SearchPage_Click(1, SrchSect_Linker));
  EXPECT_EQ(Row(p, 1), "|Cost|>|100.00||And");
  // Line 2: Due <= [File Date], the comparer from the list.
  ASSERT_TRUE(p.SearchPage_Click(2, SrchSect_Fld));
  ASSERT_TRUE(p.SearchPage_List_Click(List_Line(p, "Due")));
  ASSERT_TRUE(p.SearchPage_Click(2, SrchSect_Comp));
  ASSERT_TRUE(p.SearchPage_List_Click(List_Line(p, "<= (Less Than or Equal To)")));
  ASSERT_TRUE(p.SearchPage_Click(2, SrchSect_Value));
  EXPECT_EQ(List_Line(p, "[File Date]"), 1);
  EXPECT_FALSE(p.SearchPage_List_Click(List_Line(p, "[File Time]")));   // a time for a date
  EXPECT_TRUE(told.Told(194, 9));
  ASSERT_TRUE(p.SearchPage_List_Click(List_Line(p, "[File Date]")));
  EXPECT_EQ(Row(p, 2), "|Due|<=|[File Date]||");
  EXPECT_TRUE(p.SearchPage_VDate(false, true));
  // Brackets toggle, And/Or cycles back to blank.
  p.SearchPage_Click(1, SrchSect_LParen);
  p.SearchPage_Click(1, SrchSect_LParen);
  for (int i = 0; i < 3; ++i) p.SearchPage_Click(2, SrchSect_Linker);
  EXPECT_EQ(Row(p, 1), "|Cost|>|100.00||And");
  EXPECT_EQ(Row(p, 2), "|Due|<=|[File Date]||");
  // A blank And/Or before another criterion: refused with its cell open.
  p.SearchPage_Click(1, SrchSect_Linker);
  p.SearchPage_Click(1, SrchSect_Linker);
  EXPECT_EQ(Cell(p, 1, SrchSect_Linker), "");
  told.mMsgs.clear();
  EXPECT_FALSE(p.SearchPage_VDate(false, true));
  EXPECT_TRUE(told.Told(306, 10));
  EXPECT_EQ(p.mCurLine, 1);
  EXPECT_EQ(p.mCurSect, SrchSect_Linker);
  // A value left out opens the Value cell for typing.
  p.SearchPage_Click(1, SrchSect_Linker);
  p.SearchPage_Insert_Line(3);
  p.SearchPage_List_Click(List_Line(p, "Name"));
  p.SearchPage_Click(2, SrchSect_Linker);
  p.mSrch->DBSearch_Set_NoValue(3);
  EXPECT_FALSE(p.SearchPage_VDate(false, true));
  EXPECT_EQ(p.mCurLine, 3);
  EXPECT_EQ(p.mCurSect, SrchSect_Value);
  EXPECT_TRUE(p.mEditing);
  ASSERT_TRUE(Type(p, "Job 1"));
  EXPECT_TRUE(p.SearchPage_VDate(false, true));
  // Delete and Ctrl-click insert.
  p.SearchPage_Click(3, SrchSect_Fld);
  EXPECT_TRUE(p.SearchPage_Delete_Line());
  EXPECT_EQ(p.SearchPage_Num_Rows(), 3);
  p.SearchPage_Insert_Line(1);
  EXPECT_EQ(Row(p, 1), "||=|||");
  EXPECT_EQ(Row(p, 2), "|Cost|>|100.00||And");
  p.SearchPage_Clear();
  EXPECT_EQ(p.SearchPage_Num_Rows(), 1);
}

TEST(SearchPage, InvalidSearchOpensItsFirstDamagedLine) {
  SetupWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  cStr name("Old");
  DBSearch *s = DBSearch_Setup(new DBSearch, &name, w.mDB, 1);
  s->DBSearch_Set_Line(1, 1, Job_Cost, w.mDB);
  s->DBSearch_Set_Linker(1, Search_And);
  s->DBSearch_Set_Line(2, 1, Job_Due, w.mDB);
  s->DBSearch_Set_NoValue(2);
  s->Invalid = 1;
  s->MultiVal = 0;
  IMSRpt_Set_DBSrch(rpt, s);
  cSearchPage p;
  p.SearchPage_Init(w.mDB, rpt);
  EXPECT_EQ(p.mCurLine, 2);
  EXPECT_EQ(p.mCurSect, SrchSect_Value);
  EXPECT_TRUE(p.mEditing);
  EXPECT_EQ(p.mRadio, 0);
  ASSERT_TRUE(Type(p, "1/1/2000"));
  p.mRadio = 3;
  ASSERT_TRUE(p.SearchPage_Apply(rpt));
  ASSERT_NE(rpt->DBSrch, nullptr);
  EXPECT_EQ(rpt->DBSrch->Invalid, 0);
  EXPECT_EQ(rpt->DBSrch->MultiVal, Search_Any);
  EXPECT_EQ(Text_Of(rpt->DBSrch->mName), "Blah, Blah");
  // All cleared: the report keeps no search.
  p.SearchPage_Clear();
  ASSERT_TRUE(p.SearchPage_Apply(rpt));
  EXPECT_EQ(rpt->DBSrch, nullptr);
}

// ---- Sort ------------------------------------------------------------------------------------

std::string Keys(const cSortPage &aPage) {
  std::string s;
  for (int32_t i = 1; i <= aPage.mSort->DBSort_Num_Lines(); ++i) {
    SortLine l;
    aPage.mSort->DBSort_Get_Line(i, &l);
    s += (i > 1 ? " " : "") + std::to_string(l.FldID) + (l.SortDir == 2 ? "v" : "^");
  }
  return s;
}

int32_t Sort_List_Line(const cSortPage &aPage, const char *aText) {
  for (int32_t i = 1; i <= int32_t(aPage.mFlds.size()); ++i) {
    cStr s;
    aPage.SortPage_List_Text(i, &s);
    if (Text_Of(s) == aText) return i;
  }
  return 0;
}

TEST(SortPage, Edits) {
  SetupWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  cSortPage p;
  p.SortPage_Init(w.mDB, nullptr);
  EXPECT_EQ(Text_Of(p.mSort->mName), "Created Sort");
  EXPECT_EQ(p.SortPage_Num_Rows(), 1);
  ASSERT_TRUE(p.SortPage_Choose_Fld(Sort_List_Line(p, "Due")));
  ASSERT_TRUE(p.SortPage_Select(2, SortSect_Fld));
  ASSERT_TRUE(p.SortPage_Choose_Fld(Sort_List_Line(p, "Name")));
  EXPECT_EQ(Keys(p), "3^ 1^");
  EXPECT_FALSE(p.SortPage_Select(3, SortSect_Dir));   // the empty line has no direction
  ASSERT_TRUE(p.SortPage_Click_Dir(1));
  EXPECT_EQ(Keys(p), "3v 1^");
  ASSERT_TRUE(p.SortPage_Click_Dir(1));
  ASSERT_TRUE(p.SortPage_Click_Dir(1));
  EXPECT_EQ(Keys(p), "3v 1^");
  // A new field for a descending key makes it ascending.
  p.SortPage_Select(1, SortSect_Fld);
  p.SortPage_Choose_Fld(Sort_List_Line(p, "Cost"));
  EXPECT_EQ(Keys(p), "2^ 1^");
  p.SortPage_Move(2, 1);
  EXPECT_EQ(Keys(p), "1^ 2^");
  cStr text;
  p.SortPage_Cell_Text(1, &text);
  EXPECT_EQ(Text_Of(text), "Name");
  // An empty line between keys goes on apply.
  p.SortPage_Insert_Line(2);
  EXPECT_EQ(Keys(p), "1^ 0^ 2^");
  ASSERT_TRUE(p.SortPage_Apply(rpt));
  ASSERT_NE(rpt->mDBSort, nullptr);
  EXPECT_EQ(Text_Of(rpt->mDBSort->mName), "Sort Blah, Blah");
  EXPECT_EQ(rpt->mDBSort->DBSort_Num_Lines(), 2);
  // The report's sort comes back into a new page; Clear then OK drops it.
  cSortPage again;
  again.SortPage_Init(w.mDB, rpt);
  EXPECT_EQ(Text_Of(again.mSort->mName), "Duped Sort");
  EXPECT_EQ(Keys(again), "1^ 2^");
  again.SortPage_Select(1, SortSect_Fld);
  EXPECT_TRUE(again.SortPage_Delete_Line());
  EXPECT_EQ(Keys(again), "2^");
  again.SortPage_Clear();
  ASSERT_TRUE(again.SortPage_Apply(rpt));
  EXPECT_EQ(rpt->mDBSort, nullptr);
}

// A field deleted takes its key out of the report's sort before the page
// opens; a key whose field is missing without having been reported gone
// shows no name and stays through the page and its apply.
TEST(SortPage, KeysOfFieldsThatAreGone) {
  SetupWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  DBSort *sort = DBSort_Setup(new DBSort, "Keys", w.mDB, 1);
  sort->DBSort_New_Line(1, 1, Job_Due, 2);
  sort->DBSort_New_Line(2, 1, 9, 1);   // no field 9
  sort->DBSort_New_Line(3, 1, Job_Name, 1);
  IMSRpt_Set_DBSort(rpt, sort);
  IMDB_Delete_Fld(w.mDB, 1, 1, Job_Due);

  cSortPage p;
  p.SortPage_Init(w.mDB, rpt);
  EXPECT_EQ(Keys(p), "9^ 1^");
  EXPECT_EQ(Sort_List_Line(p, "Due"), 0) << "a field gone is not offered";
  cStr text;
  p.SortPage_Cell_Text(1, &text);
  EXPECT_EQ(Text_Of(text), "");
  p.SortPage_Cell_Text(2, &text);
  EXPECT_EQ(Text_Of(text), "Name");
  ASSERT_TRUE(p.SortPage_Apply(rpt));
  ASSERT_NE(rpt->mDBSort, nullptr);
  cSortPage again;
  again.SortPage_Init(w.mDB, rpt);
  EXPECT_EQ(Keys(again), "9^ 1^");
}

// ---- the dialog ------------------------------------------------------------------------------

// Cost > 100 And Due <= [File Date] on a page.
void Enter_Cost_Due(cSearchPage &p) {
  p.SearchPage_Click(1, SrchSect_Fld);
  p.SearchPage_List_Click(List_Line(p, "Cost"));
  p.SearchPage_Click(1, SrchSect_Comp);
  Type(p, ">");
  p.SearchPage_Click(1, SrchSect_Value);
  Type(p, "100");
  p.SearchPage_Click(1, SrchSect_Linker);
  p.SearchPage_Click(2, SrchSect_Fld);
  p.SearchPage_List_Click(List_Line(p, "Due"));
  p.SearchPage_Click(2, SrchSect_Comp);
  Type(p, "<=");
  p.SearchPage_Click(2, SrchSect_Value);
  Type(p, "[File Date]");
}

std::vector<uint16_t> Rptsetup_Model_Order(int aRecs, int32_t aToday) {
  std::vector<uint16_t> out;
  for (int i = 0; i < aRecs; ++i) {
    JobRec r = Job_Of(i);
    if (r.mCost > 100 && r.mDue <= aToday) out.push_back(uint16_t(i + 1));
  }
  std::stable_sort(out.begin(), out.end(), [](uint16_t a, uint16_t b) {
    JobRec x = Job_Of(a - 1), y = Job_Of(b - 1);
    if (x.mDue != y.mDue) return x.mDue > y.mDue;
    return x.mName < y.mName;
  });
  return out;
}

TEST(RptSetup, NewReportShowsTheModelsRecords) {
  SetupWorld w(60);
  cRptSetup d;
  d.RptSetup_Init(w.mDB, nullptr, RptSetupPage_Layout);
  cLayoutPage &l = d.mLayout;
  // Name, Cost, Due, the first locked, then the graph; a Total on Cost.
  for (uint16_t f : {Job_Name, Job_Cost, Job_Due}) {
    l.mCurCol = int32_t(l.mCols.size());
    for (size_t i = 0; i < l.mAvail.size(); ++i)
      if (l.mAvail[i].FldID == f) l.mCurAvail = int32_t(i + 1);
    ASSERT_TRUE(l.LayoutPage_Add());
  }
  l.LayoutPage_Click_Lock(1);
  l.mCurCol = 3;
  l.mCurAvail = 1;   // the graph
  ASSERT_TRUE(l.LayoutPage_Add());
  l.mCurCol = 2;
  l.LayoutPage_Set_Sum(Stat_Total, true);
  // Options: maximum below minimum is refused when the page is left.
  ASSERT_TRUE(d.RptSetup_Select_Page(RptSetupPage_Options));
  d.mOptions.mMinHth = 30;
  d.mOptions.mMaxHth = 20;
  EXPECT_FALSE(d.RptSetup_Select_Page(RptSetupPage_Search));
  EXPECT_TRUE(w.mTold.Told(OptionsPage_ResID, 1));
  d.mOptions.mMaxHth = 40;
  ASSERT_TRUE(d.RptSetup_Select_Page(RptSetupPage_Search));
  Enter_Cost_Due(d.mSearch);
  ASSERT_TRUE(d.RptSetup_Select_Page(RptSetupPage_Sort));
  d.mSort.SortPage_Choose_Fld(Sort_List_Line(d.mSort, "Due"));
  d.mSort.SortPage_Click_Dir(1);
  d.mSort.SortPage_Select(2, SortSect_Fld);
  d.mSort.SortPage_Choose_Fld(Sort_List_Line(d.mSort, "Name"));
  ASSERT_TRUE(d.RptSetup_Apply());
  ASSERT_NE(d.mRpt, nullptr);
  EXPECT_TRUE(d.mCreatedHere);
  EXPECT_EQ(w.mDB->DB_Get_NumRpts(), 1);
  EXPECT_EQ(d.mRpt->RecDisTbl->mNumLines, 0);   // shown on close only
  d.RptSetup_Close();
  cIMSRpt *rpt = d.mRpt;
  EXPECT_EQ(w.mWindow.mShown, 1);
  EXPECT_EQ(w.mWindow.mView.mGenRpt, rpt);
  EXPECT_EQ(Cols_Of(rpt), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(rpt->NumLLckCols, 1);
  EXPECT_EQ(rpt->MaxLineHth, 40);
  EXPECT_EQ(rpt->RecHthMin, 30);
  EXPECT_TRUE(rpt->ColSum->ColSum_Is_Shown(rpt->SRpt_Get_ColID(2), Stat_Total));
  std::vector<uint16_t> want = Rptsetup_Model_Order(60, 20015);
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(Lines_Of(rpt), want);

  // The document saved and read again keeps the report as made.
  Bytes doc = IMDoc_Of(w.mDB);
  cIMDB *back = IMDB_Of_Doc(doc);
  ASSERT_NE(back, nullptr);
  cIMSRpt *again = static_cast<cIMSRpt *>(back->DB_Get_Rpt(back->DB_Get_RptID_At_Pos(1)));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Cols_Of(again), Cols_Of(rpt));
  EXPECT_EQ(Lines_Of(again), want);
  // A new report's clock interval is read back as the reader's; from then
  // on writing and reading agree.
  Bytes second = IMDoc_Of(back);
  cIMDB *third = IMDB_Of_Doc(second);
  ASSERT_NE(third, nullptr);
  Bytes again2 = IMDoc_Of(third);
  EXPECT_TRUE(again2 == second) << First_Diff(again2, second);
  Disp_Obj(third);
  Disp_Obj(back);
}

TEST(RptSetup, EveryCheckRunsBeforeAnyWrite) {
  SetupWorld w;
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  rpt->SRpt_Add_FldCol(1, Job_Name, 1);
  rpt->MaxLineHth = NilShort;
  cRptSetup d;
  d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Layout);
  d.mOptions.mMaxHth = 50;
  d.mLayout.mName.Str_Set_CStr("Changed");
  // A criterion with a blank And/Or before another: the Search page refuses
  // and nothing, Options and Layout included, reaches the report.
  d.mPage = RptSetupPage_Search;
  Enter_Cost_Due(d.mSearch);
  d.mSearch.SearchPage_Click(1, SrchSect_Linker);
  d.mSearch.SearchPage_Click(1, SrchSect_Linker);
  d.mPage = RptSetupPage_Sort;
  EXPECT_FALSE(d.RptSetup_Apply());
  EXPECT_TRUE(w.mTold.Told(306, 10));
  EXPECT_EQ(d.mPage, RptSetupPage_Search);
  EXPECT_EQ(d.mSearch.mCurSect, SrchSect_Linker);
  EXPECT_EQ(rpt->MaxLineHth, NilShort);
  EXPECT_EQ(Text_Of(rpt->mName), "Report #1");
  EXPECT_EQ(rpt->DBSrch, nullptr);
  // No data columns: told, nothing written.
  d.mSearch.SearchPage_Click(1, SrchSect_Linker);
  d.mLayout.LayoutPage_Clear();
  EXPECT_FALSE(d.RptSetup_Apply());
  EXPECT_TRUE(w.mTold.Told(315, 1));
  EXPECT_EQ(rpt->MaxLineHth, NilShort);
  EXPECT_EQ(rpt->SRpt_Num_DisCols(), 1);
}

TEST(RptSetup, ApplyOnAnExistingReportAndCancel) {
  SetupWorld w(30);
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  rpt->SRpt_Add_FldCol(1, Job_Name, 1);
  {
    cRptSetup d;
    d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Options);
    d.mOptions.mGenRadio = 3;
    d.mSort.SortPage_Choose_Fld(Sort_List_Line(d.mSort, "Cost"));
    ASSERT_TRUE(d.RptSetup_Apply());
    EXPECT_FALSE(d.mCreatedHere);
    EXPECT_EQ(w.mWindow.mShown, 1);   // not shown before: the window shows it
    EXPECT_EQ(rpt->GenMode, IMSRpt_GenAlwaysOff);
    EXPECT_TRUE(rpt->GenFlags & GenOff);
    std::vector<uint16_t> lines = Lines_Of(rpt);
    ASSERT_EQ(lines.size(), 30u);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_LE(Job_Of(lines[i - 1] - 1).mCost, Job_Of(lines[i] - 1).mCost);
  }
  // The report shown now gets a search and the Generator back on: Apply
  // regenerates it where it stands, with the search's records only.
  {
    cRptSetup d;
    d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Search);
    d.mOptions.mGenRadio = 2;
    Enter_Cost_Due(d.mSearch);
    ASSERT_TRUE(d.RptSetup_Apply());
    EXPECT_EQ(w.mWindow.mShown, 1);
    EXPECT_FALSE(rpt->GenFlags & (GenOff | NeedsGen));
    std::vector<uint16_t> lines = Lines_Of(rpt), want;
    for (uint16_t r = 1; r <= 30; ++r)
      if (Job_Of(r - 1).mCost > 100 && Job_Of(r - 1).mDue <= 20015) want.push_back(r);
    std::sort(want.begin(), want.end(), [](uint16_t a, uint16_t b) {
      return Job_Of(a - 1).mCost < Job_Of(b - 1).mCost;
    });
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Job_Of(lines[i] - 1).mCost, Job_Of(want[i] - 1).mCost);
  }
  // Cancel: a dialog that never applies leaves the report as it was.
  Bytes before = Stream_Of(rpt);
  {
    cRptSetup d;
    d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Layout);
    d.mLayout.LayoutPage_Clear();
    d.mSearch.SearchPage_Click(1, SrchSect_Fld);
    d.mSearch.SearchPage_List_Click(1);
    d.mSort.SortPage_Clear();
    d.RptSetup_Close();
  }
  EXPECT_EQ(Stream_Of(rpt), before);
}

TEST(RptSetup, NoReportMadeIsAFailure) {
  SetupWorld w;
  cRptSetup d;
  d.RptSetup_Init(w.mDB, nullptr, RptSetupPage_Layout);
  d.mLayout.mCurAvail = 2;
  ASSERT_TRUE(d.mLayout.LayoutPage_Add());
  d.mDB = nullptr;   // a database that cannot make the report
  EXPECT_FALSE(d.RptSetup_Apply());
  EXPECT_TRUE(w.mTold.Told(RptSetup_Msg_List, RptSetup_Msg_NoRpt));
  EXPECT_FALSE(d.mApplied);
  EXPECT_EQ(w.mDB->DB_Get_NumRpts(), 0);
}

}  // namespace

namespace {

TEST(RptSetup, DuplicateAddsAShownCopyAtTheEnd) {
  SetupWorld w(30);
  cIMSRpt *first = IMSRpt_New(w.mDB, 1);
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  rpt->SRpt_Add_FldCol(1, Job_Name, 1);
  rpt->SRpt_Add_FldCol(1, Job_Cost, 2);
  rpt->mName.Str_Set_CStr("Costs");
  {
    cRptSetup d;
    d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Search);
    Enter_Cost_Due(d.mSearch);
    ASSERT_TRUE(d.RptSetup_Apply());
  }
  std::vector<uint16_t> lines = Lines_Of(rpt);
  ASSERT_FALSE(lines.empty());
  cIMSRpt *copy = RptSetup_Duplicate(rpt);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(w.mDB->DB_Get_NumRpts(), 3);
  EXPECT_EQ(w.mDB->DB_Get_RptID_At_Pos(3), copy->mRptID);
  EXPECT_EQ(w.mDB->DB_Get_RptID_At_Pos(1), first->mRptID);
  EXPECT_EQ(Text_Of(copy->mName), "Costs Copy");
  EXPECT_EQ(Text_Of(rpt->mName), "Costs");
  EXPECT_EQ(w.mWindow.mView.mGenRpt, copy);
  EXPECT_EQ(w.mDB->mCurRptPos, 3);
  EXPECT_EQ(Cols_Of(copy), Cols_Of(rpt));
  EXPECT_EQ(Lines_Of(copy), lines);
  ASSERT_NE(copy->DBSrch, nullptr);
  EXPECT_NE(copy->DBSrch, rpt->DBSrch);
  EXPECT_EQ(RptSetup_Duplicate(nullptr), nullptr);
}

// A report shown by a view of the framework's kind only, which the
// Generator does not reach: Apply still leaves it with the new search's
// records, and with the Generator off it keeps its lines.
TEST(RptSetup, AFrameworkViewShowsTheNewRecordsAtOnce) {
  SetupWorld w(30);
  cIMSRpt *rpt = IMSRpt_New(w.mDB, 1);
  rpt->SRpt_Add_FldCol(1, Job_Cost, 1);
  cSRptView view;
  rpt->SRpt_Add_SRE(&view);
  w.mDB->mCurRptPos = 1;
  {
    cRptSetup d;
    d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Search);
    d.mOptions.mGenRadio = 3;   // always off: nothing generated
    Enter_Cost_Due(d.mSearch);
    ASSERT_TRUE(d.RptSetup_Apply());
    EXPECT_EQ(rpt->SRpt_Get_NumLines(), 0);
  }
  {
    cRptSetup d;
    d.RptSetup_Init(w.mDB, rpt, RptSetupPage_Options);
    d.mOptions.mGenRadio = 2;   // always on
    ASSERT_TRUE(d.RptSetup_Apply());
  }
  EXPECT_EQ(w.mWindow.mShown, 0);
  EXPECT_FALSE(rpt->GenFlags & NeedsGen);
  std::vector<uint16_t> want;
  for (uint16_t r = 1; r <= 30; ++r)
    if (Job_Of(r - 1).mCost > 100 && Job_Of(r - 1).mDue <= 20015) want.push_back(r);
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(Lines_Of(rpt), want);
  rpt->SRpt_Remove_SRE(&view);
}

}  // namespace
