// The program's form editor palettes (imformpal_win.h).
#include "imformpal_win.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "applog.h"

#include "ctrlpalmgr.h"
#include "palset.h"
#include "dockcalc.h"
#include "formalignpalcpan.h"
#include "formarrangepalcpan.h"
#include "formpaltab.h"
#include "formstylepalcpan.h"
#include "formtextpalcpan.h"
#include "formtoolpalcpan.h"
#include "grport.h"
#include "imfldlistpnl_win.h"
#include "imformedit_win.h"
#include "uwnd.h"

namespace {

// A palette of the framework serving the front window's form editor.
template <class P>
class cIMFormPal : public P {
 public:
  QorFormEdit *FormPal_Get_FormEdit() override { return IMFormEdit_Find_Shown(); }
  bool Util_Click(Pt aPt) override {
    const int16_t id = this->mResID;
    const bool taken = P::Util_Click(aPt);
    IMFormPal_Log_Places();
    const int32_t v[1] = {id};
    if (taken) AppLog_Line_Nums("form palette clicked ", 1, v);
    return taken;
  }
};

cFormPalCPan *ImformpalWin_Make_Pnl(int16_t aPnlID) {
  cFormPalCPan *p = nullptr;
  switch (aPnlID) {
    case FormPal_Tools: p = new cIMFormPal<cFormToolPalCPan>; break;
    case FormPal_Align: p = new cIMFormPal<cFormAlignPalCPan>; break;
    case FormPal_Order: p = new cIMFormPal<cFormArrangePalCPan>; break;
    case FormPal_Style: p = new cIMFormPal<cFormStylePalCPan>; break;
    case FormPal_Text: p = new cIMFormPal<cFormTextPalCPan>; break;
    default: return nullptr;
  }
  return static_cast<cFormPalCPan *>(Util_New(p, Rect{0, 0, 0, 0}, 0));
}

const char *const kImformpalWinNames[6] = {"Tools", "Align", "Order", "Appearance", "Text", "Fields"};

cFormPalCPan *Shown_Pnl(uint16_t aTabID) {
  uint8_t shown = 0;
  cCtrlTab *t = wCtrlPalMgr ? wCtrlPalMgr->CtrlPalMgr_Get_Tab(aTabID, 0, &shown, false) : nullptr;
  auto *tab = dynamic_cast<cFormPalTab *>(t);
  return tab && shown ? tab->FormPalTab_Get_Pnl() : nullptr;
}

}  // namespace

cCtrlTab *IMFormPal_New_Tab(uint16_t aTabID) {
  if (aTabID < IMFormPal_FirstTab || aTabID > IMFormPal_LastTab) return nullptr;
  cStr name;
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Get_TabName(aTabID, &name);
  if (name.Str_Is_Empty()) name.Str_Set_CStr(kImformpalWinNames[aTabID - IMFormPal_FirstTab]);
  if (aTabID == IMFormPal_FieldsTab) return CtrlTab_New(new cIMFldListTab, name, aTabID);
  return FormPalTab_New(name, aTabID, int16_t(FormPal_Tools + 2 * (aTabID - IMFormPal_FirstTab)), ImformpalWin_Make_Pnl);
}

void IMFormPal_Ensure_Set() {
  cCtrlPalMgr *m = wCtrlPalMgr;
  if (!m) return;
  cCtrlPalSet *s = m->CtrlPalMgr_Get_PalSet(IMFormPal_Set);
  if (s && s->mNumLines > 0) return;
  if (!s) {
    s = m->CtrlPalMgr_New_PalSet();
    if (!s) return;
    m->CtrlPalMgr_Set_PalSet(s, IMFormPal_Set);
  }
  m->CtrlPalMgr_Add_Default_Tab(IMFormPal_Set, IMFormPal_ToolsTab, Dock_Top, false, IMFormPal_New_Tab(IMFormPal_ToolsTab));
  m->CtrlPalMgr_Add_Default_Tab(IMFormPal_Set, IMFormPal_TextTab, Dock_Top, true, IMFormPal_New_Tab(IMFormPal_TextTab));
  m->CtrlPalMgr_Add_Default_Tab(IMFormPal_Set, IMFormPal_StyleTab, Dock_Left, false, IMFormPal_New_Tab(IMFormPal_StyleTab));
  for (uint16_t t : {IMFormPal_AlignTab, IMFormPal_OrderTab})
    m->CtrlPalMgr_Add_Default_Tab(IMFormPal_Set, t, Dock_Top, false, IMFormPal_New_Tab(t));
  m->CtrlPalMgr_Add_Default_Tab(IMFormPal_Set, IMFormPal_FieldsTab, Dock_Right, true,
                                IMFormPal_New_Tab(IMFormPal_FieldsTab));
}

cFormStylePalCPan *IMFormPal_Style() { return dynamic_cast<cFormStylePalCPan *>(Shown_Pnl(IMFormPal_StyleTab)); }

cFormToolPalCPan *IMFormPal_Tools() { return dynamic_cast<cFormToolPalCPan *>(Shown_Pnl(IMFormPal_ToolsTab)); }

cFormTextPalCPan *IMFormPal_Text() { return dynamic_cast<cFormTextPalCPan *>(Shown_Pnl(IMFormPal_TextTab)); }

// The palettes draw in their own windows: the editor's port is moved aside
// meanwhile and comes back after, so that a drag the selection started goes
// on reading the pointer against the editor's window.
void IMFormPal_VDate() {
  if (!wCtrlPalMgr) return;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  for (uint16_t t = IMFormPal_FirstTab; t <= IMFormPal_LastTab; ++t) wCtrlPalMgr->CtrlPalMgr_VDate_Controls(t, false);
  Gr_Restore_Port(&saved);
  IMFormPal_Log_Places();
}

// The log tells where the shown palettes' panels lie on the screen and
// what they show, so that a test reaches their buttons as a user would.
void IMFormPal_Log_Places() {
  static int32_t logged[4][4] = {};
  static const char *const kLogNames[4] = {"tools", "text", "appearance", "align"};
  const uint16_t tabs[4] = {IMFormPal_ToolsTab, IMFormPal_TextTab, IMFormPal_StyleTab, IMFormPal_AlignTab};
  for (int i = 0; i < 4; ++i) {
    cFormPalCPan *p = Shown_Pnl(tabs[i]);
    if (!p || !p->mWnd || !p->mWnd->mHWnd) continue;
    POINT at{p->mRect.left, p->mRect.top};
    ClientToScreen(p->mWnd->mHWnd, &at);
    int32_t state = 0;
    if (auto *t = dynamic_cast<cFormToolPalCPan *>(p)) state = t->Tool * 100 + t->ToolKept;
    if (auto *t = dynamic_cast<cFormTextPalCPan *>(p)) state = t->mTInfo.TStyle;
    if (auto *t = dynamic_cast<cFormStylePalCPan *>(p)) state = t->CPan_Get_PUMatrix_Value(StylePal_FillColor);
    const int32_t now[4] = {at.x, at.y, state, 1};
    if (std::equal(now, now + 4, logged[i])) continue;
    std::copy(now, now + 4, logged[i]);
    std::string line = std::string("form palette ") + kLogNames[i] + " at " + std::to_string(at.x) + " " +
                       std::to_string(at.y) + " shows " + std::to_string(state);
    AppLog_Line(line.c_str());
  }
}
