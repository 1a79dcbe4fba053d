// The Layout page's lists, the lock rule and writing the columns into the
// report; see layoutpage.h.
#include "layoutpage.h"

#include <algorithm>

#include "colsum.h"
#include "fontmap.h"
#include "db.h"
#include "imdb.h"
#include "imsrpt.h"

const char *const LayoutPage_NoCols_Msg =
    "The report you have defined has no data columns. To choose the data columns you want in your report, go to "
    "the Layout panel in this dialog.";

namespace {

// A style copied onto a column or a summary cell takes a use of its font in
// the report's map, and the style it replaces gives its use back, so an
// entry lives exactly as long as some style names it.
void Take_Style(FontMap *aMap, const TStyle &aFrom, TStyle *aTo) {
  if (aMap) {
    aMap->FontMap_Add_Ref(aFrom.mFont, aMap->FontMap_Get_FontID(aFrom.mFont));
    aMap->FontMap_Release(aTo->mFont);
  }
  *aTo = aFrom;
}

// Holds a use of the first column's fonts while Apply runs: deleting that
// column must not free the entries the new columns are about to take.
void Hold_Fonts(FontMap *aMap, const TStyle &aCell, const TStyle &aHdg, bool aHold) {
  if (!aMap) return;
  for (int16_t font : {aCell.mFont, aHdg.mFont}) {
    if (aHold) aMap->FontMap_Add_Ref(font, aMap->FontMap_Get_FontID(font));
    else aMap->FontMap_Release(font);
  }
}

bool Is_Graph(const LayoutCol &aCol) { return aCol.ColID == LayoutCol_Graph; }

uint16_t Sum_Bits_Of(cSRpt *aRpt, uint16_t aColID) {
  uint16_t bits = 0;
  if (!aRpt->SRpt_Shows_ColSums()) return 0;
  for (int16_t k = 1; k <= 6; ++k)
    if (aRpt->ColSum->ColSum_Is_Shown(aColID, k)) bits |= uint16_t(1u << (k - 1));
  return bits;
}

}  // namespace

void cLayoutPage::LayoutPage_Init(cDB *aDB, cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID) {
  mDB = aDB;
  mBaseFileID = aRpt ? aRpt->mBaseFileID : 1;
  mCols.clear();
  mCurCol = mCurAvail = 0;
  if (aRpt) Fill_Cols(aRpt);
  LayoutPage_Fill_Avail();
  if (aRpt) mName.Str_Set(&aRpt->mName);
  else IMSRpt_Make_Dflt_Name(aDB, &mName);
  if (aFileID && aFldID) {
    for (size_t i = 0; i < mCols.size(); ++i)
      if (mCols[i].FileID == aFileID && mCols[i].FldID == aFldID && !Is_Graph(mCols[i])) mCurCol = int32_t(i + 1);
  }
}

void cLayoutPage::Fill_Cols(cIMSRpt *aRpt) {
  int32_t n = aRpt->SRpt_Num_DisCols();
  for (int32_t pos = 1; pos <= n; ++pos) {
    LayoutCol c = {};
    c.ColID = int16_t(aRpt->SRpt_Get_ColID(pos));
    aRpt->SRpt_Get_Col_FileFldID(pos, &c.FileID, &c.FldID);
    c.Locked = pos <= aRpt->NumLLckCols || pos >= n - aRpt->NumRLckCols + 1;
    c.SumBits = Sum_Bits_Of(aRpt, uint16_t(c.ColID));
    mCols.push_back(c);
  }
  if (aRpt->SchdlBeforeRptCol != NilShort && aRpt->SchdlBeforeRptCol >= 1) {
    LayoutCol g = {0, 0, LayoutCol_Graph, 0, 0};
    size_t at = std::min(size_t(aRpt->SchdlBeforeRptCol - 1), mCols.size());
    mCols.insert(mCols.begin() + at, g);
  }
}

bool cLayoutPage::Has_Col(uint16_t aFileID, uint16_t aFldID) const { return Find_Col(aFileID, aFldID) != nullptr; }

const LayoutCol *cLayoutPage::Find_Col(uint16_t aFileID, uint16_t aFldID) const {
  for (const LayoutCol &c : mCols)
    if (!Is_Graph(c) && c.FileID == aFileID && c.FldID == aFldID) return &c;
  return nullptr;
}

// A report column is matched to the line that came from it, not to the
// first line of its field: a report may hold several columns of one field
// (columns without a field all have FldID 0), each its own line.
const LayoutCol *cLayoutPage::Find_Line_Of(uint16_t aColID, uint16_t aFileID, uint16_t aFldID) const {
  for (const LayoutCol &c : mCols)
    if (!Is_Graph(c) && c.ColID == int16_t(aColID) && c.FileID == aFileID && c.FldID == aFldID) return &c;
  return nullptr;
}

int32_t cLayoutPage::LayoutPage_Graph_Line() const {
  for (size_t i = 0; i < mCols.size(); ++i)
    if (Is_Graph(mCols[i])) return int32_t(i + 1);
  return 0;
}

void cLayoutPage::LayoutPage_Fill_Avail() {
  mAvail.clear();
  IMFldTblOpts opts;
  cVLT *tbl = IMDB_Build_FldTbl_Expanded(mDB, nullptr, mBaseFileID, opts);
  for (int32_t i = 1; tbl && i <= tbl->mNumLines; ++i) {
    uint16_t v[3] = {};
    tbl->VLT_Get_Line_Bytes(i, 0, v, 6);
    LayoutFld f = {v[0], v[1], int16_t(v[2])};
    if (!Has_Col(f.FileID, f.FldID)) mAvail.push_back(f);
  }
  Disp_Obj(tbl);
  if (!LayoutPage_Graph_Line()) mAvail.insert(mAvail.begin(), LayoutFld{0, 0, 0});
  int32_t n = int32_t(mAvail.size());
  if (mCurAvail > n || mCurAvail < 1) mCurAvail = n;
  if (n == 0 && !mCurCol && !mCols.empty()) mCurCol = 1;
}

bool cLayoutPage::LayoutPage_Add() {
  if (mCurAvail < 1 || mCurAvail > int32_t(mAvail.size())) return false;
  const LayoutFld &f = mAvail[size_t(mCurAvail - 1)];
  bool graph = f.FileID == 0 && f.FldID == 0;
  LayoutCol c = {f.FileID, f.FldID, int16_t(graph ? LayoutCol_Graph : 0), 0, 0};
  int32_t at;
  if (mCurCol >= 1 && mCurCol <= int32_t(mCols.size())) at = mCurCol + 1;
  else if (LayoutPage_Graph_Line()) at = LayoutPage_Graph_Line();
  else at = int32_t(mCols.size()) + 1;
  mCols.insert(mCols.begin() + (at - 1), c);
  if (mCurCol >= 1) mCurCol = at;
  LayoutPage_Norm_Locks(0);
  LayoutPage_Fill_Avail();
  return true;
}

bool cLayoutPage::LayoutPage_Remove() {
  if (mCurCol < 1 || mCurCol > int32_t(mCols.size())) return false;
  mCols.erase(mCols.begin() + (mCurCol - 1));
  LayoutPage_Norm_Locks(0);
  LayoutPage_Fill_Avail();
  if (mCurCol > int32_t(mCols.size())) mCurCol = int32_t(mCols.size());
  return true;
}

void cLayoutPage::LayoutPage_Clear() {
  mCols.clear();
  mCurCol = 0;
  LayoutPage_Norm_Locks(0);
  LayoutPage_Fill_Avail();
}

void cLayoutPage::LayoutPage_Move(int32_t aFrom, int32_t aTo) {
  int32_t n = int32_t(mCols.size());
  if (aFrom < 1 || aFrom > n) return;
  LayoutCol c = mCols[size_t(aFrom - 1)];
  mCols.erase(mCols.begin() + (aFrom - 1));
  if (aTo < 1) aTo = 1;
  if (aTo > n) aTo = n;
  mCols.insert(mCols.begin() + (aTo - 1), c);
  LayoutPage_Norm_Locks(0);
}

bool cLayoutPage::LayoutPage_Click_Lock(int32_t aLine) {
  if (aLine < 1 || aLine > int32_t(mCols.size()) || Is_Graph(mCols[size_t(aLine - 1)])) return false;
  mCols[size_t(aLine - 1)].Locked ^= 1;
  LayoutPage_Norm_Locks(aLine);
  return true;
}

void cLayoutPage::LayoutPage_Norm_Locks(int32_t aAnchor) {
  int32_t n = int32_t(mCols.size());
  int32_t graph = LayoutPage_Graph_Line();
  int32_t g = graph ? graph : n + 1;
  auto lock = [&](int32_t aLine, bool aOn) { mCols[size_t(aLine - 1)].Locked = aOn; };
  if (aAnchor >= 1 && aAnchor < g) {
    for (int32_t k = 1; k < aAnchor; ++k) lock(k, true);
    for (int32_t k = aAnchor + 1; k < g; ++k) lock(k, false);
  } else if (aAnchor < 1) {
    bool run = true;
    for (int32_t k = 1; k < g; ++k) {
      run = run && mCols[size_t(k - 1)].Locked;
      lock(k, run);
    }
  }
  if (graph) {
    lock(graph, false);
    if (aAnchor > g) {
      for (int32_t k = aAnchor + 1; k <= n; ++k) lock(k, true);
      for (int32_t k = g + 1; k < aAnchor; ++k) lock(k, false);
    } else if (aAnchor < 1) {
      for (int32_t k = g + 1; k <= n; ++k) lock(k, true);
    }
  }
}

bool cLayoutPage::LayoutPage_Sum_Allowed(int16_t aKind) {
  if (mCurCol < 1 || mCurCol > int32_t(mCols.size())) return false;
  const LayoutCol &c = mCols[size_t(mCurCol - 1)];
  return !Is_Graph(c) && cColSum::ColSum_Is_Valid(mDB, c.FileID, c.FldID, aKind, nullptr, 0);
}

void cLayoutPage::LayoutPage_Set_Sum(int16_t aKind, bool aOn) {
  if (aKind < 1 || aKind > 6 || !LayoutPage_Sum_Allowed(aKind)) return;
  uint16_t &bits = mCols[size_t(mCurCol - 1)].SumBits;
  bits = aOn ? uint16_t(bits | (1u << (aKind - 1))) : uint16_t(bits & ~(1u << (aKind - 1)));
}

bool cLayoutPage::LayoutPage_Sum_On(int16_t aKind) const {
  if (mCurCol < 1 || mCurCol > int32_t(mCols.size()) || aKind < 1 || aKind > 6) return false;
  return mCols[size_t(mCurCol - 1)].SumBits & (1u << (aKind - 1));
}

bool cLayoutPage::LayoutPage_Has_DataCols() const {
  return std::any_of(mCols.begin(), mCols.end(), [](const LayoutCol &c) { return !Is_Graph(c); });
}

bool cLayoutPage::LayoutPage_Apply(cIMSRpt *aRpt) {
  if (!aRpt) return true;
  bool styles = aRpt->SRpt_Num_DisCols() > 0;
  TStyle cell = {}, hdg = {};
  if (styles) {
    ColRec *first = aRpt->SRpt_Get_Col(1);
    cell = first->DataTInfo;
    hdg = first->HdgTInfo;
    Hold_Fonts(aRpt->mFontMap, cell, hdg, true);
  }
  // Columns of fields no longer listed go first, so that their ColIDs are
  // free for the new ones.
  for (int32_t pos = aRpt->SRpt_Num_DisCols(); pos >= 1; --pos) {
    uint16_t file = 0, fld = 0;
    aRpt->SRpt_Get_Col_FileFldID(pos, &file, &fld);
    uint16_t id = aRpt->SRpt_Get_ColID(pos);
    if (!Find_Line_Of(id, file, fld)) {
      aRpt->ColDisTbl->VLT_Delete_Line(pos);
      aRpt->SRpt_Delete_Col(id, false);
    }
  }
  aRpt->ColDisTbl->VLT_Set_NumLines(0);
  int16_t left = 0, right = 0, schdl = NilShort;
  bool countLeft = true;
  for (LayoutCol &c : mCols) {
    if (Is_Graph(c)) {
      schdl = int16_t(aRpt->SRpt_Num_DisCols() + 1);
      countLeft = false;
      continue;
    }
    if (countLeft) {
      if (c.Locked) ++left;
      else countLeft = false;
    } else if (schdl != NilShort && c.Locked) {
      ++right;
    }
    if (c.ColID > 0 && aRpt->SRpt_Get_ColRec(uint16_t(c.ColID))) {
      aRpt->ColDisTbl->VLT_Insert_Value(aRpt->ColDisTbl->mNumLines + 1, uint16_t(c.ColID));
      continue;
    }
    uint16_t id = aRpt->SRpt_Add_FldCol(c.FileID, c.FldID, aRpt->SRpt_Num_DisCols() + 1);
    if (!id) continue;
    c.ColID = int16_t(id);
    ColRec *rec = aRpt->SRpt_Get_ColRec(id);
    if (styles) {
      int16_t align = rec->DataTInfo.mHAlign;
      Take_Style(aRpt->mFontMap, cell, &rec->DataTInfo);
      rec->DataTInfo.mHAlign = align;
      Take_Style(aRpt->mFontMap, hdg, &rec->HdgTInfo);
    }
    int16_t code = 0;
    cIMDB *imdb = IMDB_Of(mDB);
    if (imdb && IMDB_Get_FldAlign(imdb, c.FileID, c.FldID, &code)) rec->DataTInfo.mHAlign = code;
    int32_t pos = aRpt->SRpt_Num_DisCols();
    int16_t wth = aRpt->SRpt_Get_Col_NaturalWth(pos);
    if (wth > 0) aRpt->SRpt_Set_ColWth(pos, wth, false, false);
  }
  Write_Sums(aRpt, styles, cell);
  if (styles) Hold_Fonts(aRpt->mFontMap, cell, hdg, false);
  int16_t cols = int16_t(aRpt->SRpt_Num_DisCols());
  if (schdl != NilShort && schdl > cols + 1) schdl = int16_t(cols + 1);
  aRpt->SchdlBeforeRptCol = schdl;
  if (schdl == NilShort) {
    aRpt->NumRLckCols = 0;
    aRpt->NumLLckCols = std::min<int16_t>(left, cols);
  } else {
    aRpt->NumRLckCols = std::min<int16_t>(right, int16_t(cols - schdl + 1));
    aRpt->NumLLckCols = std::min<int16_t>(left, int16_t(schdl - 1));
  }
  aRpt->mName.Str_Set(&mName);
  aRpt->SRpt_Set_Changed();
  aRpt->SRpt_Update_SREs(1, 1);
  return true;
}

void cLayoutPage::Write_Sums(cIMSRpt *aRpt, bool aStyles, const TStyle &aCell) {
  if (!aRpt->SRpt_Shows_ColSums()) return;
  cColSum *sums = aRpt->ColSum;
  for (int32_t pos = aRpt->SRpt_Num_DisCols(); pos >= 1; --pos) {
    uint16_t file = 0, fld = 0, id = aRpt->SRpt_Get_ColID(pos);
    aRpt->SRpt_Get_Col_FileFldID(pos, &file, &fld);
    const LayoutCol *line = Find_Line_Of(id, file, fld);
    if (!line) continue;
    for (int16_t k = 1; k <= 6; ++k) sums->ColSum_Set_Shown(id, k, line->SumBits & (1u << (k - 1)));
    if (!sums->ColSum_Has_Entry(id)) continue;
    sums->ColSum_Regenerate(id);
    ColSumBlk blk;
    if (aStyles && sums->ColSum_Get_Blk(id, false, &blk)) {
      Take_Style(aRpt->mFontMap, aCell, &blk.SumTInfo);
      sums->ColSum_Put_Blk(id, blk);
    }
  }
}
