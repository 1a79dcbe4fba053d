// Fax raster files: CCITT Group 3 or Group 4 data behind a small header
// (CALS raster, LSD, IMT, KFX, Brooktrout, WinFax), and the headerless
// CCITT streams. Readers report a 1-bit image (entry 0 black, entry 1
// white) and decode the data from where the header ends; writers take
// 1-bit images only (ImgErr_Depth otherwise).
#pragma once

#include "imgtype.h"

int32_t img_cals_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_lsd_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_imt_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_kfx_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_btr_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_fxs_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

int32_t img_cals_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);   // 18
int32_t img_imt_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);    // 42
int32_t img_btr_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);    // 29
int32_t img_g3_lsb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx); // 33
int32_t img_g4_lsb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx); // 34
int32_t img_g4_msb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx); // 52
int32_t img_g3_msb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx); // 53

// The orientation of a CALS file (descriptor at its start): its rorient
// value in degrees, 90 and 270 exchanged.
int32_t img_cals_orientation(ImgFd aFd);
