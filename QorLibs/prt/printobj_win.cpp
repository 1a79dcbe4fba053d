// The print object on Windows: printer blocks in and out of the common
// dialog records, page rectangles from a printer context, Print Setup,
// printing over a printable, and the sample page.
#include <cstring>

#include "bug.h"
#include "grclip.h"
#include "grgeom.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "printobjw.h"
#include "prstat.h"
#include "str.h"
#include "swap.h"
#include "sysfonttbl.h"
#include "tbxinput.h"

namespace {
PrintFrameOps gFrame = {};
}

void PrintObj_Install_Frame(const PrintFrameOps &aOps) { gFrame = aOps; }

static int16_t To_Screen(int32_t aValue, int32_t aDevRes) {
  if (aDevRes <= 0) return static_cast<int16_t>(aValue);
  int64_t v = int64_t(aValue) * wScreenPPI;
  return static_cast<int16_t>(v >= 0 ? (v + aDevRes / 2) / aDevRes : -((-v + aDevRes / 2) / aDevRes));
}

void Calc_Paper_Useable_Rects(cPrintObj *aObj, HDC aDC, bool aDelete) {
  if (!aDC) {
    Bug_Str("DCHdl is nil - cannot work with printer.");
    return;
  }
  int32_t rx = GetDeviceCaps(aDC, LOGPIXELSX), ry = GetDeviceCaps(aDC, LOGPIXELSY);
  int32_t w = GetDeviceCaps(aDC, PHYSICALWIDTH), h = GetDeviceCaps(aDC, PHYSICALHEIGHT);
  int32_t ox = GetDeviceCaps(aDC, PHYSICALOFFSETX), oy = GetDeviceCaps(aDC, PHYSICALOFFSETY);
  int32_t uw = GetDeviceCaps(aDC, HORZRES), uh = GetDeviceCaps(aDC, VERTRES);
  int16_t sox = To_Screen(ox, rx), soy = To_Screen(oy, ry);
  aObj->PaperRect = Rect{static_cast<int16_t>(-sox), static_cast<int16_t>(-soy),
                         static_cast<int16_t>(To_Screen(w, rx) - sox), static_cast<int16_t>(To_Screen(h, ry) - soy)};
  aObj->UseableRect = Rect{0, 0, To_Screen(uw, rx), To_Screen(uh, ry)};
  Bug_Str_LongN("----PaperRect = ", 4, aObj->PaperRect.left, aObj->PaperRect.top, aObj->PaperRect.right,
                aObj->PaperRect.bottom);
  Bug_Str_LongN("----UseableRect = ", 4, aObj->UseableRect.left, aObj->UseableRect.top, aObj->UseableRect.right,
                aObj->UseableRect.bottom);
  if (aDelete) DeleteDC(aDC);
}

int16_t PrintObj_Get_Orientation(cPrintObj *aObj) {
  if (aObj->DevmodeType != 1 || !aObj->DevMode || aObj->mDevModeSize < int32_t(offsetof(DEVMODEA, dmOrientation) + 2))
    return 1;
  int16_t o = 1;
  memcpy(&o, aObj->DevMode + offsetof(DEVMODEA, dmOrientation), 2);
  return o;
}

void PrintObj_Update_From_DC(cPrintObj *aObj, bool aRecompute, HDC aDC, bool aDelete) {
  if (aRecompute) Calc_Paper_Useable_Rects(aObj, aDC, aDelete);
  aObj->mOrientation = PrintObj_Get_Orientation(aObj);
}

void PrintObj_Apply_Orientation(cPrintObj *aObj) {
  if (aObj->DevmodeType == NilShort || !aObj->DevMode ||
      aObj->mDevModeSize < int32_t(offsetof(DEVMODEA, dmOrientation) + 2))
    return;
  memcpy(aObj->DevMode + offsetof(DEVMODEA, dmOrientation), &aObj->mOrientation, 2);
}

// The DEVNAMES size: the offsets' header and the three names with their zeros,
// never past aCap bytes.
void PrintObj_Set_DevNames(cPrintObj *aObj, const DEVNAMES *aNames, int32_t aCap) {
  const char *base = reinterpret_cast<const char *>(aNames);
  int32_t end = int32_t(sizeof(DEVNAMES));
  for (WORD off : {aNames->wDriverOffset, aNames->wDeviceOffset, aNames->wOutputOffset}) {
    if (off >= aCap) continue;
    int32_t n = int32_t(strnlen(base + off, size_t(aCap - off)));
    end += n + 1;
  }
  if (end > aCap) end = aCap;
  Disp_Hdl(aObj->DevNames);
  aObj->DevNames = Hdl_New_Copy(nullptr, 0, aNames, end);
  aObj->DevNamesSize = aObj->DevNames ? end : NilLong;
}

void PrintObj_VDate_From_PrDlg(cPrintObj *aObj, PRINTDLGA *aRec, HDC) {
  if (aRec->hDevMode) {
    auto *dm = static_cast<DEVMODEA *>(GlobalLock(aRec->hDevMode));
    if (dm) {
      if (!(dm->dmFields & DM_SCALE)) dm->dmScale = 0;
      int32_t size = dm->dmSize + dm->dmDriverExtra;
      if (size > int32_t(GlobalSize(aRec->hDevMode))) size = int32_t(GlobalSize(aRec->hDevMode));
      Disp_Hdl(aObj->DevMode);
      aObj->DevMode = Hdl_New_Copy(nullptr, 0, dm, size);
      aObj->mDevModeSize = aObj->DevMode ? size : NilLong;
      aObj->DevmodeType = 1;
      GlobalUnlock(aRec->hDevMode);
    }
  } else if (aObj->mDevModeSize > 0) {
    aObj->mDevModeSize = 0;
    aObj->DevmodeType = 0;
    Disp_Hdl(aObj->DevMode);
    aObj->DevMode = nullptr;
  }
  if (aRec->hDevNames) {
    auto *dn = static_cast<DEVNAMES *>(GlobalLock(aRec->hDevNames));
    if (dn) {
      PrintObj_Set_DevNames(aObj, dn, int32_t(GlobalSize(aRec->hDevNames)));
      GlobalUnlock(aRec->hDevNames);
      if (aObj->DevmodeType != 1) aObj->DevmodeType = 2;
    }
  }
}

static HGLOBAL Global_Copy(Hdl aBlock, int32_t aSize) {
  if (!aBlock || int16_t(aSize) < 1) return nullptr;
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(aSize));
  void *p = g ? GlobalLock(g) : nullptr;
  if (!p) {
    if (g) GlobalFree(g);
    return nullptr;
  }
  memcpy(p, aBlock, size_t(aSize));
  GlobalUnlock(g);
  return g;
}

void PrintObj_Fill_PrintDlg(cPrintObj *aObj, PRINTDLGA *aRec) {
  if (!PrStat_Begin()) return;
  if (aObj->mDevModeSize > 0) {
    aRec->hDevMode = Global_Copy(aObj->DevMode, aObj->mDevModeSize);
    if (!aRec->hDevMode) return;
  }
  if (aObj->DevNamesSize > 0) aRec->hDevNames = Global_Copy(aObj->DevNames, aObj->DevNamesSize);
}

void PrintObj_Free_PrDlg_Blocks(PRINTDLGA *aRec) {
  if (aRec->hDevMode) GlobalFree(aRec->hDevMode);
  if (aRec->hDevNames) GlobalFree(aRec->hDevNames);
  aRec->hDevMode = aRec->hDevNames = nullptr;
}

bool PrintObj_Get_Default_Printer(cPrintObj *aObj, PRINTDLGA *aOut) {
  PRINTDLGA rec;
  memset(&rec, 0, sizeof rec);
  rec.lStructSize = sizeof rec;
  rec.Flags = PD_RETURNDEFAULT | PD_RETURNIC;
  bool ok = PrintDlgA(&rec);
  if (ok) PrintObj_VDate_From_PrDlg(aObj, &rec, rec.hDC);
  else Bug_Str_Long("CommDlgExtendedError = ", int32_t(CommDlgExtendedError()));
  *aOut = rec;
  return ok;
}

void PrintObj_Ensure_Printer(cPrintObj *aObj) {
  if (aObj->DevmodeType != NilShort) return;
  aObj->PrintObj_Clear();
  PRINTDLGA rec;
  PrintObj_Get_Default_Printer(aObj, &rec);
  PrintObj_Free_PrDlg_Blocks(&rec);
  if (rec.hDC) DeleteDC(rec.hDC);
  PrintObj_Apply_Orientation(aObj);
}

// The default printer for a new print object; nothing without printer access.
void PrintObj_Init_Printer(cPrintObj *aObj) {
  if (!PrStat_Begin()) return;
  PRINTDLGA rec;
  if (PrintObj_Get_Default_Printer(aObj, &rec)) {
    Calc_Paper_Useable_Rects(aObj, rec.hDC, true);
    rec.hDC = nullptr;
    aObj->mOrientation = PrintObj_Get_Orientation(aObj);
  }
  PrintObj_Free_PrDlg_Blocks(&rec);
  if (rec.hDC) DeleteDC(rec.hDC);
  PrStat_End();
}

HDC DevNames_Create_DC(HGLOBAL aNames, bool aIC) {
  if (!aNames) {
    Bug_Str("Nil DevNames");
    return nullptr;
  }
  auto *dn = static_cast<const DEVNAMES *>(GlobalLock(aNames));
  if (!dn) return nullptr;
  const char *b = reinterpret_cast<const char *>(dn);
  HDC dc = aIC ? CreateICA(b + dn->wDriverOffset, b + dn->wDeviceOffset, b + dn->wOutputOffset, nullptr)
               : CreateDCA(b + dn->wDriverOffset, b + dn->wDeviceOffset, b + dn->wOutputOffset, nullptr);
  GlobalUnlock(aNames);
  return dc;
}

bool PrintObj_Do_PrintDlg(PRINTDLGA *aRec, cPrintObj *aObj, bool aSetup, bool aShow) {
  memset(aRec, 0, sizeof *aRec);
  aRec->lStructSize = sizeof *aRec;
  aRec->hwndOwner = GetActiveWindow();
  if (aSetup) {
    aRec->Flags = PD_PRINTSETUP | PD_RETURNIC | PD_NOSELECTION;
  } else {
    aRec->Flags = PD_RETURNDC | PD_NOSELECTION;
    aRec->nFromPage = 1;
    aRec->nToPage = 0xFFFF;
    aRec->nMinPage = 1;
    aRec->nMaxPage = 0xFFFF;
  }
  PrintObj_Fill_PrintDlg(aObj, aRec);
  if (!aShow) {
    auto *dm = aRec->hDevMode ? static_cast<DEVMODEA *>(GlobalLock(aRec->hDevMode)) : nullptr;
    auto *dn = aRec->hDevNames ? static_cast<const DEVNAMES *>(GlobalLock(aRec->hDevNames)) : nullptr;
    if (dm) dm->dmCopies = 1;
    if (dn) aRec->hDC = CreateDCA(nullptr, reinterpret_cast<const char *>(dn) + dn->wDeviceOffset, nullptr, dm);
    if (dm) GlobalUnlock(aRec->hDevMode);
    if (dn) GlobalUnlock(aRec->hDevNames);
    return true;
  }
  aRec->Flags |= PD_NOWARNING;
  for (bool retried = false;; retried = true) {
    if (PrintDlgA(aRec)) return true;
    DWORD code = CommDlgExtendedError();
    if (retried || code == 0) return false;
    if (code != PDERR_PRINTERNOTFOUND) {
      Bug_Str_Long("ErrCd = ", int32_t(code));
      return false;
    }
    // The chosen printer is gone: report it and offer the default one.
    PrStat_Report(3);
    PrintObj_Free_PrDlg_Blocks(aRec);
    auto *fresh = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
    if (fresh) {
      PrintObj_Fill_PrintDlg(fresh, aRec);
      Disp_Obj(fresh);
    }
  }
}

bool PrintObj_Page_Setup(cPrintObj *aObj) {
  if (!PrStat_Begin()) return false;
  PrintObj_Ensure_Printer(aObj);
  PRINTDLGA rec;
  if (!PrintObj_Do_PrintDlg(&rec, aObj, true, true)) {
    PrintObj_Free_PrDlg_Blocks(&rec);
    return false;
  }
  HDC ic = rec.hDC ? rec.hDC : DevNames_Create_DC(rec.hDevNames, true);
  PrintObj_VDate_From_PrDlg(aObj, &rec, ic);
  if (ic) PrintObj_Update_From_DC(aObj, true, ic, true);
  else aObj->mOrientation = PrintObj_Get_Orientation(aObj);
  PrintObj_Free_PrDlg_Blocks(&rec);
  PrStat_End();
  return true;
}

bool PrintObj_Check_Printer(cPrintObj *aObj) {
  if (aObj->DevmodeType == NilShort) return false;
  PRINTDLGA rec;
  bool ok = PrintObj_Do_PrintDlg(&rec, aObj, false, false) && rec.hDC;
  if (rec.hDC) DeleteDC(rec.hDC);
  PrintObj_Free_PrDlg_Blocks(&rec);
  return ok;
}

bool PrintObj_Print(cPrintObj *aObj, cPrintable *aDoc, bool aShow) {
  if (!PrStat_Begin()) return false;
  PrintObj_Ensure_Printer(aObj);
  aObj->mPrintDoc = aDoc;
  Cursor_Set_Temp(0);
  PRINTDLGA rec;
  if (!PrintObj_Do_PrintDlg(&rec, aObj, false, aShow)) {
    if (rec.hDC) DeleteDC(rec.hDC);
    PrintObj_Free_PrDlg_Blocks(&rec);
    return false;
  }
  if (!rec.hDC) rec.hDC = DevNames_Create_DC(rec.hDevNames, false);
  if (gFrame.mUpdate_All) gFrame.mUpdate_All();
  PrintObj_VDate_From_PrDlg(aObj, &rec, rec.hDC);
  if (rec.hDC) PrintObj_Update_From_DC(aObj, true, rec.hDC, false);
  uint32_t flags = 0;
  int16_t units = 0;
  uint16_t list = 0, item = 0;
  int32_t err = 0;
  if (aDoc->Util_Get_Print_Job(&flags, &units, &list, &item)) err = PrintObj_Run_Job(aObj, &rec, flags, units, list, item);
  else if (rec.hDC) DeleteDC(rec.hDC);
  PrintObj_Free_PrDlg_Blocks(&rec);
  return err >= 0;
}

// ---- the job on a printer context --------------------------------------------------------------

int32_t cGdiPrintDevice::PD_Start_Doc() {
  DOCINFOA info;
  memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  info.lpszDocName = "Qor PrDoc";
  int32_t r = StartDocA(mDC, &info);
  if (r < 0) {
    Bug_Str_Long("Couldn't Start - Err = ", int32_t(GetLastError()));
    return r;
  }
  Gr_Set_Port_Printer(mDC, mFontMap);
  return r;
}

void cGdiPrintDevice::PD_Start_Page() {
  StartPage(GrPort.mDC);
  Gr_Scale_For_Print();
}

int32_t cGdiPrintDevice::PD_End_Page() {
  int32_t r = EndPage(GrPort.mDC);
  Gr_Reset_Page_State();
  return r;
}

void cGdiPrintDevice::PD_End_Doc() {
  Gr_Release_Port();
  EndDoc(mDC);
}

void cGdiPrintDevice::PD_Abort_Doc() {
  Gr_Release_Port();
  AbortDoc(mDC);
}

void cGdiPrintDevice::PD_Release() {
  if (mDC) DeleteDC(mDC);
  mDC = nullptr;
}

void cGdiPrintDevice::PD_Progress(bool aShow, int32_t aMax, uint16_t aList, uint16_t aItem) {
  if (aShow && gFrame.mShow_Progress) gFrame.mShow_Progress(aList, aItem, aMax);
  else if (!aShow && gFrame.mEnd_Progress) gFrame.mEnd_Progress();
}

int32_t PrintObj_Run_Job(cPrintObj *aObj, PRINTDLGA *aRec, uint32_t aFlags, int16_t aUnits, uint16_t aList,
                         uint16_t aItem) {
  if (!aRec->hDC) return -1;
  Cursor_Set_Temp(32514);
  int16_t copies = int16_t(aRec->nCopies);
  if (aRec->Flags & PD_USEDEVMODECOPIESANDCOLLATE) {
    copies = 1;
    if (aObj->DevMode && aObj->mDevModeSize >= int32_t(offsetof(DEVMODEA, dmCopies) + 2))
      memcpy(&copies, aObj->DevMode + offsetof(DEVMODEA, dmCopies), 2);
  }
  PrintJobSetup setup{int16_t(aRec->nFromPage), int16_t(aRec->nToPage), copies, (aRec->Flags & PD_COLLATE) != 0,
                    aFlags, aUnits, aList, aItem};
  cGdiPrintDevice dev;
  dev.mDC = aRec->hDC;
  aRec->hDC = nullptr;   // the device deletes it
  if (!aObj->mPrintDoc) {
    dev.PD_Release();
    return -1;
  }
  dev.mFontMap = aObj->mPrintDoc->Util_Get_Print_FontMap();
  return PrintJob_Run(aObj->mPrintDoc, &dev, setup);
}

// ---- the sample page -------------------------------------------------------------------------------

void PrintObj_Draw_Sample_Page(int16_t aPage, const Rect &aPaper, const Rect &aBound) {
  const double in = wScreenPPI;
  auto I = [in](double v) { return static_cast<int16_t>(v * in + (v >= 0 ? 0.5 : -0.5)); };
  Rect r = PrintObj_Inset_Margins(aPaper, aBound, wScreenPPI, wScreenPPI, 100, 100, 100, 100);
  Gr_Pen_Normal();
  Gr_Set_Pen_Size_Frac(25, 100);
  Gr_Frame_Rect(r);
  Gr_Set_Font_Num(12);
  cStr arial("Arial");
  int16_t font = Font_Find_By_Name(&arial, arial.mLen);
  if (font > 0) Gr_Set_Font_ID(font);
  Gr_Set_Font_Size(36);
  Gr_Set_Font_Style(0);
  GrFontInfo fi{};
  Gr_Get_Font_Info(&fi);
  cStr text("Page Number:  ");
  text.Str_Append_Long(aPage);
  Str_Draw(&text, static_cast<int16_t>(r.left + I(0.125)), static_cast<int16_t>(r.top + fi.mAscent + 1));
  Rect b;
  b.left = static_cast<int16_t>(r.left + I(0.125));
  b.top = static_cast<int16_t>(r.top + fi.mHeight + I(0.125));
  b.right = static_cast<int16_t>(b.left + I(1));
  b.bottom = static_cast<int16_t>(b.top + I(1));
  Gr_Set_Pen_Size(1);
  Gr_Frame_Rect(b);
  for (int i = 1; i <= 3; ++i) {
    b.left = static_cast<int16_t>(b.left + I(1.125));
    b.right = static_cast<int16_t>(b.right + I(1.125));
    b.top = static_cast<int16_t>(b.top + I(0.25));
    b.bottom = static_cast<int16_t>(b.bottom + I(0.25));
    Gr_Pen_Normal();
    if (i == 1) {
      Gr_Set_Color_Index(2);
      Gr_Set_Pat(21);
      Gr_Paint_RoundRect(b, 10);
      Gr_Set_Color_Index(0);
      Gr_Set_Pat(0);
      Gr_Frame_RoundRect(b, 10);
    } else if (i == 2) {
      Gr_Set_Color_Index(4);
      Gr_Set_Pat(26);
      Gr_Paint_Oval(b);
      Gr_Set_Color_Index(0);
      Gr_Set_Pat(0);
      Gr_Frame_Oval(b);
    } else {
      int16_t mx = static_cast<int16_t>((b.left + b.right) / 2), my = static_cast<int16_t>((b.top + b.bottom) / 2);
      Hdl poly = Gr_Open_Poly(Pt{mx, b.top});
      poly = Gr_Add_Poly_Point(poly, Pt{static_cast<int16_t>(b.right - 1), my});
      poly = Gr_Add_Poly_Point(poly, Pt{mx, static_cast<int16_t>(b.bottom - 1)});
      poly = Gr_Add_Poly_Point(poly, Pt{b.left, my});
      poly = Gr_Add_Poly_Point(poly, Pt{mx, b.top});
      Gr_Close_Poly(poly);
      Gr_Draw_Poly(poly, 50, 1, 0, 34, 4);
      Gr_Dispose_Poly(poly);
    }
  }
  int16_t x = static_cast<int16_t>(r.left + I(0.125));
  int16_t y0 = b.bottom, y1 = static_cast<int16_t>(b.bottom + I(1) - 1);
  Gr_Pen_Normal();
  Gr_Set_Pen_Size_Frac(1, 100);
  Gr_Draw_Line(x, y0, x, y1);
  for (int16_t w = 25; w <= 200; w = static_cast<int16_t>(w + 25)) {
    x = static_cast<int16_t>(x + I(0.125));
    Gr_Set_Pen_Size_Frac(w, 100);
    Gr_Draw_Line(x, y0, x, y1);
  }
  Gr_Pen_Normal();
}
