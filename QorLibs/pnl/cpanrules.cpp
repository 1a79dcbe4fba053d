// Control-panel rules that need no window.
#include "cpanrules.h"

#include <algorithm>
#include <cmath>

int16_t Check_Click_State(int16_t aState, bool aThreeState) {
  int16_t s = static_cast<int16_t>(aState - 1);
  if (s < 1) s = aThreeState ? Check_Mixed : Check_On;
  return s;
}

bool RButt_Click_State(int16_t aState, bool aThreeState, int16_t *aNew) {
  if (aState == Check_On && !aThreeState) return false;
  *aNew = aState == Check_Off ? Check_On : aState == Check_On ? Check_Mixed : Check_On;
  return true;
}

bool Step_Whole(int16_t aFilter, int16_t aDir, bool aEmpty, int32_t *aValue) {
  int64_t v = aEmpty ? 0 : *aValue;
  v += aDir == Step_Up ? 1 : -1;
  if (aFilter == 1) {
    if (v < 0) {
      *aValue = 0;
      return false;
    }
    if (v >= 0x7FFFFFFF) {
      *aValue = 0x7FFFFFFE;
      return false;
    }
  }
  *aValue = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(v, INT32_MAX), INT32_MIN));
  return true;
}

double Step_Decimal(int16_t aDir, double v) {
  const bool up = aDir == Step_Up;
  if (v >= 0 && v <= 1 && !(up && v == 1)) {
    if (up) return std::floor(v * 4 + 1e-9) / 4 + 0.25;
    if (v == 0) return 0;
    return std::ceil(v * 4 - 1e-9) / 4 - 0.25;
  }
  if (up) return std::floor(v + 1e-9) + 1;
  return std::ceil(v - 1e-9) - 1;
}

int16_t PUMx_Cell_Index(const PUMxGrid &g, int16_t aCol, int16_t aRow) {
  if (g.mCancelRow && aRow == 1) return 0;
  return static_cast<int16_t>((aCol - 1) * g.mRows + (g.mCancelRow ? aRow - 1 : aRow));
}

void PUMx_Cell_Pos(const PUMxGrid &g, int16_t aCell, int16_t *aCol, int16_t *aRow, int16_t *aRowCount) {
  *aRowCount = static_cast<int16_t>(g.mRows + (g.mCancelRow ? 1 : 0));
  if (g.mCancelRow && aCell == 0) {
    *aCol = 1;
    *aRow = 1;
    return;
  }
  int16_t rows = std::max<int16_t>(g.mRows, 1);
  *aCol = static_cast<int16_t>((aCell - 1) / rows + 1);
  *aRow = static_cast<int16_t>((aCell - 1) % rows + 1 + (g.mCancelRow ? 1 : 0));
}

bool PUMx_Key_Move(const PUMxGrid &g, int16_t aKey, int16_t *aCell, bool *aDone, PUMxDisabledProc aDisabled,
                   void *aData) {
  *aDone = false;
  if (aKey == 27) return false;
  int16_t dc = 0, dr = 0;
  switch (aKey) {
    case 37: dc = -1; break;
    case 38: dr = -1; break;
    case 39: dc = 1; break;
    case 40: dr = 1; break;
    default: *aDone = true; return true;
  }
  int16_t col = 0, row = 0, rowCount = 0;
  PUMx_Cell_Pos(g, *aCell, &col, &row, &rowCount);
  for (;;) {
    col = static_cast<int16_t>(col + dc);
    row = static_cast<int16_t>(row + dr);
    if (col < 1 || col > g.mCols || row < 1 || row > rowCount) return true;
    if (g.mCancelRow && row == 1 && col != 1) return true;
    int16_t cell = PUMx_Cell_Index(g, col, row);
    if (cell != 0 && aDisabled && aDisabled(cell, aData)) continue;
    *aCell = cell;
    return true;
  }
}

void PUMx_Palette_Size(int16_t n, int16_t *aCols, int16_t *aRows) {
  int16_t cols = static_cast<int16_t>(std::max(1, (n + 13) / 14));
  int16_t rows = static_cast<int16_t>(n / cols + (n > 14 && n % 14 != 0 ? 1 : 0));
  *aCols = cols;
  *aRows = rows;
}

// ---- arrangement ----

Rect CPan_Place_Rect(const CPanItems &aItems, CtlRef aItem) {
  Rect r = aItems.Item_Rect(aItem.mType, aItem.mNum);
  if (aItem.mType == CtlType_EText && aItems.Item_U8(aItem.mType, aItem.mNum, ETextOff_Stepper))
    r.right = static_cast<int16_t>(r.right + 13);
  if (aItem.mType == CtlType_PUMatrix) {
    r.right = static_cast<int16_t>(r.right + 1);
    r.bottom = static_cast<int16_t>(r.bottom + 1);
  }
  return r;
}

void CPan_Order_Items(const CPanItems &aItems, CtlList *aOut) {
  CtlList items;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= aItems.Items_Count(t); ++n) {
      Rect r = aItems.Item_Rect(t, n);
      auto at = std::find_if(items.begin(), items.end(), [&](const CtlRef &o) {
        Rect q = aItems.Item_Rect(o.mType, o.mNum);
        return q.top > r.top || (q.top == r.top && q.left >= r.left);
      });
      items.insert(at, CtlRef{t, n});
    }
  aOut->clear();
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      Rect p = aItems.Item_Rect(items[i - 1].mType, items[i - 1].mNum);
      Rect q = aItems.Item_Rect(items[i].mType, items[i].mNum);
      if (q.left + 1 > p.right || q.top + 1 > p.bottom) aOut->push_back({Ctl_Order_Sep, Ctl_Order_Sep});
    }
    aOut->push_back(items[i]);
  }
}

namespace {
struct Flow {
  CPanItems *mItems;
  CtlList *mMoved;
  Rect mUnion{0, 0, 0, 0};
  bool mAny = false;

  bool Place(CtlRef aItem, int16_t h, int16_t v, int16_t aLimit, bool aFirst, Rect *aOut) {
    Rect r = CPan_Place_Rect(*mItems, aItem);
    int16_t w = static_cast<int16_t>(r.right - r.left), hgt = static_cast<int16_t>(r.bottom - r.top);
    Rect out{h, v, static_cast<int16_t>(h + w - 1), static_cast<int16_t>(v + hgt - 1)};
    if (!aFirst && out.right > aLimit) return false;
    Rect cur = mItems->Item_Rect(aItem.mType, aItem.mNum);
    mItems->Offset_Item(aItem.mType, aItem.mNum, static_cast<int16_t>(h - cur.left), static_cast<int16_t>(v - cur.top), 3);
    if (mMoved) mMoved->push_back(aItem);
    *aOut = out;
    return true;
  }
};
}  // namespace

Rect CPan_Arrange_Items(CPanItems *aItems, const Rect &aArea, int16_t aMode, CtlList *aMoved) {
  CtlList order;
  CPan_Order_Items(*aItems, &order);
  Flow f{aItems, aMoved};
  int16_t h = aArea.left, v = aArea.top, low = aArea.top;
  int groupsInRow = 1;
  size_t groupStart = 0;
  bool first = true;
  for (size_t i = 0; i < order.size(); ++i) {
    const CtlRef &it = order[i];
    if (it.mType == Ctl_Order_Sep) {
      h = static_cast<int16_t>(h + 7);
      groupStart = i + 1;
      ++groupsInRow;
      continue;
    }
    Rect out{};
    if (!f.Place(it, h, v, aArea.right, first, &out)) {
      if (aMode <= 1) {
        f.Place(it, h, v, aArea.right, true, &out);
      } else if (groupsInRow > 1) {
        // The whole group goes to a new row.
        h = aArea.left;
        v = static_cast<int16_t>(low + 7);
        low = v;
        groupsInRow = 1;
        first = true;
        i = groupStart - 1;
        continue;
      } else {
        h = aArea.left;
        v = low;
        groupsInRow = 1;
        f.Place(it, h, v, aArea.right, true, &out);
      }
    }
    first = false;
    h = out.right;
    low = std::max<int16_t>(low, out.bottom);
  }
  Rect u{0, 0, 0, 0};
  bool any = false;
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i].mType == Ctl_Order_Sep) continue;
    Rect r = aItems->Item_Rect(order[i].mType, order[i].mNum);
    if (!any) u = r;
    else u = Rect{std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right), std::max(u.bottom, r.bottom)};
    any = true;
  }
  return u;
}

// ---- pages ----

ErrCd PnlPages::Pages_Load(const PnlCPanDef &aDef) {
  mWords.clear();
  mNumPanels = 0;
  for (int16_t p = 1; p <= aDef.mNumPanels; ++p) {
    PnlPage pg;
    if (ErrCd err = PnlCPanDef_Get_Page(aDef, p, &pg)) {
      mWords.clear();
      return err;
    }
    mWords.push_back(pg.mNumUtils);
    mWords.push_back(pg.mHelpNum);
    for (int16_t k = 1; k <= pg.mNumUtils; ++k) mWords.push_back(PnlPage_Util(pg, k));
  }
  mNumPanels = aDef.mNumPanels;
  return ErrNone;
}

size_t PnlPages::Pages_Entry(int16_t aPage) const {
  if (aPage > mNumPanels) return mWords.size();   // appending stays cheap
  size_t at = 0;
  for (int16_t p = 1; p < aPage && p <= mNumPanels && at < mWords.size(); ++p)
    at += static_cast<size_t>(mWords[at]) + 2;
  return std::min(at, mWords.size());
}

int16_t PnlPages::Pages_NumUtils(int16_t aPage) const {
  if (aPage < 1 || aPage > mNumPanels) return 0;
  return mWords[Pages_Entry(aPage)];
}

int16_t PnlPages::Pages_Util(int16_t aPage, int16_t k) const {
  if (k < 1 || k > Pages_NumUtils(aPage)) return 0;
  return mWords[Pages_Entry(aPage) + 1 + static_cast<size_t>(k)];
}

int16_t PnlPages::Pages_HlpID(int16_t aPage, int16_t aDefault) const {
  if (aPage < 1) return aDefault;
  if (aPage > mNumPanels) return 0;
  return mWords[Pages_Entry(aPage) + 1];
}

void PnlPages::Pages_Insert(int16_t aPage) {
  if (aPage < 1 || aPage > mNumPanels) aPage = static_cast<int16_t>(mNumPanels + 1);
  size_t at = Pages_Entry(aPage);
  mWords.insert(mWords.begin() + static_cast<std::ptrdiff_t>(at), {int16_t{0}, int16_t{0}});
  ++mNumPanels;
}

void PnlPages::Pages_Add_Util(int16_t aPage, int16_t aResID) {
  if (aPage < 1 || aPage > mNumPanels) return;
  size_t e = Pages_Entry(aPage);
  mWords.insert(mWords.begin() + static_cast<std::ptrdiff_t>(e + 2 + mWords[e]), aResID);
  ++mWords[e];
}

void PnlPages::Pages_Remove_Util(int16_t aPage, int16_t k) {
  if (k < 1 || k > Pages_NumUtils(aPage)) return;
  size_t e = Pages_Entry(aPage);
  mWords.erase(mWords.begin() + static_cast<std::ptrdiff_t>(e + 1 + k));
  --mWords[e];
}

void PnlPages::Pages_Delete(int16_t aPage) {
  if (aPage < 1 || aPage > mNumPanels) return;
  size_t e = Pages_Entry(aPage);
  mWords.erase(mWords.begin() + static_cast<std::ptrdiff_t>(e),
               mWords.begin() + static_cast<std::ptrdiff_t>(e + 2 + mWords[e]));
  --mNumPanels;
}

std::string PnlPages::Pages_Dump() const {
  std::string s = "NumPanels, PnlUtilsHdl, Size = " + std::to_string(mNumPanels) + ", " +
                  std::to_string(mWords.size()) + ", " + std::to_string(mWords.size() * 2) + "\n";
  for (int16_t p = 1; p <= mNumPanels; ++p) {
    s += "PnlNum, NumUtils = " + std::to_string(p) + ", " + std::to_string(Pages_NumUtils(p)) + "\n--------\n";
    for (int16_t k = 1; k <= Pages_NumUtils(p); ++k)
      s += std::to_string(k) + "\t" + std::to_string(Pages_Util(p, k)) + "\n";
  }
  return s;
}
