// The list/grid panel worksheet for the test that drives it as a user
// would: the edited-resource table on a fresh folder, the window worksheet
// on window 2790, which has no definition, and in it a list/grid panel 2790
// at 20,20,420,300 with two sectors titled "Name" and "Value" (items 1 and
// 2 of its string list, written there first); the string-list editor
// installed and the framework's traces in "<log>.trace". On a folder that
// already holds window 2790 it opens the saved window instead. Keys on the
// worksheet: F7 undoes (or redoes) the last command, F9 ends. The log (the
// first argument) is written for the scripts wrkshttabl_ui_test.sh and
// wrkshttabl_sheets_ui_test.sh:
//   ready origin=X,Y             the worksheet's client origin on the screen
//   tabl R cells=C title=T h=H excess=E sbar=F maxlen=M,... sectors=L-R:S;...
//                                the model table: rectangle, cells and title
//                                areas, line height, what fitting would take
//                                off, scroll-bar kind, each sector's longest
//                                entry, edges and title item
//   mismatch L,T,R,B             the worksheet utility not where its table is
//   sheets N ...                 the sectors of the open sector sheets
//   strl A|B|...                 the table's string list
//   press X,Y                    a press that reached the worksheet
//   note WHAT                    after each change, then the lines above and
//                                "end"
//   item 9935 T N L,T,R,B / dlg window=...   the sector palette's items
//   item 9925 ...                the items of an attribute window opened
//   scell S L X,Y                the centre of list cell (S, L) on the screen
//   saved wnd ID utils=A / saved tabl ... (as tabl)   read back after Save
//   shown ID utils=A@L,T,R,B lines=N   the window Show built: its utility,
//                                where, and the table's line count
//   painted L,T,R,B              the worksheet drew what had been made
//                                invalid within that box
//   bye
#include <windows.h>

#include <algorithm>
#include <string>

#include "editedrestbl.h"
#include "editreswnd.h"
#include "msgloop.h"
#include "rectpt.h"
#include "rectrgn.h"
#include "reslook.h"
#include "sectorlisttabl.h"
#include "str.h"
#include "strlist.h"
#include "tablattrtabl.h"
#include "tablpnl.h"
#include "testcpan.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uidef.h"
#include "undocmd.h"
#include "wrkshttabl.h"
#include "wrkshttablcalc.h"
#include "wrkshtprog.h"
#include "wrkshtwnd.h"

namespace {

constexpr int16_t kID = 2790;
class ProgApp : public UApp {};
ProgApp gApp;
bool gOpen = true;

std::string Tabl_Text(const cTabl &t) {
  std::string s = Rect_Text(t.mRect) + " cells=" + Rect_Text(t.mCells) + " title=" + Rect_Text(t.mTitleRect) +
                  " h=" + std::to_string(t.mLineHeight) + " excess=" + std::to_string(WrkShtTabl_Fit_Excess(t)) +
                  " sbar=" + std::to_string(t.mSBarFlags) + " maxlen=";
  for (const TablSec &c : t.mSectors) s += std::to_string(c.mMaxLen) + ",";
  s += " sectors=";
  for (const TablSec &c : t.mSectors)
    s += std::to_string(c.mRect.left) + "-" + std::to_string(c.mRect.right) + ":" + std::to_string(c.mTitle) + ";";
  return s;
}

void Log_Strings() {
  std::string s = "strl ";
  const int32_t n = StrList_Get_Res_Count(7, kID);
  for (int32_t i = 1; i <= n; ++i) {
    cStr t;
    StrList_Get_Res_Str(&t, 7, kID, i);
    char buf[300];
    t.Str_To_ANSI(buf, sizeof buf);
    s += (i > 1 ? "|" : "") + std::string(buf);
  }
  Log_Line(s);
}

void Log_List(cSectorListTabl *l) {
  if (!l || !l->mWnd) return;
  for (int16_t line = 1; line <= static_cast<int16_t>(l->mNumLines); ++line) {
    for (int16_t s = 1; s <= 3; ++s) {
      const Rect r = l->mWnd->Wnd_Local_To_Screen_Rect(l->Tabl_Get_Cell_Rect(s, 1, line, false));
      Log_Line("scell " + std::to_string(s) + " " + std::to_string(line) + " " +
               std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2));
    }
  }
}

void Log_Saved() {
  UWndDef wd;
  std::string ids;
  if (!WrkShtProg_Saved_Wnd(kID, &wd, &ids)) return;
  Log_Line("saved wnd " + std::to_string(kID) + " utils=" + ids);
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Util, kID, &size);
  TablDef d;
  cTabl back;
  ErrCd err = data ? UIDef_Read_Tabl(UIDefBytes{data, size, Byte_Little}, &d) : ErrCd(1);
  if (!err) err = back.Tabl_Set_From_Def(d);
  if (err) {
    Log_Line("saved tabl unreadable " + std::to_string(err) + " size=" + std::to_string(size));
  } else {
    back.Tabl_Set_Rect(d.mUtil.mRect);
    Log_Line("saved tabl " + Tabl_Text(back));
  }
  Res_Release_Data(data);
}

class cProgWnd : public cWrkShtWnd {
 public:
  cWrkShtTabl *mTabl = nullptr;
  bool Wnd_Do_KeyDown() override {
    if (wKeyCode == VK_F9) {
      gOpen = false;
      return true;
    }
    if (wKeyCode == VK_F7) {
      Undo_Do();
      WrkSht_Note("undo", nullptr);
      return true;
    }
    return cWrkShtWnd::Wnd_Do_KeyDown();
  }
  void Wnd_Draw_Content() override {
    Rect box{}, r;
    for (int16_t i = 1; RectRgn_Get_Rect(mInvalRgn, i, &r); ++i)
      box = i == 1 ? r
                   : Rect{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                          std::max(box.bottom, r.bottom)};
    cWrkShtWnd::Wnd_Draw_Content();
    Log_Line("painted " + Rect_Text(box));
  }
  bool Wnd_Click(Pt aPt) override {
    Log_Line("press " + std::to_string(aPt.x) + "," + std::to_string(aPt.y));
    return cWrkShtWnd::Wnd_Click(aPt);
  }
  void WrkSht_Note(const char *aWhat, cObj *aObj) override {
    const std::string what = aWhat;
    if (what == "show") {
      auto *w = static_cast<cUWnd *>(aObj);
      auto *t = dynamic_cast<cTablPnl *>(w->UWnd_Get_Util(1));
      Log_Line("shown " + std::to_string(w->mResID) + " utils=" + std::to_string(w->UWnd_Get_ResID(1)) + "@" +
               (t ? Rect_Text(t->cUtil::mRect) + " lines=" + std::to_string(t->mNumLines) : std::string("none")));
      return;
    }
    if (what == "sector palette" && mTabl && mTabl->mSectorList) {
      // Beside the worksheet, so that both can be clicked and seen.
      cUWnd *pal = mTabl->mSectorList->mWnd;
      RECT r{};
      GetWindowRect(mHWnd, &r);
      SetWindowPos(pal->mHWnd, nullptr, r.right + 8, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      Log_Dialog_Items(pal);
    }
    if (what == "sheet opened") Log_Dialog_Items(static_cast<cUWnd *>(aObj));
    Log_Line("note " + what);
    if (cTablPnl *t = mTabl ? mTabl->WrkShtTabl_Model() : nullptr) {
      Log_Line("tabl " + Tabl_Text(*t));
      if (!Rect_Is_Equal(t->cUtil::mRect, mTabl->mRect) || !Rect_Is_Equal(t->cTabl::mRect, mTabl->mRect))
        Log_Line("mismatch " + Rect_Text(mTabl->mRect));
    }
    Log_Strings();
    if (mTabl) {
      Log_List(mTabl->mSectorList);
      std::string sheets = "sheets";
      for (int16_t n : WrkShtTabl_Sector_Sheets(mTabl)) sheets += " " + std::to_string(n);
      Log_Line(sheets);
    }
    if (what == "save") Log_Saved();
    Log_Line("end");
  }
};


// The table under design, as a definition would give it.
cTablPnl *Make_Table(cWrkShtWnd *w) {
  const Rect r{20, 20, 420, 300};
  auto *t = static_cast<cTablPnl *>(Util_New(new cTablPnl, r, UtilKind_Tabl));
  if (!t) return nullptr;
  t->mResID = kID;
  t->mCaptListKind = 7;
  t->mSectors.clear();
  for (int16_t i = 1; i <= 2; ++i) {
    int16_t none = 0;
    TablSec s = t->Tabl_New_Sector(&none);
    s.mRect = Rect{0, 0, 120, 0};
    s.mTitle = i;
    t->Tabl_Insert_Sector(i, s);
  }
  t->mTitleRect = Rect{0, 0, 0, 24};
  if (!w->mModel->UWnd_Insert_Util(t, kID, 0)) return nullptr;
  t->Util_Set_Rect(r, 0, false);
  // Marked as opening a stored definition would have marked it.
  wResEditTbl->EditedResTbl_Add_Res(UIDef_Util, kID);
  for (const char *title : {"Name", "Value"}) {
    const std::u16string u(title, title + strlen(title));
    StrList_Insert_Res_Str(reinterpret_cast<const UniChar *>(u.c_str()), int32_t(u.size()), 7, kID, 0, true);
  }
  return t;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  if (!WrkShtProg_Start(argc, argv, &gApp)) return 3;
  EditRes_Win_Install();
  // Started again on the folder, the saved window, table and titles are
  // taken from it, as opening them in the resource editor marks them.
  if (wResEditTbl->EditedResTbl_Has_ResFile(UIDef_UWnd, kID))
    for (int16_t kind : {UIDef_UWnd, UIDef_Util, UIDef_UlSL}) wResEditTbl->EditedResTbl_Add_Res(kind, kID);
  auto *w = static_cast<cProgWnd *>(WrkSht_Open(2, kID, true, new cProgWnd));
  if (!w || !w->mHWnd) return 4;
  // Started again on a folder that holds the saved window, the worksheet
  // shows that definition as it reads it.
  if (cUtil *saved = w->mModel->mNumUtils > 0 ? w->mModel->UWnd_Get_Util(1) : nullptr) {
    w->mTabl = dynamic_cast<cWrkShtTabl *>(WrkSht_Find_WrkShtUtil(w, saved));
  } else if (cTablPnl *t = Make_Table(w)) {
    w->mTabl = dynamic_cast<cWrkShtTabl *>(WrkSht_Wrap_Util(w, t, 0, false));
  }
  if (!w->mTabl) return 6;
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  w->WrkSht_Note("start", nullptr);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y));
  while (gOpen && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
