// PhotoCD image packs (type 39), read only: one of five resolutions as
// 24-bit rows. Page 0 is Base (768 x 512), 1 Base/4, 2 Base/16, 3 4Base
// and 4 16Base; the two higher ones are the Base doubled plus Huffman-coded
// luma differences stored further on in the file.
#pragma once

#include "imgtype.h"

int32_t img_read_pcd(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
// The orientation stored in the pack (0, 90, 180 or 270; 0 when it cannot
// be read).
int32_t img_pcd_orientation(ImgFd aFd);
// The number of resolutions a pack holds: always 5.
int32_t img_pcd_pages();

// Pixel pairs from luma samples and one chroma pair a pixel pair: blue,
// green, red for aCount pixels.
void img_pcd_ycc_row(const uint8_t *aY, const uint8_t *aC1, const uint8_t *aC2, int32_t aCount, uint8_t *aOut);
