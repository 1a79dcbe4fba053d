// The find settings and the matching of the find text in a cell's text.
#include "findrep.h"

#include <string>

#include "rwbf.h"
#include "strlist.h"

cFindRepPrefs *wFindRepPrefs = nullptr;

namespace {

std::u16string Chars_Of(const cStr *aText) {
  std::u16string out(aText && aText->mLen > 0 ? size_t(aText->mLen) : 0, u'\0');
  if (!out.empty()) aText->Str_Copy_To_Wide(reinterpret_cast<UniChar *>(&out[0]), aText->mLen, false);
  return out;
}

// Printable 7-bit characters: between texts of these alone the locale
// comparison finds two texts of one length the same only where their
// characters are, their case folded when case is ignored (the hyphen and
// the apostrophe, which word sorting weighs apart, included).
bool Is_Plain(char16_t c) { return c >= 0x20 && c < 0x7F; }
char16_t Fold(char16_t c) { return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c; }

// Whether the comparisons may pass over positions without asking the
// locale: a find text and a cell of plain characters alone.
bool Plain_Pair(const std::u16string &aFind, const std::u16string &aCell) {
  for (char16_t c : aFind)
    if (!Is_Plain(c)) return false;
  for (char16_t c : aCell)
    if (!Is_Plain(c)) return false;
  return true;
}

// False where the locale comparison cannot find aLen characters the same
// (texts of a plain pair only); true leaves the answer to it.
bool May_Be_Same(const char16_t *aCell, const char16_t *aFind, int32_t aLen, bool aIgnoreCase) {
  for (int32_t i = 0; i < aLen; ++i) {
    char16_t c = aCell[i], f = aFind[i];
    if (aIgnoreCase ? Fold(c) != Fold(f) : c != f) return false;
  }
  return true;
}

bool Is_Word_Char(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

ErrCd Findrep_Put_Text(cRWBf *aBuf, const cStr *aText) {
  ErrCd err = aBuf->RWBf_Put_ULong(aText ? 1 : 0);
  return !err && aText ? aText->Str_PutTo_RWBf(aBuf) : err;
}

ErrCd Get_Text(cRWBf *aBuf, cStr **aText) {
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_ULong(&present);
  if (err || !present) return err;
  *aText = new cStr;
  return (*aText)->Str_GetFrom_RWBf(aBuf);
}

bool Same(const char16_t *a, const char16_t *b, int32_t aLen, bool aIgnoreCase) {
  return Text_Equal(reinterpret_cast<const UniChar *>(a), 2 * aLen, reinterpret_cast<const UniChar *>(b), 2 * aLen,
                    aIgnoreCase);
}

}  // namespace

void cFindRepPrefs::Obj_Dispose() {
  delete FindText;
  delete ReplText;
  FindText = ReplText = nullptr;
  cObj::Obj_Dispose();
}

ErrCd cFindRepPrefs::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = Findrep_Put_Text(aBuf, FindText);
  if (!err) err = Findrep_Put_Text(aBuf, ReplText);
  for (uint8_t v : {MatchCase, WholeWord, WrapAround, SearchCells, SearchSchdl, SelColOnly})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_UShort(MatchKind);
  return mErr = err;
}

ErrCd cFindRepPrefs::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  delete FindText;
  delete ReplText;
  FindText = ReplText = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = Get_Text(aBuf, &FindText);
  if (!err) err = Get_Text(aBuf, &ReplText);
  for (uint8_t *v : {&MatchCase, &WholeWord, &WrapAround, &SearchCells, &SearchSchdl, &SelColOnly})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = aBuf->RWBf_Get_UShort(&MatchKind);
  return mErr = err;
}

void FindRepPrefs_Make() {
  Disp_Obj(wFindRepPrefs);
  wFindRepPrefs = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
}

cFindRepPrefs *FindRepPrefs_Clone(const cFindRepPrefs *aSource, cFindRepPrefs *aTarget) {
  if (!aSource || !aTarget) {
    Disp_Obj(aTarget);
    return nullptr;
  }
  return static_cast<cFindRepPrefs *>(Obj_Copy_Via_Stream(const_cast<cFindRepPrefs *>(aSource), aTarget));
}

void FindRepPrefs_Set(const cFindRepPrefs *aPrefs) {
  cFindRepPrefs *copy = FindRepPrefs_Clone(aPrefs, new cFindRepPrefs);
  if (!copy) return;
  Disp_Obj(wFindRepPrefs);
  wFindRepPrefs = copy;
}

bool FindRep_Has_Find_Text(const cFindRepPrefs *aPrefs) {
  return aPrefs && aPrefs->FindText && !aPrefs->FindText->Str_Is_Empty();
}

bool FindRep_Match_Text(const cFindRepPrefs *aPrefs, const cStr *aCell, int32_t aStart, int32_t *aPos) {
  *aPos = 0;
  if (!FindRep_Has_Find_Text(aPrefs)) return false;
  const std::u16string find = Chars_Of(aPrefs->FindText), cell = Chars_Of(aCell);
  const bool ignoreCase = !aPrefs->MatchCase;
  const int32_t n = int32_t(find.size()), len = int32_t(cell.size());
  // Most cells are refused without the locale's comparison, called for
  // each position: it asks the system each time.
  const bool plain = Plain_Pair(find, cell);
  auto same = [&](int32_t aAt) {
    return (!plain || May_Be_Same(cell.data() + aAt, find.data(), n, ignoreCase)) &&
           Same(cell.data() + aAt, find.data(), n, ignoreCase);
  };
  if (aPrefs->MatchKind == FindRep_Is) return len == n && same(0);
  if (aStart < 0 || n > len - aStart) return false;
  switch (aPrefs->MatchKind) {
    case FindRep_StartsWith: return same(aStart);
    case FindRep_EndsWith:
      *aPos = len - n - aStart;
      return same(len - n);
    default:
      for (int32_t p = aStart; p + n <= len; ++p) {
        if (!same(p)) continue;
        *aPos = p - aStart;
        return true;
      }
      return false;
  }
}

bool FindRep_Is_Whole_Word(const cFindRepPrefs *aPrefs, const cStr *aCell, int32_t aPos, int32_t aLen) {
  if (!aPrefs->WholeWord) return true;
  if (aPos > 0 && Is_Word_Char(char16_t(aCell->Str_Get_Char(aPos - 1)))) return false;
  return !(aPos + aLen < aCell->mLen && Is_Word_Char(char16_t(aCell->Str_Get_Char(aPos + aLen))));
}

// Each candidate in turn: one refused (not a whole word, or the selection
// already) does not end the cell's search, so 'cat' is found in "concat cat".
bool FindRep_Match_Cell_Text(const cFindRepPrefs *aPrefs, const cStr *aCell, int32_t aStart, int32_t *aPos,
                             bool (*aAccept)(void *aCtx, int32_t aPos, int32_t aLen), void *aCtx) {
  const int32_t n = aPrefs->FindText ? aPrefs->FindText->mLen : 0;
  for (int32_t from = aStart; from <= aCell->mLen;) {
    int32_t at = 0;
    if (!FindRep_Match_Text(aPrefs, aCell, from, &at)) return false;
    int32_t pos = aPrefs->MatchKind == FindRep_Is ? 0 : from + at;
    if (FindRep_Is_Whole_Word(aPrefs, aCell, pos, n) && (!aAccept || aAccept(aCtx, pos, n))) {
      *aPos = pos;
      return true;
    }
    if (aPrefs->MatchKind != FindRep_Contains) return false;
    from = pos + 1;
  }
  return false;
}
