// The Search page's cells, chooser list, checks and apply; see searchpage.h.
#include "searchpage.h"

#include <cstring>

#include "applists.h"
#include "imdb.h"
#include "imdoc.h"
#include "imsrpt.h"
#include "bug.h"

const char *const SearchPage_Comps[7] = {"", "=", "<>", "<", ">", "<=", ">="};

namespace {

const char *const kCompTexts[7] = {"",
                                   "= (Equal To)",
                                   "<> (Not Equal To)",
                                   "< (Less Than)",
                                   "> (Greater Than)",
                                   "<= (Less Than or Equal To)",
                                   ">= (Greater Than or Equal To)"};
constexpr int16_t kMsgBadComp = 9;
constexpr int16_t kMsgBadCrit = 10;

bool Text_Is(const cStr *aText, const char *aWant) {
  int32_t n = int32_t(strlen(aWant));
  if (!aText || aText->mLen != n) return false;
  for (int32_t i = 0; i < n; ++i)
    if (aText->Str_Get_Char(i) != UniChar(aWant[i])) return false;
  return true;
}

}  // namespace

cSearchPage::~cSearchPage() { Disp_Obj(mSrch); }

void cSearchPage::SearchPage_Init(cDB *aDB, cIMSRpt *aRpt) {
  mDB = aDB;
  mBaseFileID = aRpt ? aRpt->mBaseFileID : 1;
  cStr name("Dup Search");
  Disp_Obj(mSrch);
  mSrch = aRpt && aRpt->DBSrch ? DBSearch_Duplicate(aRpt->DBSrch, new DBSearch, &name) : nullptr;
  if (mSrch) mSrch->DBSearch_Set_DB(aDB);
  else mSrch = DBSearch_Setup(new DBSearch, &name, aDB, mBaseFileID);
  mFlds.clear();
  cVLT *tbl = IMDB_Build_SearchSort_FldTbl(aDB, mBaseFileID);
  for (int32_t i = 1; tbl && i <= tbl->mNumLines; ++i) {
    uint16_t ids[2] = {0, 0};
    tbl->VLT_Get_Line_Bytes(i, 0, ids, 4);
    mFlds.push_back(uint32_t(ids[0]) << 16 | ids[1]);
  }
  Disp_Obj(tbl);
  First_Cell();
  mRadio = mSrch ? SearchPage_Radio_Of(mSrch->MultiVal) : 0;
}

void cSearchPage::First_Cell() {
  Select(1, SrchSect_Fld, false);
  if (!mSrch || !mSrch->Invalid) return;
  for (int32_t i = 1; i <= mSrch->DBSearch_Num_Lines(); ++i) {
    SearchLine l;
    if (mSrch->DBSearch_Get_Line(i, &l) && l.FileID == 0 && l.FldID == 0) return Select(i, SrchSect_Fld, false);
  }
  for (int32_t i = 1; i <= mSrch->DBSearch_Num_Lines(); ++i) {
    SearchLine l;
    if (mSrch->DBSearch_Get_Line(i, &l) && l.KeyLen == Search_KeyLen_None) return Select(i, SrchSect_Value, true);
  }
}

void cSearchPage::Select(int32_t aLine, int16_t aSect, bool aEdit) {
  mCurLine = aLine;
  mCurSect = aSect;
  mEditing = aEdit;
  mListMode = aSect == SrchSect_Comp ? SrchList_Comps : aSect == SrchSect_Value ? SrchList_Values : SrchList_Flds;
}

bool cSearchPage::Line_Has_Fld(int32_t aLine) const {
  SearchLine l;
  return mSrch && mSrch->DBSearch_Get_Line(aLine, &l) && (l.FileID || l.FldID);
}

void cSearchPage::SearchPage_Cell_Text(int32_t aLine, int16_t aSect, cStr *aOut) const {
  aOut->Str_Clear();
  SearchLine l;
  if (!mSrch || !mSrch->DBSearch_Get_Line(aLine, &l)) return;
  switch (aSect) {
    case SrchSect_LParen: if (l.LParen) aOut->Str_Set_CStr("("); break;
    case SrchSect_RParen: if (l.RParen) aOut->Str_Set_CStr(")"); break;
    case SrchSect_Fld:
      IMDB_Get_Fld_FullName(mDB, aOut, mDB ? mDB->DB_Get_Fld(l.FileID, l.FldID) : nullptr, true, true, false);
      break;
    case SrchSect_Comp: if (l.Comp >= 1 && l.Comp <= 6) aOut->Str_Set_CStr(SearchPage_Comps[l.Comp]); break;
    case SrchSect_Value: mSrch->DBSearch_Get_KeyVal_Str(aLine, aOut); break;
    case SrchSect_Linker: aOut->Str_Set_CStr(l.Linker == Search_And ? "And" : l.Linker == Search_Or ? "Or" : ""); break;
    default: break;
  }
}

bool cSearchPage::SearchPage_Click(int32_t aLine, int16_t aSect) {
  if (aLine < 1 || aLine > SearchPage_Num_Rows() || aSect < 1 || aSect > 6) return false;
  if (aSect != SrchSect_Fld && !Line_Has_Fld(aLine)) return false;
  SearchLine l = {};
  mSrch->DBSearch_Get_Line(aLine, &l);
  Select(aLine, aSect, false);
  switch (aSect) {
    case SrchSect_LParen: mSrch->DBSearch_Set_Parens(aLine, !l.LParen, l.RParen); break;
    case SrchSect_RParen: mSrch->DBSearch_Set_Parens(aLine, l.LParen, !l.RParen); break;
    case SrchSect_Linker: mSrch->DBSearch_Set_Linker(aLine, int16_t((l.Linker + 1) % 3)); break;
    case SrchSect_Comp:
      if (l.Comp == 0) mSrch->DBSearch_Set_Comp(aLine, Search_Eq);
      mEditing = true;
      break;
    case SrchSect_Value: mEditing = true; break;
    default: break;
  }
  return true;
}

int16_t cSearchPage::SearchPage_Comp_Of(const cStr *aText) {
  for (int16_t k = 1; k <= 6; ++k)
    if (Text_Is(aText, SearchPage_Comps[k])) return k;
  return 0;
}

bool cSearchPage::SearchPage_End_Edit(const cStr *aText) {
  if (!mEditing) return true;
  if (mCurSect == SrchSect_Comp) {
    int16_t comp = SearchPage_Comp_Of(aText);
    if (!comp) {
      Bug_Str("Invalid Comparer - need StrList");
      Doc_Tell_Message(SearchPage_Msg_List, kMsgBadComp);
      return false;
    }
    mSrch->DBSearch_Set_Comp(mCurLine, comp);
  } else if (mCurSect == SrchSect_Value) {
    if (!mSrch->DBSearch_Set_KeyVal_From_Str(mCurLine, aText)) return false;
  }
  mEditing = false;
  return true;
}

int32_t cSearchPage::SearchPage_Num_ListLines() const {
  int32_t n = int32_t(mFlds.size());
  return mListMode == SrchList_Comps ? 6 : mListMode == SrchList_Values ? n + 2 : n;
}

void cSearchPage::SearchPage_List_Text(int32_t aLine, cStr *aOut) const {
  aOut->Str_Clear();
  if (aLine < 1 || aLine > SearchPage_Num_ListLines()) return;
  if (mListMode == SrchList_Comps) {
    aOut->Str_Set_CStr(kCompTexts[aLine]);
    return;
  }
  if (mListMode == SrchList_Values && aLine <= 2) {
    aOut->Str_Set_CStr(aLine == 1 ? "[File Date]" : "[File Time]");
    return;
  }
  uint32_t id = mFlds[size_t(aLine - (mListMode == SrchList_Values ? 3 : 1))];
  IMDB_Get_Fld_FullName(mDB, aOut, mDB->DB_Get_Fld(uint16_t(id >> 16), uint16_t(id)), true, true, false);
  if (mListMode == SrchList_Values) aOut->Str_Bracket();
}

bool cSearchPage::SearchPage_List_Click(int32_t aLine) {
  if (!mSrch || aLine < 1 || aLine > SearchPage_Num_ListLines()) return false;
  const int16_t serves[4] = {0, SrchSect_Fld, SrchSect_Comp, SrchSect_Value};
  int16_t want = serves[mListMode];
  if (mCurSect != want) {
    if (mListMode != SrchList_Flds) return false;   // only while the cell is in the mode's sector
    Select(mCurLine, want, false);
  }
  if (mListMode == SrchList_Flds) {
    uint32_t id = mFlds[size_t(aLine - 1)];
    int32_t line = mCurLine > mSrch->DBSearch_Num_Lines() ? mSrch->DBSearch_Num_Lines() + 1 : mCurLine;
    mSrch->DBSearch_Set_Line(line, uint16_t(id >> 16), uint16_t(id), mDB);
    mCurLine = line;
    return true;
  }
  if (!Line_Has_Fld(mCurLine)) return false;
  bool ok = true;
  if (mListMode == SrchList_Comps) mSrch->DBSearch_Set_Comp(mCurLine, int16_t(aLine));
  else ok = mSrch->DBSearch_Set_KeyVal_From_Menu(mCurLine, aLine);
  Select(mCurLine, want, false);
  return ok;
}

bool cSearchPage::SearchPage_Delete_Line() {
  if (mEditing || mCurSect != SrchSect_Fld || !mSrch) return false;
  SearchLine l;
  if (!mSrch->DBSearch_Get_Line(mCurLine, &l)) return false;
  Disp_Hdl(l.KeyVal);
  mSrch->SearchTbl->VLT_Delete_Line(mCurLine);
  return true;
}

void cSearchPage::SearchPage_Insert_Line(int32_t aLine) {
  if (!mSrch || aLine < 1 || aLine > mSrch->DBSearch_Num_Lines() + 1) return;
  SearchLine l = {0, 0, Search_Eq, 0, 0, DTyp_Text, 0, Search_New_Key(0, DTyp_Text), 0, 0};
  if (!l.KeyVal) return;
  if (!mSrch->SearchTbl->VLT_Insert_Line(aLine, &l)) Disp_Hdl(l.KeyVal);
  Select(aLine, SrchSect_Fld, false);
}

void cSearchPage::SearchPage_Clear() {
  if (!mSrch) return;
  mSrch->SearchTbl->VLT_Disp_Lines();
  mSrch->SearchTbl->VLT_Set_NumLines(0);
  Select(1, SrchSect_Fld, false);
}

int16_t cSearchPage::SearchPage_Fault_Sect(int16_t aFault) {
  static const int16_t kSect[7] = {0, SrchSect_LParen, SrchSect_Comp, SrchSect_RParen, SrchSect_Linker,
                                   SrchSect_RParen, SrchSect_Value};
  return aFault >= 1 && aFault <= 6 ? kSect[aFault] : 0;
}

bool cSearchPage::SearchPage_VDate(bool aRemove, bool aTell) {
  if (!mSrch) return true;
  if (mEditing) return false;   // the open cell must be ended first
  if (aRemove) mSrch->DBSearch_Remove_Empty_Lines();
  int32_t line = 0;
  int16_t fault = mSrch->DBSearch_VDate(&line);
  if (fault == SearchFault_None) {
    if (aRemove) First_Cell();
    return true;
  }
  int16_t sect = SearchPage_Fault_Sect(fault);
  Select(line, sect, sect == SrchSect_Comp || sect == SrchSect_Value);
  if (aTell) Doc_Tell_Message(SearchPage_Msg_List, kMsgBadCrit);
  return false;
}

int16_t cSearchPage::SearchPage_MultiVal_Of(int16_t aRadio) {
  static const int16_t kVal[5] = {0, Search_First, Search_Last, Search_Any, Search_All};
  return aRadio >= 1 && aRadio <= 4 ? kVal[aRadio] : 0;
}

int16_t cSearchPage::SearchPage_Radio_Of(int16_t aMultiVal) {
  for (int16_t r = 1; r <= 4; ++r)
    if (SearchPage_MultiVal_Of(r) == aMultiVal) return r;
  return 0;
}

bool cSearchPage::SearchPage_Apply(cIMSRpt *aRpt) {
  IMSRpt_Set_DBSrch(aRpt, nullptr);
  if (!mSrch) return true;
  if (!SearchPage_VDate(true, true)) return false;
  if (mSrch->DBSearch_Num_Lines() == 0) return true;
  cStr name("Blah, Blah");
  DBSearch *dup = DBSearch_Duplicate(mSrch, new DBSearch, &name);
  if (!dup) return false;
  dup->Invalid = 0;
  dup->MultiVal = SearchPage_MultiVal_Of(mRadio);
  if (!dup->MultiVal) Bug_Str("DBSrchMultiVal_ not set properly");
  dup->DBSearch_Set_DB(aRpt->mDB);
  IMSRpt_Set_DBSrch(aRpt, dup);
  return true;
}
