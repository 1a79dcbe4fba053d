// How fast pixvane.dll draws a 12-megapixel handle (4000 x 3000, 24 bits)
// zoomed to fit 1280 x 900, as a viewer repaints it: into an offscreen
// 32-bit bitmap and into a window, with IMG_display_bitmap_aspect at zoom 0.
// Prints frames per second for each. Run under Wine on a display:
//   wine pixvane_drawbench.exe [frames]      (default 30)
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

typedef int32_t(__cdecl *CreateFn)(const void *);
typedef int32_t(__cdecl *AspectFn)(int32_t, HDC, HWND, int32_t, int32_t, int32_t, int32_t, int32_t);
typedef int32_t(__cdecl *GammaFn)(int32_t, int32_t);

constexpr int32_t Img_W = 4000, Img_H = 3000, Out_W = 1280, Out_H = 900;

double Seconds() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(f.QuadPart);
}

template <typename Fn>
Fn Bind(HMODULE aLib, const char *aName) {
  return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(aLib, aName)));
}

}  // namespace

int main(int argc, char **argv) {
  int frames = argc > 1 ? atoi(argv[1]) : 30;
  if (frames < 1) frames = 1;
  HMODULE lib = LoadLibraryA("pixvane.dll");
  CreateFn create = lib ? Bind<CreateFn>(lib, "IMG_create_handle") : nullptr;
  AspectFn aspect = lib ? Bind<AspectFn>(lib, "IMG_display_bitmap_aspect") : nullptr;
  GammaFn gamma = lib ? Bind<GammaFn>(lib, "IMG_set_gamma") : nullptr;
  if (!create || !aspect || !gamma) {
    printf("pixvane.dll or its exports missing\n");
    return 2;
  }
  size_t rb = ((Img_W * 24 + 31) / 32) * 4;
  HGLOBAL g = GlobalAlloc(GHND, 40 + rb * Img_H);
  uint8_t *d = static_cast<uint8_t *>(GlobalLock(g));
  BITMAPINFOHEADER h = {};
  h.biSize = 40;
  h.biWidth = Img_W;
  h.biHeight = Img_H;
  h.biPlanes = 1;
  h.biBitCount = 24;
  memcpy(d, &h, 40);
  for (int32_t y = 0; y < Img_H; ++y)
    for (size_t x = 0; x < size_t(Img_W) * 3; ++x) d[40 + size_t(y) * rb + x] = uint8_t(x * 7 + size_t(y) * 3);
  int32_t hdl = create(d);
  GlobalUnlock(g);
  GlobalFree(g);
  if (hdl < 0) {
    printf("no handle: %d\n", hdl);
    return 2;
  }
  gamma(hdl, 100);

  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = Out_W;
  bi.bmiHeader.biHeight = -Out_H;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  aspect(hdl, mem, nullptr, 0, 0, Out_W, Out_H, 0);   // warm up
  double t0 = Seconds();
  for (int i = 0; i < frames; ++i) aspect(hdl, mem, nullptr, 0, 0, Out_W, Out_H, 0);
  GdiFlush();
  double off = frames / (Seconds() - t0);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);

  HWND wnd = CreateWindowExA(0, "STATIC", "Pixvane draw benchmark", WS_POPUP | WS_VISIBLE, 0, 0, Out_W, Out_H,
                             nullptr, nullptr, nullptr, nullptr);
  HDC dc = GetDC(wnd);
  t0 = Seconds();
  for (int i = 0; i < frames; ++i) aspect(hdl, dc, nullptr, 0, 0, Out_W, Out_H, 0);
  GdiFlush();
  double onWnd = frames / (Seconds() - t0);
  ReleaseDC(wnd, dc);
  DestroyWindow(wnd);
  printf("12-megapixel handle fitted to %dx%d: offscreen %.1f frames/s, window %.1f frames/s (%d frames)\n", Out_W,
         Out_H, off, onWnd, frames);
  return 0;
}
