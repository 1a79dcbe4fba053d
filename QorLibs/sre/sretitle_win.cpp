// The view's editor on a time-period sums row's title (selection type 12):
// opened by a click on the title, over the rectangle and with the styles
// the title is drawn with, so its text does not move; the title is taken
// into the row when the view is left (see sre.h).
#include "sre.h"
#include "sumsdraw.h"
#include "tbxinput.h"
#include "te.h"
#include "timepersum.h"
#include "uwnd.h"

namespace {
bool Title_Sel(const cSRE &aView, int32_t *aPos, int16_t *aN) {
  if (aView.SelType != 12 || aView.SRE_Num_Sel() != 1) return false;
  SelEntry e = aView.SRE_Get_Sel(1);
  *aPos = e.LineNum;
  *aN = int16_t(e.ColNum);
  return true;
}
}  // namespace

bool cSRE::Sums_Editing_Title(int32_t aPos, int16_t aN) {
  int32_t pos = 0;
  int16_t n = 0;
  return mTE && Title_Sel(*this, &pos, &n) && pos == aPos && n == aN;
}

void cSRE::Sums_Edit_Title(int32_t aPos, int16_t aN, const Rect &, Pt aPt, bool aContext) {
  if (!Rpt || !Rpt->TimePerSum || !CurUtil_Can_Leave_Here()) return;
  if (CurUtil) CurUtil_Leave();
  if (SelType) Util_Leave();
  SelEntry e = SRE_Make_LineCol(aPos, aN);
  SRE_Set_SelType(12, 0, aContext ? TE_Max_Len : 0, &e, 0);
  if (!mTE) {
    SRE_Set_SelType(0);
    return;
  }
  if (mActive && mShown) SRE_Set_Sel_Focus(true);
  SRE_Sel_Changed();
  if (aContext) return;
  Cursor_Set(Cur_IBeam);
  mTE->TE_Click(aPt, Mouse_Click_Count(), Key_Is_Down_Evt(VK_SHIFT));
}

namespace {
// The editor draws inside the title's borders; its text lies where it is drawn.
Rect Title_View(const Rect &aCell) {
  Rect view = aCell;
  Rect_Inset(&view, 1, 1);
  return view;
}
}  // namespace

cTE *cSRE::SRE_New_TitleTE(int32_t aPos, int16_t aN, int32_t aStart, int32_t aEnd) {
  Rect cell;
  TInfo ti;
  EInfo ei;
  if (!TimePerSum_Title_Layout(Rpt->TimePerSum, aPos, aN, &cell, &ti, &ei)) return nullptr;
  cStr text;
  Rpt->TimePerSum->TimePerSum_Get_Title(aPos, aN, &text);
  Rect view = Title_View(cell);
  cTE *te = static_cast<cTE *>(Obj_Finish_New(new cTE));
  return te ? TE_Setup(te, ti, ei, cell, view, mWnd, &text, aStart, aEnd) : nullptr;
}

bool cSRE::SRE_Take_Title() {
  int32_t pos = 0;
  int16_t n = 0;
  if (!mTE || !mTE->mChanged || !Rpt || !Rpt->TimePerSum || !Title_Sel(*this, &pos, &n)) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  Rpt->TimePerSum->TimePerSum_Take_Title(pos, n, text);
  mTE->mChanged = 0;
  return true;
}

// The band sits at the view's bottom, so a taller or shorter window moves it.
void cSRE::SRE_Place_TitleTE() {
  int32_t pos = 0;
  int16_t n = 0;
  if (!mTE || !Rpt || !Rpt->TimePerSum || !Title_Sel(*this, &pos, &n)) return;
  Rpt->TimePerSum->TimePerSum_Set_Rects(*this);
  Rect cell;
  TInfo ti;
  EInfo ei;
  if (!TimePerSum_Title_Layout(Rpt->TimePerSum, pos, n, &cell, &ti, &ei)) return;
  mTE->TE_Set_View_Rect(Title_View(cell));
  mTE->TE_Set_Dest_Rect(cell);
}
