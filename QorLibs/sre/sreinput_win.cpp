// The report view's mouse: the cursor over a hit, clicks (the sums first,
// then the hit kind's action, sretrack.cpp), the wheel and scrolling through
// the bars (see sre.h).
#include "sre.h"

#include "bug.h"
#include "colsum.h"
#include "contextmenu.h"
#include "sresbar.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

// The keys as the hit test takes them.
uint16_t Hit_Mods(uint16_t aEvtMods) {
  return uint16_t(((aEvtMods & EvtMod_Alt) ? HitMod_Alt : 0) | ((aEvtMods & EvtMod_Ctrl) ? HitMod_Ctrl : 0) |
                  ((aEvtMods & KeyMod_Shift) ? HitMod_Shift : 0));
}

}  // namespace

bool cSRE::Util_Set_Cursor(Pt aPt) {
  if (!SRE_Port() || !Rpt) return false;
  if (SRE_Sums_Mouse(aPt, 1, Hit_Mods(Key_Get_Mods()), false)) return true;
  HitRec rec;
  int32_t cursor = 0;
  if (!SRE_Hit_Test(aPt, 1, Hit_Mods(Key_Get_Mods()), false, &rec, &cursor)) return false;
  Cursor_Set(cursor);
  LastCursor = cursor;
  SRE_Hover_Hook(rec);
  return true;
}

bool cSRE::Util_Click(Pt aPt) {
  if (!SRE_Port() || !Rpt) return false;
  // The sums under the columns take their own clicks first.
  if (SRE_Sums_Mouse(aPt, 2, Hit_Mods(Key_Get_Mods_Evt()), Is_Context_Click())) return true;
  if (Rpt->SRpt_Shows_ColSums() && Rpt->ColSum && Rpt->ColSum->ColSum_Click(*this, this, aPt, 2, Is_Context_Click()))
    return true;
  HitRec rec;
  int32_t cursor = 0;
  if (!SRE_Hit_Test(aPt, 2, Hit_Mods(Key_Get_Mods_Evt()), Is_Context_Click(), &rec, &cursor)) {
    LastClickKind = 0;
    if (CurUtil_Can_Leave()) CurUtil_Leave();
    return false;
  }
  LastClickKind = rec.Type;
  SRE_Do_Click(aPt, rec);
  return true;
}

// The sums keep the rectangles of the view that drew them last: a layout
// since (a scroll, a new height, another view) moved them.
bool cSRE::SRE_Sums_Mouse(Pt aPt, int16_t aStage, uint16_t aMods, bool aRightBtn) {
  if (!Rpt->SRpt_Has_TimePerSums() || !Rpt->TimePerSum) return false;
  Rpt->TimePerSum->Host = this;
  Rpt->TimePerSum->TimePerSum_Set_Rects(*this);
  return Rpt->TimePerSum->TimePerSum_Click(aPt, aStage, aMods, aRightBtn);
}

bool cSRE::Util_Context_Click(Pt) {
  Bug_Str("cSRE - Util_Context_Click");
  return true;
}

bool cSRE::Util_MouseWheel(int16_t aDir, Pt) {
  if (!VSBar) return false;
  if (aDir == 1 || aDir == 3) SRE_Scroll_Bar(2, aDir == 1 ? -SRE_Arrow_Step : SRE_Arrow_Step);
  return true;
}

bool cSRE::SRE_Scroll_Bar(int16_t aOrient, int32_t aDelta) {
  cSRE_SBar *bar = SRE_Bar(aOrient);
  if (!bar || !SRE_Port()) return false;
  return bar->BSBar_Scroll_By(aDelta, true) != 0;
}

void cSRE::SRE_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine) {
  if (!mShown) return;
  int32_t dx, dy;
  SRE_Get_Scroll_To_Cell(aLine, aViewCol, aCellLine, &dx, &dy);
  if (dy) SRE_Scroll_Bar(2, dy);
  if (dx) SRE_Scroll_Bar(1, dx);
}

void cSRE::SRE_Bar_Scrolled(int16_t aOrient, int32_t aDelta) {
  if (aOrient == SBar_Horz) {
    SRE_Scroll_Cols_By(HBarPos, aDelta);
    HBarPos += aDelta;
  } else {
    SRE_Scroll_Lines_By(VBarPos, aDelta);
    VBarPos += aDelta;
  }
  SRE_Layout(false, false);
  if (aOrient == SBar_Horz) SRpt_Inval_Upper_ScaleLines();
}
