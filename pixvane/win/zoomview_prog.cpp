// A window that shows an image through pixvane.dll the way an application
// does: zoomed with the keys, scrolled with its scroll bars, repainted with
// IMG_display_bitmap or, after a scroll, IMG_repaint_scroll for the strip
// uncovered. Every step is written to the log named on the command line,
// with the crop rectangle; after each paint the window's own pixels are
// read back and compared with the image's at the current zoom ("paint ok"
// or "paint wrong"; "paint unchecked" at a zoom that is no whole ratio;
// " strip" added after the repaint of a scroll). The window's screen geometry is logged so that a
// driver can click its scroll-bar arrows. Escape ends it. "+" and "1" use
// IMG_zoom_bitmap_1_to_1 (two and one window pixels per image pixel), "0"
// IMG_zoom_bitmap at 50 %, which shows the whole image.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

typedef int32_t(__cdecl *CreateFn)(const void *);
typedef int32_t(__cdecl *DisplayFn)(int32_t, HDC, int32_t, int32_t, int32_t, int32_t);
typedef int32_t(__cdecl *ZoomFn)(int32_t, HWND, int32_t);
typedef int32_t(__cdecl *Zoom11Fn)(int32_t, HWND, int32_t, int32_t);
typedef int32_t(__cdecl *ScrollFn)(int32_t, HWND, WPARAM, LPARAM, UINT);
typedef int32_t(__cdecl *RepaintFn)(int32_t, HDC, HWND, int32_t, const PAINTSTRUCT *);
typedef int32_t(__cdecl *CropFn)(int32_t, int32_t *, int32_t *, int32_t *, int32_t *);
typedef int32_t(__cdecl *GammaFn)(int32_t, int32_t);

struct Api {
  CreateFn mCreate;
  DisplayFn mDisplay;
  ZoomFn mZoom;
  Zoom11Fn mZoom11;
  ScrollFn mScroll;
  RepaintFn mRepaint;
  CropFn mCrop;
  GammaFn mGamma;
} wApi;

FILE *wLog;
int32_t wHdl = -1, wScrolled, wZoom = 100;
constexpr int32_t Img_W = 640, Img_H = 480;

void Log(const char *aFmt, int32_t a = 0, int32_t b = 0) {
  int32_t x = 0, y = 0, w = 0, h = 0;
  if (wHdl >= 0) wApi.mCrop(wHdl, &x, &y, &w, &h);
  fprintf(wLog, aFmt, a, b);
  fprintf(wLog, " crop %d %d %d %d\n", x, y, w, h);
  fflush(wLog);
}

// The picture: colour bands across, a gradient down, a dark grid every 40
// pixels and a white square in each quarter, so that position and zoom
// show at a glance.
uint32_t Img_Rgb(int32_t x, int32_t y) {
  if (x % 40 == 0 || y % 40 == 0) return 0x202020;
  int32_t qx = x % (Img_W / 2), qy = y % (Img_H / 2);
  if (qx > 130 && qx < 190 && qy > 90 && qy < 150) return 0xFFFFFF;
  uint32_t r = uint32_t(x * 255 / Img_W), g = uint32_t(y * 255 / Img_H), b = uint32_t((x / 80) % 2 ? 200 : 60);
  return r << 16 | g << 8 | b;
}

std::vector<uint8_t> Make_Dib() {
  int32_t rb = ((Img_W * 24 + 31) / 32) * 4;
  std::vector<uint8_t> d(40 + size_t(rb) * Img_H, 0);
  BITMAPINFOHEADER h = {};
  h.biSize = 40;
  h.biWidth = Img_W;
  h.biHeight = Img_H;
  h.biPlanes = 1;
  h.biBitCount = 24;
  memcpy(d.data(), &h, 40);
  for (int32_t y = 0; y < Img_H; ++y)
    for (int32_t x = 0; x < Img_W; ++x) {
      uint8_t *p = d.data() + 40 + size_t(Img_H - 1 - y) * size_t(rb) + 3 * size_t(x);
      uint32_t c = Img_Rgb(x, y);
      p[0] = uint8_t(c);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c >> 16);
    }
  return d;
}

// Samples the window against the image under the crop rectangle: at a
// whole zoom each window pixel shows exactly one image pixel.
// 1 when every sample matches, 0 when one does not, -1 when the zoom is
// not a whole ratio and nothing can be compared exactly.
int32_t Paint_Matches(HWND aWnd) {
  RECT rc;
  GetClientRect(aWnd, &rc);
  int32_t cx, cy, cw, ch;
  wApi.mCrop(wHdl, &cx, &cy, &cw, &ch);
  bool whole = false;
  for (int32_t k : {1, 2}) whole = whole || (cw * k == rc.right && ch * k == rc.bottom);
  if (!whole) return -1;
  HDC dc = GetDC(aWnd);
  int32_t bad = 0;
  for (int32_t y = 3; y < rc.bottom - 3; y += 37)
    for (int32_t x = 3; x < rc.right - 3; x += 41) {
      COLORREF c = GetPixel(dc, x, y);
      int64_t ix = cx + int64_t(x) * cw / rc.right, iy = cy + int64_t(y) * ch / rc.bottom;
      uint32_t want = Img_Rgb(int32_t(ix), int32_t(iy));
      uint32_t got = uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
      if (got != want) ++bad;
    }
  ReleaseDC(aWnd, dc);
  return bad == 0 ? 1 : 0;
}

void Log_Geometry(HWND aWnd) {
  RECT rc;
  GetClientRect(aWnd, &rc);
  POINT o = {0, 0};
  ClientToScreen(aWnd, &o);
  fprintf(wLog, "geometry %ld %ld %ld %ld bar %d\n", o.x, o.y, rc.right, rc.bottom, GetSystemMetrics(SM_CXVSCROLL));
  fflush(wLog);
}

void Zoom(HWND aWnd, int32_t aZoom) {
  if (aZoom >= 100) wApi.mZoom11(wHdl, aWnd, aZoom, 1);
  else wApi.mZoom(wHdl, aWnd, aZoom);
  wZoom = aZoom;
  wScrolled = 0;
  Log("zoom %d", aZoom);
  Log_Geometry(aWnd);
  InvalidateRect(aWnd, nullptr, FALSE);
}

LRESULT CALLBACK Wnd_Proc(HWND aWnd, UINT aMsg, WPARAM aWp, LPARAM aLp) {
  switch (aMsg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(aWnd, &ps);
      RECT rc;
      GetClientRect(aWnd, &rc);
      bool strip = wScrolled != 0;
      if (strip) wApi.mRepaint(wHdl, dc, aWnd, wScrolled, &ps);
      else wApi.mDisplay(wHdl, dc, 0, 0, rc.right, rc.bottom);
      wScrolled = 0;
      EndPaint(aWnd, &ps);
      int32_t m = Paint_Matches(aWnd);
      const char *how = m > 0 ? "paint ok" : m == 0 ? "paint wrong" : "paint unchecked";
      char what[40];
      snprintf(what, sizeof what, "%s%s", how, strip ? " strip" : "");
      Log(what);
      return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      int32_t r = wApi.mScroll(wHdl, aWnd, aWp, aLp, aMsg);
      if (r > 0) wScrolled = r;
      Log("scroll %d %d", aMsg == WM_HSCROLL ? 0 : 1, r);
      UpdateWindow(aWnd);
      return 0;
    }
    case WM_CHAR:
      if (aWp == '+') Zoom(aWnd, 200);
      if (aWp == '1') Zoom(aWnd, 100);
      if (aWp == '0') Zoom(aWnd, 50);
      return 0;
    case WM_KEYDOWN:
      // Each key is told, so that a driver sees a key arrive or go astray.
      fprintf(wLog, "key down %d\n", int32_t(aWp));
      fflush(wLog);
      if (aWp == VK_ESCAPE) DestroyWindow(aWnd);
      return 0;
    case WM_CLOSE:
      fprintf(wLog, "close asked\n");
      fflush(wLog);
      return DefWindowProcW(aWnd, aMsg, aWp, aLp);
    case WM_DESTROY:
      fprintf(wLog, "window destroyed\n");
      fflush(wLog);
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProcW(aWnd, aMsg, aWp, aLp);
  }
}

template <typename Fn>
bool Bind(HMODULE aLib, const char *aName, Fn *aOut) {
  *aOut = reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(aLib, aName)));
  return *aOut != nullptr;
}

}  // namespace

int main(int argc, char **argv) {
  wLog = fopen(argc > 1 ? argv[1] : "zoomview.log", "w");
  if (!wLog) return 2;
  HMODULE lib = LoadLibraryA("pixvane.dll");
  if (!lib || !Bind(lib, "IMG_create_handle", &wApi.mCreate) || !Bind(lib, "IMG_display_bitmap", &wApi.mDisplay) ||
      !Bind(lib, "IMG_zoom_bitmap", &wApi.mZoom) || !Bind(lib, "IMG_zoom_bitmap_1_to_1", &wApi.mZoom11) ||
      !Bind(lib, "IMG_scroll_bitmap", &wApi.mScroll) || !Bind(lib, "IMG_repaint_scroll", &wApi.mRepaint) ||
      !Bind(lib, "IMG_get_croprect", &wApi.mCrop) || !Bind(lib, "IMG_set_gamma", &wApi.mGamma)) {
    fprintf(wLog, "no library\n");
    return 2;
  }
  std::vector<uint8_t> dib = Make_Dib();
  HGLOBAL g = GlobalAlloc(GHND, dib.size());
  memcpy(GlobalLock(g), dib.data(), dib.size());
  wHdl = wApi.mCreate(GlobalLock(g));
  GlobalUnlock(g);
  GlobalUnlock(g);
  GlobalFree(g);
  if (wHdl < 0) {
    fprintf(wLog, "no handle %d\n", wHdl);
    return 2;
  }
  wApi.mGamma(wHdl, 100);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = Wnd_Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = L"PixvaneZoomView";
  RegisterClassW(&wc);
  // A client area that is even once the scroll bars take their room, so
  // that 200 % is exactly two window pixels per image pixel.
  RECT r = {0, 0, 400 + (GetSystemMetrics(SM_CXVSCROLL) & 1), 300 + (GetSystemMetrics(SM_CYHSCROLL) & 1)};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, FALSE);
  HWND wnd = CreateWindowW(L"PixvaneZoomView", L"Pixvane Zoom", WS_OVERLAPPEDWINDOW, 40, 40, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
  ShowWindow(wnd, SW_SHOW);
  Zoom(wnd, 50);
  UpdateWindow(wnd);
  fprintf(wLog, "ready\n");
  fflush(wLog);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  fprintf(wLog, "bye\n");
  fclose(wLog);
  return 0;
}
