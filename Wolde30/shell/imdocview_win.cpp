// The document view: the steps page on a window's port.
#include "imdocview.h"

#include "applog.h"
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
constexpr int16_t kTextDx = 34;    // a row's text after its icon's place
constexpr int16_t kLineHth = 17;   // a row's two lines

void Draw_Str(uint16_t aItem, int16_t x, int16_t aTop) {
  UniChar text[256];
  if (UApp_Load_Str(DocView_StrList, aItem, text, 256) <= 0) return;
  cStr s(text);
  GrFontInfo fi;
  Gr_Get_Font_Info(&fi);
  Str_Draw(&s, x, int16_t(aTop + fi.mAscent));
}

void Draw_Row(const StepsRow &aRow, int16_t aNum) {
  int16_t head, detail;
  Steps_Row_Strings(aNum, &head, &detail);
  Gr_Set_Color_Index(0);
  Gr_Set_Text_Font(kFont, kPoints, aRow.mNext ? kItalic : 0, true);
  if (aRow.mNext) Gr_Draw_Icon(aRow.mIcon, 0, 32, DocView_Step_Icon);
  const int16_t x = int16_t(aRow.mRect.left + kTextDx);
  Draw_Str(uint16_t(head), x, int16_t(aRow.mRect.top + 4));
  Draw_Str(uint16_t(detail), x, int16_t(aRow.mRect.top + 4 + kLineHth));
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

void DocView_Draw_Page(const Rect &aContent, Pt aTopLeft, int16_t aState) {
  StepsPage p;
  Steps_Layout(aTopLeft, aState, &p);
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
  // A step's text that is wider than the panel stops at its inset area.
  HRGN kept = nullptr;
  Gr_Save_Clip(&kept);
  Gr_Set_Clip_Rect(p.mInner, true);
  for (int16_t i = 0; i < Steps_Rows; ++i) Draw_Row(p.mRows[i], int16_t(i + 1));
  Gr_Restore_Clip(kept);
  Gr_Pen_Normal();
}

cIMDocView *DocView_New(int16_t aState, const Rect &aRect) {
  auto *v = static_cast<cIMDocView *>(Util_New(new cIMDocView, aRect, 0));
  if (v) v->mState = aState;
  return v;
}

void cIMDocView::DocView_Layout(StepsPage *aOut) const { Steps_Layout(Pt{mRect.left, mRect.top}, mState, aOut); }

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

// The page's place on the screen, for the user tests, when it moved.
// The page's origin and its step buttons' centres on the screen, logged as
// they change, for the user tests.
static void Log_Origin(cUWnd *aWnd, const Rect &aRect, int16_t aState) {
  static Pt sLast = {NilShort, NilShort};
  static int16_t sState = 0;
  const Pt at = aWnd->Wnd_Local_To_Screen_Pt(Pt{aRect.left, aRect.top});
  if (at.x == sLast.x && at.y == sLast.y && aState == sState) return;
  sLast = at;
  sState = aState;
  int32_t v[2] = {at.x, at.y};
  AppLog_Line_Nums("steps origin ", 2, v);
  StepsPage p;
  Steps_Layout(Pt{aRect.left, aRect.top}, aState, &p);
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
  Log_Origin(mWnd, mRect, mState);
  // The window's 3D look, in colour, erasing with the face colour.
  Look3D_Setup_CurPort((mWnd->mFlags & UWndFlag_EraseFace) != 0);
  DocView_Draw_Page(mWnd->Wnd_Get_ContentRect(), Pt{mRect.left, mRect.top}, mState);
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
  if (hit == StepsHit_Info) {
    int32_t t[1] = {Steps_Help_Topic(mState)};
    AppLog_Line_Nums("help topic ", 1, t);
  }
  return true;
}

bool cIMDocView::Util_Set_Cursor(Pt aPt) {
  StepsPage p;
  DocView_Layout(&p);
  if (Steps_Hit(p, aPt) == StepsHit_None) return false;
  Cursor_Set(DocView_Button_Cursor);
  return true;
}

bool cIMDocView::Util_Context_Click(Pt) {
  int32_t v[1] = {DocView_Context_Menu};
  AppLog_Line_Nums("context menu ", 1, v);
  return true;
}
