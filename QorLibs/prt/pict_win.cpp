// Drawing a stored picture on the current port of the graphics layer:
// metafile bits played into the rectangle, a DIB stretched into it when its
// header and bits are whole, and bits of another platform shown as a red
// cross in a frame.
#include <windows.h>

#include <cstring>

#include "grgeom.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "pict.h"

void Pict_Draw(cPict *aPict, const Rect &aRect) {
  if (!aPict || !aPict->mBits) return;
  if (!aPict->mWinData) {
    // Bits of another platform cannot be drawn: a red cross in a frame.
    Gr_Pen_Normal();
    Gr_Frame_Rect(aRect);
    Gr_Set_Color_Index(2);
    Gr_Draw_Cross_Rect(aRect);
    Gr_Set_Color_Index(0);
    return;
  }
  int32_t n = Hdl_Size(aPict->mBits);
  if (aPict->mKind == 1 || aPict->mKind == 2) {
    // The graphics layer plays bits that lead with their bounds.
    Hdl bits = Hdl_New(n + Pict_Bits_Head);
    if (!bits) return;
    memcpy(bits, &aPict->mBounds, sizeof(Rect));
    memcpy(bits + Pict_Bits_Head, aPict->mBits, size_t(n));
    if (aPict->mKind == 1) Gr_Play_WMF_Bits(bits, aRect);
    else Gr_Play_EMF_Bits(bits, aRect);
    Disp_Hdl(bits);
  } else if (aPict->mKind == 3) {
    // DIBs from documents and the clipboard are drawn only when whole.
    int32_t off = Gr_DIB_Header_Size(aPict->mBits, n);
    if (off <= 0) return;
    BITMAPINFOHEADER bi;
    memcpy(&bi, aPict->mBits, sizeof bi);
    StretchDIBits(GrPort.mDC, aRect.left, aRect.top, aRect.right - aRect.left + 1, aRect.bottom - aRect.top + 1, 0,
                  0, bi.biWidth, bi.biHeight < 0 ? -bi.biHeight : bi.biHeight, aPict->mBits + off,
                  reinterpret_cast<const BITMAPINFO *>(aPict->mBits), DIB_RGB_COLORS, SRCCOPY);
  }
}
