// The I/O layer under every reader and writer: img_seek, img_read and
// img_write on an integer descriptor, which is either a file of the system
// (reached through the file operations installed with Img_Set_File_Ops) or
// Img_Mem_Fd, the library's one memory stream. A caller may put routines of
// its own in place of the three (IMGLOW_set_fileio) and switch on a one-byte
// scrambling of all file data (IMG_set_encrypt).
//
// The memory stream always has an explicit size: reads stop at its end,
// writes stop when it is full, and a seek outside 0..size fails with -1 and
// leaves the position where it was.
//
// The layer also keeps the table of temporary blocks that codecs use for
// work buffers; the dispatch frees whatever a codec leaves behind.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes.h"

typedef intptr_t ImgFd;
constexpr ImgFd Img_Mem_Fd = 32767;
constexpr ImgFd Img_No_Fd = -1;

// Replacement routines of IMGLOW_set_fileio.
typedef int32_t (*ImgReadFn)(ImgFd aFd, void *aBuf, int32_t aCount);
typedef int32_t (*ImgWriteFn)(ImgFd aFd, const void *aBuf, int32_t aCount);
typedef int32_t (*ImgSeekFn)(ImgFd aFd, int32_t aOffset, int32_t aOrigin);

// How the layer reaches the system's files. The default works on the OS
// layer's files; the Windows library installs one over file handles.
struct ImgFileOps {
  ImgFd (*mOpen)(const char *aPath, int aMode);   // Img_Open_*; Img_No_Fd on failure
  void (*mClose)(ImgFd aFd);
  int64_t (*mRead)(ImgFd aFd, void *aBuf, size_t aCount);    // -1 on error
  int64_t (*mWrite)(ImgFd aFd, const void *aBuf, size_t aCount);
  int64_t (*mSeek)(ImgFd aFd, int64_t aOffset, int aOrigin);  // new position or -1
  bool (*mExists)(const char *aPath);
  int (*mReplace)(const char *aFrom, const char *aTo);        // 0 or an error
  int (*mDelete)(const char *aPath);
  bool (*mTempDir)(char *aOut, size_t aCap);   // ends with the separator
};
enum : int { Img_Open_Read = 1, Img_Open_ReadWrite = 2, Img_Open_Create = 3, Img_Open_CreateNew = 4 };

void Img_Set_File_Ops(const ImgFileOps *aOps);   // null restores the default
const ImgFileOps *Img_Get_File_Ops();

int32_t IMGLOW_set_fileio(ImgReadFn aRead, ImgWriteFn aWrite, ImgSeekFn aSeek);
int32_t IMG_set_encrypt(int32_t aSwitch, int32_t aKey);

// origin 0 from the start, 1 from the position, other values from the end.
int64_t img_seek(ImgFd aFd, int64_t aOffset, int aOrigin);
int32_t img_read(ImgFd aFd, void *aBuf, int32_t aCount);
int32_t img_write(ImgFd aFd, const void *aBuf, int32_t aCount);
// Reads exactly aCount bytes: true, or false on a short read.
bool Img_Read_All(ImgFd aFd, void *aBuf, int32_t aCount);
// Reads up to aCount bytes, as many as the input holds: the count read.
int32_t Img_Read_Upto(ImgFd aFd, void *aBuf, int32_t aCount);
// Stored fields are read through this one reader: up to aCap bytes from the
// descriptor's position into aBuf, and a bounded reader over the bytes that
// came, so a field the input does not hold fails the reader.
ByteRdr Img_Read_Fields(ImgFd aFd, uint8_t *aBuf, int32_t aCap, ByteOrder aOrder = Byte_Little);
// Writes exactly aCount bytes: 0, or ImgErr_Write.
int32_t Img_Write_All(ImgFd aFd, const void *aBuf, int32_t aCount);
// Writers: where an appended page begins (memory stream: its position).
int64_t img_file_size(ImgFd aFd);
// Readers: the length of the input (memory stream: its size); -1 unknown.
int64_t Img_Stream_Length(ImgFd aFd);

ImgFd Img_File_Open(const char *aPath, int aMode);
void img_close(ImgFd aFd);
// Mode 0 makes a new temporary file whose name (unique to this call) is
// written into aName; mode 1 opens the file named there for reading.
// Answers the descriptor or -1.
constexpr size_t Img_Temp_Name_Size = 300;
ImgFd img_open_temp(char *aName, int aMode);

// The memory stream.
void img_mem_stream_open(void *aBase, size_t aSize);
void Img_Mem_Stream_Open_Read(const void *aBase, size_t aSize);
size_t img_mem_stream_pos();

// Temporary work blocks (20 of them); not zero-filled.
constexpr int Img_Temp_Slots = 20;
void *img_temp_alloc(size_t aSize);
void img_temp_free(void *aPtr);
void img_temp_free_all();
int Img_Temp_Count();

void img_swap16(void *aPtr, size_t aCount);
void img_swap32(void *aPtr, size_t aCount);
// aCount little-endian values, as stored, into the host's order in place.
void img_from_le16(void *aPtr, size_t aCount);
void img_from_le32(void *aPtr, size_t aCount);
// Bounded formatting for the text-based writers; the output always ends in
// a zero. Answers the characters written, or -1 when they did not fit.
int32_t img_sprintf(char *aBuf, size_t aCap, const char *aFmt, ...);
