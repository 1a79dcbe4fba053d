// The Windows side of showing a handle: the renderer's device entry and
// band drawing, display, zoom and scroll, printing, device-dependent
// bitmaps and effects, merge and animate, and scanning. Every export that
// takes a handle answers -13 for a bad one before it touches anything.
// Device contexts, windows, bitmaps and palettes are the platform's
// handles; rectangles are in the device context's logical units unless
// said otherwise.
#pragma once

#include <windows.h>

#include <cstdint>

#include "imghdl.h"

// ---- rendering (imgrender_win.cpp) ----
// Draws the crop rectangle into disp_rect: 0, -10 (empty), -1, or the
// progress callback's stop value (the renderer's own result is passed on).
int32_t img_map_display_rect(HDC aDc, ImgHdl aHdl, bool aReport);
int32_t img_choose_render_mode(HDC aDc, ImgHdl aHdl, bool aReport);
int32_t img_render_bands(HDC aDc, ImgHdl aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH, int32_t aMode,
                         bool aReport);
// One band 1:1 at its disp_rect; 0, or the display callback's stop value.
int32_t img_draw_band(HDC aDc, ImgHdl aBand);
// The logical palette of a handle (null for a 1-bit image with automatic
// colour, or on failure).
HPALETTE Img_Win_Build_Palette(ImgHdl aHdl);
// Selects the previous palette back and deletes the display palette.
void Img_Win_Palette_Cleanup(ImgHdlRec *aRec, HDC aDc);

// ---- display (imgdisplay_win.cpp) ----
int32_t IMG_display_bitmap(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH);
int32_t IMG_display_bitmap_transp(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                  int32_t aColor);
int32_t IMG_display_bitmap_aspect(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                  int32_t aZoom);
int32_t IMG_display_fit_to_width(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH);
int32_t IMG_display_fit_to_height(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH);
int32_t IMGLOW_map_image_to_wnd(ImgHdl aHdl, HWND aWnd, int32_t *aX, int32_t *aY);
int32_t IMGLOW_map_wnd_to_image(ImgHdl aHdl, HWND aWnd, int32_t *aX, int32_t *aY);
int32_t IMG_bitmap_palette(ImgHdl aHdl, HDC aDc);
HPALETTE IMG_get_bitmap_palette(ImgHdl aHdl);
// 1 when a scroll bar appeared or vanished.
int32_t img_update_scroll_bars(ImgHdl aHdl, HWND aWnd);

// ---- zoom and scroll (imgzoom_win.cpp) ----
int32_t IMG_zoom_bitmap(ImgHdl aHdl, HWND aWnd, int32_t aZoom);
int32_t IMG_zoom_bitmap_1_to_1(ImgHdl aHdl, HWND aWnd, int32_t aZoom, int32_t aKeepCentre);
// Rectangles as left, top, right, bottom (or null).
int32_t IMG_zoom_bitmap_rect(ImgHdl aHdl, HWND aWnd, const int32_t *aIn, const int32_t *aOut, int32_t aImageCoords);
int32_t IMG_scroll_bitmap(ImgHdl aHdl, HWND aWnd, WPARAM aWp, LPARAM aUnused, UINT aMsg);
int32_t IMG_repaint_scroll(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aScrolled, const PAINTSTRUCT *aPs);
int32_t IMG_set_croprect_scroll(ImgHdl aHdl, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                int32_t aKeepAspect);
int32_t IMGLOW_set_rop(ImgHdl aHdl, uint32_t aRop);
ImgHdl IMG_decompress_bitmap_display(const char *aPath, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                     int32_t aKeepAspect);

// ---- printing (imgprint_win.cpp) ----
int32_t IMG_print_bitmap(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH);
int32_t IMG_print_bitmap_fast(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH);

// ---- device-dependent bitmaps and effects (imgeffect_win.cpp) ----
// The bitmap (HBITMAP as an integer), or -1, -13 or the draw's error.
intptr_t IMG_dib_to_ddb(ImgHdl aHdl, int32_t aW, int32_t aH);
int32_t IMG_display_ddb(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY);
int32_t IMG_display_ddb_effect(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY, int32_t aEffect);

// ---- merge and animate (imgmerge_win.cpp) ----
ImgHdl IMG_merge_bitmap(ImgHdl aHdl, const char *aPath, uint32_t aRop, int32_t aX, int32_t aY);
int32_t IMG_animate(HDC aDc, const char *aPath, int32_t aX, int32_t aY, int32_t aW, int32_t aH);
// The frames IMG_animate drew in its last run.
int32_t Img_Win_Animated_Frames();

// ---- scanning (imgscan_win.cpp) ----
int32_t IMG_scan_set_caps(const uint8_t *aSettings);
int32_t IMG_scan_open_source(HWND aWnd);
int32_t IMG_scan_acquire(HWND aWnd, int32_t aShowUi);
int32_t IMG_scan_acquire_feeder(HWND aWnd, int32_t aShowUi);
int32_t IMG_scan_feeder_close();
int32_t IMG_scan_pages(HWND aWnd, const char *aPath, int32_t aType, int32_t aShowUi);
