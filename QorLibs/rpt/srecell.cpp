// Measuring the report view's cells: the height a cell's value needs and the
// record a value of a cell shows; and the non-working spans of the schedule,
// which need the database's work calendar. Text is measured through the report's
// measurer (rptmsr.h), so the tests' fixed widths give the same layout
// rules, or, once the text engine measures the screen's fonts, through the
// engine in the layout the report gives the column (SRpt_Get_Col_EInfo).
//
// A value of the report's base file is as high as its text laid out in the
// column's width: wrapped at words for a notepad field while the report fits
// notes, else broken only at its carriage returns. A column of a linked file
// shows one line per linked record. One pixel above the text belongs to the
// cell's layout.
#include "bug.h"
#include "db.h"
#include "fld.h"
#include "te.h"
#include "wrkcal.h"
#include "srelayout.h"

namespace {

int32_t Cr_Lines(const cStr &aText) {
  int32_t n = 1;
  for (int32_t i = 0; i < aText.mLen; ++i) {
    UniChar ch = aText.Str_Get_Char(i);
    if (ch == '\r' || ch == '\n') ++n;
  }
  return n;
}

}  // namespace

int16_t cSRELayout::SRE_Get_CellHth(int32_t aLine, int32_t aViewCol) {
  int16_t dflt = SRE_Dflt_LineHth();
  int32_t pos = 0;
  uint16_t rec = SRE_Get_RecID(aLine);
  if (!Rpt || !rec || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return dflt;
  ColRec *c = Rpt->SRpt_Get_Col(pos);
  cDB *db = Rpt->mDB;
  cFld *fld = c && db ? db->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
  if (!fld) return dflt;
  TStyle stl = Rpt->SRpt_Get_Col_DataTInfo(pos);
  // With the screen's fonts the text engine lays the value out as the cell
  // and its editor show it; without them the report's measurer answers.
  const TESystem *sys = TE_System();
  bool engine = sys && sys->mMeasure;
  EInfo ei = Rpt->SRpt_Get_Col_EInfo(stl, fld);
  // Linked values stand one to a measured line, as they are drawn.
  int64_t lh = RptMsr_Get()->Msr_Line_Hth(stl), h;
  if (c->FileID == Rpt->mBaseFileID) {
    Rect r = {0, 0, SRE_Clamp16(int32_t(c->ColWth) + 1), 32000};
    SRE_Adjust_Cell_TextRect(&r, aLine, pos);
    cStr text;
    db->DB_Get_FldVal_Str(Rpt->mBaseFileID, c->FileID, c->FldID, rec, nullptr, &text);
    bool wrap = fld->mFldType == FldType_Notepad && Rpt->AutoFitNotes;
    if (engine) h = TE_Text_Block_Height(TInfo_From_Stored(stl), ei, r, &text);
    else h = (wrap ? RptMsr_Wrapped_Lines(stl, text, r.right - r.left) : Cr_Lines(text)) * lh + 1;
  } else {
    int32_t n = Rpt->SRpt_Get_Col_RecID(aLine, Rpt->SRpt_Get_ColID(pos), nullptr);
    h = lh * (n > 1 ? n : 1) + 1;
  }
  return SRE_Min_LineHth(SRE_Clamp16(h));
}

int16_t cSRELayout::SRE_Get_Max_CellHth(int32_t aLine, int32_t aExceptViewCol) {
  int16_t most = NilShort;
  if (!Rpt) return most;
  for (int32_t p = 1; p <= Rpt->SRpt_Num_DisCols(); ++p) {
    int32_t v = Rpt->SRpt_Get_ViewColNum(p);
    if (v == aExceptViewCol) continue;
    int16_t h = SRE_Get_CellHth(aLine, v);
    if (h > most) most = h;
  }
  return most;
}

void cSRELayout::SRE_Get_Cell_Rec(int32_t aLine, int32_t aViewCol, int32_t aValIndex, uint16_t *aFileID,
                                  uint16_t *aRecID) {
  *aFileID = *aRecID = 0;
  int32_t pos = 0;
  uint16_t rec = SRE_Get_RecID(aLine);
  if (!Rpt || !rec || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return;
  ColRec *c = Rpt->SRpt_Get_Col(pos);
  if (!c || !c->FileID || !c->FldID || c->FileID == Rpt->mBaseFileID) {
    *aFileID = Rpt->mBaseFileID;
    *aRecID = rec;
    return;
  }
  // Past the linked records (the blank line for a new value) the record is
  // one of that file still to be made: RecID 0, never the line's own file.
  cVLT *list = aValIndex >= 1 ? VLT_New(new cVLT, 4) : nullptr;
  if (aValIndex >= 1 && !list) return;
  *aFileID = c->FileID;
  if (!list) return;
  Rpt->SRpt_Get_Col_RecID(aLine, Rpt->SRpt_Get_ColID(pos), list);
  uint32_t id = 0;
  if (list->VLT_Get_Line(aValIndex, &id)) *aRecID = static_cast<uint16_t>(id);
  Disp_Obj(list);
}

int32_t cSRELayout::SRE_Get_NumCellLines(int32_t aLine, int32_t aPos) {
  ColRec *c = Rpt ? Rpt->SRpt_Get_Col(aPos) : nullptr;
  if (!c || !Rpt->mDB || c->FileID == Rpt->mBaseFileID || !SRE_Get_RecID(aLine)) return 0;
  cFld *link = Rpt->mDB->DB_Get_Fld(c->FileID, static_cast<uint16_t>(c->LnkFldID));
  if (c->LnkFldID <= 0 || !link || link->mFldType != FldType_Link) return 0;
  Bug_Str("About to build RevLink for SRE_Get_NumCellLines()");
  return Rpt->SRpt_Get_Col_RecID(aLine, Rpt->SRpt_Get_ColID(aPos), nullptr);
}

// ---- non-working time ------------------------------------------------------------------

namespace {

struct NonWorkWalk {
  cSRpt *Rpt;
  cWrkCal *Cal;
  cVLT *Tbl;
  DateTime Run;
};

bool Add_NonWork(cScaleLineTbl *, int32_t, const Rect &aPer, const Rect &, const DateTime &, void *aArg) {
  auto *w = static_cast<NonWorkWalk *>(aArg);
  if (DateTime_Is_Nil(w->Run)) return false;
  WrkDay day = w->Cal->WrkCal_Get_Day(w->Run.mDay);
  bool off;
  if (w->Rpt->BaseUnits == 1) {
    int16_t to = static_cast<int16_t>(w->Run.mMins + 60 > 1440 ? 1440 : w->Run.mMins + 60);
    off = cWrkCal::WrkCal_Get_Day_Mins(day, w->Run.mMins, to) == 0;
    w->Run = DateTime_Add_Mins(w->Run.mDay, w->Run.mMins, 60);
    w->Rpt->SRpt_Move_Into_WorkTime(&w->Run);
  } else {
    off = cWrkCal::WrkCal_Get_Day_Mins(day, 0, 1440) == 0;
    ++w->Run.mDay;
    if (w->Rpt->WorkTimeOnly) w->Rpt->SRpt_Move_Into_WorkTime(&w->Run);
  }
  NonWorkSpan span = {aPer.left, aPer.right};
  return !off || w->Tbl->VLT_Insert_Line(w->Tbl->mNumLines + 1, &span);
}

}  // namespace

// Shading applies to the scrolling schedule on the hour scale in working-time
// mode and on the day scale in working-time mode or when all non-working
// days are shaded.
void cSRELayout::SRE_Build_NonWorkTbl() {
  cWrkCal *cal = Rpt && Rpt->mDB ? Rpt->mDB->DB_Get_WrkCal() : nullptr;
  if (!cal) return;
  bool hours = Rpt->BaseUnits == 1 && Rpt->WorkTimeOnly;
  bool days = Rpt->BaseUnits == 2 && (Rpt->WorkTimeOnly || Rpt->ShadeAllNonWork);
  if (!SchdlCol[1] || !(hours || days)) {
    Disp_Obj(NonWorkTbl);
    NonWorkTbl = nullptr;
    return;
  }
  if (!NonWorkTbl) NonWorkTbl = VLT_New(new cVLT, sizeof(NonWorkSpan));
  if (!NonWorkTbl || !NonWorkTbl->VLT_Set_NumLines(0)) return;
  NonWorkWalk w = {Rpt, cal, NonWorkTbl, Rpt->SRpt_SchdlCol_To_DateTime(SchdlCol[1])};
  Rpt->SRpt_Walk_BaseLine_Periods(Add_NonWork, SchdlRect[1], SchdlCol[1], SchdlOffset[1], &w);
}
