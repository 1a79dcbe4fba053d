// The flat exports of display, zoom and scroll, printing, device-dependent
// bitmaps and effects, merge and animate, and scanning: thin wrappers that
// pixvane.def names, as pixvane_win.cpp does for the rest. Handles,
// numbers and codes are 32-bit; device contexts, windows, bitmaps,
// palettes and addresses pointer-sized.
#include "imgeffect.h"
#include "imgrender.h"
#include "imgshow_win.h"

#define PIX_EXPORT extern "C"

// ---- display ------------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_display_bitmap(int32_t aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  return IMG_display_bitmap(aHdl, aDc, aX, aY, aW, aH);
}
PIX_EXPORT int32_t PixExp_IMG_display_bitmap_transp(int32_t aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW,
                                                    int32_t aH, int32_t aColor) {
  return IMG_display_bitmap_transp(aHdl, aDc, aX, aY, aW, aH, aColor);
}
PIX_EXPORT int32_t PixExp_IMG_display_bitmap_aspect(int32_t aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY,
                                                    int32_t aW, int32_t aH, int32_t aZoom) {
  return IMG_display_bitmap_aspect(aHdl, aDc, aWnd, aX, aY, aW, aH, aZoom);
}
PIX_EXPORT int32_t PixExp_IMG_display_fit_to_width(int32_t aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY,
                                                   int32_t aW, int32_t aH) {
  return IMG_display_fit_to_width(aHdl, aDc, aWnd, aX, aY, aW, aH);
}
PIX_EXPORT int32_t PixExp_IMG_display_fit_to_height(int32_t aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY,
                                                    int32_t aW, int32_t aH) {
  return IMG_display_fit_to_height(aHdl, aDc, aWnd, aX, aY, aW, aH);
}
PIX_EXPORT int32_t PixExp_IMGLOW_map_image_to_wnd(int32_t aHdl, HWND aWnd, int32_t *aX, int32_t *aY) {
  return IMGLOW_map_image_to_wnd(aHdl, aWnd, aX, aY);
}
PIX_EXPORT int32_t PixExp_IMGLOW_map_wnd_to_image(int32_t aHdl, HWND aWnd, int32_t *aX, int32_t *aY) {
  return IMGLOW_map_wnd_to_image(aHdl, aWnd, aX, aY);
}
PIX_EXPORT int32_t PixExp_IMG_bitmap_palette(int32_t aHdl, HDC aDc) { return IMG_bitmap_palette(aHdl, aDc); }
PIX_EXPORT HPALETTE PixExp_IMG_get_bitmap_palette(int32_t aHdl) { return IMG_get_bitmap_palette(aHdl); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_dithermode(int32_t aMode) { return IMGLOW_set_dithermode(aMode); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_alias(int32_t aOn) { return IMGLOW_set_alias(aOn); }

// ---- zoom and scroll ------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_zoom_bitmap(int32_t aHdl, HWND aWnd, int32_t aZoom) {
  return IMG_zoom_bitmap(aHdl, aWnd, aZoom);
}
PIX_EXPORT int32_t PixExp_IMG_zoom_bitmap_1_to_1(int32_t aHdl, HWND aWnd, int32_t aZoom, int32_t aKeepCentre) {
  return IMG_zoom_bitmap_1_to_1(aHdl, aWnd, aZoom, aKeepCentre);
}
PIX_EXPORT int32_t PixExp_IMG_zoom_bitmap_rect(int32_t aHdl, HWND aWnd, const int32_t *aIn, const int32_t *aOut,
                                               int32_t aImageCoords) {
  return IMG_zoom_bitmap_rect(aHdl, aWnd, aIn, aOut, aImageCoords);
}
PIX_EXPORT int32_t PixExp_IMG_scroll_bitmap(int32_t aHdl, HWND aWnd, WPARAM aWp, LPARAM aLp, UINT aMsg) {
  return IMG_scroll_bitmap(aHdl, aWnd, aWp, aLp, aMsg);
}
PIX_EXPORT int32_t PixExp_IMG_repaint_scroll(int32_t aHdl, HDC aDc, HWND aWnd, int32_t aScrolled,
                                             const PAINTSTRUCT *aPs) {
  return IMG_repaint_scroll(aHdl, aDc, aWnd, aScrolled, aPs);
}
PIX_EXPORT int32_t PixExp_IMG_set_croprect_scroll(int32_t aHdl, HWND aWnd, int32_t aX, int32_t aY, int32_t aW,
                                                  int32_t aH, int32_t aKeepAspect) {
  return IMG_set_croprect_scroll(aHdl, aWnd, aX, aY, aW, aH, aKeepAspect);
}
PIX_EXPORT int32_t PixExp_IMGLOW_set_rop(int32_t aHdl, uint32_t aRop) { return IMGLOW_set_rop(aHdl, aRop); }
PIX_EXPORT int32_t PixExp_IMG_decompress_bitmap_display(const char *aPath, HDC aDc, int32_t aX, int32_t aY,
                                                        int32_t aW, int32_t aH, int32_t aKeepAspect) {
  return IMG_decompress_bitmap_display(aPath, aDc, aX, aY, aW, aH, aKeepAspect);
}

// ---- printing ---------------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_print_bitmap(int32_t aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  return IMG_print_bitmap(aHdl, aDc, aX, aY, aW, aH);
}
PIX_EXPORT int32_t PixExp_IMG_print_bitmap_fast(int32_t aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW,
                                                int32_t aH) {
  return IMG_print_bitmap_fast(aHdl, aDc, aX, aY, aW, aH);
}

// ---- device-dependent bitmaps and effects ------------------------------------------
PIX_EXPORT intptr_t PixExp_IMG_dib_to_ddb(int32_t aHdl, int32_t aW, int32_t aH) { return IMG_dib_to_ddb(aHdl, aW, aH); }
PIX_EXPORT int32_t PixExp_IMG_display_ddb(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY) {
  return IMG_display_ddb(aBmp, aDc, aX, aY);
}
PIX_EXPORT int32_t PixExp_IMG_display_ddb_effect(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY, int32_t aEffect) {
  return IMG_display_ddb_effect(aBmp, aDc, aX, aY, aEffect);
}
PIX_EXPORT int32_t PixExp_IMGLOW_set_wipedelay(int32_t aDelay) { return IMGLOW_set_wipedelay(aDelay); }

// ---- merge and animate ----------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_merge_bitmap(int32_t aHdl, const char *aPath, uint32_t aRop, int32_t aX, int32_t aY) {
  return IMG_merge_bitmap(aHdl, aPath, aRop, aX, aY);
}
PIX_EXPORT int32_t PixExp_IMG_animate(HDC aDc, const char *aPath, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  return IMG_animate(aDc, aPath, aX, aY, aW, aH);
}

// ---- scanning ------------------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_scan_set_caps(const uint8_t *aSettings) { return IMG_scan_set_caps(aSettings); }
PIX_EXPORT int32_t PixExp_IMG_scan_open_source(HWND aWnd) { return IMG_scan_open_source(aWnd); }
PIX_EXPORT int32_t PixExp_IMG_scan_acquire(HWND aWnd, int32_t aShowUi) { return IMG_scan_acquire(aWnd, aShowUi); }
PIX_EXPORT int32_t PixExp_IMG_scan_acquire_feeder(HWND aWnd, int32_t aShowUi) {
  return IMG_scan_acquire_feeder(aWnd, aShowUi);
}
PIX_EXPORT int32_t PixExp_IMG_scan_feeder_close() { return IMG_scan_feeder_close(); }
PIX_EXPORT int32_t PixExp_IMG_scan_pages(HWND aWnd, const char *aPath, int32_t aType, int32_t aShowUi) {
  return IMG_scan_pages(aWnd, aPath, aType, aShowUi);
}

#undef PIX_EXPORT
