// The find walk over a report view's cells and list items.
#include "findrepwalk.h"

#include <climits>
#include <cstring>

#include "db.h"
#include "fld.h"
#include "imfld.h"
#include "imsrpt.h"
#include "os.h"
#include "str.h"

namespace {

constexpr unsigned kExclamation = 48;
constexpr int32_t kPassItems = 0x7FFFFFFE;   // the cell's items are passed over

int32_t Find_Len(const cFindRepPrefs *aPrefs) { return aPrefs->FindText ? aPrefs->FindText->mLen : 0; }

// The column kind and position of a view column; an unknown column counts
// as a report column without text.
void Findrepwalk_Place(cFindRep *aCur, int32_t aViewCol) {
  int32_t num = 0;
  int16_t kind = aCur->mRpt->SRpt_Get_ColKind(aViewCol, &num);
  aCur->mColKind = kind == FindRep_SchdlCol ? FindRep_SchdlCol : FindRep_RptCol;
  aCur->mColPos = num;
  aCur->mViewCol = kind == FindRep_SchdlCol ? 0 : aViewCol;
  aCur->mItem = aCur->mSpare = 0;
}

void Init_Items(cFindRep *aCur) {
  if (aCur->mColKind != FindRep_RptCol) return;
  int32_t n = aCur->mHost->Host_Num_Items(aCur->mLine, aCur->mViewCol);
  if (n < 1) aCur->mItem = 0;
  else if (aCur->mItem == 0) aCur->mItem = 1;
}

bool In_List(cIMSRpt *aRpt, int32_t aPos) {
  ColRec *c = aRpt->SRpt_Get_Col(aPos);
  return c && c->FileID != aRpt->mBaseFileID && aRpt->mDB && IMDB_Get_OneToMany_OwnerFld(aRpt->mDB, c->FileID);
}

bool Next_Cell(cFindRep *aCur, bool aWrapSchdl) {
  cIMSRpt *r = aCur->mRpt;
  const int32_t views = r->SRpt_Get_NumViewCols(), lines = r->SRpt_Get_NumLines();
  bool wrapped = false, nextLine = false;
  int32_t vc = 0;
  if (aCur->mColKind == FindRep_RptCol && aCur->mPrefs->SelColOnly) {
    vc = aCur->mViewCol;
    nextLine = true;
  } else {
    vc = aCur->mColKind == FindRep_RptCol ? aCur->mViewCol + 1 : r->SRpt_Get_After_SchdlViewCol();
    if (vc < 1 || vc > views) {
      vc = 1;
      nextLine = true;
    }
  }
  if (nextLine && ++aCur->mLine > lines) {
    aCur->mLine = 1;
    wrapped = true;
  }
  Findrepwalk_Place(aCur, vc);
  Init_Items(aCur);
  if (aCur->mColKind == FindRep_SchdlCol && aWrapSchdl) return Next_Cell(aCur, false) && !(wrapped && !aCur->mPrefs->WrapAround);
  return !(wrapped && !aCur->mPrefs->WrapAround);
}

struct SelCheck {
  cFindRep *mCur;
  int32_t mLimit;   // a candidate must end by here
};

// A candidate that is what the view has selected already is refused: the
// selected text itself for a selection in a cell, any candidate in a
// whole selected cell.
bool Not_Cur_Sel(void *aCtx, int32_t aPos, int32_t aLen) {
  const SelCheck *check = static_cast<SelCheck *>(aCtx);
  if (aPos + aLen > check->mLimit) return false;
  cFindRep *c = check->mCur;
  cFindRepHost *h = c->mHost;
  if (!h->Host_Is_Selected(c->mLine, c->mViewCol, c->mItem)) return true;
  int16_t kind = h->Host_SelType();
  if (kind != 7 && kind != 10) return false;
  int32_t from = 0, to = 0;
  cStr text;
  return !(h->Host_Editor(&from, &to, &text) && from == aPos && to == aPos + aLen);
}

// A match in the cursor's cell at or after aStart and ending by aLimit; the
// open editor's text stands for the cell's while it is being edited.
bool Match_Here(cFindRep *aCur, int32_t aStart, int32_t aLimit, bool aInEditor, int32_t *aPos) {
  if (aCur->mColKind != FindRep_RptCol || !aCur->mPrefs->SearchCells) return false;
  cStr text;
  int32_t from = 0, to = 0;
  if (aInEditor) {
    if (!aCur->mHost->Host_Editor(&from, &to, &text)) return false;
  } else if (!aCur->mHost->Host_Cell_Text(aCur->mLine, aCur->mViewCol, aCur->mItem, &text)) {
    return false;
  }
  if (aStart > text.mLen) return false;
  SelCheck check{aCur, aLimit};
  return FindRep_Match_Cell_Text(aCur->mPrefs, &text, aStart, aPos, Not_Cur_Sel, &check);
}

bool At(const cFindRep *a, const cFindRep *b) {
  if (a->mColKind != b->mColKind || a->mLine != b->mLine) return false;
  return a->mColKind != FindRep_RptCol || (a->mViewCol == b->mViewCol && a->mItem == b->mItem);
}

void Copy_Place(const cFindRep *aFrom, cFindRep *aTo) {
  aTo->mColKind = aFrom->mColKind;
  aTo->mColPos = aFrom->mColPos;
  aTo->mLine = aFrom->mLine;
  aTo->mViewCol = aFrom->mViewCol;
  aTo->mItem = aFrom->mItem;
  aTo->mSpare = aFrom->mSpare;
}

}  // namespace

uint8_t cFindRep::FindRep_DoStuff(int32_t, int16_t *) {
  Os_Trace_Out("FindRep_DoStuff");
  return 1;
}

uint8_t cFindRepFind::FindRep_DoStuff(int32_t aPos, int16_t *aCount) {
  *aCount = 1;
  if (!mHost->Host_Can_Leave()) return 0;
  mHost->Host_Leave();
  if (mColKind != FindRep_RptCol) return 0;
  mHost->Host_Scroll_To(mLine, mViewCol, mItem);
  if (mHost->Host_Gen_On()) mHost->Host_Select_Cell(mLine, mViewCol, mItem);
  else mHost->Host_Select_Text(mLine, mViewCol, mItem, aPos, aPos + Find_Len(mPrefs));
  return 1;
}

// Replacing goes on behind the replaced text, so the run does not end here.
uint8_t cFindRepReplace::FindRep_DoStuff(int32_t aPos, int16_t *aCount) {
  if (!cFindRepFind::FindRep_DoStuff(aPos, aCount)) return 0;
  if (FindRep_Replace_Sel(mHost, mPrefs, false) == FindRep_Replaced) ++mReplaced;
  if (!mHost->Host_Can_Leave()) return 0;
  mHost->Host_Draw_Now();
  *aCount = 0;
  return 1;
}

bool cFindRepReplace::FindRep_Passes_Cell() {
  return mColKind == FindRep_RptCol && !mHost->Host_Can_Write(mLine, mViewCol, mItem, false);
}

bool FindRep_Set_Start(cFindRep *aCur) {
  cIMSRpt *r = aCur->mRpt;
  if (!r || r->SRpt_Get_NumViewCols() < 1) return false;
  int16_t kind = aCur->mHost->Host_SelType();
  if (kind == 8 || kind == 10) return false;
  int32_t line = 1, vc = 1, item = 0;
  int32_t selLine = 0, selCol = 0;
  bool sel = aCur->mHost->Host_First_Sel(&selLine, &selCol);
  if (sel && (kind == 1 || kind == 2)) {
    vc = selCol;
  } else if (sel && (kind == 5 || kind == 6 || kind == 7)) {
    line = selLine;
    vc = selCol > 0 ? selCol : 1;
    if (kind == 7) item = aCur->mHost->Host_Sel_Item();
  }
  aCur->mLine = line;
  Findrepwalk_Place(aCur, vc);
  if (kind == 6 && aCur->mColKind == FindRep_RptCol && In_List(r, aCur->mColPos)) item = kPassItems;
  aCur->mItem = item;
  Init_Items(aCur);
  return true;
}

bool FindRep_Next(cFindRep *aCur, bool aWrapSchdl) {
  if (aCur->mColKind == FindRep_RptCol && aCur->mItem != 0 &&
      aCur->mItem < aCur->mHost->Host_Num_Items(aCur->mLine, aCur->mViewCol)) {
    ++aCur->mItem;
    return true;
  }
  aCur->mItem = aCur->mSpare = 0;
  return Next_Cell(aCur, aWrapSchdl);
}

uint8_t FindRep_Run(cFindRep *aCur) {
  if (!FindRep_Has_Find_Text(aCur->mPrefs) || !FindRep_Set_Start(aCur)) return 0;
  cFindRepHost *h = aCur->mHost;
  int32_t from = 0, to = 0;
  cStr text;
  int16_t kind = h->Host_SelType();
  bool inEditor = h->Host_Editor(&from, &to, &text);
  int32_t offset = inEditor ? to : (kind == 5 || kind == 6) ? INT32_MAX : 0;
  // Back in the cell it began in, the run searches only the text before
  // where it began: what lies behind was searched (and maybe replaced) at
  // the start, and Replace All must not replace its own replacements.
  cFindRep start(h, aCur->mRpt, aCur->mPrefs), marker(h, aCur->mRpt, aCur->mPrefs);
  Copy_Place(aCur, &start);
  const int32_t startOffset = offset;
  int32_t limit = INT32_MAX;
  int16_t count = 0;
  uint8_t result = 0;
  for (;;) {
    int32_t pos = 0;
    if (!(offset >= 1 && aCur->mPrefs->MatchKind == FindRep_Is) &&
        Match_Here(aCur, offset, limit, inEditor, &pos) && !aCur->FindRep_Passes_Cell()) {
      count = 0;
      result = aCur->FindRep_DoStuff(pos, &count);
      if (count > 0) break;
      if (h->Host_Editor(&from, &to, &text) && to < text.mLen) {
        offset = to;
        inEditor = true;
        continue;
      }
    }
    if (!FindRep_Next(aCur, false)) break;
    offset = 0;
    inEditor = false;
    limit = At(aCur, &start) ? startOffset : INT32_MAX;
    if (marker.mColKind == -32768) {
      Copy_Place(aCur, &marker);
      h->Host_Show_Busy();
    } else if (At(aCur, &marker) || h->Host_Stop_Asked()) {
      break;
    }
  }
  if (count < 1) Os_Beep(kExclamation);
  return result;
}

uint8_t FindRep_Find_Next(cFindRepHost *aHost, cIMSRpt *aRpt, const cFindRepPrefs *aPrefs) {
  cFindRepFind cur(aHost, aRpt, aPrefs);
  return FindRep_Run(&cur);
}

int32_t FindRep_Replace_All(cFindRepHost *aHost, cIMSRpt *aRpt, const cFindRepPrefs *aPrefs) {
  cFindRepReplace cur(aHost, aRpt, aPrefs);
  FindRep_Run(&cur);
  return cur.mReplaced;
}

FindRepReplaced FindRep_Replace_Sel(cFindRepHost *aHost, const cFindRepPrefs *aPrefs, bool aUndoable) {
  int32_t line = 0, vc = 0, from = 0, to = 0;
  cStr text;
  if (aHost->Host_Gen_On() || !aHost->Host_Can_Leave() || aHost->Host_SelType() != 7 ||
      !aHost->Host_First_Sel(&line, &vc))
    return FindRep_Not_Replaced;
  const int32_t item = aHost->Host_Sel_Item();
  if (!aHost->Host_Can_Write(line, vc, item, true)) return FindRep_Refused;
  aHost->Host_Scroll_To(line, vc, item);
  if (!aHost->Host_Editor(&from, &to, &text)) return FindRep_Not_Replaced;
  cStr none;
  aHost->Host_Replace_Sel(aPrefs->ReplText ? aPrefs->ReplText : &none, aUndoable);
  return FindRep_Replaced;
}

bool FindRep_Rpt_Cell_Text(cIMSRpt *aRpt, int32_t aLine, int32_t aPos, int32_t aItem, cStr *aOut) {
  aOut->Str_Clear();
  ColRec *c = aRpt->SRpt_Get_Col(aPos);
  uint16_t rec = aRpt->SRpt_Get_RecID(aLine);
  if (!c || !rec || !aRpt->mDB) return false;
  uint16_t file = aRpt->mBaseFileID;
  if (c->FileID != aRpt->mBaseFileID) {
    if (aItem < 1) return false;
    cVLT *ids = VLT_New(new cVLT, 4);
    uint32_t v = 0;
    if (ids && IMSRpt_Get_NumSubLines(aRpt, aLine, aRpt->SRpt_Get_ColID(aPos), ids) >= aItem) ids->VLT_Get_Line(aItem, &v);
    Disp_Obj(ids);
    rec = uint16_t(v);
    file = c->FileID;
    if (!rec) return false;
  }
  FldFmt fmt;
  memcpy(&fmt, c->ValFmt, sizeof fmt);
  aRpt->mDB->DB_Get_FldVal_Str(file, c->FileID, c->FldID, rec, &fmt, aOut);
  return true;
}

int32_t FindRep_Rpt_Num_Items(cIMSRpt *aRpt, int32_t aLine, int32_t aPos) {
  if (!In_List(aRpt, aPos)) return 0;
  return IMSRpt_Get_NumSubLines(aRpt, aLine, aRpt->SRpt_Get_ColID(aPos), nullptr);
}
