// The Sort page's table, field list and apply; see sortpage.h.
#include "sortpage.h"

#include "imdb.h"
#include "imsrpt.h"

cSortPage::~cSortPage() { Disp_Obj(mSort); }

void cSortPage::SortPage_Init(cDB *aDB, cIMSRpt *aRpt) {
  mDB = aDB;
  mBaseFileID = aRpt ? aRpt->mBaseFileID : 1;
  Disp_Obj(mSort);
  mSort = aRpt && aRpt->mDBSort ? DBSort_Duplicate(aRpt->mDBSort, new DBSort, "Duped Sort") : nullptr;
  if (mSort) mSort->DBSort_Set_DB(aDB);
  else mSort = DBSort_Setup(new DBSort, "Created Sort", aDB, mBaseFileID);
  mFlds.clear();
  cVLT *tbl = IMDB_Build_SearchSort_FldTbl(aDB, mBaseFileID);
  for (int32_t i = 1; tbl && i <= tbl->mNumLines; ++i) {
    uint16_t ids[2] = {0, 0};
    tbl->VLT_Get_Line_Bytes(i, 0, ids, 4);
    mFlds.push_back(uint32_t(ids[0]) << 16 | ids[1]);
  }
  Disp_Obj(tbl);
  mCurLine = 1;
  mCurSect = SortSect_Fld;
}

void cSortPage::SortPage_Cell_Text(int32_t aLine, cStr *aOut) const {
  aOut->Str_Clear();
  SortLine l;
  if (mSort && mSort->DBSort_Get_Line(aLine, &l) && mDB)
    IMDB_Get_Fld_FullName(mDB, aOut, mDB->DB_Get_Fld(l.FileID, l.FldID), true, true, false);
}

void cSortPage::SortPage_List_Text(int32_t aLine, cStr *aOut) const {
  aOut->Str_Clear();
  if (aLine < 1 || aLine > int32_t(mFlds.size()) || !mDB) return;
  uint32_t id = mFlds[size_t(aLine - 1)];
  IMDB_Get_Fld_FullName(mDB, aOut, mDB->DB_Get_Fld(uint16_t(id >> 16), uint16_t(id)), true, true, false);
}

bool cSortPage::SortPage_Select(int32_t aLine, int16_t aSect) {
  if (aLine < 1 || aLine > SortPage_Num_Rows()) return false;
  SortLine l;
  bool hasFld = mSort->DBSort_Get_Line(aLine, &l) && l.FileID;
  if (aSect != SortSect_Fld && !hasFld) return false;
  mCurLine = aLine;
  mCurSect = aSect;
  return true;
}

bool cSortPage::SortPage_Choose_Fld(int32_t aListLine) {
  if (!mSort || aListLine < 1 || aListLine > int32_t(mFlds.size())) return false;
  mCurSect = SortSect_Fld;
  uint32_t id = mFlds[size_t(aListLine - 1)];
  SortLine fresh = {0, 0, 1, 0};
  if (mCurLine <= mSort->DBSort_Num_Lines()) {
    mSort->SortTbl->VLT_Set_Line(mCurLine, &fresh);
  } else {
    mCurLine = mSort->DBSort_Num_Lines() + 1;
    mSort->DBSort_New_Line(mCurLine, 0, 0, 1);
  }
  mSort->DBSort_Set_LineFld(mCurLine, uint16_t(id >> 16), uint16_t(id));
  return true;
}

bool cSortPage::SortPage_Click_Dir(int32_t aLine) {
  SortLine l;
  if (!mSort || !mSort->DBSort_Get_Line(aLine, &l) || !l.FileID) return false;
  l.SortDir = l.SortDir + 1 >= 3 ? 1 : int16_t(l.SortDir + 1);
  mSort->SortTbl->VLT_Set_Line(aLine, &l);
  return true;
}

void cSortPage::SortPage_Move(int32_t aFrom, int32_t aTo) {
  if (!mSort || aFrom < 1 || aFrom > mSort->DBSort_Num_Lines()) return;
  int32_t n = mSort->DBSort_Num_Lines();
  mSort->DBSort_Move_Line(aFrom, aTo < 1 ? 1 : aTo > n ? n : aTo);
}

void cSortPage::SortPage_Insert_Line(int32_t aLine) {
  if (!mSort || aLine < 1 || aLine > mSort->DBSort_Num_Lines() + 1) return;
  mSort->DBSort_New_Line(aLine, 0, 0, 1);
  SortLine blank = {0, 0, 1, 0};
  mSort->SortTbl->VLT_Set_Line(aLine, &blank);
  mCurLine = aLine;
  mCurSect = SortSect_Fld;
}

bool cSortPage::SortPage_Delete_Line() {
  if (!mSort || mCurSect != SortSect_Fld) return false;
  return mSort->DBSort_Delete_Line(mCurLine);
}

void cSortPage::SortPage_Clear() {
  if (mSort) mSort->DBSort_Clear();
  mCurLine = 1;
  mCurSect = SortSect_Fld;
}

bool cSortPage::SortPage_Apply(cIMSRpt *aRpt) {
  IMSRpt_Set_DBSort(aRpt, nullptr);
  if (!mSort) return true;
  for (int32_t i = mSort->DBSort_Num_Lines(); i >= 1; --i) {
    SortLine l;
    if (mSort->DBSort_Get_Line(i, &l) && !l.FileID) mSort->DBSort_Delete_Line(i);
  }
  if (mSort->DBSort_Num_Lines() == 0) return true;
  DBSort *dup = DBSort_Duplicate(mSort, new DBSort, "Sort Blah, Blah");
  if (!dup) return false;
  dup->DBSort_Set_DB(aRpt->mDB);
  IMSRpt_Set_DBSort(aRpt, dup);
  return true;
}
