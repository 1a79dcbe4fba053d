// The stored form of search definitions: every version read, the current
// one written, keys by their type.
#include <cstring>

#include "bytes.h"
#include "dbsearch.h"
#include "rwbf.h"

namespace {
// The stored length of a number key is kept: a length of 0 is a key without
// a value ("Cost =" with nothing after it), which compares as the type's
// nil; only the bytes the type holds were stored.
int16_t Kept_KeyLen(int16_t aKeyLen, int32_t aSize) {
  return static_cast<int16_t>(aKeyLen < aSize ? aKeyLen : aSize);
}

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
    if (!(l->KeyVal = Search_New_Key(4, l->DTyp))) return ErrStream;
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
    if (!(l->KeyVal = Search_New_Key(none ? Search_Empty_Key : bytes, l->DTyp))) return ErrStream;
    if (!none) {
      s.Str_Copy_To_Wide(reinterpret_cast<UniChar *>(l->KeyVal), s.mLen, false);
      l->KeyLen = static_cast<int16_t>(bytes > MaxShort ? MaxShort - 1 : bytes);
    }
    return 0;
  }
  int32_t size = Search_Key_Size(l->DTyp);
  if (!(l->KeyVal = Search_New_Key(none ? Search_Empty_Key : size, l->DTyp))) return ErrStream;
  if (!none) l->KeyLen = Kept_KeyLen(l->KeyLen, size);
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
    if (!(l.KeyVal = Search_New_Key(len, l.DTyp))) {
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
      int32_t size = Search_Key_Size(l.DTyp);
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
      l.KeyLen = Kept_KeyLen(l.KeyLen, size);   // a key of a type without one keeps nothing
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
    if (!err && name[0] && mName.Str_Is_Empty()) err = ErrStream;   // the name could not be kept
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&BaseFileID);
  Invalid = 0;
  if (!err && Version > 1) err = aBuf->RWBf_Get_UChar(&Invalid);
  if (!err) err = Version > 3 ? Get_Lines(aBuf) : Get_Old_Lines(aBuf);
  MultiVal = Search_All;
  if (!err && Version > 2) err = aBuf->RWBf_Get_Short(&MultiVal);
  return mErr = err;
}
