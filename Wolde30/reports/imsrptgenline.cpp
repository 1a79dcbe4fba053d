// The Generator's single lines: inserting and removing a record's line with
// its height, placing a changed or new record, and the line heights that
// cells with several text lines and the schedule's bars need.
#include <algorithm>
#include <cstring>

#include "applog.h"
#include "bug.h"
#include "db.h"
#include "imdb.h"
#include "imfld.h"
#include "imsrptgen_int.h"
#include "rptmsr.h"
#include "srptlrbf.h"
#include "te.h"

namespace {

bool Imsrptgenline_Nil(int16_t aValue) { return aValue == NilShort; }

void Trim_LineHths(cVLT *aTbl) {
  int32_t n = aTbl->mNumLines;
  int16_t last = 0;
  while (n > 0 && aTbl->VLT_Get_Line(n, &last) && last == 0) --n;
  aTbl->VLT_Set_NumLines(n);
}

}  // namespace

// ---- lines and their height entries ---------------------------------------------------------

void IMSRpt_Insert_LineHth(cIMSRpt *aRpt, int32_t aLine, int16_t aHth) {
  cVLT *tbl = aRpt->LineHthTbl;
  if (!tbl || aLine < 1) return;
  if (aLine <= tbl->mNumLines) {
    if (!tbl->VLT_Open_Gap(aLine)) return;
    int16_t zero = 0;
    tbl->VLT_Set_Line(aLine, &zero);
  } else if (aHth <= 0) {
    return;
  }
  aRpt->IMSRpt_Put_LineHth(aLine, aHth);
}

void IMSRpt_Delete_LineHth(cIMSRpt *aRpt, int32_t aLine) {
  cVLT *tbl = aRpt->LineHthTbl;
  if (!tbl || !tbl->VLT_Line_Valid(aLine)) return;
  tbl->VLT_Delete_Line(aLine);
  Trim_LineHths(tbl);
}

// A line without a height of its own takes the default's entry: the lines
// below keep theirs.
void IMSRpt_Insert_Rec_Line(cIMSRpt *aRpt, int32_t aLine, uint16_t aRecID, int16_t aHth, bool aUpdate) {
  IMSRpt_Insert_LineHth(aRpt, aLine, Imsrptgenline_Nil(aHth) ? 0 : aHth);
  aRpt->SRpt_Insert_RecID(aRecID, aLine, false, false, aUpdate);
}

int16_t IMSRpt_Delete_Line(cIMSRpt *aRpt, int32_t aLine) {
  int16_t h = aRpt->SRpt_Get_LineHth(aLine);
  aRpt->SRpt_Remove_Line(aLine, false, false, false);
  IMSRpt_Delete_LineHth(aRpt, aLine);
  return h;
}

// Read straight from the table of 2-byte record IDs: every record stored
// into a long report (an import shown as it runs, a form's Enter) looks for
// its line first; read line by line through the checked calls, that search
// took nearly all of a long import's time.
int32_t IMSRpt_Get_RecDisLNum(cIMSRpt *aRpt, uint16_t aRecID, int32_t aFirst) {
  cVLT *tbl = aRpt->RecDisTbl;
  const int32_t n = aRpt->SRpt_Get_NumLines();
  if (aFirst < 1) aFirst = 1;
  if (n < aFirst) return NilLong;
  if (!tbl || tbl->mSizeLine != 2 || !tbl->mData) {
    for (int32_t line = aFirst; line <= n; ++line)
      if (aRpt->SRpt_Get_RecID(line) == aRecID) return line;
    return NilLong;
  }
  // Runs of IDs without it are passed over whole (a loop without an exit,
  // which the compiler runs many IDs at a time); the line is then found in
  // the run that has it.
  constexpr int32_t kRun = 64;
  const uint8_t *at = tbl->VLT_LinePtr_NoCheck(aFirst);
  int32_t line = aFirst;
  for (; n - line + 1 >= kRun; line += kRun, at += 2 * kRun) {
    bool has = false;
    for (int32_t k = 0; k < kRun; ++k) {
      uint16_t id;
      std::memcpy(&id, at + 2 * k, 2);
      has |= id == aRecID;
    }
    if (has) break;
  }
  for (; line <= n; ++line, at += 2) {
    uint16_t id;
    std::memcpy(&id, at, 2);
    if (id == aRecID) return line;
  }
  return NilLong;
}

int32_t IMSRpt_Place_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, int32_t aOldLine, int16_t aHth) {
  if (!IMSRpt_Rec_Matches(aRpt, aRecID)) return NilLong;
  int32_t n = aRpt->SRpt_Get_NumLines(), line;
  // A sort that lost all its lines (its field deleted) orders nothing.
  if (aRpt->mDBSort && aRpt->mDBSort->DBSort_Num_Lines() > 0) {
    cVLT *keys = aRpt->mDBSort->DBSort_New_KeyTbl(NilLong);
    line = aRpt->mDBSort->DBSort_Get_Insert_Pos(aRecID, aRpt->RecDisTbl, 0, 0, keys);
    aRpt->mDBSort->DBSort_Disp_KeyTbl(keys);
  } else {
    line = aOldLine >= 1 && aOldLine <= n + 1 ? aOldLine : n + 1;
  }
  IMSRpt_Insert_Rec_Line(aRpt, line, aRecID, aHth, false);
  IMSRpt_Gen_Line_LineHth(aRpt, aView, line);
  return line;
}

void IMSRpt_Regen_From_Line(cIMSRpt *aRpt, int32_t aLine) {
  if (aLine == NilLong) return;
  IMSRpt_Set_Dirty(aRpt, true);
  aRpt->SRpt_Lines_Changed_From(aLine);
  IMSRpt_Gen_IfNecessary(aRpt, 0, 2, false);
}

namespace {

void Show_Changed_From(cIMSRpt *aRpt, cIMRptView *aView, int32_t aFrom, int32_t aScrollTo) {
  Bug_Str("* Recalc Sums ...");
  aRpt->SRpt_Regenerate_Sums(true);
  Bug_Str("* *Done Recalc Sums");
  if (aFrom > 0) aRpt->SRpt_Lines_Changed_From(aFrom);
  if (aView) {
    aView->IMRptView_Draw_Now();
    if (aScrollTo > 0) aView->IMRptView_Scroll_To(aScrollTo, 0);
  }
  IMGen_VDate_Palettes();
}

}  // namespace

namespace {

int32_t Update_From(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, bool aRemoved, int32_t aOld) {
  Bug_Str_Long("* OldDisLNum = ", aOld);
  // A cell of the view left open behind the form is stored first; when the
  // view refuses it the line stays where it is for the next generation.
  if (!IMRptView_Store_Leave(aView, aRemoved ? aOld : 0)) {
    IMSRpt_Set_Dirty(aRpt, true);
    return aOld;
  }
  int16_t h = NilShort;
  if (aOld > 0) h = IMSRpt_Delete_Line(aRpt, aOld);
  int32_t now = 0;
  if (!aRemoved) {
    now = IMSRpt_Place_Rec(aRpt, aView, aRecID, aOld, h);
    if (now == NilLong) now = 0;
    Bug_Str_Long("* NewDisLNum = ", now);
    if (now > 0 && aView) {
      aView->IMRptView_Clear_Sel();
      aView->IMRptView_Add_Sel(IMSel_Lines, now, 0);
    }
  }
  int32_t from = aOld > 0 && now > 0 ? std::min(aOld, now) : std::max(aOld, now);
  Show_Changed_From(aRpt, aView, from, now > 0 ? now : aOld);
  Bug_Str_Long("Done Updating Sinlge Record - RecID = ", aRecID);
  return now;
}

}  // namespace

int32_t IMSRpt_Update_Single_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, bool aRemoved) {
  Bug_Str_Long("Updating Sinlge Record - RecID = ", aRecID);
  if (!aRecID) return 0;
  int32_t old = IMSRpt_Get_RecDisLNum(aRpt, aRecID, 1);
  return Update_From(aRpt, aView, aRecID, aRemoved, old == NilLong ? 0 : old);
}

int32_t IMSRpt_Place_New_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID) {
  Bug_Str_Long("Updating Sinlge Record - RecID = ", aRecID);
  return aRecID ? Update_From(aRpt, aView, aRecID, false, 0) : 0;
}

int32_t IMSRpt_Delete_Rec_Lines(cIMSRpt *aRpt, cIMRptView *aView, std::vector<int32_t> aLines) {
  std::sort(aLines.begin(), aLines.end());
  aLines.erase(std::unique(aLines.begin(), aLines.end()), aLines.end());
  int32_t first = 0;
  for (auto it = aLines.rbegin(); it != aLines.rend(); ++it) {
    const uint16_t rec = *it >= 1 && *it <= aRpt->SRpt_Get_NumLines() ? aRpt->SRpt_Get_RecID(*it) : 0;
    if (!rec) continue;
    Bug_Str_Long("Delete Record: ", rec);
    IMSRpt_Delete_Line(aRpt, *it);
    IMDB_Delete_Rec(aRpt->mDB, rec, aRpt->mRptID, 0, 0);
    int32_t v[2] = {*it, rec};
    AppLog_Line_Nums("record deleted ", 2, v);
    first = *it;
  }
  if (first > 0) Show_Changed_From(aRpt, aView, first, 0);
  return first;
}

void IMSRpt_Add_New_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, int32_t aLine, bool aCancelled) {
  if (aCancelled) {
    if (aView) aView->IMRptView_Leave(0);
    if (aLine >= 1 && aLine <= aRpt->SRpt_Get_NumLines()) IMSRpt_Delete_Line(aRpt, aLine);
  } else if (IMSRpt_Get_RecDisLNum(aRpt, aRecID, 1) == NilLong) {
    if (aLine < 1 || aLine > aRpt->SRpt_Get_NumLines() + 1) aLine = aRpt->SRpt_Get_NumLines() + 1;
    if (aLine <= aRpt->SRpt_Get_NumLines() && aRpt->SRpt_Get_RecID(aLine) == 0) IMSRpt_Delete_Line(aRpt, aLine);
    IMSRpt_Insert_Rec_Line(aRpt, aLine, aRecID, aRpt->SRpt_Get_LineHth(aLine), false);
    IMSRpt_Gen_Line_LineHth(aRpt, aView, aLine);
    if (aView && aView->IMRptView_Num_Sel() == 0) aView->IMRptView_Add_Sel(IMSel_Lines, aLine, 0);
  }
  Show_Changed_From(aRpt, aView, aLine, aLine);
}

uint16_t IMSRpt_Ensure_LineRec(cIMSRpt *aRpt, int32_t aLine) {
  if (aLine < 1) return 0;
  uint16_t rec = aRpt->SRpt_Get_RecID(aLine);
  if (rec) return rec;
  cSRptLRBf *buf = aRpt->SRpt_New_LRBf(aRpt->mBaseFileID);
  if (!buf) return 0;
  aRpt->SRpt_Bind_LRBf(buf, aLine, 1, 0);
  buf->mKeepEmpty = 1;   // the new record is empty until typed into
  buf->LRBf_Set_Changed(aRpt->mBaseFileID);
  buf->LRBf_Save_If_Changed();
  Disp_Obj(buf);
  return aRpt->SRpt_Get_RecID(aLine);
}

// ---- line heights ------------------------------------------------------------------------------

namespace {

bool Is_Dyn_Col(cIMSRpt *aRpt, int32_t aPos) {
  ColRec *c = aRpt->SRpt_Get_Col(aPos);
  cFld *fld = c && aRpt->mDB ? aRpt->mDB->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
  if (!fld) return false;
  int16_t t = fld->mFldType;
  if (c->FileID != aRpt->mBaseFileID || t == FldType_Notepad) return true;
  if ((t >= IMFldType_ListOfText && t <= IMFldType_Contact) || t == IMFldType_FullAddr) return true;
  return t == FldType_Calculation && fld->Fld_Get_DTyp() == DTyp_Text;
}

int16_t Cap(cIMSRpt *aRpt, int32_t aHth) {
  if (!Imsrptgenline_Nil(aRpt->MaxLineHth) && aHth > aRpt->MaxLineHth) aHth = aRpt->MaxLineHth;
  return static_cast<int16_t>(std::clamp<int32_t>(aHth, 0, MaxShort));
}

}  // namespace

cVLT *IMSRpt_Get_DynDataCols(cIMSRpt *aRpt, int32_t aPos) {
  cVLT *out = nullptr;
  int32_t from = aPos > 0 ? aPos : 1, to = aPos > 0 ? aPos : aRpt->SRpt_Num_DisCols();
  for (int32_t p = from; p <= to; ++p) {
    if (!Is_Dyn_Col(aRpt, p)) continue;
    if (!out) out = VLT_New(new cVLT, 4);
    if (out) out->VLT_Insert_Line(out->mNumLines + 1, &p);
  }
  return out;
}

void IMSRpt_Calc_Dflt_LineHth(cIMSRpt *aRpt, cIMRptView *aView) {
  int32_t h = Imsrptgenline_Nil(aRpt->RecHthMin) ? 10 : aRpt->RecHthMin;
  // One line of a column's text as its cells measure and its editor lays
  // it out, so that a blank line is as high as a typed one; the fonts are
  // those of the view's window.
  if (cIMRptView *v = aView ? aView : IMSRpt_Get_Open_SRE(aRpt)) v->IMRptView_Set_Port();
  const TESystem *sys = TE_System();
  const bool engine = sys && sys->mMeasure;
  for (int32_t p = 1; p <= aRpt->SRpt_Num_DisCols(); ++p) {
    TInfo ti;
    EInfo ei;
    aRpt->SRpt_Get_Cell_TEInfo(p, &ti, &ei);
    h = std::max<int32_t>(h, engine ? EInfo_Lines_Height(ei, 1)
                                    : RptMsr_Get()->Msr_Line_Hth(aRpt->SRpt_Get_Col_DataTInfo(p)) + 1);
  }
  if (aRpt->SRpt_Has_Schdl()) h = std::max<int32_t>(h, IMSRpt_Get_BarRows_Hth(aRpt));
  int16_t dflt = Cap(aRpt, h);
  if (dflt == aRpt->DefLineHth) return;
  aRpt->DefLineHth = dflt;
  aRpt->SRpt_Recount_TotHth(false);
}

int16_t IMSRpt_Calc_LineHth(cIMSRpt *aRpt, cIMRptView *aView, cVLT *aDynCols, int32_t aLine) {
  int32_t h = aRpt->DefLineHth;
  bool capped = false;
  cIMRptView plain;
  plain.mGenRpt = aRpt;
  cIMRptView *view = aView ? aView : &plain;
  for (int32_t i = 1; aDynCols && i <= aDynCols->mNumLines && !capped; ++i) {
    int32_t pos = 0;
    aDynCols->VLT_Get_Line(i, &pos);
    h = std::max<int32_t>(h, view->IMRptView_Cell_Hth(aLine, aRpt->SRpt_Get_ViewColNum(pos)));
    capped = !Imsrptgenline_Nil(aRpt->MaxLineHth) && h >= aRpt->MaxLineHth;
  }
  if (!capped && aRpt->SRpt_Has_Schdl()) h = std::max<int32_t>(h, IMSRpt_Get_Line_BarRows_Hth(aRpt, aLine));
  return Cap(aRpt, h);
}

void IMSRpt_Gen_LineHths(cIMSRpt *aRpt, cIMRptView *aView) {
  if (!aView) aView = IMSRpt_Get_Open_SRE(aRpt);
  if (!aView) return;
  Bug_Str("* Generating LineHths ...");
  cIMSelSave *save = IMSelSave_New(aRpt, aView);
  IMSRpt_Calc_Dflt_LineHth(aRpt, aView);
  cVLT *dyn = IMSRpt_Get_DynDataCols(aRpt, 0);
  if (dyn || aRpt->SRpt_Has_Schdl()) {
    Bug_Str_Long("***Num DynDataCols = ", dyn ? dyn->mNumLines : 0);
    int32_t n = aRpt->SRpt_Get_NumLines();
    IMGen_Progress_Start(IMGen_Prog_LineHths, n);
    for (int32_t line = n; line >= 1; --line) {
      aRpt->IMSRpt_Put_LineHth(line, IMSRpt_Calc_LineHth(aRpt, aView, dyn, line));
      IMGen_Progress_Step(n - line + 1);
    }
    IMGen_Progress_End();
    aRpt->SRpt_Recount_TotHth(false);
  }
  Disp_Obj(dyn);
  aRpt->SRpt_Lines_Changed_From(1);
  IMSelSave_Restore(save, true);
  Bug_Str("* Done Gen LineHths ...");
}

IMSRpt_LineHth_Hold::IMSRpt_LineHth_Hold(cIMSRpt *aRpt, cIMRptView *aView)
    : mRpt(aRpt), mOuter(!aRpt->mLineHthHeld) {
  if (!mOuter) return;
  IMSRpt_Calc_Dflt_LineHth(aRpt, aView);
  aRpt->mHeldDynCols = IMSRpt_Get_DynDataCols(aRpt, 0);
  aRpt->mLineHthHeld = true;
}

IMSRpt_LineHth_Hold::~IMSRpt_LineHth_Hold() {
  if (!mOuter) return;
  mRpt->mLineHthHeld = false;
  Disp_Obj(mRpt->mHeldDynCols);
  mRpt->mHeldDynCols = nullptr;
}

int16_t IMSRpt_Gen_Line_LineHth(cIMSRpt *aRpt, cIMRptView *aView, int32_t aLine) {
  const bool held = aRpt->mLineHthHeld;
  if (!held) IMSRpt_Calc_Dflt_LineHth(aRpt, aView);
  cVLT *dyn = held ? aRpt->mHeldDynCols : IMSRpt_Get_DynDataCols(aRpt, 0);
  int16_t h = IMSRpt_Calc_LineHth(aRpt, aView, dyn, aLine);
  if (!held) Disp_Obj(dyn);
  int16_t old = aRpt->SRpt_Get_LineHth(aLine);
  aRpt->IMSRpt_Put_LineHth(aLine, h);
  if (aLine <= aRpt->SRpt_Get_NumLines()) aRpt->SRpt_Add_TotHth(aRpt->SRpt_Get_LineHth(aLine), old);
  return h;
}

// A bar that is the record's own takes its graph line; one over a subfile's
// items takes a row per item from its graph line on, none without items.
int16_t IMSRpt_Get_Line_BarRows_Hth(cIMSRpt *aRpt, int32_t aLine) {
  uint16_t rec = aRpt->SRpt_Get_RecID(aLine);
  if (!rec || !aRpt->BarDefTbl) return 0;
  int32_t top = 0;
  for (int32_t i = 1; i <= aRpt->BarDefTbl->mNumLines; ++i) {
    const GrBarLine &l = aRpt->BarDefTbl->GrBarLineTL_Entry(i)->Line;
    int32_t items = -1;
    for (uint16_t f : {l.Start.DateFile, l.Finish.DateFile}) {
      if (f == 0 || f == GrBar_NoFld || f == aRpt->mBaseFileID) continue;
      items = std::max(items, IMDB_Get_NumSubRecs_Of_File(aRpt->mDB, f, rec));
    }
    int32_t rows = items < 0 ? l.GraphLine : items == 0 ? 0 : l.GraphLine + items - 1;
    top = std::max(top, rows);
  }
  return static_cast<int16_t>(std::clamp<int32_t>(top * aRpt->BarRowHth, 0, MaxShort));
}

// ---- rows of special fields ------------------------------------------------------------------

// The rows in the owner's own order (the order the list shows), not in the
// order of their RecIDs.
int32_t cIMSRpt::SRpt_Get_Col_RecID(int32_t aLine, uint16_t aColID, cVLT *aList) {
  ColRec *c = SRpt_Get_ColRec(aColID);
  if (!c || !mDB || c->FileID == mBaseFileID || !IMDB_Get_OneToMany_OwnerFld(mDB, c->FileID))
    return cSRpt::SRpt_Get_Col_RecID(aLine, aColID, aList);
  return IMSRpt_Get_NumSubLines(this, aLine, aColID, aList);
}

int32_t IMSRpt_Get_NumSubLines(cIMSRpt *aRpt, int32_t aLine, uint16_t aColID, cVLT *aList) {
  ColRec *c = aRpt->SRpt_Get_ColRec(aColID);
  uint16_t rec = aRpt->SRpt_Get_RecID(aLine);
  if (!c || !rec || !aRpt->mDB) return 0;
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aRpt->mDB, c->FileID);
  if (!owner) {
    Bug_Str("Assertion Failed No 12ManyFld?");
    return 0;
  }
  cVLT *rows = IMDB_Load_SubRecTbl(owner, rec, nullptr);
  int32_t n = rows ? rows->mNumLines : 0;
  for (int32_t i = 1; aList && i <= n; ++i) {
    uint16_t r = 0;
    rows->VLT_Get_Line(i, &r);
    aList->VLT_Insert_Value(aList->mNumLines + 1, r);
  }
  Disp_Obj(rows);
  return n;
}

int32_t IMSRpt_Get_Rec_NumSubRows(cIMSRpt *aRpt, uint16_t aRecID) {
  int32_t most = 1;
  if (!aRpt || !aRpt->mDB || !aRecID) return most;
  std::vector<uint16_t> counted;   // a subfile shown in several columns is counted once
  for (int32_t p = 1; p <= aRpt->SRpt_Num_DisCols(); ++p) {
    const ColRec *c = aRpt->SRpt_Get_Col(p);
    if (!c || c->FileID == aRpt->mBaseFileID ||
        std::find(counted.begin(), counted.end(), c->FileID) != counted.end())
      continue;
    counted.push_back(c->FileID);
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aRpt->mDB, c->FileID);
    cVLT *rows = owner ? IMDB_Load_SubRecTbl(owner, aRecID, nullptr) : nullptr;
    if (rows) most = std::max(most, rows->mNumLines);
    Disp_Obj(rows);
  }
  return most;
}

std::vector<uint16_t> IMSRpt_Get_SubLine_RecIDs(cIMSRpt *aRpt, int32_t aLine, uint16_t aColID) {
  std::vector<uint16_t> out;
  cVLT *ids = VLT_New(new cVLT, 4);
  const int32_t n = ids ? IMSRpt_Get_NumSubLines(aRpt, aLine, aColID, ids) : 0;
  for (int32_t k = 1; k <= n; ++k) {
    uint32_t v = 0;
    ids->VLT_Get_Line(k, &v);
    out.push_back(uint16_t(v));
  }
  Disp_Obj(ids);
  return out;
}
