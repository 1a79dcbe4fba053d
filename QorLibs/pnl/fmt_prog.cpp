// The format lists' "Other ..." dialogs, for tests that drive them as a user
// would: the number dialog for a size (basis 11), then for a spacing (the
// leading one and a half: an empty basis), then the font dialog on font 1 and again on the font chosen;
// then the "Text Attributes" dialog twice on a 10-point plain black style
// (the first for OK, the second for Cancel).
// The log named by the first argument gets:
//   field L,T,R,B        the number field on the screen, when a number dialog opens
//   row L,T,R,B          the font list's first line on the screen
//   asked MODE           a number dialog opened (1 size, 2 spacing), "asked font" the font dialog
//   size N / leading N / font N   the style's field after each choice
//   marks LIST ITEMS     the marked items of a list
//   attr open N          the N-th text attributes dialog is up, followed by
//   box M X,Y            the closed box of matrix M (its middle, on the screen)
//   cell M C X,Y         cell C of matrix M once opened (its middle)
//   butt N X,Y           button N (1 OK, 2 Cancel) of the dialog
//   wnd L,T,R,B          the dialog's window
//   shown size=S style=B color=C   the panel's style after each change
//   marked M CELLS       the marked cells of matrix M, after each change
//   popup                a pop-up matrix opened
//   attr ok=0|1 size=S style=B color=C align=A   the caller's style afterwards
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "fmtcpan.h"
#include "fmtdlg.h"
#include "fontmgr.h"
#include "grport.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "pumatrix.h"
#include "sysfonttbl.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "uapp.h"
#include "testframe.h"

namespace {

class ProgApp : public UApp {};
ProgApp gApp;

// The windows' geometry once they are up, from the idle tick of the loop.
bool gNeedGeom = false;
void Log_Front(int16_t aMode) {
  gNeedGeom = true;
  Log_Line("asked " + (aMode ? std::to_string(aMode) : std::string("font")));
}

bool Ask_Number(int16_t aMode, int16_t *aValue) {
  Log_Front(aMode);
  return FmtDlg_Ask_Number(aMode, aValue);
}
bool Ask_Font(int16_t *aID) {
  Log_Front(0);
  return FmtDlg_Ask_Font(aID);
}

std::string Marks(cFmtMenu *m, int16_t aList) {
  std::string s;
  for (int16_t i = 1; i <= m->FmtMenu_List_Items(aList); ++i)
    if (m->FmtMenu_Is_Marked(aList, i)) s += (s.empty() ? "" : ",") + std::to_string(i);
  return s;
}
}  // namespace

// Called by the panels when a window of theirs is shown: the test needs
// where the number field and the font list are.
namespace {
void Log_Geometry() {
  for (cWnd *w = Wnd_Get_FrontWnd(); w; w = nullptr) {
    cUWnd *u = dynamic_cast<cUWnd *>(w);
    if (!u) return;
    if (auto *p = dynamic_cast<cFmtNumCPan *>(u->UWnd_Get_Util(1)))
      Log_Line("field " + Rect_Text(u->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(CtlType_EText, 1))));
    if (auto *t = dynamic_cast<cFontTabl *>(u->UWnd_Get_Util(2)))
      Log_Line("row " + Rect_Text(u->Wnd_Local_To_Screen_Rect(t->Tabl_Get_Cell_Rect(1, 1, 1, true))));
  }
}
}  // namespace

// The text attributes dialog's geometry once it is up, and its style after
// every change, from the same idle tick.
namespace {
int gAttrOpened = 0;
cFmtCPan *gAttrLogged = nullptr;
std::string gLastShown;

std::string Mid_Text(const Rect &r) { return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2); }

std::string Style_Text(const TInfo &t) {
  return "size=" + std::to_string(t.TSize) + " style=" + std::to_string(t.TStyle) + " color=" + std::to_string(t.TColor);
}

void Log_Cells(cFmtCPan *p, int16_t aMatrix, std::initializer_list<int16_t> aCells) {
  cPUMatrix *mx = p->CPan_New_PUMatrix(aMatrix);
  if (!mx) return;
  mx->mCellW = p->CPan_Get_PUMatrix_Cell_Width(aMatrix);
  Rect box = p->mWnd->Wnd_Local_To_Screen_Rect(mx->mRect);
  Log_Line("box " + std::to_string(aMatrix) + " " + Mid_Text(box));
  // The matrices open below their box, their cells from its left edge.
  for (int16_t c : aCells) {
    Rect r = mx->PUMatrix_Cell_Rect(c);
    Rect s{static_cast<int16_t>(r.left + box.left + 1), static_cast<int16_t>(r.top + box.bottom - 1),
           static_cast<int16_t>(r.right + box.left + 1), static_cast<int16_t>(r.bottom + box.bottom - 1)};
    Log_Line("cell " + std::to_string(aMatrix) + " " + std::to_string(c) + " " + Mid_Text(s));
  }
  delete mx;
}

void Log_Attr() {
  cFmtCPan *p = Text_Attr_Current_Panel();
  if (!p || !p->mWnd || !p->mWnd->mHWnd) return;
  if (p != gAttrLogged) {
    gAttrLogged = p;
    gLastShown.clear();
    Log_Line("attr open " + std::to_string(++gAttrOpened));
    Log_Cells(p, FmtMx_Size, {5, 8});
    Log_Cells(p, FmtMx_Style, {3});
    Log_Cells(p, FmtMx_Color, {6});
    if (auto *page = dynamic_cast<cCPan *>(static_cast<cUWnd *>(p->mWnd)->UWnd_Get_Util(1)))
      for (int16_t b = 1; b <= 2; ++b)
        Log_Line("butt " + std::to_string(b) + " " +
                 Mid_Text(p->mWnd->Wnd_Local_To_Screen_Rect(page->mItems.Item_Rect(CtlType_Butt, b))));
    RECT wr{};
    GetWindowRect(p->mWnd->mHWnd, &wr);
    Log_Line("wnd " + std::to_string(wr.left) + "," + std::to_string(wr.top) + "," + std::to_string(wr.right) + "," +
             std::to_string(wr.bottom));
  }
  std::string shown = Style_Text(p->mStyle);
  if (shown == gLastShown) return;
  gLastShown = shown;
  for (int16_t m : {FmtMx_Size, FmtMx_Style, FmtMx_Color}) {
    std::string cells;
    cPUMatrix *mx = p->CPan_New_PUMatrix(m);
    for (int16_t c = 1; mx && c <= 16; ++c)
      if (mx->PUMatrix_Is_Marked(c)) cells += (cells.empty() ? "" : ",") + std::to_string(c);
    delete mx;
    Log_Line("marked " + std::to_string(m) + " " + cells);
  }
  Log_Line("shown " + shown);
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  Pnl_Init();
  Font_Build_Table();
  FmtMenu_Win_Install();
  FmtMenu_Install_Hooks({nullptr, Ask_Number, Ask_Font});
  SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR, DWORD) {
    Log_Attr();
    static bool popup = false;
    HWND h = FindWindowW(L"PUMatrixWnd", nullptr);
    bool now = h && IsWindowVisible(h);
    if (now && !popup) Log_Line("popup");
    popup = now;
    if (gNeedGeom && Wnd_Get_FrontWnd()) {
      gNeedGeom = false;
      Log_Geometry();
    }
  });

  cFmtMenu *m = FmtMenu_Create(new cFmtMenu);
  m->mFontItemCount = 3;
  m->mStyle.TSize = 11;
  m->mStyle.TFont = 1;
  m->FmtMenu_Size(FmtMenu_Size_Other, true, true);
  Log_Line("size " + std::to_string(m->mStyle.TSize));
  Log_Line("marks size " + Marks(m, FmtList_Size));
  m->FmtMenu_Leading(2, false, false);
  m->FmtMenu_Leading(FmtMenu_Leading_Other, true, true);
  Log_Line("leading " + std::to_string(m->mStyle.TLeading));
  Log_Line("marks leading " + Marks(m, FmtList_Leading));
  // Once double-clicked, once moved to by Down and taken by Return.
  for (int i = 0; i < 2; ++i) {
    m->FmtMenu_Font(m->mFontItemCount, true, true);
    Log_Line("font " + std::to_string(m->mStyle.TFont) + " of " + std::to_string(Font_Count()));
    Log_Line("marks font " + Marks(m, FmtList_Font));
  }
  m->Obj_Dispose();

  for (int i = 0; i < 2; ++i) {
    TInfo t = TInfo_Make(1, 10, 0, -1, 0, 0);
    t.TVAlign = 0;
    t.TLeading = 0;
    bool ok = Text_Attr_Dialog(&t, 0);
    gAttrLogged = nullptr;   // the next panel may take the same address
    Log_Line("attr ok=" + std::to_string(ok ? 1 : 0) + " " + Style_Text(t) + " align=" + std::to_string(t.TAlignment));
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
