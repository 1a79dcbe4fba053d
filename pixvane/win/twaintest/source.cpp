// A data source for tests that hands out generated pages. What it does is
// scripted by the environment variable PIXVANE_TEST_SCAN, words separated
// by ';':
//   pages=N  bits=1|8|16|24  w=N  h=N  res=R (per unit)  units=cm
//   fail=opends|enable|info|feedread  cancel=N (page N cancelled)
//   close (the user closes the dialog)  g4 (pages sent as Group 4)
// What it was asked is written to PIXVANE_TEST_SCAN_SEEN in the same
// process: the capabilities set, the frame, the interface flag, the pages
// handed out. Page p has pixel (x, y) (y from the top): 24 bits blue
// x + p, green y, red 40 p; 16 bits the same cut to 5 bits; 8 bits gray
// x + y + p; 1 bit (x + y + p) odd is white.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "imgtwain.h"

namespace {

struct Script {
  int mPages = 1, mBits = 0, mW = 16, mH = 8, mCancel = -1;
  double mRes = 300;
  bool mCm = false, mClose = false, mG4 = false;
  std::string mFail;
};

Script wS;
int wSent, wPending;
TW_UINT32 wFeeder, wAutoFeed, wPixelType, wBitDepth = 1;
bool wFeederReadBroken;
HWND wParent;
UINT wReadyMsg;
std::string wSeen;

void Src_Note(const std::string &aLine) {
  wSeen += aLine + ";";
  SetEnvironmentVariableA("PIXVANE_TEST_SCAN_SEEN", wSeen.c_str());
}

void Src_Read_Script() {
  wS = Script();
  char s[512] = {};
  GetEnvironmentVariableA("PIXVANE_TEST_SCAN", s, sizeof s - 1);
  for (char *w = strtok(s, ";"); w; w = strtok(nullptr, ";")) {
    char *eq = strchr(w, '=');
    const char *v = eq ? eq + 1 : "";
    if (eq) *eq = 0;
    std::string k = w;
    if (k == "pages") wS.mPages = atoi(v);
    else if (k == "bits") wS.mBits = atoi(v);
    else if (k == "w") wS.mW = atoi(v);
    else if (k == "h") wS.mH = atoi(v);
    else if (k == "res") wS.mRes = atof(v);
    else if (k == "units") wS.mCm = strcmp(v, "cm") == 0;
    else if (k == "fail") wS.mFail = v;
    else if (k == "cancel") wS.mCancel = atoi(v);
    else if (k == "close") wS.mClose = true;
    else if (k == "g4") wS.mG4 = true;
  }
}

int Src_Bits() { return wS.mBits ? wS.mBits : int(wBitDepth == 24 || wBitDepth == 8 ? wBitDepth : 1); }

TW_FIX32 Src_Fix(double v) {
  long f = long(v * 65536 + 0.5);
  return TW_FIX32{TW_INT16(f >> 16), TW_UINT16(f & 0xFFFF)};
}

// The packed DIB of page aPage.
HGLOBAL Src_Page(int aPage) {
  int bits = Src_Bits(), w = wS.mW, h = wS.mH;
  int table = bits <= 8 ? 4 << bits : 0;
  int rb = ((w * bits + 31) / 32) * 4;
  HGLOBAL g = GlobalAlloc(GHND, size_t(40 + table) + size_t(rb) * size_t(h));
  uint8_t *p = g ? static_cast<uint8_t *>(GlobalLock(g)) : nullptr;
  if (!p) return nullptr;
  BITMAPINFOHEADER bi = {};
  bi.biSize = 40;
  bi.biWidth = w;
  bi.biHeight = h;
  bi.biPlanes = 1;
  bi.biBitCount = WORD(bits);
  bi.biSizeImage = DWORD(rb * h);
  memcpy(p, &bi, 40);
  for (int i = 0; i < table / 4; ++i) {
    int v = bits == 1 ? i * 255 : i;
    p[40 + 4 * i] = p[41 + 4 * i] = p[42 + 4 * i] = uint8_t(v);
  }
  uint8_t *px = p + 40 + table;
  for (int y = 0; y < h; ++y) {
    uint8_t *row = px + size_t(h - 1 - y) * size_t(rb);
    for (int x = 0; x < w; ++x) {
      int b = (x + aPage) & 255, gr = y & 255, r = (40 * aPage) & 255;
      switch (bits) {
        case 24: row[3 * x] = uint8_t(b); row[3 * x + 1] = uint8_t(gr); row[3 * x + 2] = uint8_t(r); break;
        case 16: {
          unsigned v = unsigned((r >> 3) << 10 | (gr >> 3) << 5 | (b >> 3));
          row[2 * x] = uint8_t(v);
          row[2 * x + 1] = uint8_t(v >> 8);
          break;
        }
        case 8: row[x] = uint8_t(x + y + aPage); break;
        default:
          if ((x + y + aPage) & 1) row[x / 8] |= uint8_t(0x80 >> (x % 8));
      }
    }
  }
  GlobalUnlock(g);
  return g;
}

TW_UINT16 Src_Cap_Answer(TW_CAPABILITY *aCap, TW_UINT32 aValue, TW_UINT16 aType) {
  HGLOBAL g = GlobalAlloc(GHND, sizeof(TW_ONEVALUE));
  TW_ONEVALUE *v = g ? static_cast<TW_ONEVALUE *>(GlobalLock(g)) : nullptr;
  if (!v) return TWRC_FAILURE;
  v->ItemType = aType;
  v->Item = aValue;
  GlobalUnlock(g);
  aCap->ConType = TWON_ONEVALUE;
  aCap->hContainer = g;
  return TWRC_SUCCESS;
}

TW_UINT16 Src_Cap(TW_UINT16 aMsg, TW_CAPABILITY *aCap) {
  if (aMsg == MSG_SET) {
    const TW_ONEVALUE *v = aCap->hContainer ? static_cast<const TW_ONEVALUE *>(GlobalLock(aCap->hContainer)) : nullptr;
    if (!v) return TWRC_FAILURE;
    TW_UINT32 item = v->Item;
    GlobalUnlock(aCap->hContainer);
    char line[64];
    snprintf(line, sizeof line, "set %04x=%u", unsigned(aCap->Cap), unsigned(item));
    Src_Note(line);
    switch (aCap->Cap) {
      case CAP_FEEDERENABLED:
        wFeeder = item;
        if (wS.mFail == "feedread") wFeederReadBroken = true;
        break;
      case CAP_AUTOFEED: wAutoFeed = item; break;
      case ICAP_PIXELTYPE: wPixelType = item; break;
      case ICAP_BITDEPTH: wBitDepth = item; break;
      default: break;
    }
    return TWRC_SUCCESS;
  }
  switch (aCap->Cap) {
    case CAP_FEEDERENABLED:
      return wFeederReadBroken ? TWRC_FAILURE : Src_Cap_Answer(aCap, wFeeder, TWTY_BOOL);
    case CAP_AUTOFEED: return Src_Cap_Answer(aCap, wAutoFeed, TWTY_BOOL);
    case CAP_AUTOSCAN: return Src_Cap_Answer(aCap, 0, TWTY_BOOL);
    case ICAP_COMPRESSION: return Src_Cap_Answer(aCap, wS.mG4 ? TWCP_GROUP4 : 0, TWTY_UINT16);
    case ICAP_UNITS: return Src_Cap_Answer(aCap, wS.mCm ? TWUN_CENTIMETERS : TWUN_INCHES, TWTY_UINT16);
    default: return TWRC_FAILURE;   // no duplex unit, nothing else to ask
  }
}

TW_UINT16 Src_Image_Info(TW_IMAGEINFO *aInfo) {
  if (wS.mFail == "info") return TWRC_FAILURE;
  memset(aInfo, 0, sizeof *aInfo);
  aInfo->XResolution = aInfo->YResolution = Src_Fix(wS.mRes);
  aInfo->ImageWidth = wS.mW;
  aInfo->ImageLength = wS.mH;
  aInfo->BitsPerPixel = TW_INT16(Src_Bits());
  aInfo->SamplesPerPixel = Src_Bits() >= 16 ? 3 : 1;
  aInfo->Compression = wS.mG4 ? TWCP_GROUP4 : 0;
  return TWRC_SUCCESS;
}

TW_UINT16 Src_Native(TW_HANDLE *aOut) {
  if (wPending <= 0) return TWRC_FAILURE;
  if (wSent == wS.mCancel) return TWRC_CANCEL;
  HGLOBAL g = Src_Page(wSent);
  if (!g) return TWRC_FAILURE;
  *aOut = g;
  char line[32];
  snprintf(line, sizeof line, "page %d", wSent);
  Src_Note(line);
  return TWRC_XFERDONE;
}

TW_UINT16 Src_Memory(TW_IMAGEMEMXFER *aX) {
  static TW_UINT32 sLeft;
  if (sLeft == 0) sLeft = TW_UINT32(wS.mW / 8 + 1) * TW_UINT32(wS.mH);
  TW_UINT32 n = aX->Memory.Length < sLeft ? aX->Memory.Length : sLeft;
  if (aX->Memory.TheMem) memset(aX->Memory.TheMem, 0x55, n);
  aX->BytesWritten = n;
  sLeft -= n;
  return sLeft ? TWRC_SUCCESS : TWRC_XFERDONE;
}

TW_UINT16 Src_Control(TW_UINT16 aDat, TW_UINT16 aMsg, TW_MEMREF aData) {
  switch (aDat) {
    case DAT_IDENTITY:
      if (aMsg == MSG_OPENDS) {
        Src_Read_Script();
        wSent = 0;
        wPending = wS.mPages;
        wFeeder = wAutoFeed = 0;
        wFeederReadBroken = false;
        wSeen.clear();
        Src_Note("open");
        return wS.mFail == "opends" ? TWRC_FAILURE : TWRC_SUCCESS;
      }
      if (aMsg == MSG_CLOSEDS) Src_Note("close");
      return TWRC_SUCCESS;
    case DAT_CAPABILITY: return Src_Cap(aMsg, static_cast<TW_CAPABILITY *>(aData));
    case DAT_USERINTERFACE: {
      TW_USERINTERFACE *ui = static_cast<TW_USERINTERFACE *>(aData);
      if (aMsg == MSG_DISABLEDS) {
        Src_Note("disable");
        return TWRC_SUCCESS;
      }
      if (aMsg != MSG_ENABLEDS || wS.mFail == "enable") return TWRC_FAILURE;
      Src_Note(ui->ShowUI ? "enable ui" : "enable");
      wParent = static_cast<HWND>(ui->hParent);
      if (wParent) PostMessageA(wParent, wReadyMsg, 0, 0);
      else PostThreadMessageA(GetCurrentThreadId(), wReadyMsg, 0, 0);
      return TWRC_SUCCESS;
    }
    case DAT_EVENT: {
      TW_EVENT *ev = static_cast<TW_EVENT *>(aData);
      const MSG *m = static_cast<const MSG *>(ev->pEvent);
      ev->TWMessage = MSG_NULL;
      if (!m || m->message != wReadyMsg) return TWRC_NOTDSEVENT;
      ev->TWMessage = wS.mClose ? MSG_CLOSEDSREQ : MSG_XFERREADY;
      return TWRC_DSEVENT;
    }
    case DAT_PENDINGXFERS: {
      TW_PENDINGXFERS *p = static_cast<TW_PENDINGXFERS *>(aData);
      if (aMsg == MSG_ENDXFER && wPending > 0) {
        --wPending;
        ++wSent;
      }
      if (aMsg == MSG_RESET) wPending = 0;
      p->Count = TW_UINT16(wPending);
      return TWRC_SUCCESS;
    }
    case DAT_SETUPMEMXFER: {
      TW_SETUPMEMXFER *s = static_cast<TW_SETUPMEMXFER *>(aData);
      s->MinBufSize = 64;
      s->MaxBufSize = s->Preferred = 256;
      return TWRC_SUCCESS;
    }
    default: return TWRC_FAILURE;
  }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD aReason, LPVOID) {
  if (aReason == DLL_PROCESS_ATTACH) wReadyMsg = RegisterWindowMessageA("PixvaneTestScanReady");
  return TRUE;
}

extern "C" __declspec(dllexport) TW_UINT16 __stdcall DS_Entry(TW_IDENTITY *, TW_UINT32 aDg, TW_UINT16 aDat,
                                                              TW_UINT16 aMsg, TW_MEMREF aData) {
  if (!aData && aDat != DAT_IDENTITY) return TWRC_FAILURE;
  if (aDg == DG_CONTROL) return Src_Control(aDat, aMsg, aData);
  if (aDg != DG_IMAGE) return TWRC_FAILURE;
  switch (aDat) {
    case DAT_IMAGEINFO: return Src_Image_Info(static_cast<TW_IMAGEINFO *>(aData));
    case DAT_IMAGENATIVEXFER: return Src_Native(static_cast<TW_HANDLE *>(aData));
    case DAT_IMAGEMEMXFER: return Src_Memory(static_cast<TW_IMAGEMEMXFER *>(aData));
    case DAT_IMAGELAYOUT: {
      const TW_IMAGELAYOUT *l = static_cast<const TW_IMAGELAYOUT *>(aData);
      char line[96];
      snprintf(line, sizeof line, "frame %d.%u %d.%u %d.%u %d.%u", l->Frame.Left.Whole, unsigned(l->Frame.Left.Frac),
               l->Frame.Top.Whole, unsigned(l->Frame.Top.Frac), l->Frame.Right.Whole, unsigned(l->Frame.Right.Frac),
               l->Frame.Bottom.Whole, unsigned(l->Frame.Bottom.Frac));
      Src_Note(line);
      return TWRC_SUCCESS;
    }
    default: return TWRC_FAILURE;
  }
}
