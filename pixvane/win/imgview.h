// The arithmetic of showing a handle in a window, kept apart from the
// window calls: the crop rectangle that a zoom, a zoom rectangle, an
// aspect-keeping or fitted display or a scroll leads to, the scroll ranges
// and steps, the carry that keeps scrolling exact at uneven zoom ratios, and
// the mapping between window and image coordinates.
//
// Every answer is clamped: crop rectangles lie inside the image and are at
// least 1 x 1, sizes and zooms of 0 or less never divide, and products are
// taken in 64 bits.
#pragma once

#include <cstdint>

#include "imghdl.h"

struct ImgView {
  int32_t mImgW = 0, mImgH = 0;   // the image
  int32_t mCliW = 0, mCliH = 0;   // the window's client area
  ImgRect mCrop;                  // the part shown
};

// A crop rectangle cut to the image: size at least 1 and at most the
// image, the origin moved back so that the whole crop lies inside.
ImgRect Img_View_Fit_Crop(ImgRect aCrop, int32_t aImgW, int32_t aImgH);

// IMG_zoom_bitmap: the crop for a zoom percentage, re-centred from the
// current one (above 100 the window's proportions, else the whole image).
ImgRect Img_View_Zoom(const ImgView &aV, int32_t aZoom);
// One pass of IMG_zoom_bitmap_1_to_1: the crop, and the shown size.
ImgRect Img_View_Zoom_1to1(const ImgView &aV, int32_t aZoom, bool aKeepCentre, int32_t *aShownW, int32_t *aShownH);
// IMG_zoom_bitmap_rect with the rectangle as x, y, width, height: in image
// pixels (aKind 0), a zoom-out rectangle (1) or a zoom-in rectangle (2) in
// window pixels.
ImgRect Img_View_Zoom_Rect(const ImgView &aV, const ImgRect &aRect, int32_t aKind);
// IMG_set_croprect_scroll; aZoom gets the zoom percentage.
ImgRect Img_View_Crop_Scroll(const ImgView &aV, ImgRect aCrop, bool aKeepAspect, int32_t *aZoom);

// The scroll position after a scroll-bar code (SB_LINEUP 0 ... SB_THUMBTRACK
// 5) on a range, clamped to 0..range.
int32_t Img_View_Scroll_Pos(int32_t aRange, int32_t aPos, int32_t aCode, int32_t aThumb);
// Moves a crop position to aNew: the window pixels to scroll (the carry
// keeps what is left of a pixel, in 1/256). false when nothing changes.
bool Img_View_Scroll_Move(int32_t *aPos, int32_t *aCarry, int32_t aNew, int32_t aClient, int32_t aCropSize,
                          int32_t *aPixels);
// What repaints the window strip aStrip (x, y, w, h in window pixels): the
// whole image pixels under it (aCrop) and the window rectangle a full paint
// gives them (aDest, covering the strip), so that the strip meets the rest
// of the window without a seam.
void Img_View_Strip(const ImgView &aV, const ImgRect &aStrip, ImgRect *aCrop, ImgRect *aDest);
// The scroll range of a direction: hidden pixels, 0 when fewer than 20.
int32_t Img_View_Bar_Range(int32_t aImg, int32_t aCrop);

// IMG_display_bitmap_aspect: the crop and display rectangles for a zoom
// (0: the whole image fitted into w x h, centred). aOldZoom is the zoom of
// the previous call. false when nothing can be drawn (w or h below 1, a
// negative zoom).
bool Img_View_Aspect(ImgView *aV, const ImgRect &aDest, int32_t aZoom, int32_t aOldZoom, ImgRect *aDisp);
// IMG_display_fit_to_width (aWidth) and _to_height: crop, display
// rectangle and the zoom shown; false for an empty rectangle.
bool Img_View_Fit(ImgView *aV, const ImgRect &aDest, bool aWidth, ImgRect *aDisp, int32_t *aZoom);

// Image point to window point and back.
void Img_View_Image_To_Wnd(const ImgView &aV, int32_t *aX, int32_t *aY);
void Img_View_Wnd_To_Image(const ImgView &aV, int32_t *aX, int32_t *aY);
