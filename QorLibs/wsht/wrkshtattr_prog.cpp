// The window worksheet with its attribute sheets, for the test that drives
// it as a user would: the edited-resource table on a fresh folder, then the
// worksheet on window definition 2110 (panels 2110 and 2111), every
// definition marked, the trace on. Keys on the worksheet: F2 opens the
// sheet of static text 2 of panel 2110, F3 the sheet of panel 2110, F9
// ends. Log:
//   item R T N L,T,R,B / dlg window=...   the palette's items and frame
//   list L,T,R,B idcell1=X,Y idcell2=X,Y   the palette's utility list on
//                                the screen, the centres of its first two
//                                "Util ID" cells
//   ready origin=X,Y             the worksheet's client origin on the screen
//   sheet LINES value1=X,Y ok=X,Y line=H frame=L,T,R,B   an attribute
//                                window opened: its line count, the centre
//                                of line 1's value and of OK on the screen,
//                                the lines' pitch and the window's frame
//   sheet closed
//   model style=S modal=M pos=P wtyp=W flags=F   the model window's fields
//   pan next=A prev=B ret=C enter=D cancel=E     panel 2110's fields
//   stext2 L,T,R,B box=F align=A hx=H            its static text 2
//   utils ID@L,T,R,B;...         the model's utilities
//   palette open / palette closed
//   trace TEXT                   a trace line
//   note WHAT                    a change of the worksheet
//   saved wnd ID style=S modal=M utils=A,B   the window definition read back
//   saved util ID stext2=L,T,R,B box=F       a panel definition read back
//   shown ID utils=A@L,T,R,B;... the window Show ... built, as it reads it
//   bye
// Each model, pan, stext2 and utils line is logged when it changes.
#include <windows.h>

#include <string>

#include "bug.h"
#include "cntlattrtabl.h"
#include "cpan.h"
#include "cpanattrtabl.h"
#include "editedrestbl.h"
#include "msgloop.h"
#include "rectpt.h"
#include "reslook.h"
#include "testcpan.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uidef.h"
#include "wrkshtattrtabl.h"
#include "wrkshtpalcpan.h"
#include "wrkshtutil.h"
#include "wrkshtutiltabl.h"
#include "wrkshtprog.h"
#include "wrkshtwnd.h"

namespace {

class ProgApp : public UApp {};
ProgApp gApp;
bool gOpen = true;
cWrkShtWnd *gWnd = nullptr;

cCPan *Panel_2110() {
  for (int16_t i = 1; gWnd && gWnd->mModel && i <= gWnd->mModel->mNumUtils; ++i)
    if (auto *p = dynamic_cast<cCPan *>(gWnd->mModel->UWnd_Get_Util(i)))
      if (p->mResID == 2110) return p;
  return nullptr;
}

cWrkShtUtil *WrkUtil_Of(cUtil *aUtil) { return gWnd ? WrkSht_Find_WrkShtUtil(gWnd, aUtil) : nullptr; }

// The lines whose text changed since they were last logged.
void Log_Changes() {
  static std::string model, pan, stext, utils, pal;
  auto put = [](std::string *aLast, const std::string &aNow) {
    if (aNow == *aLast) return;
    *aLast = aNow;
    Log_Line(aNow);
  };
  if (!gWnd || !gWnd->mModel) return;
  cUWnd *m = gWnd->mModel;
  put(&pal, gWnd->mPalWnd ? "palette open" : "palette closed");
  put(&model, "model style=" + std::to_string(m->mStyle) + " modal=" + std::to_string(m->mModal) +
                  " pos=" + std::to_string(m->mPosSaveType) + " wtyp=" + std::to_string(m->mSpare[0]) +
                  " flags=" + std::to_string(m->mFlags));
  std::string u = "utils ";
  for (int16_t i = 1; i <= m->mNumUtils; ++i) {
    cUtil *x = m->UWnd_Get_Util(i);
    u += std::to_string(m->UWnd_Get_ResID(i)) + "@" + (x ? Rect_Text(x->mRect) : "none") + ";";
  }
  put(&utils, u);
  cCPan *p = Panel_2110();
  if (!p) return;
  put(&pan, "pan next=" + std::to_string(p->mFocusLink1) + " prev=" + std::to_string(p->mFocusLink2) +
                " ret=" + std::to_string(p->mDefaultButt) + " enter=" + std::to_string(p->mSecondButt) +
                " cancel=" + std::to_string(p->mCancelButt));
  put(&stext, "stext2 " + Rect_Text(p->mItems.Item_Rect(CtlType_SText, 2)) +
                  " box=" + std::to_string(p->mItems.Item_U8(CtlType_SText, 2, STextOff_Wrapped)) +
                  " align=" + std::to_string(p->mItems.Item_I16(CtlType_SText, 2, STextOff_Align)) +
                  " hx=" + std::to_string(p->mItems.Item_I16(CtlType_SText, 2, CtlOff_TextH)));
}

void Log_Saved(cUWnd *m) {
  UWndDef wd;
  std::string ids;
  if (!WrkShtProg_Saved_Wnd(m->mResID, &wd, &ids)) return;
  uint32_t size = 0;
  const uint8_t *data = nullptr;
  Log_Line("saved wnd " + std::to_string(m->mResID) + " style=" + std::to_string(wd.mWnd.mStyle) +
           " modal=" + std::to_string(wd.mWnd.mModal) + " utils=" + ids);
  data = Res_Get_Data(UIDef_Util, 2110, &size);
  CPanDef d;
  CPanItems items;
  if (!data || UIDef_Read_CPan(UIDefBytes{data, size, Byte_Little}, &d) || items.Items_Load(d)) {
    Log_Line("saved util 2110 unreadable");
  } else {
    Log_Line("saved util 2110 stext2=" + Rect_Text(items.Item_Rect(CtlType_SText, 2)) +
             " box=" + std::to_string(items.Item_U8(CtlType_SText, 2, STextOff_Wrapped)));
  }
  Res_Release_Data(data);
}

class cProgWnd : public cWrkShtWnd {
 public:
  bool Wnd_Do_KeyDown() override {
    cCPan *p = Panel_2110();
    switch (wKeyCode) {
      case VK_F2:
        if (p) WrkSht_Open_Item_Attr(WrkUtil_Of(p), p, CtlType_SText, 2);
        return true;
      case VK_F3:
        if (p) WrkSht_Open_CPan_Attr(p);
        return true;
      case VK_F9: gOpen = false; return true;
      default: return cWrkShtWnd::Wnd_Do_KeyDown();
    }
  }
  void WrkSht_Note(const char *aWhat, cObj *aObj) override {
    if (std::string(aWhat) == "show") {
      auto *w = static_cast<cUWnd *>(aObj);
      std::string s = "shown " + std::to_string(w->mResID) + " utils=";
      for (int16_t i = 1; i <= w->mNumUtils; ++i) {
        cUtil *u = w->UWnd_Get_Util(i);
        s += std::to_string(w->UWnd_Get_ResID(i)) + "@" + (u ? Rect_Text(u->mRect) : "none") + ";";
      }
      Log_Line(s);
      return;
    }
    Log_Changes();
    Log_Line(std::string("note ") + aWhat);
    if (std::string(aWhat) == "save") Log_Saved(mModel);
  }
};

void Trace_To_Log(const char *aLine) { Log_Line(std::string("trace ") + aLine); }


}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  if (!WrkShtProg_Start(argc, argv, &gApp)) return 3;
  wBugMode = 1;
  BugMon_Set_Sink(Trace_To_Log);
  gWnd = WrkSht_Open(2, 2110, true, new cProgWnd);
  if (!gWnd || !gWnd->mHWnd) return 4;
  POINT origin{0, 0};
  ClientToScreen(gWnd->mHWnd, &origin);
  if (gWnd->mPalWnd) {
    Log_Dialog_Items(gWnd->mPalWnd);
    if (gWnd->mPalette && gWnd->mPalette->mList) {
      cWrkShtUtilTabl *l = gWnd->mPalette->mList;
      auto at = [l](int16_t aLine) {
        const Rect cell = l->Tabl_Get_Cell_Rect(WrkShtList_ID, 1, aLine, false);
        return WrkShtProg_Centre(gWnd->mPalWnd->Wnd_Local_To_Screen_Rect(cell));
      };
      Log_Line("list " + Rect_Text(gWnd->mPalWnd->Wnd_Local_To_Screen_Rect(l->cUtil::mRect)) + " idcell1=" + at(1) +
               " idcell2=" + at(2));
    }
  }
  Log_Changes();
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y));
  while (gOpen && UApp_Do_Msg(true)) {
    WrkShtProg_Log_Sheet();
    Log_Changes();
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
