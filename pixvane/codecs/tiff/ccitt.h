// CCITT bilevel coding: Modified Huffman and one-dimensional T.4 (with EOL
// codes), two-dimensional T.4 and T.6 (Group 4), in both directions.
//
// Rows are 1-bit rows of the library: a 1 bit is white, most significant
// bit first, padded to 4 bytes. Every row starts with a white run.
//
// The decoders read coded bytes from an ImgIn (bounded by the caller to the
// strip or the file's data), decode a given number of rows and hand each to
// the row callback, numbered from a given first row. They never read past
// their input, and never produce a changing element outside 0..width: a
// coded row that runs past the width is cut there, a two-dimensional code
// that points before the previous change is held at it, and a row with more
// changes than pixels is refused.
//
// T.4 rows each follow an EOL. A damaged T.4 row (a code that does not
// exist, too many changes, a row that runs on past its EOL) is delivered as
// far as it was decoded and decoding goes on after the next EOL, so the
// rows after it keep their places. A T.4 page ended by its RTC, or whose
// data end after a row or more, has its remaining rows delivered white.
//
// Answers: 0; ImgErr_Read when the data end before the rows do (T.4: before
// the call's first row); ImgErr_Invalid for a T.6 code that does not exist
// or, outside T.4, a row with too many changes; ImgErr_Memory; or the row
// callback's negative answer.
//
// The coders pull rows top first from a row source and write the coded data
// at the descriptor's position: 0, ImgErr_Memory, ImgErr_Write or the
// source's negative answer.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "imgin.h"

// The six fields of a decode that every caller sets (the TIFF reader from
// its directory).
struct CcittOpts {
  int32_t mHeight = 0;        // rows of the whole image
  int32_t mWidth = 0;         // pixels per row
  int32_t mByteCount = 0;     // not used: the input's limit bounds the data
  int32_t mCompression = 0;   // the mode, below
  int32_t mPhotometric = 1;   // 0: every delivered row is inverted
  int32_t mFillOrder = 1;     // 2: the least significant bit of each byte first
  // An end of page (T.4 RTC, T.6 EOFB) ends the call with the rows so far
  // instead of white rows (T.4) or ImgErr_Read (T.6): for streams whose
  // height is not known.
  bool mStopAtPageEnd = false;
};

// Modes of the one-dimensional decoder: Modified Huffman (rows start on a
// byte boundary, no EOL), T.4 (an EOL before every row; RTC ends the page);
// any other value: rows follow one another, EOL codes are passed over.
constexpr int32_t Ccitt_Mode_Mh = 2;
constexpr int32_t Ccitt_Mode_T4 = 3;
constexpr int32_t Ccitt_Mode_G4 = 4;
// Two-dimensional T.4 as TIFF stores it: an EOL (fill bits allowed before
// it) and a tag bit before every row, 1 for a one-dimensional row.
constexpr int32_t Ccitt_Mode_T4_2d = 45;

int32_t img_ccitt_decode_1d(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                            void *aCtx);
int32_t img_ccitt_decode_2d(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                            void *aCtx);
int32_t img_ccitt_decode_g4(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                            void *aCtx);
// The decoder of a mode: T.6 for 4, two-dimensional T.4 for 45, else the
// one-dimensional decoder.
int32_t Ccitt_Decode(ImgIn &aIn, int32_t aRows, int32_t aFirstRow, const CcittOpts &aOpt, ImgRowFn aRow,
                     void *aCtx);

// Coders of the header's image (1 bit deep; the callers check). mode 2
// (Modified Huffman, never reversed) or 3 (T.4 with EOLs); mode 4 for T.6.
// aReverse: every output byte bit-reversed (TIFF FillOrder 2).
int32_t img_ccitt_encode_1d(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, bool aReverse, int32_t aMode);
// With the header's compression field 99 the row source hands changing-
// element lists instead of rows (int32 positions, answered length in bytes).
int32_t img_ccitt_encode_2d(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, bool aReverse, int32_t aMode);
constexpr uint32_t Ccitt_Comp_Lists = 99;

// The changing elements of a 1-bit row: [0, c1, c2, ..., ck, W, W, W, W+2,
// W+2, W+2] where c1 ends the first white run; aList holds aWidth + 8
// entries. Answers the length in bytes.
int32_t img_changing_elements(const uint8_t *aRow, int32_t *aList, int32_t aWidth);
uint8_t img_reverse_bits(uint8_t aByte);

// Raw CCITT data from the descriptor's position into a new 1-bit handle:
// type 4 T.6, type 2 two-dimensional T.4 (an EOL and a tag bit before every
// row), any other type the one-dimensional decoder in that mode. A height
// of 0 decodes up to 2048 rows and keeps those decoded. The handle, or a
// negative code.
int32_t IMG_decompress_fax(ImgFd aFd, int32_t aWidth, int32_t aHeight, int32_t aType, int32_t aFillOrder);
