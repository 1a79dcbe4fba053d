// The text editor: layout of its record in the destination, selection and
// activity, acceptance of insertions, edits, the clipboard commands, arrow
// keys, sideways scrolling and the current editor.
#include "te.h"
#include "undocmd.h"

#include <algorithm>

#include "bug.h"
#include "os.h"
#include "txtscan.h"

cTE *CurTE = nullptr;

namespace {
const TESystem *gSys = nullptr;
const TEFrameHooks *gFrame = nullptr;

int16_t Te_Clamp16(int64_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

void Te_Beep() {
  if (gSys && gSys->mBeep) gSys->mBeep();
}
}  // namespace

void TE_Install_System(const TESystem *aSystem) { gSys = aSystem; }
void TE_Install_Frame_Hooks(const TEFrameHooks *aHooks) { gFrame = aHooks; }
const TESystem *TE_System() { return gSys; }

#define TE_FRAME(hook, ...)                              \
  do {                                                   \
    if (gFrame && gFrame->hook) gFrame->hook(__VA_ARGS__); \
  } while (0)

int16_t TE_Brk_Code(int16_t aBrkType) {
  switch (aBrkType) {
    case -1: return TEBrk_CR;
    case 0: return TEBrk_OneLine;
    case 1: return TEBrk_CR;
    case 2: return TEBrk_Wrap;
    default: BUG_ASSERT(false, "Invalid BrkType"); return TEBrk_OneLine;
  }
}

// ---- life ---------------------------------------------------------------------------

void cTE::Obj_Init() {
  mFirstLine = 1;
  mHScroll = 0;
}

void cTE::Obj_Dispose() {
  if (CurTE == this) CurTE = nullptr;
  Undo_Forget_TE(this);
  Disp_Obj(mChoicLst);
  Disp_Obj(mRec);
  mChoicLst = nullptr;
  mRec = nullptr;
  cObj::Obj_Dispose();
}

cTE *TE_Setup(cTE *aTE, const TInfo &aTInfo, const EInfo &aEInfo, const Rect &aDest, const Rect &aView,
              cObj *aOwner, const cStr *aText, int32_t aSelStart, int32_t aSelEnd) {
  cTE *te = aTE ? aTE : static_cast<cTE *>(Obj_Finish_New(new cTE));
  if (!te) return nullptr;
  te->mTInfo = aTInfo;
  te->mEInfo = aEInfo;
  te->mDest = aDest;
  te->mView = aView;
  te->mOwner = aOwner;
  te->TE_Layout();
  const TELineInsets insets{};
  te->mRec = TERec_New(aTInfo.TFont, aTInfo.TSize, aTInfo.TStyle, TEBox{}, insets, aEInfo.LSpacing, 0,
                       TE_Brk_Code(aEInfo.BrkType), aTInfo.TAlignment, aTInfo.TVAlign, nullptr,
                       gSys ? gSys->mMeasure : nullptr);
  if (!te->mRec) {
    Disp_Obj(te);
    return nullptr;
  }
  te->TE_Set_Info(aTInfo, aEInfo, false, false);
  te->mRec->TERec_Set_Text(aText);
  te->mRec->mTrackProc = CurTE_Track;
  if (aSelStart >= 0 && aOwner) te->TE_Set_Sel(aSelStart, aSelEnd);
  return te;
}

// ---- layout -----------------------------------------------------------------------------

void cTE::TE_Layout() {
  const Rect &m = mEInfo.EMargins;
  mTextArea = Rect{Te_Clamp16(int32_t(mDest.left) + m.left + 1), Te_Clamp16(int32_t(mDest.top) + m.top + 1),
                   Te_Clamp16(int32_t(mDest.right) - m.right - 1), Te_Clamp16(int32_t(mDest.bottom) - m.bottom - 1)};
  TEBox lay = TEBox_From(mTextArea);
  lay.top -= int32_t((int64_t(mFirstLine) - 1) * mEInfo.LSpacing);
  if (mEInfo.BrkType == 0 && mTInfo.TAlignment == -1) lay.left -= mHScroll;
  Rect view = mView;
  view.left++, view.top++, view.right--, view.bottom--;
  if (!(mTextArea.left < view.right && view.left < mTextArea.right && mTextArea.top < view.bottom &&
        view.top < mTextArea.bottom))
    mClip = Rect{0, 0, 0, 0};
  else
    mClip = Rect{std::max(mTextArea.left, view.left), std::max(mTextArea.top, view.top),
                 std::min(mTextArea.right, view.right), std::min(mTextArea.bottom, view.bottom)};
  if (mRec) mRec->TERec_Set_Layout(lay);
}

void cTE::TE_Set_Info(const TInfo &aTInfo, const EInfo &aEInfo, bool aReBreak, bool aInvalidate) {
  if (aInvalidate) TE_Invalidate();
  mTInfo = aTInfo;
  mEInfo = aEInfo;
  const Rect &m = aEInfo.EMargins;
  mRec->mInsets = TELineInsets{Te_Clamp16(int32_t(aEInfo.EInset) - m.left - 1),
                               Te_Clamp16(int32_t(aEInfo.EBaseline) - m.top - 1),
                               Te_Clamp16(int32_t(aEInfo.EInset) - m.right - 1),
                               Te_Clamp16(int32_t(aEInfo.LSpacing) + m.top - aEInfo.EBaseline)};
  mRec->TERec_Set_Style(aTInfo.TFont, aTInfo.TSize, aTInfo.TStyle, aTInfo.TAlignment, aTInfo.TVAlign,
                        aEInfo.LSpacing, Te_Clamp16(int32_t(aEInfo.EBaseline) - m.top - 1), TE_Brk_Code(aEInfo.BrkType));
  TE_Layout();
  if (aReBreak) {
    mRec->TERec_Break_Lines();
    mDest.bottom = TE_Get_Text_Height();
    TE_Layout();
  }
  mRec->TERec_Calc_Hilite();
  if (aInvalidate) TE_Invalidate();
  if (mOwner && mTInfo.TColor == 1) TE_Force_Black();
}

void cTE::TE_Set_Dest_Rect(const Rect &aRect) {
  mDest = aRect;
  TE_Layout();
  mRec->TERec_Break_Lines();
  mRec->TERec_Calc_Hilite();
}

void cTE::TE_Offset_Dest_Rect(int16_t dx, int16_t dy) {
  Rect r{Te_Clamp16(int32_t(mDest.left) + dx), Te_Clamp16(int32_t(mDest.top) + dy), Te_Clamp16(int32_t(mDest.right) + dx),
         Te_Clamp16(int32_t(mDest.bottom) + dy)};
  TE_Set_Dest_Rect(r);
}

void cTE::TE_Set_First_Line(int32_t aLine) { mFirstLine = Te_Clamp16(std::max(aLine, 1)); }

void cTE::TE_Scroll_Lines(int32_t n) {
  TE_Set_First_Line(int32_t(mFirstLine) + n);
  TE_Layout();
  mRec->TERec_Break_Lines();
  mRec->TERec_Calc_Hilite();
}

int16_t cTE::TE_Get_Text_Height() {
  int64_t h = int64_t(mDest.top) + EInfo_Lines_Height(mEInfo, std::max(mRec->mNumLines, 1)) + 1;
  return Te_Clamp16(std::min<int64_t>(h, 32767));
}

void cTE::TE_Set_Track_Proc(TETrackProc aProc) { mRec->mTrackProc = aProc; }

void cTE::TE_Set_ChoicLst(cObj *aList) {
  if (mChoicLst != aList) Disp_Obj(mChoicLst);
  mChoicLst = aList;
}

// ---- sideways scrolling --------------------------------------------------------------------

bool cTE::TE_Is_HScroller() { return mEInfo.EGrowKind == 3 && mEInfo.BrkType == 0; }

int32_t cTE::TE_HScroll_Max() {
  int32_t avail = EInfo_Text_Width(mDest.left, mDest.right, mEInfo);
  mRec->mMeasure->TEM_Set_Font(mTInfo.TFont, mTInfo.TSize, mTInfo.TStyle);
  return std::max(mRec->TERec_Width(1, mRec->mText.mLen) - avail / 2, 0);
}

bool cTE::TE_HScroll(int32_t aDelta) {
  int32_t most = TE_HScroll_Max();
  if ((aDelta < 0 && mHScroll == 0) || (aDelta > 0 && mHScroll >= most) || aDelta == 0) return false;
  mHScroll = std::clamp<int64_t>(int64_t(mHScroll) + aDelta, 0, most);
  TE_Layout();
  mRec->TERec_Break_Lines();
  mRec->TERec_Calc_Hilite();
  return true;
}

void cTE::TE_Scroll_To_Sel(bool aUseEnd) {
  int32_t start = 0, end = 0;
  mRec->TERec_Get_Sel(&start, &end);
  int32_t avail = EInfo_Text_Width(mDest.left, mDest.right, mEInfo);
  mRec->mMeasure->TEM_Set_Font(mTInfo.TFont, mTInfo.TSize, mTInfo.TStyle);
  int32_t x = mRec->TERec_Width(1, (aUseEnd ? end : start) + 1) - mHScroll;
  bool scrolled = false;
  if (x > avail) scrolled = TE_HScroll(x - avail + avail / 2);
  else if (x < 0) scrolled = TE_HScroll(x - avail / 2);
  if (scrolled) TE_Redraw(true);
}

bool cTE::TE_Drag_Scroll(bool *aScrolled) {
  TEMouse *mouse = gSys && gSys->mMouse ? gSys->mMouse(this) : nullptr;
  if (!mouse || !TE_Is_HScroller()) return true;
  Pt p = mouse->TEMouse_Pos();
  int32_t delta = p.x >= mDest.right ? p.x - mDest.right + 1 : p.x < mDest.left ? p.x - mDest.left : 0;
  if (delta && TE_HScroll(delta)) {
    *aScrolled = true;
    TE_Redraw(true);
    if (gSys->mWait) gSys->mWait(2);
  }
  return true;
}

// ---- text and selection ---------------------------------------------------------------------

void cTE::TE_Set_Text(const cStr *aText, int32_t aStart, int32_t aEnd) {
  const bool shown = mSelShown;
  if (shown) TE_Show_Sel(false);
  mRec->TERec_Set_Text(aText);
  TE_Set_Sel(aStart, aEnd);
  if (shown && !mSelShown) TE_Show_Sel(true);
}

void cTE::TE_Get_Text(cStr *aOut) const { aOut->Str_Ref_Str(&mRec->mText); }
void cTE::TE_Copy_Text(cStr *aOut) const { aOut->Str_Set(&mRec->mText); }

bool cTE::TE_Get_Sel_Text(cStr *aOut) const {
  int32_t start = 0, end = 0;
  mRec->TERec_Get_Sel(&start, &end);
  aOut->Str_Clear();
  if (end <= start) return false;
  mRec->mText.Str_Get_Substr(aOut, start, end - 1);
  return aOut->mLen > 0;
}

int32_t cTE::TE_Line_Range(int32_t aLine, int32_t *aFirst, int32_t *aLast) const {
  *aFirst = mRec->TERec_Line_Start(aLine);
  *aLast = mRec->TERec_Line_End_NoCR(aLine) - 1;
  return std::max(*aLast - *aFirst + 1, 0);
}

int32_t cTE::TE_Line_Width(int32_t aLine) {
  int32_t first = 0, last = 0;
  if (TE_Line_Range(aLine, &first, &last) < 1) return 0;
  mRec->mMeasure->TEM_Set_Font(mTInfo.TFont, mTInfo.TSize, mTInfo.TStyle);
  return mRec->TERec_Width(first, last);
}

int32_t cTE::TE_Sel_End_Line() const { return mRec->TERec_Pos_Line(mRec->mSelEnd); }

void cTE::TE_Set_Sel(int32_t aStart, int32_t aEnd) {
  const bool shown = mSelShown;
  if (shown) TE_Show_Sel(false);
  aStart = std::max(aStart, 0);
  aEnd = std::max(aEnd, 0);
  mRec->TERec_Set_Sel(TESel_Range, TEPos{aStart + 1, -1}, TEPos{aEnd + 1, -1});
  if (mActive) TE_Show_Sel(true);
}

void cTE::TE_Select_All() { TE_Set_Sel(0, std::max<int32_t>(TE_Max_Len, mRec->mText.mLen)); }

void cTE::TE_Set_Active(bool aActive) {
  if (mActive == aActive) return;
  mActive = aActive;
  TE_Show_Sel(aActive);
  TE_FRAME(mPlace_IME, this);
}

void cTE::TE_Show_Sel(bool aShow) {
  if (mSelShown == aShow) return;
  mSelShown = aShow;
  if (aShow) CurTE = this;
  else if (CurTE == this) CurTE = nullptr;
  Begin_Draw();
  if (mRec->mSelVisible != aShow) mRec->TERec_Toggle_Sel();
}

// ---- drawing -----------------------------------------------------------------------------------

TEDraw *cTE::Begin_Draw() {
  TEDraw *d = gSys && gSys->mBegin_Draw ? gSys->mBegin_Draw(this) : nullptr;
  mRec->mDraw = d;
  return d;
}

void cTE::Set_Color() {
  if (mTInfo.TColor != NilLong && gSys && gSys->mSet_Color) gSys->mSet_Color(mTInfo.TColor);
}

void cTE::TE_Draw(bool aCenter) {
  if (!Begin_Draw()) return;
  Set_Color();
  if (aCenter) mRec->TERec_Align_Block_As(1);
  mRec->TERec_Draw_Lines(1, mRec->mNumLines);
  if (mSelShown && mRec->mSelVisible) mRec->TERec_Draw_Sel();
}

void cTE::TE_Redraw(bool aErase) {
  TEDraw *d = Begin_Draw();
  if (!d) return;
  if (aErase) d->TED_Erase(mClip);
  TE_Draw(false);
}

void cTE::TE_Invalidate() {
  if (mOwner && gSys && gSys->mInvalidate) gSys->mInvalidate(this, mDest);
}

void cTE::TE_Force_Black() {
  if (!mOwner || mTInfo.TColor != 1) return;
  mTInfo.TColor = 0;
  TE_Redraw(true);
}

void TE_Draw_Text(const TInfo &aTInfo, const EInfo &aEInfo, const Rect &aDest, const Rect &aView,
                  const cStr *aText, bool aCenter) {
  cTE *te = TE_Setup(nullptr, aTInfo, aEInfo, aDest, aView, nullptr, aText, -1, -1);
  if (!te) return;
  te->TE_Draw(aCenter);
  if (gSys && gSys->mEnd_Draw) gSys->mEnd_Draw(te);
  Disp_Obj(te);
}

int32_t TE_Text_Block_Height(const TInfo &aTInfo, const EInfo &aEInfo, const Rect &aRect, const cStr *aText) {
  cTE *te = TE_Setup(nullptr, aTInfo, aEInfo, aRect, aRect, nullptr, aText, -1, -1);
  if (!te) return EInfo_Lines_Height(aEInfo, 1);
  int32_t h = EInfo_Lines_Height(aEInfo, te->TE_Get_Line_Count());
  Disp_Obj(te);
  return h;
}

// ---- editing ---------------------------------------------------------------------------------------

int16_t cTE::TE_Accept(const cStr *aInsert) {
  mRefusal = TERefuse_None;
  int32_t start = 0, end = 0;
  mRec->TERec_Get_Sel(&start, &end);
  const int32_t len = mRec->mText.mLen, n = aInsert ? aInsert->mLen : 0;
  if (int64_t(len) - (end - start) + n > mEInfo.EMaxLen) return mRefusal = TERefuse_Length;
  bool cr = false;
  for (int32_t i = 0; i < n && !cr; ++i) cr = aInsert->Str_Get_Char(i) == 13;
  if (mEInfo.BrkType < 1 && cr) return mRefusal = TERefuse_Return;
  if (n == 1 && aInsert->Str_Get_Char(0) == 8) return TERefuse_None;
  const int16_t f = mEInfo.EFilter;
  if (f < 1 || f > 4) return TERefuse_None;
  cStr after;
  after.Str_Set(&mRec->mText);
  if (end > start) after.Str_Delete(start, end - 1);
  if (n) after.Str_Insert(aInsert, start);
  bool ok = f <= 2 ? Str_Is_Decimal(&after) : Str_Is_Numeric_Text(&after, f == 4);
  if (ok) return TERefuse_None;
  mRefusal = TERefuse_Filter;
  return mRefusal;
}

void cTE::Refused_Key() {
  if (++mRefusals < 3) {
    Te_Beep();
    return;
  }
  TE_FRAME(mAlert_Invalid, this);
  mRefusals = 0;
}

void cTE::Edited() {
  mChanged = 1;
  Caret_Into_View();
  TE_FRAME(mPlace_IME, this);
}

bool cTE::TE_Key_Char(UniChar aChar) {
  if (aChar == 8) return TE_Key_Delete(8);
  if (aChar < 32 && aChar != 13) return false;   // control characters of shortcut keys
  TE_Force_Black();
  cStr one;
  one.Str_Set_WChars(&aChar, 1);
  if (TE_Accept(&one)) {
    Refused_Key();
    return false;
  }
  mRefusals = 0;
  TE_FRAME(mTyping_Undo, this);
  Begin_Draw();
  Set_Color();
  if (gSys && gSys->mCursor_Release) gSys->mCursor_Release();
  mRec->TERec_Type_Char(aChar);
  Edited();
  return true;
}

bool cTE::TE_Key_Delete(int16_t aKey) {
  if (aKey != 8 && aKey != 46) return false;
  TE_Force_Black();
  TE_FRAME(mTyping_Undo, this);
  Begin_Draw();
  Set_Color();
  int32_t before = mRec->mText.mLen;
  mRec->TERec_Delete_Key(aKey);
  if (mRec->mText.mLen != before) Edited();
  return true;
}

bool TE_Is_Delete_Key(int16_t aKey, bool aKeyDown) { return !aKeyDown || aKey == 8 || aKey == 46; }

bool cTE::TE_Insert_Text(const cStr *aText) {
  if (!aText || aText->mLen < 1) return true;   // nothing to insert is no edit
  TE_Force_Black();
  Begin_Draw();
  Set_Color();
  if (TE_Accept(aText)) {
    TE_FRAME(mAlert_Invalid, this);
    return false;
  }
  mRec->TERec_Insert(aText);
  Edited();
  return true;
}

bool cTE::TE_Replace_Text(const cStr *aText, int32_t aStart, int32_t aEnd) {
  TE_Select_All();
  if (!TE_Insert_Text(aText)) return false;
  TE_Set_Sel(aStart, aEnd);
  return true;
}

void cTE::TE_Clear() {
  TE_Force_Black();
  if (mRec->mSelMode == TESel_Range) {
    Begin_Draw();
    Set_Color();
    mRec->TERec_Clear_Range();
    mChanged = 1;
  }
  TE_FRAME(mPlace_IME, this);
}

// ---- the clipboard ---------------------------------------------------------------------------------------

bool cTE::TE_Copy() {
  if (!gSys || !gSys->mScrap_Open) return false;
  cStr text;
  TE_Get_Sel_Text(&text);
  if (!gSys->mScrap_Open()) {
    Bug_Beep_Str("_Copy Open Scrap");
    return false;
  }
  bool ok = true;
  if (gSys->mScrap_Empty && !gSys->mScrap_Empty()) {
    Bug_Beep_Str("_Copy Empty Scrap");
    ok = false;
  }
  if (ok && text.mLen > 0 && !(gSys->mScrap_Put_Text && gSys->mScrap_Put_Text(&text))) {
    Bug_Beep_Str("_Copy Put Scrap");
    ok = false;
  }
  if (gSys->mScrap_Close && !gSys->mScrap_Close()) {
    Bug_Beep_Str("_Copy Close Scrap");
    ok = false;
  }
  return ok;
}

bool cTE::TE_Cut() {
  if (!TE_Copy()) return false;   // the text stays when it did not reach the clipboard
  TE_Clear();
  return true;
}

bool cTE::TE_Paste() {
  if (!gSys || !gSys->mScrap_Has_Text || !gSys->mScrap_Has_Text()) return false;
  if (!gSys->mScrap_Open || !gSys->mScrap_Open()) {
    Bug_Beep_Str("_Paste Open Scrap");
    return false;
  }
  cStr text;
  bool got = gSys->mScrap_Get_Text && gSys->mScrap_Get_Text(&text);
  if (!got) Bug_Beep_Str("_Paste Get Scrap");
  if (gSys->mScrap_Close && !gSys->mScrap_Close()) Bug_Beep_Str("_Paste Close Scrap");
  // Inserted once the clipboard is closed again: a refusal shows an alert.
  return got && TE_Insert_Text(&text);
}

// ---- keys and mouse -----------------------------------------------------------------------------------------

int16_t cTE::TE_Arrow_Code(int16_t aKey) { return mRec->TERec_Move_Code(aKey, mRec->mBrkCode != TEBrk_OneLine); }

bool cTE::TE_Arrow_Key(int16_t aKey, bool aShift, bool aCtrl) {
  int16_t code = TE_Arrow_Code(aKey);
  if (!code) return false;
  Begin_Draw();
  mRec->TERec_Move(code, aShift, aCtrl);
  if (TE_Is_HScroller()) TE_Scroll_To_Sel(!(code == TEMove_Left || code == TEMove_Home));
  TE_FRAME(mSel_Moved, this);
  TE_FRAME(mPlace_IME, this);
  return true;
}

void cTE::TE_Click(Pt aPt, int16_t aClicks, bool aExtend) {
  if (gFrame && gFrame->mEnd_Typing) gFrame->mEnd_Typing();
  TEMouse *mouse = gSys && gSys->mMouse ? gSys->mMouse(this) : nullptr;
  if (mouse) {
    Begin_Draw();
    mRec->TERec_Track(aPt, aClicks, aExtend, mouse);
    mSelShown = mRec->mSelVisible;
    if (mSelShown) CurTE = this;
  }
  TE_FRAME(mPlace_IME, this);
}

void cTE::Caret_Into_View() {
  if (mEInfo.EGrowKind == 2) TE_Expand_TERect();
  else if (TE_Is_HScroller()) TE_Scroll_To_Sel(true);
}

void cTE::TE_Expand_TERect() {
  int16_t h = TE_Get_Text_Height();
  if (h <= mDest.bottom) return;
  mDest.bottom = h;
  TE_Layout();
  mRec->TERec_Break_Lines();
  mRec->TERec_Calc_Hilite();
  TE_Redraw(true);
}

// ---- the current editor --------------------------------------------------------------------------------------

void CurTE_Blink() {
  if (!CurTE) return;
  TERec *r = CurTE->mRec;
  const uint32_t now = Os_Tick_Count();
  // The port is opened only when the caret is due to change.
  if (r->mSelMode != TESel_Caret || !r->mSelVisible || now - r->mBlinkTime < TERec_Blink_Ms) return;
  r->mDraw = gSys && gSys->mBegin_Draw ? gSys->mBegin_Draw(CurTE) : nullptr;
  r->TERec_Blink(now);
}

int16_t CurTE_Arrow_Code() {
  if (!CurTE || !gSys || !gSys->mKey_Code) return 0;
  return CurTE->TE_Arrow_Code(gSys->mKey_Code());
}

bool CurTE_Arrow_Key() {
  if (!CurTE || !gSys || !gSys->mKey_Code) return false;
  return CurTE->TE_Arrow_Key(gSys->mKey_Code(), gSys->mKey_Shift && gSys->mKey_Shift(),
                             gSys->mKey_Ctrl && gSys->mKey_Ctrl());
}

bool CurTE_Changed() { return CurTE && CurTE->mChanged; }

void TE_Get_CurTE_Text(cStr *aOut) {
  if (CurTE) CurTE->TE_Get_Text(aOut);
  else aOut->Str_Clear();
}

bool CurTE_Track(TERec *aRec, bool *aScrolled) {
  (void)aRec;
  return CurTE ? CurTE->TE_Drag_Scroll(aScrolled) : true;
}

#undef TE_FRAME
