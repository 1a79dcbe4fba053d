// The application object's factory by type tag, its document-header
// operations and the wiring of the layers below to it.
#include "uapp.h"

#include <cstring>

#include "appdata.h"
#include "bug.h"
#include "bugstr.h"
#include "bytes.h"
#include "db.h"
#include "fld.h"
#include "rwbf.h"
#include "str.h"
#include "swap.h"
#include "vlt.h"
#include "wtext.h"

namespace {
UApp gBaseApp;   // serves until the application installs its own object

const uint8_t *App_Res_Lookup(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  return wApp->UApp_Get_Res(aMode, aKind, aId, aSize);
}

void App_Data_Name(UniChar *aOut, int32_t aCap, int16_t aType, int16_t aNumber) {
  wApp->UApp_Get_AppDataName(aOut, aCap, aType, aNumber);
}

void App_First_Run() { wApp->mFirstRun = 1; }
}  // namespace

UApp *wApp = &gBaseApp;

void UApp_Register_Makers() {
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
}

void UApp_Install(UApp *aApp) {
  wApp = aApp;
  UApp_Register_Makers();
  Res_Install_Lookup(App_Res_Lookup);
  AppData_Install_Hooks(AppDataHooks{App_Data_Name, App_First_Run});
}

namespace {
const bool gBaseInstalled = (UApp_Install(&gBaseApp), true);
}

cObj *UApp::UApp_New_Obj(int16_t aTag) {
  if (wSwap) aTag = static_cast<int16_t>(Bytes_Get_U16(reinterpret_cast<uint8_t *>(&aTag), Byte_Big));
  bool known = false;
  cObj *obj = Obj_New_By_Tag(aTag, &known);
  return known ? obj : new cObj;   // a known class whose storage was refused is null
}

cObj *UApp::UApp_New_Obj_ByTag(const uint8_t *aImage, int32_t aLen) {
  int16_t tag = 0;
  if (aImage && aLen >= 2) tag = static_cast<int16_t>(Bytes_Get_U16(aImage, Byte_Little));
  return UApp_New_Obj(tag);
}

void UApp::UApp_DocHdr_Defaults() { DocHdr_Defaults(); }

void UApp::UApp_DocHdr_Set(const DocHdr *aHdr) { DocHdr_Set(aHdr); }

ErrCd UApp::UApp_DocHdr_Read(cRWBf *aBuf) { return DocHdr_Read(aBuf); }

void UApp::UApp_DocHdr_Get(DocHdr *aHdr) { *aHdr = wDocHdr; }

void UApp::UApp_DocHdr_Dump(const DocHdr *aHdr) { DocHdr_Dump(aHdr ? aHdr : &wDocHdr); }

ErrCd UApp::UApp_DocHdr_Write(cRWBf *aBuf) { return DocHdr_Write(aBuf); }

// ---- essentials ---------------------------------------------------------------

bool UApp::UApp_Unicode() const { return (wOSFlags & OSBit_Unicode) != 0; }

uint32_t UApp::UApp_Get_ScrapFmt(int16_t aIndex) const {
  return aIndex >= 0 && aIndex < UApp_NumScrapFmts ? mScrapFmts[aIndex] : 0;
}

int UApp::UApp_Get_ProgramPath(const UniChar *aName, UniChar *aOut, int32_t aCap) {
  int err = Os_Program_Path(aOut, static_cast<size_t>(aCap));
  if (err || !aName || !aName[0]) return err;
  int32_t sep = WText_Last_Sep(aOut);
  aOut[sep + 1] = 0;
  return WText_Append(aOut, aCap, aName) ? 0 : 122;
}

void UApp::UApp_Get_AppDataName(UniChar *aOut, int32_t aCap, int16_t, int16_t) {
  if (aCap > 0) aOut[0] = 0;
}

// ---- displays ---------------------------------------------------------------------

cVLT *wDisplayTbl = nullptr;
static_assert(sizeof(DisplayLine) == 14, "a display line is 14 bytes");

bool Display_Add(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, bool aPalette, bool aPrimary) {
  if (!wDisplayTbl) wDisplayTbl = VLT_New(new cVLT, sizeof(DisplayLine));
  if (!wDisplayTbl) return false;
  DisplayLine line = {aLeft, aTop, aRight, aBottom, 0, aPalette, aPrimary, {0, 0}};
  if (!wDisplayTbl->VLT_Insert_Line(wDisplayTbl->mNumLines + 1, &line)) return false;
  wOSFlags |= OSBit_Displays;
  return true;
}

void Display_Free_Tbl() {
  if (wDisplayTbl) Disp_Obj(wDisplayTbl);
  wDisplayTbl = nullptr;
  wOSFlags &= static_cast<uint16_t>(~OSBit_Displays);
}

namespace {

bool Display_At(int32_t aLine, DisplayLine *aOut) { return wDisplayTbl && wDisplayTbl->VLT_Get_Line(aLine, aOut); }

bool Primary_Display(DisplayLine *aOut) {
  for (int32_t i = 1; Display_At(i, aOut); ++i)
    if (aOut->mPrimary) return true;
  return false;
}

int32_t Overlap(const Rect &r, const DisplayLine &d) {
  int32_t w = (r.right < d.mRight ? r.right : d.mRight) - (r.left > d.mLeft ? r.left : d.mLeft);
  int32_t h = (r.bottom < d.mBottom ? r.bottom : d.mBottom) - (r.top > d.mTop ? r.top : d.mTop);
  return w > 0 && h > 0 ? w * h : 0;
}

bool Holds(const DisplayLine &d, const Rect &r) {
  return r.left >= d.mLeft && r.top >= d.mTop && r.right <= d.mRight && r.bottom <= d.mBottom;
}

// The display a rectangle goes to; false when it may stay where it is.
bool Target_Display(const Rect &aRect, bool aUnderMouse, DisplayLine *aOut) {
  DisplayLine d;
  Pt mouse = {0, 0};
  if (aUnderMouse && wApp->UApp_Get_Mouse(&mouse)) {
    for (int32_t i = 1; Display_At(i, &d); ++i)
      if (mouse.x >= d.mLeft && mouse.x < d.mRight && mouse.y >= d.mTop && mouse.y < d.mBottom) {
        *aOut = d;
        return true;
      }
  }
  if (!aUnderMouse) {
    int32_t best = 0;
    for (int32_t i = 1; Display_At(i, &d); ++i) {
      if (Holds(d, aRect)) return false;
      int32_t o = Overlap(aRect, d);
      if (o > best) {
        best = o;
        *aOut = d;
      }
    }
    if (best > 0) return true;
  }
  return Primary_Display(aOut) || Display_At(1, aOut);
}

}  // namespace

void UApp::UApp_Get_MainDisplayRect(Rect *aRect) {
  DisplayLine d;
  *aRect = Rect{0, 0, 0, 0};
  if (Primary_Display(&d)) *aRect = Rect{d.mLeft, d.mTop, d.mRight, d.mBottom};
}

uint8_t UApp::UApp_Get_MonColorType() {
  DisplayLine d;
  return Display_At(1, &d) ? d.mPalette : 0;
}

void UApp::UApp_Place_On_Display(Rect *aRect, int16_t aMargin, bool aUnderMouse) {
  DisplayLine d;
  if (!wDisplayTbl || !wDisplayTbl->mNumLines || !Target_Display(*aRect, aUnderMouse, &d)) return;
  int32_t left = d.mLeft + aMargin, top = d.mTop + aMargin, right = d.mRight - aMargin, bottom = d.mBottom - aMargin;
  if (left < 1) {
    int32_t by = 1 - left;
    left += by;
    right -= by;
  }
  int32_t dx = 0, dy = 0;
  if (aRect->right > right) dx = right - aRect->right;
  if (aRect->bottom > bottom) dy = bottom - aRect->bottom;
  if (aRect->left + dx < left) dx = left - aRect->left;
  if (aRect->top + dy < top) dy = top - aRect->top;
  aRect->left = static_cast<int16_t>(aRect->left + dx);
  aRect->right = static_cast<int16_t>(aRect->right + dx);
  aRect->top = static_cast<int16_t>(aRect->top + dy);
  aRect->bottom = static_cast<int16_t>(aRect->bottom + dy);
}
