// PICT (type 15): QuickDraw pictures of version 1 and 2 behind a 512-byte
// application header. The reader walks the opcodes, passes over drawing,
// text and comments, and delivers the pixels of the bitmap opcodes
// (BitsRect, BitsRgn, PackBitsRect, PackBitsRgn, DirectBitsRect) as one
// image; a compressed QuickTime picture goes to the JPEG decoder. The
// writer stores one bitmap as a version-2 picture with a single bitmap
// opcode. All fields are big-endian.
//
// Every opcode's data is checked against the bytes that come; a colour
// table longer than its depth allows is read up to 2^depth entries and the
// rest passed over. Rows shorter than 8 bytes are stored unpacked, as
// QuickDraw stores them.
#pragma once

#include "imgtype.h"

// Answers 1 when the picture ended after its image was delivered; -3 for
// a bad header, -8 when it held no bitmap, or a callback's negative answer.
int32_t img_pict_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
// 1-, 4-, 8-, 24- and 32-bit images up to 32767 pixels a side whose rows
// stay below 32768 bytes (-3 otherwise).
int32_t img_pict_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// PackBits coding of n bytes into aOut (room for n + n / 64 + 8 bytes):
// the packed length.
int32_t img_pict_pack_row(const uint8_t *aIn, int32_t n, uint8_t *aOut);
