// X bitmaps (type 20): 1-bit pictures written as C source, two "#define"
// lines with the width and height and an array of hexadecimal bytes or
// 16-bit words, least significant bit leftmost and 1 for black. Read and
// written at 1 bit.
//
// The line reader and the number parser serve the X pixmap reader too.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgcodec.h"
#include "imgin.h"
#include "imgtype.h"

int32_t img_xbm_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_xbm_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// The lines of a text, from the descriptor's position; each without its
// line feed. A line longer than the limit is refused.
class XbmLines {
 public:
  XbmLines(ImgFd aFd, size_t aMax) : mIn(aFd), mMax(aMax) {}
  // 1 with the next line, 0 at the end of the text, or a negative code.
  int32_t Next();
  // The next line that is neither blank nor a comment line ("/*").
  int32_t Next_Content();
  const char *Text() const { return reinterpret_cast<const char *>(mBuf.Data()); }
  size_t Len() const { return mLen; }
  void Set_Max(size_t aMax) { mMax = aMax; }
  ImgIn &Input() { return mIn; }

 private:
  ImgIn mIn;
  ImgBuf mBuf;
  size_t mLen = 0, mMax;
};

// Passes over spaces and tabs from *aPos.
void Xbm_Skip_Blanks(const char *aText, size_t aLen, size_t *aPos);
// A decimal number at *aPos (after blanks); false when there is none or it
// passes 2^31 - 1.
bool Xbm_Parse_Number(const char *aText, size_t aLen, size_t *aPos, int32_t *aOut);
// The value of a hexadecimal digit of either case; -1 for another character.
int Xbm_Hex_Digit(int c);
// The text at *aPos begins with aWord; *aPos then passes it.
bool Xbm_Take_Word(const char *aText, size_t aLen, size_t *aPos, const char *aWord);
