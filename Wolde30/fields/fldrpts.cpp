// Adding fields to reports, apart from the window.
#include "fldrpts.h"

#include "bug.h"
#include "db.h"
#include "fldstup.h"
#include "fontmap.h"
#include "imdb.h"
#include "srpt.h"

bool cFldRpts::FldRpts_Init(cDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  if (!aDB) return false;
  mDB = aDB;
  mRptIDs.clear();
  for (int32_t pos = 1; pos <= aDB->DB_Get_NumRpts(); ++pos) mRptIDs.push_back(aDB->DB_Get_RptID_At_Pos(pos));
  mTicks.assign(mRptIDs.size(), false);
  mChanged = false;
  mAsk = true;
  FldRpts_Show_Fld(aFileID, aFldID);
  return true;
}

cSRpt *cFldRpts::FldRpts_Rpt(int32_t aLine) const {
  if (aLine < 1 || aLine > FldRpts_Num()) return nullptr;
  cSRpt *rpt = dynamic_cast<cSRpt *>(mDB->DB_Get_Rpt(mRptIDs[aLine - 1]));
  if (!rpt) Bug_Str("NIL Report");
  return rpt;
}

void cFldRpts::FldRpts_Get_Name(int32_t aLine, cStr *aOut) const {
  aOut->Str_Clear();
  if (cSRpt *rpt = FldRpts_Rpt(aLine)) rpt->DBRpt_Get_Name(aOut);
}

bool cFldRpts::FldRpts_Ticked(int32_t aLine) const { return aLine >= 1 && aLine <= FldRpts_Num() && mTicks[aLine - 1]; }

void cFldRpts::FldRpts_Show_Fld(uint16_t aFileID, uint16_t aFldID) {
  mFileID = aFileID;
  mFldID = aFldID;
  for (int32_t line = 1; line <= FldRpts_Num(); ++line) {
    cSRpt *rpt = FldRpts_Rpt(line);
    uint16_t col = 0;
    mTicks[line - 1] = rpt && rpt->SRpt_Find_ColID(aFileID, aFldID, &col);
  }
  mShown = mTicks;
}

bool cFldRpts::FldRpts_Only_Col(int32_t aLine) const {
  cSRpt *rpt = FldRpts_Rpt(aLine);
  if (!rpt || rpt->SRpt_Num_DisCols() < 1) return false;
  for (int32_t p = 1; p <= rpt->SRpt_Num_DisCols(); ++p) {
    uint16_t f = 0, d = 0;
    rpt->SRpt_Get_Col_FileFldID(p, &f, &d);
    if (f != mFileID || d != mFldID) return false;
  }
  return true;
}

bool cFldRpts::FldRpts_Toggle(int32_t aLine) {
  if (aLine < 1 || aLine > FldRpts_Num()) return false;
  if (mTicks[aLine - 1] && FldRpts_Only_Col(aLine)) {
    FldStup_Tell(FldRpts_Msg_List, FldRpts_Msg_Only_Col, nullptr);
    return false;
  }
  mTicks[aLine - 1] = !mTicks[aLine - 1];
  mChanged = true;
  mAsk = true;
  return true;
}

void cFldRpts::FldRpts_Check_All() {
  for (int32_t line = 1; line <= FldRpts_Num(); ++line) mTicks[line - 1] = true;
  mChanged = true;
  mAsk = true;
}

void cFldRpts::FldRpts_Clear_All() {
  for (int32_t line = 1; line <= FldRpts_Num(); ++line)
    if (mTicks[line - 1]) FldRpts_Toggle(line);
  mChanged = true;
  mAsk = true;
}

// The new column takes the first column's fonts, sizes, styles and colours;
// it keeps its own alignment, the one the document keeps for the field.
void cFldRpts::FldRpts_Add_Col(cSRpt *aRpt) {
  ColRec *first = aRpt->SRpt_Num_DisCols() > 0 ? aRpt->SRpt_Get_Col(1) : nullptr;
  TStyle hdg{}, data{};
  if (first) {
    hdg = first->HdgTInfo;
    data = first->DataTInfo;
  }
  uint16_t id = aRpt->SRpt_Add_FldCol(mFileID, mFldID, 0);
  IMSRpt_Take_FldAlign(aRpt, id);
  ColRec *col = id ? aRpt->SRpt_Get_ColRec(id) : nullptr;
  if (!col || !first) return;
  int16_t hdgAlign = col->HdgTInfo.mHAlign, dataAlign = col->DataTInfo.mHAlign;
  FontMap *map = aRpt->mFontMap;
  if (map) {   // the document font map counts each style's use of a font
    map->FontMap_Release(col->HdgTInfo.mFont);
    map->FontMap_Release(col->DataTInfo.mFont);
  }
  col->HdgTInfo = hdg;
  col->DataTInfo = data;
  col->HdgTInfo.mHAlign = hdgAlign;
  col->DataTInfo.mHAlign = dataAlign;
  for (int16_t font : {hdg.mFont, data.mFont})
    if (map) map->FontMap_Add_Ref(font, map->FontMap_Get_FontID(font));
}

void cFldRpts::FldRpts_Remove_Cols(cSRpt *aRpt) {
  uint16_t col = 0;
  while (aRpt->SRpt_Find_ColID(mFileID, mFldID, &col)) {
    int32_t pos = aRpt->SRpt_Get_ColPos(col);
    if (pos < 1) {
      aRpt->SRpt_Delete_Col(col, false);
      continue;
    }
    aRpt->SRpt_Delete_ViewCol(aRpt->SRpt_Get_ViewColNum(pos), false, false);
  }
}

// Only the ticks the user changed are entered: other windows (Define
// Fields, Report Setup) may have added or removed the field's columns
// since the field was shown, and a field deleted there gets no column.
bool cFldRpts::FldRpts_Enter() {
  const bool fldExists = mDB->DB_Get_Fld(mFileID, mFldID) != nullptr;
  for (int32_t line = 1; line <= FldRpts_Num(); ++line) {
    cSRpt *rpt = FldRpts_Rpt(line);
    uint16_t col = 0;
    if (!rpt || mTicks[line - 1] == mShown[line - 1]) continue;
    if (mTicks[line - 1] == rpt->SRpt_Find_ColID(mFileID, mFldID, &col)) continue;
    if (mTicks[line - 1] && !fldExists) continue;
    if (mAsk) {
      mAsk = false;
      if (!FldStup_Tip(FldRpts_Tip_Enter)) {
        mAsk = true;
        return false;
      }
    }
    if (mTicks[line - 1]) FldRpts_Add_Col(rpt);
    else FldRpts_Remove_Cols(rpt);
    rpt->SRpt_Set_Changed();
  }
  if (mChanged) FldStup_Refresh_DocWnd(mDB);
  return true;
}

bool cFldRpts::FldRpts_Pick(uint16_t aFileID, uint16_t aFldID) {
  if (aFileID == mFileID && aFldID == mFldID) return true;
  mAsk = true;
  if (!FldRpts_Enter()) return false;
  FldRpts_Show_Fld(aFileID, aFldID);
  return true;
}

bool cFldRpts::FldRpts_OK() {
  mChanged = true;
  mAsk = false;
  return FldRpts_Enter();
}
