#include "tabl.h"

#include <stdio.h>
#include <string.h>

#include "rectpt.h"
#include "str.h"
#include "tbxcalc.h"
#include "uidefput.h"

namespace {

int16_t Tabl_S16(int32_t v) { return static_cast<int16_t>(v); }

TablSec Default_Sector() {
  TablSec s{};
  s.mRect = {0, 0, 81, 0};
  s.mColumns = 1;
  s.mStep = 80;
  s.mRightLine = 1;
  s.mCellList = 131;
  s.mCellEntry = 1;
  s.mMaxLen = 32000;
  s.mTitleList = 131;
  s.mTitleEntry = 1;
  s.mTitleSep = 1;
  s.mKind = TablKind_Text;
  return s;
}

// A sector record by its fields, so that a block of the other byte order
// reads as the sectors it holds.
TablSec Get_Sector(ByteRdr &r) {
  TablSec s;
  s.mRect = r.Get_Rect();
  s.mColumns = r.Get_I16();
  s.mStep = r.Get_I16();
  s.mByte12 = r.Get_U8();
  s.mRightLine = r.Get_U8();
  s.mCellList = r.Get_I16();
  s.mCellEntry = r.Get_I16();
  s.mFilter = r.Get_I16();
  s.mMaxLen = r.Get_I16();
  s.mTitle = r.Get_I16();
  s.mTitleList = r.Get_I16();
  s.mTitleEntry = r.Get_I16();
  s.mByte28 = r.Get_U8();
  s.mTitleSep = r.Get_U8();
  s.mKind = r.Get_I16();
  s.mClickMode = r.Get_I16();
  s.mHilite = r.Get_I16();
  s.mMomentary = r.Get_U8();
  s.mEraseOnUp = r.Get_U8();
  s.mInsets = r.Get_Rect();
  return s;
}

TablSector Sector_Def(const TablSec &s) {
  TablSector d{};
  d.mArea = s.mRect;
  d.mNum8 = s.mColumns;
  d.mColWidth = s.mStep;
  d.mOption12 = s.mByte12;
  d.mOption13 = s.mRightLine;
  d.mTitleList = s.mCellList;
  d.mNum16[0] = s.mCellEntry;
  d.mNum16[1] = s.mFilter;
  d.mNum16[2] = s.mMaxLen;
  d.mNum16[3] = s.mTitle;
  d.mList24 = s.mTitleList;
  d.mNum26 = s.mTitleEntry;
  d.mOption28 = s.mByte28;
  d.mOption29 = s.mTitleSep;
  d.mSectorKind = s.mKind;
  d.mNum32 = s.mClickMode;
  d.mNum34 = s.mHilite;
  d.mOption36 = s.mMomentary;
  d.mOption37 = s.mEraseOnUp;
  d.mRect38 = s.mInsets;
  return d;
}

}  // namespace

TablSec TablSec_From_Def(const TablSector &d) {
  TablSec s;
  s.mRect = d.mArea;
  s.mColumns = d.mNum8;
  s.mStep = d.mColWidth;
  s.mByte12 = d.mOption12;
  s.mRightLine = d.mOption13;
  s.mCellList = d.mTitleList;
  s.mCellEntry = d.mNum16[0];
  s.mFilter = d.mNum16[1];
  s.mMaxLen = d.mNum16[2];
  s.mTitle = d.mNum16[3];
  s.mTitleList = d.mList24;
  s.mTitleEntry = d.mNum26;
  s.mByte28 = d.mOption28;
  s.mTitleSep = d.mOption29;
  s.mKind = d.mSectorKind;
  s.mClickMode = d.mNum32;
  s.mHilite = d.mNum34;
  s.mMomentary = d.mOption36;
  s.mEraseOnUp = d.mOption37;
  s.mInsets = d.mRect38;
  return s;
}

cTabl::cTabl() {
  mSectors.push_back(Default_Sector());
  Tabl_Calc_Layout();
}

// ---- hooks ------------------------------------------------------------------

bool cTabl::Tabl_Can_Focus_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) {
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s || !Tabl_Is_Cell_Valid(aSector, aColumn, aLine)) return false;
  return !(s->mKind == TablKind_Select && s->mClickMode == TablMode_DragLine);
}

bool cTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (Tabl_Is_Cur_Cell(aKind, aSector, aColumn, aLine)) return true;
  if (aKind != TablCell_Text && aKind != TablCell_Selected) return false;
  Tabl_Scroll_To_Line(aLine);
  mCur = {aKind, aSector, aColumn, aLine};
  return true;
}

bool cTabl::Tabl_Is_Cell_Valid(int16_t, int16_t, int16_t aLine) {
  return aLine >= 1 && aLine <= Tabl_Last_Line();
}

bool cTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  const TablSec *s = Tabl_Get_Sector(aHit->mSector);
  if (!s) return false;
  if (s->mKind == TablKind_Text) {
    aHit->mKind = TablHit_Text;
    *aCursor = TablCur_IBeam;
    return true;
  }
  if (s->mKind != TablKind_Select) return false;
  switch (s->mClickMode) {
    case TablMode_TrackCell: aHit->mKind = TablHit_TrackCell; break;
    case TablMode_TrackSector: aHit->mKind = TablHit_TrackSector; break;
    case TablMode_DragLine:
      aHit->mKind = TablHit_DragLine;
      if (!*aCursor) *aCursor = TablCur_Drag;
      break;
    default: aHit->mKind = TablHit_Click; break;
  }
  if (!*aCursor) *aCursor = TablCur_Select;
  return true;
}

void cTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  const char *data = nullptr;
  int32_t len = 0;
  Tabl_Get_Cell_Data(aSector, aColumn, aLine, &data, &len);
  if (len <= 0 || !data) {
    snprintf(aOut, static_cast<size_t>(aSize), "%u", static_cast<unsigned>(static_cast<uint16_t>(aLine)));
    return;
  }
  int32_t n = len < aSize - 1 ? len : aSize - 1;
  memcpy(aOut, data, static_cast<size_t>(n));
  aOut[n] = 0;
}

bool cTabl::Tabl_Get_Cell_Hint(char *aBuf, int16_t, int16_t, int16_t, const TablMap &, int16_t, cZeppelinWnd *) {
  aBuf[0] = 0;
  return false;
}

bool cTabl::Tabl_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t aColumn, int16_t aLine,
                                      const TablMap &aMap, int16_t aMapID, cZeppelinWnd *aWnd) {
  char buf[Tabl_Hint_Bytes];
  buf[0] = 0;
  bool got = Tabl_Get_Cell_Hint(buf, aSector, aColumn, aLine, aMap, aMapID, aWnd);
  buf[Tabl_Hint_Bytes - 1] = 0;   // a hook that filled the whole buffer
  if (!buf[0]) {
    aOut->Str_Clear();
    return false;
  }
  aOut->Str_Set_CStr(buf);
  return got;
}

int16_t Tabl_Map_Sector_Item(const TablMap &aMap, int16_t aSector) {
  if (!aMap.mData || aMap.mLen < 2) return 0;
  ByteRdr r(aMap.mData, aMap.mLen, Byte_Little);
  const uint32_t n = r.Get_U16();
  if (n > (aMap.mLen - 2) / 6) return 0;
  for (uint32_t i = 0; i < n; ++i) {
    r.Get_I16();   // the item type: a cell map's entries are sectors
    const int16_t num = r.Get_I16(), item = r.Get_I16();
    if (num == aSector) return item;
  }
  return 0;
}

// ---- sectors ----------------------------------------------------------------

TablSec *cTabl::Tabl_Get_Sector(int16_t n) {
  return n >= 1 && n <= Tabl_Num_Sectors() ? &mSectors[static_cast<size_t>(n - 1)] : nullptr;
}

const TablSec *cTabl::Tabl_Get_Sector(int16_t n) const {
  return n >= 1 && n <= Tabl_Num_Sectors() ? &mSectors[static_cast<size_t>(n - 1)] : nullptr;
}

TablSec cTabl::Tabl_New_Sector(int16_t *aNum, char *aName, int32_t aNameSize) const {
  const TablSec *from = Tabl_Get_Sector(*aNum);
  TablSec s = from ? *from : Default_Sector();
  s.mTitle = 0;
  *aNum = Tabl_S16(*aNum + 1);
  if (aName && aNameSize > 0) snprintf(aName, static_cast<size_t>(aNameSize), "Sector #%d", *aNum);
  return s;
}

void cTabl::Tabl_Insert_Sector(int16_t aPos, const TablSec &aSec) {
  if (aPos < 1) aPos = 1;
  if (aPos > Tabl_Num_Sectors() + 1) aPos = Tabl_S16(Tabl_Num_Sectors() + 1);
  mSectors.insert(mSectors.begin() + (aPos - 1), aSec);
}

void cTabl::Tabl_Delete_Sector(int16_t n) {
  if (!Tabl_Get_Sector(n)) return;
  mSectors.erase(mSectors.begin() + (n - 1));
  Tabl_Calc_Layout();
}

int16_t cTabl::Tabl_Get_TitlePos(int16_t n) const {
  int16_t k = 0;
  for (int16_t i = 1; i <= n && i <= Tabl_Num_Sectors(); ++i)
    if (mSectors[static_cast<size_t>(i - 1)].mTitle) ++k;
  return Tabl_S16(k + (n > Tabl_Num_Sectors() ? 1 : 0));
}

void cTabl::Tabl_Shift_TitleStrIDs(int16_t k, bool aInserted) {
  if (k == 0) return;
  for (TablSec &s : mSectors) {
    if (aInserted && s.mTitle >= k) ++s.mTitle;
    if (!aInserted && s.mTitle > k) --s.mTitle;
  }
}

// ---- layout -----------------------------------------------------------------

void cTabl::Tabl_Set_Rect(const Rect &aRect) {
  mRect = aRect;
  Tabl_Calc_Layout();
}

void cTabl::Tabl_Calc_Layout() {
  mInner = mRect;
  Rect_Inset(&mInner, 1, 1);
  int16_t h = mTitleRect.bottom > mTitleRect.top ? Tabl_S16(mTitleRect.bottom - mTitleRect.top) : 0;
  mTitleRect = {mInner.left, mInner.top, mInner.right, Tabl_S16(mInner.top + h)};
  mCells.left = mInner.left;
  mCells.bottom = mInner.bottom;
  if (h > 0) {
    mCells.top = Tabl_S16(mTitleRect.bottom - 1);
  } else {
    mCells.top = mTitleRect.bottom;
    mTitleStyle = 0;
    mTitleWord = 0;
  }
  mCells.right = Tabl_Has_SBar() ? Tabl_S16(mInner.right - Tabl_SBar_Width() + 1) : mInner.right;
  mVisLines = mPageLines = mLineHeight > 0 ? Tabl_S16((mCells.bottom - mCells.top) / mLineHeight) : 0;
  Tabl_Update_SBar();
  int32_t n = Tabl_Num_Sectors();
  int32_t x = mCells.left, limit = mCells.right + 4 - 4 * n;
  for (int32_t i = 0; i < n; ++i) {
    TablSec &s = mSectors[static_cast<size_t>(i)];
    if (i < n - 1) {
      int32_t right = x + (s.mRect.right - s.mRect.left);
      if (right > limit) right = limit;
      limit += 4;
      s.mRect.left = Tabl_S16(x);
      s.mRect.right = Tabl_S16(right);
      x = right - 1;
    } else {
      s.mRect.left = Tabl_S16(x);
      s.mRect.right = mCells.right;
    }
    s.mRect.top = mCells.top;
    s.mRect.bottom = mCells.bottom;
    s.mStep = Tabl_S16(s.mRect.right - s.mRect.left - 1);
  }
}

void cTabl::Tabl_Set_NumLines(uint16_t n) {
  if (n == mNumLines) return;
  mNumLines = n;
  Tabl_Update_SBar();
}

void cTabl::Tabl_Drop_Last_Line() {
  if (mNumLines > 0) Tabl_Set_NumLines(static_cast<uint16_t>(mNumLines - 1));
}

void cTabl::Tabl_Update_SBar() {
  if (!Tabl_Has_SBar()) return;
  int32_t m = static_cast<int32_t>(mNumLines) - mPageLines + 1 + (mExtraLine ? 1 : 0);
  if (m < 1) m = 1;
  if (mFirstLine > m) mFirstLine = static_cast<uint16_t>(m);
  mSBarMax = m;
}

int32_t cTabl::Tabl_Scroll_Distance(int32_t aLine) const {
  if (!Tabl_Has_SBar()) return 0;
  if (aLine > Tabl_Last_Line()) aLine = Tabl_Last_Line();
  if (aLine < mFirstLine) return aLine - mFirstLine;
  if (aLine >= mFirstLine + mPageLines) return aLine - (mFirstLine + mPageLines - 1);
  return 0;
}

void cTabl::Tabl_Scroll_By(int32_t aLines) {
  if (!Tabl_Has_SBar() || aLines == 0) return;
  int32_t first = mFirstLine + aLines;
  if (first > mSBarMax) first = mSBarMax;
  if (first < 1) first = 1;
  mFirstLine = static_cast<uint16_t>(first);
}

int16_t cTabl::Tabl_Fit_Bottom(int16_t aTop, int16_t aBottom, bool aFlagA) const {
  int32_t n = mVisLines;
  if (mLineHeight > 0 && (aFlagA || aBottom - aTop > mRect.bottom - mRect.top))
    n = (aBottom - aTop - 3) / mLineHeight;
  if (n < 3 || aBottom < aTop || aBottom == 0x7FFF) n = 3;
  if (n > 1000) n = 1000;
  return Tabl_S16(aTop + n * mLineHeight + 3);
}

// ---- geometry ---------------------------------------------------------------

int32_t cTabl::Tabl_Line_Top(int32_t aTop, int32_t aLine) const {
  int32_t top = aTop + (aLine - mFirstLine) * mLineHeight;
  // A line far above or below the shown page stays there: in a list taller
  // than a short coordinate reaches, its place would otherwise wrap round
  // onto the page.
  const int32_t away = 0x2000 + mLineHeight;
  if (top < mCells.top - away) top = mCells.top - away;
  if (top > mCells.bottom + away) top = mCells.bottom + away;
  return top;
}

Rect cTabl::Tabl_Get_Cell_Rect(int16_t aSector, int16_t aColumn, int32_t aLine, bool aInner) const {
  if (aSector == Tabl_Nil) return Tabl_Get_Line_Rect(aLine, false);
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s) return Rect{0, 0, 0, 0};
  int32_t left = s->mColumns == 1 ? s->mRect.left : s->mRect.left + (aColumn - 1) * s->mStep;
  int32_t top = Tabl_Line_Top(s->mRect.top, aLine);
  Rect r{Tabl_S16(left), Tabl_S16(top), Tabl_S16(left + s->mStep + 1), Tabl_S16(top + mLineHeight + 1)};
  if (aInner && s->mKind == TablKind_Select)
    Rect_Inset4(&r, Tabl_S16(s->mInsets.left + 1), Tabl_S16(s->mInsets.top + 1), Tabl_S16(s->mInsets.right + 1),
                Tabl_S16(s->mInsets.bottom + 1));
  return r;
}

Rect cTabl::Tabl_Get_Line_Rect(int32_t aLine, bool aInset) const {
  int32_t top = Tabl_Line_Top(mCells.top, aLine);
  Rect r{mCells.left, Tabl_S16(top), mCells.right, Tabl_S16(top + mLineHeight + 1)};
  if (aInset) Rect_Inset(&r, 1, 1);
  return r;
}

Rect cTabl::Tabl_Get_Title_Rect(int16_t aSector) const {
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s || mTitleRect.bottom <= mTitleRect.top) return Rect{0, 0, 0, 0};
  Rect r = s->mRect;
  int16_t t = mTitleRect.top, b = mTitleRect.bottom;
  if (mFrameStyle == 0) {
    r.top = t, r.bottom = Tabl_S16(b - 2);
  } else if (mTitleStyle == 1) {
    r.top = t, r.bottom = Tabl_S16(b - 2);
  } else if (mTitleStyle == 2) {
    r.top = t, r.bottom = Tabl_S16(b - 3);
  } else if (mTitleStyle == 3 || mTitleStyle == 4) {
    r.top = Tabl_S16(t + 1), r.bottom = Tabl_S16(b - 1);
  } else {
    return Rect{0, 0, 0, 0};
  }
  Rect_Inset(&r, 1, 1);
  return r;
}

bool cTabl::Tabl_Find_Cell(Pt p, bool aCheck, int16_t *aSector, int16_t *aColumn, int16_t *aLine) {
  *aSector = *aColumn = *aLine = 0;
  for (int16_t i = 1; i <= Tabl_Num_Sectors(); ++i) {
    const TablSec &s = mSectors[static_cast<size_t>(i - 1)];
    int32_t col, row;
    if (!Grid_Hit_Cell(p, s.mRect, s.mStep, mLineHeight, &col, &row)) continue;
    int32_t line = row + mFirstLine - 1;
    if (aCheck && !Tabl_Is_Cell_Valid(i, Tabl_S16(col), Tabl_S16(line))) return false;
    *aSector = i;
    *aColumn = Tabl_S16(col);
    *aLine = Tabl_S16(line);
    return true;
  }
  return false;
}

int32_t cTabl::Tabl_Line_At_Point(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine) const {
  Rect r = Tabl_Get_Cell_Rect(aSector, aColumn, aLine, false);
  return p.y <= (r.top + r.bottom) / 2 ? aLine : aLine + 1;
}

// ---- hits -----------------------------------------------------------------

bool cTabl::Tabl_Can_Insert_At(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine) const {
  if (aLine > mNumLines) return false;
  if (aLine < mNumLines) return true;
  return Tabl_Line_At_Point(p, aSector, aColumn, aLine) <= mNumLines;
}

bool cTabl::Tabl_Hit_Test(Pt p, bool aCtrl, bool aOnSBar, TablCell *aHit, int16_t *aCursor) {
  *aHit = TablCell{};
  *aCursor = 0;
  if (!mEnabled) return false;
  if (aOnSBar && Tabl_Has_SBar()) {
    aHit->mKind = TablHit_SBar;
    return true;
  }
  if (!Pt_In_Rect(p, mCells)) return false;
  if (!Tabl_Find_Cell(p, true, &aHit->mSector, &aHit->mColumn, &aHit->mLine)) return false;
  if (mInsertOK && aCtrl) {
    if (!Tabl_Can_Insert_At(p, aHit->mSector, aHit->mColumn, aHit->mLine)) {
      *aHit = TablCell{};
      return false;
    }
    aHit->mKind = TablHit_Insert;
    *aCursor = TablCur_Insert;
    return true;
  }
  Tabl_Set_Cell_Cursor(p, aHit->mSector, aHit->mColumn, aHit->mLine, aCursor);
  if (Tabl_Classify_Hit(aHit, aCursor)) return true;
  *aHit = TablCell{};
  return false;
}

bool cTabl::Tabl_Is_Cur_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) const {
  return mCur.mKind == aKind && mCur.mSector == aSector && mCur.mColumn == aColumn && mCur.mLine == aLine;
}

int16_t cTabl::Tabl_AutoScroll_Step(int16_t aY) const {
  if (!Tabl_Has_SBar()) return 0;
  if (aY < mCells.top) return mFirstLine > 1 ? -1 : 0;
  if (aY >= mCells.bottom) return mFirstLine < mSBarMax ? 1 : 0;
  return 0;
}

void cTabl::Tabl_Remember_Cell_Rect(int16_t aSector, int16_t aColumn, int16_t aLine) const {
  // A cell off the grid gives an empty rectangle: no click pairs with this one.
  wClickRect = Tabl_Get_Cell_Rect(aSector, aColumn, aLine, true);
}

// ---- navigation -------------------------------------------------------------

int16_t cTabl::Tabl_Sector_Focus_Kind(int16_t aSector) const {
  const TablSec *s = Tabl_Get_Sector(aSector);
  if (!s) return 0;
  if (s->mKind == TablKind_Text) return TablCell_Text;
  if (s->mKind == TablKind_Select && !s->mMomentary) return TablCell_Selected;
  return 0;
}

bool cTabl::Tabl_Next_Sector(int16_t aDir, int16_t *aSector) const {
  int16_t step = aDir == TablDir_Up || aDir == TablDir_Back ? -1 : 1;
  for (int16_t s = Tabl_S16(*aSector + step); s >= 1 && s <= Tabl_Num_Sectors(); s = Tabl_S16(s + step))
    if (Tabl_Sector_Focus_Kind(s)) {
      *aSector = s;
      return true;
    }
  return false;
}

bool cTabl::Tabl_Step_Cell(int16_t aDir, int16_t *aSector, int16_t *aColumn, int16_t *aLine) const {
  int32_t last = Tabl_Last_Line();
  int16_t s = *aSector, c = *aColumn;
  int32_t l = *aLine;
  auto columns = [this](int16_t n) {
    const TablSec *x = Tabl_Get_Sector(n);
    return x ? x->mColumns : int16_t{0};
  };
  switch (aDir) {
    case TablDir_Up:
      if (--l < 1) {
        l = last;
        if (--c < 1) {
          if (!Tabl_Next_Sector(aDir, &s)) return false;
          c = columns(s);
        }
      }
      break;
    case TablDir_Back:
      if (--c < 1) {
        if (Tabl_Next_Sector(aDir, &s)) {
          c = columns(s);
        } else {
          s = Tabl_Num_Sectors();
          c = columns(s);
          if (--l < 1) return false;
        }
      }
      break;
    case TablDir_Down:
      if (++l > last) {
        l = 1;
        if (++c > columns(s)) {
          if (!Tabl_Next_Sector(aDir, &s)) return false;
          c = 1;
        }
      }
      break;
    case TablDir_Forward:
      if (++c > columns(s)) {
        if (Tabl_Next_Sector(aDir, &s)) {
          c = 1;
        } else {
          s = 1;
          c = 1;
          if (++l > last) return false;
        }
      }
      break;
    default: return false;
  }
  *aSector = s;
  *aColumn = c;
  *aLine = Tabl_S16(l);
  return true;
}

bool cTabl::Tabl_Move_Focus_Cell(int16_t aDir, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aDir < TablDir_Up || aDir > TablDir_Forward) {
    int16_t kind = Tabl_Sector_Focus_Kind(aSector);
    return kind && Tabl_Can_Focus_Cell(aSector, aColumn, aLine) &&
           Tabl_Activate_Cell(kind, aSector, aColumn, aLine);
  }
  // Every cell is visited at most once before stepping fails, so a panel
  // whose hooks refuse every cell ends.
  int32_t budget = (Tabl_Last_Line() + 2) * 64 * (Tabl_Num_Sectors() + 2);
  while (budget-- > 0 && Tabl_Step_Cell(aDir, &aSector, &aColumn, &aLine)) {
    int16_t kind = Tabl_Sector_Focus_Kind(aSector);
    if (kind && Tabl_Can_Focus_Cell(aSector, aColumn, aLine))
      return Tabl_Activate_Cell(kind, aSector, aColumn, aLine);
  }
  return false;
}

bool cTabl::Tabl_Take_Focus(int16_t aDir) {
  int16_t last = Tabl_S16(Tabl_Last_Line());
  switch (aDir) {
    case TablDir_Up: return Tabl_Move_Focus_Cell(aDir, Tabl_S16(Tabl_Num_Sectors() + 1), 1, 1);
    case TablDir_Back: return Tabl_Move_Focus_Cell(aDir, Tabl_S16(Tabl_Num_Sectors() + 1), 1, last);
    case TablDir_Down: return Tabl_Move_Focus_Cell(aDir, 0, 0, last);
    case TablDir_Forward: return Tabl_Move_Focus_Cell(aDir, 0, 0, 1);
    default: return false;
  }
}

// ---- lines ------------------------------------------------------------------

void cTabl::Tabl_Update_Extra_Line(bool aCellTextEmpty) {
  if (!mExtraLine || mCur.mKind != TablCell_Text || mCur.mLine < mNumLines) return;
  bool empty = aCellTextEmpty && Tabl_Is_Line_Empty(mCur.mKind, mCur.mSector, mCur.mColumn, mCur.mLine);
  if (empty && mCur.mLine == mNumLines && mNumLines > 0)
    Tabl_Set_NumLines(static_cast<uint16_t>(mNumLines - 1));
  else if (!empty && mCur.mLine > mNumLines)
    Tabl_Set_NumLines(static_cast<uint16_t>(mNumLines + 1));
}

int32_t cTabl::Tabl_Insert_Line_At(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine) {
  int32_t line = Tabl_Line_At_Point(p, aSector, aColumn, aLine);
  if (!Tabl_Insert_Line(Tabl_S16(line), aSector, aColumn, aLine)) return 0;
  Tabl_Set_NumLines(static_cast<uint16_t>(mNumLines + 1));
  return line;
}

int32_t cTabl::Tabl_Drop_Line(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine) {
  // The last line's bottom, which in a long list lies further below the
  // cells than a short coordinate reaches.
  const int32_t lastBottom = mCells.top + (int32_t{mNumLines} - mFirstLine + 1) * mLineHeight + 1;
  if (p.y < mCells.top) p.y = mCells.top;
  if (p.y > lastBottom - 1) p.y = Tabl_S16(lastBottom - 1);
  int16_t s, c, l;
  if (!Tabl_Find_Cell(p, false, &s, &c, &l)) {
    // The whole-line drag may be released beside the sectors.
    if (aSector != Tabl_Nil) return 0;
    Pt q{mCells.left, p.y};
    if (!Tabl_Find_Cell(q, false, &s, &c, &l)) return 0;
  }
  int32_t target = Tabl_Line_At_Point(p, s, c, l);
  if (target > aLine) --target;
  if (target == aLine || target < 1) return 0;
  if (!Tabl_Move_Line(Tabl_S16(target), aSector, aColumn, aLine)) return 0;
  return target;
}

// ---- stored form ------------------------------------------------------------

ErrCd cTabl::Tabl_Set_From_Def(const TablDef &d) {
  std::vector<TablSec> secs;
  for (int16_t i = 1; i <= d.mNumSectors; ++i) {
    TablSector x;
    if (ErrCd err = TablDef_Get_Sector(d, i, &x)) return err;
    secs.push_back(TablSec_From_Def(x));
  }
  mRect = d.mUtil.mRect;
  mSBarFlags = d.mLineOpts;
  mInner = d.mArea[0].mRect;
  mFrameStyle = d.mArea[0].mNum[0];
  mFrameShown = d.mArea[0].mOption;
  mTitleRect = d.mArea[1].mRect;
  mTitleStyle = d.mArea[1].mNum[0];
  mTitleWord = d.mArea[1].mNum[1];
  mTitleFrame = d.mArea[1].mOption;
  mCells = d.mArea[2].mRect;
  mGridStyle = d.mArea[2].mNum[0];
  mGridByte = d.mArea[2].mOption;
  mLineHeight = d.mNum[0];
  mVisLines = d.mNum[1];
  mPageLines = d.mNum[2];
  mNumLines = d.mWord[0];
  mFirstLine = d.mWord[1] ? d.mWord[1] : 1;
  mExtraLine = d.mOption[0];
  mInsertOK = d.mOption[1];
  mSelfEdit = d.mOption[2];
  mKeepSel = d.mOption[3];
  mEnabled = 1;
  mCur = TablCell{};
  mSectors.swap(secs);
  Tabl_Calc_Layout();
  return ErrNone;
}

ErrCd cTabl::Tabl_Get_Flds(ByteRdr &r) {
  cTabl t(*this);
  uint32_t version = r.Get_U32();
  if (r.Failed()) return ErrStream;
  if (version != Tabl_Version) return TablErr_Form;
  t.mSBarFlags = r.Get_I16();
  t.mInner = r.Get_Rect();
  t.mFrameStyle = r.Get_I16();
  t.mFrameShown = r.Get_U8();
  t.mTitleRect = r.Get_Rect();
  t.mTitleStyle = r.Get_I16();
  t.mTitleWord = r.Get_I16();
  t.mTitleFrame = r.Get_U8();
  t.mCells = r.Get_Rect();
  t.mGridStyle = r.Get_I16();
  t.mGridByte = r.Get_U8();
  t.mLineHeight = r.Get_I16();
  t.mVisLines = r.Get_I16();
  t.mPageLines = r.Get_I16();
  t.mNumLines = r.Get_U16();
  t.mFirstLine = r.Get_U16();
  t.mExtraLine = r.Get_U8();
  t.mInsertOK = r.Get_U8();
  t.mSelfEdit = r.Get_U8();
  t.mKeepSel = r.Get_U8();
  int16_t n = r.Get_I16();
  if (r.Failed()) return ErrStream;
  if (n < 0) return TablErr_Count;
  t.mSectors.clear();
  if (n > 0) {
    uint32_t len = r.Get_U32();
    if (r.Failed()) return ErrStream;
    if (len != static_cast<uint32_t>(n) * Tabl_Sector_Bytes || len > r.Left()) return TablErr_Count;
    for (int16_t i = 0; i < n; ++i) t.mSectors.push_back(Get_Sector(r));
    if (r.Failed()) return ErrStream;
  }
  t.mEnabled = 1;
  t.mCur = TablCell{};
  *this = t;
  return ErrNone;
}

TablDef cTabl::Tabl_Get_Def(std::vector<TablSector> *aSectors) const {
  TablDef d{};
  d.mUtil.mRect = mRect;
  d.mVersion = Tabl_Version;
  d.mLineOpts = mSBarFlags;
  d.mArea[0] = TablArea{mInner, {mFrameStyle, 0}, mFrameShown};
  d.mArea[1] = TablArea{mTitleRect, {mTitleStyle, mTitleWord}, mTitleFrame};
  d.mArea[2] = TablArea{mCells, {mGridStyle, 0}, mGridByte};
  d.mNum[0] = mLineHeight;
  d.mNum[1] = mVisLines;
  d.mNum[2] = mPageLines;
  d.mWord[0] = mNumLines;
  d.mWord[1] = mFirstLine;
  d.mOption[0] = mExtraLine;
  d.mOption[1] = mInsertOK;
  d.mOption[2] = mSelfEdit;
  d.mOption[3] = mKeepSel;
  d.mNumSectors = Tabl_Num_Sectors();
  aSectors->clear();
  for (const TablSec &s : mSectors) aSectors->push_back(Sector_Def(s));
  return d;
}

void cTabl::Tabl_Put_Flds(UIDefWtr &w) const {
  std::vector<TablSector> sectors;
  const TablDef d = Tabl_Get_Def(&sectors);
  UIDef_Put_Tabl_Flds(w, d, sectors.data());
}
