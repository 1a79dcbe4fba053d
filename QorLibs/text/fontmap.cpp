// The document font map: entries, use counts, resolution by name, and its
// two stream forms.
#include "fontmap.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "bug.h"
#include "rwbf.h"
#include "sysfonttbl.h"

namespace {
constexpr int16_t kEntrySize = sizeof(FontMapEntry);
constexpr int32_t kResolvePrefix = 8;
const char kDefaultName[] = "Arial";

cStr *New_Str() { return new (std::nothrow) cStr; }

size_t Old_Name_Len(const char *aName) {
  size_t n = 0;
  while (n < FontMap_Old_Name && aName[n]) ++n;
  return n;
}
}  // namespace

FontMap *FontMap_Init(FontMap *aStorage) {
  return static_cast<FontMap *>(VLT_New(aStorage, kEntrySize));
}

void FontMap::Obj_Init() {
  cTrimVLT::Obj_Init();
  mSizeLine = kEntrySize;
  mVersion = 1;
  mDefName = New_Str();
  if (!mDefName) {
    mErr = ErrStream;
    return;
  }
  FontMap_Set_Default_Font();
}

void FontMap::Obj_Dispose() {
  delete mDefName;
  mDefName = nullptr;
  cTrimVLT::Obj_Dispose();
}

// Only lines of entries own names: lines of the old form are plain bytes.
void FontMap::VLT_Disp_Lines() {
  if (mSizeLine == kEntrySize)
    for (int32_t i = 1; i <= mNumLines; ++i) {
      FontMapEntry *e = reinterpret_cast<FontMapEntry *>(VLT_LinePtr_NoCheck(i));
      delete e->mName;
      e->mName = nullptr;
    }
  mNumLines = 0;
}

void FontMap::FontMap_Set_Default_Font() {
  if (!mDefName) mDefName = New_Str();
  if (!mDefName) return;
  mDefName->Str_Set_CStr(kDefaultName);
  mDefID = Font_Find_By_Name(mDefName, mDefName->mLen);
  // A machine without the default face (a bare Wine) draws the default with
  // its first installed family, so new text never gets an empty font; the
  // name stays, and finds the face again where it is installed.
  if (mDefID < 1 && Font_Count() > 0) mDefID = 1;
}

void FontMap::FontMap_Resolve() {
  mDefID = mDefName ? Font_Find_By_Name(mDefName, kResolvePrefix) : 0;
  if (mDefID < 1) FontMap_Set_Default_Font();
  for (int32_t i = 1; i <= mNumLines; ++i) {
    FontMapEntry *e = FontMap_Entry(int16_t(i));
    if (!e->mCount) continue;
    int16_t id = 0;
    if (e->mName) {
      id = Font_Find_By_Name(e->mName, 0);
      if (id < 1) id = Font_Find_By_Name(e->mName, kResolvePrefix);
    }
    e->mID = id < 1 ? 0 : id;
  }
}

FontMapEntry *FontMap::FontMap_Entry(int16_t aIndex) {
  return reinterpret_cast<FontMapEntry *>(VLT_Get_LinePtr(aIndex));
}

int16_t FontMap::FontMap_Get_FontID(int16_t aIndex) {
  FontMapEntry *e = FontMap_Entry(aIndex);
  return e && e->mID != 0 ? e->mID : mDefID;
}

int16_t FontMap::FontMap_Find_Index(int16_t aSysID) {
  if (aSysID == mDefID) return 0;
  for (int32_t i = 1; i <= mNumLines; ++i)
    if (FontMap_Entry(int16_t(i))->mID == aSysID) return int16_t(i);
  return NilShort;
}

int16_t FontMap::FontMap_Add_Entry(int16_t aIndex, int16_t aSysID) {
  if (aIndex == 0) return 0;
  if (aIndex < 0) aIndex = static_cast<int16_t>(VLT_Find_First_Empty());
  FontMapEntry e{aSysID, 1, New_Str()};
  if (!e.mName) return 0;
  Font_Get_Name(aSysID, e.mName);
  FontMapEntry *old = FontMap_Entry(aIndex);
  cStr *oldName = old ? old->mName : nullptr;
  VLT_Set_Line(aIndex, &e);
  FontMapEntry *now = FontMap_Entry(aIndex);
  if (!now || now->mName != e.mName) {   // the table could not grow
    delete e.mName;
    return 0;
  }
  delete oldName;
  return aIndex;
}

int16_t FontMap::FontMap_Get_Index(int16_t aSysID, bool aAdd) {
  int16_t index = FontMap_Find_Index(aSysID);
  if (index != NilShort) return index;
  return aAdd ? FontMap_Add_Entry(NilShort, aSysID) : static_cast<int16_t>(VLT_Find_First_Empty());
}

int16_t FontMap::FontMap_Add_Ref(int16_t aIndex, int16_t aSysID) {
  if (aIndex == 0) return 0;
  FontMapEntry *e = FontMap_Entry(aIndex);
  if (e && e->mCount != 0) return e->mCount < MaxShort ? ++e->mCount : e->mCount;
  return FontMap_Add_Entry(aIndex, aSysID) ? 1 : 0;
}

int16_t FontMap::FontMap_Release(int16_t aIndex) {
  FontMapEntry *e = FontMap_Entry(aIndex);
  if (!e) return 0;
  if (e->mCount < 2) {
    delete e->mName;
    e->mName = nullptr;
    VLT_Clear_Line(aIndex);
    return 0;
  }
  return --e->mCount;
}

void FontMap::FontMap_Dump(const char *aTitle) {
  if (!wBugMode) return;
  Bug_Str(aTitle);
  char name[64], line[128];
  if (mDefName) mDefName->Str_To_ANSI(name, sizeof name);
  snprintf(line, sizeof line, "%s, %d", mDefName ? name : "", mDefID);
  Bug_Str(line);
  for (int32_t i = 1; i <= mNumLines; ++i) {
    FontMapEntry *e = FontMap_Entry(int16_t(i));
    if (e->mName) e->mName->Str_To_ANSI(name, sizeof name);
    snprintf(line, sizeof line, "ID #%d - %d, %d, %s", int(i), e->mID, e->mCount, e->mName ? name : "---");
    Bug_Str(line);
  }
}

// ---- stream -------------------------------------------------------------------------------

ErrCd FontMap::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cTrimVLT::Obj_PutFlds_RWBf(aBuf);
  cStr none;
  if (!err) err = aBuf->RWBf_Put_ULong(mVersion);
  if (!err) err = (mDefName ? mDefName : &none)->Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(mDefID);
  if (!err) err = aBuf->RWBf_Put_Long(mNumLines);
  for (int32_t i = 1; i <= mNumLines && !err; ++i) {
    FontMapEntry *e = FontMap_Entry(int16_t(i));
    err = aBuf->RWBf_Put_Short(e->mID);
    if (!err) err = aBuf->RWBf_Put_Short(e->mCount);
    if (!err && e->mCount > 0) err = (e->mName ? e->mName : &none)->Str_PutTo_RWBf(aBuf);
  }
  return mErr = err;
}

void FontMap::Obj_Get_Image(ByteRdr &aRdr) {
  cTrimVLT::Obj_Get_Image(aRdr);
  aRdr.Skip(4);   // the table's data word
  memset(mOldName, 0, sizeof mOldName);
  aRdr.Get_Bytes(mOldName, sizeof mOldName);
  aRdr.Skip(2);
  mOldDefID = aRdr.Get_I16();
}

ErrCd FontMap::FontMap_Fail(ErrCd aErr) {
  if (mSizeLine != kEntrySize) mNumLines = 0;   // raw lines are never taken for entries
  return mErr = aErr ? aErr : ErrStream;
}

ErrCd FontMap::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_VerNum() <= FontMap_Old_VerNum) return FontMap_Get_Old(aBuf);
  cObj::Obj_GetFrom_RWBf(aBuf);
  return Obj_GetFlds_RWBf(aBuf);
}

namespace {
// The table empty, ready for entries, whether its storage was made or not.
bool Reset_Entries(FontMap *aMap) {
  aMap->VLT_Disp_Lines();
  Disp_Hdl(aMap->mData);
  aMap->mData = Hdl_New(0);
  aMap->mSizeLine = kEntrySize;
  if (!aMap->mDefName) aMap->mDefName = New_Str();
  return aMap->mData && aMap->mDefName;
}

// One entry read: id, count and, for a count above 0, its name.
ErrCd Get_Entry(cRWBf *aBuf, FontMapEntry *aEntry) {
  *aEntry = FontMapEntry{0, 0, nullptr};
  ErrCd err = aBuf->RWBf_Get_Short(&aEntry->mID);
  if (!err) err = aBuf->RWBf_Get_Short(&aEntry->mCount);
  if (err) return err;
  if (aEntry->mCount < 0) aEntry->mCount = 0;   // a count below 0 names no use
  if (aEntry->mCount == 0) return 0;
  aEntry->mName = New_Str();
  if (!aEntry->mName) return ErrStream;
  err = aEntry->mName->Str_GetFrom_RWBf(aBuf);
  if (err) {
    delete aEntry->mName;
    aEntry->mName = nullptr;
  }
  return err;
}
}  // namespace

ErrCd FontMap::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cTrimVLT::Obj_GetFlds_RWBf(aBuf);
  if (!Reset_Entries(this)) return FontMap_Fail(ErrStream);
  ErrCd err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err && mVersion != 1) err = ErrStream;   // a form this program does not know
  if (!err) err = mDefName->Str_GetFrom_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&mDefID);
  int32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  if (!err && (n < 0 || n > MaxShort || int64_t(n) * 4 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  for (int32_t i = 1; i <= n && !err; ++i) {
    FontMapEntry e;
    err = Get_Entry(aBuf, &e);
    if (err) break;
    VLT_Set_Line(i, &e);
    FontMapEntry *held = FontMap_Entry(int16_t(i));
    if (e.mName && (!held || held->mName != e.mName)) {
      delete e.mName;
      err = ErrStream;
    }
  }
  if (err) return FontMap_Fail(err);
  FontMap_Resolve();
  return mErr = 0;
}

ErrCd FontMap::FontMap_Get_Old(cRWBf *aBuf) {
  ErrCd err = cTrimVLT::Obj_GetFrom_RWBf(aBuf);
  if (err) return FontMap_Fail(err);
  if (mNumLines > MaxShort || (mNumLines > 0 && mSizeLine != FontMap_Old_Line)) return FontMap_Fail(ErrStream);
  int32_t n = mNumLines;
  Hdl raw = n ? Hdl_New_From_Ptr(mData, n * FontMap_Old_Line) : nullptr;
  mNumLines = 0;
  if ((n && !raw) || !Reset_Entries(this)) {
    Disp_Hdl(raw);
    return FontMap_Fail(ErrStream);
  }
  mDefName->Str_Set_ANSI_N(mOldName, int32_t(Old_Name_Len(mOldName)));
  mDefID = mOldDefID;
  mVersion = 1;
  ByteRdr rdr(raw, size_t(n) * FontMap_Old_Line, aBuf->RWBf_Order());
  for (int32_t i = 1; i <= n; ++i) {
    FontMapEntry e{rdr.Get_I16(), rdr.Get_I16(), nullptr};
    char name[FontMap_Old_Name];
    rdr.Get_Bytes(name, sizeof name);
    if (e.mCount < 0) e.mCount = 0;
    if (e.mCount >= 1 && (e.mName = New_Str()) != nullptr) e.mName->Str_Set_ANSI_N(name, int32_t(Old_Name_Len(name)));
    VLT_Set_Line(i, &e);
    FontMapEntry *held = FontMap_Entry(int16_t(i));
    if (e.mName && (!held || held->mName != e.mName)) delete e.mName;
  }
  Disp_Hdl(raw);
  FontMap_Resolve();
  return mErr = 0;
}
