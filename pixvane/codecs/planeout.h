// What the writers of bit-plane formats (PCX, IFF) share: each row from the
// row source, top row first, split into its plane lines and each line coded
// by itself, the coded row written in one piece.
#pragma once

#include "bmp.h"
#include "imgcodec.h"
#include "imgerr.h"

// aSplit(row, lines) fills aPlanes lines of aLine bytes; aCode(line, aLine,
// out) codes one line into at most 2 × aLine + 1 bytes and answers their
// count. *aBytes, when given, counts the bytes written.
template <typename SplitFn, typename CodeFn>
int32_t Img_Write_Plane_Rows(ImgFd aFd, const DibWriteGeom &aG, int32_t aPlanes, size_t aLine, ImgSrcFn aSrc,
                             void *aCtx, SplitFn aSplit, CodeFn aCode, uint64_t *aBytes = nullptr) {
  size_t all = size_t(aPlanes) * aLine;
  ImgBuf row, lines, coded;
  if (!row.Alloc(size_t(aG.mRowBytes)) || !lines.Alloc(all) || !coded.Alloc(2 * all + size_t(aPlanes)))
    return ImgErr_Memory;
  for (int32_t y = 0; y < aG.mHdr.mHeight; ++y) {
    int32_t r = aSrc(aCtx, row.Data(), y, aG.mRowBytes);
    if (r < 0) return r;
    aSplit(row.Data(), lines.Data());
    size_t n = 0;
    for (int32_t k = 0; k < aPlanes; ++k) n += aCode(lines.Data() + size_t(k) * aLine, aLine, coded.Data() + n);
    if ((r = Img_Write_All(aFd, coded.Data(), int32_t(n))) < 0) return r;
    if (aBytes) *aBytes += n;
  }
  return 0;
}
