// The device-free part of scanning: the 44-byte scan-settings record the
// caller passes, the scanning interface's fixed-point numbers, resolutions
// reported per centimetre, the names of page files, and the conversion of
// 16-bit scans to 24 bits (a handle holds 1, 4, 8 or 24 bits only).
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgcodec.h"

struct ImgScanSettings {
  int32_t mBits = 1;
  double mLeft = 0, mTop = 0, mRight = 8.5, mBottom = 11.0;   // inches
  int32_t mXRes = 300, mYRes = 300;                           // dots per inch
};
constexpr size_t Img_Scan_Settings_Size = 44;

// The packed little-endian record: bits, four frame edges (doubles) and
// two resolutions.
void Img_Scan_Settings_Read(const uint8_t *aRec, ImgScanSettings *aOut);
void Img_Scan_Settings_Write(const ImgScanSettings &aIn, uint8_t *aRec);

// A value as a fixed-point number: round(v x 65536) as whole and fraction.
void Img_Scan_To_Fix32(double aValue, int16_t *aWhole, uint16_t *aFrac);
// A resolution (whole + fraction / 65536) in dots per inch; per
// centimetre values are converted (x 2.54, rounded).
int32_t Img_Scan_Res_Dpi(int16_t aWhole, uint16_t aFrac, bool aCentimetres);
// The pixel type asked for a depth: 2 colour, 1 gray, 0 black and white.
int32_t Img_Scan_Pixel_Type(int32_t aBits);

// "<prefix>%08d.img"; false when it does not fit.
bool Img_Scan_Page_Name(const char *aPrefix, int32_t aPage, char *aOut, size_t aCap);

// A packed DIB of aSize bytes at 16 bits per pixel (5-5-5, or bit fields)
// made into a 24-bit packed DIB in aOut; its resolution fields are kept.
// 0, -1 (memory), -3 (not a packed 16-bit DIB, or cut short).
int32_t Img_Scan_Dib_16_To_24(const uint8_t *aDib, size_t aSize, ImgBuf *aOut);
