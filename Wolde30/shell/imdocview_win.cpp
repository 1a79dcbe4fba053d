// The document view: the steps page on a window's port.
#include "imdocview.h"

#include "applog.h"
#include "appllinks.h"
#include "imctx.h"
#include "imctxrun.h"
#include "rectpt.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "reslook.h"
#include "statbar.h"
#include "ctrlpalmgr.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {
DocViewActs gActs = {nullptr, nullptr};

constexpr uint8_t kBold = 1, kItalic = 2;
constexpr int16_t kPoints = 10;
constexpr int16_t kFont = NilShort;   // the default GUI face, at the size and style asked

int32_t Measure(const UniChar *aText, int32_t aLen) { return Text_Width_W(aText, aLen); }

void Row_Font(const StepsRow &aRow) { Gr_Set_Text_Font(kFont, kPoints, aRow.mNext ? kItalic : 0, true); }

// A row's detail and its lines as they fit the inset area in the row's
// font (which must be set).
struct RowText {
  UniChar mText[256];
  int32_t mLen = 0, mIndent = 0;
  int32_t mStarts[Steps_Max_Lines], mEnds[Steps_Max_Lines];
  int16_t mLines = 1;
};

void Wrap_Detail(int16_t aNum, int32_t aWidth, RowText *aOut) {
  int16_t head, detail;
  Steps_Row_Strings(aNum, &head, &detail);
  aOut->mLen = UApp_Load_Str(DocView_StrList, uint16_t(detail), aOut->mText, 256);
  if (aOut->mLen < 0) aOut->mLen = 0;
  aOut->mLines = Steps_Break_Lines(aOut->mText, aOut->mLen, aWidth, Measure, &aOut->mIndent, aOut->mStarts,
                                   aOut->mEnds, Steps_Max_Lines);
}

void Draw_Str(uint16_t aItem, int16_t x, int16_t aTop) {
  UniChar text[256];
  if (UApp_Load_Str(DocView_StrList, aItem, text, 256) <= 0) return;
  cStr s(text);
  GrFontInfo fi;
  Gr_Get_Font_Info(&fi);
  Str_Draw(&s, x, int16_t(aTop + fi.mAscent));
}

void Draw_Units(const UniChar *aText, int32_t aLen, int16_t x, int16_t aTop) {
  UniChar line[256];
  if (aLen > 255) aLen = 255;
  for (int32_t i = 0; i < aLen; ++i) line[i] = aText[i];
  line[aLen] = 0;
  cStr s(line);
  GrFontInfo fi;
  Gr_Get_Font_Info(&fi);
  Str_Draw(&s, x, int16_t(aTop + fi.mAscent));
}

void Draw_Row(const StepsRow &aRow, int16_t aNum, const RowText &aDetail) {
  int16_t head, detail;
  Steps_Row_Strings(aNum, &head, &detail);
  Gr_Set_Color_Index(0);
  Row_Font(aRow);
  if (aRow.mNext) Gr_Draw_Icon(aRow.mIcon, 0, 32, DocView_Step_Icon);
  const int16_t x = int16_t(aRow.mRect.left + Steps_Text_Dx);
  int16_t y = int16_t(aRow.mRect.top + Steps_Text_Top);
  Draw_Str(uint16_t(head), x, y);
  for (int16_t i = 0; i < aDetail.mLines; ++i) {
    y = int16_t(y + Steps_Line_Hth);
    const int16_t at = int16_t(i == 0 ? x : x + aDetail.mIndent);
    Draw_Units(aDetail.mText + aDetail.mStarts[i], aDetail.mEnds[i] - aDetail.mStarts[i], at, y);
  }
  if (aRow.mNext) Look3D_Draw_Framed_Button(aRow.mButton, 1, false);
}

// Tracks a button while the mouse button is down: pressed while the mouse
// is inside; answers whether it was released inside.
bool Track_Button(const Rect &aButton) {
  bool inside = true;
  Look3D_Draw_Button_Press(aButton, 1, true);
  while (Mouse_Still_Down()) {
    Pt at;
    Mouse_Get_Pos(&at);
    const bool now = at.x >= aButton.left && at.x < aButton.right && at.y >= aButton.top && at.y < aButton.bottom;
    if (now != inside) Look3D_Draw_Button_Press(aButton, 1, now);
    inside = now;
    Tbx_Wait(1);
  }
  if (inside) Look3D_Draw_Button_Press(aButton, 1, false);
  return inside;
}
}  // namespace

void DocView_Install_Acts(const DocViewActs *aActs) { gActs = aActs ? *aActs : DocViewActs{nullptr, nullptr}; }

void DocView_Wrap_Rows(Pt aTopLeft, int16_t aState, int16_t *aExtraLines) {
  StepsPage p;
  Steps_Layout(aTopLeft, aState, &p);
  for (int16_t i = 0; i < Steps_Rows; ++i) {
    Row_Font(p.mRows[i]);
    RowText t;
    Wrap_Detail(int16_t(i + 1), p.mInner.right - p.mInner.left - Steps_Text_Dx, &t);
    aExtraLines[i] = int16_t(t.mLines - 1);
  }
}

void DocView_Draw_Page(const Rect &aContent, Pt aTopLeft, int16_t aState, int16_t *aExtraOut) {
  int16_t extra[Steps_Rows];
  DocView_Wrap_Rows(aTopLeft, aState, extra);
  if (aExtraOut)
    for (int16_t i = 0; i < Steps_Rows; ++i) aExtraOut[i] = extra[i];
  StepsPage p;
  Steps_Layout(aTopLeft, aState, &p, extra);
  Look3D_Draw_Etched_Line(aContent.left, aContent.top, int16_t(aContent.right - 1), aContent.top);
  Gr_Pen_Normal();
  Gr_Set_Color_Index(0);
  Gr_Paint_RoundRect(p.mShadow, Steps_Corner);
  if (wLook3D.mMode == 1) Gr_Set_RGB_Color(65535, 65535, 51143, true);
  else Gr_Set_Color_Index(1);
  Gr_Paint_RoundRect(p.mPanel, Steps_Corner);
  Gr_Set_Color_Index(0);
  Gr_Frame_RoundRect(p.mPanel, Steps_Corner);
  Rect in = p.mPanel;
  in.left++, in.top++, in.right--, in.bottom--;
  Gr_Set_Color_Index(8);
  Gr_Frame_RoundRect(in, Steps_Corner - 1);
  Gr_Frame_RoundRect(in, Steps_Corner + 1);
  Gr_Set_Color_Index(0);
  Gr_Set_Text_Font(kFont, kPoints, kBold, true);
  Draw_Str(1, p.mInner.left, p.mInner.top);
  Gr_Set_RGB_Color(191, 191, 191, false);
  Gr_Draw_Line(p.mInner.left, p.mRuleTop, int16_t(p.mInner.right - 1), p.mRuleTop);
  Gr_Draw_Line(p.mInner.left, p.mRuleBottom, int16_t(p.mInner.right - 1), p.mRuleBottom);
  Gr_Draw_Icon(p.mInfo, 0, 16, DocView_Info_Icon);
  Gr_Set_Color_Index(0);
  Gr_Set_Text_Font(kFont, kPoints, 0, true);
  Draw_Str(8, p.mLink.x, p.mLink.y);
  // A detail wraps at its spaces; what still does not fit (a word wider
  // than the page, lines past the lower rule) stops at the inset area.
  HRGN kept = nullptr;
  Gr_Save_Clip(&kept);
  Gr_Set_Clip_Rect(p.mInner, true);
  for (int16_t i = 0; i < Steps_Rows; ++i) {
    Row_Font(p.mRows[i]);
    RowText t;
    Wrap_Detail(int16_t(i + 1), p.mInner.right - p.mInner.left - Steps_Text_Dx, &t);
    const int16_t room = int16_t(1 + (p.mRows[i].mRect.bottom - p.mRows[i].mRect.top - Steps_Row_Hth) / Steps_Line_Hth);
    if (t.mLines > room) {
      t.mLines = room;
      t.mEnds[room - 1] = t.mLen;
    }
    Draw_Row(p.mRows[i], int16_t(i + 1), t);
  }
  Gr_Restore_Clip(kept);
  Gr_Pen_Normal();
}

cIMDocView *DocView_New(int16_t aState, const Rect &aRect) {
  auto *v = static_cast<cIMDocView *>(Util_New(new cIMDocView, aRect, 0));
  if (v) v->mState = aState;
  return v;
}

void cIMDocView::DocView_Layout(StepsPage *aOut) const {
  Steps_Layout(Pt{mRect.left, mRect.top}, mState, aOut, mExtraLines);
}

void cIMDocView::DocView_Set_State(int16_t aState) {
  mState = aState;
  StepsPage p;
  DocView_Layout(&p);
  mStep1 = p.mRows[0].mButton;
  mStep2 = p.mRows[1].mButton;
  mInfo = p.mInfo;
}

void cIMDocView::Util_Set_Active(bool aActive) {
  cUtil::Util_Set_Active(aActive);
  if (aActive) StatBar_Layout_Parts();
}

// The frame's palettes are the plain set while the page is in front.
void cIMDocView::Util_Draw_Active(bool aActive) {
  cUtil::Util_Draw_Active(aActive);
  if (aActive && wCtrlPalMgr && wCtrlPalMgr->mCurSet != wCtrlPalMgr->CtrlPalMgr_Get_PalSet(1))
    wCtrlPalMgr->CtrlPalMgr_Select_PalSet(1);
}

void cIMDocView::Util_Layout() {
  if (!mWnd) return;
  mRect = Steps_View_Rect(mWnd->Wnd_Get_ContentRect());
  DocView_Set_State(mState);
}

// The page's origin and its step buttons' centres on the screen, and each
// row's top, bottom and text lines in the page, logged as they change, for
// the user tests.
static void Log_Origin(cUWnd *aWnd, const Rect &aRect, int16_t aState, const int16_t *aExtraLines) {
  static Pt sLast = {NilShort, NilShort};
  static int16_t sState = 0, sExtra = -1;
  const Pt at = aWnd->Wnd_Local_To_Screen_Pt(Pt{aRect.left, aRect.top});
  const int16_t extra = int16_t(aExtraLines[0] + 8 * aExtraLines[1] + 64 * aExtraLines[2]);
  if (at.x == sLast.x && at.y == sLast.y && aState == sState && extra == sExtra) return;
  sLast = at;
  sState = aState;
  sExtra = extra;
  int32_t v[2] = {at.x, at.y};
  AppLog_Line_Nums("steps origin ", 2, v);
  StepsPage p;
  Steps_Layout(Pt{aRect.left, aRect.top}, aState, &p, aExtraLines);
  for (int32_t i = 0; i < Steps_Rows; ++i) {
    const Rect &row = p.mRows[i].mRect;
    int32_t r[4] = {i + 1, row.top - aRect.top, row.bottom - aRect.top,
                    2 + (row.bottom - row.top - Steps_Row_Hth) / Steps_Line_Hth};
    AppLog_Line_Nums("steps row ", 4, r);
  }
  for (int32_t i = 0; i < 2; ++i) {
    const Rect &b = p.mRows[i].mButton;
    if (Rect_Is_Empty(b)) continue;
    const Pt c = aWnd->Wnd_Local_To_Screen_Pt(Pt{int16_t((b.left + b.right) / 2), int16_t((b.top + b.bottom) / 2)});
    int32_t w[3] = {i + 1, c.x, c.y};
    AppLog_Line_Nums("steps button at ", 3, w);
  }
}

void cIMDocView::Util_Draw_Content() {
  if (!mWnd) return;
  // The window's 3D look, in colour, erasing with the face colour.
  Look3D_Setup_CurPort((mWnd->mFlags & UWndFlag_EraseFace) != 0);
  int16_t extra[Steps_Rows];
  DocView_Draw_Page(mWnd->Wnd_Get_ContentRect(), Pt{mRect.left, mRect.top}, mState, extra);
  // The buttons follow the rows that wrapped text made taller.
  bool moved = false;
  for (int16_t i = 0; i < Steps_Rows; ++i) moved = moved || extra[i] != mExtraLines[i];
  if (moved) {
    for (int16_t i = 0; i < Steps_Rows; ++i) mExtraLines[i] = extra[i];
    DocView_Set_State(mState);
  }
  Log_Origin(mWnd, mRect, mState, mExtraLines);
}

bool cIMDocView::Util_Click(Pt aPt) {
  StepsPage p;
  DocView_Layout(&p);
  const int16_t hit = Steps_Hit(p, aPt);
  if (hit == StepsHit_None) return false;
  if (mWnd) mWnd->Wnd_Set_Port();
  const Rect &button = hit == StepsHit_Step1 ? mStep1 : hit == StepsHit_Step2 ? mStep2 : mInfo;
  if (hit != StepsHit_Info && !Track_Button(button)) return true;
  int32_t v[1] = {hit};
  AppLog_Line_Nums("steps button ", 1, v);
  if (hit == StepsHit_Step1 && gActs.mDefine_Fields) gActs.mDefine_Fields();
  if (hit == StepsHit_Step2 && gActs.mNew_Report) gActs.mNew_Report();
  if (hit == StepsHit_Info) Help_Show_Topic(Steps_Help_Topic(mState));
  return true;
}

bool cIMDocView::Util_Set_Cursor(Pt aPt) {
  StepsPage p;
  DocView_Layout(&p);
  if (Steps_Hit(p, aPt) == StepsHit_None) return false;
  Cursor_Set(DocView_Button_Cursor);
  return true;
}

// More Information... gives the page's help, as its info button does.
bool cIMDocView::Util_Context_Click(Pt) {
  IMCtxAt at;
  at.mOwn = [](void *aView, int16_t aAct, int16_t) {
    if (aAct != IMCtxAct_DocHelp) return false;
    Help_Show_Topic(Steps_Help_Topic(static_cast<cIMDocView *>(aView)->mState));
    return true;
  };
  at.mOwnCtx = this;
  IMCtx_Show(IMCtx_DocView, at);
  return true;
}
