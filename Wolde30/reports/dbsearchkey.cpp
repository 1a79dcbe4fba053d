// Search keys typed as text, chosen from the value menu and shown; lines
// repaired or dropped when a field they use changes; the dump.
#include <cstring>
#include <deque>

#include "bug.h"
#include "db.h"
#include "dbsearch.h"
#include "imdb.h"
#include "imdoc.h"
#include "imfld.h"
#include "msg.h"

namespace {
SearchInvalidTipProc gInvalidTip = nullptr;
}  // namespace

void DBSearch_Install_Invalid_Tip(SearchInvalidTipProc aProc) { gInvalidTip = aProc; }

namespace {
struct Offered {
  cStr mName;
  uint16_t mFileID, mFldID;
  int16_t mDTyp;
};

// The fields a key may name: the search and sort field table of the base
// file, the list the value menu shows, each by its full name, so that a
// menu choice and a bracketed name find the field the user saw.
void Offered_Flds(cDB *aDB, uint16_t aFileID, std::deque<Offered> *aOut) {
  cVLT *tbl = IMDB_Build_SearchSort_FldTbl(aDB, aFileID);
  for (int32_t i = 1; tbl && i <= tbl->mNumLines; ++i) {
    uint16_t ids[2] = {0, 0};
    tbl->VLT_Get_Line_Bytes(i, 0, ids, 4);
    cFld *fld = aDB->DB_Get_Fld(ids[0], ids[1]);
    aOut->emplace_back();
    Offered &o = aOut->back();
    IMDB_Get_Fld_FullName(aDB, &o.mName, fld, true, true, false);
    o.mFileID = ids[0], o.mFldID = ids[1], o.mDTyp = fld ? fld->Fld_Get_DTyp() : 0;
  }
  Disp_Obj(tbl);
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

// The choice a bracketed name means: the first whose whole name it is, else
// the first whose name begins with it (a name that begins another, earlier
// one can still be named); null when none.
const Offered *Named_Choice(const std::deque<Offered> &aChoices, const cStr &aName) {
  for (const Offered &o : aChoices)
    if (o.mName.mLen == aName.mLen && o.mName.Str_CmpN(&aName, aName.mLen) == 0) return &o;
  for (const Offered &o : aChoices)
    if (o.mName.mLen >= aName.mLen && o.mName.Str_CmpN(&aName, aName.mLen) == 0) return &o;
  return nullptr;
}

// What the user is told: the mismatch of a reference and a line's type, and
// the field's invalid-entry alert for a text it does not take, through the
// documents' message path (and so the trace).
constexpr int16_t kMsgMisMatch = 9;   // "Field/Value MisMatch ..."

void Tell_MisMatch() {
  Bug_Str("Field/Value MisMatch ...");
  Doc_Tell_Message(DocMsg_List, kMsgMisMatch);
}

// The entry kind of a field's text, as its editor's filter would be: any
// text, a number, a date or a time.
int16_t Entry_Type(int16_t aDTyp) {
  switch (aDTyp) {
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short:
    case DTyp_UShort: return 4;
    case DTyp_Date: return 5;
    case DTyp_Time: return 6;
    default: return 0;
  }
}

void Tell_Invalid_Entry(int16_t aDTyp) {
  int16_t item = Msg_Invalid_Entry_Item(0, Entry_Type(aDTyp));
  if (item) Doc_Tell_Message(Msg_List_Info, item);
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
    Tell_MisMatch();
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
    if (const Offered *o = Named_Choice(offered, inner)) {
      if (o->mDTyp != l.DTyp) {
        Tell_MisMatch();
        return false;
      }
      return DBSearch_Set_KeyRef(aLine, o->mFileID, o->mFldID);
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
  if (!fld->Fld_Str_To_Val(&text, nullptr, &ref)) {
    Tell_Invalid_Entry(fld->Fld_Get_DTyp());
    return false;
  }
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
    cStr name;
    IMDB_Get_Fld_FullName(DB, &name, to, true, true, false);   // typed back, it names the same field
    if (ref[0] == Search_Ref_Special) aOut->Str_Append_CStr(ref[1] == Search_Special_FileTime ? "File Time" : "File Date");
    else if (to) aOut->Str_Append(&name);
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

namespace {
// The one-time tip "Invalid Search": the search no longer finds what it did.
void Show_Invalid_Tip() {
  Bug_Str("Invalid Search");
  if (gInvalidTip) gInvalidTip();
}
}  // namespace

// A key on a field of another type is turned into text as the field turned
// its values (its own date style, its own decimals), so that the key and the
// converted values stay alike; without the old field, in the type's style.
void DBSearch::Key_To_Old_Text(uint16_t aFileID, uint16_t aFldID, const SearchLine &aLine, cStr *aText) {
  cFld *old = DB->DB_Get_Replaced_Fld(aFileID, aFldID);
  if (old && old->Fld_Get_DTyp() == aLine.DTyp)
    old->Fld_Val_To_Str(FldValRef_Make(aLine.KeyVal, 0, nullptr, aLine.KeyLen), nullptr, aText);
  else
    aText->Str_Set_DTyp_Val(aLine.DTyp, aLine.KeyVal, 0, nullptr, aLine.KeyLen);
}

void DBSearch::Invalidate_Line(int32_t aLine) {
  DBSearch_Set_NoValue(aLine);
  Show_Invalid_Tip();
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
      Show_Invalid_Tip();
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
      Key_To_Old_Text(aFileID, aFldID, l, &text);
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
