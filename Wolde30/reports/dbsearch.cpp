// Search definitions: creation, lines and their keys, checking the
// criteria and matching records.
#include "dbsearch.h"

#include <cstring>

#include "bug.h"
#include "db.h"
#include "onetomanyfld.h"
#include "strlist.h"

namespace {

// The children of a base record in a subfile, copied out of the field's
// work table; false when the file has no owner.
bool Fetch_Children(cDB *aDB, uint16_t aFileID, uint16_t aRecID, std::vector<uint16_t> *aOut) {
  aOut->clear();
  cVLT *tbl = nullptr;
  if (!aDB || !aDB->DB_Get_OneToMany_RecTbl(aFileID, aRecID, &tbl) || !tbl) return false;
  for (int32_t i = 1; i <= tbl->mNumLines; ++i) {
    uint16_t r = 0;
    tbl->VLT_Get_Line_Bytes(i, 0, &r, 2);
    aOut->push_back(r);
  }
  return true;
}

// A test over the base record's related records, by MultiVal; without any
// the test runs once on RecID 0 (the empty value).
template <class F> bool Combine(int16_t aMultiVal, const std::vector<uint16_t> &aRecs, F aTest) {
  if (aRecs.empty()) return aTest(0);
  switch (aMultiVal) {
    case Search_Any:
      for (uint16_t r : aRecs)
        if (aTest(r)) return true;
      return false;
    case Search_First: return aTest(aRecs.front());
    case Search_Last: return aTest(aRecs.back());
    default:
      for (uint16_t r : aRecs)
        if (!aTest(r)) return false;
      return true;
  }
}

struct Dbsearch_Pending {
  bool mResult;
  int16_t mLinker;
};

// The results waiting for their linker. A search of up to kInline lines
// keeps them on the machine stack: matching runs once per record, and a
// heap block per record cost more than the comparisons.
class cPendingStack {
 public:
  static constexpr int32_t kInline = 32;
  explicit cPendingStack(int32_t aLines) {
    if (aLines > kInline) {
      mMore.resize(static_cast<size_t>(aLines));
      mAt = mMore.data();
    }
  }
  void Push(Dbsearch_Pending aP) { mAt[mSize++] = aP; }
  Dbsearch_Pending &Back() { return mAt[mSize - 1]; }
  void Reduce() {
    if (mSize < 2) return;
    Dbsearch_Pending top = mAt[--mSize];
    Dbsearch_Pending &below = Back();
    if (below.mLinker == Search_And) below.mResult = below.mResult && top.mResult;
    else if (below.mLinker == Search_Or) below.mResult = below.mResult || top.mResult;
    below.mLinker = top.mLinker;
  }

 private:
  Dbsearch_Pending mInline[kInline];
  std::vector<Dbsearch_Pending> mMore;
  Dbsearch_Pending *mAt = mInline;
  int32_t mSize = 0;
};

}  // namespace

int32_t Search_Key_Size(int16_t aDTyp) {
  switch (aDTyp) {
    case DTyp_Double: return 8;
    case DTyp_Long:
    case DTyp_Date: return 4;
    case DTyp_Short:
    case DTyp_UShort:
    case DTyp_Time: return 2;
    default: return 0;
  }
}

// A zeroed key block of at least the type's size and the 4 bytes of a reference.
Hdl Search_New_Key(int32_t aLen, int16_t aDTyp) {
  int32_t n = aLen;
  if (n < Search_Key_Size(aDTyp)) n = Search_Key_Size(aDTyp);
  if (n < 4) n = 4;
  Hdl h = Hdl_New(n);
  if (h) memset(h, 0, static_cast<size_t>(n));
  return h;
}

void cSearchTbl::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    SearchLine l;
    memcpy(&l, VLT_LinePtr_NoCheck(i), sizeof l);
    Disp_Hdl(l.KeyVal);
    l.KeyVal = nullptr;
    memcpy(VLT_LinePtr_NoCheck(i), &l, sizeof l);
  }
}

// ---- creation ------------------------------------------------------------------------------

void DBSearch::Obj_Init() {
  SearchTbl = static_cast<cSearchTbl *>(VLT_New(new cSearchTbl, sizeof(SearchLine)));
  mName.Str_Set_CStr("Untitled");
  MultiVal = Search_First;
  if (!SearchTbl) mErr = ErrStream;
}

void DBSearch::Obj_Dispose() {
  Disp_Obj(SearchTbl);
  SearchTbl = nullptr;
  mName.Str_Clear();
  cObj::Obj_Dispose();
}

DBSearch *DBSearch_New(DBSearch *aStorage) { return static_cast<DBSearch *>(Obj_Finish_New(aStorage)); }

DBSearch *DBSearch_Setup(DBSearch *aStorage, const cStr *aName, cDB *aDB, uint16_t aBaseFileID) {
  DBSearch *s = DBSearch_New(aStorage);
  if (!s) return nullptr;
  if (aName) s->mName.Str_Set(aName);
  s->BaseFileID = aBaseFileID;
  s->DBSearch_Set_DB(aDB);
  return s;
}

DBSearch *DBSearch_Duplicate(DBSearch *aSource, DBSearch *aStorage, const cStr *aName) {
  if (!aSource || !aStorage) {
    Obj_Free_Storage(aStorage);
    return nullptr;
  }
  DBSearch *s = static_cast<DBSearch *>(Obj_Copy_Via_Stream(aSource, aStorage));
  if (!s) return nullptr;
  s->DBSearch_Set_DB(aSource->DB);
  if (aName) s->mName.Str_Set(aName);
  return s;
}

// ---- lines ------------------------------------------------------------------------------------

bool DBSearch::DBSearch_Get_Line(int32_t aLine, SearchLine *aOut) const {
  if (!SearchTbl || !SearchTbl->VLT_Line_Valid(aLine)) return false;
  memcpy(aOut, SearchTbl->VLT_LinePtr_NoCheck(aLine), sizeof *aOut);
  return true;
}

void DBSearch::Put_Line(int32_t aLine, const SearchLine &aSrc) {
  if (SearchTbl && SearchTbl->VLT_Line_Valid(aLine)) memcpy(SearchTbl->VLT_LinePtr_NoCheck(aLine), &aSrc, sizeof aSrc);
}

void DBSearch::DBSearch_Set_Line(int32_t aLine, uint16_t aFileID, uint16_t aFldID, cDB *aDB) {
  if (!SearchTbl) return;
  cFld *fld = aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  SearchLine l = {aFileID, aFldID, Search_Eq, 0, 0, fld ? fld->Fld_Get_DTyp() : static_cast<int16_t>(DTyp_Text), 0, nullptr, 0, 0};
  if (l.DTyp <= 0) l.DTyp = DTyp_Text;
  l.KeyVal = Search_New_Key(0, l.DTyp);
  if (!l.KeyVal) return;
  SearchLine old;
  if (DBSearch_Get_Line(aLine, &old)) {
    Disp_Hdl(old.KeyVal);
    Put_Line(aLine, l);
  } else if (!SearchTbl->VLT_Insert_Line(SearchTbl->mNumLines + 1, &l)) {
    Disp_Hdl(l.KeyVal);
  }
}

void DBSearch::DBSearch_Set_Comp(int32_t aLine, int16_t aComp) {
  SearchLine l;
  if (DBSearch_Get_Line(aLine, &l)) l.Comp = aComp, Put_Line(aLine, l);
}

void DBSearch::DBSearch_Set_Linker(int32_t aLine, int16_t aLinker) {
  SearchLine l;
  if (DBSearch_Get_Line(aLine, &l)) l.Linker = aLinker, Put_Line(aLine, l);
}

void DBSearch::DBSearch_Set_WildCard(int32_t aLine, int16_t aWildCard) {
  SearchLine l;
  if (DBSearch_Get_Line(aLine, &l)) l.WildCard = aWildCard, Put_Line(aLine, l);
}

void DBSearch::DBSearch_Set_Parens(int32_t aLine, bool aLeft, bool aRight) {
  SearchLine l;
  if (DBSearch_Get_Line(aLine, &l)) l.LParen = aLeft, l.RParen = aRight, Put_Line(aLine, l);
}

int16_t DBSearch::DBSearch_Get_DTyp(int32_t aLine) const {
  SearchLine l;
  return DBSearch_Get_Line(aLine, &l) ? l.DTyp : static_cast<int16_t>(DTyp_Text);
}

cFld *DBSearch::DBSearch_Get_Fld(int32_t aLine) const {
  SearchLine l;
  return DB && DBSearch_Get_Line(aLine, &l) ? DB->DB_Get_Fld(l.FileID, l.FldID) : nullptr;
}

bool DBSearch::DBSearch_Set_KeyVal(int32_t aLine, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen) {
  SearchLine l;
  if (aLen < 0 || aLen > MaxShort || !DBSearch_Get_Line(aLine, &l)) return false;
  Hdl key = Search_New_Key(aLen, l.DTyp);
  if (!key) return false;
  const uint8_t *src = aBlock ? aBlock + aOffset : static_cast<const uint8_t *>(aPtr);
  if (aLen > 0 && src) memcpy(key, src, static_cast<size_t>(aLen));
  Disp_Hdl(l.KeyVal);
  l.KeyVal = key;
  l.KeyLen = static_cast<int16_t>(aLen);
  Put_Line(aLine, l);
  return true;
}

bool DBSearch::DBSearch_Set_KeyRef(int32_t aLine, uint16_t aFileID, uint16_t aFldID) {
  const uint16_t ref[2] = {aFileID, aFldID};
  if (!DBSearch_Set_KeyVal(aLine, nullptr, 0, ref, 4)) return false;
  SearchLine l;
  DBSearch_Get_Line(aLine, &l);
  l.KeyLen = Search_KeyLen_Ref;
  Put_Line(aLine, l);
  return true;
}

bool DBSearch::DBSearch_Set_NoValue(int32_t aLine) {
  SearchLine l;
  if (!DBSearch_Get_Line(aLine, &l)) return false;
  Hdl key = Search_New_Key(Search_Empty_Key, l.DTyp);
  if (!key) return false;
  Disp_Hdl(l.KeyVal);
  l.KeyVal = key;
  l.KeyLen = Search_KeyLen_None;
  Put_Line(aLine, l);
  return true;
}

void DBSearch::DBSearch_Remove_Empty_Lines() {
  for (int32_t i = DBSearch_Num_Lines(); i >= 1; --i) {
    SearchLine l;
    if (DBSearch_Get_Line(i, &l) && l.FileID == 0) {
      Disp_Hdl(l.KeyVal);
      SearchTbl->VLT_Delete_Line(i);
    }
  }
}

int16_t DBSearch::DBSearch_VDate(int32_t *aLine) const {
  bool open = false;
  int32_t n = DBSearch_Num_Lines();
  for (int32_t i = 1; i <= n; ++i) {
    SearchLine l;
    DBSearch_Get_Line(i, &l);
    int16_t fault = SearchFault_None;
    bool laterFile = false;
    for (int32_t k = i + 1; k <= n && !laterFile; ++k) {
      SearchLine m;
      laterFile = DBSearch_Get_Line(k, &m) && m.FileID != 0;
    }
    if (l.KeyLen == Search_KeyLen_None) fault = SearchFault_NoValue;
    else if (l.LParen && open) fault = SearchFault_NestedParen;
    else if (l.FileID && l.Comp == 0) fault = SearchFault_NoComp;
    else if (l.RParen && !open && !l.LParen) fault = SearchFault_CloseParen;
    else if (l.FileID && l.Linker == 0 && laterFile) fault = SearchFault_NoLinker;
    if (!fault) {
      if (l.LParen) open = true;
      if (l.RParen) open = false;
      if (i == n && open) fault = SearchFault_OpenGroup;
    }
    if (fault) {
      if (aLine) *aLine = i;
      return fault;
    }
  }
  if (aLine) *aLine = 0;
  return SearchFault_None;
}

// ---- matching ----------------------------------------------------------------------------------

bool DBSearch::Compare(const SearchLine &aLine, const FldValRef &aValue, const void *aKey, int32_t aKeyLen) {
  const void *v = FldValRef_Get_Ptr(aValue);
  int32_t vLen = v ? aValue.mLen : 0;
  if (aKeyLen < 0) aKeyLen = 0;
  if (aLine.Comp == Search_Eq || aLine.Comp == Search_Ne) {
    bool hit;
    if (aLine.WildCard == 0 || aLine.DTyp != DTyp_Text) {
      hit = DTyp_Compare(aLine.DTyp, v, vLen, aKey, aKeyLen, false, false) == 0;
    } else if (aKeyLen <= 0 || aKeyLen > vLen) {
      hit = false;
    } else {
      int32_t at = 0;
      int16_t mode = aLine.WildCard == 1 ? 1 : aLine.WildCard == 2 ? 2 : 3;
      hit = Text_Search(static_cast<const UniChar *>(aKey), aKeyLen, static_cast<const UniChar *>(v), vLen, mode,
                        false, &at);
    }
    return aLine.Comp == Search_Eq ? hit : !hit;
  }
  int c = DTyp_Compare(aLine.DTyp, v, vLen, aKey, aKeyLen, false, false);
  if (c == 2) return false;
  switch (aLine.Comp) {
    case Search_Lt: return c == -1;
    case Search_Gt: return c == 1;
    case Search_Le: return c <= 0;
    case Search_Ge: return c >= 0;
    default: return false;
  }
}

DBSearch::LineFld DBSearch::Line_Fld(int32_t aLine) const {
  LineFld out{};
  DBSearch_Get_Line(aLine, &out.mLine);
  out.mFld = DB ? DB->DB_Get_Fld(out.mLine.FileID, out.mLine.FldID) : nullptr;
  return out;
}

bool DBSearch::Match_Line(const SearchLine &aLine, cFld *aFld, uint16_t aBaseRecID, uint16_t aRecID) {
  cFld *fld = aFld;
  if (!fld) return true;
  FldValRef value = fld->Fld_Get_Val(aRecID, false);
  if (aLine.KeyLen != Search_KeyLen_Ref) return Compare(aLine, value, aLine.KeyVal, aLine.KeyLen);
  uint16_t ref[2] = {0, 0};
  if (aLine.KeyVal) memcpy(ref, aLine.KeyVal, 4);
  if (ref[0] == Search_Ref_Special) {
    int32_t day = NilLong;
    int16_t mins = NilShort;
    DB->DB_Get_CurDate(&day, &mins);
    if (ref[1] == Search_Special_FileDate) return Compare(aLine, value, &day, 4);
    if (ref[1] == Search_Special_FileTime) return Compare(aLine, value, &mins, 2);
    return Compare(aLine, value, nullptr, 0);
  }
  if (!DB->DB_Get_Fld(ref[0], ref[1])) return true;
  // The value is copied: the key's lookups may move the column it lies in.
  std::vector<uint8_t> mine(FldValRef_Get_Ptr(value), FldValRef_Get_Ptr(value) + (FldValRef_Get_Ptr(value) ? value.mLen : 0));
  FldValRef held = FldValRef_Make(nullptr, 0, mine.data(), static_cast<int32_t>(mine.size()));
  auto test = [&](uint16_t aKeyRec) {
    FldValRef key = DB->DB_Get_FldValRef(ref[0], ref[0], ref[1], aKeyRec, false);
    return Compare(aLine, held, FldValRef_Get_Ptr(key), key.mLen);
  };
  if (ref[0] == BaseFileID) return test(aBaseRecID);
  std::vector<uint16_t> recs;
  if (!Fetch_Children(DB, ref[0], aBaseRecID, &recs)) {
    Bug_Str("Couldn't get 12ManyREcTbl for Key!");
    return false;
  }
  return Combine(MultiVal, recs, test);
}

// The record's result over aLines lines, aGet(i) giving line i with its
// field. A line whose child table cannot be had fails and is joined like
// any other.
template <class GetLine> bool DBSearch::Join_Lines(int32_t aLines, uint16_t aRecID, GetLine aGet) {
  const int32_t n = aLines;
  cPendingStack stack(n);
  uint16_t fetched = 0;
  std::vector<uint16_t> children;
  bool haveChildren = false;
  for (int32_t i = 1; i <= n; ++i) {
    const LineFld &lf = aGet(i);
    SearchLine l = lf.mLine;
    cFld *fld = lf.mFld;
    if (l.Linker == 0) l.Linker = Search_And;
    bool result;
    if (l.FileID == BaseFileID) {
      result = Match_Line(l, fld, aRecID, aRecID);
    } else {
      if (l.FileID != fetched) {
        haveChildren = Fetch_Children(DB, l.FileID, aRecID, &children);
        fetched = l.FileID;
        if (!haveChildren) Bug_Str("Couldn't get 12ManyREcTbl!");
      }
      result = haveChildren &&
               Combine(MultiVal, children, [&](uint16_t aChild) { return Match_Line(l, fld, aRecID, aChild); });
    }
    stack.Push(Dbsearch_Pending{result, l.Linker});
    if (!l.LParen) stack.Reduce();
    if (l.RParen) stack.Reduce();
  }
  return stack.Back().mResult;
}

bool DBSearch::DBSearch_Match_Rec(uint16_t aRecID) {
  if (Invalid) {
    Bug_Str("Search in Invalid!");
    return false;
  }
  int32_t n = DBSearch_Num_Lines();
  if (n == 0) return true;
  LineFld line{};
  return Join_Lines(n, aRecID, [&](int32_t i) -> const LineFld & { return line = Line_Fld(i); });
}

DBSearchPass::DBSearchPass(DBSearch *aSearch) : mSearch(aSearch) {
  for (int32_t i = 1; i <= aSearch->DBSearch_Num_Lines(); ++i) mLines.push_back(aSearch->Line_Fld(i));
}

bool DBSearchPass::DBSearchPass_Match(uint16_t aRecID) {
  if (mSearch->Invalid || mLines.empty()) return mSearch->DBSearch_Match_Rec(aRecID);
  return mSearch->Join_Lines(int32_t(mLines.size()), aRecID,
                             [&](int32_t i) -> const DBSearch::LineFld & { return mLines[size_t(i - 1)]; });
}
