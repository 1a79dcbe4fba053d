#include "formtoolpalcpan.h"

#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "qorformedit.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "uidef.h"
#include "uwnd.h"

namespace {

bool Is_Tool(int16_t aNum) { return aNum >= FormTool_Arrow && aNum <= FormTool_Table; }

}  // namespace

void cFormToolPalCPan::ToolPal_Refresh() {
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (e && e->mCore) {
    Tool = e->mCore->Tool;
    ToolKept = e->mCore->ToolKept;
  }
  if (!mLoaded) return;
  CPan_Set_PunchB_State(FormTool_Arrow, FormTool_Table, 0, false);
  if (Is_Tool(Tool)) CPan_Set_PunchB_State(Tool, Tool, 0, true);
  if (mFramed != ToolKept) {
    const int16_t old = mFramed;
    mFramed = ToolKept;
    if (mShown && Is_Tool(old)) CPan_Draw_Item_Range(CtlType_PunchB, old, old, 0);
    if (mShown && Is_Tool(ToolKept)) CPan_Draw_Item_Range(CtlType_PunchB, ToolKept, ToolKept, 0);
  }
}

void cFormToolPalCPan::ToolPal_Set_ToolKept(int16_t aTool) {
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (!e || !e->mCore) return;
  e->mCore->ToolKept = aTool;
  ToolPal_Refresh();
}

void cFormToolPalCPan::ToolPal_Ctrl_Made() {
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (!e || !e->mCore || e->mCore->ToolKept) return;
  e->FormEdit_Set_Tool(FormTool_Arrow);
  ToolPal_Refresh();
}

// A second click on the same creating tool is a double click and keeps
// the tool; a single click, or the arrow, keeps none.
bool cFormToolPalCPan::Util_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (!CPan_Find_Item(aPt, &type, &num, &cursor)) return false;
  if (type == CtlType_PunchB) {
    // Every button bounds the next click's count, so that a quick click on
    // another tool is a single click there.
    const int16_t clicks = Mouse_Click_Count();
    CPan_Get_Item_Bounds(type, num, &wClickRect);
    if (Is_Tool(num)) ToolPal_Set_ToolKept(num >= FormTool_Image && clicks >= 2 ? num : 0);
  }
  return cFormPalCPan::Util_Click(aPt);
}

void cFormToolPalCPan::CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) {
  cFormPalCPan::CPan_Draw_PunchB(aRec, aNum);
  if (aNum != ToolKept || !Is_Tool(aNum)) return;
  Rect r = mItems.Item_Rect(CtlType_PunchB, aNum);
  r.left = int16_t(r.left + 3);
  r.top = int16_t(r.top + 3);
  r.right = int16_t(r.right - 2);
  r.bottom = int16_t(r.bottom - 2);
  Gr_Pen_Normal();
  Gr_Set_Color(Look3D_Get_RoleColor(8));
  Gr_Frame_Rect(r);
  Gr_Set_Color_Index(0);
}

void cFormToolPalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PunchB) return cFormPalCPan::CPan_Edit(aItemType, aItemNum);
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (aItemNum == ToolPal_Properties || aItemNum == ToolPal_Close)
    CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  if (aItemNum == ToolPal_Properties) {
    if (e) e->FormEdit_Show_Properties();
    return;
  }
  if (CurUtil && !CurUtil_Can_Leave()) {
    ToolPal_Refresh();
    return;
  }
  if (CurUtil) CurUtil_Leave();
  if (Is_Tool(aItemNum)) {
    if (e) e->FormEdit_Set_Tool(aItemNum);
    ToolPal_Refresh();
  } else if (aItemNum == ToolPal_Close && e) {
    e->FormEdit_Close();   // the editor may be gone now
  }
}
