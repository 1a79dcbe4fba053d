// The one current drawing port: the device context everything is drawn on,
// who owns it, print scaling, and the drawing state with the GDI objects
// made from it.
//
// The graphics layer is Windows-only and sits above the application
// object: it reads the application's text mode, displays and resources,
// and the frame's windows and message loop, built above it, open and
// release its port. Drawing operations never take a device context; they
// draw on the current port in screen pixels. Opening a port releases the
// previous one; releasing gives the context back by its kind and deletes
// every pen, brush, font and pattern bitmap the port made, so no GDI object
// outlives its port. A port never outlives the handling of one message
// unless its owner moved it aside with Gr_Save_Port.
//
// On a printer the port maps screen pixels to printer pixels (numerator =
// printer pixels per inch, denominator = screen pixels per inch). Drawing
// that the mapping would round badly (fractional pens, adjacent fills)
// switches to device units: a 1:1 mapping with coordinates scaled by hand
// with the rounded division.
#pragma once

#include <windows.h>

#include "mem.h"
#include "obj.h"
#include "pt.h"
#include "rect.h"

class FontMap;

// What the port needs of the window object it draws in; the window base
// class derives from it.
class cGrOwner : public cObj {
 public:
  HWND mHWnd = nullptr;
  uint8_t mCreated = 0;   // the window exists; its context may be given back
  // The font map that text in the window uses; none by default.
  virtual FontMap *GrOwner_FontMap() { return nullptr; }
};

// Who owns the port's context and how it is given back.
enum : uint8_t {
  GrKind_Window = 0,    // GetDC of the owner's window: ReleaseDC
  GrKind_Paint = 1,     // BeginPaint: EndPaint
  GrKind_Display = 3,   // made by the port for "DISPLAY": DeleteDC
  GrKind_Caller = 4,    // printer, metafile, offscreen, handed in: the caller's
};

// Bits of the flags word.
enum : uint16_t {
  GrFlag_Pen = 0x0001,          // re-create the pen before the next pen drawing
  GrFlag_Brush = 0x0002,        // re-create the brush before the next fill
  GrFlag_Font = 0x0004,         // re-create the font before text or metrics
  GrFlag_TextColor = 0x0008,    // set the text colour before a blit that uses it
  GrFlag_WMF = 0x0010,          // records a Windows metafile: no clipping
  GrFlag_ClipComment = 0x0020,  // ... and writes each clip rectangle as a comment
  GrFlag_ClipLogical = 0x0040,  // clip by resetting to 32000 x 32000 and intersecting
  GrFlag_MeasureOnDisplay = 0x0080,   // metrics come from a separate "DISPLAY" context
  GrFlag_NoPictures = 0x0100,   // pictures are not played (nested recording)
  GrFlag_PictureFrames = 0x0200,   // ... a frame of their rectangle instead
  GrFlag_NotScreen = 0x0400,    // erasing fills white, not the window colour
};

struct GrPortRec {
  cGrOwner *mOwner;
  Rect mPortRect;
  HDC mDC;
  UINT mSavedTextAlign;
  PAINTSTRUCT mPaint;
  uint8_t mKind;
  uint16_t mFlags;
  int16_t mMetafile;       // 1 while a metafile is recorded
  uint8_t mDevUnits;       // 1 while coordinates are scaled by hand
  uint8_t mPrintScale;     // 1 on a printer port
  int16_t mScaleNum;       // printer pixels per inch
  int16_t mScaleDenom;     // screen pixels per inch
  COLORREF mColor;
  int16_t mPenNum;
  int16_t mPenDenom;       // 0: a whole pen; else numerator / denominator
  int16_t mPat;
  int16_t mFontID;         // document index with a font map, else system id; nil = none
  int16_t mPoints;
  uint8_t mStyle;          // 1 bold, 2 italic, 4 underline
  int16_t mFontNum;        // built-in font kept for a negative id
  int16_t mLineHeight;
  int16_t mOriginX, mOriginY;   // nil: no offset
  FontMap *mFontMap;
  HBITMAP mPatBitmap;
  HGDIOBJ mPenSlot, mBrushSlot, mFontSlot;   // what the port's objects replaced
  HGDIOBJ mPenObj, mBrushObj, mFontObj;      // the port's own objects
  uint8_t mNarrowText;     // text goes out as 1-byte text through the code page
  int16_t mTextOffsetY;    // subtracted from y when text is drawn
};

extern GrPortRec GrPort;
extern double wScreenPPI_Dbl;   // wScreenPPI (swap.h) as a double

// The four handles an offscreen port gives its caller to keep.
struct GrOffscreen {
  HBITMAP mOldBitmap;
  HBITMAP mBitmap;
  HPALETTE mOldPalette;
  HPALETTE mPalette;
};

void Gr_Init_Screen_Res();
void Gr_Set_Port(cGrOwner *aOwner, HDC aDC);
void Gr_Init_Port_State();
// The owner's font map changed: an open port of that owner resolves its
// font ids through the new map from the next text or metric on.
void Gr_Owner_FontMap_Changed(cGrOwner *aOwner);
void Gr_Release_Port();
void Gr_Begin_Paint_Port(cGrOwner *aOwner);
void Gr_End_Paint_Port();
void Gr_Set_Port_Screen();
void Gr_Set_Port_Measure();
void Gr_Set_Port_Printer(HDC aDC, FontMap *aMap);
void Gr_Scale_For_Print();
void Gr_Reset_Page_State();
void Gr_Save_Port(GrPortRec *aSaved);
void Gr_Restore_Port(const GrPortRec *aSaved);
bool Gr_Begin_Offscreen_Port(const Rect &aRect, GrOffscreen *aOff, FontMap *aMap);
// A packed DIB of the bitmap (Hdl_New block; the caller frees it), or null.
Hdl Gr_End_Offscreen_Port(GrOffscreen *aOff);
// 1, 4, 8 or 24: the DIB depth that holds a bitmap's bits per pixel.
int16_t Gr_DIB_Depth(int32_t aBits);

// Scaling and device units.
int16_t Gr_Pen_Width(bool aMayEnter);
void Gr_Enter_Device_Units();
void Gr_Leave_Device_Units();
bool Gr_Device_Units_For_Frac_Pen();
void Gr_Scale_Shorts(int16_t *aValues, int32_t n);
void Gr_Scale_Longs(int32_t *aValues, int32_t n);
void Gr_Scale_Rect(Rect *aRect);
// Whether the port is open on a context.
inline bool Gr_Port_Open() { return GrPort.mDC != nullptr; }
