// The pop-up matrix: the closed box, the window of cells and its tracking.
#include "pumatrix.h"

#include <algorithm>

#include "applog.h"
#include "faces.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "pnllists.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "uapp.h"

namespace {
const wchar_t kClass[] = L"PUMatrixWnd";

Rect PumatrixWin_Inset(const Rect &r, int16_t dx, int16_t dy) {
  return Rect{static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy), static_cast<int16_t>(r.right - dx),
              static_cast<int16_t>(r.bottom - dy)};
}

struct PUMatrixTrack {
  cPUMatrix *mMx;
  int16_t mCell;
  bool mShown;
  PUMatrixWin *mWin;
};

void Set_Cell_Font(const cPUMatrix &m) { Gr_Set_Text_Font(static_cast<int16_t>(-m.mFont), m.mSize, m.mCellStyle, false); }

int16_t Text_X(const cPUMatrix &m, const cStr *aText, int16_t aLeft, int16_t aRight) {
  if (m.mAlign == 255) return static_cast<int16_t>(aLeft + 3);
  int32_t w = Str_Get_Width(aText);
  if (m.mAlign == 1) return static_cast<int16_t>(aRight - w - 3);
  return static_cast<int16_t>((aLeft + aRight - w) / 2);
}

int16_t Baseline(const Rect &r) {
  GrFontInfo fi{};
  Gr_Get_Font_Info(&fi);
  return static_cast<int16_t>((r.top + r.bottom - (fi.mAscent + fi.mDescent)) / 2 + fi.mAscent);
}

void Toggle_Highlight(PUMatrixTrack *t, int16_t aCell) {
  // Messages dispatched meanwhile may have opened another port.
  if (GrPort.mDC != t->mWin->mDC) Gr_Set_Port(nullptr, t->mWin->mDC);
  Gr_Clip_To_Port();
  Rect r = t->mMx->PUMatrix_Cell_Rect(aCell);
  switch (t->mMx->mHilite) {
    case 2:
      Gr_Invert_Rect(Rect{r.left, r.top, r.right, static_cast<int16_t>(r.top + 2)});
      Gr_Invert_Rect(Rect{r.left, static_cast<int16_t>(r.bottom - 2), r.right, r.bottom});
      Gr_Invert_Rect(Rect{r.left, static_cast<int16_t>(r.top + 2), static_cast<int16_t>(r.left + 2), static_cast<int16_t>(r.bottom - 2)});
      Gr_Invert_Rect(Rect{static_cast<int16_t>(r.right - 2), static_cast<int16_t>(r.top + 2), r.right, static_cast<int16_t>(r.bottom - 2)});
      break;
    case 3:
      Gr_Invert_Rect(Rect{static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1), static_cast<int16_t>(r.left + 3), static_cast<int16_t>(r.bottom - 1)});
      Gr_Invert_Rect(Rect{static_cast<int16_t>(r.right - 3), static_cast<int16_t>(r.top + 1), static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)});
      break;
    default: Gr_Invert_Rect(PumatrixWin_Inset(r, 1, 1)); break;
  }
  t->mShown = !t->mShown;
}

bool Cell_Disabled(int16_t aCell, void *aData) { return static_cast<cPUMatrix *>(aData)->PUMatrix_Is_Disabled(aCell); }

// The cell under a point of the open window, or false for none or a refused one.
bool Cell_At(const cPUMatrix &m, Pt p, int16_t *aCell) {
  if (m.mCellW <= 0 || m.mCellH <= 0 || p.x < 0 || p.y < 0) return false;
  int16_t col = static_cast<int16_t>(p.x / m.mCellW + 1), row = static_cast<int16_t>(p.y / m.mCellH + 1);
  int16_t rows = static_cast<int16_t>(m.mRows + (m.mCancelRow ? 1 : 0));
  if (col > m.mCols || row > rows) return false;
  if (m.mCancelRow && row == 1 && col != 1) return false;
  int16_t cell = PUMx_Cell_Index(m.PUMatrix_Grid(), col, row);
  if (cell != 0 && m.PUMatrix_Is_Disabled(cell)) return false;
  *aCell = cell;
  return true;
}

// Follows the mouse while the button is held: the cell under it is
// highlighted; true when released over an accepted cell.
bool Track_Mouse(PUMatrixTrack *t) {
  if (t->mShown) Toggle_Highlight(t, t->mCell);
  int16_t shownCell = -1;
  bool over = false;
  do {
    Pt p{};
    Mouse_Get_Pos(&p);
    int16_t cell = -1;
    bool now = Cell_At(*t->mMx, p, &cell);
    if (!now || cell != shownCell) {
      if (t->mShown) Toggle_Highlight(t, shownCell);
      if (now) {
        t->mCell = cell;
        Toggle_Highlight(t, cell);
        shownCell = cell;
      } else {
        shownCell = -1;
      }
    }
    over = now;
    GdiFlush();
    Tbx_Wait(1);
  } while (Mouse_Still_Down());
  ReleaseCapture();
  return over;
}

bool Do_Key(PUMatrixTrack *t, int16_t aKey) {
  int16_t cell = t->mCell;
  bool done = false;
  if (!PUMx_Key_Move(t->mMx->PUMatrix_Grid(), aKey, &cell, &done, Cell_Disabled, t->mMx)) return false;
  if (done) {
    ReleaseCapture();
    return true;
  }
  if (cell != t->mCell) {
    if (t->mShown) Toggle_Highlight(t, t->mCell);
    t->mCell = cell;
    Toggle_Highlight(t, cell);
  }
  return true;
}

LRESULT CALLBACK PUMatrix_WndProc(HWND aWnd, UINT aMsg, WPARAM wp, LPARAM lp) {
  if (aMsg == WM_LBUTTONDOWN) {
    PUMatrixTrack *t = reinterpret_cast<PUMatrixTrack *>(GetWindowLongPtrW(aWnd, 0));
    RECT rc;
    GetClientRect(aWnd, &rc);
    POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    if (t && PtInRect(&rc, p)) {
      if (!Track_Mouse(t)) t->mCell = -1;
    } else {
      if (t) t->mCell = -1;
      ReleaseCapture();
    }
    return 0;
  }
  return DefWindowProcW(aWnd, aMsg, wp, lp);
}
}  // namespace

void PUMatrix_Register_Class() {
  WNDCLASSW wc{};
  wc.style = CS_SAVEBITS;
  wc.cbWndExtra = 4 + sizeof(LONG_PTR);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpfnWndProc = PUMatrix_WndProc;
  wc.lpszClassName = kClass;
  RegisterClassW(&wc);
}

void cPUMatrix::PUMatrix_Init(const CPanItems &aItems, const uint8_t *r) {
  mVisible = r[CtlOff_Visible];
  mEnabled = r[CtlOff_Enabled];
  mTextFont = aItems.Get_I16(r, CtlOff_Font);
  mTextSize = aItems.Get_I16(r, CtlOff_Size);
  mTextStyle = r[CtlOff_Style];
  mStrList = aItems.Get_I16(r, CtlOff_StrList);
  mRect = aItems.Get_Rect(r, CtlOff_Rect);
  mStyle = r[PUMxOff_Style];
  mCellList = aItems.Get_I16(r, PUMxOff_CellList);
  mFont = aItems.Get_I16(r, PUMxOff_CellFont);
  mSize = aItems.Get_I16(r, PUMxOff_CellSize);
  mCellStyle = r[PUMxOff_CellStyle];
  mAlign = r[PUMxOff_Align];
  mCols = std::max<int16_t>(1, aItems.Get_I16(r, PUMxOff_Cols));
  mRows = std::max<int16_t>(1, aItems.Get_I16(r, PUMxOff_Rows));
  mCellW = aItems.Get_I16(r, PUMxOff_CellW);
  mCellH = aItems.Get_I16(r, PUMxOff_CellH);
  if (mCellH <= 0) mCellH = 15;
  mValue = aItems.Get_I16(r, PUMxOff_Value);
  mGrid = r[PUMxOff_Grid];
  mHilite = r[PUMxOff_HiliteKind];
  mCancelRow = r[PUMxOff_Cancel] != 0;
  mMarks = r[PUMxOff_Marks] != 0;
  memcpy(mDisabled, r + PUMxOff_Disabled, 64);
  memcpy(mMarked, r + PUMxOff_Marked, 64);
}

bool cPUMatrix::PUMatrix_Is_Disabled(int16_t aCell) const {
  return aCell >= 1 && aCell <= PUMx_Max_Cells && ((mDisabled[(aCell - 1) / 8] >> ((aCell - 1) % 8)) & 1);
}
bool cPUMatrix::PUMatrix_Is_Marked(int16_t aCell) const {
  return aCell >= 1 && aCell <= PUMx_Max_Cells && ((mMarked[(aCell - 1) / 8] >> ((aCell - 1) % 8)) & 1);
}

void cPUMatrix::PUMatrix_Get_Content_Rect(Rect *aOut) const {
  if (mStyle == 3) {
    *aOut = PumatrixWin_Inset(mRect, 3, 3);
    aOut->bottom = static_cast<int16_t>(aOut->bottom - 3);
  } else {
    *aOut = PumatrixWin_Inset(Rect{mRect.left, mRect.top, static_cast<int16_t>(mRect.right - 16), mRect.bottom}, 2, 2);
  }
}

Rect cPUMatrix::PUMatrix_Cell_Rect(int16_t aCell) const {
  int16_t col = 0, row = 0, rows = 0;
  PUMx_Cell_Pos(PUMatrix_Grid(), aCell, &col, &row, &rows);
  int16_t l = static_cast<int16_t>(-1 + (col - 1) * mCellW), t = static_cast<int16_t>(-1 + (row - 1) * mCellH);
  return Rect{l, t, static_cast<int16_t>(l + mCellW + 1), static_cast<int16_t>(t + mCellH + 1)};
}

void cPUMatrix::PUMatrix_Show_Pressed(bool aPressed) {
  if (mStyle == 3) {
    Look3D_Draw_Button_Press(mRect, 1, aPressed);
    return;
  }
  Rect in = PumatrixWin_Inset(mRect, 1, 1);
  Look3D_Draw_Button_Press(Rect{static_cast<int16_t>(in.right - 16), in.top, in.right, in.bottom}, 1, aPressed);
}

void cPUMatrix::PUMatrix_Draw_Closed() {
  if (!mVisible) return;
  Gr_Pen_Normal();
  Look3D_Set_Role(Look3DRole_Window);
  Gr_Paint_Rect(mRect);
  if (mStyle == 3) {
    CPanItems items;
    std::vector<uint8_t> rec(32, 0);
    rec[CtlOff_Visible] = 1;
    rec[CtlOff_Enabled] = mEnabled;
    rec[CtlOff_Face] = Face_PunchB;
    rec[PunchBOff_Narrow] = 1;
    items.Set_Rect(rec.data(), CtlOff_Rect, mRect);
    items.Set_I16(rec.data(), PunchBOff_Icon, mStrList);
    Face_Draw_PunchB(FaceItem{&items, rec.data(), CtlType_PunchB}, nullptr);
    Gr_Set_Color(RGB(0, 0, 0));
    Look3D_Draw_Arrow(Rect{static_cast<int16_t>(mRect.right - 9), static_cast<int16_t>(mRect.bottom - 9),
                           static_cast<int16_t>(mRect.right - 2), static_cast<int16_t>(mRect.bottom - 2)},
                      1);
    return;
  }
  Look3D_Draw_Sunken_Edge(mRect, 0);
  Rect in = PumatrixWin_Inset(mRect, 1, 1);
  Rect b{static_cast<int16_t>(in.right - 16), in.top, in.right, in.bottom};
  Look3D_Draw_Framed_Button(b, 1, false);
  Rect a = PumatrixWin_Inset(b, 2, 2);
  a.bottom = static_cast<int16_t>(a.bottom - 2);
  if (mEnabled) {
    Gr_Set_Color(RGB(0, 0, 0));
    Look3D_Draw_Arrow(a, 1);
  } else {
    Look3D_Set_Role(Look3DRole_Hilite);
    Look3D_Draw_Arrow(Rect{static_cast<int16_t>(a.left + 1), static_cast<int16_t>(a.top + 1),
                           static_cast<int16_t>(a.right + 1), static_cast<int16_t>(a.bottom + 1)},
                      1);
    Look3D_Set_Role(Look3DRole_GrayText);
    Look3D_Draw_Arrow(a, 1);
  }
}

void cPUMatrix::PUMatrix_Draw_Cell(const cStr *aText, const Rect &aCell, int16_t aCellNum, bool aColours) {
  Gr_Set_Clip_Rect(PumatrixWin_Inset(aCell, 1, 1), false);
  const bool disabled = aColours && PUMatrix_Is_Disabled(aCellNum);
  if (aColours) Look3D_Set_Role(disabled ? Look3DRole_GrayText : Look3DRole_FaceText);
  if (disabled && aText && aText->Str_Cmp_CStr("(-") == 0) {
    int16_t y = static_cast<int16_t>((aCell.top + aCell.bottom) / 2);
    Gr_Draw_Line(static_cast<int16_t>(aCell.left + 1), y, static_cast<int16_t>(aCell.right - 2), y);
    return;
  }
  int16_t left = aCell.left;
  if (mMarks) {
    if (aColours && aCellNum > 0 && PUMatrix_Is_Marked(aCellNum))
      Look3D_Draw_Check_Mark(static_cast<int16_t>(aCell.left - 1),
                             static_cast<int16_t>((aCell.top + aCell.bottom - 1) / 2 - 6));
    left = static_cast<int16_t>(aCell.left + 7);
  }
  if (!aText || aText->Str_Is_Empty()) return;
  Set_Cell_Font(*this);
  Str_Draw(aText, Text_X(*this, aText, left, aCell.right), Baseline(aCell));
}

void cPUMatrix::PUMatrix_Draw_Cancel_Cell(const Rect &aRect) {
  Rect cell{aRect.left, aRect.top, static_cast<int16_t>(aRect.left + mCellW), static_cast<int16_t>(aRect.top + mCellH + 1)};
  int16_t left = mMarks ? static_cast<int16_t>(cell.left + 7) : cell.left;
  Gr_Set_Clip_Rect(PumatrixWin_Inset(aRect.right > cell.right ? aRect : cell, 1, 1), false);
  cStr text;
  if (!text.Str_Get_ResStr(PUMenu_Str_List, 2)) text.Str_Set_CStr("Cancel");
  Set_Cell_Font(*this);
  Str_Draw(&text, Text_X(*this, &text, left, cell.right), Baseline(cell));
}

void cPUMatrix::PUMatrix_Draw_Grid(const Rect &aGrid) {
  if (mGrid == 0) return;
  Rect g = aGrid;
  if (mCancelRow) g.top = static_cast<int16_t>(g.top + mCellH);
  if (mGrid == 2) Gr_Set_Color_Index(9);
  else Gr_Set_Color(RGB(0, 0, 0));
  for (int16_t x = static_cast<int16_t>(g.left + mCellW); x < g.right; x = static_cast<int16_t>(x + mCellW))
    Gr_Draw_Line(x, g.top, x, g.bottom);
  Gr_Frame_Rect(Rect{g.left, g.top, static_cast<int16_t>(g.right + 1), static_cast<int16_t>(g.bottom + 1)});
  for (int16_t y = static_cast<int16_t>(g.top + mCellH); y < g.bottom; y = static_cast<int16_t>(y + mCellH))
    Gr_Draw_Line(g.left, y, g.right, y);
}

bool PUMatrix_Open(cPUMatrix *aMx, HWND aPanelWnd, const Rect &aItemScreen, PUMatrixWin *aOut) {
  aMx->PUMatrix_Show_Pressed(true);
  *aOut = PUMatrixWin{};
  int16_t chosen = aMx->mValue > 0 ? aMx->mValue : 1;
  int16_t col = 0, row = 0, rows = 0;
  PUMx_Cell_Pos(PUMxGrid{aMx->mCols, aMx->mRows, false}, chosen, &col, &row, &rows);
  Rect grid{-1, -1, static_cast<int16_t>(aMx->mCellW * aMx->mCols), static_cast<int16_t>(aMx->mCellH * aMx->mRows)};
  Pt at{};
  if (aMx->mStyle >= 2) at = Pt{static_cast<int16_t>(aItemScreen.left + 1), static_cast<int16_t>(aItemScreen.bottom - 1)};
  else
    at = Pt{static_cast<int16_t>(aItemScreen.left - (col - 1) * aMx->mCellW + 1),
            static_cast<int16_t>(aItemScreen.top - (row - 1) * aMx->mCellH + 1)};
  Rect win{at.x, at.y, static_cast<int16_t>(at.x + grid.right + 1), static_cast<int16_t>(at.y + grid.bottom + 1)};
  if (aMx->mCancelRow) {
    grid.bottom = static_cast<int16_t>(grid.bottom + aMx->mCellH);
    win.bottom = static_cast<int16_t>(win.bottom + aMx->mCellH);
  }
  // Inside the monitor under the mouse, 5 pixels from its edges.
  Pt mouse{};
  Mouse_Get_GlobalPos(&mouse);
  Rect mon{};
  if (Mon_Get_Rect(Mon_Find_At_Pt(mouse), &mon)) {
    int16_t dx = 0, dy = 0;
    if (win.right > mon.right - 5) dx = static_cast<int16_t>(mon.right - 5 - win.right);
    if (win.left + dx < mon.left + 5) dx = static_cast<int16_t>(mon.left + 5 - win.left);
    if (win.bottom > mon.bottom - 5) dy = static_cast<int16_t>(mon.bottom - 5 - win.bottom);
    if (win.top + dy < mon.top + 5) dy = static_cast<int16_t>(mon.top + 5 - win.top);
    win = Rect{static_cast<int16_t>(win.left + dx), static_cast<int16_t>(win.top + dy),
               static_cast<int16_t>(win.right + dx), static_cast<int16_t>(win.bottom + dy)};
  }
  aOut->mGrid = grid;
  GdiFlush();
  Gr_Save_Port(&aOut->mSaved);
  RECT wr{win.left, win.top, win.right, win.bottom};
  AdjustWindowRect(&wr, WS_POPUP | WS_BORDER, FALSE);
  HWND h = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_BORDER, wr.left, wr.top, wr.right - wr.left, wr.bottom - wr.top,
                           aPanelWnd, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!h) return false;
  aOut->mWnd = h;
  ShowWindow(h, SW_SHOWNA);
  UpdateWindow(h);
  SetCapture(h);
  aOut->mDC = GetDC(h);
  Gr_Set_Port(nullptr, aOut->mDC);
  Look3D_Setup(win, false, true);
  aMx->PUMatrix_Draw_Grid(grid);
  return true;
}

int16_t PUMatrix_Run(cPUMatrix *aMx, PUMatrixWin *aWin) {
  PUMatrixTrack t{aMx, aMx->mValue, false, aWin};
  if (t.mCell < 0) t.mCell = 0;
  Toggle_Highlight(&t, t.mCell);
  Pt start{};
  Mouse_Get_Pos(&start);
  if (Mouse_Still_Down() && Mouse_Wait_Drag(start, 0, NilLong) > 0) {
    // Pressed on the box and dragged into the window.
    SetCapture(aWin->mWnd);
    bool ok = Track_Mouse(&t);
    int32_t v[2] = {ok, t.mCell};
    AppLog_Line_Nums("aRslt, CellNum = ", 2, v);
    if (ok && t.mCell >= 0) return aMx->mStyle == 0 && t.mCell == aMx->mValue ? -1 : t.mCell;
    return -1;
  }
  // Clicked: the window keeps the capture until a choice, Escape or a click outside.
  SetWindowLongPtrW(aWin->mWnd, 0, reinterpret_cast<LONG_PTR>(&t));
  SetCapture(aWin->mWnd);
  const int16_t idle = wApp->mIdleFlags;
  wApp->UApp_Set_IdleFlags(Idle_Menu);
  // Keys sent once this is read wait in the queue for the loop below.
  AppLog_Line("pop-up list open");
  MSG msg;
  while (GetCapture() == aWin->mWnd) {
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      t.mCell = -1;
      break;
    }
    TranslateMessage(&msg);
    if (msg.message == WM_KEYDOWN) {
      wKeyHandled = 1;
      if (!Do_Key(&t, static_cast<int16_t>(msg.wParam))) {
        ReleaseCapture();
        t.mCell = -1;
      }
    } else if (msg.message != WM_CHAR) {
      DispatchMessageW(&msg);
    }
  }
  wApp->UApp_Set_IdleFlags(idle);
  SetWindowLongPtrW(aWin->mWnd, 0, 0);
  int32_t v = t.mCell;
  AppLog_Line_Nums("Key Result: ", 1, &v);
  return t.mCell;
}

void PUMatrix_Close(cPUMatrix *aMx, PUMatrixWin *aWin) {
  Gr_Restore_Port(&aWin->mSaved);
  if (aWin->mWnd) {
    // The port took the window's context as the caller's: given back here.
    ReleaseDC(aWin->mWnd, aWin->mDC);
    SendMessageW(aWin->mWnd, WM_CLOSE, 0, 0);
    aWin->mWnd = nullptr;
  }
  aMx->PUMatrix_Show_Pressed(false);
}
