// Palette sets: records, side lists, row moves and the stream.
#include "palset.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "bug.h"
#include "rwbf.h"
#include "str.h"
#include "strlist.h"

namespace {

PalSetTabPalProc gTabPal = nullptr;

void *Pal_Of(cObj *aTab) { return aTab && gTabPal ? gTabPal(aTab) : nullptr; }

CtrlPalTabRec *Tab_At(cVLT *aTabs, int32_t aPos) {
  return aTabs ? reinterpret_cast<CtrlPalTabRec *>(aTabs->VLT_Get_LinePtr(aPos)) : nullptr;
}

bool Is_Break(cVLT *aList, int32_t aPos, const void *aBreak) {
  const uint8_t *p = aList->VLT_Get_LinePtr(aPos);
  return p && memcmp(p, aBreak, static_cast<size_t>(aList->mSizeLine)) == 0;
}

// A neighbour that is missing counts as a break.
bool Break_Or_Missing(cVLT *aList, int32_t aPos, const void *aBreak) {
  return !aList->VLT_Line_Valid(aPos) || Is_Break(aList, aPos, aBreak);
}

bool Dock_Side(int16_t aSide) { return aSide >= 0 && aSide < PalSet_Num_Sides; }

ErrCd Put_Side(cRWBf *aBuf, cVLT *aList) {
  ErrCd err = aBuf->RWBf_Put_Ptr(aList);
  if (err || !aList) return err;
  err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(aList->mNumLines));
  for (int32_t i = 1; !err && i <= aList->mNumLines; ++i) {
    uint32_t v;
    memcpy(&v, aList->VLT_LinePtr_NoCheck(i), 4);
    err = aBuf->RWBf_Put_ULong(v);
  }
  return err;
}

// Screen rectangles: four shorts in the stream's order, never scaled as
// document coordinates of the other byte order are.
ErrCd Put_Rect(cRWBf *aBuf, const Rect &r) {
  ErrCd err = 0;
  for (int16_t v : {r.left, r.top, r.right, r.bottom})
    if (!err) err = aBuf->RWBf_Put_Short(v);
  return err;
}

ErrCd Get_Rect(cRWBf *aBuf, Rect *r) {
  ErrCd err = 0;
  for (int16_t *v : {&r->left, &r->top, &r->right, &r->bottom})
    if (!err) err = aBuf->RWBf_Get_Short(v);
  return err;
}

}  // namespace

void PalSet_Install_TabPal(PalSetTabPalProc aProc) { gTabPal = aProc; }

// ---- creation and disposal -------------------------------------------------

cCtrlPalSet *PalSet_New(cCtrlPalSet *aStorage) {
  if (!aStorage) return nullptr;
  aStorage->mSizeLine = sizeof(CtrlPalRec);
  return static_cast<cCtrlPalSet *>(Obj_Finish_New(aStorage));
}

void cCtrlPalSet::Obj_Init() {
  mSizeLine = sizeof(CtrlPalRec);
  cTrimVLT::Obj_Init();
  mVersion = PalSet_VerNum;
  mToolbarVis = 1;
  mOwnsTabs = 1;
}

void cCtrlPalSet::Obj_Dispose() {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) continue;
    if (mOwnsTabs)
      for (int32_t t = 1; t <= r->mTabs->mNumLines; ++t) Disp_Obj(Tab_At(r->mTabs, t)->mTab);
    Disp_Obj(r->mTabs);
    r->mTabs = nullptr;
  }
  for (cVLT *&s : mSides) {
    Disp_Obj(s);
    s = nullptr;
  }
  cTrimVLT::Obj_Dispose();
}

// The set is written field by field: its image is the bare 2-byte tag.
cObj *cCtrlPalSet::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  ByteRdr rdr(aImage, aLen > 0 ? static_cast<size_t>(aLen) : 0, RWBf_Order_Of(aBuf));
  if (aLen != 2 || rdr.Get_I16() != VLT_Type) mErr = ErrStream;
  return this;
}

// ---- records ---------------------------------------------------------------

CtrlPalRec *cCtrlPalSet::PalSet_Rec_Ptr(int32_t aRec) {
  CtrlPalRec *r = reinterpret_cast<CtrlPalRec *>(VLT_Get_LinePtr(aRec));
  return r && r->mTabs ? r : nullptr;
}

bool cCtrlPalSet::PalSet_Get_Rec(int32_t aRec, CtrlPalRec *aOut) {
  CtrlPalRec *r = PalSet_Rec_Ptr(aRec);
  if (r) *aOut = *r;
  return r != nullptr;
}

int32_t cCtrlPalSet::PalSet_New_Palette(uint16_t aTabID, int16_t aSide, bool aNewRow, cObj *aTab) {
  CtrlPalRec r{};
  r.mTabs = VLT_New(new cVLT, sizeof(CtrlPalTabRec));
  if (!r.mTabs) return NilLong;
  CtrlPalTabRec t{NilShort, aTabID, aTab};
  if (!r.mTabs->VLT_Insert_Line(0, &t)) {
    Disp_Obj(r.mTabs);
    return NilLong;
  }
  r.mCurTabID = aTabID;
  r.mSide = aSide;
  r.mShown = 1;
  int32_t n = PalSet_Add_Rec(r, aNewRow);
  if (n == NilLong) Disp_Obj(r.mTabs);
  return n;
}

int32_t cCtrlPalSet::PalSet_Add_Rec(const CtrlPalRec &aRec, bool aNewRow) {
  int32_t n = mNumLines + 1;
  if (!VLT_Insert_Line(n, &aRec)) return NilLong;
  if (Dock_Side(aRec.mSide) && aRec.mShown) {
    if (aNewRow && PalSet_Side_Count(aRec.mSide) > 0) PalSet_Insert_Side_Entry(aRec.mSide, 0, PalSet_Break);
    PalSet_Insert_Side_Entry(aRec.mSide, 0, static_cast<uint32_t>(n));
  }
  return n;
}

cObj *cCtrlPalSet::PalSet_Find_Tab(uint16_t aTabID, uint8_t *aShown) {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) continue;
    for (int32_t t = 1; t <= r->mTabs->mNumLines; ++t)
      if (Tab_At(r->mTabs, t)->mTabID == aTabID) {
        if (aShown) *aShown = r->mShown;
        return Tab_At(r->mTabs, t)->mTab;
      }
  }
  return nullptr;
}

int32_t cCtrlPalSet::PalSet_Find_Rec_Of_Tab(uint16_t aTabID, CtrlPalRec *aOut) {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) continue;
    for (int32_t t = 1; t <= r->mTabs->mNumLines; ++t)
      if (Tab_At(r->mTabs, t)->mTabID == aTabID) {
        if (aOut) *aOut = *r;
        return i;
      }
  }
  return NilLong;
}

int32_t cCtrlPalSet::PalSet_Find_Rec_Of_Util(const void *aPal, const cObj *aExcluded) {
  if (!aPal) Bug_Beep_Str("aCtrlPalUtil == NIL!");
  for (int32_t i = 1; i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) continue;
    CtrlPalTabRec *first = Tab_At(r->mTabs, 1);
    if (!first || !first->mTab || first->mTab == aExcluded) continue;
    if (Pal_Of(first->mTab) == aPal) return i;
  }
  return NilLong;
}

void *cCtrlPalSet::PalSet_Get_Util(int32_t aRec) {
  CtrlPalRec *r = PalSet_Rec_Ptr(aRec);
  CtrlPalTabRec *first = r ? Tab_At(r->mTabs, 1) : nullptr;
  return first ? Pal_Of(first->mTab) : nullptr;
}

cVLT *cCtrlPalSet::PalSet_Get_TabIDs() {
  cVLT *ids = VLT_New(new cVLT, 2);
  for (int32_t i = 1; ids && i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    for (int32_t t = 1; r && t <= r->mTabs->mNumLines; ++t)
      ids->VLT_Insert_Value(0, Tab_At(r->mTabs, t)->mTabID);
  }
  return ids;
}

void cCtrlPalSet::PalSet_Show_Rec(int32_t aRec) {
  CtrlPalRec *r = PalSet_Rec_Ptr(aRec);
  if (!r || r->mShown) return;
  r->mShown = 1;
  if (!Dock_Side(r->mSide)) return;
  int16_t side = r->mSide;
  if (PalSet_Side_Count(side) > 0) PalSet_Insert_Side_Entry(side, 0, PalSet_Break);
  PalSet_Insert_Side_Entry(side, 0, static_cast<uint32_t>(aRec));
}

void cCtrlPalSet::PalSet_Hide_Rec(int32_t aRec) {
  CtrlPalRec *r = PalSet_Rec_Ptr(aRec);
  if (!r) return;
  if (Dock_Side(r->mSide)) PalSet_Unlink_Rec(r->mSide, aRec);
  r->mShown = 0;
}

void cCtrlPalSet::PalSet_Hide_Util(const void *aPal) { PalSet_Hide_Rec(PalSet_Find_Rec_Of_Util(aPal, nullptr)); }

void cCtrlPalSet::PalSet_Set_Side(const void *aPal, int16_t aSide) {
  CtrlPalRec *r = PalSet_Rec_Ptr(PalSet_Find_Rec_Of_Util(aPal, nullptr));
  if (r) r->mSide = aSide;
}

void cCtrlPalSet::PalSet_Set_Floating(const void *aPal, const Rect &aScreen) {
  int32_t n = PalSet_Find_Rec_Of_Util(aPal, nullptr);
  CtrlPalRec *r = PalSet_Rec_Ptr(n);
  if (!r) return;
  if (Dock_Side(r->mSide)) PalSet_Unlink_Rec(r->mSide, n);
  r->mSide = PalSet_Side_Float;
  r->mFloatRect = aScreen;
}

void cCtrlPalSet::PalSet_Set_FloatRect(const void *aPal, const Rect &aScreen) {
  CtrlPalRec *r = PalSet_Rec_Ptr(PalSet_Find_Rec_Of_Util(aPal, nullptr));
  if (r) r->mFloatRect = aScreen;
}

void cCtrlPalSet::PalSet_Save_Sizes(const void *aPal, const Rect &aHSize, const Rect &aVSize) {
  CtrlPalRec *r = PalSet_Rec_Ptr(PalSet_Find_Rec_Of_Util(aPal, nullptr));
  if (!r) return;
  r->mHSize = aHSize;
  r->mVSize = aVSize;
}

void cCtrlPalSet::PalSet_Set_CurTab(uint16_t aTabID) {
  CtrlPalRec *r = PalSet_Rec_Ptr(PalSet_Find_Rec_Of_Tab(aTabID, nullptr));
  if (r) r->mCurTabID = aTabID;
}

void cCtrlPalSet::PalSet_Set_TabPage(cObj *aTab, uint16_t aTabID, int16_t aPage) {
  CtrlPalRec *r = PalSet_Rec_Ptr(PalSet_Find_Rec_Of_Tab(aTabID, nullptr));
  for (int32_t t = 1; r && t <= r->mTabs->mNumLines; ++t)
    if (Tab_At(r->mTabs, t)->mTab == aTab) {
      Tab_At(r->mTabs, t)->mPage = aPage;
      return;
    }
}

void cCtrlPalSet::PalSet_Move_Tab_Within(const void *aPal, int32_t aFrom, int32_t aTo) {
  CtrlPalRec *r = PalSet_Rec_Ptr(PalSet_Find_Rec_Of_Util(aPal, nullptr));
  if (r) r->mTabs->VLT_Move_Line(aFrom, aTo);
}

void cCtrlPalSet::PalSet_Empty_Rec(int32_t aRec) {
  CtrlPalRec *r = PalSet_Rec_Ptr(aRec);
  if (!r) return;
  if (Dock_Side(r->mSide)) PalSet_Unlink_Rec(r->mSide, aRec);
  Disp_Obj(r->mTabs);
  VLT_Clear_Line(aRec);
}

void cCtrlPalSet::PalSet_Remove_Tab(uint16_t aTabID) {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) continue;
    for (int32_t t = r->mTabs->mNumLines; t >= 1; --t)
      if (Tab_At(r->mTabs, t)->mTabID == aTabID) r->mTabs->VLT_Delete_Line(t);
    if (r->mTabs->mNumLines > 0)
      r->mCurTabID = Tab_At(r->mTabs, 1)->mTabID;
    else
      PalSet_Empty_Rec(i);
  }
}

int32_t cCtrlPalSet::PalSet_Move_Tab(uint16_t aTabID, int32_t aRec, int16_t aSide, cObj *aTab) {
  if (!aTab) aTab = PalSet_Find_Tab(aTabID, nullptr);
  PalSet_Remove_Tab(aTabID);
  CtrlPalRec *r = aRec == NilLong ? nullptr : PalSet_Rec_Ptr(aRec);
  if (!r) return PalSet_New_Palette(aTabID, aSide, true, aTab);
  CtrlPalTabRec t{NilShort, aTabID, aTab};
  return r->mTabs->VLT_Insert_Line(0, &t) ? aRec : NilLong;
}

int32_t cCtrlPalSet::PalSet_Move_Tab_To_Util(cObj *aTab, uint16_t aTabID, const void *aPal) {
  return PalSet_Move_Tab(aTabID, PalSet_Find_Rec_Of_Util(aPal, aTab), PalSet_Side_Float, aTab);
}

void cCtrlPalSet::PalSet_Copy_TabPtrs(cCtrlPalSet *aOther) {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    CtrlPalRec *from = PalSet_Rec_Ptr(i);
    CtrlPalRec *to = aOther->PalSet_Rec_Ptr(i);
    for (int32_t t = 1; from && to && t <= from->mTabs->mNumLines; ++t) {
      CtrlPalTabRec *dest = Tab_At(to->mTabs, t);
      if (dest) dest->mTab = Tab_At(from->mTabs, t)->mTab;
    }
  }
}

// ---- side lists ------------------------------------------------------------

cVLT *cCtrlPalSet::PalSet_Side(int16_t aSide) { return Dock_Side(aSide) ? mSides[aSide] : nullptr; }

int32_t cCtrlPalSet::PalSet_Side_Count(int16_t aSide) {
  cVLT *s = PalSet_Side(aSide);
  return s ? s->mNumLines : 0;
}

uint32_t cCtrlPalSet::PalSet_Side_Entry(int16_t aSide, int32_t aPos) {
  cVLT *s = PalSet_Side(aSide);
  uint32_t v = 0;
  if (s) s->VLT_Get_Line(aPos, &v);
  return v;
}

void cCtrlPalSet::PalSet_Unlink_Rec(int16_t aSide, int32_t aRec) {
  cVLT *s = PalSet_Side(aSide);
  uint32_t key = static_cast<uint32_t>(aRec);
  for (int32_t i = 1; s && i <= s->mNumLines; ++i)
    if (memcmp(s->VLT_LinePtr_NoCheck(i), &key, 4) == 0) {
      s->VLT_Delete_Line(i);
      break;
    }
  PalSet_Tidy_Breaks(aSide);
}

void cCtrlPalSet::PalSet_Tidy_Breaks(int16_t aSide) {
  cVLT *s = PalSet_Side(aSide);
  if (s) Rows_Tidy(s, &PalSet_Break);
}

bool cCtrlPalSet::PalSet_Insert_Side_Entry(int16_t aSide, int32_t aPos, uint32_t aEntry) {
  if (!Dock_Side(aSide)) return false;
  if (!mSides[aSide]) mSides[aSide] = VLT_New(new cVLT, 4);
  return mSides[aSide] && mSides[aSide]->VLT_Insert_Value(aPos, aEntry);
}

// ---- row moves -------------------------------------------------------------

void Rows_Tidy(cVLT *aList, const void *aBreak) {
  for (int32_t i = aList->mNumLines; i >= 1; --i) {
    if (!Is_Break(aList, i, aBreak)) continue;
    if (Break_Or_Missing(aList, i - 1, aBreak) || Break_Or_Missing(aList, i + 1, aBreak)) aList->VLT_Delete_Line(i);
  }
}

bool Rows_Move_Along(cVLT *aList, int32_t aPos, bool aForward, const void *aBreak) {
  int32_t other = aForward ? aPos + 1 : aPos - 1;
  if (!aList->VLT_Line_Valid(aPos) || Break_Or_Missing(aList, other, aBreak)) return false;
  return aList->VLT_Move_Line(aPos, other);
}

bool Rows_Move_Across(cVLT *aList, int32_t aPos, bool aForward, const void *aBreak) {
  if (!aList->VLT_Line_Valid(aPos) || Is_Break(aList, aPos, aBreak)) return false;
  Rows_Tidy(aList, aBreak);
  int32_t n = aList->mNumLines;
  bool alone = Break_Or_Missing(aList, aPos - 1, aBreak) && Break_Or_Missing(aList, aPos + 1, aBreak);
  int32_t end = aPos;   // the row's end in the direction of the move
  if (aForward)
    while (end < n && !Is_Break(aList, end, aBreak)) ++end;
  else
    while (end > 1 && !Is_Break(aList, end, aBreak)) --end;
  bool atBreak = Is_Break(aList, end, aBreak);
  if (alone && !atBreak) return false;   // alone in the outermost row
  uint8_t entry[16];
  size_t size = static_cast<size_t>(aList->mSizeLine);
  if (size > sizeof entry) return false;
  memcpy(entry, aList->VLT_LinePtr_NoCheck(aPos), size);
  int32_t at = aForward ? end + 1 : end;   // forward: after the break or the last entry
  int32_t old = aPos;
  if (alone) {
    if (!aList->VLT_Insert_Line(at, entry)) return false;
    if (at <= old) ++old;
  } else {
    if (!aForward && !atBreak) at = 1;
    bool ok = aList->VLT_Insert_Line(at, aBreak) && aList->VLT_Insert_Line(at + 1, entry) &&
              aList->VLT_Insert_Line(at + 2, aBreak);
    if (!ok) return false;
    if (at <= old) old += 3;
  }
  aList->VLT_Delete_Line(old);
  Rows_Tidy(aList, aBreak);
  return true;
}

// ---- the stream ------------------------------------------------------------

ErrCd cCtrlPalSet::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(PalSet_VerNum);
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(mNumLines));
  for (cVLT *s : mSides)
    if (!err) err = Put_Side(aBuf, s);
  if (!err) err = aBuf->RWBf_Put_UChar(mToolbarVis);
  for (int32_t i = 1; !err && i <= mNumLines; ++i) {
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) {
      err = aBuf->RWBf_Put_Short(PalSet_Mark_Empty);
      continue;
    }
    err = aBuf->RWBf_Put_Short(PalSet_Mark_Rec);
    if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(r->mTabs->mNumLines));
    for (int32_t t = 1; !err && t <= r->mTabs->mNumLines; ++t) {
      err = aBuf->RWBf_Put_UShort(Tab_At(r->mTabs, t)->mTabID);
      if (!err) err = aBuf->RWBf_Put_Short(Tab_At(r->mTabs, t)->mPage);
    }
    if (!err) err = aBuf->RWBf_Put_UShort(r->mCurTabID);
    if (!err) err = aBuf->RWBf_Put_Short(r->mSide);
    if (!err) err = Put_Rect(aBuf, r->mFloatRect);
    if (!err) err = aBuf->RWBf_Put_UChar(r->mShown);
    if (!err) err = Put_Rect(aBuf, r->mHSize);
    if (!err) err = Put_Rect(aBuf, r->mVSize);
  }
  return mErr = err;
}

ErrCd cCtrlPalSet::PalSet_Get_Rec_Flds(cRWBf *aBuf, CtrlPalRec *aRec) {
  uint32_t count = 0;
  ErrCd err = aBuf->RWBf_Get_ULong(&count);
  int64_t each = mVersion == 1 ? 2 : 4;
  if (!err && static_cast<int64_t>(count) > aBuf->RWBf_Bytes_Left() / each) err = ErrStream;
  for (uint32_t t = 0; !err && t < count; ++t) {
    CtrlPalTabRec tab{NilShort, 0, nullptr};
    err = aBuf->RWBf_Get_UShort(&tab.mTabID);
    if (!err && mVersion != 1) err = aBuf->RWBf_Get_Short(&tab.mPage);
    if (!err && !aRec->mTabs->VLT_Insert_Line(0, &tab)) err = ErrStream;
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&aRec->mCurTabID);
  if (!err) err = aBuf->RWBf_Get_Short(&aRec->mSide);
  if (!err) err = Get_Rect(aBuf, &aRec->mFloatRect);
  if (!err) err = aBuf->RWBf_Get_UChar(&aRec->mShown);
  if (!err && mVersion != 1) err = Get_Rect(aBuf, &aRec->mHSize);
  if (!err && mVersion != 1) err = Get_Rect(aBuf, &aRec->mVSize);
  return err;
}

ErrCd cCtrlPalSet::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  if (mErr) return mErr;   // the image was not a set's
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&mVersion);
  if (!err && mVersion != 1 && mVersion != PalSet_VerNum) err = PalSetErr_Version;
  uint32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_ULong(&n);
  // every record takes at least its 2-byte marker
  if (!err && static_cast<int64_t>(n) > aBuf->RWBf_Bytes_Left() / 2) err = ErrStream;
  for (int side = 0; !err && side < PalSet_Num_Sides; ++side) {
    uint32_t present = 0, count = 0;
    err = aBuf->RWBf_Get_ULong(&present);
    if (err || !present) continue;
    err = aBuf->RWBf_Get_ULong(&count);
    if (!err && static_cast<int64_t>(count) > aBuf->RWBf_Bytes_Left() / 4) err = ErrStream;
    if (!err && !mSides[side]) mSides[side] = VLT_New(new cVLT, 4);
    if (!err && !mSides[side]) err = ErrStream;
    for (uint32_t i = 0; !err && i < count; ++i) {
      uint32_t v = 0;
      err = aBuf->RWBf_Get_ULong(&v);
      if (!err && !mSides[side]->VLT_Insert_Value(0, v)) err = ErrStream;
    }
  }
  if (!err) err = aBuf->RWBf_Get_UChar(&mToolbarVis);
  for (uint32_t i = 1; !err && i <= n; ++i) {
    int16_t mark = 0;
    err = aBuf->RWBf_Get_Short(&mark);
    CtrlPalRec r{};
    if (!err && mark != PalSet_Mark_Empty) {
      r.mTabs = VLT_New(new cVLT, sizeof(CtrlPalTabRec));
      err = r.mTabs ? PalSet_Get_Rec_Flds(aBuf, &r) : ErrStream;
    }
    // the line is set even when the record failed, so disposal frees its tabs
    if (!VLT_Set_NumLines(static_cast<int32_t>(i))) {
      Disp_Obj(r.mTabs);
      err = ErrStream;
    } else {
      memcpy(VLT_LinePtr_NoCheck(static_cast<int32_t>(i)), &r, sizeof r);
    }
  }
  if (!err) PalSet_Check_Tabs();
  if (!err) PalSet_Check_Sides();
  mVersion = PalSet_VerNum;
  return mErr = err;
}

// A tab shows in one palette: an entry whose id an earlier one holds is
// dropped, and a record left without tabs (or read without any) is emptied.
void cCtrlPalSet::PalSet_Check_Tabs() {
  std::vector<uint16_t> seen;
  for (int32_t n = 1; n <= mNumLines; ++n) {
    CtrlPalRec *r = PalSet_Rec_Ptr(n);
    if (!r) continue;
    for (int32_t t = 1; t <= r->mTabs->mNumLines;) {
      const uint16_t id = Tab_At(r->mTabs, t)->mTabID;
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
        r->mTabs->VLT_Delete_Line(t);
        continue;
      }
      seen.push_back(id);
      ++t;
    }
    if (r->mTabs->mNumLines == 0) PalSet_Empty_Rec(n);
  }
}

// Drops side entries that name no record, an empty one, one listed
// already, one that floats or is hidden, or one docked on another side;
// then tidies the breaks and lists each shown docked record that no list
// holds at the end of its side, in a row of its own. So every palette
// opens once, in its own dock.
void cCtrlPalSet::PalSet_Check_Sides() {
  for (int16_t side = 0; side < PalSet_Num_Sides; ++side) {
    cVLT *s = mSides[side];
    for (int32_t i = s ? s->mNumLines : 0; i >= 1; --i) {
      uint32_t v;
      memcpy(&v, s->VLT_LinePtr_NoCheck(i), 4);
      if (v == PalSet_Break) continue;
      CtrlPalRec *r = v < 1 || v > static_cast<uint32_t>(mNumLines) ? nullptr : PalSet_Rec_Ptr(static_cast<int32_t>(v));
      bool bad = !r || r->mSide != side || !r->mShown;
      for (int32_t j = 1; !bad && j < i; ++j) bad = memcmp(s->VLT_LinePtr_NoCheck(j), &v, 4) == 0;
      if (bad) s->VLT_Delete_Line(i);
    }
    PalSet_Tidy_Breaks(side);
  }
  for (int32_t n = 1; n <= mNumLines; ++n) {
    CtrlPalRec *r = PalSet_Rec_Ptr(n);
    if (!r || !r->mShown || !Dock_Side(r->mSide)) continue;
    cVLT *s = mSides[r->mSide];
    const uint32_t key = static_cast<uint32_t>(n);
    bool listed = false;
    for (int32_t j = 1; s && !listed && j <= s->mNumLines; ++j) listed = memcmp(s->VLT_LinePtr_NoCheck(j), &key, 4) == 0;
    if (listed) continue;
    if (PalSet_Side_Count(r->mSide) > 0) PalSet_Insert_Side_Entry(r->mSide, 0, PalSet_Break);
    PalSet_Insert_Side_Entry(r->mSide, 0, key);
  }
}

void cCtrlPalSet::PalSet_Dump_Recs() {
  if (!wBugMode) return;
  for (int32_t i = 1; i <= mNumLines; ++i) {
    Bug_Str("======================================");
    CtrlPalRec *r = PalSet_Rec_Ptr(i);
    if (!r) {
      Bug_Str_Long("LineNum Empty : ", i);
      continue;
    }
    Bug_Str_Long("LineNum : ", i);
    Bug_Str_Long("State : ", r->mSide);
    Bug_Str_Long("Number of CtrlTabs : ", r->mTabs->mNumLines);
    Bug_Str_Rect("Floating Screen Rectangle : ", r->mFloatRect.left, r->mFloatRect.top, r->mFloatRect.right,
                 r->mFloatRect.bottom);
  }
}

// ---- whole sets through bytes ----------------------------------------------

Hdl PalSet_Write_Bytes(cCtrlPalSet *aSet, int32_t *aSize) {
  *aSize = 0;
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  Hdl out = nullptr;
  if (aSet->Obj_PutTo_RWBf(buf) == 0) {
    out = Hdl_New_From_Ptr(buf->mData, buf->mEnd);
    if (out) *aSize = buf->mEnd;
  }
  Disp_Obj(buf);
  return out;
}

cCtrlPalSet *PalSet_Read_Bytes(const void *aData, int32_t aSize, cCtrlPalSet *aSet, ErrCd *aErr) {
  *aErr = ErrStream;
  cCtrlPalSet *set = aSet;
  cMemRWBf *buf = set ? MemRWBf_Make_Reader(aData, aSize) : nullptr;
  if (!buf) {
    Disp_Obj(set);
    return nullptr;
  }
  set = static_cast<cCtrlPalSet *>(buf->RWBf_Get_Obj(set));
  *aErr = set ? 0 : (buf->mErr ? buf->mErr : ErrStream);
  Disp_Obj(buf);
  return set;
}

cCtrlPalSet *PalSet_Clone(cCtrlPalSet *aSet, cCtrlPalSet *aCopy) {
  int32_t size = 0;
  Hdl bytes = aCopy ? PalSet_Write_Bytes(aSet, &size) : nullptr;
  if (!bytes) {
    Disp_Obj(aCopy);
    return nullptr;
  }
  ErrCd err = 0;
  cCtrlPalSet *copy = PalSet_Read_Bytes(bytes, size, aCopy, &err);
  Disp_Hdl(bytes);
  if (copy) {
    aSet->PalSet_Copy_TabPtrs(copy);
    copy->mTag = aSet->mTag;
  }
  return copy;
}

// ---- the palette menu --------------------------------------------------------

namespace {
bool Add_Item(cStrList *aOut, const cStr &aText) { return StrList_Insert_Str(aOut, 0, &aText) != 0; }
bool Add_Item(cStrList *aOut, const char *aText) {
  cStr s(aText);
  return Add_Item(aOut, s);
}
}  // namespace

bool PalSet_Build_Menu(cCtrlPalSet *aSet, const void *aPal, PalSetNameProc aName, void *aArg, cStrList *aOut,
                       cVLT *aChecked) {
  bool ok = true;
  if (aPal) {
    CtrlPalRec *r = aSet->PalSet_Rec_Ptr(aSet->PalSet_Find_Rec_Of_Util(aPal, nullptr));
    cStr text;
    if (r && r->mTabs->mNumLines == 1) {
      cStr name;
      uint16_t id = r->mCurTabID ? r->mCurTabID : Tab_At(r->mTabs, 1)->mTabID;
      if (aName) aName(id, &name, aArg);
      text.Str_Set_CStr("Hide ");
      text.Str_Append(&name);
    } else {
      text.Str_Set_CStr("Hide Palette");
    }
    ok = Add_Item(aOut, text) && Add_Item(aOut, "(-");
  }
  cVLT *ids = aSet->PalSet_Get_TabIDs();
  if (!ids) return false;
  for (int32_t i = 1; ok && i <= ids->mNumLines; ++i) {
    uint16_t id = 0;
    ids->VLT_Get_Line(i, &id);
    cStr name;
    if (aName) aName(id, &name, aArg);
    ok = Add_Item(aOut, name);
    CtrlPalRec rec{};
    uint8_t shown = aSet->PalSet_Find_Rec_Of_Tab(id, &rec) != NilLong && rec.mShown ? 1 : 0;
    if (ok && aChecked) ok = aChecked->VLT_Insert_Value(0, shown);
  }
  Disp_Obj(ids);
  return ok && Add_Item(aOut, "(-") && Add_Item(aOut, "Organize...");
}

int16_t PalSet_Menu_Choice(cCtrlPalSet *aSet, bool aWithPal, int16_t aItem, uint16_t *aTabID) {
  if (aItem <= 0) return PalMenu_None;
  if (aWithPal && aItem == 1) return PalMenu_Hide;
  int32_t first = aWithPal ? 3 : 1;
  cVLT *ids = aSet->PalSet_Get_TabIDs();
  const int32_t n = ids ? ids->mNumLines : 0;
  int16_t what = PalMenu_None;
  if (aItem >= first && aItem < first + n) {
    ids->VLT_Get_Line(aItem - first + 1, aTabID);
    what = PalMenu_Toggle;
  } else if (aItem > first + n) {   // the separator before "Organize..." counts as an item
    what = PalMenu_Organize;
  }
  Disp_Obj(ids);
  return what;
}
