// The list/grid panel worksheet's drags, fitting, sector commands and
// attribute mappings.
#include "wrkshttablcalc.h"

#include <cstdio>

namespace {

int16_t S16(int32_t v) { return static_cast<int16_t>(v); }

bool Wrkshttablcalc_In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v < hi; }

int16_t Sext(uint8_t b) { return static_cast<int8_t>(b); }

// The place a moved sector is inserted at once the dragged one is gone.
int16_t Insert_Pos(int16_t aTarget, int16_t aCountAfterDelete) {
  return aTarget < 1 || aTarget > aCountAfterDelete ? S16(aCountAfterDelete + 1) : aTarget;
}

// The 16-bit fields of a table's attributes (null: 8-bit or derived).
int16_t *Tabl_Word(cTabl &t, int16_t aLine) {
  switch (aLine) {
    case TablAttr::ShadowWth: return &t.mFrameStyle;
    case TablAttr::TitleSep: return &t.mTitleStyle;
    case TablAttr::TitleGridType: return &t.mTitleWord;
    case TablAttr::ContGridType: return &t.mGridStyle;
    case TablAttr::HthCell: return &t.mLineHeight;
    default: return nullptr;
  }
}

uint8_t *Tabl_Byte(cTabl &t, int16_t aLine) {
  switch (aLine) {
    case TablAttr::FrameTableRect: return &t.mFrameShown;
    case TablAttr::FrameTitleRect: return &t.mTitleFrame;
    case TablAttr::FrameContRect: return &t.mGridByte;
    case TablAttr::SequenceInput: return &t.mExtraLine;
    case TablAttr::Insertable: return &t.mInsertOK;
    case TablAttr::LocalSelection: return &t.mSelfEdit;
    case TablAttr::MustHaveSel: return &t.mKeepSel;
    default: return nullptr;
  }
}

int16_t *Sector_Word(TablSec &s, int16_t aLine) {
  switch (aLine) {
    case SectorAttr::NumHCells: return &s.mColumns;
    case SectorAttr::TEInfoLID: return &s.mCellList;
    case SectorAttr::TEInfoID: return &s.mCellEntry;
    case SectorAttr::EditType: return &s.mFilter;
    case SectorAttr::MaxChars: return &s.mMaxLen;
    case SectorAttr::TitleStrID: return &s.mTitle;
    case SectorAttr::TitleTEInfoLID: return &s.mTitleList;
    case SectorAttr::TitleTEInfoID: return &s.mTitleEntry;
    case SectorAttr::InpType: return &s.mKind;
    case SectorAttr::Blk_TrackType: return &s.mClickMode;
    case SectorAttr::Blk_DisType: return &s.mHilite;
    case SectorAttr::Blk_SelOffsets_L: return &s.mInsets.left;
    case SectorAttr::Blk_SelOffsets_T: return &s.mInsets.top;
    case SectorAttr::Blk_SelOffsets_R: return &s.mInsets.right;
    case SectorAttr::Blk_SelOffsets_B: return &s.mInsets.bottom;
    default: return nullptr;
  }
}

uint8_t *Sector_Byte(TablSec &s, int16_t aLine) {
  switch (aLine) {
    case SectorAttr::LGrid: return &s.mByte12;
    case SectorAttr::RGrid: return &s.mRightLine;
    case SectorAttr::TitleLGrid: return &s.mByte28;
    case SectorAttr::TitleRGrid: return &s.mTitleSep;
    case SectorAttr::Blk_UndoOnUp: return &s.mMomentary;
    case SectorAttr::Blk_EraseOnUp: return &s.mEraseOnUp;
    default: return nullptr;
  }
}

constexpr int16_t kSBarBit[3] = {TablSBar_Prop, TablSBar_Live, TablSBar_W16};

}  // namespace

int16_t WrkShtTabl_Line_Height(int32_t aValue) { return aValue < 1 ? 1 : aValue > 0x7FFF ? 0x7FFF : S16(aValue); }

int16_t WrkShtTabl_Hit(const cTabl &t, Pt p, int16_t *aSector, int16_t *aCursor) {
  *aSector = 0;
  *aCursor = 0;
  const Rect &c = t.mCells;
  for (int16_t i = 1; i < t.Tabl_Num_Sectors(); ++i) {
    const int32_t r = t.Tabl_Get_Sector(i)->mRect.right;
    if (Wrkshttablcalc_In(p.x, r - 3, r + 2) && Wrkshttablcalc_In(p.y, c.top, c.bottom)) {
      *aSector = i;
      *aCursor = WrkShtTabl_Cursor_Edge;
      return WrkShtTablHit_Edge;
    }
  }
  const int32_t line = c.top + t.mLineHeight - 2;
  if (Wrkshttablcalc_In(p.y, line, line + 5) && Wrkshttablcalc_In(p.x, c.left, c.right)) {
    *aCursor = WrkShtTabl_Cursor_Height;
    return WrkShtTablHit_Line;
  }
  const Rect &h = t.mTitleRect;
  if (Wrkshttablcalc_In(p.y, h.bottom - 3, h.bottom + 2) && Wrkshttablcalc_In(p.x, h.left, h.right)) {
    *aCursor = WrkShtTabl_Cursor_Height;
    return WrkShtTablHit_Title;
  }
  return WrkShtTablHit_None;
}

int16_t WrkShtTabl_Drag_Size(int32_t aAnchor, int32_t aMouse, int32_t aLimit) {
  int32_t to = aMouse > aLimit ? aLimit : aMouse;
  int32_t size = to - aAnchor;
  if (size & 1) --size;
  return size < 0 ? 0 : S16(size);
}

Rect WrkShtTabl_Edge_Track(const cTabl &t, int16_t aSector) {
  const TablSec *s = t.Tabl_Get_Sector(aSector);
  if (!s) return Rect{0, 0, 0, 0};
  return Rect{s->mRect.left, s->mRect.top, t.mCells.right, s->mRect.bottom};
}

Rect WrkShtTabl_Line_Track(const cTabl &t, int16_t aPortBottom) {
  Rect r = t.mCells;
  r.bottom = aPortBottom;
  return r;
}

Rect WrkShtTabl_Title_Track(const cTabl &t) {
  Rect r = t.mTitleRect;
  r.bottom = 32000;
  return r;
}

bool WrkShtTabl_Set_Sector_Right(cTabl *t, int16_t aSector, int16_t aSize) {
  TablSec *s = t->Tabl_Get_Sector(aSector);
  if (!s) return false;
  const int16_t right = S16(s->mRect.left + aSize + 1);
  if (right == s->mRect.right) return false;
  s->mRect.right = right;
  t->Tabl_Calc_Layout();
  return true;
}

bool WrkShtTabl_Set_Line_Height(cTabl *t, int16_t aSize) {
  const int16_t h = WrkShtTabl_Line_Height(aSize);
  if (h == t->mLineHeight) return false;
  t->mLineHeight = h;
  t->Tabl_Calc_Layout();
  return true;
}

bool WrkShtTabl_Set_Title_Height(cTabl *t, int16_t aSize) {
  const int16_t bottom = S16(t->mTitleRect.top + (aSize < 0 ? 0 : aSize));
  if (bottom == t->mTitleRect.bottom) return false;
  t->mTitleRect.bottom = bottom;
  t->Tabl_Calc_Layout();
  return true;
}

int16_t WrkShtTabl_Fit_Excess(const cTabl &t) {
  const int32_t h = t.mCells.bottom - t.mCells.top - 1;
  const int32_t step = WrkShtTabl_Line_Height(t.mLineHeight);
  // A cells area too short for a pixel line has nothing to give back.
  return h <= 0 ? 0 : S16(h % step);
}

Rect WrkShtTabl_Fit_Rect(const cTabl &t, const Rect &aRect) {
  Rect r = aRect;
  r.bottom = S16(r.bottom - WrkShtTabl_Fit_Excess(t));
  return r;
}

// ---- sectors ----------------------------------------------------------------

int16_t WrkShtTabl_Add_Sector(cTabl *t, const WrkShtTitle_Insert &aInsert) {
  int16_t none = 0;
  TablSec s = t->Tabl_New_Sector(&none);
  const int16_t n = S16(t->Tabl_Num_Sectors() + 1);
  char label[32];
  snprintf(label, sizeof label, "Sector #%d", n);
  const int16_t pos = t->Tabl_Get_TitlePos(n);
  const int32_t item = aInsert ? aInsert(pos, label) : 0;
  if (item > 0 && item <= 0x7FFF) {
    s.mTitle = S16(item);
    t->Tabl_Shift_TitleStrIDs(s.mTitle, true);
  }
  t->Tabl_Insert_Sector(n, s);
  t->Tabl_Calc_Layout();
  return n;
}

bool WrkShtTabl_Delete_Sector(cTabl *t, int16_t aSector, const WrkShtTitle_Delete &aDelete) {
  const TablSec *s = t->Tabl_Get_Sector(aSector);
  if (!s) return false;
  // A bitmap title (negative) is no item of the list.
  const int16_t title = s->mTitle > 0 ? s->mTitle : 0;
  t->Tabl_Shift_TitleStrIDs(title, false);
  if (title && aDelete) aDelete(title);
  t->Tabl_Delete_Sector(aSector);
  return true;
}

bool WrkShtTabl_Move_Sector(cTabl *t, int16_t aTarget, int16_t aDragged) {
  const TablSec *s = t->Tabl_Get_Sector(aDragged);
  if (!s) return false;
  const TablSec copy = *s;
  t->Tabl_Delete_Sector(aDragged);
  t->Tabl_Insert_Sector(Insert_Pos(aTarget, t->Tabl_Num_Sectors()), copy);
  t->Tabl_Calc_Layout();
  return true;
}

int16_t WrkShtTabl_Sector_After_Delete(int16_t aSector, int16_t aDeleted) {
  if (aSector == aDeleted) return 0;
  return aSector > aDeleted ? S16(aSector - 1) : aSector;
}

int16_t WrkShtTabl_Sector_After_Move(int16_t aSector, int16_t aTarget, int16_t aDragged, int16_t aCount) {
  if (aDragged < 1 || aDragged > aCount) return aSector;
  if (aSector == aDragged) return 0;
  const int16_t s = WrkShtTabl_Sector_After_Delete(aSector, aDragged);
  return s >= Insert_Pos(aTarget, S16(aCount - 1)) ? S16(s + 1) : s;
}

// ---- attributes ---------------------------------------------------------------

int16_t TablAttr_Get(const TablAttrs &a, int16_t aLine) {
  cTabl &t = *a.mTabl;
  if (aLine == TablAttr::NextUtil) return *a.mNext;
  if (aLine == TablAttr::PrevUtil) return *a.mPrev;
  if (aLine == TablAttr::HasSBar) return t.Tabl_Has_SBar() ? 1 : 0;
  if (aLine >= TablAttr::GrowSlider && aLine <= TablAttr::SB16Bit)
    return t.Tabl_Has_SBar() ? ((t.mSBarFlags & kSBarBit[aLine - TablAttr::GrowSlider]) ? 1 : 0) : Tabl_Nil;
  if (int16_t *w = Tabl_Word(t, aLine)) return *w;
  if (uint8_t *b = Tabl_Byte(t, aLine)) return Sext(*b);
  return Tabl_Nil;
}

bool TablAttr_Is_Valid(const cTabl &aTabl, int16_t aLine) {
  if (aLine >= TablAttr::GrowSlider && aLine <= TablAttr::SB16Bit) return aTabl.Tabl_Has_SBar();
  return aLine >= 1 && aLine <= TablAttr_Count;
}

void TablAttr_Set(const TablAttrs &a, int16_t aLine, int16_t v) {
  cTabl &t = *a.mTabl;
  if (aLine == TablAttr::NextUtil) {
    *a.mNext = v;
  } else if (aLine == TablAttr::PrevUtil) {
    *a.mPrev = v;
  } else if (aLine == TablAttr::HasSBar) {
    // The nil short reads as negative: an empty entry takes the bar away.
    t.mSBarFlags = v > 0 ? S16(TablSBar_Live | TablSBar_W16) : Tabl_Nil;
  } else if (aLine >= TablAttr::GrowSlider && aLine <= TablAttr::SB16Bit) {
    if (!t.Tabl_Has_SBar()) return;
    const int16_t bit = kSBarBit[aLine - TablAttr::GrowSlider];
    t.mSBarFlags = v > 0 ? S16(t.mSBarFlags | bit) : S16(t.mSBarFlags & ~bit);
  } else if (aLine == TablAttr::HthCell) {
    t.mLineHeight = WrkShtTabl_Line_Height(v);
  } else if (int16_t *w = Tabl_Word(t, aLine)) {
    *w = v;
  } else if (uint8_t *b = Tabl_Byte(t, aLine)) {
    *b = static_cast<uint8_t>(v & 0xFF);
  }
}

int16_t SectorAttr_Get(const TablSec &aSec, int16_t aLine) {
  TablSec &s = const_cast<TablSec &>(aSec);
  if (int16_t *w = Sector_Word(s, aLine)) return *w;
  if (uint8_t *b = Sector_Byte(s, aLine)) return Sext(*b);
  return Tabl_Nil;
}

void SectorAttr_Set(TablSec *aSec, int16_t aLine, int16_t v) {
  if (int16_t *w = Sector_Word(*aSec, aLine)) *w = v;
  else if (uint8_t *b = Sector_Byte(*aSec, aLine)) *b = static_cast<uint8_t>(v & 0xFF);
}
