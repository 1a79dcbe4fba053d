// The device-free half of drawing a band: the images a band becomes on
// palette devices (3-3-2 at 256 colours, the 16 "dither" colours at 16 or
// fewer), the transparency mask, and the clipping of a plain draw. The
// Windows half hands the results to the device.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "imghdl.h"

// A work image: header, colour table and rows in one block.
struct ImgWorkDib {
  ImgBuf mBuf;
  int32_t mBits = 0, mRowBytes = 0;
  uint8_t *Hdr() const { return mBuf.Data(); }
  uint8_t *Table() const { return mBuf.Data() + Dib_Hdr_Size; }
  uint8_t *Pixels() const { return mBuf.Data() + Dib_Hdr_Size + Img_Table_Size(mBits); }
};

// The band as an 8-bit image of the 3-3-2 colours: error-diffused with
// dither mode 2, else ordered with matrix rows counted from aDestY. 0 or -1.
int32_t Img_Band_To_332(const ImgHdlRec *aBand, int32_t aDestY, int32_t aDither, ImgWorkDib *aOut);
// The band as a 4-bit image of the 16 "dither" colours; each row takes the
// next matrix row from the band's row_mark. 0 or -1.
int32_t Img_Band_To_16(ImgHdlRec *aBand, ImgWorkDib *aOut);

// Turns the band's pixels into its mask, in place: transparent pixels
// black (0), the others white. Palette bands have entries 0 and the last
// set to black and white; Img_Band_Invert_Mask swaps the two.
void Img_Band_Make_Mask(ImgHdlRec *aBand, int32_t aTransp);
void Img_Band_Invert_Mask(ImgHdlRec *aBand);

// A plain draw at (x, y) of w x h from source (sx, sy) of sw x sh, cut
// where it starts left of or above the device's origin.
struct ImgBandClip {
  int32_t mX, mY, mW, mH, mSx, mSy, mSw, mSh;
};
void Img_Clip_Band(ImgBandClip *aClip);
