// The Generator tab's panel (see imgentabpnl.h).
#include "imgentabpnl.h"

#include <windows.h>

#include "applog.h"
#include "bartab.h"
#include "grbitmap.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "imbarmenus.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "impaltabs.h"
#include "imsre.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "imstatbar.h"
#include "look3d.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {

constexpr int16_t kSwitch = 1, kBevel = 2, kWaitingButt = 1;
constexpr int16_t kPlugOn = 980, kPlugOff = 981, kRptEdit = 982, kRptWaiting = 983, kRptOn = 984, kBase = 985;

bool ImgentabpnlWin_Gen_Off(cIMSRpt *aRpt) { return (aRpt->GenFlags & GenOff) != 0; }

void Draw_Icon32(int16_t x, int16_t y, int16_t aIcon) {
  Gr_Draw_Icon(Rect{x, y, int16_t(x + 32), int16_t(y + 32)}, Align_Left | Align_Top, 32, aIcon);
}

void Draw_Count(int32_t n, int16_t aCentreX, int16_t aBaseY) {
  cStr text;
  text.Str_Set_Long(n);
  Gr_Set_Text_Font(0, 8, 0, false);
  Look3D_Set_Role(Look3DRole_FaceText);
  Str_Draw(&text, int16_t(aCentreX - 3 * text.mLen), aBaseY);
}

// The switch laid out across its item: report, plug band, database; the
// counts under the end icons. Taller than wide: top to bottom.
void Draw_Switch(const Rect &r, cIMSRpt *aRpt, cIMDB *aDB) {
  Look3D_Draw_Framed_Button(r, 1, false);
  const bool vert = r.bottom - r.top > r.right - r.left;
  const Rect plug = GenTab_Plug_Rect(r);
  const bool off = ImgentabpnlWin_Gen_Off(aRpt);
  const int16_t rptIcon = !off ? kRptOn : (aRpt->GenFlags & MissingRecs) ? kRptWaiting : kRptEdit;
  const int16_t x1 = int16_t(r.left + 4), y1 = int16_t(r.top + 4);
  const int16_t x2 = vert ? x1 : int16_t(r.right - 36), y2 = vert ? int16_t(r.bottom - 49) : y1;
  Draw_Icon32(x1, y1, rptIcon);
  Draw_Icon32(x2, y2, kBase);
  const int16_t px = int16_t((plug.left + plug.right) / 2 - 8), py = int16_t((plug.top + plug.bottom) / 2 - 8);
  Gr_Draw_Icon(Rect{px, py, int16_t(px + 16), int16_t(py + 16)}, Align_Left | Align_Top, 16, off ? kPlugOff : kPlugOn);
  Draw_Count(aRpt->SRpt_Get_NumLines(), int16_t(x1 + 16), int16_t(y1 + 44));
  Draw_Count(aDB ? aDB->DB_Get_NumRecs(aDB->DB_Get_MainFileID()) : 0, int16_t(x2 + 16), int16_t(y2 + 44));
}

// The plug's centre on the screen, for the tests that click it.
void Log_Plug(cGenTabCPan *aPnl) {
  if (!aPnl->mWnd || !aPnl->mWnd->mHWnd) return;
  const Rect band = GenTab_Plug_Rect(aPnl->mItems.Item_Rect(CtlType_User, kSwitch));
  POINT p = {(band.left + band.right) / 2, (band.top + band.bottom) / 2};
  ClientToScreen(aPnl->mWnd->mHWnd, &p);
  int32_t v[2] = {p.x, p.y};
  AppLog_Line_Nums("generator plug at ", 2, v);
}

}  // namespace

void cGenTabCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  const Rect r = mItems.Get_Rect(aRec, CtlOff_Rect);
  if (aNum == kBevel) return Look3D_Draw_Sunken_Edge(r, Look3D_Role(0));   // around the state text
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cIMDocWnd *w = PalTab_Front_Wnd();
  if (aNum != kSwitch || !rpt || !w) return;
  Draw_Switch(r, rpt, w->DocWnd_DB());
}

void cGenTabCPan::CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) {
  if (aNum == kWaitingButt) mItems.Set_I16(aRec, PunchBOff_Icon, GenTab_Button_Icon(PalTab_Front_Rpt()));
  cCPan::CPan_Draw_PunchB(aRec, aNum);
}

void cGenTabCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PunchB || aItemNum != kWaitingButt) return cCPan::CPan_Edit(aItemType, aItemNum);
  CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cIMSRE *view = PalTab_Front_View();
  if (rpt && view && GenTab_Button_Enabled(rpt) && CurUtil_Can_Leave()) {
    AppLog_Line("generator tab: get waiting records");
    IMSRpt_Run_Generator(rpt, view);
  }
  PalTab_VDate(0);
}

bool cGenTabCPan::CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  // The status bar's texts 16 "Get Waiting Records" and 17 "No Waiting Records".
  if (aType == CtlType_PunchB && aNum == kWaitingButt)
    return aOut->Str_Get_ResStr(IMStatBar_Str_List, GenTab_Button_Enabled(PalTab_Front_Rpt()) ? 16 : 17);
  if (aType != CtlType_User || aNum != kSwitch) return false;
  // The switch's tip is the Generator's state as the status bar names it.
  const cIMSRpt *rpt = PalTab_Front_Rpt();
  if (!rpt) return aOut->Str_Get_StrList_Item(9, GenTab_ResID, 2);
  UniChar text[IMStatBar_Text_Cap];
  IMStatBar_Generator_Text(rpt->GenMode, (rpt->GenFlags & GenOff) != 0, text);
  aOut->Str_Set_WStr(text);
  return true;
}

// A press in the switch: the plug's band is drawn pressed while the mouse
// is held inside it; a release inside toggles.
bool cGenTabCPan::Util_Click(Pt aPt) {
  const Rect item = mItems.Item_Rect(CtlType_User, kSwitch);
  cIMSRpt *rpt = PalTab_Front_Rpt();
  if (!rpt || !CPan_Is_Item_Visible(CtlType_User, kSwitch) || !Pt_In_Rect(aPt, item)) return cCPan::Util_Click(aPt);
  const Rect band = GenTab_Plug_Rect(item);
  if (rpt->GenMode != IMSRpt_GenSwitch || !Pt_In_Rect(aPt, band)) return true;
  CPan_Set_Port();
  Pt p = aPt;
  bool in = true;
  Look3D_Draw_Framed_Button(band, 1, true);
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&p);
    if (Pt_In_Rect(p, band) != in) {
      in = !in;
      Look3D_Draw_Framed_Button(band, 1, in);
    }
    Tbx_Wait(1);
  }
  const bool toggles = GenTab_Click_Toggles(rpt, item, aPt, p);
  if (toggles && CurUtil_Can_Leave()) {
    const bool on = ImgentabpnlWin_Gen_Off(rpt);
    IMSRpt_Set_Generator(rpt, on);
    AppLog_Line(on ? "generator tab: on" : "generator tab: off");
  }
  PalTab_VDate(0);
  return true;
}

bool cGenTabCPan::Util_Context_Click(Pt aPt) {
  if (!PalTab_Front_Rpt() || !CurUtil_Can_Leave()) return true;
  if (CPan_Is_Item_Visible(CtlType_User, kSwitch) && Pt_In_Rect(aPt, mItems.Item_Rect(CtlType_User, kSwitch)))
    Do_WhatsThis_ContextMenu(aPt, 0);
  else
    Do_GenTab_ContextMenu(aPt, 0);
  return true;
}

bool cGenTabCPan::Util_Point_In_Control(intptr_t aPt) {
  const Pt p = *reinterpret_cast<const Pt *>(aPt);
  if (mShown && CPan_Is_Item_Visible(CtlType_User, kSwitch) && Pt_In_Rect(p, mItems.Item_Rect(CtlType_User, kSwitch)))
    return true;
  return cCPan::Util_Point_In_Control(aPt);
}

void cGenTabCPan::GenTab_Update() {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  const int16_t state = GenTab_State_Item(rpt);
  CPan_Show_Items(CtlType_User, kSwitch, kSwitch, 0, rpt != nullptr);
  CPan_Hide_Item_Range(CtlType_SText, 1, 4, 0);
  if (state) CPan_Show_Enable_Items(CtlType_SText, state, state, 0, true);
  CPan_Enable_Items(CtlType_PunchB, kWaitingButt, kWaitingButt, 0, GenTab_Button_Enabled(rpt));
  if (mShown && mWnd) {
    CPan_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
  int32_t v[3] = {state, GenTab_Button_Enabled(rpt), rpt ? rpt->SRpt_Get_NumLines() : 0};
  AppLog_Line_Nums("generator panel ", 3, v);
  Log_Plug(this);
}

void cIMGenTab::CtrlTab_Make_Pnls() {
  cUWnd *w = CtrlTab_Get_UWnd();
  if (!w || CtrlTab_Get_Pnl(GenTab_ResID)) return;
  auto *p = static_cast<cGenTabCPan *>(Util_New(new cGenTabCPan, Rect{0, 0, 0, 0}, UtilKind_CPan));
  if (!p) return;
  p->Util_Set_ResID(GenTab_ResID);
  if (p->CPan_Load_Res(GenTab_ResID) || !w->UWnd_Insert_Util(p, GenTab_ResID, 0)) {
    Disp_Obj(p);
    return;
  }
  if (CtrlTab_Num_Pnls() == 0) CtrlTab_Add_Pnl(p);
  p->GenTab_Update();
}

void cIMGenTab::CtrlTab_VDate_Controls() {
  if (auto *p = dynamic_cast<cGenTabCPan *>(CtrlTab_Get_Pnl(GenTab_ResID))) p->GenTab_Update();
}

Rect *cGenTabCPan::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = PalTab_Fit(this, *reinterpret_cast<const Rect *>(aOffer));
  return aOut;
}

void cGenTabCPan::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) {
  const bool moved = aRect.left != mRect.left || aRect.top != mRect.top;
  cCPan::Util_Set_Rect(aRect, 1, aInval);
  if (moved) Log_Plug(this);
}
