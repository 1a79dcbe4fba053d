// Field Setup on documents of the program: which fields a setup works on
// for every kind, the Options page (name, alignment, record name), the
// kinds' own pages, presets, default values and the Display page, each
// applied as OK applies them and read back from the saved document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calcfld.h"
#include "choiclmgr.h"
#include "datestl.h"
#include "dfltval.h"
#include "fldsetup.h"
#include "imdb_testkit.h"
#include "imfld_testkit.h"
#include "numfmt.h"

namespace {

struct Fldsetup_Doc {
  cIMDB *mDB;
  Fldsetup_Doc() {
    NumFmt_Set_Dflt_Syms();
    mDB = IMDB_New(nullptr, nullptr);
    cStr name("Main File");
    mDB->DB_Add_File(0, new cDBFile, &name, true, true);
  }
  ~Fldsetup_Doc() { Disp_Obj(mDB); }
  cFld *Add(int16_t aType, const char *aName) {
    cStr n(aName);
    if (IMFld_Is_Special_Type(aType)) return IMDB_Add_Special_Fld(mDB, 1, aType, &n);
    return Add_Fld(mDB, 1, aType, aName);
  }
  cFld *Sub(cFld *aKind, uint16_t aFldID) {
    return mDB->DB_Get_Fld(static_cast<cOneToManyFld *>(aKind)->mChildFileID, aFldID);
  }
  cIMDB *Reopened() { return IMDB_Of_Doc(IMDoc_Of(mDB)); }
};

std::vector<std::string> Fldsetup_Choices(ChoicLMgr *aMgr) {
  std::vector<std::string> out;
  cStr s;
  for (int32_t i = 1; aMgr && i <= ChoicLMgr_Num_Strs(aMgr); ++i) {
    ChoicLMgr_Get_Str(aMgr, &s, i);
    out.push_back(Text_Of(s));
  }
  return out;
}

std::vector<std::string> Fldsetup_Choices(const cFldPresets &aPage) {
  std::vector<std::string> out;
  cStr s;
  for (int32_t i = 1; i <= aPage.Presets_Num(); ++i) {
    aPage.Presets_Get(i, &s);
    out.push_back(Text_Of(s));
  }
  return out;
}

// ---- the fields a setup works on, for every kind -----------------------------------------

TEST(FldSetupFlds, EveryKind) {
  Fldsetup_Doc d;
  // expected: the value field is the subfield (1) or the field (0); presets
  // none (-1), the value field (1); the kind page; special; display type
  const struct { int16_t mType; int mVal, mPreset; int16_t mPage; bool mSpecial; int16_t mDisp; } cases[] = {
      {FldType_Text, 0, 1, FldStupPage_None, false, FldType_Text},
      {FldType_Notepad, 0, 1, FldStupPage_None, false, FldType_Notepad},
      {FldType_Number, 0, 1, FldStupPage_None, false, FldType_Number},
      {FldType_Date, 0, 1, FldStupPage_None, false, FldType_Date},
      {FldType_Time, 0, 1, FldStupPage_None, false, FldType_Time},
      {FldType_Calculation, 0, -1, FldStupPage_None, false, FldType_Text},
      {FldType_Hyperlink, 0, -1, FldStupPage_None, false, FldType_Hyperlink},
      {IMFldType_ListOfText, 1, 1, FldStupPage_None, false, IMFldType_ListOfText},
      {IMFldType_ListOfNum, 0, 1, FldStupPage_None, false, FldType_Number},
      {IMFldType_ListOfURL, 0, -1, FldStupPage_None, false, IMFldType_ListOfURL},
      {IMFldType_SubLog, 0, 1, FldStupPage_SubLog, true, FldType_Text},
      {IMFldType_ProjLog, 0, 1, FldStupPage_ProjLog, true, FldType_Text},
      {IMFldType_Contact, 0, 1, FldStupPage_None, true, IMFldType_Contact},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.mType);
    cFld *fld = d.Add(c.mType, "F");
    ASSERT_NE(fld, nullptr);
    cFld *val = c.mVal ? d.Sub(fld, 1) : fld;
    EXPECT_EQ(FldStup_Get_EditFld(d.mDB, fld), fld);
    EXPECT_EQ(FldStup_Get_ValFld(d.mDB, fld), val);
    EXPECT_EQ(FldStup_Get_PresetFld(d.mDB, fld), c.mPreset < 0 ? nullptr : val);
    EXPECT_EQ(FldStup_Get_KindPage(fld), c.mPage);
    EXPECT_EQ(FldStup_Is_Special(fld), c.mSpecial);
    EXPECT_EQ(FldStup_Get_DispType(fld), c.mDisp);
  }
  // a List of Text's subfield stands for the list; other subfields for themselves
  cFld *list = d.Add(IMFldType_ListOfText, "L");
  EXPECT_EQ(FldStup_Get_EditFld(d.mDB, d.Sub(list, 1)), list);
  cFld *nums = d.Add(IMFldType_ListOfNum, "N");
  EXPECT_EQ(FldStup_Get_EditFld(d.mDB, d.Sub(nums, 1)), d.Sub(nums, 1));
  // a contact's Full Address shows the address page, no presets
  cFld *contact = d.Add(IMFldType_Contact, "C");
  cFld *addr = d.Sub(contact, Contact_FullAddr);
  EXPECT_EQ(FldStup_Get_KindPage(addr), FldStupPage_FullAddr);
  EXPECT_EQ(FldStup_Get_PresetFld(d.mDB, addr), nullptr);
  // a calculation shows its result's display
  cCalculationFld *calc = Add_Calc(d.mDB, 1, "Calc", "1 + 2");
  EXPECT_EQ(FldStup_Get_DispType(calc), FldType_Number);
}

// ---- the Options page --------------------------------------------------------------------------

TEST(FldSetupOptions, AlignmentStoredOnlyWhereItDiffers) {
  Fldsetup_Doc d;
  cFld *num = d.Add(FldType_Number, "Cost");
  cFld *date = d.Add(FldType_Date, "Due");
  const struct { cFld *mFld; int16_t mAlign; bool mStored; } cases[] = {
      {num, FldAlign_Right, false}, {num, FldAlign_Left, true}, {num, FldAlign_Center, true},
      {date, FldAlign_Center, false}, {date, FldAlign_Right, true},
  };
  for (auto &c : cases) {
    cFldSetup s;
    ASSERT_TRUE(s.FldStup_Init(d.mDB, c.mFld));
    s.mAlign = c.mAlign;
    ASSERT_TRUE(s.FldStup_Apply());
    int16_t code = 99;
    EXPECT_EQ(IMDB_Get_FldAlign(d.mDB, 1, c.mFld->mFldID, &code), c.mStored);
    EXPECT_EQ(code, c.mAlign);
    cFldSetup again;
    again.FldStup_Init(d.mDB, c.mFld);
    EXPECT_EQ(again.mAlign, c.mAlign);
  }
}

TEST(FldSetupOptions, NameRecordNameAndTheListsSubfield) {
  Fldsetup_Doc d;
  d.Add(FldType_Text, "Name");
  cFld *list = d.Add(IMFldType_ListOfNum, "Amounts");
  cFldSetup s;
  ASSERT_TRUE(s.FldStup_Init(d.mDB, list));
  cFld *sub = d.Sub(list, 1);
  EXPECT_EQ(s.mValFld, list);   // a List of Numbers is edited as a whole
  s.mName.Str_Set_CStr("Payments");
  s.mRecName = true;
  ASSERT_TRUE(s.FldStup_Apply());
  EXPECT_EQ(Text_Of(list->mName), "Payments");
  EXPECT_EQ(Text_Of(sub->mName), "Payments");
  uint16_t f = 0, id = 0;
  ASSERT_TRUE(IMDB_Get_RecName_Fld(d.mDB, &f, &id));
  EXPECT_EQ(id, list->mFldID);
  // unchecking clears it; a subfield of another file cannot be the record name
  cFldSetup t;
  t.FldStup_Init(d.mDB, list);
  EXPECT_TRUE(t.mRecName);
  t.mRecName = false;
  t.FldStup_Apply();
  EXPECT_FALSE(IMDB_Get_RecName_Fld(d.mDB, &f, &id));
  cFld *text = d.Add(IMFldType_ListOfText, "Tags");
  cFldSetup u;
  u.FldStup_Init(d.mDB, d.Sub(text, 1));
  EXPECT_EQ(u.mFld, text);
  EXPECT_EQ(u.mValFld, d.Sub(text, 1));
  EXPECT_FALSE(u.mRecNameEnabled);
  u.mRecName = true;
  u.mAlign = FldAlign_Right;
  u.FldStup_Apply();
  EXPECT_FALSE(IMDB_Get_RecName_Fld(d.mDB, &f, &id));
  int16_t code = 0;
  EXPECT_TRUE(IMDB_Get_FldAlign(d.mDB, d.Sub(text, 1)->mFile->mFileID, 1, &code));
  EXPECT_EQ(code, FldAlign_Right);
  // a null field is refused
  cFldSetup none;
  EXPECT_FALSE(none.FldStup_Init(d.mDB, nullptr));
}

// Define Fields renames the field while its Field Setup is open beside
// it; OK of the dialog, with its name box left as it was opened, changes
// what the user changed there (the alignment) and keeps the new name, in
// the field and in the formulas that follow it.
TEST(FldSetupOptions, OKKeepsANameGivenMeanwhile) {
  Fldsetup_Doc d;
  d.mDB->DB_Build_CalcMgr();
  cFld *cost = d.Add(FldType_Number, "Cost");
  cCalculationFld *calc = Add_Calc(d.mDB, 1, "Twice", "[Cost] * 2");
  ASSERT_NE(calc, nullptr);
  cFldSetup s;
  ASSERT_TRUE(s.FldStup_Init(d.mDB, cost));
  cFldDef def;
  def.FldTbl_Setup(d.mDB, 1, FldDefRight_All);
  ASSERT_TRUE(def.FldDef_Select(1));
  cStr price("Price");
  def.FldDef_Edit_Name(&price);
  ASSERT_TRUE(def.FldDef_Enter_Changes(false));
  ASSERT_EQ(Text_Of(cost->mName), "Price");
  s.mAlign = FldAlign_Left;
  ASSERT_TRUE(s.FldStup_Apply());
  int16_t code = 0;
  EXPECT_TRUE(IMDB_Get_FldAlign(d.mDB, 1, cost->mFldID, &code));
  EXPECT_EQ(code, FldAlign_Left);
  EXPECT_EQ(Text_Of(cost->mName), "Price");
  EXPECT_EQ(Text_Of(*calc->mFormula->mFormula), "[Price] * 2");
}

// ---- the kinds' pages -------------------------------------------------------------------

TEST(FldSetupKinds, SubmittalLogRecomputesOnlyOnAUnitChange) {
  Fldsetup_Doc d;
  d.mDB->mCurDay = Monday_From(17000);
  auto *log = static_cast<cSubLogFld *>(d.Add(IMFldType_SubLog, "Log"));
  uint16_t rec = New_Rec(d.mDB, 1);
  int32_t mon = Monday_From(17000);
  {
    RowSet row(d.mDB, log->mChildFileID, 0, rec);
    row.Put_Date(SubLog_Submitted, mon);
    row.Put_Date(SubLog_Returned, mon + 7);
    ASSERT_TRUE(row.Save());
  }
  uint16_t rowID = IMDB_Get_SubRecID(log, rec, 1);
  auto duration = [&] { return d.mDB->DB_Get_FldVal_Double(log->mChildFileID, log->mChildFileID, SubLog_Duration, rowID); };
  double workDays = duration();
  cFldSetup s;
  s.FldStup_Init(d.mDB, log);
  EXPECT_EQ(s.mKind.mPage, FldStupPage_SubLog);
  EXPECT_EQ(s.mKind.mUnits, 4);   // work days, "Standard"
  EXPECT_FALSE(s.mKind.mFlag);
  // only the form display: no row changes
  d.mDB->DB_Get_File(log->mChildFileID);
  log->mUnits = 4;
  s.mKind.mFlag = true;
  // a stored duration made stale shows whether the rows were recomputed
  cStr stale("99");
  Put_Text(d.mDB, log->mChildFileID, SubLog_Duration, rowID, "99");
  ASSERT_TRUE(s.FldStup_Apply());
  EXPECT_EQ(log->mPassThru, 1);
  EXPECT_EQ(duration(), 99);
  cFldSetup t;
  t.FldStup_Init(d.mDB, log);
  t.mKind.mUnits = 5;   // calendar days
  ASSERT_TRUE(t.FldStup_Apply());
  EXPECT_EQ(log->mUnits, 5);
  EXPECT_NE(duration(), 99);
  EXPECT_NE(duration(), workDays);
}

TEST(FldSetupKinds, ProjectLogModesOnTheCopyUntilApplied) {
  Fldsetup_Doc d;
  auto *log = static_cast<cProjLogFld *>(d.Add(IMFldType_ProjLog, "Plan"));
  // the dialog's rows: each offers the two other parts
  const struct { int16_t mRow; int8_t mCell1, mCell2; } rows[] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
  for (auto &r : rows) {
    EXPECT_EQ(ProjLogModes_Cell_To_Mode(r.mRow, 1), r.mCell1);
    EXPECT_EQ(ProjLogModes_Cell_To_Mode(r.mRow, 2), r.mCell2);
    EXPECT_EQ(ProjLogModes_Mode_To_Cell(r.mRow, r.mCell1), 1);
    EXPECT_EQ(ProjLogModes_Mode_To_Cell(r.mRow, r.mCell2), 2);
    EXPECT_EQ(ProjLogModes_Mode_To_Cell(r.mRow, static_cast<int8_t>(r.mRow)), 0);
  }
  EXPECT_EQ(ProjLogModes_Cell_To_Mode(4, 1), 0);
  EXPECT_EQ(ProjLogModes_Cell_To_Mode(1, 3), 0);
  // the start row's default is "Finish Date/Time"
  cFldSetup s;
  s.FldStup_Init(d.mDB, log);
  EXPECT_EQ(ProjLogModes_Mode_To_Cell(1, s.mKind.mModes[1]), 1);
  // changed on the page, then cancelled: the field keeps its modes
  s.mKind.mModes[1] = 3;
  EXPECT_EQ(log->mModes[1], 2);
  // applied: they reach the field, and the document keeps them
  s.mKind.mFlag = true;
  ASSERT_TRUE(s.FldStup_Apply());
  EXPECT_EQ(log->mModes[1], 3);
  EXPECT_EQ(log->mShowTimes, 1);
  cIMDB *back = d.Reopened();
  ASSERT_NE(back, nullptr);
  auto *again = dynamic_cast<cProjLogFld *>(back->DB_Get_Fld(1, log->mFldID));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->mModes[1], 3);
  Disp_Obj(back);
}

TEST(FldSetupKinds, FullAddressWithoutTitle) {
  Fldsetup_Doc d;
  auto *contact = static_cast<cContactFld *>(d.Add(IMFldType_Contact, "People"));
  uint16_t rec = New_Rec(d.mDB, 1);
  {
    RowSet row(d.mDB, contact->mChildFileID, 0, rec);
    row.Put(Contact_Title, "Dr.");
    row.Put(Contact_First, "Ann");
    row.Put(Contact_Last, "Lee");
    ASSERT_TRUE(row.Save());
  }
  uint16_t rowID = IMDB_Get_SubRecID(contact, rec, 1);
  uint16_t sub = contact->mChildFileID;
  ASSERT_NE(Get_Text(d.mDB, sub, sub, Contact_FullAddr, rowID).find("Dr."), std::string::npos);
  cFldSetup s;
  ASSERT_TRUE(s.FldStup_Init(d.mDB, d.Sub(contact, Contact_FullAddr)));
  ASSERT_EQ(s.mKind.mPage, FldStupPage_FullAddr);
  EXPECT_EQ(s.mKind.Addr_Num(), 20);   // every subfield but the Full Address
  for (int32_t i = 1; i <= s.mKind.Addr_Num(); ++i) EXPECT_NE(s.mKind.Addr_FldID(i), Contact_FullAddr);
  ASSERT_EQ(s.mKind.Addr_FldID(1), Contact_Title);
  EXPECT_TRUE(s.mKind.Addr_Included(1));
  s.mKind.Addr_Toggle(1);
  ASSERT_TRUE(s.FldStup_Apply());
  std::string addr = Get_Text(d.mDB, sub, sub, Contact_FullAddr, rowID);
  EXPECT_EQ(addr.find("Dr."), std::string::npos) << addr;
  EXPECT_NE(addr.find("Ann"), std::string::npos) << addr;
  // the page for another kind stays empty
  cFldKindPage page;
  EXPECT_FALSE(page.Kind_Init(d.mDB, contact));
}

// ---- presets ------------------------------------------------------------------------------

TEST(FldSetupPresets, TableEditsAndApply) {
  Fldsetup_Doc d;
  cFld *text = d.Add(FldType_Text, "Colour");
  for (const char *v : {"b", "a", "b", "", "x\ry"}) Put_Text(d.mDB, 1, text->mFldID, New_Rec(d.mDB, 1), v);
  cFldSetup s;
  s.FldStup_Init(d.mDB, text);
  cFldPresets &p = s.mPresets;
  EXPECT_TRUE(p.Presets_Enabled());
  EXPECT_EQ(p.mRadio, Presets_None);
  EXPECT_FALSE(p.Presets_Uses_Table());
  // built from the data in record order; a second build adds nothing
  p.Presets_Build_From_Data();
  EXPECT_EQ(Fldsetup_Choices(p), (std::vector<std::string>{"b", "a", "x y"}));
  p.Presets_Build_From_Data();
  EXPECT_EQ(p.Presets_Num(), 3);
  p.Presets_Sort(false);
  EXPECT_EQ(Fldsetup_Choices(p), (std::vector<std::string>{"x y", "b", "a"}));
  p.Presets_Sort(true);
  EXPECT_EQ(Fldsetup_Choices(p), (std::vector<std::string>{"a", "b", "x y"}));
  // typing, inserting, dragging; moves outside the choices are refused
  cStr c("c");
  p.Presets_Set_Cell(4, &c);
  p.Presets_New_Line(1);
  EXPECT_TRUE(p.Presets_Move(1, 5));
  EXPECT_FALSE(p.Presets_Move(0, 2));
  EXPECT_FALSE(p.Presets_Move(2, 6));
  cStr empty;
  p.Presets_Set_Cell(2, &empty);
  EXPECT_EQ(Fldsetup_Choices(p), (std::vector<std::string>{"a", "", "x y", "c", "Choice"}));
  // the clipboard's text: each non-empty choice and CR; pasting adds only new lines
  cStr copied;
  p.Presets_Copy_Text(&copied);
  EXPECT_EQ(Text_Of(copied), "a\rx y\rc\rChoice\r");
  cStr pasted("c\r\nd\ra\re");
  p.Presets_Paste_Text(&pasted);
  EXPECT_EQ(Fldsetup_Choices(p), (std::vector<std::string>{"a", "", "x y", "c", "Choice", "d", "e"}));
  // nothing reaches the field before OK; then the empty line is dropped
  EXPECT_EQ(text->mChoicLMgr, nullptr);
  p.Presets_Choose(Presets_DropDown);
  ASSERT_TRUE(s.FldStup_Apply());
  ASSERT_NE(text->mChoicLMgr, nullptr);
  EXPECT_EQ(text->mChoicLMgr->mChLstType, 3);
  EXPECT_EQ(Fldsetup_Choices(text->mChoicLMgr), (std::vector<std::string>{"a", "x y", "c", "Choice", "d", "e"}));
  cIMDB *back = d.Reopened();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Fldsetup_Choices(back->DB_Get_Fld(1, text->mFldID)->mChoicLMgr).size(), 6u);
  Disp_Obj(back);
}

TEST(FldSetupPresets, EmptyListsAndTheCalendar) {
  Fldsetup_Doc d;
  cFld *text = d.Add(FldType_Text, "T");
  cFld *date = d.Add(FldType_Date, "D");
  text->Fld_Set_ChoicLMgr(ChoicLMgr_New(new ChoicLMgr, 0), true);
  // "Pop-Up Menu" with an empty table removes the list
  cFldSetup s;
  s.FldStup_Init(d.mDB, text);
  EXPECT_EQ(s.mPresets.mRadio, Presets_PopUp);
  s.mPresets.Presets_Choose(Presets_PopUp);
  s.FldStup_Apply();
  EXPECT_EQ(text->mChoicLMgr, nullptr);
  // the calendar with an empty table gives a calendar list
  cFldSetup t;
  t.FldStup_Init(d.mDB, date);
  t.mPresets.Presets_Choose(Presets_Calendar);
  EXPECT_FALSE(t.mPresets.Presets_Uses_Table());
  t.FldStup_Apply();
  ASSERT_NE(date->mChoicLMgr, nullptr);
  EXPECT_EQ(date->mChoicLMgr->mChLstType, 5);
  // "No Choice List" removes it again; an unchanged page applies nothing
  cFldSetup u;
  u.FldStup_Init(d.mDB, date);
  EXPECT_EQ(u.mPresets.mRadio, Presets_Calendar);
  u.FldStup_Apply();
  EXPECT_NE(date->mChoicLMgr, nullptr);
  u.mPresets.Presets_Choose(Presets_None);
  u.FldStup_Apply();
  EXPECT_EQ(date->mChoicLMgr, nullptr);
  // no presets page for a hyperlink
  cFldSetup v;
  v.FldStup_Init(d.mDB, d.Add(FldType_Hyperlink, "Web"));
  EXPECT_FALSE(v.mPresets.Presets_Enabled());
}

// ---- default values -----------------------------------------------------------------------

TEST(FldSetupDefaults, KindsByTypeAndFile) {
  Fldsetup_Doc d;
  cFld *text = d.Add(FldType_Text, "T");
  cFld *date = d.Add(FldType_Date, "D");
  cFld *time = d.Add(FldType_Time, "H");
  cFld *num = d.Add(FldType_Number, "N");
  cFld *log = d.Add(IMFldType_ProjLog, "P");
  const struct { cFld *mFld; bool mStatic, mStamp, mSerial; int16_t mStampCell; } cases[] = {
      {text, true, true, true, 0}, {date, true, true, false, DfltNow_Date}, {time, true, true, false, DfltNow_Time},
      {num, true, false, true, 0},
  };
  for (auto &c : cases) {
    cFldDflt p;
    p.DfltPage_Init(d.mDB, c.mFld);
    EXPECT_EQ(p.Dflt_Kind(), DfltVal_None);
    EXPECT_FALSE(p.Dflt_Lock_Enabled());
    EXPECT_TRUE(p.Dflt_Kind_Enabled(DfltVal_None));
    EXPECT_EQ(p.Dflt_Kind_Enabled(DfltVal_Text), c.mStatic);
    EXPECT_EQ(p.Dflt_Kind_Enabled(DfltVal_Now), c.mStamp);
    EXPECT_EQ(p.Dflt_Kind_Enabled(DfltVal_Serial), c.mSerial);
    if (!c.mStamp) continue;
    ASSERT_TRUE(p.Dflt_Choose(DfltVal_Now));
    for (int16_t cell = DfltNow_Date; cell <= DfltNow_DateTime; ++cell)
      EXPECT_EQ(p.Dflt_Stamp_Enabled(cell), c.mStampCell == 0 || cell == c.mStampCell);
    EXPECT_EQ(p.mCopy->mSubKind, c.mStampCell ? c.mStampCell : DfltNow_DateTime);
  }
  // a number of a subfile cannot count up
  cFldDflt sub;
  sub.DfltPage_Init(d.mDB, d.Sub(log, ProjLog_Duration));
  EXPECT_FALSE(sub.Dflt_Kind_Enabled(DfltVal_Serial));
  EXPECT_FALSE(sub.Dflt_Choose(DfltVal_Serial));
}

TEST(FldSetupDefaults, AutoIncrementStaticAndNone) {
  Fldsetup_Doc d;
  cFld *num = d.Add(FldType_Number, "No.");
  cFldSetup s;
  s.FldStup_Init(d.mDB, num);
  ASSERT_TRUE(s.mDflt.Dflt_Choose(DfltVal_Serial));
  cStr text;
  s.mDflt.Dflt_Get_Text(DfltEdit_Next, &text);
  EXPECT_EQ(Text_Of(text), "1");
  s.mDflt.Dflt_Get_Text(DfltEdit_Step, &text);
  EXPECT_EQ(Text_Of(text), "1");
  cStr next("100"), step("5"), junk("x");
  s.mDflt.Dflt_Type_Text(DfltEdit_Next, &next);
  s.mDflt.Dflt_Type_Text(DfltEdit_Step, &step);
  s.mDflt.Dflt_Type_Text(DfltEdit_Step, &junk);
  EXPECT_TRUE(s.mDflt.Dflt_Lock_Enabled());
  s.mDflt.Dflt_Set_Locked(true);
  EXPECT_EQ(num->mDfltVal, nullptr);
  ASSERT_TRUE(s.FldStup_Apply());
  ASSERT_NE(num->mDfltVal, nullptr);
  EXPECT_EQ(num->mDfltVal->mKind, DfltVal_Serial);
  EXPECT_EQ(num->mDfltVal->mNext, 100);
  EXPECT_EQ(num->mDfltVal->mStep, 5);
  EXPECT_EQ(num->mDfltVal->mEditable, 0);
  cIMDB *back = d.Reopened();
  ASSERT_NE(back, nullptr);
  cFld *again = back->DB_Get_Fld(1, num->mFldID);
  ASSERT_NE(again->mDfltVal, nullptr);
  EXPECT_EQ(again->mDfltVal->mNext, 100);
  Disp_Obj(back);
  // "No Default Values" removes it
  cFldSetup t;
  t.FldStup_Init(d.mDB, num);
  EXPECT_TRUE(t.mDflt.Dflt_Locked());
  ASSERT_TRUE(t.mDflt.Dflt_Choose(DfltVal_None));
  EXPECT_FALSE(t.mDflt.Dflt_Lock_Enabled());
  t.FldStup_Apply();
  EXPECT_EQ(num->mDfltVal, nullptr);
}

// Records made while the dialog is open move the field's next number on:
// OK gives the field only what the page changed since it opened.
TEST(FldSetupDefaults, ApplyKeepsTheNumberRecordsMovedOn) {
  struct Case {
    const char *mWhat;
    const char *mNext;   // typed as the next value, or null
    bool mLock;          // "Value Cannot be Modified" ticked
    int16_t mKind;       // chosen, or 0
    int16_t mWantKind;
    int32_t mWantNext;
    uint8_t mWantEditable;
  } cases[] = {
      {"untouched", nullptr, false, 0, DfltVal_Serial, 103, 1},
      {"the shown value typed again", "100", false, 0, DfltVal_Serial, 103, 1},
      {"only the lock", nullptr, true, 0, DfltVal_Serial, 103, 0},
      {"a new next value", "500", false, 0, DfltVal_Serial, 500, 1},
      {"no default", nullptr, false, DfltVal_None, DfltVal_None, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mWhat);
    Fldsetup_Doc d;
    cFld *num = d.Add(FldType_Number, "No.");
    cDBDflVal *serial = DBDflVal_New(new cDBDflVal);
    DBDflVal_Set_Kind(serial, DfltVal_Serial, FldType_Number);
    serial->mNext = 100;
    num->Fld_Set_DfltVal(serial, true);
    cFldSetup s;
    ASSERT_TRUE(s.FldStup_Init(d.mDB, num));
    for (int i = 0; i < 3; ++i) num->Fld_Step_DfltVal();   // three records made meanwhile
    if (c.mNext) {
      cStr next(c.mNext);
      s.mDflt.Dflt_Type_Text(DfltEdit_Next, &next);
    }
    if (c.mLock) s.mDflt.Dflt_Set_Locked(true);
    if (c.mKind) ASSERT_TRUE(s.mDflt.Dflt_Choose(c.mKind));
    ASSERT_TRUE(s.FldStup_Apply());
    if (c.mWantKind == DfltVal_None) {
      EXPECT_EQ(num->mDfltVal, nullptr);
      continue;
    }
    ASSERT_NE(num->mDfltVal, nullptr);
    EXPECT_EQ(num->mDfltVal->mKind, c.mWantKind);
    EXPECT_EQ(num->mDfltVal->mNext, c.mWantNext);
    EXPECT_EQ(num->mDfltVal->mStep, 1);
    EXPECT_EQ(num->mDfltVal->mEditable, c.mWantEditable);
  }
}

// A text the field cannot take is refused as it is typed, not kept to give
// new records nothing; a fraction typed as a count would be cut.
TEST(FldSetupDefaults, TypedTextsTheFieldCannotTakeAreRefused) {
  Fldsetup_Doc d;
  cFld *text = d.Add(FldType_Text, "T");
  cFld *date = d.Add(FldType_Date, "D");
  cFld *num = d.Add(FldType_Number, "N");
  const struct {
    cFld *mFld;
    int16_t mKind, mEdit;
    const char *mText;
    bool mReads;
  } cases[] = {
      {text, DfltVal_Text, DfltEdit_Static, "anything", true}, {date, DfltVal_Text, DfltEdit_Static, "soon", false},
      {date, DfltVal_Text, DfltEdit_Static, "", true},         {num, DfltVal_Text, DfltEdit_Static, "12.5", true},
      {num, DfltVal_Text, DfltEdit_Static, "twelve", false},   {num, DfltVal_Serial, DfltEdit_Next, "100", true},
      {num, DfltVal_Serial, DfltEdit_Next, "x", false},        {num, DfltVal_Serial, DfltEdit_Step, "2.5", false},
      {num, DfltVal_Serial, DfltEdit_Step, "-3", true},        {num, DfltVal_Serial, DfltEdit_Next, "9999999999", false},
      {num, DfltVal_Serial, DfltEdit_Static, "x", true},       {num, DfltVal_Text, DfltEdit_Next, "x", true},
  };
  for (auto &c : cases) {
    cFldDflt p;
    p.DfltPage_Init(d.mDB, c.mFld);
    ASSERT_TRUE(p.Dflt_Choose(c.mKind));
    cStr typed(c.mText);
    EXPECT_EQ(p.Dflt_Text_Reads(c.mEdit, &typed), c.mReads) << c.mText << " in edit " << c.mEdit;
  }
}

// ---- the Display page ------------------------------------------------------------------------

// Decimals are taken only as a whole number of the places a value is drawn
// with; the lenient number reading would make "abc" 0 and "3x" 3.
TEST(FldSetupDisplay, TypedDecimalsAreTakenOnlyAsDrawn) {
  const struct {
    const char *mText;
    bool mReads;
  } cases[] = {{"", true}, {"0", true}, {"2", true}, {" 9", true}, {"10", false}, {"-1", false},
               {"abc", false}, {"3x", false}, {"2.5", false}, {"007", false}};
  for (auto &c : cases) {
    cStr text(c.mText);
    EXPECT_EQ(cFldDisp::Disp_Decimals_Read(&text), c.mReads) << "'" << c.mText << "'";
  }
}

FldFmt Num_Fmt(bool aThousands, bool aNeg, bool aCur, bool aPct, int16_t aDecimals) {
  NumFmt n;
  memset(&n, 0, sizeof n);
  NumFmt_Init_Dflt(&n, aDecimals);
  n.thousands = aThousands;
  n.negParen = aNeg;
  n.currency = aCur;
  n.percent = aPct;
  FldFmt f = {};
  memcpy(&f, &n, sizeof n);
  return f;
}

TEST(FldSetupDisplay, MergingMarksWhatDiffers) {
  NumFmt_Set_Dflt_Syms();
  DateTime_Set_Dflts();
  cFldDisp disp;
  FldFmt date = {};
  date.mW[0] = 3;
  date.mW[1] = 5;
  disp.Disp_Merge(FldType_Date, date);
  EXPECT_TRUE(disp.Disp_Shows());
  FldFmt other = date;
  other.mW[1] = 2;
  disp.Disp_Merge(FldType_Date, other);
  EXPECT_EQ(disp.mFmt.mW[0], 3);
  EXPECT_EQ(disp.mFmt.mW[1], 0);   // mixed style
  // writing back leaves the mixed part of each field alone
  FldFmt target = other;
  target.mW[0] = 1;
  EXPECT_TRUE(disp.Disp_Get(&target));
  EXPECT_EQ(target.mW[0], 3);
  EXPECT_EQ(target.mW[1], 2);
  cStr ex;
  disp.Disp_Example(&ex, 17000);
  EXPECT_TRUE(ex.Str_Is_Empty());
  // another type: nothing shown
  disp.Disp_Merge(FldType_Time, other);
  EXPECT_FALSE(disp.Disp_Shows());
  // numbers: each switch and the decimals
  cFldDisp num;
  num.Disp_Merge(FldType_Number, Num_Fmt(true, false, false, false, 2));
  num.Disp_Merge(FldType_Number, Num_Fmt(true, true, false, false, 3));
  EXPECT_EQ(num.Disp_Switch(DispSwitch_Thousands), DispCheck_On);
  EXPECT_EQ(num.Disp_Switch(DispSwitch_NegParen), DispCheck_Mixed);
  EXPECT_EQ(num.Disp_Switch(DispSwitch_Currency), DispCheck_Off);
  EXPECT_EQ(num.Disp_Decimals(), NilShort);
  num.Disp_Example(&ex, 17000);
  EXPECT_TRUE(ex.Str_Is_Empty());
  FldFmt t = Num_Fmt(false, true, true, false, 4);
  num.Disp_Get(&t);
  NumFmt n;
  memcpy(&n, &t, sizeof n);
  EXPECT_EQ(n.thousands, 1);
  EXPECT_EQ(n.negParen, 1);   // mixed: kept
  EXPECT_EQ(n.currency, 0);
  EXPECT_EQ(n.decimals, 4);   // mixed: kept
  // a click out of the mixed state sets the switch for all
  num.Disp_Set_Switch(DispSwitch_NegParen, DispCheck_Off);
  cStr two("2");
  num.Disp_Type_Decimals(&two);
  num.Disp_Example(&ex, 17000);
  EXPECT_EQ(Text_Of(ex), "-123,456,789.12");
}

TEST(FldSetupDisplay, LoadedAndAppliedThroughFieldSetup) {
  Fldsetup_Doc d;
  DateTime_Set_Dflts();
  cFld *date = d.Add(FldType_Date, "Due");
  FldFmt f = {};
  f.mW[0] = 3;
  f.mW[1] = 5;
  date->Fld_Set_Fmt(&f);
  cFldSetup s;
  s.FldStup_Init(d.mDB, date);
  EXPECT_EQ(s.mDisp.mType, FldType_Date);
  EXPECT_EQ(s.mDisp.mFmt.mW[0], 3);
  cStr ex, want;
  s.mDisp.Disp_Example(&ex, 17000);
  Date_To_Str(17000, &want, 3, 5);
  EXPECT_EQ(Text_Of(ex), Text_Of(want));
  EXPECT_FALSE(ex.Str_Is_Empty());
  // "Month and Day" drops the year from the example
  s.mDisp.Disp_Set_Word(0, 2);
  cStr shorter;
  s.mDisp.Disp_Example(&shorter, 17000);
  EXPECT_LT(shorter.mLen, ex.mLen);
  s.mDisp.Disp_Set_Word(0, 3);
  s.mDisp.Disp_Set_Word(1, 1);
  s.FldStup_Apply();
  FldFmt back = {};
  date->Fld_Get_Fmt(&back);
  EXPECT_EQ(back.mW[1], 1);
  // a List of Numbers shows and sets its Number subfield's format
  cFld *list = d.Add(IMFldType_ListOfNum, "Amounts");
  cFldSetup l;
  l.FldStup_Init(d.mDB, list);
  EXPECT_EQ(l.mDisp.mType, FldType_Number);
  cStr zero("0");
  l.mDisp.Disp_Type_Decimals(&zero);
  l.mDisp.Disp_Set_Switch(DispSwitch_Thousands, DispCheck_On);
  l.FldStup_Apply();
  FldFmt sub = {};
  d.Sub(list, 1)->Fld_Get_Fmt(&sub);
  NumFmt n;
  memcpy(&n, &sub, sizeof n);
  EXPECT_EQ(n.decimals, 0);
  EXPECT_EQ(n.thousands, 1);
  // a Text field shows no display controls
  cFldSetup t;
  t.FldStup_Init(d.mDB, d.Add(FldType_Text, "Note"));
  EXPECT_FALSE(t.mDisp.Disp_Shows());
}

}  // namespace

// ---- the field going under the dialog ----------------------------------------------------------

namespace {
int gGoneCalls = 0;
bool gGoneWithDoc = false;
void Count_Gone(void *, bool aDocGone) {
  ++gGoneCalls;
  gGoneWithDoc = aDocGone;
}
}  // namespace

// Define Fields deletes, retypes or replaces the field while Field Setup is
// open on it: the dialog's model is told at once, holds no pointer into the
// freed field, and OK changes nothing (the sanitizer sees any read of it).
// A change to another field leaves the dialog working.
TEST(FldSetupLifetime, TheFieldGoingUnderTheDialog) {
  enum Road { kDelete, kRetype, kDeleteKind, kDeleteContact, kDeleteOther, kCloseDoc };
  const struct {
    const char *mWhat;
    Road mRoad;
    bool mGone, mDocGone;
  } cases[] = {
      {"Delete in Define Fields", kDelete, true, false},
      {"Number retyped as Text in place", kRetype, true, false},
      {"a List of Text with its subfields deleted", kDeleteKind, true, false},
      {"the contact of a Full Address deleted", kDeleteContact, true, false},
      {"another field deleted", kDeleteOther, false, false},
      {"the document closed", kCloseDoc, true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mWhat);
    auto d = std::make_unique<Fldsetup_Doc>();
    cFld *cost = d->Add(FldType_Number, "Cost");
    cFld *other = d->Add(FldType_Text, "Note");
    cFld *list = d->Add(IMFldType_ListOfText, "Items");
    cFld *contact = d->Add(IMFldType_Contact, "People");
    cFld *edited = c.mRoad == kDeleteKind ? list : c.mRoad == kDeleteContact ? d->Sub(contact, Contact_FullAddr) : cost;
    cFldSetup s;
    ASSERT_TRUE(s.FldStup_Init(d->mDB, edited));
    s.mOnGone = Count_Gone;
    gGoneCalls = 0;
    gGoneWithDoc = false;
    const uint16_t fileID = edited->mFile->mFileID, fldID = edited->mFldID;
    switch (c.mRoad) {
      case kDelete: case kDeleteKind: IMDB_Delete_Fld(d->mDB, 1, fileID, fldID); break;
      case kDeleteContact: IMDB_Delete_Fld(d->mDB, 1, 1, contact->mFldID); break;
      case kRetype: ASSERT_NE(d->mDB->DB_Change_FldType(1, fldID, FldType_Text, DB_Convert_FldVals), nullptr); break;
      case kDeleteOther: IMDB_Delete_Fld(d->mDB, 1, 1, other->mFldID); break;
      case kCloseDoc: d.reset(); break;
    }
    EXPECT_EQ(s.mTargetGone, c.mGone);
    EXPECT_EQ(gGoneCalls, c.mGone ? 1 : 0);
    EXPECT_EQ(gGoneWithDoc, c.mDocGone);
    if (c.mGone) {
      EXPECT_EQ(s.mFld, nullptr);
      EXPECT_EQ(s.mValFld, nullptr);
      EXPECT_EQ(s.mPresetFld, nullptr);
      EXPECT_EQ(s.mKind.mFld, nullptr);   // the Full Address table draws from it
    }
    s.mName.Str_Set_CStr("Renamed");
    EXPECT_EQ(s.FldStup_Apply(), !c.mGone);
    if (!d) continue;
    cStr found("Renamed");
    EXPECT_EQ(d->mDB->DB_Find_Fld_By_Name(&found, nullptr, nullptr), !c.mGone);
  }
}
