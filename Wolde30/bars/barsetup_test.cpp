// Bar Setup's typed sizes and outline widths: what is stored, what is shown,
// what changes nothing and what is refused instead of wrapping.
#include <gtest/gtest.h>

#include "barsetup.h"
#include "grbardraw.h"
#include "datestl.h"
#include "numfmt.h"
#include "rptsetup_testkit.h"

namespace {

std::string Str_Of(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += static_cast<char>(s.Str_Get_Char(i));
  return out;
}

TEST(BarSetupEntries, SizesAndOutlineWidths) {
  NumFmt_Set_Dflt_Syms();
  struct Case {
    const char *text;
    BarSetupEntry size, outline;
    int16_t sizeVal, outlineVal;
  } cases[] = {
      {"0.5", BarSetup_Stored, BarSetup_Stored, 0, 50},
      {"7", BarSetup_Stored, BarSetup_Stored, 7, 700},
      {"2.999", BarSetup_Stored, BarSetup_Stored, 2, 299},   // truncated
      {"", BarSetup_Stored, BarSetup_Stored, 0, 0},
      {"  ", BarSetup_Stored, BarSetup_Stored, 0, 0},
      {"wide", BarSetup_NotNum, BarSetup_NotNum, -9, -9},
      {"327.67", BarSetup_Stored, BarSetup_Stored, 327, 32767},
      {"327.68", BarSetup_Stored, BarSetup_Invalid, 327, -9},   // its hundredths pass 32,767
      {"32767", BarSetup_Stored, BarSetup_Invalid, 32767, -9},
      {"32768", BarSetup_Invalid, BarSetup_Invalid, -9, -9},    // never wrapped to a negative size
      {"70000", BarSetup_Invalid, BarSetup_Invalid, -9, -9},
      {"-1", BarSetup_Invalid, BarSetup_Invalid, -9, -9},
  };
  for (const Case &c : cases) {
    cStr text(c.text);
    int16_t size = -9, outline = -9;
    EXPECT_EQ(BarSetup_Parse_Size(&text, &size), c.size) << c.text;
    EXPECT_EQ(size, c.sizeVal) << c.text;
    EXPECT_EQ(BarSetup_Parse_Outline(&text, &outline), c.outline) << c.text;
    EXPECT_EQ(outline, c.outlineVal) << c.text;
  }
  const struct {
    int16_t hundredths;
    const char *shown;
  } shown[] = {{50, "0.50"}, {0, "0.00"}, {25, "0.25"}, {100, "1.00"}, {32767, "327.67"}};
  for (auto s : shown) {
    cStr out;
    BarSetup_Format_Outline(s.hundredths, &out);
    EXPECT_EQ(Str_Of(out), s.shown) << s.hundredths;
  }
}

// Static times from the start of the day to its end (minute 1440, which
// the program keeps for a finish at midnight) are taken; a text that is
// no date or time is refused, a blank one leaves no value.
TEST(BarSetupEntries, StaticDatesAndTimes) {
  const TimeStl saved = wTimeStl;
  wTimeStl.mClock = Clock_24;
  const struct {
    int16_t row;
    const char *text;
    bool ok;
    int32_t day;
    int16_t mins;
  } cases[] = {
      {BarComp_Time, "24:00", true, NilLong, 1440},   // the end of the day, as a finish at midnight is kept
      {BarComp_Time, "0:00", true, NilLong, 0},
      {BarComp_Time, "23:59", true, NilLong, 1439},
      {BarComp_Time, "17:30", true, NilLong, 1050},
      {BarComp_Time, "24:01", false, NilLong, NilShort},
      {BarComp_Time, "soon", false, NilLong, NilShort},
      {BarComp_Time, "  ", true, NilLong, NilShort},
      {BarComp_Date, "5/5/2026", true, Date_MDY_To_DayNum(5, 5, 2026), NilShort},
      {BarComp_Date, "2/30/2026", false, NilLong, NilShort},
      {BarComp_Date, "", true, NilLong, NilShort},
  };
  for (const auto &c : cases) {
    cStr text(c.text);
    int32_t day = 0;
    int16_t mins = 0;
    EXPECT_EQ(BarSetup_Parse_Static(c.row, &text, &day, &mins), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(day, c.day) << c.text;
    EXPECT_EQ(mins, c.mins) << c.text;
  }
  wTimeStl = saved;
}

// A list of one bar from field dates with static times, labelled "Pour".
struct BarList {
  GrBarLineTL *mList = GrBarLineTL_New(new GrBarLineTL);
  BarList() {
    GrBarLine d;
    GrBarLine_Clear(&d);
    d.GraphLine = 2;
    d.Start = GrBarPoint{1, 3, GrBar_NoFld, 1, 0, 0, nullptr, NilLong, 480, 0};
    d.Finish = GrBarPoint{1, 4, GrBar_NoFld, 1, 0, 0, nullptr, NilLong, 1020, 0};
    cStr pour("Pour");
    GrBarLine_Set_Label_Text(&d, GrBar_Start, &pour);
    d.Start.LabelFile = GrBar_NoFld;
    mList->GrBarLineTL_Insert_New(d, 1);
    GrBarLine_Free_Labels(&d);
  }
  ~BarList() { Disp_Obj(mList); }
  GrBarEntry *Line() { return mList->GrBarLineTL_Entry(1); }
};

TEST(BarSetupCopy, HatchedCellsAndClearButtons) {
  BarList b;
  cBarSetup s;
  ASSERT_TRUE(s.BarSetup_Open(b.mList, 1, DateTime{20000, 600}));
  EXPECT_FALSE(s.BarSetup_Open(b.mList, 2, DateTime{20000, 600}));
  for (int16_t row : {BarComp_Date, BarComp_Time, BarComp_Label}) {
    EXPECT_TRUE(s.BarSetup_Cell_Selectable(row, GrBar_Start));
    EXPECT_TRUE(s.BarSetup_Cell_Selectable(row, GrBar_Finish));
  }
  s.BarSetup_Clear_End(GrBar_Finish);   // a start milestone now
  EXPECT_TRUE(s.BarSetup_Cell_Selectable(BarComp_Date, GrBar_Finish));
  EXPECT_FALSE(s.BarSetup_Cell_Selectable(BarComp_Time, GrBar_Finish));
  EXPECT_FALSE(s.BarSetup_Cell_Selectable(BarComp_Label, GrBar_Finish));
  EXPECT_TRUE(s.BarSetup_Part_Selectable(BarPart_Start));
  EXPECT_FALSE(s.BarSetup_Part_Selectable(BarPart_Body));
  EXPECT_FALSE(s.BarSetup_Part_Selectable(BarPart_Finish));
  EXPECT_EQ(b.Line()->Line.Finish.DateFile, 1);   // the list waits for OK
  int16_t code = -1;
  ASSERT_TRUE(s.BarSetup_Apply(&code));
  EXPECT_EQ(b.Line()->Line.Finish.DateFile, 0);
  GrBarDraw d;
  GrBarLineTL_Get_Draw(b.mList, 1, false, &d);
  EXPECT_EQ(d.Kind, GrBarKind_StartMile);
}

TEST(BarSetupCopy, OKRefusesAnIncompleteBarAndRepairsTimes) {
  struct Case {
    const char *what;
    void (*edit)(GrBarLine *);
    bool ok;
    int16_t code, startTime, finishTime;
  } cases[] = {
      {"static date without a date", [](GrBarLine *l) { l->Start.DateFile = GrBar_NoFld, l->Start.DateFld = 1; },
       false, 101, 480, 1020},
      {"time field not chosen", [](GrBarLine *l) { l->Finish.TimeFile = 0, l->Finish.TimeFld = 0; }, false, 104,
       480, 1020},
      {"static times left empty",
       [](GrBarLine *l) { l->Start.StaticTime = l->Finish.StaticTime = NilShort; }, true, 0, 480, 1020},
      {"graph line 0", [](GrBarLine *l) { l->GraphLine = 0; }, true, 0, 480, 1020},
  };
  for (const Case &c : cases) {
    BarList b;
    cBarSetup s;
    ASSERT_TRUE(s.BarSetup_Open(b.mList, 1, DateTime{20000, 600}));
    c.edit(&s.mLine);
    s.mLooks.BodyLook.Height = 9;
    s.mFinishShape = 3;
    int16_t code = -1;
    EXPECT_EQ(s.BarSetup_Apply(&code), c.ok) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
    GrBarEntry *e = b.Line();
    EXPECT_EQ(e->Looks.BodyLook.Height, c.ok ? 9 : 5) << c.what;   // nothing written on a refusal
    EXPECT_EQ(e->Line.FinishShape, c.ok ? 3 : 5) << c.what;
    if (!c.ok) continue;
    EXPECT_GE(e->Line.GraphLine, 1) << c.what;
    EXPECT_EQ(e->Line.Start.StaticTime, c.startTime) << c.what;
    EXPECT_EQ(e->Line.Finish.StaticTime, c.finishTime) << c.what;
    cStr label;
    GrBarLine_Get_Label_Text(&e->Line, GrBar_Start, &label);
    EXPECT_EQ(Str_Of(label), "Pour") << c.what;   // the list keeps its own copy
  }
}

TEST(BarSetupCopy, ClosingWithoutOKChangesNothing) {
  BarList b;
  {
    cBarSetup s;
    ASSERT_TRUE(s.BarSetup_Open(b.mList, 1, DateTime{20000, 600}));
    cStr other("Strip");
    GrBarLine_Set_Label_Text(&s.mLine, GrBar_Start, &other);
    s.BarSetup_Clear_End(GrBar_Start);
    s.mLooks.StartLook.Size = 21;
  }
  GrBarEntry *e = b.Line();
  cStr label;
  GrBarLine_Get_Label_Text(&e->Line, GrBar_Start, &label);
  EXPECT_EQ(Str_Of(label), "Pour");
  EXPECT_EQ(e->Line.Start.DateFile, 1);
  EXPECT_EQ(e->Looks.StartLook.Size, 7);
}

}  // namespace

// The components cells, the sources the editors choose, and the fields the
// list offers, over a file of jobs with a date "Due" and a time "At".
TEST(BarSetupCopy, CellsSourcesAndFields) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = Jobs_DB(2);
  uint16_t at = Add_Fld(db, 1, FldType_Time, "At")->mFldID;
  BarList b;
  cBarSetup s;
  ASSERT_TRUE(s.BarSetup_Open(b.mList, 1, DateTime{20000, 600}));
  // Field dates 3 and 4 of file 1: Due is field 3; field 4 (Notes) is not
  // a date, yet its name is shown as stored.
  struct Cell {
    int16_t row, which, pre;
    const char *value;
  } before[] = {
      {BarComp_Date, GrBar_Start, BarText_None, "Due"},
      {BarComp_Time, GrBar_Start, BarText_StaticTime, "480"},
      {BarComp_Label, GrBar_Start, BarText_StaticLabel, "Pour"},
      {BarComp_Time, GrBar_Finish, BarText_StaticTime, "1020"},
      {BarComp_Label, GrBar_Finish, BarText_None, ""},
  };
  for (const Cell &c : before) {
    cStr v, want(c.value);
    if (c.row == BarComp_Time) Time_To_Str(int16_t(std::stoi(c.value)), &want, NilShort);
    EXPECT_EQ(s.BarSetup_Cell_Text(db, c.row, c.which, &v), c.pre) << c.row << "," << c.which;
    EXPECT_EQ(Str_Of(v), Str_Of(want)) << c.row << "," << c.which;
  }
  // Date sources: current, then static with a date typed, then a field.
  s.BarSetup_Set_Source(BarComp_Date, GrBar_Start, 2);
  EXPECT_EQ(s.BarSetup_Source(BarComp_Date, GrBar_Start), 2);
  cStr v;
  EXPECT_EQ(s.BarSetup_Cell_Text(db, BarComp_Date, GrBar_Start, &v), BarText_CurDate);
  cStr now;
  Date_To_Str_By_Fmt(20000, &now, 1, true);
  EXPECT_EQ(Str_Of(v), Str_Of(now));
  s.BarSetup_Set_Source(BarComp_Date, GrBar_Start, 3);
  EXPECT_EQ(s.BarSetup_Cell_Text(db, BarComp_Date, GrBar_Start, &v), BarText_StaticDate);
  EXPECT_EQ(Str_Of(v), "") << "no static date yet";
  int16_t code = 0;
  cBarSetup probe;
  ASSERT_TRUE(probe.BarSetup_Open(b.mList, 1, DateTime{20000, 600}));
  probe.BarSetup_Set_Source(BarComp_Date, GrBar_Start, 3);
  EXPECT_FALSE(probe.BarSetup_Apply(&code));
  EXPECT_EQ(code, GrBarErr_NoStartDate);
  // "Field" leaves the end without a date until one is chosen.
  s.BarSetup_Set_Source(BarComp_Date, GrBar_Start, 1);
  EXPECT_FALSE(s.BarSetup_Cell_Selectable(BarComp_Time, GrBar_Start));
  std::vector<BarFldRef> flds;
  s.BarSetup_Fields(db, BarComp_Date, GrBar_Start, &flds);
  ASSERT_EQ(flds.size(), 1u);
  EXPECT_EQ(flds[0].FldID, Job_Due);
  s.BarSetup_Choose_Fld(BarComp_Date, GrBar_Start, flds[0]);
  EXPECT_EQ(s.mLine.Start.DateFile, 1);
  EXPECT_EQ(s.mLine.Start.DateFld, Job_Due);
  s.BarSetup_Fields(db, BarComp_Time, GrBar_Start, &flds);
  ASSERT_EQ(flds.size(), 1u);
  EXPECT_EQ(flds[0].FldID, at);
  s.BarSetup_Fields(db, BarComp_Label, GrBar_Start, &flds);
  EXPECT_EQ(flds.size(), 5u);
  // A label field frees the static text; "No Label" clears the source.
  s.BarSetup_Choose_Fld(BarComp_Label, GrBar_Start, BarFldRef{1, Job_Name});
  EXPECT_EQ(s.BarSetup_Source(BarComp_Label, GrBar_Start), 1);
  EXPECT_EQ(s.BarSetup_Cell_Text(db, BarComp_Label, GrBar_Start, &v), BarText_None);
  EXPECT_EQ(Str_Of(v), "Name");
  cStr empty;
  GrBarLine_Get_Label_Text(&s.mLine, GrBar_Start, &empty);
  EXPECT_EQ(empty.mLen, 0);
  s.BarSetup_Set_Source(BarComp_Label, GrBar_Start, 0);
  EXPECT_EQ(s.BarSetup_Source(BarComp_Label, GrBar_Start), 0);
  s.BarSetup_Set_Source(BarComp_Label, GrBar_Start, 3);
  EXPECT_EQ(s.BarSetup_Cell_Text(db, BarComp_Label, GrBar_Start, &v), BarText_StaticLabel);
  // OK writes every change into the list at once; the list kept "Pour"
  // until then.
  ASSERT_EQ(b.Line()->Line.Start.DateFld, 3);
  ASSERT_TRUE(s.BarSetup_Apply(&code));
  EXPECT_EQ(b.Line()->Line.Start.DateFld, Job_Due);
  EXPECT_EQ(b.Line()->Line.Start.LabelFile, GrBar_NoFld);
  Disp_Obj(db);
}
