// The page view's layout, drawing through a recorded metafile, hit tests,
// zoom, page changes and the hand scroll.
#include "pgview.h"

#include <string>

#include "applog.h"
#include "bug.h"
#include "ctrlpalmgr.h"
#include "grclip.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "os.h"
#include "printobj.h"
#include "printobjw.h"
#include "rectpt.h"
#include "statbar.h"
#include "swap.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"

cPgView *PgView_New(cPgView *aView, const Rect &aPaper, const Rect &aUsable, const Rect &aPage, int16_t aResID) {
  cPgView *v = static_cast<cPgView *>(Util_New(aView, Rect{0, 0, 0, 0}, 0));
  if (!v) return nullptr;
  v->mResID = aResID;
  v->mGeom.mSrcPaper = aPaper;
  v->SrcUseableRect = aUsable;
  v->SrcPage = aPage;
  return v;
}

Rect cPgView::PgView_Map(const Rect &aSrc) const {
  Rect r{};
  Rect_Map_Rect(aSrc, mGeom.mSrcPaper, mGeom.mDestPaper, &r);
  return r;
}

Rect cPgView::PgView_PgMapMaxRect() {
  int16_t top = int16_t(mPgMapTop + 5);
  return Rect{5, top, int16_t(mPgMapWidth - 5), int16_t(top + mPgMapWidth - 35)};
}

void cPgView::PgView_Layout(bool aInval) {
  if (!mWnd) {
    mGeom.mDesk = Rect{0, 0, 0, 0};
    return;
  }
  Rect c = mWnd->Wnd_Get_ContentRect();
  mGeom.mDesk = Rect{int16_t(c.left + 2), int16_t(c.top + 2), int16_t(c.right - 2), int16_t(c.bottom - 2)};
  PgView_Calc_Layout(&mGeom);
  Rect grown{int16_t(mGeom.mDesk.left - 1), int16_t(mGeom.mDesk.top - 1), int16_t(mGeom.mDesk.right + 1),
             int16_t(mGeom.mDesk.bottom + 1)};
  Rect_Intersect(mGeom.mDestPaper, grown, &DestMaxVR);
  Rect page = mGeom.mSrcPaper;
  mPgMap = PgMap_Calc_Grid(Pt{int16_t(page.right - page.left), int16_t(page.bottom - page.top)}, mPagesAcross,
                           mPagesDown, PgView_PgMapMaxRect());
  if (aInval) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mGeom.mDesk);
  }
}

void cPgView::Util_Will_Show() {
  if (mWnd) mRect = mWnd->Wnd_Get_ContentRect();
  PageNum = 1;
  PgView_Layout(false);
}

void cPgView::Util_Layout() {
  if (mWnd) mRect = mWnd->Wnd_Get_ContentRect();
  PgView_Layout(false);
}

void cPgView::PgView_Set_ViewMode(int16_t aMode) {
  if (aMode == mGeom.mMode) return;
  mGeom.mMode = aMode;
  PgView_Layout(false);
}

void cPgView::PgView_Set_MagLevel(int32_t aLevel, bool aInval) {
  int32_t level = aLevel == NilLong || aLevel <= 1 ? NilLong : aLevel;
  if (level == mGeom.mMag) return;
  mGeom.mMag = level;
  PgView_Set_ViewMode(level == NilLong ? PgMode_Whole : PgMode_Mag);
  // The status bar shows the level.
  if (StatBar_Get()) StatBar_Relayout();
  PgView_Layout(aInval);
}

void cPgView::PgView_Zoom(Pt aPt, int16_t aCmd) {
  int32_t level = PgView_Zoom_Level(mGeom.mMag, aCmd);
  if (level != NilLong) mGeom.mOrigin = PgView_Zoom_Origin(mGeom, aPt, level);
  // The same level again still brings the clicked point to the centre.
  if (level == mGeom.mMag) PgView_Layout(true);
  else PgView_Set_MagLevel(level, true);
  Bug_Str_Long("MagLevel = ", mGeom.mMag);
}

void cPgView::PgView_Set_Page(int16_t aPage) {
  if (aPage == PageNum || aPage < 1 || aPage > PgView_Get_NumPages()) return;
  const uint64_t t0 = Os_Micro_Count();
  PageNum = aPage;
  PgView_Page_Changed(aPage);
  if (mGeom.mMode == PgMode_Mag) {
    PgView_Set_MagLevel(NilLong, true);
  } else if (mWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mGeom.mDesk);
  }
  // The status bar shows the page.
  if (StatBar_Get()) StatBar_Relayout();
  // The page on the screen, timed for whoever drives the program to
  // measure it.
  if (AppLog_Is_Open() && mWnd) {
    mWnd->Wnd_Update();
    AppLog_Timed("page", t0);
  }
}

bool cPgView::PgView_Update_Controls() {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_VDate_Controls(mCtrlTabID, true);
  else if (StatBar_Get()) StatBar_Relayout();
  return true;
}

void cPgView::PgView_Reset_Pages(bool aInval, bool aWhole) {
  PgView_Update_Controls();
  if (mShown) {
    if (PageNum > PgView_Get_NumPages()) PageNum = PgView_Get_NumPages();
    if (PageNum < 1) PageNum = 1;
    PgView_Page_Changed(PageNum);
  }
  if (aWhole && mGeom.mMode == PgMode_Mag) PgView_Set_MagLevel(NilLong, aInval);
  else PgView_Layout(aInval);
}

void cPgView::PgView_Set_SrcRect(int16_t, int16_t, const Rect &aRect) {
  Bug_Str_LongN("New SrcPage = ", 4, aRect.left, aRect.top, aRect.right, aRect.bottom);
}

void cPgView::PgView_Scroll_By(int16_t dx, int16_t dy) {
  mGeom.mOrigin.x = int16_t(mGeom.mOrigin.x - dx);
  mGeom.mOrigin.y = int16_t(mGeom.mOrigin.y - dy);
  PgView_Layout(true);
}

// ---- hits --------------------------------------------------------------------------------------

bool cPgView::PgView_Hit_Test(Pt aPt, PgViewHit *aHit, int16_t *aCursor) {
  *aHit = PgViewHit{0, 0, 0, 0};
  if (mPgMap.mCellW > 0 && Pt_In_Rect(aPt, mPgMap.mGrid)) {
    aHit->mKind = 4;
    return true;
  }
  const Rect &paper = mGeom.mDestPaper;
  if (mShowGuides) {
    auto test = [&](int16_t aKind, int16_t aSide, int16_t aPos) {
      for (int16_t end = 0; end < 2; ++end)
        if (Pt_In_Rect(aPt, PgView_Handle_Rect(paper, aSide, aPos, end))) {
          *aHit = PgViewHit{aKind, aSide, 0, end};
          *aCursor = aSide == PgSide_Left || aSide == PgSide_Right ? 501 : 502;
          return true;
        }
      return false;
    };
    bool hf = mSrcHdrFtr.right > mSrcHdrFtr.left && mSrcHdrFtr.bottom > mSrcHdrFtr.top;
    Rect h = PgView_Map(mSrcHdrFtr), r = PgView_Map(SrcPage);
    if (hf && (test(6, PgSide_Top, h.top) || test(6, PgSide_Bottom, int16_t(h.bottom - 1)))) return true;
    if (test(5, PgSide_Top, r.top) || test(5, PgSide_Left, r.left) || test(5, PgSide_Bottom, int16_t(r.bottom - 1)) ||
        test(5, PgSide_Right, int16_t(r.right - 1)))
      return true;
  }
  return PgView_Hit_Hand(aPt, aHit, aCursor, false) || PgView_Hit_Zoom(aPt, aHit, aCursor, false);
}

bool cPgView::PgView_Hit_Hand(Pt aPt, PgViewHit *aHit, int16_t *aCursor, bool aToolChosen) {
  if (!Pt_In_Rect(aPt, mGeom.mDesk) || !Pt_In_Rect(aPt, mGeom.mDestPaper)) return false;
  if (!aToolChosen && (!Key_Is_Down(VK_CONTROL) || Key_Is_Down(VK_MENU))) return false;
  if (!PgView_Can_Hand_Scroll(mGeom)) return false;
  *aHit = PgViewHit{2, 0, 0, 0};
  *aCursor = 503;
  return true;
}

bool cPgView::PgView_Hit_Zoom(Pt aPt, PgViewHit *aHit, int16_t *aCursor, bool aToolChosen) {
  if (!Pt_In_Rect(aPt, mGeom.mDesk) || !Pt_In_Rect(aPt, mGeom.mDestPaper)) return false;
  if (!aToolChosen && !Key_Is_Down(VK_MENU)) return false;
  int16_t sub = mGeom.mMode == PgMode_Whole || Key_Is_Down(VK_SHIFT) ? PgZoom_In
                : Key_Is_Down(VK_CONTROL)                             ? PgZoom_Out
                                                                      : PgZoom_Whole;
  *aHit = PgViewHit{1, sub, 0, 0};
  *aCursor = sub == PgZoom_In ? 505 : 504;
  return true;
}

Rect cPgView::PgView_Hit_Rect(const PgViewHit &aHit) const {
  if (aHit.mKind == 4) return mPgMap.mGrid;
  if (aHit.mKind != 5 && aHit.mKind != 6) return Rect{0, 0, 0, 0};
  Rect r = PgView_Map(aHit.mKind == 5 ? SrcPage : mSrcHdrFtr);
  int16_t at = aHit.mSub == PgSide_Top ? r.top : aHit.mSub == PgSide_Left ? r.left : aHit.mSub == PgSide_Bottom
                                                                                    ? int16_t(r.bottom - 1)
                                                                                    : int16_t(r.right - 1);
  return PgView_Handle_Rect(mGeom.mDestPaper, aHit.mSub, at, aHit.mIndex);
}

void cPgView::PgView_Do_Hit(Pt aPt, const PgViewHit &aHit) {
  if (mWnd) mWnd->Wnd_Set_Port();
  switch (aHit.mKind) {
    case 1: PgView_Zoom(aPt, aHit.mSub); break;
    case 2: {
      // The hand: each even step of the mouse while the button is held.
      Pt last{int16_t(aPt.x + (aPt.x & 1)), int16_t(aPt.y + (aPt.y & 1))};
      while (Mouse_Still_Down()) {
        Tbx_Wait(1);
        Pt now{};
        Mouse_Get_Pos(&now);
        now = Pt{int16_t(now.x + (now.x & 1)), int16_t(now.y + (now.y & 1))};
        if (now.x != last.x || now.y != last.y) {
          PgView_Scroll_By(int16_t(now.x - last.x), int16_t(now.y - last.y));
          if (mWnd) mWnd->Wnd_Update();
          last = now;
        }
      }
      break;
    }
    case 4: PgView_Set_Page(PgMap_Page_At(mPgMap, mPagesAcross, mPagesDown, aPt)); break;
    case 5: case 6: PgView_Drag_Line(aPt, aHit); break;
    default: break;
  }
}

// The line follows the mouse as an inverted line across the paper; the
// margin it gives shows in the readout box beside the desk.
void cPgView::PgView_Drag_Line(Pt aPt, const PgViewHit &aHit) {
  const int16_t side = aHit.mSub;
  const bool across = side == PgSide_Top || side == PgSide_Bottom;
  Rect edit = aHit.mKind == 5 ? SrcPage : mSrcHdrFtr;
  const Rect &p = mGeom.mDestPaper;
  auto dest_line = [&](const Rect &e) {
    Rect r = PgView_Map(e);
    int16_t at = side == PgSide_Top ? r.top : side == PgSide_Left ? r.left : side == PgSide_Bottom
                                                                              ? int16_t(r.bottom - 1)
                                                                              : int16_t(r.right - 1);
    return across ? Rect{int16_t(p.left + 1), at, int16_t(p.right - 1), int16_t(at + 1)}
                  : Rect{at, int16_t(p.top + 1), int16_t(at + 1), int16_t(p.bottom - 1)};
  };
  Gr_Set_Clip_Rect(mGeom.mDesk, false);
  Rect shown = dest_line(edit);
  Gr_Invert_Rect(shown);
  Pt last = aPt;
  while (Mouse_Still_Down()) {
    Tbx_Wait(1);
    Pt now{};
    Mouse_Get_Pos(&now);
    if (now.x == last.x && now.y == last.y) continue;
    last = now;
    Pt src{};
    Pt_Map_Rect(now, mGeom.mDestPaper, mGeom.mSrcPaper, &src);
    mLastMargin = PgView_Drag_Side(&edit, side, across ? src.y : src.x, mGeom.mSrcPaper, SrcUseableRect, wScreenPPI);
    Gr_Invert_Rect(shown);
    shown = dest_line(edit);
    Gr_Invert_Rect(shown);
  }
  Gr_Invert_Rect(shown);
  Gr_Clip_To_Port();
  PgView_Set_SrcRect(aHit.mKind, side, edit);
  if (mWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mGeom.mDesk);
  }
}

bool cPgView::Util_Click(Pt aPt) {
  PgViewHit hit;
  int16_t cursor = 0;
  if (!PgView_Hit_Test(aPt, &hit, &cursor)) return false;
  PgView_Do_Hit(aPt, hit);
  return true;
}

bool cPgView::Util_Set_Cursor(Pt aPt) { return PgView_Hover(aPt); }

bool cPgView::PgView_Hover(Pt aPt) {
  PgViewHit hit;
  int16_t cursor = 0;
  if (!PgView_Hit_Test(aPt, &hit, &cursor)) return false;
  Cursor_Set(cursor ? cursor : 32512);
  if (!wToolTip || !wToolTip->Zeppelin_Is_Enabled() || !mWnd) return true;
  int16_t item = 0;
  if (hit.mKind == 4) {
    item = PgHint_PageMap;
  } else if (hit.mKind == 5) {
    static const int16_t kSides[] = {PgHint_TopMargin, PgHint_LeftMargin, PgHint_BottomMargin, PgHint_RightMargin};
    item = kSides[(hit.mSub - 1) & 3];
  } else if (hit.mKind == 6) {
    item = hit.mSub == PgSide_Top ? PgHint_HeaderMargin : PgHint_FooterMargin;
  }
  if (item) {
    const Rect &hot = hit.mKind == 4 ? mPgMap.mGrid : mGeom.mDesk;
    Zeppelin_Report(wToolTip, mWnd->mHWnd, this, hot, PgView_Hit_Rect(hit), PgMap_Hint_List, item, false, nullptr);
  }
  return true;
}

// ---- drawing -----------------------------------------------------------------------------------

void cPgView::PgView_Draw_SrcPage() {
  PrintObj_Draw_Sample_Page(PageNum, mGeom.mSrcPaper, SrcPage);
}

namespace {
// Without a printer (the tests' machines) VARNEL_PRINT_DIR names a folder
// that keeps every page drawn, as "preview<n>.emf", beside the printed ones.
void Keep_Drawn_Page(Hdl aBits, int16_t aPage) {
  wchar_t dir[600];
  const DWORD len = GetEnvironmentVariableW(L"VARNEL_PRINT_DIR", dir, 600);
  if (!aBits || Hdl_Size(aBits) <= Pict_Bits_Head || len == 0 || len >= 560) return;
  const std::wstring path = std::wstring(dir) + L"\\preview" + std::to_wstring(aPage) + L".emf";
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  DWORD done = 0;
  WriteFile(f, aBits + Pict_Bits_Head, DWORD(Hdl_Size(aBits) - Pict_Bits_Head), &done, nullptr);
  CloseHandle(f);
}
}  // namespace

void cPgView::PgView_Draw_Page() {
  GrPortRec saved;
  Gr_Save_Port(&saved);
  const Rect &src = mGeom.mSrcPaper;
  Hdl bits = nullptr;
  if (Gr_Begin_EMF_Port(src, saved.mFontMap, true) == 0) {
    Gr_Erase_Rect(src);
    Gr_Pen_Normal();
    Gr_Frame_Rect(Rect{src.left, src.top, int16_t(src.right + 1), int16_t(src.bottom + 1)});
    PgView_Draw_SrcPage();
    bits = Gr_End_EMF_Port();
    Keep_Drawn_Page(bits, PageNum);
  }
  Gr_Restore_Port(&saved);
  Gr_Set_Clip_Rect(mGeom.mDesk, false);
  if (bits) {
    Gr_Play_EMF_Bits(bits, PgView_Map(Gr_Bits_Bounds(bits)));
    Gr_Bits_Free(bits);
  } else {
    Bug_Str("Failed to record the page");
  }
  if (mShowUseable) {
    Gr_Pen_Normal();
    Gr_Set_Color(GetSysColor(COLOR_GRAYTEXT));
    Gr_Frame_Rect(PgView_Map(SrcUseableRect));
    Gr_Set_Color_Index(0);
  }
  if (mShowGuides) PgView_Draw_Guides();
}

void cPgView::PgView_Draw_Guides() {
  const Rect &p = mGeom.mDestPaper;
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(mGeom.mDesk, false);
  auto lines = [&](const Rect &r, bool aSides) {
    Gr_Draw_Line(int16_t(p.left + 1), r.top, int16_t(p.right - 2), r.top);
    Gr_Draw_Line(int16_t(p.left + 1), int16_t(r.bottom - 1), int16_t(p.right - 2), int16_t(r.bottom - 1));
    for (int16_t e = 0; e < 2; ++e) {
      Gr_Paint_Rect(PgView_Handle_Rect(p, PgSide_Top, r.top, e));
      Gr_Paint_Rect(PgView_Handle_Rect(p, PgSide_Bottom, int16_t(r.bottom - 1), e));
    }
    if (!aSides) return;
    Gr_Draw_Line(r.left, int16_t(p.top + 1), r.left, int16_t(p.bottom - 2));
    Gr_Draw_Line(int16_t(r.right - 1), int16_t(p.top + 1), int16_t(r.right - 1), int16_t(p.bottom - 2));
    for (int16_t e = 0; e < 2; ++e) {
      Gr_Paint_Rect(PgView_Handle_Rect(p, PgSide_Left, r.left, e));
      Gr_Paint_Rect(PgView_Handle_Rect(p, PgSide_Right, int16_t(r.right - 1), e));
    }
  };
  if (wLook3D.mMode) Gr_Set_Color_Index(4);
  lines(PgView_Map(SrcPage), true);
  if (mSrcHdrFtr.right > mSrcHdrFtr.left && mSrcHdrFtr.bottom > mSrcHdrFtr.top) {
    if (wLook3D.mMode) Gr_Set_Color_Index(2);
    lines(PgView_Map(mSrcHdrFtr), false);
  }
  Gr_Set_Color_Index(0);
}

void cPgView::Util_Draw_Content() {
  const Rect &d = mGeom.mDesk;
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  Look3D_Setup_CurPort(false);
  Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Face));
  Gr_Set_Pat(4);
  Gr_Paint_Rect(d);
  Gr_Pen_Normal();
  Look3D_Draw_Sunken_Edge(Rect{int16_t(d.left - 2), int16_t(d.top - 2), int16_t(d.right + 2), int16_t(d.bottom + 2)}, 0);
  Gr_Set_Clip_Rect(d, false);
  const Rect &p = mGeom.mDestPaper;
  Gr_Set_Color_Index(1);
  Gr_Paint_Rect(Rect{int16_t(p.left + 1), int16_t(p.top + 1), int16_t(p.right - 1), int16_t(p.bottom - 1)});
  Gr_Set_Color_Index(0);
  Gr_Frame_Shadow_Rect(p, 2);
  PgView_Draw_Page();
  Gr_Clip_To_Port();
  if (mPgMap.mCellW > 0) {
    PgMap_Draw_Grid(mPgMap.mGrid, mPgMap.mCellW, mPgMap.mCellH);
    if (mPgMapActive) Gr_Invert_Rect(PgMap_Page_Cell(mPgMap.mGrid, mPgMap.mCellW, mPgMap.mCellH, mPagesAcross, PageNum));
  }
  Gr_Set_Clip_Rect(d, false);
  Gr_Pen_Normal();
  Gr_Frame_Shadow_Rect(p, 2);
  Gr_Clip_To_Port();
}
