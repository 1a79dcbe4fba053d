// Search definitions: lines and keys, their stream in every version,
// checking and matching records.
#include "dbsearch.h"

#include <cstring>
#include <deque>

#include "bug.h"
#include "bytes.h"
#include "db.h"
#include "imfld.h"
#include "onetomanyfld.h"
#include "rwbf.h"
#include "strlist.h"

namespace {

SearchInvalidTipProc gInvalidTip = nullptr;

int32_t Key_Size(int16_t aDTyp) {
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
Hdl New_Key(int32_t aLen, int16_t aDTyp) {
  int32_t n = aLen;
  if (n < Key_Size(aDTyp)) n = Key_Size(aDTyp);
  if (n < 4) n = 4;
  Hdl h = Hdl_New(n);
  if (h) memset(h, 0, static_cast<size_t>(n));
  return h;
}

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

struct Pending {
  bool mResult;
  int16_t mLinker;
};

void Reduce(std::vector<Pending> *aStack) {
  if (aStack->size() < 2) return;
  Pending top = aStack->back();
  aStack->pop_back();
  Pending &below = aStack->back();
  if (below.mLinker == Search_And) below.mResult = below.mResult && top.mResult;
  else if (below.mLinker == Search_Or) below.mResult = below.mResult || top.mResult;
  below.mLinker = top.mLinker;
}

}  // namespace

void DBSearch_Install_Invalid_Tip(SearchInvalidTipProc aProc) { gInvalidTip = aProc; }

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
  SearchLine l = {aFileID, aFldID, Search_Eq, 0, 0, static_cast<int16_t>(fld ? fld->Fld_Get_DTyp() : DTyp_Text), 0, nullptr, 0, 0};
  if (l.DTyp <= 0) l.DTyp = DTyp_Text;
  l.KeyVal = New_Key(0, l.DTyp);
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
  return DBSearch_Get_Line(aLine, &l) ? l.DTyp : DTyp_Text;
}

cFld *DBSearch::DBSearch_Get_Fld(int32_t aLine) const {
  SearchLine l;
  return DB && DBSearch_Get_Line(aLine, &l) ? DB->DB_Get_Fld(l.FileID, l.FldID) : nullptr;
}

bool DBSearch::DBSearch_Set_KeyVal(int32_t aLine, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen) {
  SearchLine l;
  if (aLen < 0 || aLen > MaxShort || !DBSearch_Get_Line(aLine, &l)) return false;
  Hdl key = New_Key(aLen, l.DTyp);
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
  Hdl key = New_Key(Search_Empty_Key, l.DTyp);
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

bool DBSearch::Match_Line(const SearchLine &aLine, uint16_t aBaseRecID, uint16_t aRecID) {
  if (!DB || !DB->DB_Get_Fld(aLine.FileID, aLine.FldID)) return true;
  FldValRef value = DB->DB_Get_FldValRef(aLine.FileID, aLine.FileID, aLine.FldID, aRecID, false);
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

// A line whose child table cannot be had fails and is joined like any other.
bool DBSearch::DBSearch_Match_Rec(uint16_t aRecID) {
  if (Invalid) {
    Bug_Str("Search in Invalid!");
    return false;
  }
  int32_t n = DBSearch_Num_Lines();
  if (n == 0) return true;
  std::vector<Pending> stack;
  stack.reserve(static_cast<size_t>(n));
  uint16_t fetched = 0;
  std::vector<uint16_t> children;
  bool haveChildren = false;
  for (int32_t i = 1; i <= n; ++i) {
    SearchLine l;
    DBSearch_Get_Line(i, &l);
    if (l.Linker == 0) l.Linker = Search_And;
    bool result;
    if (l.FileID == BaseFileID) {
      result = Match_Line(l, aRecID, aRecID);
    } else {
      if (l.FileID != fetched) {
        haveChildren = Fetch_Children(DB, l.FileID, aRecID, &children);
        fetched = l.FileID;
        if (!haveChildren) Bug_Str("Couldn't get 12ManyREcTbl!");
      }
      result = haveChildren &&
               Combine(MultiVal, children, [&](uint16_t aChild) { return Match_Line(l, aRecID, aChild); });
    }
    stack.push_back(Pending{result, l.Linker});
    if (!l.LParen) Reduce(&stack);
    if (l.RParen) Reduce(&stack);
  }
  return stack.back().mResult;
}

// ---- keys as text ---------------------------------------------------------------------------------

namespace {
struct Offered {
  cStr mName;
  uint16_t mFileID, mFldID;
  int16_t mDTyp;
};

// The fields a key may name: the base file's, then the subfields of its
// special fields, named after their owner.
void Offered_Flds(cDB *aDB, uint16_t aFileID, std::deque<Offered> *aOut) {
  cDBFile *file = aDB ? aDB->DB_Get_File(aFileID) : nullptr;
  for (int32_t pos = 1; file && pos <= file->DBFile_Get_LastFldPos(); ++pos) {
    cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos));
    if (!fld) continue;
    cIMOneToManyFld *owner = dynamic_cast<cIMOneToManyFld *>(fld);
    if (!owner) {
      if (fld->Fld_Get_DTyp() <= 0) continue;
      aOut->emplace_back();
      aOut->back().mName.Str_Set(&fld->mName);
      aOut->back().mFileID = aFileID, aOut->back().mFldID = fld->mFldID, aOut->back().mDTyp = fld->Fld_Get_DTyp();
      continue;
    }
    cDBFile *sub = aDB->DB_Get_File(owner->mChildFileID);
    for (int32_t sp = 1; sub && sp <= sub->DBFile_Get_LastFldPos(); ++sp) {
      cFld *sf = sub->DBFile_Get_Fld(sub->DBFile_Get_FldID_At_Pos(sp));
      if (!sf || !sf->mListed || sf->Fld_Get_DTyp() <= 0) continue;
      aOut->emplace_back();
      Offered &o = aOut->back();
      if (!owner->OneToManyFld_Edit_Thru_SubFld()) {
        o.mName.Str_Set(&owner->mName);
        o.mName.Str_Append_CStr(".");
      }
      o.mName.Str_Append(&sf->mName);
      o.mFileID = sub->mFileID, o.mFldID = sf->mFldID, o.mDTyp = sf->Fld_Get_DTyp();
    }
  }
}

// The value menu's choices: the two special values, then the fields.
void Offered_Choices(cDB *aDB, uint16_t aFileID, std::deque<Offered> *aOut) {
  aOut->resize(2);
  (*aOut)[0].mName.Str_Set_CStr("File Date");
  (*aOut)[0].mFileID = Search_Ref_Special, (*aOut)[0].mFldID = Search_Special_FileDate, (*aOut)[0].mDTyp = DTyp_Date;
  (*aOut)[1].mName.Str_Set_CStr("File Time");
  (*aOut)[1].mFileID = Search_Ref_Special, (*aOut)[1].mFldID = Search_Special_FileTime, (*aOut)[1].mDTyp = DTyp_Time;
  Offered_Flds(aDB, aFileID, aOut);
}

bool Is_Text(const cStr *aStr, const char *aText) { return aStr->Str_Cmp_CStr(aText) == 0 && aStr->mLen == CStr_Len(aText); }
}  // namespace

bool DBSearch::DBSearch_Set_KeyVal_From_Menu(int32_t aLine, int32_t aChoice) {
  SearchLine l;
  if (!DBSearch_Get_Line(aLine, &l)) return false;
  std::deque<Offered> offered;
  Offered_Choices(DB, BaseFileID, &offered);
  if (aChoice < 1 || aChoice > static_cast<int32_t>(offered.size())) return false;
  const Offered &o = offered[static_cast<size_t>(aChoice - 1)];
  if (o.mDTyp != l.DTyp) {
    Bug_Str("Field/Value MisMatch ...");
    return false;
  }
  return DBSearch_Set_KeyRef(aLine, o.mFileID, o.mFldID);
}

bool DBSearch::DBSearch_Set_KeyVal_From_Str(int32_t aLine, const cStr *aText) {
  SearchLine l;
  if (!aText || !DBSearch_Get_Line(aLine, &l)) return false;
  l.WildCard = 0;
  Put_Line(aLine, l);
  if (Is_Text(aText, "---")) return DBSearch_Set_NoValue(aLine);
  int32_t n = aText->mLen;
  if (n >= 3 && aText->Str_Get_Char(0) == '[' && aText->Str_Get_Char(n - 1) == ']') {
    cStr inner;
    aText->Str_Get_Substr(&inner, 1, n - 2);
    std::deque<Offered> offered;
    Offered_Choices(DB, BaseFileID, &offered);
    for (const Offered &o : offered) {
      if (o.mName.Str_CmpN(&inner, inner.mLen) != 0 || o.mName.mLen < inner.mLen) continue;
      if (o.mDTyp != l.DTyp) {
        Bug_Str("Field/Value MisMatch ...");
        return false;
      }
      return DBSearch_Set_KeyRef(aLine, o.mFileID, o.mFldID);
    }
  }
  cFld *fld = DB ? DB->DB_Get_Fld(l.FileID, l.FldID) : nullptr;
  if (!fld) return false;
  cStr text;
  text.Str_Set(aText);
  if (fld->Fld_Get_DTyp() == DTyp_Text && text.mLen >= 2) {
    if (text.Str_Get_Char(0) == '*') l.WildCard += 1, text.Str_Delete(0, 0);
    if (text.mLen >= 1 && text.Str_Get_Char(text.mLen - 1) == '*') l.WildCard += 2, text.Str_Delete(text.mLen - 1, text.mLen - 1);
  }
  FldValRef ref = {};
  if (!fld->Fld_Str_To_Val(&text, nullptr, &ref)) return false;
  Put_Line(aLine, l);
  return DBSearch_Set_KeyVal(aLine, ref.mBlock, ref.mOffset, ref.mPtr, ref.mLen);
}

void DBSearch::DBSearch_Get_KeyVal_Str(int32_t aLine, cStr *aOut) {
  aOut->Str_Clear();
  SearchLine l;
  cFld *fld = DBSearch_Get_Fld(aLine);
  if (!fld || !DBSearch_Get_Line(aLine, &l)) return;
  if (l.KeyLen == Search_KeyLen_None) {
    aOut->Str_Set_CStr("---");
    return;
  }
  if (l.KeyLen == Search_KeyLen_Ref) {
    uint16_t ref[2];
    memcpy(ref, l.KeyVal, 4);
    aOut->Str_Set_CStr("[");
    cFld *to = DB->DB_Get_Fld(ref[0], ref[1]);
    if (ref[0] == Search_Ref_Special) aOut->Str_Append_CStr(ref[1] == Search_Special_FileTime ? "File Time" : "File Date");
    else if (to) aOut->Str_Append(&to->mName);
    else aOut->Str_Append_CStr("?");
    aOut->Str_Append_CStr("]");
    return;
  }
  fld->Fld_Val_To_Str(FldValRef_Make(l.KeyVal, 0, nullptr, l.KeyLen), nullptr, aOut);
  if (l.DTyp != DTyp_Text) return;
  if (l.WildCard == 1 || l.WildCard == 3) aOut->Str_Insert_Char(0, '*');
  if (l.WildCard == 2 || l.WildCard == 3) aOut->Str_Insert_Char(Str_End, '*');
}

// ---- fields changed --------------------------------------------------------------------------------

void DBSearch::Invalidate_Line(int32_t aLine) {
  DBSearch_Set_NoValue(aLine);
  if (gInvalidTip) gInvalidTip();
  Invalid = 1;
}

void DBSearch::DBSearch_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t, bool aChanged, bool aDeleted) {
  if (!aChanged && !aDeleted) return;
  cFld *fld = DB ? DB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  for (int32_t i = 1; i <= DBSearch_Num_Lines(); ++i) {
    SearchLine l;
    DBSearch_Get_Line(i, &l);
    bool onFld = l.FileID == aFileID && l.FldID == aFldID;
    if (onFld && (aDeleted || (fld && fld->Fld_Get_DTyp() <= 0))) {
      if (gInvalidTip) gInvalidTip();
      Invalid = 1;
      Disp_Hdl(l.KeyVal);
      SearchTbl->VLT_Delete_Line(i--);
      continue;
    }
    uint16_t ref[2] = {0, 0};
    if (l.KeyLen == Search_KeyLen_Ref && l.KeyVal) memcpy(ref, l.KeyVal, 4);
    if (ref[0] == aFileID && ref[1] == aFldID) {
      Invalidate_Line(i);
      continue;
    }
    if (!onFld || !aChanged) continue;
    bool converted = false;
    if (l.KeyLen >= 0 && fld) {
      cStr text;
      text.Str_Set_DTyp_Val(l.DTyp, l.KeyVal, 0, nullptr, l.KeyLen);
      FldValRef ref2 = {};
      if (fld->Fld_Str_To_Val(&text, nullptr, &ref2)) {
        l.DTyp = fld->Fld_Get_DTyp();
        Put_Line(i, l);
        converted = DBSearch_Set_KeyVal(i, ref2.mBlock, ref2.mOffset, ref2.mPtr, ref2.mLen);
      }
    }
    if (!converted) Invalidate_Line(i);
  }
}

void DBSearch::DBSearch_Dump(const char *aLabel) {
  Bug_Str("Dump DBSearch");
  Bug_Str_Text("aDumpStr", aLabel ? aLabel : "");
  Bug_Separator();
  char name[256];
  mName.Str_To_ANSI(name, sizeof name);
  Bug_Str_Text("Search Name: ", name);
  Bug_Str_Long("BaseFileID = ", BaseFileID);
  Bug_Heading("SearchTbl: FileID, FldID, Comp, Linker");
  for (int32_t i = 1; i <= DBSearch_Num_Lines(); ++i) {
    SearchLine l;
    DBSearch_Get_Line(i, &l);
    Bug_TblLine_4Long(i, l.FileID, l.FldID, l.Comp, l.Linker);
    cStr key;
    DBSearch_Get_KeyVal_Str(i, &key);
    key.Str_To_ANSI(name, sizeof name);
    Bug_Str_Text("*** KeyVal: ", name);
  }
}

// ---- stream ---------------------------------------------------------------------------------------

namespace {
ErrCd Put_Key(cRWBf *aBuf, const SearchLine &l) {
  const uint8_t *k = l.KeyVal;
  if (l.KeyLen == Search_KeyLen_Ref) {
    uint16_t ref[2] = {0, 0};
    if (k) memcpy(ref, k, 4);
    ErrCd err = aBuf->RWBf_Put_UShort(ref[0]);
    return err ? err : aBuf->RWBf_Put_UShort(ref[1]);
  }
  switch (l.DTyp) {
    case DTyp_Text: {
      cStr s;
      if (l.KeyLen >= 2 && k) s.Str_Set_WChars(reinterpret_cast<const UniChar *>(k), l.KeyLen / 2);
      return s.Str_PutTo_RWBf(aBuf);
    }
    case DTyp_Double: {
      double d = 0;
      memcpy(&d, k, 8);
      return aBuf->RWBf_Put_Double(d);
    }
    case DTyp_Long:
    case DTyp_Date: {
      int32_t v = 0;
      memcpy(&v, k, 4);
      return aBuf->RWBf_Put_Long(v);
    }
    case DTyp_Short:
    case DTyp_UShort:
    case DTyp_Time: {
      int16_t v = 0;
      memcpy(&v, k, 2);
      return aBuf->RWBf_Put_Short(v);
    }
    default: return 0;
  }
}

// Reads a key into a new block; a text key's length is its string's.
ErrCd Get_Key(cRWBf *aBuf, SearchLine *l) {
  if (l->KeyLen == Search_KeyLen_Ref) {
    uint16_t ref[2] = {0, 0};
    ErrCd err = aBuf->RWBf_Get_UShort(&ref[0]);
    if (!err) err = aBuf->RWBf_Get_UShort(&ref[1]);
    if (err) return err;
    if (!(l->KeyVal = New_Key(4, l->DTyp))) return ErrStream;
    memcpy(l->KeyVal, ref, 4);
    return 0;
  }
  if (l->KeyLen < Search_KeyLen_None) return aBuf->mErr = ErrStream;
  bool none = l->KeyLen == Search_KeyLen_None;
  if (l->DTyp == DTyp_Text) {
    cStr s;
    ErrCd err = s.Str_GetFrom_RWBf(aBuf);
    if (err) return err;
    int32_t bytes = s.mLen * 2;
    if (!(l->KeyVal = New_Key(none ? Search_Empty_Key : bytes, l->DTyp))) return ErrStream;
    if (!none) {
      s.Str_Copy_To_Wide(reinterpret_cast<UniChar *>(l->KeyVal), s.mLen, false);
      l->KeyLen = static_cast<int16_t>(bytes > MaxShort ? MaxShort - 1 : bytes);
    }
    return 0;
  }
  int32_t size = Key_Size(l->DTyp);
  if (!(l->KeyVal = New_Key(none ? Search_Empty_Key : size, l->DTyp))) return ErrStream;
  if (!none) l->KeyLen = static_cast<int16_t>(size);
  ErrCd err = 0;
  if (l->DTyp == DTyp_Double) {
    double d = 0;
    err = aBuf->RWBf_Get_Double(&d);
    memcpy(l->KeyVal, &d, 8);
  } else if (size == 4) {
    int32_t v = 0;
    err = aBuf->RWBf_Get_Long(&v);
    memcpy(l->KeyVal, &v, 4);
  } else if (size == 2) {
    int16_t v = 0;
    err = aBuf->RWBf_Get_Short(&v);
    memcpy(l->KeyVal, &v, 2);
  }
  return err;
}
}  // namespace

ErrCd DBSearch::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  Version = DBSearch_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(Version);
  if (!err) err = mName.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(BaseFileID);
  if (!err) err = aBuf->RWBf_Put_UChar(Invalid);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  int32_t n = DBSearch_Num_Lines();
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; i <= n && !err; ++i) {
    SearchLine l;
    DBSearch_Get_Line(i, &l);
    const int16_t w[7] = {static_cast<int16_t>(l.FileID), static_cast<int16_t>(l.FldID), l.Comp, l.Linker,
                          l.WildCard, l.DTyp, l.KeyLen};
    for (int k = 0; k < 7 && !err; ++k) err = aBuf->RWBf_Put_Short(w[k]);
    if (!err) err = Put_Key(aBuf, l);
    if (!err) err = aBuf->RWBf_Put_UChar(l.LParen);
    if (!err) err = aBuf->RWBf_Put_UChar(l.RParen);
  }
  if (!err) err = aBuf->RWBf_Put_Short(MultiVal);
  return mErr = err;
}

ErrCd DBSearch::Get_Lines(cRWBf *aBuf) {
  uint16_t format = 0;
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&format);
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  if (err) return err;
  // a line takes 16 bytes at least
  if (format != 1 || n < 0 || n > aBuf->RWBf_Bytes_Left() / 16) return aBuf->mErr = ErrStream;
  for (int32_t i = 1; i <= n; ++i) {
    int16_t w[7];
    for (int k = 0; k < 7 && !err; ++k) err = aBuf->RWBf_Get_Short(&w[k]);
    if (err) return err;
    SearchLine l = {static_cast<uint16_t>(w[0]), static_cast<uint16_t>(w[1]), w[2], w[3], w[4], w[5], w[6], nullptr, 0, 0};
    err = Get_Key(aBuf, &l);
    if (!err && !SearchTbl->VLT_Insert_Line(SearchTbl->mNumLines + 1, &l)) err = ErrStream;
    if (err) {
      Disp_Hdl(l.KeyVal);
      return err;
    }
    SearchLine *p = reinterpret_cast<SearchLine *>(SearchTbl->VLT_LinePtr_NoCheck(SearchTbl->mNumLines));
    uint8_t lp = 0, rp = 0;
    err = aBuf->RWBf_Get_UChar(&lp);
    if (!err) err = aBuf->RWBf_Get_UChar(&rp);
    if (err) return err;
    SearchLine done;
    memcpy(&done, p, sizeof done);
    done.LParen = lp, done.RParen = rp;
    memcpy(p, &done, sizeof done);
  }
  return 0;
}

// Lines of 56 bytes: seven words, 40 key bytes (1-byte text), two brackets.
ErrCd DBSearch::Get_Old_Lines(cRWBf *aBuf) {
  cVLT *old = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!old) return aBuf->mErr ? aBuf->mErr : ErrStream;
  ErrCd err = old->mNumLines > 0 && old->mSizeLine != Search_Old_Line ? ErrStream : 0;
  for (int32_t i = 1; i <= old->mNumLines && !err; ++i) {
    ByteRdr rdr(old->VLT_LinePtr_NoCheck(i), Search_Old_Line, aBuf->RWBf_Order());
    int16_t w[7];
    for (int16_t &x : w) x = rdr.Get_I16();
    SearchLine l = {static_cast<uint16_t>(w[0]), static_cast<uint16_t>(w[1]), w[2], w[3], w[4], w[5], w[6], nullptr, 0, 0};
    const uint8_t *key = rdr.Here();
    ByteRdr krdr(key, Search_Old_Key, aBuf->RWBf_Order());
    rdr.Skip(Search_Old_Key);
    l.LParen = rdr.Get_U8();
    l.RParen = rdr.Get_U8();
    bool ref = l.KeyLen == Search_KeyLen_Ref;
    if (!ref && (l.KeyLen < Search_KeyLen_None || l.KeyLen > Search_Old_Key)) {
      err = ErrStream;
      break;
    }
    bool none = l.KeyLen == Search_KeyLen_None;
    int32_t len = ref ? 4 : none ? Search_Empty_Key : (l.DTyp == DTyp_Text ? 2 * l.KeyLen : l.KeyLen);
    if (!(l.KeyVal = New_Key(len, l.DTyp))) {
      err = ErrStream;
      break;
    }
    if (ref) {
      uint16_t r[2] = {krdr.Get_U16(), krdr.Get_U16()};
      memcpy(l.KeyVal, r, 4);
    } else if (!none && l.DTyp == DTyp_Text) {
      for (int32_t c = 0; c < l.KeyLen; ++c) {
        UniChar ch = key[c];
        memcpy(l.KeyVal + 2 * c, &ch, 2);
      }
      l.KeyLen = static_cast<int16_t>(2 * l.KeyLen);
    } else if (!none) {
      int32_t size = Key_Size(l.DTyp);
      if (size == 8) {
        uint64_t u = krdr.Get_U64();
        memcpy(l.KeyVal, &u, 8);
      } else if (size == 4) {
        uint32_t u = krdr.Get_U32();
        memcpy(l.KeyVal, &u, 4);
      } else if (size == 2) {
        uint16_t u = krdr.Get_U16();
        memcpy(l.KeyVal, &u, 2);
      }
      l.KeyLen = static_cast<int16_t>(size);   // a key of a type without one keeps nothing
    }
    if (!SearchTbl->VLT_Insert_Line(SearchTbl->mNumLines + 1, &l)) {
      Disp_Hdl(l.KeyVal);
      err = ErrStream;
    }
  }
  Disp_Obj(old);
  return err;
}

ErrCd DBSearch::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  Disp_Obj(SearchTbl);
  SearchTbl = static_cast<cSearchTbl *>(VLT_New(new cSearchTbl, sizeof(SearchLine)));
  DB = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!SearchTbl) err = ErrStream;
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err && (Version < 1 || Version > DBSearch_Version)) err = aBuf->mErr = ErrStream;
  if (!err && Version > 3) {
    err = mName.Str_GetFrom_RWBf(aBuf);
  } else if (!err) {
    char name[256];
    err = aBuf->RWBf_Get_CStr(name, sizeof name);
    if (!err) mName.Str_Set_ANSI(name);
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&BaseFileID);
  Invalid = 0;
  if (!err && Version > 1) err = aBuf->RWBf_Get_UChar(&Invalid);
  if (!err) err = Version > 3 ? Get_Lines(aBuf) : Get_Old_Lines(aBuf);
  MultiVal = Search_All;
  if (!err && Version > 2) err = aBuf->RWBf_Get_Short(&MultiVal);
  return mErr = err;
}
