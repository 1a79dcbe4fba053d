// The bridge to the imaging library (Windows only): pixvane.dll loaded on
// first use and its seven functions bound by ordinal; open files decoded
// into library handles, handles turned into packed DIBs through a BMP the
// library writes into "TempImag.tmp", packed DIBs handed to the library as
// new handles and saved under a file type.
//
// Every handle the program makes is deleted by it. The library's errors
// are answered (negative ImgErr codes); -100 when the library or one of its
// functions cannot be had.
#pragma once

#include <windows.h>

#include "mem.h"

enum : int32_t {
  ImgType_TIFF = 0, ImgType_BMP = 1, ImgType_GIF = 4, ImgType_JPEG = 13, ImgType_PICT = 15, ImgType_PNG = 43,
};
constexpr int16_t ImgErr_NoLibrary = -100;
constexpr int16_t Img_JPEG_Quality_Number = 150;   // application-data file (folder 1, type 1)

bool Img_Bind();
int32_t Img_Create_Handle(Hdl aDIB, bool aReduce);
int16_t Img_Save_File(int32_t aHdl, const UniChar *aPath, int32_t aType);
int16_t Img_Decode_File(HANDLE aFile, int32_t *aHdl);
Hdl Img_Read_BMP_File(HANDLE aFile, int32_t *aSize);
Hdl Img_Handle_To_DIB(int32_t aHdl, int32_t *aSize);
void Img_Delete_Handle(int32_t aHdl);
void Img_Free_DIB(Hdl aDIB);
// The JPEG quality from its application-data file, 99 without one.
int32_t Img_JPEG_Quality();
int16_t Img_Set_JPEG_Quality(int32_t aQuality);
// The folder of the temporary file: the user's application-data folder,
// the system's temporary folder without one.
void Img_Temp_Path(UniChar *aOut, int32_t aCap);
// The export of one packed DIB through the library; the DIB is freed.
int16_t Img_Export_DIB(Hdl aDIB, const UniChar *aPath, int32_t aType, bool aReduce);
