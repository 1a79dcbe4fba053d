// Text import (type 38): plain text drawn page by page with a Windows font
// into a 1-bit page of the configured paper size and resolution. The
// settings are process-wide; the font, device contexts and page bitmap
// live for one call. Detection of text is off until IMGLOW_set_auto_detect
// (38) turns it on.
#pragma once

#include <cstdint>

#include "imgtype.h"

// The structure the two attribute exports exchange; page measures in
// thousandths of an inch. Only the fields whose flag bit is set are taken
// or given.
struct AsciiAttributes {
  uint32_t mFlags;
  int16_t mXRes;            // 0x1
  int16_t mYRes;            // 0x2
  int32_t mMargins[4];      // 0x4: left, top, right, bottom
  int32_t mTabSize;         // 0x8 (its low 16 bits are kept)
  int32_t mPageWidth;       // 0x10
  int32_t mPageHeight;      // 0x20
  int32_t mFontHeight;      // 0x40: pixels; negative: from the lines and characters
  int16_t mCharsPerLine;    // 0x80
  int16_t mLinesPerPage;    // 0x100
  int16_t mBold;            // 0x200
  int16_t mItalic;          // 0x400
  char mFontName[32];       // 0x800
};

int32_t IMGLOW_set_ascii_attributes(const AsciiAttributes *aAttr);
int32_t IMGLOW_get_ascii_attributes(AsciiAttributes *aAttr);
// The page width (thousandths of an inch) the file's longest line needs;
// the characters-per-line setting becomes that line's count.
int32_t IMGLOW_get_ascii_page_width(const char *aPath);
// Page aPage (0 the first) of a text file as a new handle.
int32_t IMG_import_ascii(const char *aPath, int32_t aPage);

int32_t img_text_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
// The pages of the text from the descriptor's position; -3 for a zero byte.
int32_t img_text_pages(ImgFd aFd);
// Installs the reader and page count into the format table.
void Txt_Install();
