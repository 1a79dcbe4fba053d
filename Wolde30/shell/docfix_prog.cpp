// Writes the documents that the program's user tests open, through the
// application's own document code, so that what they open is what the
// program writes: docfix_prog KIND PATH [RECORDS]
//   empty     one file "Main File" without fields (the steps page shows
//             step 1 next)
//   fields    one file "Main File" with the field "n" and two records, no
//             report (the steps page shows step 2 next)
//   reports   the same with RECORDS records (n = 1, 2, ...) and three
//             reports "Schedule", "Costs" and "Log" listing them all with
//             their Generator off, "Schedule" current
//   links     the reports document with a Hyperlink field "Web" whose
//             record 1 holds a link to http://example.invalid/, shown as
//             the second column of "Schedule"
//   linkbeside the links document with "Web" right after "n" and no
//             schedule
//   lists     the reports document with a List of Text field "Tags", no
//             entries, shown as the first column of "Schedule"
//   notes     the reports document with a Notepad field "Notes", record
//             1's a text of several sentences, shown 240 pixels wide
//             right after "n", before the schedule
//   presets   the reports document with a Text field "Status" whose
//             ready-made values are Open, Closed and On Hold, offered as a
//             menu, shown right after "n", before the schedule
//   droppresets the same, its values offered as a list dropping under the
//             field
//   notepresets the notes document whose Notes offers "Poured" and "Cured"
//             as a menu
//   serial    the reports document whose "n" numbers new records from 100
//             up by 1 (its default value)
//   fixednotes the notes document whose Notes has a fixed default value
//             (not to be typed over)
//   sums      the reports document whose "Schedule" shows the Total and
//             the Count of its column "n" under it
//   titlefonts the reports document whose "Costs", current, heads its
//             columns in the family Z003 (a face of the URW fonts that
//             Ghostscript brings), a font of its own font map; "Schedule"
//             and "Log" in the map's default
//   bars      a project log's row of record 1 from Monday 8:00 to Friday
//             17:00 and a report "Gantt" with its bar over the row
//   barrows   the same with three rows a week apart: record 1's line is as
//             high as its three bar rows (60 pixels, 40 by default)
//   fitweeks  the reports document whose "Schedule" shows 40 weeks from
//             Monday 5 January 2026 and prints Fit to Pages two pages
//             across with the default margins
//   weeknums  the fitweeks document whose week headings ask for the week
//             number ("W" and the number) instead of the week's date
//   wallchart the reports document whose "Schedule" prints as a Wall
//             Chart (its current print format is format 1)
//   timed     the reports document whose "Schedule" also shows a chain of
//             three calculations, with its Generator on, a search and a
//             sort of two keys (what the program's timings work on)
//   spelling  the typing document with two records, Name "Helo there" and
//             "Good wrk", the report's Generator off and a footer text
//             "Page tottal"
//   awkward   the typing document with six records whose names hold what
//             delimited text has to take care of (a double quote inside
//             and first, a tab, CR LF, a comma, a blank) and costs 1 to 6,
//             the Cost column headed "Cost", CR LF, "(USD)"; its Generator off
//   fixed     the spelling document whose Name has the fixed default
//             value "ACME" (not to be typed over), both records "ACME"
//   guarded   the spelling document whose Name may not be typed into (user
//             entry off), "10 Main" and "20 Side", beside Costs 10 and 20
//   guardedspelling the spelling document whose Name, misspelt as there,
//             may not be typed into (user entry off)
//   namepresets the spelling document whose Name offers the presets
//             "Foundation", "Framing" and "Roofing" as a drop-down list
//   fixedpresets the fixed document whose Name offers the same presets
//   formula   the reports document with a Number field "Code" (10, 20, ...)
//             and a calculation "Twice" of the formula "[n] * 2", both shown
//             after "n" in "Schedule", before its periods
//   claims    three calculations over "n", one reading the document's
//             date, in a Main File that claims 65,532 records and holds
//             values for two (opening it recomputes two of them); with
//             RECORDS (at most 900), a fourth that adds that many word
//             counts of the date written out
//   cellkinds the reports document of three records whose "Schedule" (its
//             Generator off) shows, after "n" and before the schedule, a
//             cell of each kind a report shows: the Date "Due", the
//             project log "Plan" (its rows' Name and Start Date), the
//             contact "People" (Last and City), the Hyperlink "Web", the
//             calculation "Twice" ([n] * 2) and the List of Text "Tags";
//             record 1 holds every part (Due 3/14/2027, two log rows
//             "Dig" and "Pour" from Monday 1 March 2027 with start and
//             finish times, a contact with each of its parts, a link to
//             http://example.invalid/a, the entries "apple" and "pear"),
//             records 2 and 3 none of them
//   dump      reads PATH through the document code and prints every file,
//             field, value and report name, one "key = value" a line,
//             the work calendar ("calendar = TYPICAL; DAYS...; WEEK;
//             UNTYPICAL", minutes and the count of dates that differ),
//             each date and time also raw ("fF.fldD.rR.raw = N"), each
//             hyperlink's address ("fF.fldD.rR.path = ..."), each
//             calculation's formula ("fF.fldD.formula = ...") and each
//             report's column titles in order ("reportP col C = ...")
//             with their heading and data text sizes ("... sizes = H D")
//             and alignments ("... align = H D"),
//             how high its lines are ("reportP line height = N", the
//             default; "... line 1 height", "... lines height", the total)
//             and the RecIDs of its lines ("reportP lines = 1 3 ..."),
//             the height of the band under the lines that shows the
//             column summaries ("reportP bottom band height = N"), the
//             size, alignment and leading of a summarised column's
//             summaries and of its data ("reportP col C sum style = S A L
//             (data S A L)") and
//             the keys of its sort, most significant first, each a FldID
//             and ^ ascending or v descending ("reportP sort = 1v;2^;")
//   password  the fields document protected by the password "Qx3old"
//             (nobody may open it without)
//   readpassword the same password, others allowed to read (opened
//             read-only without it)
// Answers 0 when the file was written. docfix_prog hold PATH SECONDS keeps
// an existing file open for writing, others allowed only to read it, as
// another program holding a document does; it prints "held" once it holds
// the file and lets go after SECONDS (at most 900) or when it is ended.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "choiclmgr.h"
#include "docfix_testkit.h"
#include "colsum.h"
#include "dfltval.h"
#include "fontmap.h"
#include "hdrftr.h"
#include "imfactory.h"
#include "imfld.h"
#include "link.h"
#include "os.h"
#include "rptsetup.h"
#include "scaleln.h"
#include "wrkcal.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

// The kinds of choice list a field offers.
constexpr int16_t kMenuList = 1, kDropList = 3;

// A Hyperlink field's addresses, which its text (the link's name when it
// has one) may not show.
void Dump_Link_Paths(cDBFile *aFile, cFld *aFld) {
  for (int32_t r = 1; r <= aFile->mRecSrv->mLastID; ++r) {
    const uint16_t fid = aFile->mFileID, rec = static_cast<uint16_t>(r);
    if (aFile->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    cObjectFld *objs = ObjectFld_Of(aFld);
    auto *link = dynamic_cast<cLink *>(objs ? objs->ObjectFld_Get_Obj(rec) : nullptr);
    if (link) printf("f%d.fld%d.r%d.path = %s\n", int(fid), int(aFld->mFldID), int(r), Text_Of(link->mPath).c_str());
  }
}

// A date field's values as day numbers, a time field's as minutes, whatever
// their display formats.
void Dump_Raw_DateTimes(cDB *aDB, cDBFile *aFile, cFld *aFld) {
  const int16_t dtyp = aFld->Fld_Get_DTyp();
  if (dtyp != DTyp_Date && dtyp != DTyp_Time) return;
  for (int32_t r = 1; r <= aFile->mRecSrv->mLastID; ++r) {
    const uint16_t fid = aFile->mFileID, rec = static_cast<uint16_t>(r);
    if (aFile->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    const int32_t v = dtyp == DTyp_Date ? aDB->DB_Get_FldVal_Long(fid, fid, aFld->mFldID, rec)
                                        : aDB->DB_Get_FldVal_Short(fid, fid, aFld->mFldID, rec);
    printf("f%d.fld%d.r%d.raw = %d\n", int(fid), int(aFld->mFldID), int(r), int(v));
  }
}

// What the values' texts do not show.
void Dump_Raw_Values(cDB *aDB) {
  for (int32_t id = 1; id <= aDB->mFileSrv->mLastID; ++id) {
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(id));
    for (int32_t f = 1; file && f <= file->mFldSrv->mLastID; ++f) {
      cFld *fld = file->DBFile_Get_Fld(static_cast<uint16_t>(f));
      if (!fld) continue;
      if (fld->mFldType == FldType_Hyperlink) Dump_Link_Paths(file, fld);
      Dump_Raw_DateTimes(aDB, file, fld);
      cCalculationFld *calc = CalcFld_Of(fld);
      if (calc && calc->mFormula && calc->mFormula->mFormula)
        printf("f%d.fld%d.formula = %s\n", int(id), int(f), Text_Of(*calc->mFormula->mFormula).c_str());
    }
  }
}

// The titles a report shows over its columns, left to right, their widths
// and the text sizes of their headings and of their data.
void Dump_Col_Titles(cSRpt *aRpt, int32_t aPos) {
  for (int32_t col = 1; aRpt && col <= aRpt->SRpt_Num_DisCols(); ++col) {
    cStr title;
    aRpt->SRpt_Get_DisCol_Title(col, &title);
    printf("report%d col %d = %s\n", int(aPos), int(col), Text_Of(title).c_str());
    printf("report%d col %d width = %d\n", int(aPos), int(col), int(aRpt->SRpt_Get_ColWth(col)));
    if (ColRec *c = aRpt->SRpt_Get_Col(col)) {
      printf("report%d col %d sizes = %d %d\n", int(aPos), int(col), int(c->HdgTInfo.mSize), int(c->DataTInfo.mSize));
      printf("report%d col %d align = %d %d\n", int(aPos), int(col), int(c->HdgTInfo.mHAlign), int(c->DataTInfo.mHAlign));
    }
    const uint16_t id = aRpt->SRpt_Get_ColID(col);
    if (aRpt->ColSum && aRpt->ColSum->ColSum_Has_Entry(id)) {
      const TStyle sum = aRpt->ColSum->ColSum_Get_TInfo(id), data = aRpt->SRpt_Get_Col_DataTInfo(col);
      printf("report%d col %d sum style = %d %d %d (data %d %d %d)\n", int(aPos), int(col), int(sum.mSize),
             int(sum.mHAlign), int(sum.mLeading), int(data.mSize), int(data.mHAlign), int(data.mLeading));
    }
  }
}

// How high the report's lines are: the default, the first line's and all
// its lines' together.
void Dump_Line_Hths(cSRpt *aRpt, int32_t aPos) {
  if (!aRpt) return;
  printf("report%d line height = %d\n", int(aPos), int(aRpt->DefLineHth));
  if (aRpt->SRpt_Get_NumLines() > 0)
    printf("report%d line 1 height = %d\n", int(aPos), int(aRpt->SRpt_Get_LineHth(1)));
  printf("report%d lines height = %d\n", int(aPos), int(aRpt->TotHthLines));
  printf("report%d bottom band height = %d\n", int(aPos), int(aRpt->SRpt_Get_BotBandHth()));
}

// The keys of the report's sort, most significant first.
void Dump_Sort(cIMSRpt *aRpt, int32_t aPos) {
  std::string keys;
  for (int32_t i = 1; aRpt && aRpt->mDBSort && i <= aRpt->mDBSort->DBSort_Num_Lines(); ++i) {
    SortLine l;
    aRpt->mDBSort->DBSort_Get_Line(i, &l);
    keys += std::to_string(l.FldID) + (l.SortDir == 2 ? "v;" : "^;");
  }
  printf("report%d sort = %s\n", int(aPos), keys.c_str());
}

int Dump(const char *aPath) {
  FILE *f = fopen(aPath, "rb");
  if (!f) return 1;
  Bytes bytes;
  for (int ch; (ch = fgetc(f)) != EOF;) bytes.push_back(uint8_t(ch));
  fclose(f);
  ErrCd err = 0;
  cIMDB *db = IMDB_Of_Doc(bytes, &err);
  if (!db) {
    fprintf(stderr, "docfix_prog: cannot read %s (%d)\n", aPath, int(err));
    return 1;
  }
  for (const auto &kv : Snapshot_Of(db)) printf("%s = %s\n", kv.first.c_str(), kv.second.c_str());
  // The work calendar: the minutes of the typical day, of each weekday and
  // of the week, and how many dates differ from their weekday.
  if (cWrkCal *cal = db->mWrkCal) {
    printf("calendar = %d;", int(cal->mTypDayMins));
    for (const WrkDay &day : cal->mDays) printf(" %d", int(day.mMins));
    printf("; %d; %d\n", int(cal->mTypWeekMins), int(cal->mUnTypDayCnt));
  }
  Dump_Raw_Values(db);
  for (int32_t pos = 1; db->DB_Get_RptID_At_Pos(pos); ++pos) {
    auto *r = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(pos)));
    auto *hf = r ? dynamic_cast<cHdrFtr *>(r->HdrFtr) : nullptr;
    for (int16_t col = 0; hf && col < 3; ++col)
      for (int32_t row = 1; row <= hf->HdrFtr_Num_Rows(col, true); ++row) {
        cStr text;
        hf->HdrFtr_Get_Item_Text(row, col, true, &text);
        printf("report%d footer %d %d = %s\n", int(pos), int(col), int(row), Text_Of(text).c_str());
      }
  }
  for (int32_t pos = 1; db->DB_Get_RptID_At_Pos(pos); ++pos) {
    cDBRpt *rpt = db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(pos));
    printf("report%d = %s\n", int(pos), Text_Of(rpt->mName).c_str());
    Dump_Col_Titles(dynamic_cast<cSRpt *>(rpt), pos);
    Dump_Line_Hths(dynamic_cast<cSRpt *>(rpt), pos);
    Dump_Sort(dynamic_cast<cIMSRpt *>(rpt), pos);
    if (auto *s = dynamic_cast<cSRpt *>(rpt)) {
      printf("report%d lines =", int(pos));
      for (int32_t line = 1; line <= s->SRpt_Get_NumLines(); ++line) printf(" %u", unsigned(s->SRpt_Get_RecID(line)));
      printf("\n");
    }
  }
  Disp_Obj(db);
  return 0;
}

// A document for typing records into its report: "Name" (text) and "Cost"
// (a whole number) on the main file, no records, and the current report
// "Entry" showing both with its Generator on.
// Every week line of the current report's top scale shows "W" and the
// week's number, its week-label style kept in the bytes of its date style.
void Number_Weeks(cIMDB *aDB) {
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  cScaleLineTbl *top = r ? r->SRpt_Get_TopLineTbl() : nullptr;
  for (int32_t i = 1; top && i <= top->ScaleLineTbl_Get_NumLines(); ++i) {
    ScaleLine *l = top->ScaleLineTbl_Get_Line(i);
    if (!l || l->Units != 3 || l->Custom) continue;
    WeekLblStl w{};
    w.mPrefix = 1;
    w.mNumStyle = 1;
    memset(&l->Label.Date, 0, sizeof l->Label.Date);
    memcpy(&l->Label.Date, &w, sizeof w);
    l->Label.WeekNum = 1;
  }
}

cIMDB *Typing_DB() {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Text, "Name");
  Add_Fld(db, 1, FldType_Long, "Cost");
  cIMSRpt *r = IMSRpt_New(db, 1);
  if (!r) return db;
  r->mName.Str_Set_CStr("Entry");
  for (uint16_t fld = 1; fld <= 2; ++fld) DocFix_Add_Col(r, 1, fld, 110, NilLong + 1);
  // Both columns stand before the schedule: Tab walks from one to the other.
  r->NumLLckCols = 0;
  r->SchdlBeforeRptCol = 3;
  db->mCurRptPos = 1;
  return db;
}

// The typing document with two misspelt names and a misspelt footer, its
// records listed with the Generator off.
cIMDB *Spelling_DB() {
  cIMDB *db = Typing_DB();
  auto *r = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  const char *names[2] = {"Helo there", "Good wrk"};
  for (int32_t i = 0; i < 2; ++i) {
    const uint16_t rec = New_Rec(db, 1);
    Put_Text(db, 1, 1, rec, names[i]);
    Put_Text(db, 1, 2, rec, std::to_string(10 * (i + 1)).c_str());
    if (r) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(rec));
  }
  if (!r) return db;
  r->GenFlags |= GenOff;
  r->TotHthLines = 2 * r->DefLineHth;
  if (auto *hf = dynamic_cast<cHdrFtr *>(r->HdrFtr)) {
    auto *text = new cStr("Page tottal");
    hf->HdrFtr_Insert_Item(HdrFtr_Make_Item(1, HFItem_Static, nullptr), 1, true, text);
  }
  return db;
}

// The typing document with the values of the awkward kind, stored as
// typed text is (the field's own characters, line ends and all).
cIMDB *Awkward_DB() {
  cIMDB *db = Typing_DB();
  auto *r = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  const char16_t *names[6] = {u"12\" pipe", u"\"As built\" drawing", u"tab\there", u"line1\r\nline2", u"a,b", u""};
  for (int32_t i = 0; i < 6; ++i) {
    const uint16_t rec = New_Rec(db, 1);
    const std::u16string name(names[i]);
    db->DB_Put_FldVal(1, 1, rec, FldValRef_Make(nullptr, 0, name.data(), int32_t(2 * name.size())));
    Put_Text(db, 1, 2, rec, std::to_string(i + 1).c_str());
    if (r) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(rec));
  }
  if (!r) return db;
  r->GenFlags |= GenOff;
  r->TotHthLines = 6 * r->DefLineHth;
  if (ColRec *cost = r->SRpt_Get_ColRec(2)) {
    if (!cost->Title) cost->Title = new cStr;
    cost->Title->Str_Set_CStr("Cost\r\n(USD)");
    cost->UseFldName = 0;
  }
  return db;
}

// The field's values may not be typed over: it has a fixed default value.
void Fix_Default(cFld *aFld, const char *aText) {
  if (!aFld) return;
  cDBDflVal *d = DBDflVal_New(new cDBDflVal);
  DBDflVal_Set_Kind(d, DfltVal_Text, aFld->mFldType);
  cStr text(aText);
  DBDflVal_Set_Text(d, &text);
  d->mEditable = 0;
  aFld->Fld_Set_DfltVal(d, true);
}

// The spelling document with a Name whose default value may not be typed
// over, held by both records.
cIMDB *Fixed_DB() {
  cIMDB *db = Spelling_DB();
  cFld *name = db->DB_Get_Fld(1, 1);
  if (!name) return db;
  Fix_Default(name, "ACME");
  for (uint16_t rec = 1; rec <= 2; ++rec) Put_Text(db, 1, 1, rec, "ACME");
  return db;
}

// The spelling document with a Name that takes no typing, holding the
// digits its Cost column holds.
cIMDB *Guarded_DB() {
  cIMDB *db = Spelling_DB();
  cFld *name = db->DB_Get_Fld(1, 1);
  if (!name) return db;
  name->mUserEntry = 0;
  Put_Text(db, 1, 1, 1, "10 Main");
  Put_Text(db, 1, 1, 2, "20 Side");
  return db;
}

// The spelling document, its misspelt Names kept, with user entry off.
cIMDB *Guarded_Spelling_DB() {
  cIMDB *db = Spelling_DB();
  if (cFld *name = db->DB_Get_Fld(1, 1)) name->mUserEntry = 0;
  return db;
}

// Three presets for the Name field ("Foundation", "Framing", "Roofing"),
// offered as a list dropping under the field.
cIMDB *With_Presets(cIMDB *aDB) {
  cFld *name = aDB->DB_Get_Fld(1, 1);
  ChoicLMgr *mgr = name ? ChoicLMgr_New(new ChoicLMgr, 0) : nullptr;
  if (!mgr) return aDB;
  mgr->mChLstType = kDropList;
  for (const char *text : {"Foundation", "Framing", "Roofing"}) {
    cStr one(text);
    ChoicLMgr_Insert_Str(mgr, &one, ChoicLMgr_Num_Strs(mgr) + 1);
  }
  name->Fld_Set_ChoicLMgr(mgr, true);
  return aDB;
}

// "n" numbers each new record, from 100 up by 1.
void Number_From_100(cIMDB *aDB) {
  cFld *n = aDB->DB_Get_Fld(1, 1);
  if (!n) return;
  cDBDflVal *d = DBDflVal_New(new cDBDflVal);
  DBDflVal_Set_Kind(d, DfltVal_Serial, n->mFldType);
  d->mNext = 100;
  n->Fld_Set_DfltVal(d, true);
}

// A List of Text field "Tags" on the main file, without entries, as the
// current report's first column.
void Add_List_Col(cIMDB *aDB) {
  cStr tags("Tags");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(aDB, 1, IMFldType_ListOfText, &tags);
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  ColRec *c = list && r ? r->SRpt_Get_ColRec(r->SRpt_Add_FldCol(list->mChildFileID, 1, 1)) : nullptr;
  if (!c) return;
  c->UseFldName = 1;
  c->ColWth = 120;
}

// A Number field "Code" holding 10, 20, ... and a calculation "Twice" of
// "n", both shown after "n", before the schedule.
void Add_Formula_Cols(cIMDB *aDB, int32_t aRecords) {
  cFld *code = Add_Fld(aDB, 1, FldType_Number, "Code");
  aDB->DB_Build_CalcMgr();
  cCalculationFld *twice = Add_Calc(aDB, 1, "Twice", "[n] * 2");
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!code || !twice || !r) return;
  for (int32_t rec = 1; rec <= aRecords; ++rec)
    Put_Text(aDB, 1, code->mFldID, uint16_t(rec), std::to_string(10 * rec).c_str());
  DocFix_Add_Col(r, 1, code->mFldID, 80, 2);
  DocFix_Add_Col(r, 1, twice->mFldID, 80, 3);
  if (r->SchdlBeforeRptCol == 2) r->SchdlBeforeRptCol = 4;   // the schedule after them
}

// What the program's timings work on: "Schedule" shows "n" and a chain of
// three calculations over it ("Twice" [n] * 2, "Plus" [Twice] + 1, "Triple"
// [Plus] * 3), with the Generator on, a search (n > 100) and a sort of two
// keys (Triple descending, then n), as Report Setup leaves them.
// The line of a field of Main File in a Report Setup page's list (0: none).
int32_t List_Line(const std::vector<uint32_t> &aFlds, uint16_t aFldID) {
  for (size_t i = 0; i < aFlds.size(); ++i)
    if (aFlds[i] == (uint32_t(1) << 16 | aFldID)) return int32_t(i + 1);
  return 0;
}

bool Set_Timed_Report(cIMDB *aDB) {
  aDB->DB_Build_CalcMgr();
  const char *names[] = {"Twice", "Plus", "Triple"};
  const char *formulas[] = {"[n] * 2", "[Twice] + 1", "[Plus] * 3"};
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!r) return false;
  uint16_t last = 0;
  for (int i = 0; i < 3; ++i) {
    cCalculationFld *calc = Add_Calc(aDB, 1, names[i], formulas[i]);
    if (!calc) return false;
    last = calc->mFldID;
    DocFix_Add_Col(r, 1, calc->mFldID, 80, 2 + i);
  }
  if (r->SchdlBeforeRptCol == 2) r->SchdlBeforeRptCol = 5;   // the schedule after them
  r->GenFlags &= ~GenOff;
  cRptSetup setup;
  setup.RptSetup_Init(aDB, r, RptSetupPage_Search);
  cSearchPage &s = setup.mSearch;
  s.SearchPage_Click(1, SrchSect_Fld);
  if (!s.SearchPage_List_Click(List_Line(s.mFlds, 1))) return false;   // n
  for (auto [sect, text] : {std::pair<int16_t, const char *>{SrchSect_Comp, ">"}, {SrchSect_Value, "100"}}) {
    s.SearchPage_Click(1, sect);
    cStr t(text);
    s.SearchPage_End_Edit(&t);
  }
  cSortPage &sort = setup.mSort;
  if (!sort.SortPage_Choose_Fld(List_Line(sort.mFlds, last)) || !sort.SortPage_Click_Dir(1) ||
      !sort.SortPage_Select(2, SortSect_Fld) || !sort.SortPage_Choose_Fld(List_Line(sort.mFlds, 1)))
    return false;
  return setup.RptSetup_Apply();
}

// The ready-made values of a field, offered as a list of the kind given
// (kMenuList or kDropList).
void Give_Choices(cFld *aFld, int16_t aKind, std::initializer_list<const char *> aItems) {
  ChoicLMgr *mgr = aFld ? ChoicLMgr_New(new ChoicLMgr, 0) : nullptr;
  if (!mgr) return;
  mgr->mChLstType = aKind;
  int32_t n = 0;
  for (const char *item : aItems) {
    cStr text(item);
    ChoicLMgr_Insert_Str(mgr, &text, ++n);
  }
  aFld->Fld_Set_ChoicLMgr(mgr, true);
}

// A Notepad field "Notes" whose record 1 holds a text of several sentences,
// as the current report's second column, 240 pixels wide, before the
// schedule; with aChoices, it offers "Poured" and "Cured" as a menu.
cFld *Add_Notes_Col(cIMDB *aDB, bool aChoices) {
  cFld *notes = Add_Fld(aDB, 1, FldType_Notepad, "Notes");
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!notes || !r) return notes;
  if (aChoices) Give_Choices(notes, kMenuList, {"Poured", "Cured"});
  Put_Text(aDB, 1, notes->mFldID, 1,
           "Pour the slab on the north side first, then cure it for seven days before the crane moves in.");
  DocFix_Add_Col(r, 1, notes->mFldID, 240, 2);
  if (r->SchdlBeforeRptCol == 2) r->SchdlBeforeRptCol = 3;   // the schedule after it
  return notes;
}

// A Text field "Status" with the ready-made values Open, Closed and On
// Hold offered as a list of the kind given, as the current report's second
// column, before the schedule.
void Add_Status_Col(cIMDB *aDB, int16_t aKind) {
  cFld *status = Add_Fld(aDB, 1, FldType_Text, "Status");
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!status || !r) return;
  Give_Choices(status, aKind, {"Open", "Closed", "On Hold"});
  DocFix_Add_Col(r, 1, status->mFldID, 120, 2);
  if (r->SchdlBeforeRptCol == 2) r->SchdlBeforeRptCol = 3;   // the schedule after it
}

// The Total and the Count of the current report's first column, shown
// under it.
void Show_Sums(cIMDB *aDB) {
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!r || !r->ColSum) return;
  const uint16_t id = r->SRpt_Get_ColID(1);
  r->ColSum->ColSum_Set_Shown(id, Stat_Total, true);
  r->ColSum->ColSum_Set_Shown(id, Stat_Count, true);
  r->ShowColSums = 1;
  r->SRpt_Calc_BotScaleHth();
  r->SRpt_Regenerate_Sums(false);
}

// The headings of "Costs" (the second report) in the family named: an entry
// of the report's own font map, found by its name on the machine that
// reads the document.
void Costs_Headings_In(cIMDB *aDB, const char *aFamily) {
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(2)));
  ColRec *c = r ? r->SRpt_Get_Col(1) : nullptr;
  if (!c || !r->mFontMap) return;
  FontMapEntry e{0, 1, new cStr(aFamily)};
  r->mFontMap->VLT_Set_Line(1, &e);
  c->HdgTInfo.mFont = 1;
}

// Record 1 of a document holds a value of every kind a report shows, each
// part of it filled; records 2 and 3 hold none, so that what is pasted into
// them, or lost from record 1, shows in the saved document.
constexpr const char *kContactParts[][2] = {
    {"Title", "Dr."},          {"First", "Ann"},       {"Middle", "Beth"},  {"Last", "Lee"},
    {"JobTitle", "Engineer"},  {"Company", "Acme"},    {"Addr1", "1 Quay Street"}, {"Addr2", "Unit 4"},
    {"City", "Abuja"},         {"State", "FCT"},       {"Zip", "900001"},   {"Country", "Nigeria"},
    {"WorkPhone", "555-0100"}};

cIMDB *Cell_Kinds_DB() {
  cIMDB *db = DocFix_Reports_DB(3);
  auto *r = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  cFld *due = Add_Fld(db, 1, FldType_Date, "Due");
  cStr plan("Plan"), people("People"), tags("Tags");
  cIMOneToManyFld *log = IMDB_Add_Special_Fld(db, 1, IMFldType_ProjLog, &plan);
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &people);
  cObjectFld *web = ObjectFld_Of(Add_Fld(db, 1, FldType_Hyperlink, "Web"));
  db->DB_Build_CalcMgr();
  cCalculationFld *twice = Add_Calc(db, 1, "Twice", "[n] * 2");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &tags);
  if (!r || !due || !log || !contact || !web || !twice || !list) return db;
  const int32_t mon = Monday_From(Date_MDY_To_DayNum(3, 1, 2027));
  const int32_t dueDay = Date_MDY_To_DayNum(3, 14, 2027);
  db->DB_Put_FldVal(1, due->mFldID, 1, FldValRef_Make(nullptr, 0, &dueDay, sizeof dueDay));
  const uint16_t logSub = log->mChildFileID, peopleSub = contact->mChildFileID, tagSub = list->mChildFileID;
  const struct { const char *mName; int32_t mStart, mFinish; } rows[] = {{"Dig", mon, mon + 2}, {"Pour", mon + 3, mon + 4}};
  for (auto &row : rows) {
    RowSet set(db, logSub, 0, 1);
    set.Put(ProjLog_Name, row.mName);
    set.mSet->LRBf_Put_DateTime(logSub, ProjLog_StartDate, ProjLog_StartTime, row.mStart, 480);
    set.mSet->LRBf_Put_DateTime(logSub, ProjLog_FinishDate, ProjLog_FinishTime, row.mFinish, 1020);
    IMDB_VDate_SubFld_LRBf(db, logSub, ProjLog_FinishDate, set.mSet, true);
    set.Save();
  }
  {
    RowSet card(db, peopleSub, 0, 1);
    for (uint16_t fld = Contact_Title; fld <= Contact_WorkPhone; ++fld) card.Put(fld, kContactParts[fld - Contact_Title][1]);
    card.Save();
  }
  for (const char *entry : {"apple", "pear"}) {
    RowSet set(db, tagSub, 0, 1);
    set.Put(1, entry);
    set.Save();
  }
  cStr path("http://example.invalid/a");
  FldValRef ref;
  if (web->Fld_Str_To_Val(&path, nullptr, &ref)) web->Fld_Put_Val(1, ref);
  int32_t pos = 2;
  for (auto [file, fld, wth] : {std::tuple<uint16_t, uint16_t, int16_t>{1, due->mFldID, 80},
                                {logSub, ProjLog_Name, 60},
                                {logSub, ProjLog_StartDate, 80},
                                {peopleSub, Contact_Last, 60},
                                {peopleSub, Contact_City, 60},
                                {1, web->mFldID, 150},
                                {1, twice->mFldID, 50},
                                {tagSub, 1, 60}})
    DocFix_Add_Col(r, file, fld, wth, pos++);
  // No column locked and the schedule after them all: Tab walks from one
  // to the next.
  r->NumLLckCols = 0;
  r->SchdlBeforeRptCol = int16_t(pos);
  r->NumSchdlCols = 2;
  return db;
}

bool Write(const char *aPath, const Bytes &aBytes) {
  FILE *f = fopen(aPath, "wb");
  if (!f) return false;
  const bool ok = fwrite(aBytes.data(), 1, aBytes.size(), f) == aBytes.size();
  return fclose(f) == 0 && ok;
}

int Hold(const char *aPath, int32_t aSeconds) {
  std::u16string path;
  for (const char *c = aPath; *c; ++c) path.push_back(char16_t(uint8_t(*c)));
  OsFile file = nullptr;
  if (Os_File_Open(path.c_str(), Os_Open_ReadWrite, Os_Share_Read, &file) != 0) return 1;
  printf("held\n");
  fflush(stdout);
  std::this_thread::sleep_for(std::chrono::seconds(aSeconds < 1 || aSeconds > 900 ? 900 : aSeconds));
  Os_File_Close(file);
  return 0;
}
}  // namespace

int main(int argc, char **argv) {
  if (argc > 2 && std::string(argv[1]) == "hold") return Hold(argv[2], argc > 3 ? atoi(argv[3]) : 900);
  if (argc < 3) {
    fprintf(stderr, "usage: docfix_prog fields|reports|links|lists|sums|serial|bars|empty|typing|spelling|awkward|fixed|guarded|guardedspelling|presets|droppresets|notes|notepresets|fixednotes|namepresets|fixedpresets|formula|claims|timed|titlefonts|barrows|weeknums|cellkinds|password|readpassword PATH [RECORDS]\n");
    return 2;
  }
  const std::string kind = argv[1];
  if (kind == "dump") return Dump(argv[2]);
  const int32_t records = argc > 3 ? atoi(argv[3]) : 2;
  if (records < 2 || records > 65000) return 2;
  cIMDB *db = nullptr;
  if (kind == "typing") {
    db = Typing_DB();
  } else if (kind == "fixed") {
    db = Fixed_DB();
  } else if (kind == "guarded") {
    db = Guarded_DB();
  } else if (kind == "guardedspelling") {
    db = Guarded_Spelling_DB();
  } else if (kind == "namepresets") {
    db = With_Presets(Spelling_DB());
  } else if (kind == "fixedpresets") {
    db = With_Presets(Fixed_DB());
  } else if (kind == "spelling") {
    db = Spelling_DB();
  } else if (kind == "awkward") {
    db = Awkward_DB();
  } else if (kind == "reports") {
    db = DocFix_Reports_DB(records);
  } else if (kind == "fitweeks" || kind == "weeknums") {
    db = DocFix_Reports_DB(records);
    DocFix_Fit_Weeks(db);
    if (kind == "weeknums") Number_Weeks(db);
  } else if (kind == "wallchart") {
    db = DocFix_Reports_DB(records);
    if (auto *r = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)))) r->CurPrtFmt = 1;
  } else if (kind == "links" || kind == "linkbeside") {
    db = DocFix_Reports_DB(records);
    DocFix_Add_Link_Col(db, kind == "linkbeside");
  } else if (kind == "lists") {
    db = DocFix_Reports_DB(records);
    Add_List_Col(db);
  } else if (kind == "presets" || kind == "droppresets") {
    db = DocFix_Reports_DB(records);
    Add_Status_Col(db, kind == "presets" ? kMenuList : kDropList);
  } else if (kind == "notes" || kind == "notepresets" || kind == "fixednotes") {
    db = DocFix_Reports_DB(records);
    cFld *notes = Add_Notes_Col(db, kind == "notepresets");
    if (kind == "fixednotes") Fix_Default(notes, "Pour on Friday");
  } else if (kind == "formula") {
    db = DocFix_Reports_DB(records);
    Add_Formula_Cols(db, records);
  } else if (kind == "claims") {
    db = DocFix_Claims_DB(argc > 3 ? records : 0);
  } else if (kind == "serial") {
    db = DocFix_Reports_DB(records);
    Number_From_100(db);
  } else if (kind == "sums") {
    db = DocFix_Reports_DB(records);
    Show_Sums(db);
  } else if (kind == "titlefonts") {
    db = DocFix_Reports_DB(records);
    Costs_Headings_In(db, "Z003");
    db->mCurRptPos = 2;
  } else if (kind == "timed") {
    db = DocFix_Reports_DB(records);
    if (!Set_Timed_Report(db)) {
      fprintf(stderr, "docfix_prog: the timed report was not set up\n");
      return 1;
    }
  } else if (kind == "bars") {
    db = DocFix_Bars_DB();
  } else if (kind == "barrows") {
    db = DocFix_Bars_DB(3);
  } else if (kind == "cellkinds") {
    db = Cell_Kinds_DB();
  } else if (kind == "empty") {
    NumFmt_Set_Dflt_Syms();
    db = IMDB_New(nullptr, nullptr);
    cStr name("Main File");
    db->DB_Add_File(0, new cDBFile, &name, true, true);
  } else {
    db = IMDoc_Golden_DB();
  }
  db->mUpdtInterval = IMDB_Dflt_Interval;
  cPassword *pw = Password_New();
  if (kind == "password" || kind == "readpassword") {
    pw->mPassword.Str_Set_CStr("Qx3old");
    pw->mAccess = kind == "password" ? PwAccess_None : PwAccess_ReadOnly;
  } else if (kind != "fields" && kind != "empty" && kind != "bars" && kind != "barrows" && kind != "reports" && kind != "links" &&
             kind != "linkbeside" &&
             kind != "lists" && kind != "notes" && kind != "notepresets" && kind != "fixednotes" && kind != "presets" && kind != "droppresets" && kind != "sums" && kind != "serial" && kind != "typing" && kind != "spelling" && kind != "awkward" &&
             kind != "fixed" && kind != "guarded" && kind != "guardedspelling" && kind != "fitweeks" && kind != "weeknums" && kind != "wallchart" && kind != "namepresets" &&
             kind != "fixedpresets" && kind != "formula" && kind != "claims" && kind != "timed" &&
             kind != "titlefonts" && kind != "cellkinds") {
    return 2;
  }
  ErrCd err = 0;
  Bytes bytes = IMDoc_Of(db, pw, &err);
  Disp_Obj(pw);
  Disp_Obj(db);
  if (err || !Write(argv[2], bytes)) {
    fprintf(stderr, "docfix_prog: cannot write %s (%d)\n", argv[2], int(err));
    return 1;
  }
  return 0;
}
