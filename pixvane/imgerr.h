// The imaging library's error codes. Every export, reader, writer and
// callback answers 0 or more for success and one of these on failure; a
// callback's negative answer passes up unchanged.
#pragma once

#include <cstdint>

typedef int32_t ImgErr;

enum : int32_t {
  Img_Err_Memory = -1,        // a block could not be had
  Img_Err_Open = -2,          // the input cannot be opened or read at all
  Img_Err_Invalid = -3,       // header values out of range, bad structure
  Img_Err_Create = -6,        // the output cannot be created or opened
  Img_Err_Type = -7,          // unknown or unusable file type
  Img_Err_NoBitmap = -8,
  Img_Err_Short_Write = -9,
  Img_Err_Empty_Rect = -10,
  Img_Err_No_Page = -11,
  Img_Err_Unsupported = -12,  // a variant of a known format not read; data cut short
  Img_Err_Handle = -13,
  Img_Err_Dib_Bits = -14,     // GetDIBits fetched no rows
  Img_Err_Stopped = -18,
  Img_Err_Depth = -21,        // the writer does not take the image's depth
  Img_Err_No_Lzw = -23,
  Img_Err_No_Transp = -26,
};
