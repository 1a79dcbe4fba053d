// Scanning through the source manager TWAIN_32.DLL of the Windows folder:
// one image as a new handle, the pages of a document feeder one handle per
// call, or every page of a feeder run written to files. The state (manager,
// source, identities, settings) is process-wide; one scanning call runs at
// a time, with its message loop inside the export, on the window's thread.
//
// The manager is loaded by its full path in the Windows folder only, never
// through the library search. Scans of 16 bits per pixel become 24-bit
// handles.
#include <cstdio>
#include <cstring>

#include "bytes.h"
#include "imgdec.h"
#include "imgerr.h"
#include "imgsave.h"
#include "imgscanfmt.h"
#include "imgshow_win.h"
#include "imgtwain.h"

namespace {

enum : int32_t { Scan_Err_Twain = -16, Scan_Err_No_Dsm = -17, Scan_Err_Feeder = -29 };
enum ScanXfer { Xfer_One, Xfer_Feeder, Xfer_Pages };

struct ScanState {
  bool mDsmOpen = false, mDsOpen = false, mDsEnabled = false;
  HMODULE mLib = nullptr;
  DSMENTRYPROC mEntry = nullptr;
  TW_IDENTITY mApp = {}, mSrc = {};
  HWND mWnd = nullptr;
  int32_t mResult = 0;
  TW_USERINTERFACE mUi = {};
  ImgScanSettings mSet;
  ScanXfer mXfer = Xfer_One;
  const char *mPath = nullptr;
  int32_t mType = 1;
};
ScanState wScan;

void Scan_Str(TW_STR32 aOut, const char *aIn) {
  memset(aOut, 0, sizeof(TW_STR32));
  strncpy(aOut, aIn, sizeof(TW_STR32) - 1);
}

TW_UINT16 Scan_Call(TW_IDENTITY *aDest, TW_UINT32 aDg, TW_UINT16 aDat, TW_UINT16 aMsg, TW_MEMREF aData) {
  return wScan.mEntry(&wScan.mApp, aDest, aDg, aDat, aMsg, aData);
}
TW_UINT16 Scan_Ds(TW_UINT32 aDg, TW_UINT16 aDat, TW_UINT16 aMsg, TW_MEMREF aData) {
  return Scan_Call(&wScan.mSrc, aDg, aDat, aMsg, aData);
}

void Scan_Fill_App() {
  TW_IDENTITY &a = wScan.mApp;
  memset(&a, 0, sizeof a);
  a.Version.MajorNum = 1;
  a.Version.MinorNum = 0;
  a.Version.Language = 13;
  a.Version.Country = 1;
  Scan_Str(a.Version.Info, "Version 8.0");
  a.ProtocolMajor = 1;
  a.ProtocolMinor = 8;
  a.SupportedGroups = DG_CONTROL | DG_IMAGE;
  Scan_Str(a.Manufacturer, "Pellark");
  Scan_Str(a.ProductFamily, "Dynamic Link Library");
  Scan_Str(a.ProductName, "Windows TWAIN 32-bit Application");
}

void Scan_Unload() {
  if (wScan.mLib) FreeLibrary(wScan.mLib);
  wScan.mLib = nullptr;
  wScan.mEntry = nullptr;
  wScan.mDsmOpen = false;
}

// A. The source manager.
int32_t Scan_Open_Dsm(HWND aWnd) {
  if (wScan.mDsmOpen) return 0;
  Scan_Fill_App();
  char path[MAX_PATH + 16];
  UINT n = GetWindowsDirectoryA(path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return Scan_Err_No_Dsm;
  strcat(path, "\\TWAIN_32.DLL");
  DWORD attr = GetFileAttributesA(path);
  if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) return Scan_Err_No_Dsm;
  wScan.mLib = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!wScan.mLib) return Scan_Err_No_Dsm;
  wScan.mEntry = reinterpret_cast<DSMENTRYPROC>(reinterpret_cast<void *>(GetProcAddress(wScan.mLib, "DSM_Entry")));
  if (!wScan.mEntry) {
    Scan_Unload();
    return Scan_Err_No_Dsm;
  }
  HWND parent = aWnd;
  if (Scan_Call(nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, &parent) != TWRC_SUCCESS || wScan.mApp.Id == 0) {
    Scan_Unload();
    return Scan_Err_Twain;
  }
  wScan.mDsmOpen = true;
  return 0;
}

// B. The source the last user selection chose.
int32_t Scan_Open_Ds() {
  if (wScan.mDsOpen) return 0;
  wScan.mSrc.Id = 0;
  memset(wScan.mSrc.ProductName, 0, sizeof(TW_STR32));
  if (Scan_Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &wScan.mSrc) != TWRC_SUCCESS) return Scan_Err_Twain;
  wScan.mDsOpen = true;
  return 0;
}

void Scan_Disable() {
  if (!wScan.mDsEnabled) return;
  Scan_Ds(DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &wScan.mUi);
  wScan.mDsEnabled = false;
}

// E. Close everything.
void Scan_Close_All() {
  Scan_Disable();
  if (wScan.mDsOpen) Scan_Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &wScan.mSrc);
  wScan.mDsOpen = false;
  if (wScan.mDsmOpen) {
    HWND parent = wScan.mWnd;
    Scan_Call(nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &parent);
  }
  Scan_Unload();
}

// Capabilities as one-value containers; the source owns what it hands out.
bool Scan_Cap_Get(TW_UINT16 aCap, TW_UINT16 aMsg, TW_UINT32 *aValue) {
  TW_CAPABILITY cap = {aCap, TWON_ONEVALUE, nullptr};
  if (Scan_Ds(DG_CONTROL, DAT_CAPABILITY, aMsg, &cap) != TWRC_SUCCESS || !cap.hContainer) return false;
  bool ok = false;
  if (GlobalSize(cap.hContainer) >= sizeof(TW_ONEVALUE)) {
    const TW_ONEVALUE *v = static_cast<const TW_ONEVALUE *>(GlobalLock(cap.hContainer));
    if (v) {
      *aValue = v->Item;
      ok = true;
      GlobalUnlock(cap.hContainer);
    }
  }
  GlobalFree(cap.hContainer);
  return ok;
}

bool Scan_Cap_Set(TW_UINT16 aCap, TW_UINT16 aType, TW_UINT32 aValue) {
  HGLOBAL g = GlobalAlloc(GHND, sizeof(TW_ONEVALUE));
  TW_ONEVALUE *v = g ? static_cast<TW_ONEVALUE *>(GlobalLock(g)) : nullptr;
  if (!v) {
    if (g) GlobalFree(g);
    return false;
  }
  v->ItemType = aType;
  v->Item = aValue;
  GlobalUnlock(g);
  TW_CAPABILITY cap = {aCap, TWON_ONEVALUE, g};
  bool ok = Scan_Ds(DG_CONTROL, DAT_CAPABILITY, MSG_SET, &cap) == TWRC_SUCCESS;
  GlobalFree(g);
  return ok;
}

void Scan_Send_Settings() {
  const ImgScanSettings &s = wScan.mSet;
  Scan_Cap_Set(ICAP_PIXELTYPE, TWTY_UINT16, TW_UINT32(Img_Scan_Pixel_Type(s.mBits)));
  Scan_Cap_Set(ICAP_BITDEPTH, TWTY_UINT16, TW_UINT32(s.mBits));
  Scan_Cap_Set(ICAP_UNITS, TWTY_UINT16, TWUN_INCHES);
  Scan_Cap_Set(ICAP_XRESOLUTION, TWTY_UINT16, TW_UINT32(s.mXRes));
  Scan_Cap_Set(ICAP_YRESOLUTION, TWTY_UINT16, TW_UINT32(s.mYRes));
  TW_IMAGELAYOUT lay = {};
  Img_Scan_To_Fix32(s.mLeft, &lay.Frame.Left.Whole, &lay.Frame.Left.Frac);
  Img_Scan_To_Fix32(s.mTop, &lay.Frame.Top.Whole, &lay.Frame.Top.Frac);
  Img_Scan_To_Fix32(s.mRight, &lay.Frame.Right.Whole, &lay.Frame.Right.Frac);
  Img_Scan_To_Fix32(s.mBottom, &lay.Frame.Bottom.Whole, &lay.Frame.Bottom.Frac);
  Scan_Ds(DG_IMAGE, DAT_IMAGELAYOUT, MSG_SET, &lay);
}

int32_t Scan_Setup_Feeder() {
  TW_UINT32 v = 0;
  if (Scan_Cap_Get(ICAP_COMPRESSION, MSG_GET, &v)) Scan_Cap_Set(ICAP_COMPRESSION, TWTY_UINT16, 0);
  if (Scan_Cap_Get(CAP_DUPLEX, MSG_GET, &v)) Scan_Cap_Set(CAP_DUPLEXENABLED, TWTY_BOOL, 0);
  if (Scan_Cap_Get(CAP_FEEDERENABLED, MSG_GET, &v) && (v & 0xFFFF)) return 0;
  Scan_Cap_Set(CAP_FEEDERENABLED, TWTY_BOOL, 1);
  if (!Scan_Cap_Get(CAP_FEEDERENABLED, MSG_GET, &v)) return Scan_Err_Feeder;
  if (v & 0xFFFF) {
    TW_UINT32 a = 0;
    if (!Scan_Cap_Get(CAP_AUTOFEED, MSG_GET, &a) || !(a & 0xFFFF)) Scan_Cap_Set(CAP_AUTOFEED, TWTY_BOOL, 1);
  }
  if (Scan_Cap_Get(CAP_AUTOSCAN, MSG_GET, &v)) Scan_Cap_Set(CAP_AUTOSCAN, TWTY_BOOL, 1);
  return 0;
}

// C. Enable the source.
int32_t Scan_Enable(int32_t aShowUi, bool aFeeder) {
  if (!wScan.mDsOpen) return 0;
  if (!aShowUi) Scan_Send_Settings();
  if (aFeeder) {
    int32_t r = Scan_Setup_Feeder();
    if (r < 0) return r;
  } else {
    TW_UINT32 v = 0;
    if (Scan_Cap_Get(CAP_FEEDERENABLED, MSG_GET, &v) && (v & 0xFFFF)) Scan_Cap_Set(CAP_FEEDERENABLED, TWTY_BOOL, 0);
  }
  wScan.mUi = TW_USERINTERFACE{TW_BOOL(aShowUi ? 1 : 0), 0, wScan.mWnd};
  wScan.mDsEnabled = true;
  return Scan_Ds(DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &wScan.mUi) == TWRC_SUCCESS ? 0 : Scan_Err_Twain;
}

// The pending pages after the end of a transfer.
int32_t Scan_End_Xfer() {
  TW_PENDINGXFERS p = {0, 0};
  if (Scan_Ds(DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &p) != TWRC_SUCCESS) return 0;
  return p.Count;
}

// The native transfer into a new handle: the handle, -18 or -1.
int32_t Scan_Native(const TW_IMAGEINFO &aInfo) {
  TW_HANDLE dib = nullptr;
  TW_UINT16 rc = Scan_Ds(DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &dib);
  if (rc == TWRC_CANCEL) return ImgErr_Stopped;
  if (rc != TWRC_XFERDONE || !dib) return ImgErr_Memory;
  size_t size = GlobalSize(dib);
  uint8_t *p = static_cast<uint8_t *>(GlobalLock(dib));
  int32_t h = ImgErr_Memory;
  if (p && size >= Dib_Hdr_Size) {
    if (aInfo.BitsPerPixel == 16) Bytes_Put_U16(p + 14, 16, Byte_Little);
    ImgBuf wide;
    if (Bytes_Get_U16(p + 14, Byte_Little) == 16) {
      h = Img_Scan_Dib_16_To_24(p, size, &wide);
      if (h >= 0) h = IMG_create_handle(wide.Data(), wide.Size());
    } else {
      h = IMG_create_handle(p, size);
    }
  }
  if (p) GlobalUnlock(dib);
  GlobalFree(dib);
  return h;
}

// D. One image, then everything is closed.
int32_t Scan_One_Image() {
  TW_IMAGEINFO info = {};
  int32_t r = ImgErr_Stopped;
  if (Scan_Ds(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info) == TWRC_SUCCESS) {
    r = Scan_Native(info);
    if (Scan_End_Xfer() > 0) {
      TW_PENDINGXFERS p = {0, 0};
      Scan_Ds(DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &p);
    }
  }
  Scan_Close_All();
  return r;
}

// A page sent compressed as Group 4, fetched by buffered memory transfer
// and dropped: -1, -18 or -16.
int32_t Scan_Memory_Page(const TW_IMAGEINFO &aInfo) {
  TW_SETUPMEMXFER setup = {};
  TW_UINT32 pref = Scan_Ds(DG_CONTROL, DAT_SETUPMEMXFER, MSG_GET, &setup) == TWRC_SUCCESS && setup.Preferred
                       ? setup.Preferred : 100000;
  size_t row = Img_Row_Bytes(aInfo.ImageWidth > 0 ? aInfo.ImageWidth : 0, aInfo.BitsPerPixel > 0 ? aInfo.BitsPerPixel : 1);
  size_t total = 0;
  if (!Chk_Mul_Size(row, size_t(aInfo.ImageLength > 0 ? aInfo.ImageLength : 0), &total) || total > SIZE_MAX - pref)
    return ImgErr_Memory;
  total = (total + pref - 1) / pref * pref;
  if (total < pref) total = pref;
  uint8_t *block = static_cast<uint8_t *>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, total));
  if (!block) return ImgErr_Memory;
  int32_t r = ImgErr_Memory;
  for (size_t at = 0;;) {
    TW_IMAGEMEMXFER x = {};
    x.Memory = TW_MEMORY{TWMF_APPOWNS | TWMF_POINTER, TW_UINT32(total - at < pref ? total - at : pref), block + at};
    TW_UINT16 rc = Scan_Ds(DG_IMAGE, DAT_IMAGEMEMXFER, MSG_GET, &x);
    if (rc == TWRC_CANCEL) r = ImgErr_Stopped;
    else if (rc != TWRC_SUCCESS && rc != TWRC_XFERDONE) r = Scan_Err_Twain;
    if (rc != TWRC_SUCCESS) break;
    at += x.BytesWritten < x.Memory.Length ? x.BytesWritten : x.Memory.Length;
    if (at >= total) break;
  }
  HeapFree(GetProcessHeap(), 0, block);
  return r;
}

// One page with its resolution: the handle or an error.
int32_t Scan_Page() {
  TW_IMAGEINFO info = {};
  if (Scan_Ds(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info) != TWRC_SUCCESS) return Scan_Err_Twain;
  if (info.Compression == TWCP_GROUP4) return Scan_Memory_Page(info);
  TW_UINT32 units = 0;
  if (!Scan_Cap_Get(ICAP_UNITS, MSG_GETCURRENT, &units)) return Scan_Err_Twain;
  bool cm = (units & 0xFFFF) == TWUN_CENTIMETERS;
  int32_t xr = Img_Scan_Res_Dpi(info.XResolution.Whole, info.XResolution.Frac, cm);
  int32_t yr = Img_Scan_Res_Dpi(info.YResolution.Whole, info.YResolution.Frac, cm);
  int32_t h = Scan_Native(info);
  if (h < 0) return h;
  uint8_t *dib = Img_Handle_Rec(h)->mDib;
  Bytes_Put_U32(dib + 24, uint32_t(xr), Byte_Little);
  Bytes_Put_U32(dib + 28, uint32_t(yr), Byte_Little);
  return h;
}

// F. One feeder page; the run stays open while pages are pending.
int32_t Scan_Feeder_Page() {
  TW_IMAGEINFO info = {};
  int32_t h = Scan_Ds(DG_IMAGE, DAT_IMAGEINFO, MSG_GET, &info) == TWRC_SUCCESS ? Scan_Page() : ImgErr_Memory;
  int32_t pending = Scan_End_Xfer();
  if (pending <= 0 || h < 0) Scan_Close_All();
  return h;
}

bool Scan_One_File(int32_t aType) {
  return aType == 0 || aType == 7 || aType == 8 || aType == 10 || aType == 11 || aType == 16;
}

// Saves a page as the start of a new file of that name. A file already
// there is set aside until the page is saved, and put back when it is not,
// so a run that brings nothing leaves it as it was.
int32_t Scan_Save_Fresh(ImgHdl aHdl, const char *aPath, int32_t aType) {
  char aside[MAX_PATH + 32] = {};
  if (GetFileAttributesA(aPath) != INVALID_FILE_ATTRIBUTES) {
    for (int i = 0; i < 100 && !aside[0]; ++i) {
      snprintf(aside, sizeof aside, "%s.~scan%d", aPath, i);
      if (!MoveFileExA(aPath, aside, 0)) aside[0] = 0;
    }
    if (!aside[0]) return ImgErr_Create;
  }
  int32_t r = IMG_save_bitmap(aHdl, aPath, aType);
  if (aside[0]) {
    if (r < 0) {
      DeleteFileA(aPath);
      MoveFileExA(aside, aPath, 0);
    } else {
      DeleteFileA(aside);
    }
  }
  return r;
}

// G. Every pending page to files.
int32_t Scan_All_Pages() {
  int32_t type = wScan.mType == -1 ? 1 : wScan.mType;
  const char *prefix = wScan.mPath ? wScan.mPath : "";
  bool one = Scan_One_File(type) && wScan.mPath && wScan.mPath[0];
  int32_t r = 0;
  for (int32_t page = 0;; ++page) {
    char name[MAX_PATH + 16];
    if (!one && !Img_Scan_Page_Name(prefix, page, name, sizeof name)) {
      r = ImgErr_Create;
      break;
    }
    int32_t h = Scan_Page();
    if (h >= 0) {
      // The first page starts the one file afresh; later pages are added.
      int32_t s = one && page > 0 ? IMG_save_bitmap(h, wScan.mPath, type)
                                  : Scan_Save_Fresh(h, one ? wScan.mPath : name, type);
      IMG_delete_bitmap(h);
      if (s < 0) h = s;
    }
    int32_t pending = Scan_End_Xfer();
    if (h < 0) {
      r = h;
      break;
    }
    if (pending <= 0) break;
  }
  Scan_Close_All();
  return r;
}

// The event filter: true when the message was the source's.
bool Scan_Filter(MSG *aMsg) {
  TW_EVENT ev = {aMsg, MSG_NULL};
  TW_UINT16 rc = Scan_Ds(DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &ev);
  if (ev.TWMessage == MSG_XFERREADY) {
    switch (wScan.mXfer) {
      case Xfer_One: wScan.mResult = Scan_One_Image(); break;
      case Xfer_Feeder: wScan.mResult = Scan_Feeder_Page(); break;
      case Xfer_Pages: wScan.mResult = Scan_All_Pages(); break;
    }
  } else if (ev.TWMessage == MSG_CLOSEDSREQ) {
    Scan_Disable();
  }
  return rc == TWRC_DSEVENT;
}

void Scan_Loop(bool aUntilResult) {
  MSG msg;
  while (wScan.mDsEnabled && wScan.mDsOpen && (!aUntilResult || wScan.mResult == ImgErr_Stopped)) {
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) break;
    if (Scan_Filter(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Opens the manager and the source for a scanning call: 0 or an error,
// everything closed again on failure.
int32_t Scan_Begin(HWND aWnd, int32_t aDsmFailure) {
  wScan.mWnd = aWnd;
  int32_t r = Scan_Open_Dsm(aWnd);
  if (r < 0) return aDsmFailure ? aDsmFailure : r;
  if ((r = Scan_Open_Ds()) < 0) Scan_Close_All();
  return r;
}

}  // namespace

int32_t IMG_scan_set_caps(const uint8_t *aSettings) {
  if (aSettings) Img_Scan_Settings_Read(aSettings, &wScan.mSet);
  return 0;
}

int32_t IMG_scan_open_source(HWND aWnd) {
  wScan.mWnd = aWnd;
  int32_t r = Scan_Open_Dsm(aWnd);
  if (r < 0) return r;
  TW_IDENTITY pick = {};
  Scan_Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_GETDEFAULT, &pick);
  if (Scan_Call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_USERSELECT, &pick) == TWRC_SUCCESS) wScan.mSrc = pick;
  Scan_Close_All();
  return 0;
}

int32_t IMG_scan_acquire(HWND aWnd, int32_t aShowUi) {
  int32_t r = Scan_Begin(aWnd, 0);
  if (r < 0) return r;
  if (Scan_Enable(aShowUi, false) < 0) {
    Scan_Close_All();
    return Scan_Err_Twain;
  }
  wScan.mXfer = Xfer_One;
  wScan.mResult = ImgErr_Stopped;
  Scan_Loop(false);
  Scan_Close_All();
  return wScan.mResult;
}

int32_t IMG_scan_acquire_feeder(HWND aWnd, int32_t aShowUi) {
  if (wScan.mDsmOpen && wScan.mDsOpen && wScan.mDsEnabled) return Scan_Feeder_Page();
  int32_t r = Scan_Begin(aWnd, Scan_Err_Twain);
  if (r < 0) return r;
  if ((r = Scan_Enable(aShowUi, true)) < 0) {
    Scan_Close_All();
    return r;
  }
  wScan.mXfer = Xfer_Feeder;
  wScan.mResult = ImgErr_Stopped;
  Scan_Loop(true);
  // A run whose source closed without a page ends here.
  if (wScan.mResult == ImgErr_Stopped) Scan_Close_All();
  return wScan.mResult;
}

int32_t IMG_scan_feeder_close() {
  Scan_Close_All();
  return 0;
}

int32_t IMG_scan_pages(HWND aWnd, const char *aPath, int32_t aType, int32_t aShowUi) {
  int32_t r = Scan_Begin(aWnd, 0);
  if (r < 0) return r;
  if (Scan_Enable(aShowUi, true) < 0) {
    Scan_Close_All();
    return Scan_Err_Twain;
  }
  wScan.mXfer = Xfer_Pages;
  wScan.mPath = aPath;
  wScan.mType = aType;
  wScan.mResult = 1;
  Scan_Loop(false);
  wScan.mPath = nullptr;
  return wScan.mResult;
}
