// The window worksheet for the test that drives it as a user would: the
// edited-resource table on a fresh folder, then the worksheet on window
// definition 2110 (two control panels), or the window the third argument
// names, every definition marked; the string-list editor installed and
// the framework's traces in "<log>.trace". Keys on
// the worksheet: F5 copies, F8 cuts, F6 pastes (the program's edit
// commands), F7 undoes (or redoes) the last command, F9 ends; F3 opens the
// clipboard for another window (so the program cannot have it) or closes
// it again, F4 puts an item record cut short on the clipboard. Log:
//   ready origin=X,Y content=L,T,R,B   the worksheet's client origin on the
//                                screen and its content rectangle
//   press X,Y                    a press that reached the worksheet
//   item R T N L,T,R,B / dlg window=...   the palette's items and frame
//   list L,T,R,B                 the palette's utility list on the screen
//   util I ID L,T,R,B items=N last=L,T,R,B   model utility I: rectangle,
//                                its item count and its last item's rectangle
//   note WHAT undo=S             after each change; then the util lines again
//                                and "end"
//   items ID T.N=L,T,R,B@X,Y#S;...   a panel's items: rectangle, label point
//                                and string number
//   texts ID N                   the panel's string list: its count
//   sel ID T.N,...               the items selected on its worksheet utility
//   mismatch I                   a worksheet utility not where its model is
//   cells W,H                    after "note palette" (and the palette's items and
//                                frame): the size of New Item's cells
//   iline N X,Y TYPE|#|ACT|VIS|SID|LABEL   in a note, while the utility's item
//                                palette is open: line N of its list, the
//                                centre of its "Type" cell on the screen
//                                and its cells' texts
//   sheet N ... / sheet closed   an attribute sheet opened (wrkshtprog.h) or
//                                closed
//   saved wnd ID utils=A,B       the window definition read back
//   saved util ID L,T,R,B items=N last=L,T,R,B   a utility definition read back
//   saved items ID ...           its items, as the items line
//   shown ID utils=A@L,T,R,B;... the window Show ... built, as it reads it
//   bye
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cpan.h"
#include "itemlisttabl.h"
#include "itemscrapvlt.h"
#include "editedrestbl.h"
#include "editreswnd.h"
#include "menucmds.h"
#include "msgloop.h"
#include "rectpt.h"
#include "strlist.h"
#include "reslook.h"
#include "tbxinput.h"
#include "testcpan.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uidef.h"
#include "undocmd.h"
#include "wrkshtcpan.h"
#include "wrkshtitems.h"
#include "wrkshtpalcpan.h"
#include "wrkshtutil.h"
#include "wrkshtutiltabl.h"
#include "wrkshtprog.h"
#include "wrkshtwnd.h"

namespace {

// The program's edit commands: undo, cut, copy, paste, clear.
class ProgApp : public UApp {
 public:
  int16_t UApp_Get_EditCmdID(int16_t aAction) override {
    static const int16_t kIds[5] = {MenuCmd_Edit_Undo, MenuCmd_Edit_Cut, MenuCmd_Edit_Copy, MenuCmd_Edit_Paste,
                                    MenuCmd_Edit_Delete};
    return aAction >= 1 && aAction <= 5 ? kIds[aAction - 1] : 0;
  }
};
ProgApp gApp;
bool gOpen = true;

std::string Items_Text(const CPanItems &aItems) {
  std::string s = " items=" + std::to_string(aItems.Items_Total());
  int16_t t = 0, n = 0;
  if (aItems.Items_From_Global(aItems.Items_Total(), &t, &n)) s += " last=" + Rect_Text(aItems.Item_Rect(t, n));
  return s;
}

std::string Items_Line(const CPanItems &aItems) {
  std::string s;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= aItems.Items_Count(t); ++n)
      s += " " + std::to_string(t) + "." + std::to_string(n) + "=" + Rect_Text(aItems.Item_Rect(t, n)) + "@" +
           std::to_string(aItems.Item_I16(t, n, CtlOff_TextH)) + "," +
           std::to_string(aItems.Item_I16(t, n, CtlOff_TextV)) + "#" +
           std::to_string(aItems.Item_I16(t, n, CtlOff_StrNum)) + ";";
  return s;
}

void Log_Items(cUtil *u, cWrkShtUtil *ws) {
  auto *c = dynamic_cast<cCPan *>(u);
  if (!c) return;
  const std::string id = std::to_string(u->mResID);
  Log_Line("items " + id + Items_Line(c->mItems));
  Log_Line("texts " + id + " " + std::to_string(StrList_Get_Res_Count(UIDef_UlSL, static_cast<uint16_t>(u->mResID))));
  std::string sel = "sel " + id + " ";
  for (int32_t i = 0; ws && ws->mSelMode == WrkShtSel_Items && i < ws->mSel.Count(); ++i) {
    int16_t t = 0, n = 0;
    if (WrkSht_Sel_Item(ws->mSel, i, &t, &n))
      sel += (i ? "," : "") + std::to_string(t) + "." + std::to_string(n);
  }
  Log_Line(sel);
}

// The lines of an item palette's list as it shows them.
void Log_Item_List(cItemListTabl *l) {
  if (!l || !l->mWnd) return;
  for (int16_t line = 1; line <= static_cast<int16_t>(l->mNumLines); ++line) {
    const Rect type = l->Tabl_Get_Cell_Rect(ItemList_Type, 1, line, false);
    std::string s =
        "iline " + std::to_string(line) + " " + WrkShtProg_Centre(l->mWnd->Wnd_Local_To_Screen_Rect(type)) + " ";
    for (int16_t sec = ItemList_Type; sec <= ItemList_Text; ++sec) {
      char text[64];
      l->Tabl_Get_Cell_Text(sec, 1, line, text, sizeof text);
      s += (sec > ItemList_Type ? "|" : "") + std::string(text);
    }
    Log_Line(s);
  }
}

void Log_Utils(cWrkShtWnd *w) {
  cUWnd *m = w->mModel;
  for (int16_t i = 1; i <= m->mNumUtils; ++i) {
    cUtil *u = m->UWnd_Get_Util(i);
    if (!u) continue;
    std::string line = "util " + std::to_string(i) + " " + std::to_string(u->mResID) + " " + Rect_Text(u->mRect);
    if (auto *c = dynamic_cast<cCPan *>(u)) line += Items_Text(c->mItems);
    Log_Line(line);
    auto *ws = dynamic_cast<cWrkShtUtil *>(w->UWnd_Get_Util(i));
    if (!ws || ws->mWrapped != u || !Rect_Is_Equal(ws->mRect, u->mRect)) Log_Line("mismatch " + std::to_string(i));
  }
  // The items after every utility line, which drivers read as one block.
  for (int16_t i = 1; i <= m->mNumUtils; ++i)
    Log_Items(m->UWnd_Get_Util(i), dynamic_cast<cWrkShtUtil *>(w->UWnd_Get_Util(i)));
}

void Log_Saved(cUWnd *m) {
  UWndDef wd;
  std::string ids;
  if (!WrkShtProg_Saved_Wnd(m->mResID, &wd, &ids)) return;
  uint32_t size = 0;
  const uint8_t *data = nullptr;
  Log_Line("saved wnd " + std::to_string(m->mResID) + " utils=" + ids);
  for (int16_t i = 1; i <= wd.mNumUtils; ++i) {
    const int16_t id = m->UWnd_Get_ResID(i);
    data = Res_Get_Data(UIDef_Util, static_cast<uint16_t>(id), &size);
    CPanDef d;
    CPanItems items;
    if (!data || UIDef_Read_CPan(UIDefBytes{data, size, Byte_Little}, &d) || items.Items_Load(d)) {
      Log_Line("saved util " + std::to_string(id) + " unreadable");
    } else {
      Log_Line("saved util " + std::to_string(id) + " " + Rect_Text(d.mUtil.mRect) + Items_Text(items));
      Log_Line("saved items " + std::to_string(id) + Items_Line(items));
    }
    Res_Release_Data(data);
  }
}

// Another window holding the clipboard open, as another program may.
void Hold_Clipboard() {
  static HWND holder = nullptr;
  if (holder) {
    CloseClipboard();
    DestroyWindow(holder);
    holder = nullptr;
    Log_Line("clipboard released");
    return;
  }
  holder = CreateWindowA("STATIC", "holder", 0, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  Log_Line(std::string("clipboard held ") + (holder && OpenClipboard(holder) ? "yes" : "no"));
}

// A record of one button whose record block stops short.
void Put_Short_Record() {
  CPanItems items;
  std::vector<uint8_t> rec;
  items.Items_Default_Rec(CtlType_Butt, Rect{0, 0, 100, 100}, 7, 1, &rec);
  items.Items_Insert(CtlType_Butt, 1, rec.data());
  cItemScrapVLT scrap;
  scrap.Scrap_Add(items, CtlType_Butt, 1, u"Short");
  std::vector<uint8_t> data = ItemClip_Write(ItemClipHdr{}, scrap);
  data.resize(16 + 8 + 4 + 4 + 4 + 20);
  bool ok = false;
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    if (HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, data.size())) {
      memcpy(GlobalLock(g), data.data(), data.size());
      GlobalUnlock(g);
      ok = SetClipboardData(RegisterClipboardFormatA("CPIT"), g) != nullptr;
    }
    CloseClipboard();
  }
  Log_Line(std::string("short record ") + (ok ? "put" : "not put"));
}

class cProgWnd : public cWrkShtWnd {
 public:
  bool Wnd_Do_KeyDown() override {
    switch (wKeyCode) {
      case VK_F3: Hold_Clipboard(); return true;
      case VK_F4: Put_Short_Record(); return true;
      case VK_F5: CurUtil_Do_EditCmd(MenuCmd_Edit_Copy); return true;
      case VK_F6: CurUtil_Do_Paste(); return true;
      case VK_F8: CurUtil_Do_EditCmd(MenuCmd_Edit_Cut); return true;
      case VK_F7: Undo_Do(); Note("undo"); return true;
      case VK_F9: gOpen = false; return true;
      default: return cWrkShtWnd::Wnd_Do_KeyDown();
    }
  }
  bool Wnd_Click(Pt aPt) override {
    Log_Line("press " + std::to_string(aPt.x) + "," + std::to_string(aPt.y));
    return cWrkShtWnd::Wnd_Click(aPt);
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
    auto *ws = dynamic_cast<cWrkShtCPan *>(aObj);
    Note(aWhat, ws);
    if (std::string(aWhat) == "save") Log_Saved(mModel);
    if (std::string(aWhat) == "palette" && ws && ws->mPalWnd) {
      Log_Dialog_Items(ws->mPalWnd);
      auto *pal = dynamic_cast<cCPan *>(ws->mPalWnd->UWnd_Get_Util(1));
      if (pal)
        Log_Line("cells " + std::to_string(pal->mItems.Item_I16(CtlType_PUMatrix, 1, PUMxOff_CellW)) + "," +
                 std::to_string(pal->mItems.Item_I16(CtlType_PUMatrix, 1, PUMxOff_CellH)));
    }
  }
  void Note(const char *aWhat, cWrkShtCPan *aUtil = nullptr) {
    Log_Line(std::string("note ") + aWhat + " undo=" + std::to_string(Undo_Get_State()));
    Log_Utils(this);
    if (aUtil) Log_Item_List(aUtil->mItemList);
    Log_Line("end");
  }
};


}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  if (!WrkShtProg_Start(argc, argv, &gApp)) return 3;
  gApp.mScrapFmts[WrkSht_Scrap_CPIT] = RegisterClipboardFormatA("CPIT");
  EditRes_Win_Install();
  const int16_t wndID = argc > 3 ? static_cast<int16_t>(atoi(argv[3])) : 2110;
  auto *w = static_cast<cProgWnd *>(WrkSht_Open(2, wndID, true, new cProgWnd));
  if (!w || !w->mHWnd) return 4;
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  if (w->mPalWnd) {
    Log_Dialog_Items(w->mPalWnd);
    if (w->mPalette && w->mPalette->mList)
      Log_Line("list " + Rect_Text(w->mPalWnd->Wnd_Local_To_Screen_Rect(w->mPalette->mList->cUtil::mRect)));
  }
  Log_Utils(w);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " content=" + Rect_Text(w->Wnd_Get_ContentRect()));
  while (gOpen && UApp_Do_Msg(true)) WrkShtProg_Log_Sheet();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
