// The toolbar's arrangement: lines, buttons, the built-in lists and the
// saved form.
#include "tbarlist.h"

#include <cstring>

#include "rwbf.h"

namespace {

struct Builtin {
  int16_t mPicture, mAction;
};
// The full list: every placeable button, by position.
constexpr Builtin kFull[TBar_Full_Count] = {
    {800, 1},  {801, 2},  {802, 3},  {803, 4},  {804, 5},  {805, 6},  {806, 7},  {807, 8},
    {808, 9},  {809, 10}, {810, 11}, {811, 12}, {812, 13}, {813, 14}, {814, 15}, {815, 16},
    {816, 17}, {817, 18}, {818, 19}, {821, 20}, {822, 21}, {823, 22}, {824, 23}, {825, 24},
    {826, 25}, {827, 26}, {828, 27}, {831, 30}, {832, 31}, {833, 32}, {834, 33}, {835, 34},
    {819, 35}, {820, 36}, {836, 37}, {837, 38}, {838, 39}, {839, 40}};
// The default arrangement by positions of the full list; 0 a separator.
constexpr int16_t kDefault[] = {1, 2, 3, 0, 4, 5, 0, 6, 7, 8, 9, 0, 10, 11, 0, 13, 12,
                                0, 15, 14, 16, 0, 17, 18, 0, 19, 20, 0, 21, 22, 0, 23};

bool Add(cVLT *aList, const CtlLine &aLine) { return aList->VLT_Insert_Line(0, &aLine); }

CtlLine Line_At(cVLT *aList, int32_t i) {
  CtlLine l{};
  aList->VLT_Get_Line(i, &l);
  return l;
}

}  // namespace

TBarButton TBar_Line_To_Button(const CtlLine &aLine, int16_t aBase, int16_t aFirstPict) {
  const bool sep = aLine.mKind == CtlKind_Sep;
  return TBarButton{aLine.mPicture - aFirstPict, sep ? 0 : aBase + aLine.mAction, TBarState_Enabled,
                    sep ? TBarStyle_Sep : TBarStyle_NoPrefix};
}

CtlLine TBar_Button_To_Line(const TBarButton &b, int16_t aBase, int16_t aFirstPict) {
  return CtlLine{b.mStyle == TBarStyle_Sep ? CtlKind_Sep : CtlKind_PunchB, 0, 0, int16_t(b.mBitmap + aFirstPict),
                 int16_t(b.mCommand - aBase)};
}

// The control lists are carried here until the resource tool writes
// control lists (kind 14) into the resources.
cVLT *TBar_Builtin_List(int16_t aListID, bool aDropSeps) {
  if (aListID != TBar_Full_List && aListID != TBar_Default_List) return nullptr;
  cVLT *l = VLT_New(new cVLT, CtlLine_Size);
  if (!l) return nullptr;
  bool ok = true;
  if (aListID == TBar_Full_List) {
    for (int16_t i = 0; i < TBar_Full_Count; ++i)
      ok = ok && Add(l, CtlLine{CtlKind_PunchB, int16_t(i + 1), 0, kFull[i].mPicture, kFull[i].mAction});
  } else {
    int16_t n = 0;
    for (int16_t pos : kDefault) {
      ++n;
      if (pos == 0) {
        if (!aDropSeps) ok = ok && Add(l, CtlLine{CtlKind_Sep, n, 0, TBar_First_Pict, 0});
        continue;
      }
      const Builtin &b = kFull[pos - 1];
      ok = ok && Add(l, CtlLine{CtlKind_PunchB, n, 0, b.mPicture, b.mAction});
    }
  }
  if (!ok) {
    Disp_Obj(l);
    return nullptr;
  }
  return l;
}

void TBar_Count_Buttons(cVLT *aList, int16_t aBase, int16_t *aCount, int16_t *aLargest) {
  *aCount = 0;
  *aLargest = aBase;
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) {
    CtlLine l = Line_At(aList, i);
    if (l.mKind == CtlKind_Sep) continue;
    ++*aCount;
    if (aBase + l.mAction > *aLargest) *aLargest = int16_t(aBase + l.mAction);
  }
}

int16_t TBar_Find_Position(cVLT *aFull, int16_t aBase, int16_t aCommand) {
  int16_t count = 0;
  for (int32_t i = 1; aFull && i <= aFull->mNumLines; ++i) {
    CtlLine l = Line_At(aFull, i);
    if (l.mKind == CtlKind_Sep) continue;
    if (l.mKind == CtlKind_PunchB) ++count;
    if (l.mKind == CtlKind_PunchB && l.mAction == aCommand - aBase) return count;
  }
  return 0;
}

int16_t TBar_Wrap_Reduction(const TBarItem *aItems, int32_t aCount) {
  int16_t total = 0;
  for (int32_t i = 1; i + 1 < aCount; ++i) {
    if (!aItems[i].mSep || aItems[i - 1].mSep || aItems[i + 1].mSep) continue;
    if (aItems[i + 1].mTop > aItems[i - 1].mTop) total = int16_t(total + 16);
  }
  return total;
}

Hdl TBar_Write_Layout(cVLT *aList, int32_t *aSize) {
  *aSize = 0;
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  Hdl out = nullptr;
  if (Put_Obj(aList, buf) == 0) {
    out = Hdl_New_From_Ptr(buf->mData, buf->mEnd);
    if (out) *aSize = buf->mEnd;
  }
  Disp_Obj(buf);
  return out;
}

cVLT *TBar_Read_Layout(const void *aData, int32_t aSize, ErrCd *aErr) {
  *aErr = ErrStream;
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  cVLT *t = buf ? VLT_New(new cVLT, CtlLine_Size) : nullptr;
  if (!t) {
    Disp_Obj(buf);
    return nullptr;
  }
  t = static_cast<cVLT *>(buf->RWBf_Get_Obj(t));
  *aErr = t ? 0 : (buf->mErr ? buf->mErr : ErrStream);
  const bool whole = buf->RWBf_Left() == 0;
  Disp_Obj(buf);
  if (t && (t->mSizeLine != CtlLine_Size || !whole)) {
    Disp_Obj(t);
    t = nullptr;
    *aErr = TBarErr_Layout;
  }
  return t;
}
