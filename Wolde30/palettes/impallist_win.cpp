// The palette tabs' one-column lists (see impallist.h).
#include "impallist.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "applists.h"
#include "applog.h"
#include "dockcalc.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "impaltabs.h"
#include "msgloop.h"
#include "rectpt.h"
#include "str.h"
#include "zeppelinwnd.h"

namespace {
constexpr int16_t kImpallistWinTipKind = 9;

// A separator line: a grey rule across the middle of its cell.
void Draw_Rule(const Rect &aCell) {
  const int16_t y = int16_t((aCell.top + aCell.bottom) / 2);
  Gr_Set_Color(RGB(128, 128, 128));
  Gr_Paint_Rect(Rect{int16_t(aCell.left + 2), y, int16_t(aCell.right - 2), int16_t(y + 1)});
}

void Draw_Icon_At(const Rect &aCell, int16_t dx, int16_t dy, int16_t aIcon) {
  Gr_Draw_Icon(Rect{int16_t(aCell.left + dx), int16_t(aCell.top + dy), int16_t(aCell.left + dx + 16),
                    int16_t(aCell.top + dy + 16)},
               Align_Left | Align_Top, 16, aIcon);
}

void Log_Line(const std::string &aHead, int32_t aLine, const char *aText) {
  UniChar text[300];
  cStr s(aText);
  s.Str_Copy_To_Wide(text, 299, true);
  char head[64];
  snprintf(head, sizeof head, "%s%d: ", aHead.c_str(), int(aLine));
  AppLog_Line_W(head, text);
}

}  // namespace

bool cIMPalList::Tabl_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t aColumn, int16_t aLine,
                                           const TablMap &, int16_t, cZeppelinWnd *) {
  aOut->Str_Clear();
  const int32_t v = PalList_Line(aLine);
  if (v == mLook.mSep || (v == mLook.mOrganize && !mLook.mTipOrganize)) return false;
  char text[300] = {};
  Tabl_Get_Cell_Text(aSector, aColumn, aLine, text, sizeof text);
  const char *name = text + strspn(text, " ");
  if (!*name) return false;
  aOut->Str_Get_StrList_Item(kImpallistWinTipKind, NavPnl_ResID, mLook.mTipItem);
  aOut->Str_Append_CStr(name);
  return true;
}

bool cIMPalList::Util_Set_Cursor(Pt aPt) {
  // The list has no hint map of its own: its tips are the entries' texts.
  if (!mHintMap.mData && wToolTip && wToolTip->Zeppelin_Is_Enabled())
    Tabl_Show_Cell_Hint(aPt, mHintMap, Tabl_Get_HintMapID(), wToolTip);
  return cTablPnl::Util_Set_Cursor(aPt);
}

bool cIMPalList::Util_Move_Focus(int16_t aDir) {
  const int16_t was = mCur.mKind ? mCur.mLine : 0;
  const bool done = cTablPnl::Util_Move_Focus(aDir);
  if (done && mCur.mKind && mCur.mLine != was && PalList_Line(mCur.mLine) != mLook.mOrganize)
    Tabl_Cell_Clicked(mCur.mSector, mCur.mColumn, mCur.mLine);
  return done;
}

bool cIMPalList::Util_Do_KeyDown() {
  if (wKeyCode == VK_RETURN && mCur.mKind) {
    Tabl_Cell_Clicked(mCur.mSector, mCur.mColumn, mCur.mLine);
    return true;
  }
  return cTablPnl::Util_Do_KeyDown();
}

int32_t cIMPalList::PalList_Line(int16_t aLine) const {
  return aLine >= 1 && size_t(aLine) <= mLines.size() ? mLines[size_t(aLine - 1)] : 0;
}

bool cIMPalList::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  return aLine >= 1 && size_t(aLine) <= mLines.size() && mLines[size_t(aLine - 1)] != mLook.mSep &&
         cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cIMPalList::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  if (!mShown) return;
  const int32_t last = std::min<int32_t>(mFirstLine + mVisLines - 1, int32_t(mLines.size()));
  for (int32_t l = mFirstLine; l <= last; ++l) {
    Rect r = Tabl_Get_Cell_Rect(1, 1, int16_t(l), true), clip;
    if (!Rect_Intersect(mCells, r, &clip)) continue;
    Gr_Set_Clip_Rect(clip, false);
    const int32_t v = mLines[size_t(l - 1)];
    if (v == mLook.mSep) Draw_Rule(r);
    else if (v != mLook.mOrganize) Draw_Icon_At(r, mLook.mIconLeft, 1, mLook.mIcon);
    Gr_Clip_To_Port();
  }
}

// The list's place: its definition's size, stretched down a side dock that
// it may fill (never below that size).
Rect *cIMPalList::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) {
  const Rect &offer = *reinterpret_cast<const Rect *>(aOffer);
  Rect r = PalTab_Fit(this, offer);
  if (aFill && Dock_Is_Vert(int16_t(aSide)) && offer.bottom > r.bottom)
    r.bottom = std::max(r.bottom, Tabl_Fit_Bottom(offer.top, offer.bottom, true));
  *aOut = r;
  return aOut;
}

void cIMPalList::Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) {
  const bool moved = aRect.left != cUtil::mRect.left || aRect.top != cUtil::mRect.top;
  cTablPnl::Util_Set_Rect(aRect, aUnused, aInval);
  if (moved) PalTab_Log_Place((std::string(mLook.mName) + " at ").c_str(), this);
}

void cIMPalList::PalList_Show(std::vector<int32_t> aLines, int32_t aCur) {
  mLines = std::move(aLines);
  Tabl_Set_Lines(uint16_t(mLines.size()));
  {
    PalTab_Keep_CurUtil keep;
    Tabl_Select_Cell(1, 1, int16_t(aCur), false);
  }
  Tabl_Inval_Cells();
  char text[300];
  const std::string name(mLook.mName);
  for (size_t i = 1; i <= mLines.size(); ++i) {
    Tabl_Get_Cell_Text(1, 1, int16_t(i), text, sizeof text);
    Log_Line(name + (int32_t(i) == aCur ? " line* " : " line "), int32_t(i), text);
  }
  PalTab_Log_Place((name + " at ").c_str(), this);
}

void cIMPalList::PalList_Log_Chosen(int16_t aLine) {
  char text[300];
  Tabl_Get_Cell_Text(1, 1, aLine, text, sizeof text);
  Log_Line(std::string(mLook.mName) + " chosen ", aLine, text);
}
