// The imaging library's error codes. Every export, reader, writer and
// callback answers 0 or more for success and one of these on failure; a
// callback's negative answer passes up unchanged. Code and tests name them,
// never their numbers.
#pragma once

#include <cstdint>

typedef int32_t ImgErr;

enum : int32_t {
  ImgErr_Memory = -1,       // a block could not be had
  ImgErr_Open = -2,         // the input cannot be opened or read at all
  ImgErr_Invalid = -3,      // header values out of range, bad structure
  ImgErr_Create = -6,       // the output cannot be created or opened
  ImgErr_Type = -7,         // unknown or unusable file type
  ImgErr_No_Bitmap = -8,
  ImgErr_Write = -9,        // a write stored fewer bytes than asked
  ImgErr_Empty_Rect = -10,
  ImgErr_No_Page = -11,
  ImgErr_Read = -12,        // a variant of a known format not read; data cut short
  ImgErr_Handle = -13,
  ImgErr_Dib_Bits = -14,    // GetDIBits fetched no rows
  ImgErr_Stopped = -18,
  ImgErr_Depth = -21,       // the writer does not take the image's depth
  ImgErr_No_Lzw = -23,
  ImgErr_No_Transp = -26,
  ImgErr_Compression = -27, // a TIFF compression the reader does not decode
  ImgErr_Gif_Page = -28,    // a GIF image descriptor cut short: no such page
  ImgErr_No_Delay = -30,    // no graphic control extension before the first image
  ImgErr_No_Tag = -31,      // the TIFF tag asked for is not in the file
};
